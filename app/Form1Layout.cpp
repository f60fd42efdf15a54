// The window's controls: positions, sizes, captions, initial states and the keyboard focus order.
#include "Dravin_u.h"

#include "CatalogLanguage.h"
#include "ClassicPalette.h"
#include "ComPorts.h"
#include "Translate.h"

#include <QFont>
#include <algorithm>

namespace {
// A row's caption: the value's name as the setting table spells it.
QString RowName(int value) {
    // The table's name is the source text, looked up in the "Values" context.
    return QTr("Values", SettingTable[value].Name);
}

// Creates a child of parent, so the parent owns it and deletes it. The object name and geometry
// come from the caller.
template <typename T>
T *Place(QWidget *parent, const char *name, int left, int top, int width, int height) {
    auto *control = new T(parent);
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(left, top, width, height);
    return control;
}

// Only the position is fixed; adjustSize sizes the label to its caption, so a translated caption
// sets its width.
QLabel *Label(QWidget *parent, const char *name, const QString &caption, int left, int top) {
    auto *label = new QLabel(caption, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->move(left, top);
    label->adjustSize();
    return label;
}

QFrame *Bevel(QWidget *parent, const char *name, int left, int top, int width, int height) {
    auto *bevel = Place<QFrame>(parent, name, left, top, width, height);
    bevel->setFrameStyle(QFrame::Box | QFrame::Sunken);
    return bevel;
}

// Radio buttons sit 4 pixels down with a height of 17, inside a 25-pixel row. Their captions are
// taken as Latin-1 without translation.
TRadioButton2 *Radio(QWidget *row, const char *name, const char *caption, int left, int width) {
    auto *button = Place<TRadioButton2>(row, name, left, 4, width, 17);
    button->setText(QString::fromLatin1(caption));
    return button;
}

// The caption is looked up in the "Window" context, which includes the "<<<" and ">>>" of the step
// buttons.
TColorBtn *Button(QWidget *parent, const char *name, const char *caption, int left, int top,
                  int width, int height) {
    auto *button = Place<TColorBtn>(parent, name, left, top, width, height);
    button->setText(QTr("Window", caption));
    button->SetCapFixed(true);
    button->SetFocusline(true);
    button->SetCapOffsetH(0);
    button->SetCapOffsetV(0);
    button->SetFrameColor(clWindowFrame);
    button->SetEdgeHighlight(clBtnHighlight);
    button->SetEdgeShadow(clBtnShadow);
    return button;
}

// A value row: 303 by 25 at x 1, frameless and filled with the button face colour.
TPanel2 *Row(QWidget *form, const char *name, int top) {
    auto *panel = Place<TPanel2>(form, name, 1, top, 303, 25);
    panel->setFrameStyle(QFrame::NoFrame);
    SetControlColor(panel, clBtnFace);
    return panel;
}

// Placed at x 152 with width 41, the box ends at 193, between Dec (120 to 145) and Inc (200 to
// 225). The fixed height keeps it at 17 whatever the font.
TEdit2 *Edit(QWidget *row, const char *name, const char *text) {
    auto *edit = Place<TEdit2>(row, name, 152, 4, 41, 17);
    edit->setText(QString::fromLatin1(text));
    edit->setFixedHeight(17);
    return edit;
}

// Every diagram shares one rectangle, one pixel inside Bevel3 (320, 40, 252 by 152); ShowGuide
// decides which is visible.
TImage *Picture(QWidget *form, const char *name, bool visible) {
    auto *image = Place<TImage>(form, name, 321, 41, 250, 150);
    image->setVisible(visible);
    return image;
}
} // namespace

void SetControlColor(QWidget *Control, TColor Color) {
    // A TColorBtn keeps its own colour, so the palette is not used for it.
    if (auto *button = qobject_cast<TColorBtn *>(Control)) {
        button->SetColor(Color);
        return;
    }
    QPalette palette = Control->palette();
    palette.setColor(QPalette::Window, ColorToQColor(Color));
    // A radio button fills its background from its own role (Button), not from Window.
    palette.setColor(Control->backgroundRole(), ColorToQColor(Color));
    Control->setPalette(palette);
    // Without auto-fill, the palette colour would not be painted behind the control.
    Control->setAutoFillBackground(true);
}

// The faces the window's text is set in. The window's own font, with its character widths, is
// for the texts as written and their English; another language gets the desktop's sans serif,
// whose letters are made for it, and Chinese the CJK face of its script.
namespace {
// An empty language, English or Japanese keeps the described font list. zh_TW is tested before the
// general zh prefix, so it gets the Traditional Chinese face and zh_CN the Simplified one; every
// other language gets sans-serif.
QStringList WindowFontFamilies(const QString &language) {
    const QStringList described{QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic"),
                                QStringLiteral("Noto Sans CJK JP")};
    if (language.isEmpty() || language == QStringLiteral("en") || language.startsWith("en_") ||
        language == QStringLiteral("ja") || language.startsWith("ja_"))
        return described;
    if (language == QStringLiteral("zh_TW"))
        return {QStringLiteral("Noto Sans CJK TC"), QStringLiteral("sans-serif")};
    if (language.startsWith(QStringLiteral("zh")))
        return {QStringLiteral("Noto Sans CJK SC"), QStringLiteral("sans-serif")};
    return {QStringLiteral("sans-serif")};
}
} // namespace

// Creates every control and stores its pointer in the form's fields. WireGuide, ValueRows and the
// Highlight helpers use these fields, so they depend on this having run.
void TForm1::BuildControls() {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QTr("Window", "Servo Setting V3.0"));
    QFont font;
    const QString language = CatalogLanguage();
    font.setFamilies(WindowFontFamilies(language));
    // The CJK face's lines are taller than the described font's: a pixel smaller, they keep
    // within the rows' fixed height.
    font.setPixelSize(language.startsWith(QStringLiteral("zh")) ? 11 : 12);
    setFont(font);
    setPalette(ClassicPalette());
    SetControlColor(this, clSkyBlue);
    // The window is fixed at 572 by 303, matching the right edge of Bevel4 (320 + 252) and its
    // bottom (230 + 73).
    setFixedSize(572, 303);

    // Labels and bevels first: they lie beneath every other control, as the "Parameter" label
    // lies beneath the Limit row.
    Bevel21 = Place<TBevel2>(this, "Bevel21", 0, 14, 305, 202);
    Bevel21->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Label(this, "Label1", QTr("Window", "Setting"), 0, 216);
    Bevel(this, "Bevel1", 0, 230, 305, 73);
    // Beneath the Limit row, which hides it: it keeps within the row whatever the font's height.
    QLabel *parameterLabel = Label(this, "Label2", QTr("Window", "Parameter"), 8, 176);
    // The Limit row spans 165 to 190, so a label starting at 176 may be at most 165 + 25 - 176 =
    // 14 pixels tall to stay inside it.
    parameterLabel->resize(parameterLabel->width(),
                           std::min(parameterLabel->height(), 165 + 25 - 176));
    Label(this, "Label3", QString(), 160, 216);
    Label(this, "Label4", QString(), 0, 0);
    Label(this, "Label5", QString(), 320, 0);
    Bevel(this, "Bevel2", 160, 230, 1, 1);
    Bevel(this, "Bevel3", 320, 40, 252, 152);
    Label(this, "Label6", QTr("Window", "CommPort"), 320, 216);
    Bevel(this, "Bevel4", 320, 230, 252, 73);
    QLabel *portLabel = Label(this, "Label7", QTr("Window", "PortNumber"), 328, 243);
    Label(this, "Label8", QTr("Window", "Target"), 328, 273);

    // Rows are stacked 25 pixels apart from y 15. Their screen order (Speed, Stretch, Damping,
    // DeadBand, Punch, FailSafe, Limit) is not ValueRows' order, which alone fixes the guide's row
    // numbers.
    SpeedPanel = Row(this, "SpeedPanel", 15);
    SpeedLabel = Label(SpeedPanel, "SpeedLabel", RowName(SpeedValue), 16, 6);
    SpeedButton1 = Radio(SpeedPanel, "SpeedButton1", "1", 120, 27);
    SpeedButton2 = Radio(SpeedPanel, "SpeedButton2", "2", 184, 25);
    SpeedButton3 = Radio(SpeedPanel, "SpeedButton3", "3", 248, 25);

    StretchPanel = Row(this, "StretchPanel", 40);
    StretchLabel = Label(StretchPanel, "StretchLabel", RowName(PulseStretchValue), 16, 6);
    StretchButton1 = Radio(StretchPanel, "StretchButton1", "1", 120, 41);
    StretchButton2 = Radio(StretchPanel, "StretchButton2", "2", 184, 41);
    StretchButton3 = Radio(StretchPanel, "StretchButton3", "3", 248, 25);

    DunpingPanel = Row(this, "DunpingPanel", 65);
    DampingLabel = Label(DunpingPanel, "DampingLabel", RowName(DampingValue), 16, 6);
    DunpingButton1 = Radio(DunpingPanel, "DunpingButton1", "1", 120, 73);
    DunpingButton2 = Radio(DunpingPanel, "DunpingButton2", "2", 184, 25);

    DeadBandPanel = Row(this, "DeadBandPanel", 90);
    DeadBandLabel = Label(DeadBandPanel, "DeadBandLabel", RowName(DeadBandWidthValue), 16, 6);
    DeadBandButton1 = Radio(DeadBandPanel, "DeadBandButton1", "1", 120, 41);
    DeadBandButton2 = Radio(DeadBandPanel, "DeadBandButton2", "2", 152, 41);
    DeadBandButton3 = Radio(DeadBandPanel, "DeadBandButton3", "3", 184, 41);
    DeadBandButton4 = Radio(DeadBandPanel, "DeadBandButton4", "4", 216, 41);
    DeadBandButton5 = Radio(DeadBandPanel, "DeadBandButton5", "5", 248, 25);

    PunchPanel = Row(this, "PunchPanel", 115);
    PunchLabel = Label(PunchPanel, "PunchLabel", RowName(PunchValue), 16, 6);
    PunchDec = Button(PunchPanel, "PunchDec", "<<<", 120, 4, 25, 17);
    PunchEdit = Edit(PunchPanel, "PunchEdit", "5");
    PunchInc = Button(PunchPanel, "PunchInc", ">>>", 200, 4, 25, 17);

    FailSafePanel = Row(this, "FailSafePanel", 140);
    FailSafeLabel = Label(FailSafePanel, "FailSafeLabel", RowName(ProtectionTimerValue), 16, 6);
    FailSafeDec = Button(FailSafePanel, "FailSafeDec", "<<<", 120, 4, 25, 17);
    FailSafeEdit = Edit(FailSafePanel, "FailSafeEdit", "5");
    FailSafeInc = Button(FailSafePanel, "FailSafeInc", ">>>", 200, 4, 25, 17);

    LimitPanel = Row(this, "LimitPanel", 165);
    LimitLabel = Label(LimitPanel, "LimitLabel", RowName(LimitValue), 16, 6);
    LimitDec = Button(LimitPanel, "LimitDec", "<<<", 120, 4, 25, 17);
    LimitEdit = Edit(LimitPanel, "LimitEdit", "20");
    LimitInc = Button(LimitPanel, "LimitInc", ">>>", 200, 4, 25, 17);

    // Each level row starts with its first button checked; LoadSettings can then store another
    // value through the setters.
    for (TRadioButton2 *first : {SpeedButton1, StretchButton1, DunpingButton1, DeadBandButton1})
        first->setChecked(true);

    WriteButton =
        Button(this, "WriteButton", QT_TRANSLATE_NOOP("Window", "Program"), 8, 254, 129, 25);
    ReadButton = Button(this, "ReadButton", QT_TRANSLATE_NOOP("Window", "Read"), 160, 254, 57, 25);
    AllResetButton =
        Button(this, "AllResetButton", QT_TRANSLATE_NOOP("Window", "Erase"), 235, 254, 57, 25);
    // Load, Save and Exit take no room: reached with Tab and pressed with Space only.
    ColorBtn11 = Button(this, "ColorBtn11", QT_TRANSLATE_NOOP("Window", "Load"), 168, 238, 0, 0);
    ColorBtn10 = Button(this, "ColorBtn10", QT_TRANSLATE_NOOP("Window", "Save"), 232, 238, 0, 0);
    CloseButton = Button(this, "CloseButton", QT_TRANSLATE_NOOP("Window", "Exit"), 168, 270, 0, 0);

    DefaultPicture = Picture(this, "DefaultPicture", true);
    // A 1-by-1 silver image is what the default picture shows.
    QImage silver(1, 1, QImage::Format_RGB32);
    silver.fill(ColorToQColor(clSilver));
    DefaultPicture->SetPicture(silver);
    PulseStretchPicture = Picture(this, "PulseStretchPicture", false);
    PulseSpeed = Picture(this, "PulseSpeed", false);
    PulsePunchPicture = Picture(this, "PulsePunchPicture", false);
    DeadBandWidthPicture = Picture(this, "DeadBandWidthPicture", false);
    DunpingPicture = Picture(this, "DunpingPicture", false);
    LimitPicture = Picture(this, "LimitPicture", false);

    // Holds the help and outcome texts without showing them.
    StaticText1 = Place<QLabel>(this, "StaticText1", 320, 168, 0, 0);
    StaticText1->setFrameStyle(QFrame::Panel | QFrame::Sunken);

    CommPortNumber = Place<TComboBox2>(this, "CommPortNumber", 392, 240, 89, 20);
    // Item n - 1 is port n, the mapping that LoadSettings (number - 1) and SaveSettings (index +
    // 1) use for the settings file.
    for (int n = 1; n <= ComPortCount; ++n)
        CommPortNumber->addItem(QString::fromStdString(ComPortName(n)));
    CommPortNumber->setCurrentIndex(0);
    // On Linux assistive technology reads a combo box's current item as its name, and what it
    // sets from the label it is the buddy of.
    portLabel->setBuddy(CommPortNumber);

    TargetPanel = Place<QFrame>(this, "TargetPanel", 392, 272, 136, 17);
    TargetPanel->setFrameStyle(QFrame::NoFrame);
    SetControlColor(TargetPanel, clBtnFace);
    TargetButton1 = Place<TRadioButton2>(TargetPanel, "TargetButton1", 0, 0, 81, 17);
    TargetButton1->setText(QTr("Window", "Servo"));
    // The servo is the default target.
    TargetButton1->setChecked(true);
    TargetButton2 = Place<TRadioButton2>(TargetPanel, "TargetButton2", 79, 0, 57, 17);
    TargetButton2->setText(QTr("Window", "Plexa"));

    SetTabOrder();
}

// Tab follows this list rather than screen position. It covers the level rows, the step buttons
// and edit boxes, the commands, and the zero-size Load, Save and Exit buttons.
void TForm1::SetTabOrder() {
    const QList<QWidget *> order = {
        SpeedButton1,    SpeedButton2,    SpeedButton3,    StretchButton2,  StretchButton1,
        StretchButton3,  PunchDec,        PunchEdit,       PunchInc,        DeadBandButton1,
        DeadBandButton2, DeadBandButton3, DeadBandButton4, DeadBandButton5, DunpingButton1,
        DunpingButton2,  FailSafeDec,     FailSafeEdit,    FailSafeInc,     LimitDec,
        LimitEdit,       LimitInc,        ReadButton,      WriteButton,     AllResetButton,
        ColorBtn11,      ColorBtn10,      CloseButton,     CommPortNumber,  TargetButton1,
        TargetButton2};
    // Each pair is linked in turn: 31 controls give 30 links, and the last control links to none.
    for (int i = 0; i + 1 < order.size(); ++i)
        QWidget::setTabOrder(order[i], order[i + 1]);
}
