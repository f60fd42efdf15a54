// The guidance panel: pointing at or focusing a control shows its diagram, highlights its row
// and puts its help text into StaticText1.
#include "Dravin_u.h"

#include <QApplication>
#include <QEvent>

const std::array<QString, 16> GuideTexts = {
    QString(),
    QStringLiteral(
        "【PulseStrerch】\r\n Setup a Maintenance of a characteristic\r\n  1(Low) to 3(High)"),
    QStringLiteral("【Speed】\r\n Setup a Operation speed\r\n  1(Low) to 3(High)"),
    QStringLiteral("【Punch】\r\n Setup a Initial reaction of Servo\r\n  1(Low) to 10(High)"),
    QStringLiteral("【DeadBandWidth】\r\n Set up a band of neutral\r\n  1(Min) to 5(Max)"),
    QStringLiteral("【Damping】\r\n Set up brakes characteristic of a stop"),
    QStringLiteral("【ProtectionTimer】\r\n Set up the Time until it starts fail-safe\r\n "
                   "operation    1(Min) to 10(Max)"),
    QStringLiteral("【Limit】\r\n Set up the limit of an angle to work\r\n  1(Min) to 50(Max)"),
    QStringLiteral("【Read】\r\n Read Data from Target"),
    QStringLiteral("【Program】\r\n Save Data to target"),
    QStringLiteral("【Erase】\r\n Reset to factory seting"),
    QStringLiteral("【Load】\r\n Load Set-up"),
    QStringLiteral("【Save】\r\n Save Set-up"),
    QStringLiteral("【Exit】\r\n Exit program"),
    QStringLiteral("【CommPort】\r\n Set Port Number"),
    QStringLiteral("【Target】\r\n Set Target"),
};

// Row controls, panel first; the edit boxes and StretchButton3 keep their own colours.
std::vector<QWidget *> TForm1::RowControls(std::uint32_t Row) const {
    switch (Row) {
    case 1:
        return {StretchPanel, StretchButton1, StretchButton2, StretchLabel};
    case 2:
        return {SpeedPanel, SpeedButton1, SpeedButton2, SpeedButton3, SpeedLabel};
    case 3:
        return {PunchPanel, PunchDec, PunchInc, PunchLabel};
    case 4:
        return {DeadBandPanel,   DeadBandButton1, DeadBandButton2, DeadBandButton3,
                DeadBandButton4, DeadBandButton5, DeadBandLabel};
    case 5:
        return {DunpingPanel, DunpingButton1, DunpingButton2, DampingLabel};
    case 6:
        return {FailSafePanel, FailSafeDec, FailSafeInc, FailSafeLabel};
    case 7:
        return {LimitPanel, LimitDec, LimitInc, LimitLabel};
    default:
        return {};
    }
}

void TForm1::HighlightRow(std::uint32_t Row, TColor Color) {
    for (QWidget *control : RowControls(Row))
        SetControlColor(control, Color);
}

void TForm1::ClearHighlights() {
    for (std::uint32_t row = 1; row <= 7; ++row)
        HighlightRow(row, NormalColor);
}

void TForm1::HighlightPulseStretch() {
    HighlightRow(1, HighlightColor);
}
void TForm1::HighlightSpeed() {
    HighlightRow(2, HighlightColor);
}
void TForm1::HighlightPunch() {
    HighlightRow(3, HighlightColor);
}
void TForm1::HighlightDeadBandWidth() {
    HighlightRow(4, HighlightColor);
}
void TForm1::HighlightDamping() {
    HighlightRow(5, HighlightColor);
}
void TForm1::HighlightProtectionTimer() {
    HighlightRow(6, HighlightColor);
}
void TForm1::HighlightLimit() {
    HighlightRow(7, HighlightColor);
}

void TForm1::ShowGuide(std::uint32_t Row, std::int32_t Entry) {
    ClearHighlights();
    const std::array<TImage *, 7> images = {DefaultPicture,    PulseStretchPicture,  PulseSpeed,
                                            PulsePunchPicture, DeadBandWidthPicture, DunpingPicture,
                                            LimitPicture};
    for (TImage *image : images)
        image->hide();
    // Rows 0 and 6 (no diagram) show the default picture; rows above 7 show none.
    const std::array<TImage *, 8> rowImage = {
        DefaultPicture,       PulseStretchPicture, PulseSpeed,     PulsePunchPicture,
        DeadBandWidthPicture, DunpingPicture,      DefaultPicture, LimitPicture};
    if (Row < rowImage.size())
        rowImage[Row]->show();
    using Highlight = void (TForm1::*)();
    const std::array<Highlight, 8> highlight = {nullptr,
                                                &TForm1::HighlightPulseStretch,
                                                &TForm1::HighlightSpeed,
                                                &TForm1::HighlightPunch,
                                                &TForm1::HighlightDeadBandWidth,
                                                &TForm1::HighlightDamping,
                                                &TForm1::HighlightProtectionTimer,
                                                &TForm1::HighlightLimit};
    if (Row >= 1 && Row < highlight.size())
        (this->*highlight[Row])();
    StaticText1->setText(Entry >= 0 && Entry < static_cast<std::int32_t>(GuideTexts.size())
                             ? GuideTexts[Entry]
                             : QString());
}

namespace {
// Focuses button Value of a group; a value outside the group moves no focus.
template <std::size_t N>
void FocusLevel(const std::array<TRadioButton2 *, N> &group, std::int32_t Value) {
    if (Value >= 1 && Value <= static_cast<std::int32_t>(N))
        group[Value - 1]->setFocus(Qt::MouseFocusReason);
}
} // namespace

void TForm1::StretchButton1Enter(QObject *) {
    ShowGuide(1, 1);
}
void TForm1::StretchButton1MouseEnter(QObject *) {
    ShowGuide(1, 1);
    FocusLevel(StretchButtons(), ParamSet->PulseStretch);
}
void TForm1::SpeedButton1Enter(QObject *) {
    ShowGuide(2, 2);
}
void TForm1::SpeedButton1MouseEnter(QObject *) {
    ShowGuide(2, 2);
    FocusLevel(SpeedButtons(), ParamSet->Speed);
}
void TForm1::PunchEditEnter(QObject *) {
    ShowGuide(3, 3);
}
void TForm1::PunchEditMouseEnter(QObject *) {
    ShowGuide(3, 3);
    PunchEdit->setFocus(Qt::MouseFocusReason);
}
void TForm1::DeadBandButton1Enter(QObject *) {
    ShowGuide(4, 4);
}
void TForm1::DeadBandButton1MouseEnter(QObject *) {
    ShowGuide(4, 4);
    FocusLevel(DeadBandButtons(), ParamSet->DeadBandWidth);
}
void TForm1::DunpingButton1Enter(QObject *) {
    ShowGuide(5, 5);
}
void TForm1::DunpingButton1MouseEnter(QObject *) {
    ShowGuide(5, 5);
    FocusLevel(DunpingButtons(), ParamSet->Damping);
}
void TForm1::FailSafeEditEnter(QObject *) {
    ShowGuide(6, 6);
}
void TForm1::FailSafeEditMouseEnter(QObject *) {
    ShowGuide(6, 6);
    FailSafeEdit->setFocus(Qt::MouseFocusReason);
}
void TForm1::LimitEditEnter(QObject *) {
    ShowGuide(7, 7);
}
void TForm1::LimitEditMouseEnter(QObject *) {
    ShowGuide(7, 7);
    LimitEdit->setFocus(Qt::MouseFocusReason);
}
void TForm1::ReadButtonMouseEnter(QObject *) {
    ShowGuide(0, 8);
    ReadButton->setFocus(Qt::MouseFocusReason);
}
void TForm1::WriteButtonEnter(QObject *) {
    ShowGuide(0, 9);
}
void TForm1::WriteButtonMouseEnter(QObject *) {
    ShowGuide(0, 9);
    WriteButton->setFocus(Qt::MouseFocusReason);
}
void TForm1::AllResetButtonEnter(QObject *) {
    ShowGuide(0, 10);
}
void TForm1::AllResetButtonMouseEnter(QObject *) {
    ShowGuide(0, 10);
    AllResetButton->setFocus(Qt::MouseFocusReason);
}
void TForm1::ColorBtn11Enter(QObject *) {
    ShowGuide(0, 11);
}
void TForm1::ColorBtn11MouseEnter(QObject *) {
    ShowGuide(0, 11);
    ColorBtn11->setFocus(Qt::MouseFocusReason);
}
void TForm1::ColorBtn10Enter(QObject *) {
    ShowGuide(0, 12);
}
void TForm1::ColorBtn10MouseEnter(QObject *) {
    ShowGuide(0, 12);
    ColorBtn10->setFocus(Qt::MouseFocusReason);
}
void TForm1::CloseButtonEnter(QObject *) {
    ShowGuide(0, 13);
}
void TForm1::CloseButtonMouseEnter(QObject *) {
    ShowGuide(0, 13);
    CloseButton->setFocus(Qt::MouseFocusReason);
}
void TForm1::CommPortNumberEnter(QObject *) {
    ShowGuide(0, 14);
}
void TForm1::CommPortNumberMouseEnter(QObject *) {
    ShowGuide(0, 14);
    CommPortNumber->setFocus(Qt::MouseFocusReason);
}
void TForm1::TargetButton1Enter(QObject *) {
    ShowGuide(0, 15);
}
void TForm1::TargetButton1MouseEnter(QObject *) {
    ShowGuide(0, 15);
    if (TargetButton1->isChecked())
        TargetButton1->setFocus(Qt::MouseFocusReason);
    if (TargetButton2->isChecked())
        TargetButton2->setFocus(Qt::MouseFocusReason);
}
void TForm1::StretchButton1MouseLeave(QObject *) {
    ShowGuide(0, 0);
}

void TForm1::WireGuide() {
    using Handler = void (TForm1::*)(QObject *);
    // A disabled window (a command runs) or one under a modal box takes no pointer input.
    const auto pointer = [this](auto *control, Handler enter, Handler leave) {
        control->OnMouseEnter = [this, enter](QObject *sender) {
            if (TakesPointerInput())
                (this->*enter)(sender);
        };
        control->OnMouseLeave = [this, leave](QObject *sender) {
            if (TakesPointerInput())
                (this->*leave)(sender);
        };
    };
    const Handler leave = &TForm1::StretchButton1MouseLeave;
    pointer(StretchPanel, &TForm1::StretchButton1MouseEnter, leave);
    for (TRadioButton2 *b : StretchButtons())
        pointer(b, &TForm1::StretchButton1MouseEnter, leave);
    pointer(SpeedPanel, &TForm1::SpeedButton1MouseEnter, leave);
    for (TRadioButton2 *b : SpeedButtons())
        pointer(b, &TForm1::SpeedButton1MouseEnter, leave);
    pointer(DeadBandPanel, &TForm1::DeadBandButton1MouseEnter, leave);
    for (TRadioButton2 *b : DeadBandButtons())
        pointer(b, &TForm1::DeadBandButton1MouseEnter, leave);
    pointer(DunpingPanel, &TForm1::DunpingButton1MouseEnter, leave);
    for (TRadioButton2 *b : DunpingButtons())
        pointer(b, &TForm1::DunpingButton1MouseEnter, leave);
    pointer(PunchPanel, &TForm1::PunchEditMouseEnter, leave);
    pointer(PunchDec, &TForm1::PunchEditMouseEnter, leave);
    pointer(PunchInc, &TForm1::PunchEditMouseEnter, leave);
    pointer(PunchEdit, &TForm1::PunchEditMouseEnter, &TForm1::PunchEditMouseLeave);
    pointer(FailSafePanel, &TForm1::FailSafeEditMouseEnter, leave);
    pointer(FailSafeDec, &TForm1::FailSafeEditMouseEnter, leave);
    pointer(FailSafeInc, &TForm1::FailSafeEditMouseEnter, leave);
    pointer(FailSafeEdit, &TForm1::FailSafeEditMouseEnter, &TForm1::FailSafeEditMouseLeave);
    pointer(LimitPanel, &TForm1::LimitEditMouseEnter, leave);
    pointer(LimitDec, &TForm1::LimitEditMouseEnter, leave);
    pointer(LimitInc, &TForm1::LimitEditMouseEnter, leave);
    pointer(LimitEdit, &TForm1::LimitEditMouseEnter, &TForm1::LimitEditMouseLeave);
    pointer(ReadButton, &TForm1::ReadButtonMouseEnter, leave);
    pointer(WriteButton, &TForm1::WriteButtonMouseEnter, leave);
    pointer(AllResetButton, &TForm1::AllResetButtonMouseEnter, leave);
    pointer(ColorBtn11, &TForm1::ColorBtn11MouseEnter, leave);
    pointer(ColorBtn10, &TForm1::ColorBtn10MouseEnter, leave);
    pointer(CloseButton, &TForm1::CloseButtonMouseEnter, leave);
    pointer(CommPortNumber, &TForm1::CommPortNumberMouseEnter, leave);
    pointer(TargetButton1, &TForm1::TargetButton1MouseEnter, leave);
    pointer(TargetButton2, &TForm1::TargetButton1MouseEnter, leave);

    const std::pair<QWidget *, Handler> focus[] = {
        {StretchButton1, &TForm1::StretchButton1Enter},
        {StretchButton2, &TForm1::StretchButton1Enter},
        {StretchButton3, &TForm1::StretchButton1Enter},
        {SpeedButton1, &TForm1::SpeedButton1Enter},
        {SpeedButton2, &TForm1::SpeedButton1Enter},
        {SpeedButton3, &TForm1::SpeedButton1Enter},
        {PunchEdit, &TForm1::PunchEditEnter},
        {DeadBandButton1, &TForm1::DeadBandButton1Enter},
        {DeadBandButton2, &TForm1::DeadBandButton1Enter},
        {DeadBandButton3, &TForm1::DeadBandButton1Enter},
        {DeadBandButton4, &TForm1::DeadBandButton1Enter},
        {DeadBandButton5, &TForm1::DeadBandButton1Enter},
        {DunpingButton1, &TForm1::DunpingButton1Enter},
        {DunpingButton2, &TForm1::DunpingButton1Enter},
        {FailSafeEdit, &TForm1::FailSafeEditEnter},
        {LimitEdit, &TForm1::LimitEditEnter},
        {WriteButton, &TForm1::WriteButtonEnter},
        {AllResetButton, &TForm1::AllResetButtonEnter},
        {ColorBtn11, &TForm1::ColorBtn11Enter},
        {ColorBtn10, &TForm1::ColorBtn10Enter},
        {CloseButton, &TForm1::CloseButtonEnter},
        {CommPortNumber, &TForm1::CommPortNumberEnter},
        {TargetButton1, &TForm1::TargetButton1Enter},
        {TargetButton2, &TForm1::TargetButton1Enter},
    };
    for (const auto &[control, handler] : focus) {
        FocusHandlers[control] = handler;
        control->installEventFilter(this);
    }
}

bool TForm1::TakesPointerInput() const {
    const QWidget *modal = QApplication::activeModalWidget();
    return isEnabled() && (!modal || modal == this);
}

bool TForm1::FocusEvent(QObject *watched) {
    const auto found = FocusHandlers.find(watched);
    if (found == FocusHandlers.end())
        return false;
    (this->*found->second)(watched);
    return true;
}
