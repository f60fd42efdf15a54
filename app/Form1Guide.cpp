// The guidance panel: pointing at or focusing a control shows its diagram, highlights its row
// and puts its help text into StaticText1.
#include "Dravin_u.h"

#include "ImageView_u.h"
#include "Translate.h"

#include <QApplication>
#include <QEvent>

namespace {
// The commands' and the port's guide texts, in the order of TCommandGuide.
const char *const CommandGuideTexts[CommandGuideCount] = {
    QT_TRANSLATE_NOOP("Guide", "【Read】\r\n Read Data from Target"),
    QT_TRANSLATE_NOOP("Guide", "【Program】\r\n Save Data to target"),
    QT_TRANSLATE_NOOP("Guide", "【Erase】\r\n Reset to factory seting"),
    QT_TRANSLATE_NOOP("Guide", "【Load】\r\n Load Set-up"),
    QT_TRANSLATE_NOOP("Guide", "【Save】\r\n Save Set-up"),
    QT_TRANSLATE_NOOP("Guide", "【Exit】\r\n Exit program"),
    QT_TRANSLATE_NOOP("Guide", "【CommPort】\r\n Set Port Number"),
    QT_TRANSLATE_NOOP("Guide", "【Target】\r\n Set Target"),
};

// Returns the text as written, with no catalogue lookup, so the table built from it holds the
// source-language guide.
QString Untranslated(const char *text) {
    return QString::fromUtf8(text);
}

// An empty text gives an empty string without a lookup; any other text is looked up in the "Guide"
// context.
QString Translated(const char *text) {
    return *text ? QTr("Guide", text) : QString();
}

// The guide's entries, each part of a value's text looked up in its own words.
std::array<QString, GuideEntryCount> BuildGuideTexts(QString (*words)(const char *)) {
    // Default-constructed entries stay empty, including entry 0, which GuideText and ShowGuide(0,
    // 0) rely on for a blank help text.
    std::array<QString, GuideEntryCount> texts;
    // Numbering starts at 1 because entry 0 is reserved for "no guide".
    std::size_t entry = 1;
    // Only values whose guide has a Does text get an entry, in SettingTable order, so entry
    // numbers stay consecutive. Each entry is the bracketed heading, a CR LF and a space, then
    // Does and Scale joined with nothing between them.
    for (const TSettingValue &value : SettingTable)
        if (const TValueGuide &guide = value.Guide; guide.Does)
            texts[entry++] = QStringLiteral("【") + words(guide.Heading) +
                             QStringLiteral("】\r\n ") + words(guide.Does) + words(guide.Scale);
    // The command and port texts come right after the value entries. The array must have room for
    // 1 plus the value entries plus the eight command texts.
    for (const char *text : CommandGuideTexts)
        texts[entry++] = words(text);
    return texts;
}
} // namespace

// Built once during static initialisation from the untranslated words; unlike GuideText, it does
// not follow a later change of language.
const std::array<QString, GuideEntryCount> GuideTexts = BuildGuideTexts(Untranslated);

// The whole translated table is rebuilt on every call, so the text follows the current catalogue.
// Entry 0 and any entry at or beyond GuideEntryCount give an empty string.
QString GuideText(std::size_t entry) {
    return entry > 0 && entry < GuideEntryCount ? BuildGuideTexts(Translated)[entry] : QString();
}

// A fresh vector is built on every call, and its order fixes the row numbers used across this
// file: PulseStretch is row 1 and Limit is row 7. Level-button rows fill Levels and LevelClick.
// Rows edited through a box fill Dec, Inc, Edit and their handlers. The protection-timer row has
// no Picture or Draw, so ShowGuide gives it the default picture.
std::vector<TForm1::ValueRow> TForm1::ValueRows() const {
    using F = TForm1;
    return {
        {.Value = PulseStretchValue,
         .Panel = StretchPanel,
         .Label = StretchLabel,
         .Levels = {StretchButton1, StretchButton2, StretchButton3},
         .Highlighted = {StretchButton1, StretchButton2},
         .Picture = PulseStretchPicture,
         .Draw = DrawPulseStretchDiagram,
         .Enter = &F::StretchButton1Enter,
         .MouseEnter = &F::StretchButton1MouseEnter,
         .LevelClick = &F::StretchButton1Click},
        {.Value = SpeedValue,
         .Panel = SpeedPanel,
         .Label = SpeedLabel,
         .Levels = {SpeedButton1, SpeedButton2, SpeedButton3},
         .Highlighted = {SpeedButton1, SpeedButton2, SpeedButton3},
         .Picture = PulseSpeed,
         .Draw = DrawSpeedDiagram,
         .Enter = &F::SpeedButton1Enter,
         .MouseEnter = &F::SpeedButton1MouseEnter,
         .LevelClick = &F::SpeedButton1Click},
        {.Value = PunchValue,
         .Panel = PunchPanel,
         .Label = PunchLabel,
         .Dec = PunchDec,
         .Inc = PunchInc,
         .Edit = PunchEdit,
         .Highlighted = {PunchDec, PunchInc},
         .Picture = PulsePunchPicture,
         .Draw = DrawPunchDiagram,
         .Enter = &F::PunchEditEnter,
         .MouseEnter = &F::PunchEditMouseEnter,
         .DecClick = &F::PunchDecClick,
         .IncClick = &F::PunchIncClick,
         .EditMouseLeave = &F::PunchEditMouseLeave,
         .EditKeyDown = &F::PunchEditKeyDown,
         .EditKeyPress = &F::PunchEditKeyPress},
        {.Value = DeadBandWidthValue,
         .Panel = DeadBandPanel,
         .Label = DeadBandLabel,
         .Levels = {DeadBandButton1, DeadBandButton2, DeadBandButton3, DeadBandButton4,
                    DeadBandButton5},
         .Highlighted = {DeadBandButton1, DeadBandButton2, DeadBandButton3, DeadBandButton4,
                         DeadBandButton5},
         .Picture = DeadBandWidthPicture,
         .Draw = DrawDeadBandWidthDiagram,
         .Enter = &F::DeadBandButton1Enter,
         .MouseEnter = &F::DeadBandButton1MouseEnter,
         .LevelClick = &F::DeadBandButton1Click},
        {.Value = DampingValue,
         .Panel = DunpingPanel,
         .Label = DampingLabel,
         .Levels = {DunpingButton1, DunpingButton2},
         .Highlighted = {DunpingButton1, DunpingButton2},
         .Picture = DunpingPicture,
         .Draw = DrawDampingDiagram,
         .Enter = &F::DunpingButton1Enter,
         .MouseEnter = &F::DunpingButton1MouseEnter,
         .LevelClick = &F::DunpingButton1Click},
        {.Value = ProtectionTimerValue,
         .Panel = FailSafePanel,
         .Label = FailSafeLabel,
         .Dec = FailSafeDec,
         .Inc = FailSafeInc,
         .Edit = FailSafeEdit,
         .Highlighted = {FailSafeDec, FailSafeInc},
         .Enter = &F::FailSafeEditEnter,
         .MouseEnter = &F::FailSafeEditMouseEnter,
         .DecClick = &F::FailSafeDecClick,
         .IncClick = &F::FailSafeIncClick,
         .EditMouseLeave = &F::FailSafeEditMouseLeave,
         .EditKeyDown = &F::FailSafeEditKeyDown,
         .EditKeyPress = &F::FailSafeEditKeyPress},
        {.Value = LimitValue,
         .Panel = LimitPanel,
         .Label = LimitLabel,
         .Dec = LimitDec,
         .Inc = LimitInc,
         .Edit = LimitEdit,
         .Highlighted = {LimitDec, LimitInc},
         .Picture = LimitPicture,
         .Draw = DrawLimitDiagram,
         .Enter = &F::LimitEditEnter,
         .MouseEnter = &F::LimitEditMouseEnter,
         .DecClick = &F::LimitDecClick,
         .IncClick = &F::LimitIncClick,
         .EditMouseLeave = &F::LimitEditMouseLeave,
         .EditKeyDown = &F::LimitEditKeyDown,
         .EditKeyPress = &F::LimitEditKeyPress},
    };
}

// Linear search over ValueRows, returning a 1-based row number or 0 when the value has no row; for
// example, LimitValue gives 7.
std::uint32_t TForm1::RowNumberOf(TSettingValueIndex Value) const {
    const std::vector<ValueRow> rows = ValueRows();
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].Value == Value)
            return static_cast<std::uint32_t>(i + 1);
    return 0;
}

// Requires Value to have a row: RowNumberOf minus 1 is used as the vector index directly.
TForm1::ValueRow TForm1::RowOf(TSettingValueIndex Value) const {
    return ValueRows()[RowNumberOf(Value) - 1];
}

// Row 0 or a row past the end gives an empty list. Otherwise the list is the panel, the row's
// Highlighted controls and its label; for PulseStretch that is four controls, with StretchButton3
// not among them.
std::vector<QWidget *> TForm1::RowControls(std::uint32_t Row) const {
    const std::vector<ValueRow> rows = ValueRows();
    if (Row < 1 || Row > rows.size())
        return {};
    const ValueRow &row = rows[Row - 1];
    std::vector<QWidget *> controls = {row.Panel};
    controls.insert(controls.end(), row.Highlighted.begin(), row.Highlighted.end());
    controls.push_back(row.Label);
    return controls;
}

// An out-of-range row colours nothing, because RowControls returns an empty list for it.
void TForm1::HighlightRow(std::uint32_t Row, TColor Color) {
    for (QWidget *control : RowControls(Row))
        SetControlColor(control, Color);
}

// ValueRows is rebuilt for the bound check on each pass; the loop resets all seven rows to
// NormalColor.
void TForm1::ClearHighlights() {
    for (std::uint32_t row = 1; row <= ValueRows().size(); ++row)
        HighlightRow(row, NormalColor);
}

// Each Highlight helper below colours one row by looking up its row number, so the helpers follow
// any reordering of ValueRows.
void TForm1::HighlightPulseStretch() {
    HighlightRow(RowNumberOf(PulseStretchValue), HighlightColor);
}
void TForm1::HighlightSpeed() {
    HighlightRow(RowNumberOf(SpeedValue), HighlightColor);
}
void TForm1::HighlightPunch() {
    HighlightRow(RowNumberOf(PunchValue), HighlightColor);
}
void TForm1::HighlightDeadBandWidth() {
    HighlightRow(RowNumberOf(DeadBandWidthValue), HighlightColor);
}
void TForm1::HighlightDamping() {
    HighlightRow(RowNumberOf(DampingValue), HighlightColor);
}
void TForm1::HighlightProtectionTimer() {
    HighlightRow(RowNumberOf(ProtectionTimerValue), HighlightColor);
}
void TForm1::HighlightLimit() {
    HighlightRow(RowNumberOf(LimitValue), HighlightColor);
}

// Row 0 and a row without a diagram of its own show the default picture; rows beyond the last
// show none.
void TForm1::ShowGuide(std::uint32_t Row, std::int32_t Entry) {
    // Clearing first leaves at most one row highlighted after the call.
    ClearHighlights();
    const std::vector<ValueRow> rows = ValueRows();
    // Every picture is hidden first, so at most one picture is visible once the branches below
    // run.
    DefaultPicture->hide();
    for (const ValueRow &row : rows)
        if (row.Picture)
            row.Picture->hide();
    // The default picture is described as the row it stands for, if any.
    QString standsFor;
    // Row 0, used for the command buttons and on leaving a control, shows the default picture,
    // highlights nothing and leaves the description empty.
    if (Row == 0)
        DefaultPicture->show();
    else if (Row <= rows.size()) {
        // Row is between 1 and rows.size() here, so Row - 1 is a valid index.
        const ValueRow &row = rows[Row - 1];
        if (row.Picture)
            row.Picture->show();
        else {
            // The protection-timer row takes this branch, because it has no Picture.
            DefaultPicture->show();
            // This text is given to the default picture as its accessible description, since the
            // picture appears on this row's behalf.
            standsFor = RowGuideText(row.Value);
        }
        HighlightRow(Row, HighlightColor);
    }
    // The description is assigned only when it differs, so repeated guides for the same row leave
    // it untouched.
    if (DefaultPicture->accessibleDescription() != standsFor)
        DefaultPicture->setAccessibleDescription(standsFor);
    // A negative Entry blanks the help text; otherwise GuideText supplies it, or an empty string
    // when the entry is out of range.
    StaticText1->setText(Entry >= 0 ? GuideText(static_cast<std::size_t>(Entry)) : QString());
}

// Shows the value's row, diagram and help entry together.
void TForm1::ShowRowGuide(TSettingValueIndex Value) {
    ShowGuide(RowNumberOf(Value), GuideEntryOf(Value));
}

void TForm1::FocusRow(const ValueRow &Row) {
    // A row with an edit box focuses the box, whatever the value is.
    if (Row.Edit) {
        Row.Edit->setFocus(Qt::MouseFocusReason);
        return;
    }
    // A value outside the group moves no focus.
    const std::int32_t level = SettingValue(*ParamSet, Row.Value);
    const TRange range = SettingTable[Row.Value].Range;
    if (range.Contains(level))
        Row.Levels[static_cast<std::size_t>(level - range.Low)]->setFocus(Qt::MouseFocusReason);
}

void TForm1::StretchButton1Enter(QObject *) {
    ShowRowGuide(PulseStretchValue);
}
// Pointer entry shows the guide and then moves the keyboard focus to the row's control for the
// stored level. Each MouseEnter below pairs with its Enter in the same way.
void TForm1::StretchButton1MouseEnter(QObject *Sender) {
    StretchButton1Enter(Sender);
    FocusRow(RowOf(PulseStretchValue));
}
void TForm1::SpeedButton1Enter(QObject *) {
    ShowRowGuide(SpeedValue);
}
void TForm1::SpeedButton1MouseEnter(QObject *Sender) {
    SpeedButton1Enter(Sender);
    FocusRow(RowOf(SpeedValue));
}
void TForm1::PunchEditEnter(QObject *) {
    ShowRowGuide(PunchValue);
}
void TForm1::PunchEditMouseEnter(QObject *Sender) {
    PunchEditEnter(Sender);
    FocusRow(RowOf(PunchValue));
}
void TForm1::DeadBandButton1Enter(QObject *) {
    ShowRowGuide(DeadBandWidthValue);
}
void TForm1::DeadBandButton1MouseEnter(QObject *Sender) {
    DeadBandButton1Enter(Sender);
    FocusRow(RowOf(DeadBandWidthValue));
}
void TForm1::DunpingButton1Enter(QObject *) {
    ShowRowGuide(DampingValue);
}
void TForm1::DunpingButton1MouseEnter(QObject *Sender) {
    DunpingButton1Enter(Sender);
    FocusRow(RowOf(DampingValue));
}
void TForm1::FailSafeEditEnter(QObject *) {
    ShowRowGuide(ProtectionTimerValue);
}
void TForm1::FailSafeEditMouseEnter(QObject *Sender) {
    FailSafeEditEnter(Sender);
    FocusRow(RowOf(ProtectionTimerValue));
}
void TForm1::LimitEditEnter(QObject *) {
    ShowRowGuide(LimitValue);
}
void TForm1::LimitEditMouseEnter(QObject *Sender) {
    LimitEditEnter(Sender);
    FocusRow(RowOf(LimitValue));
}
// ReadButton has no Enter handler and is not in WireGuide's focus list, so tabbing onto it leaves
// the guide unchanged; only the pointer shows its text.
void TForm1::ReadButtonMouseEnter(QObject *) {
    ShowGuide(0, GuideEntryOf(ReadGuide));
    ReadButton->setFocus(Qt::MouseFocusReason);
}
void TForm1::WriteButtonEnter(QObject *) {
    ShowGuide(0, GuideEntryOf(ProgramGuide));
}
void TForm1::WriteButtonMouseEnter(QObject *) {
    ShowGuide(0, GuideEntryOf(ProgramGuide));
    WriteButton->setFocus(Qt::MouseFocusReason);
}
void TForm1::AllResetButtonEnter(QObject *) {
    ShowGuide(0, GuideEntryOf(EraseGuide));
}
void TForm1::AllResetButtonMouseEnter(QObject *) {
    ShowGuide(0, GuideEntryOf(EraseGuide));
    AllResetButton->setFocus(Qt::MouseFocusReason);
}
void TForm1::ColorBtn11Enter(QObject *) {
    ShowGuide(0, GuideEntryOf(LoadGuide));
}
void TForm1::ColorBtn11MouseEnter(QObject *) {
    ShowGuide(0, GuideEntryOf(LoadGuide));
    ColorBtn11->setFocus(Qt::MouseFocusReason);
}
void TForm1::ColorBtn10Enter(QObject *) {
    ShowGuide(0, GuideEntryOf(SaveGuide));
}
void TForm1::ColorBtn10MouseEnter(QObject *) {
    ShowGuide(0, GuideEntryOf(SaveGuide));
    ColorBtn10->setFocus(Qt::MouseFocusReason);
}
void TForm1::CloseButtonEnter(QObject *) {
    ShowGuide(0, GuideEntryOf(ExitGuide));
}
void TForm1::CloseButtonMouseEnter(QObject *) {
    ShowGuide(0, GuideEntryOf(ExitGuide));
    CloseButton->setFocus(Qt::MouseFocusReason);
}
void TForm1::CommPortNumberEnter(QObject *) {
    ShowGuide(0, GuideEntryOf(PortGuide));
}
void TForm1::CommPortNumberMouseEnter(QObject *) {
    ShowGuide(0, GuideEntryOf(PortGuide));
    CommPortNumber->setFocus(Qt::MouseFocusReason);
}
void TForm1::TargetButton1Enter(QObject *) {
    ShowGuide(0, GuideEntryOf(TargetGuide));
}
// Both target buttons share this handler; the focus goes to whichever one is checked.
void TForm1::TargetButton1MouseEnter(QObject *) {
    ShowGuide(0, GuideEntryOf(TargetGuide));
    if (TargetButton1->isChecked())
        TargetButton1->setFocus(Qt::MouseFocusReason);
    if (TargetButton2->isChecked())
        TargetButton2->setFocus(Qt::MouseFocusReason);
}
// The shared leave handler for every wired control except the edit boxes. It clears the highlight,
// shows the default picture and blanks the help text through entry 0.
void TForm1::StretchButton1MouseLeave(QObject *) {
    ShowGuide(0, 0);
}

// Must run after BuildControls has created every control named here; it assigns pointer handlers
// and registers focus handlers.
void TForm1::WireGuide() {
    // A disabled window (a command runs) or one under a modal box takes no pointer input.
    const auto pointer = [this](auto *control, Handler enter, Handler leave) {
        // The member handler is captured by value and called on this form; the TakesPointerInput
        // check drops pointer events while the window cannot take them.
        control->OnMouseEnter = [this, enter](QObject *sender) {
            if (TakesPointerInput())
                (this->*enter)(sender);
        };
        control->OnMouseLeave = [this, leave](QObject *sender) {
            if (TakesPointerInput())
                (this->*leave)(sender);
        };
    };
    // One leave handler is shared by all controls apart from the edit boxes, which use their row's
    // EditMouseLeave.
    const Handler leave = &TForm1::StretchButton1MouseLeave;
    const auto focus = [this](QWidget *control, Handler handler) {
        // FocusEvent looks the control up in FocusHandlers, and the installed filter makes this
        // form see the control's events; a second call for the same control replaces its handler.
        FocusHandlers[control] = handler;
        control->installEventFilter(this);
    };
    // Every control of a row, including the panel, uses the row's MouseEnter. Only the level
    // buttons and the edit box get a focus handler; Dec and Inc get none.
    for (const ValueRow &row : ValueRows()) {
        pointer(row.Panel, row.MouseEnter, leave);
        for (TRadioButton2 *b : row.Levels) {
            pointer(b, row.MouseEnter, leave);
            focus(b, row.Enter);
        }
        if (row.Edit) {
            pointer(row.Dec, row.MouseEnter, leave);
            pointer(row.Inc, row.MouseEnter, leave);
            pointer(row.Edit, row.MouseEnter, row.EditMouseLeave);
            focus(row.Edit, row.Enter);
        }
    }
    pointer(ReadButton, &TForm1::ReadButtonMouseEnter, leave);
    pointer(WriteButton, &TForm1::WriteButtonMouseEnter, leave);
    pointer(AllResetButton, &TForm1::AllResetButtonMouseEnter, leave);
    pointer(ColorBtn11, &TForm1::ColorBtn11MouseEnter, leave);
    pointer(ColorBtn10, &TForm1::ColorBtn10MouseEnter, leave);
    pointer(CloseButton, &TForm1::CloseButtonMouseEnter, leave);
    pointer(CommPortNumber, &TForm1::CommPortNumberMouseEnter, leave);
    pointer(TargetButton1, &TForm1::TargetButton1MouseEnter, leave);
    // TargetButton2 reuses TargetButton1's handler, which focuses whichever button is checked.
    pointer(TargetButton2, &TForm1::TargetButton1MouseEnter, leave);

    // The command controls' focus handlers; ReadButton has none here.
    const std::pair<QWidget *, Handler> commands[] = {
        {WriteButton, &TForm1::WriteButtonEnter},
        {AllResetButton, &TForm1::AllResetButtonEnter},
        {ColorBtn11, &TForm1::ColorBtn11Enter},
        {ColorBtn10, &TForm1::ColorBtn10Enter},
        {CloseButton, &TForm1::CloseButtonEnter},
        {CommPortNumber, &TForm1::CommPortNumberEnter},
        {TargetButton1, &TForm1::TargetButton1Enter},
        {TargetButton2, &TForm1::TargetButton1Enter},
    };
    for (const auto &[control, handler] : commands)
        focus(control, handler);
}

// True when the window is enabled and no other window is modal; a modal box over this window makes
// it false.
bool TForm1::TakesPointerInput() const {
    const QWidget *modal = QApplication::activeModalWidget();
    return isEnabled() && (!modal || modal == this);
}

// Only controls registered by WireGuide are handled. For those, the stored handler runs with the
// control as sender, and the call reports true.
bool TForm1::FocusEvent(QObject *watched) {
    const auto found = FocusHandlers.find(watched);
    if (found == FocusHandlers.end())
        return false;
    (this->*found->second)(watched);
    return true;
}
