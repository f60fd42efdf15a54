// The stepper fields: "<<<" and ">>>" buttons, arrow keys, Enter and leaving the box.
#include "Dravin_u.h"

#include "ImageView_u.h"
#include "TextToIntDef.h"

#include <QKeyEvent>

namespace {
constexpr int VK_RETURN_CHAR = 13;
constexpr int VK_UP = 38;
constexpr int VK_DOWN = 40;

std::int32_t BoxValue(const QLineEdit *edit, std::int32_t Default)
{
    return TextToIntDef(edit->text().toStdString(), Default);
}

// One step of a stored level. A value already outside the range (only a bad settings file
// leaves one) is not stepped further out.
bool Step(std::int32_t &value, int delta, std::int32_t low, std::int32_t high, QWidget *dec,
          QWidget *inc)
{
    if ((delta < 0 && value <= low) || (delta > 0 && value >= high))
        return false;
    value += delta;
    (delta < 0 ? inc : dec)->setEnabled(true);
    if (delta < 0 && value == low)
        dec->setEnabled(false);
    if (delta > 0 && value == high)
        inc->setEnabled(false);
    return true;
}
} // namespace

void TForm1::PunchDecClick(QObject *) { StepPunch(-1); }
void TForm1::PunchIncClick(QObject *) { StepPunch(+1); }
void TForm1::FailSafeDecClick(QObject *) { StepProtectionTimer(-1); }
void TForm1::FailSafeIncClick(QObject *) { StepProtectionTimer(+1); }
void TForm1::LimitDecClick(QObject *) { StepLimit(-1); }
void TForm1::LimitIncClick(QObject *) { StepLimit(+1); }

void TForm1::StepPunch(int delta)
{
    if (!Step(ParamSet->Punch, delta, 1, 10, PunchDec, PunchInc))
        return;
    PunchEdit->setText(QString::number(ParamSet->Punch));
    DrawPunchDiagram(*PulsePunchPicture, ParamSet->Punch);
}

void TForm1::StepProtectionTimer(int delta)
{
    if (Step(ParamSet->ProtectionTimer, delta, 1, 10, FailSafeDec, FailSafeInc))
        FailSafeEdit->setText(QString::number(ParamSet->ProtectionTimer));
}

void TForm1::StepLimit(int delta)
{
    std::int32_t step = LimitStep(*ParamSet);
    if (!Step(step, delta, 0, 50, LimitDec, LimitInc))
        return;
    ParamSet->UpperEnd += 10 * delta;
    ParamSet->LowerEnd -= 10 * delta;
    DrawLimitDiagram(*LimitPicture, step);
    LimitEdit->setText(QString::number(step));
}

void TForm1::PunchEditKeyDown(QObject *, int &Key)
{
    if (Key == VK_UP) {
        const std::int32_t n = BoxValue(PunchEdit, 11);
        if (n < 10)
            SetPunch(n + 1);
    }
    if (Key == VK_DOWN) {
        const std::int32_t n = BoxValue(PunchEdit, -1);
        if (n > 1)
            SetPunch(n - 1);
    }
}

void TForm1::FailSafeEditKeyDown(QObject *, int &Key)
{
    if (Key == VK_UP) {
        const std::int32_t n = BoxValue(FailSafeEdit, 11);
        if (n < 10)
            SetProtectionTimer(n + 1);
    }
    if (Key == VK_DOWN) {
        const std::int32_t n = BoxValue(FailSafeEdit, -1);
        if (n > 1)
            SetProtectionTimer(n - 1);
    }
}

void TForm1::LimitEditKeyDown(QObject *, int &Key)
{
    if (Key == VK_UP) {
        const std::int32_t n = BoxValue(LimitEdit, -1);
        if (n < 50) {
            SetLimit(n + 1);
            Key = 0;
        }
    }
    if (Key == VK_DOWN) {
        const std::int32_t n = BoxValue(LimitEdit, -1);
        if (n > 0) {
            SetLimit(n - 1);
            Key = 0;
        }
    }
}

void TForm1::PunchEditKeyPress(QObject *, char &Key)
{
    if (Key == VK_RETURN_CHAR)
        SetPunch(BoxValue(PunchEdit, -1));
}

void TForm1::FailSafeEditKeyPress(QObject *, char &Key)
{
    if (Key == VK_RETURN_CHAR)
        SetProtectionTimer(BoxValue(FailSafeEdit, -1));
}

void TForm1::LimitEditKeyPress(QObject *, char &Key)
{
    if (Key == VK_RETURN_CHAR)
        SetLimit(BoxValue(LimitEdit, -1));
}

void TForm1::PunchEditMouseLeave(QObject *)
{
    ShowGuide(0, 0);
    SetPunch(BoxValue(PunchEdit, -1));
}

void TForm1::FailSafeEditMouseLeave(QObject *)
{
    ShowGuide(0, 0);
    SetProtectionTimer(BoxValue(FailSafeEdit, -1));
}

void TForm1::LimitEditMouseLeave(QObject *)
{
    ShowGuide(0, 0);
    SetLimit(BoxValue(LimitEdit, -1));
}

// Turns the boxes' key events into the key-down and key-press handlers; true consumes the key.
bool TForm1::EditKeyEvent(QObject *watched, QKeyEvent *event)
{
    using KeyDown = void (TForm1::*)(QObject *, int &);
    using KeyPress = void (TForm1::*)(QObject *, char &);
    const struct {
        QObject *edit;
        KeyDown down;
        KeyPress press;
    } boxes[] = {{PunchEdit, &TForm1::PunchEditKeyDown, &TForm1::PunchEditKeyPress},
                 {FailSafeEdit, &TForm1::FailSafeEditKeyDown, &TForm1::FailSafeEditKeyPress},
                 {LimitEdit, &TForm1::LimitEditKeyDown, &TForm1::LimitEditKeyPress}};
    for (const auto &box : boxes) {
        if (box.edit != watched)
            continue;
        // Only the arrows have key codes the handlers look at; any other key goes to the box.
        const bool arrow = event->key() == Qt::Key_Up || event->key() == Qt::Key_Down;
        int key = event->key() == Qt::Key_Up ? VK_UP : event->key() == Qt::Key_Down ? VK_DOWN : -1;
        (this->*box.down)(watched, key);
        if (arrow && key == 0)
            return true;
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            char ch = VK_RETURN_CHAR;
            (this->*box.press)(watched, ch);
        }
        return false;
    }
    return false;
}
