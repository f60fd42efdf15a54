// The stepper fields: "<<<" and ">>>" buttons, arrow keys, Enter and leaving the box.
#include "Dravin_u.h"

#include "ImageView_u.h"
#include "StepperButtons.h"
#include "TextToIntDef.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>

namespace {
constexpr int VK_RETURN_CHAR = 13;
constexpr int VK_UP = 38;
constexpr int VK_DOWN = 40;

std::int32_t BoxValue(const QLineEdit *edit, std::int32_t Default) {
    return TextToIntDef(edit->text().toStdString(), Default);
}

// One step of a stored level. A value already outside the range (only a bad settings file
// leaves one) is not stepped further out.
bool Step(std::int32_t &value, int delta, TRange range, QWidget *dec, QWidget *inc) {
    if ((delta < 0 && value <= range.Low) || (delta > 0 && value >= range.High))
        return false;
    value += delta;
    (delta < 0 ? inc : dec)->setEnabled(true);
    DisableAtBounds(value, range, dec, inc); // a step lands on one bound at most
    return true;
}
} // namespace

void TForm1::PunchDecClick(QObject *) {
    StepPunch(-1);
}
void TForm1::PunchIncClick(QObject *) {
    StepPunch(+1);
}
void TForm1::FailSafeDecClick(QObject *) {
    StepProtectionTimer(-1);
}
void TForm1::FailSafeIncClick(QObject *) {
    StepProtectionTimer(+1);
}
void TForm1::LimitDecClick(QObject *) {
    StepLimit(-1);
}
void TForm1::LimitIncClick(QObject *) {
    StepLimit(+1);
}

void TForm1::StepPunch(int delta) {
    if (!Step(ParamSet->Punch, delta, PunchRange, PunchDec, PunchInc))
        return;
    PunchEdit->setText(QString::number(ParamSet->Punch));
    DrawPunchDiagram(*PulsePunchPicture, ParamSet->Punch);
}

void TForm1::StepProtectionTimer(int delta) {
    if (Step(ParamSet->ProtectionTimer, delta, ProtectionTimerRange, FailSafeDec, FailSafeInc))
        FailSafeEdit->setText(QString::number(ParamSet->ProtectionTimer));
}

void TForm1::StepLimit(int delta) {
    std::int32_t step = LimitStep(*ParamSet);
    if (!Step(step, delta, LimitStepRange, LimitDec, LimitInc))
        return;
    ParamSet->UpperEnd = UpperEndOf(step);
    ParamSet->LowerEnd = LowerEndOf(step);
    DrawLimitDiagram(*LimitPicture, step);
    LimitEdit->setText(QString::number(step));
}

// What the three stepper boxes' key and leave handlers differ in.
struct TForm1::StepperBox {
    TSettingValueIndex Value;
    TEdit2 *Edit;
    void (TForm1::*Setter)(std::int32_t);
    TRange Range;
    std::int32_t UpDefault; // what Up reads a text that is no number as
    bool ConsumesStep;      // a key that stepped goes no further
};

TForm1::StepperBox TForm1::PunchBox() const {
    return {PunchValue, PunchEdit, &TForm1::SetPunch, PunchRange, PunchRange.High + 1, false};
}
TForm1::StepperBox TForm1::FailSafeBox() const {
    return {ProtectionTimerValue,          FailSafeEdit,
            &TForm1::SetProtectionTimer,   ProtectionTimerRange,
            ProtectionTimerRange.High + 1, false};
}
TForm1::StepperBox TForm1::LimitBox() const {
    return {LimitValue, LimitEdit, &TForm1::SetLimit, LimitStepRange, -1, true};
}
std::array<TForm1::StepperBox, 3> TForm1::StepperBoxes() const {
    return {PunchBox(), FailSafeBox(), LimitBox()};
}

// The arrows step from the text in the box, not from the stored value.
void TForm1::StepperKeyDown(const StepperBox &Box, int &Key) {
    if (Key == VK_UP) {
        const std::int32_t n = BoxValue(Box.Edit, Box.UpDefault);
        if (n < Box.Range.High) {
            (this->*Box.Setter)(n + 1);
            if (Box.ConsumesStep)
                Key = 0;
        }
    }
    if (Key == VK_DOWN) {
        const std::int32_t n = BoxValue(Box.Edit, -1);
        if (n > Box.Range.Low) {
            (this->*Box.Setter)(n - 1);
            if (Box.ConsumesStep)
                Key = 0;
        }
    }
}

void TForm1::StepperKeyPress(const StepperBox &Box, char Key) {
    if (Key == VK_RETURN_CHAR)
        CommitBox(Box);
}

void TForm1::StepperMouseLeave(const StepperBox &Box) {
    ShowGuide(0, 0);
    CommitBox(Box);
}

// The setter takes the text or refuses it and shows the stored value again.
void TForm1::CommitBox(const StepperBox &Box) {
    (this->*Box.Setter)(BoxValue(Box.Edit, -1));
}

// Only a text that differs from the stored value's: a commit redraws and re-enables.
void TForm1::CommitTyped(const StepperBox &Box) {
    if (Box.Edit->text() != QString::number(SettingValue(*ParamSet, Box.Value)))
        CommitBox(Box);
}

void TForm1::CommitTypedValues() {
    for (const StepperBox &box : StepperBoxes())
        CommitTyped(box);
}

// The keyboard focus leaving a box (Tab, a click elsewhere, pointing at another row) commits its
// text. Not when only the window lost the focus (another window, a box of ours): the user has not
// left the box. Nor when the pointer pressed the box's own "<<<" or ">>>": that button steps the
// stored value and overwrites the typed text.
void TForm1::EditFocusOut(QObject *watched, const QFocusEvent &event) {
    const Qt::FocusReason reason = event.reason();
    if (!ParamSet || reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
        return;
    // A popup (the port list) then gives its own list the focus, for no reason of the user's.
    if (const QWidget *to = QApplication::focusWidget();
        to && to->window()->windowType() == Qt::Popup)
        return;
    for (const StepperBox &box : StepperBoxes()) {
        if (box.Edit != watched)
            continue;
        const ValueRow row = RowOf(box.Value);
        const QWidget *to = QApplication::focusWidget(); // already the new one
        if (reason == Qt::MouseFocusReason && (to == row.Dec || to == row.Inc))
            return;
        CommitTyped(box);
    }
}

void TForm1::PunchEditKeyDown(QObject *, int &Key) {
    StepperKeyDown(PunchBox(), Key);
}
void TForm1::FailSafeEditKeyDown(QObject *, int &Key) {
    StepperKeyDown(FailSafeBox(), Key);
}
void TForm1::LimitEditKeyDown(QObject *, int &Key) {
    StepperKeyDown(LimitBox(), Key);
}
void TForm1::PunchEditKeyPress(QObject *, char &Key) {
    StepperKeyPress(PunchBox(), Key);
}
void TForm1::FailSafeEditKeyPress(QObject *, char &Key) {
    StepperKeyPress(FailSafeBox(), Key);
}
void TForm1::LimitEditKeyPress(QObject *, char &Key) {
    StepperKeyPress(LimitBox(), Key);
}
void TForm1::PunchEditMouseLeave(QObject *) {
    StepperMouseLeave(PunchBox());
}
void TForm1::FailSafeEditMouseLeave(QObject *) {
    StepperMouseLeave(FailSafeBox());
}
void TForm1::LimitEditMouseLeave(QObject *) {
    StepperMouseLeave(LimitBox());
}

// Turns the boxes' key events into the key-down and key-press handlers; true consumes the key.
bool TForm1::EditKeyEvent(QObject *watched, QKeyEvent *event) {
    for (const ValueRow &row : ValueRows()) {
        if (!row.Edit || row.Edit != watched)
            continue;
        // Only the arrows have key codes the handlers look at; any other key goes to the box.
        const bool arrow = event->key() == Qt::Key_Up || event->key() == Qt::Key_Down;
        int key = event->key() == Qt::Key_Up ? VK_UP : event->key() == Qt::Key_Down ? VK_DOWN : -1;
        (this->*row.EditKeyDown)(watched, key);
        if (arrow && key == 0)
            return true;
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            char ch = VK_RETURN_CHAR;
            (this->*row.EditKeyPress)(watched, ch);
        }
        return false;
    }
    return false;
}
