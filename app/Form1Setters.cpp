// Value setters and radio-group click handlers: every change of a value brings its editor and
// diagram in line with the parameter set.
#include "Dravin_u.h"

#include "ImageView_u.h"
#include "StepperButtons.h"

namespace {
// Unchecks the whole group, then checks the button of Value (or button 1, storing 1), so the
// group's click handler runs exactly once.
template <std::size_t N>
void CheckLevel(const std::array<TRadioButton2 *, N> &group, std::int32_t Value,
                std::int32_t &field)
{
    for (TRadioButton2 *button : group) {
        button->setAutoExclusive(false);
        button->setChecked(false);
        button->setAutoExclusive(true);
    }
    if (Value >= 1 && Value <= static_cast<std::int32_t>(N)) {
        group[Value - 1]->setChecked(true);
    } else {
        field = 1;
        group[0]->setChecked(true);
    }
}

// A later checked button wins.
template <std::size_t N>
void StoreCheckedLevel(const std::array<TRadioButton2 *, N> &group, std::int32_t &field)
{
    for (std::size_t i = 0; i < N; ++i)
        if (group[i]->isChecked())
            field = static_cast<std::int32_t>(i + 1);
}

// Shared by Punch and ProtectionTimer: bounds 1 and 10.
bool SetStepperLevel(std::int32_t Value, std::int32_t &field, QLineEdit *edit, QWidget *dec,
                     QWidget *inc)
{
    if (Value < 1 || Value > 10) {
        edit->setText(QString::number(field));
        return false;
    }
    field = Value;
    edit->setText(QString::number(Value));
    dec->setEnabled(true);
    inc->setEnabled(true);
    return true;
}

} // namespace

std::array<TRadioButton2 *, 3> TForm1::StretchButtons() const
{
    return {StretchButton1, StretchButton2, StretchButton3};
}
std::array<TRadioButton2 *, 3> TForm1::SpeedButtons() const
{
    return {SpeedButton1, SpeedButton2, SpeedButton3};
}
std::array<TRadioButton2 *, 5> TForm1::DeadBandButtons() const
{
    return {DeadBandButton1, DeadBandButton2, DeadBandButton3, DeadBandButton4, DeadBandButton5};
}
std::array<TRadioButton2 *, 2> TForm1::DunpingButtons() const
{
    return {DunpingButton1, DunpingButton2};
}

void TForm1::SetPulseStretch(std::int32_t Value)
{
    CheckLevel(StretchButtons(), Value, ParamSet->PulseStretch);
}
void TForm1::SetSpeed(std::int32_t Value) { CheckLevel(SpeedButtons(), Value, ParamSet->Speed); }
void TForm1::SetDeadBandWidth(std::int32_t Value)
{
    CheckLevel(DeadBandButtons(), Value, ParamSet->DeadBandWidth);
}
void TForm1::SetDamping(std::int32_t Value)
{
    CheckLevel(DunpingButtons(), Value, ParamSet->Damping);
}

void TForm1::StretchButton1Click(QObject *)
{
    StoreCheckedLevel(StretchButtons(), ParamSet->PulseStretch);
    DrawPulseStretchDiagram(*PulseStretchPicture, ParamSet->PulseStretch);
}
void TForm1::SpeedButton1Click(QObject *)
{
    StoreCheckedLevel(SpeedButtons(), ParamSet->Speed);
    DrawSpeedDiagram(*PulseSpeed, ParamSet->Speed);
}
void TForm1::DeadBandButton1Click(QObject *)
{
    StoreCheckedLevel(DeadBandButtons(), ParamSet->DeadBandWidth);
    DrawDeadBandWidthDiagram(*DeadBandWidthPicture, ParamSet->DeadBandWidth);
}
void TForm1::DunpingButton1Click(QObject *)
{
    StoreCheckedLevel(DunpingButtons(), ParamSet->Damping);
    DrawDampingDiagram(*DunpingPicture, ParamSet->Damping);
}

void TForm1::SetPunch(std::int32_t Value)
{
    if (!SetStepperLevel(Value, ParamSet->Punch, PunchEdit, PunchDec, PunchInc))
        return;
    DrawPunchDiagram(*PulsePunchPicture, Value);
    DisableAtBounds(Value, 1, 10, PunchDec, PunchInc);
}

void TForm1::SetProtectionTimer(std::int32_t Value)
{
    if (SetStepperLevel(Value, ParamSet->ProtectionTimer, FailSafeEdit, FailSafeDec, FailSafeInc))
        DisableAtBounds(Value, 1, 10, FailSafeDec, FailSafeInc);
}

void TForm1::SetLimit(std::int32_t Value)
{
    if (Value < 0 || Value > 50) {
        const std::int32_t step = LimitStep(*ParamSet);
        DrawLimitDiagram(*LimitPicture, step);
        LimitEdit->setText(QString::number(step));
        return;
    }
    ParamSet->UpperEnd = 1700 + 10 * Value;
    ParamSet->LowerEnd = 1300 - 10 * Value;
    LimitEdit->setText(QString::number(Value));
    LimitDec->setEnabled(true);
    LimitInc->setEnabled(true);
    DrawLimitDiagram(*LimitPicture, Value);
    DisableAtBounds(Value, 0, 50, LimitDec, LimitInc);
}

void TForm1::SetLimitFromEnds(std::int32_t Upper, std::int32_t Lower)
{
    if (Upper >= 1700 && Upper <= 2200)
        SetLimit((Upper - 1700) / 10);
    else if (Lower >= 800 && Lower <= 1300)
        SetLimit((1300 - Lower) / 10);
    else
        SetLimit(30);
}
