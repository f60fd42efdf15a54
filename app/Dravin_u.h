// The main window: the parameter rows, the command buttons, the port choice and the pictures,
// with the value setters that keep every editor in line with the parameter set.
#pragma once

#include "SettingSink.h"
#include "TDravin.h"

#include "Bevel2.h"
#include "ColorBtn.h"
#include "ComboBox2.h"
#include "CommX.h"
#include "Edit2.h"
#include "Exchanges.h"
#include "FailureWords.h"
#include "FileDialogs.h"
#include "Image.h"
#include "Panel2.h"
#include "PortSurvey.h"
#include "RadioButton2.h"
#include "TColor.h"

#include <QLabel>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <vector>

class TForm1;
class TPortController;
class QFocusEvent;
class QKeyEvent;

extern TForm1 *Form1;
extern TDravin *ParamSet;
extern TColor HighlightColor;
extern TColor NormalColor;
// The guidance panel's entries after the values': the commands' and the port's.
enum TCommandGuide {
    ReadGuide,
    ProgramGuide,
    EraseGuide,
    LoadGuide,
    SaveGuide,
    ExitGuide,
    PortGuide,
    TargetGuide,
    CommandGuideCount
};
// Entry 0 is empty; entry n, from 1, is that of the window's row n (the n-th value of the
// setting table with a guide); the commands' follow.
constexpr int GuideEntryCount = 1 + GuidedValueCount + CommandGuideCount;
constexpr std::int32_t GuideEntryOf(TCommandGuide command) {
    return 1 + GuidedValueCount + command;
}
// The entry of a value's guide: 1 + how many values before it in the setting table have one.
constexpr std::int32_t GuideEntryOf(TSettingValueIndex value) {
    std::int32_t entry = 1;
    for (int i = 0; i < value; ++i)
        entry += SettingTable[i].Guide.Does ? 1 : 0;
    return entry;
}
// Help texts of the guidance panel, by entry.
extern const std::array<QString, GuideEntryCount> GuideTexts;
// An entry of the guide in the user's language (GuideTexts' own in the C locale); empty for one
// out of range.
QString GuideText(std::size_t entry);

class TForm1 : public QWidget, public TSettingSink {
    Q_OBJECT
public:
    // How long a command's button shows that it was done.
    static constexpr int DoneShownMs = 2000;
    // Builds every control, then runs FormCreate.
    explicit TForm1(QWidget *parent = nullptr);
    // Runs FormDestroy.
    ~TForm1() override;

    // Value setters.
    void SetPulseStretch(std::int32_t Value) override;
    void SetSpeed(std::int32_t Value) override;
    void SetPunch(std::int32_t Value) override;
    void SetDeadBandWidth(std::int32_t Value) override;
    void SetDamping(std::int32_t Value) override;
    void SetProtectionTimer(std::int32_t Value) override;
    void SetLimit(std::int32_t Value);
    void SetLimitFromEnds(std::int32_t Upper, std::int32_t Lower) override;

    // Group click handlers: run once each time a button of the group becomes checked.
    void StretchButton1Click(QObject *Sender);
    void SpeedButton1Click(QObject *Sender);
    void DeadBandButton1Click(QObject *Sender);
    void DunpingButton1Click(QObject *Sender);

    void CloseButtonClick(QObject *Sender);

    // Stepper fields.
    void PunchDecClick(QObject *Sender);
    void PunchIncClick(QObject *Sender);
    void FailSafeDecClick(QObject *Sender);
    void FailSafeIncClick(QObject *Sender);
    void LimitDecClick(QObject *Sender);
    void LimitIncClick(QObject *Sender);
    // Key is the virtual key code (Up 38, Down 40); a handler clears it to 0 to consume it.
    void PunchEditKeyDown(QObject *Sender, int &Key);
    void FailSafeEditKeyDown(QObject *Sender, int &Key);
    void LimitEditKeyDown(QObject *Sender, int &Key);
    void PunchEditKeyPress(QObject *Sender, char &Key);
    void FailSafeEditKeyPress(QObject *Sender, char &Key);
    void LimitEditKeyPress(QObject *Sender, char &Key);
    void PunchEditMouseLeave(QObject *Sender);
    void FailSafeEditMouseLeave(QObject *Sender);
    void LimitEditMouseLeave(QObject *Sender);

    // Guidance panel.
    void ShowGuide(std::uint32_t Row, std::int32_t Entry);
    void ClearHighlights();
    void HighlightPulseStretch();
    void HighlightSpeed();
    void HighlightPunch();
    void HighlightDeadBandWidth();
    void HighlightDamping();
    void HighlightProtectionTimer();
    void HighlightLimit();
    void StretchButton1Enter(QObject *Sender);
    void StretchButton1MouseEnter(QObject *Sender);
    void SpeedButton1Enter(QObject *Sender);
    void SpeedButton1MouseEnter(QObject *Sender);
    void PunchEditEnter(QObject *Sender);
    void PunchEditMouseEnter(QObject *Sender);
    void DeadBandButton1Enter(QObject *Sender);
    void DeadBandButton1MouseEnter(QObject *Sender);
    void DunpingButton1Enter(QObject *Sender);
    void DunpingButton1MouseEnter(QObject *Sender);
    void FailSafeEditEnter(QObject *Sender);
    void FailSafeEditMouseEnter(QObject *Sender);
    void LimitEditEnter(QObject *Sender);
    void LimitEditMouseEnter(QObject *Sender);
    void ReadButtonMouseEnter(QObject *Sender);
    void WriteButtonEnter(QObject *Sender);
    void WriteButtonMouseEnter(QObject *Sender);
    void AllResetButtonEnter(QObject *Sender);
    void AllResetButtonMouseEnter(QObject *Sender);
    void ColorBtn11Enter(QObject *Sender);
    void ColorBtn11MouseEnter(QObject *Sender);
    void ColorBtn10Enter(QObject *Sender);
    void ColorBtn10MouseEnter(QObject *Sender);
    void CloseButtonEnter(QObject *Sender);
    void CloseButtonMouseEnter(QObject *Sender);
    void CommPortNumberEnter(QObject *Sender);
    void CommPortNumberMouseEnter(QObject *Sender);
    void TargetButton1Enter(QObject *Sender);
    void TargetButton1MouseEnter(QObject *Sender);
    void StretchButton1MouseLeave(QObject *Sender);

    // Device exchanges: true when verified; StatusText always set.
    bool ReadServo(TDravin &Set);
    bool WriteServo(TDravin &Set);
    bool ReadController(TDravin &Set);
    bool WriteController(TDravin &Set);

    // Commands.
    void ReadButtonClick(QObject *Sender);
    void WriteButtonClick(QObject *Sender);
    void AllResetButtonClick(QObject *Sender);

    // Commits the text typed into the stepper boxes and not yet taken, through their setters (a
    // refused text shows the stored value again): what a command sends or a file keeps is what
    // the window shows.
    void CommitTypedValues();

    // Ends the program as the close box does; a command in progress ends first, as if aborted.
    // For a request from outside (a termination signal).
    void EndSession();

    // Port selection.
    void OpenCommPort();
    void CommPortNumberCloseUp(QObject *Sender);
    void CommPortNumberKeyPress(QObject *Sender, char &Key);

    // Settings file beside the program; set-up files (Load, Save).
    static QString SettingsPath();
    void LoadSettings();
    void SaveSettings();
    void ColorBtn11Click(QObject *Sender);
    void ColorBtn10Click(QObject *Sender);

    // Controls, named as on the form.
    TBevel2 *Bevel21;
    TPanel2 *SpeedPanel, *StretchPanel, *DunpingPanel, *DeadBandPanel, *PunchPanel, *FailSafePanel,
        *LimitPanel;
    QLabel *SpeedLabel, *StretchLabel, *DampingLabel, *DeadBandLabel, *PunchLabel, *FailSafeLabel,
        *LimitLabel;
    TRadioButton2 *SpeedButton1, *SpeedButton2, *SpeedButton3;
    TRadioButton2 *StretchButton1, *StretchButton2, *StretchButton3;
    TRadioButton2 *DunpingButton1, *DunpingButton2;
    TRadioButton2 *DeadBandButton1, *DeadBandButton2, *DeadBandButton3, *DeadBandButton4,
        *DeadBandButton5;
    TColorBtn *PunchDec, *PunchInc, *FailSafeDec, *FailSafeInc, *LimitDec, *LimitInc;
    TEdit2 *PunchEdit, *FailSafeEdit, *LimitEdit;
    TColorBtn *WriteButton, *ReadButton, *AllResetButton;
    TColorBtn *ColorBtn11, *ColorBtn10, *CloseButton;
    TImage *DefaultPicture, *PulseStretchPicture, *PulseSpeed, *PulsePunchPicture,
        *DeadBandWidthPicture, *DunpingPicture, *LimitPicture;
    QLabel *StaticText1;
    TComboBox2 *CommPortNumber;
    QFrame *TargetPanel;
    TRadioButton2 *TargetButton1, *TargetButton2;

    std::unique_ptr<TOpenDialog> OpenDialog1;
    std::unique_ptr<TSaveDialog> SaveDialog1;
    TCommX *CommX1; // owned by the window

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using Exchange = bool (TForm1::*)(TDravin &);
    // eraseMode, when given, is stored before the exchange.
    void RunCommand(Exchange exchange, bool promptController, std::optional<bool> eraseMode);
    bool FEndRequested = false;
    // The last exchange's outcome, for the warning that says why it failed.
    TExchangeResult FLastExchange{};
    QString WhyExchangeFailed(TDeviceCommand command) const;
    void ShowDone(TColorBtn *button);
    // Ctrl+O and Ctrl+S press Load and Save; F1 shows the help box.
    void WireKeys();
    void ShowHelp();
    // The port's life: chosen, opened in the background, lost and opened again.
    std::unique_ptr<TPortController> FPortController;
    // Each port list item's device and state as its tooltip: asked for when the list opens,
    // shown when the survey brings them.
    void RefreshPortTips();
    void ShowPortTips(const TPortFactsList &ports);
    std::unique_ptr<TPortSurvey> FPortSurvey;
    void WatchPortList();
    void WireGuide();
    bool FocusEvent(QObject *watched);
    bool TakesPointerInput() const;
    using Handler = void (TForm1::*)(QObject *);
    // A row of the window: one value's editor, its guide and its diagram. Every loop over the
    // rows reads these; the fixed handlers forward to the row of their value.
    struct ValueRow {
        TSettingValueIndex Value;
        TPanel2 *Panel = nullptr;
        QLabel *Label = nullptr;
        std::vector<TRadioButton2 *> Levels = {}; // in button order; empty for a stepper
        TColorBtn *Dec = nullptr, *Inc = nullptr;
        TEdit2 *Edit = nullptr;
        // The controls that take the highlight besides the panel and the label: the edit boxes
        // and StretchButton3 keep their own colours.
        std::vector<QWidget *> Highlighted = {};
        TImage *Picture = nullptr; // nullptr: no diagram of its own, the default picture stands
        void (*Draw)(TImage &, int) = nullptr;
        Handler Enter = nullptr;      // the focus on a level or the box
        Handler MouseEnter = nullptr; // the pointer on any of the row's controls
        Handler LevelClick = nullptr; // a level checked
        Handler DecClick = nullptr, IncClick = nullptr;
        Handler EditMouseLeave = nullptr;
        void (TForm1::*EditKeyDown)(QObject *, int &) = nullptr;
        void (TForm1::*EditKeyPress)(QObject *, char &) = nullptr;
    };
    // Row n of the window (from 1) is element n - 1, in the setting table's order.
    std::vector<ValueRow> ValueRows() const;
    ValueRow RowOf(TSettingValueIndex Value) const;
    std::uint32_t RowNumberOf(TSettingValueIndex Value) const;
    // The guide of a value's row: its diagram, its highlight and its text.
    void ShowRowGuide(TSettingValueIndex Value);
    // The guide's text of a value's row: what the guidance panel shows for it.
    static QString RowGuideText(TSettingValueIndex Value);
    // What a value does in plain words, in the user's language: its row's tooltip.
    static QString PlainWords(TSettingValueIndex Value);
    // What pointing at a row's control does besides showing its guide: the focus goes to the
    // checked level or to the box.
    void FocusRow(const ValueRow &Row);
    std::vector<QWidget *> RowControls(std::uint32_t Row) const;
    void HighlightRow(std::uint32_t Row, TColor Color);
    std::map<QObject *, void (TForm1::*)(QObject *)> FocusHandlers;
    bool EditKeyEvent(QObject *watched, QKeyEvent *event);
    struct StepperBox;
    StepperBox PunchBox() const;
    StepperBox FailSafeBox() const;
    StepperBox LimitBox() const;
    std::array<StepperBox, 3> StepperBoxes() const;
    void StepperKeyDown(const StepperBox &Box, int &Key);
    void StepperKeyPress(const StepperBox &Box, char Key);
    void StepperMouseLeave(const StepperBox &Box);
    void CommitBox(const StepperBox &Box);
    void CommitTyped(const StepperBox &Box);
    void EditFocusOut(QObject *watched, const QFocusEvent &event);
    void StepPunch(int delta);
    void StepProtectionTimer(int delta);
    void StepLimit(int delta);
    void BuildControls();
    // Names, descriptions and roles for assistive technology; captions stay as they are.
    void DescribeControls();
    void SetTabOrder();
    void WireHandlers();
    void FormCreate();
    void FormDestroy();

    // The radio groups in button order (the setters check a level by its index).
    std::array<TRadioButton2 *, 3> StretchButtons() const;
    std::array<TRadioButton2 *, 3> SpeedButtons() const;
    std::array<TRadioButton2 *, 5> DeadBandButtons() const;
    std::array<TRadioButton2 *, 2> DunpingButtons() const;
};

// Every exchange of the window writes what passes on the line to `out` (see TraceLink.h) while it
// is set; nullptr stops it.
void SetLineTrace(std::ostream *out);

// Sets the background colour a control paints itself with.
void SetControlColor(QWidget *Control, TColor Color);
