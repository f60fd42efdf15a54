// Value setters and radio-group click handlers: every change of a value brings its editor and
// diagram in line with the parameter set. What a value becomes is the setting model's to say
// (one set of rules for the window and everything without one); the window shows it.
#include "Dravin_u.h"

#include "ImageView_u.h"
#include "SettingModel.h"
#include "StepperButtons.h"

namespace {
using TModelSetter = void (TSettingModel::*)(std::int32_t);

// The parameter set as the setting model leaves it after `setter` was given `Value`.
TDravin Ruled(const TDravin &set, TModelSetter setter, std::int32_t Value) {
    TSettingModel model(set);
    (model.*setter)(Value);
    return model.Set;
}

// Unchecks the whole group, then checks the button of the level the model takes for Value
// (storing a level that stands in for a refused one), so the group's click handler runs exactly
// once.
template <std::size_t N>
void CheckLevel(const std::array<TRadioButton2 *, N> &group, TRange range, std::int32_t level,
                std::int32_t Value, std::int32_t &field) {
    static_assert(N > 0);
    for (TRadioButton2 *button : group) {
        button->setAutoExclusive(false);
        button->setChecked(false);
        button->setAutoExclusive(true);
    }
    if (level != Value)
        field = level; // a valid level is stored by the click handler
    group[level - range.Low]->setChecked(true);
}

// A later checked button wins.
template <std::size_t N>
void StoreCheckedLevel(const std::array<TRadioButton2 *, N> &group, std::int32_t &field) {
    for (std::size_t i = 0; i < N; ++i)
        if (group[i]->isChecked())
            field = static_cast<std::int32_t>(i + 1);
}

// Shared by Punch and ProtectionTimer; `taken` is what the model stores for Value.
bool SetStepperLevel(TRange range, std::int32_t taken, std::int32_t Value, std::int32_t &field,
                     QLineEdit *edit, QWidget *dec, QWidget *inc) {
    if (taken != Value) {
        edit->setText(QString::number(field));
        return false;
    }
    field = Value;
    edit->setText(QString::number(Value));
    dec->setEnabled(true);
    inc->setEnabled(true);
    DisableAtBounds(Value, range, dec, inc);
    return true;
}

} // namespace

std::array<TRadioButton2 *, 3> TForm1::StretchButtons() const {
    return {StretchButton1, StretchButton2, StretchButton3};
}
std::array<TRadioButton2 *, 3> TForm1::SpeedButtons() const {
    return {SpeedButton1, SpeedButton2, SpeedButton3};
}
std::array<TRadioButton2 *, 5> TForm1::DeadBandButtons() const {
    return {DeadBandButton1, DeadBandButton2, DeadBandButton3, DeadBandButton4, DeadBandButton5};
}
std::array<TRadioButton2 *, 2> TForm1::DunpingButtons() const {
    return {DunpingButton1, DunpingButton2};
}

void TForm1::SetPulseStretch(std::int32_t Value) {
    const TDravin ruled = Ruled(*ParamSet, &TSettingModel::SetPulseStretch, Value);
    CheckLevel(StretchButtons(), PulseStretchRange, ruled.PulseStretch, Value,
               ParamSet->PulseStretch);
}
void TForm1::SetSpeed(std::int32_t Value) {
    const TDravin ruled = Ruled(*ParamSet, &TSettingModel::SetSpeed, Value);
    CheckLevel(SpeedButtons(), SpeedRange, ruled.Speed, Value, ParamSet->Speed);
}
void TForm1::SetDeadBandWidth(std::int32_t Value) {
    const TDravin ruled = Ruled(*ParamSet, &TSettingModel::SetDeadBandWidth, Value);
    CheckLevel(DeadBandButtons(), DeadBandWidthRange, ruled.DeadBandWidth, Value,
               ParamSet->DeadBandWidth);
}
void TForm1::SetDamping(std::int32_t Value) {
    const TDravin ruled = Ruled(*ParamSet, &TSettingModel::SetDamping, Value);
    CheckLevel(DunpingButtons(), DampingRange, ruled.Damping, Value, ParamSet->Damping);
}

void TForm1::StretchButton1Click(QObject *) {
    StoreCheckedLevel(StretchButtons(), ParamSet->PulseStretch);
    DrawPulseStretchDiagram(*PulseStretchPicture, ParamSet->PulseStretch);
}
void TForm1::SpeedButton1Click(QObject *) {
    StoreCheckedLevel(SpeedButtons(), ParamSet->Speed);
    DrawSpeedDiagram(*PulseSpeed, ParamSet->Speed);
}
void TForm1::DeadBandButton1Click(QObject *) {
    StoreCheckedLevel(DeadBandButtons(), ParamSet->DeadBandWidth);
    DrawDeadBandWidthDiagram(*DeadBandWidthPicture, ParamSet->DeadBandWidth);
}
void TForm1::DunpingButton1Click(QObject *) {
    StoreCheckedLevel(DunpingButtons(), ParamSet->Damping);
    DrawDampingDiagram(*DunpingPicture, ParamSet->Damping);
}

void TForm1::SetPunch(std::int32_t Value) {
    const TDravin ruled = Ruled(*ParamSet, &TSettingModel::SetPunch, Value);
    if (SetStepperLevel(PunchRange, ruled.Punch, Value, ParamSet->Punch, PunchEdit, PunchDec,
                        PunchInc))
        DrawPunchDiagram(*PulsePunchPicture, Value);
}

void TForm1::SetProtectionTimer(std::int32_t Value) {
    const TDravin ruled = Ruled(*ParamSet, &TSettingModel::SetProtectionTimer, Value);
    SetStepperLevel(ProtectionTimerRange, ruled.ProtectionTimer, Value, ParamSet->ProtectionTimer,
                    FailSafeEdit, FailSafeDec, FailSafeInc);
}

void TForm1::SetLimit(std::int32_t Value) {
    const TDravin ruled = Ruled(*ParamSet, &TSettingModel::SetLimit, Value);
    if (ruled.UpperEnd != UpperEndOf(Value)) { // refused
        const std::int32_t step = LimitStep(*ParamSet);
        DrawLimitDiagram(*LimitPicture, step);
        LimitEdit->setText(QString::number(step));
        return;
    }
    ParamSet->UpperEnd = ruled.UpperEnd;
    ParamSet->LowerEnd = ruled.LowerEnd;
    LimitEdit->setText(QString::number(Value));
    LimitDec->setEnabled(true);
    LimitInc->setEnabled(true);
    DrawLimitDiagram(*LimitPicture, Value);
    DisableAtBounds(Value, LimitStepRange, LimitDec, LimitInc);
}

void TForm1::SetLimitFromEnds(std::int32_t Upper, std::int32_t Lower) {
    TSettingModel model(*ParamSet);
    model.SetLimitFromEnds(Upper, Lower);
    SetLimit(LimitStep(model.Set));
}
