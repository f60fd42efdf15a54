/*
 * Checks the window's setters against the parameter set they fill: radio groups keep a level from
 * 1 to the group's size, Punch and ProtectionTimer refuse values outside 1 to 10, and Limit keeps
 * a step from 0 to 50 that fixes both end points. Each check reads ParamSet, the control that
 * shows the value and the enabled state of its stepper buttons. The last test drives TSettingModel
 * with the same values and expects the same setting after every call.
 */
#include "FormFixture.h"
#include "SettingModel.h"

#include <QSignalSpy>

namespace {
// COM1 is blocked before Start, so the window comes up with a port that cannot open, as the other
// tests' StartShownWithoutPort does.
class Setters : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        BlockPort(1);
        Start();
    }
};

// A group's setter, the TDravin field it writes and its buttons in level order, so that button i
// (from 0) stands for level i + 1.
struct RadioGroup {
    const char *name;
    void (TForm1::*setter)(std::int32_t);
    std::int32_t TDravin::*field;
    std::vector<TRadioButton2 *> (*buttons)(TForm1 &);
};

const RadioGroup radioGroups[] = {
    {"PulseStretch", &TForm1::SetPulseStretch, &TDravin::PulseStretch,
     [](TForm1 &f) {
         return std::vector{f.StretchButton1, f.StretchButton2, f.StretchButton3};
     }},
    {"Speed", &TForm1::SetSpeed, &TDravin::Speed,
     [](TForm1 &f) {
         return std::vector{f.SpeedButton1, f.SpeedButton2, f.SpeedButton3};
     }},
    {"DeadBandWidth", &TForm1::SetDeadBandWidth, &TDravin::DeadBandWidth,
     [](TForm1 &f) {
         return std::vector{f.DeadBandButton1, f.DeadBandButton2, f.DeadBandButton3,
                            f.DeadBandButton4, f.DeadBandButton5};
     }},
    {"Damping", &TForm1::SetDamping, &TDravin::Damping,
     [](TForm1 &f) {
         return std::vector{f.DunpingButton1, f.DunpingButton2};
     }},
};

// The 1-based levels of the checked buttons; a group that holds one level gives a single element.
std::vector<int> Checked(const std::vector<TRadioButton2 *> &buttons) {
    std::vector<int> checked;
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i]->isChecked())
            checked.push_back(static_cast<int>(i + 1));
    return checked;
}
} // namespace

TEST_F(Setters, RadioGroupsStoreValidLevelsAndFallBackToOne) {
    for (const RadioGroup &g : radioGroups) {
        const auto buttons = g.buttons(*form);
        const int n = static_cast<int>(buttons.size());
        for (int value : {n, 0, n + 1, 255, -1, 1}) {
            // Out of range falls back to 1: for Speed (n = 3), 0, 4, 255 and -1 all store 1; the
            // last value, 1, leaves the group as it started.
            const int expected = (value >= 1 && value <= n) ? value : 1;
            (form.get()->*g.setter)(value);
            EXPECT_EQ(ParamSet->*g.field, expected) << g.name << " " << value;
            EXPECT_EQ(Checked(buttons), std::vector<int>{expected}) << g.name << " " << value;
        }
    }
}

// The second call asks for the level already stored and shown.
TEST_F(Setters, RadioSetterRunsTheGroupHandlerEvenWhenTheButtonIsAlreadyChecked) {
    for (const RadioGroup &g : radioGroups) {
        (form.get()->*g.setter)(2);
        // Only the group's click handler stores a valid level: spoil the field to see it run.
        ParamSet->*g.field = 99;
        QSignalSpy toggledOn(g.buttons(*form)[1], &QRadioButton::toggled);
        (form.get()->*g.setter)(2);
        EXPECT_EQ(ParamSet->*g.field, 2) << g.name;
        // Unchecked and checked again, so the second call's toggles bring the count to two.
        EXPECT_EQ(toggledOn.count(), 2) << g.name; // off, then on once
    }
}

TEST_F(Setters, ClickingARadioButtonStoresItsLevel) {
    form->show();
    form->DeadBandButton4->click();
    EXPECT_EQ(ParamSet->DeadBandWidth, 4);
    // A click on a checked radio button toggles nothing, so its handler does not run and the level
    // stays.
    form->DeadBandButton4->click(); // already checked: nothing changes
    EXPECT_EQ(ParamSet->DeadBandWidth, 4);
}

// One row: set `before`, then `value`, and expect `stored` and the two buttons' enabled states.
struct StepperCase {
    int before;
    int value;
    int stored;
    bool decEnabled;
    bool incEnabled;
};

TEST_F(Setters, PunchAndProtectionTimerKeepTheirBoundsAndButtons) {
    struct Field {
        void (TForm1::*setter)(std::int32_t);
        std::int32_t TDravin::*field;
        TEdit2 *TForm1::*edit;
        TColorBtn *TForm1::*dec;
        TColorBtn *TForm1::*inc;
    } fields[] = {
        {&TForm1::SetPunch, &TDravin::Punch, &TForm1::PunchEdit, &TForm1::PunchDec,
         &TForm1::PunchInc},
        {&TForm1::SetProtectionTimer, &TDravin::ProtectionTimer, &TForm1::FailSafeEdit,
         &TForm1::FailSafeDec, &TForm1::FailSafeInc},
    };
    // Bounds are 1 and 10: at 1 the decrement button is off, at 10 the increment button. A refused
    // value leaves the buttons as `before` set them, e.g. 10 then -5 keeps 10 with increment off.
    const StepperCase cases[] = {
        {7, 1, 1, false, true},
        {7, 10, 10, true, false},
        {1, 5, 5, true, true},
        // refused: old value shown again, buttons as they were after the first call
        {7, 11, 7, true, true},
        {7, 0, 7, true, true},
        {10, -5, 10, true, false},
    };
    for (const Field &f : fields)
        for (const StepperCase &c : cases) {
            (form.get()->*f.setter)(c.before);
            (form.get()->*f.setter)(c.value);
            EXPECT_EQ(ParamSet->*f.field, c.stored) << c.before << " then " << c.value;
            EXPECT_EQ((form.get()->*f.edit)->text(), QString::number(c.stored));
            EXPECT_EQ((form.get()->*f.dec)->isEnabled(), c.decEnabled) << c.value;
            EXPECT_EQ((form.get()->*f.inc)->isEnabled(), c.incEnabled) << c.value;
        }
}

// Both fields hold 5 in a fresh TDravin, and a refusal keeps that 5.
TEST_F(Setters, RefusedValueOnAFreshSetKeepsTheFactoryValue) {
    // Before anything valid is stored, a refusal keeps what a new parameter set holds.
    *ParamSet = TDravin{};
    form->SetPunch(12);
    form->SetProtectionTimer(0);
    EXPECT_EQ(ParamSet->Punch, 5);
    EXPECT_EQ(form->PunchEdit->text(), "5");
    EXPECT_EQ(ParamSet->ProtectionTimer, 5);
    EXPECT_EQ(form->FailSafeEdit->text(), "5");
}

// Step s gives UpperEnd 1700 + 10·s and LowerEnd 1300 − 10·s: 25 gives 1950 and 1050; 51 is
// refused and 50 stays.
TEST_F(Setters, LimitStoresSymmetricEndPointsAndRefusesOutOfRangeSteps) {
    const struct {
        int value, upper, lower;
        const char *text;
        bool decEnabled, incEnabled;
    } cases[] = {
        {0, 1700, 1300, "0", false, true},  {50, 2200, 800, "50", true, false},
        {51, 2200, 800, "50", true, false}, // refused: keeps 50 and the button states
        {25, 1950, 1050, "25", true, true}, {-1, 1950, 1050, "25", true, true},
    };
    for (const auto &c : cases) {
        form->SetLimit(c.value);
        EXPECT_EQ(ParamSet->UpperEnd, c.upper) << c.value;
        EXPECT_EQ(ParamSet->LowerEnd, c.lower) << c.value;
        EXPECT_EQ(form->LimitEdit->text(), c.text) << c.value;
        EXPECT_EQ(form->LimitDec->isEnabled(), c.decEnabled) << c.value;
        EXPECT_EQ(form->LimitInc->isEnabled(), c.incEnabled) << c.value;
    }
}

// The step comes from the upper end where it gives 0..50: 1750,1000 gives 5, not 30; 1709
// truncates to 0. Otherwise the lower end: 2300,1100 gives 20. Where neither end gives a step in
// range (0,0 and 2300,700), 30 is expected, not the 10 set before.
TEST_F(Setters, LimitFromEndsPrefersTheUpperEndPoint) {
    const struct {
        int upper, lower, step;
    } cases[] = {
        {2000, 1000, 30}, {1750, 1000, 5}, {1709, 0, 0},    {2300, 1100, 20},
        {0, 0, 30},       {2300, 700, 30}, {1000, 900, 40}, {2200, 9999, 50},
    };
    for (const auto &c : cases) {
        // Set to 10 first, so a step that merely stayed as it was would show.
        form->SetLimit(10);
        form->SetLimitFromEnds(c.upper, c.lower);
        EXPECT_EQ(ParamSet->UpperEnd, 1700 + 10 * c.step) << c.upper << "," << c.lower;
        EXPECT_EQ(ParamSet->LowerEnd, 1300 - 10 * c.step) << c.upper << "," << c.lower;
        EXPECT_EQ(form->LimitEdit->text(), QString::number(c.step));
    }
}

TEST_F(Setters, TheWindowStoresWhatTheSettingModelStores) {
    // The window's setters and the model without a window follow the same rules.
    using WindowSetter = void (TForm1::*)(std::int32_t);
    using ModelSetter = void (TSettingModel::*)(std::int32_t);
    const std::pair<WindowSetter, ModelSetter> setters[] = {
        {&TForm1::SetPulseStretch, &TSettingModel::SetPulseStretch},
        {&TForm1::SetSpeed, &TSettingModel::SetSpeed},
        {&TForm1::SetPunch, &TSettingModel::SetPunch},
        {&TForm1::SetDeadBandWidth, &TSettingModel::SetDeadBandWidth},
        {&TForm1::SetDamping, &TSettingModel::SetDamping},
        {&TForm1::SetProtectionTimer, &TSettingModel::SetProtectionTimer},
        {&TForm1::SetLimit, &TSettingModel::SetLimit},
    };
    // Values on each side of the bounds: 0/1, 10/11, 50/51, 799/800, 1300/1301, 1699/1700,
    // 2200/2201.
    const std::int32_t values[] = {-1,   0,    1,    2,    3,    4,    5,    6,    9,
                                   10,   11,   50,   51,   255,  799,  800,  1000, 1300,
                                   1301, 1699, 1700, 1755, 2200, 2201, 65535};
    TSettingModel model(*ParamSet);
    for (const auto &[window, rule] : setters) {
        for (std::int32_t v : values) {
            (form.get()->*window)(v);
            (model.*rule)(v);
            // Calls follow one another without a reset, so window and model must also agree on
            // what earlier calls left; the first difference stops the test.
            ASSERT_EQ(DescribeSetting(*ParamSet), DescribeSetting(model.Set)) << v;
        }
    }
    for (std::int32_t upper : values) {
        for (std::int32_t lower : values) {
            form->SetLimitFromEnds(upper, lower);
            model.SetLimitFromEnds(upper, lower);
            ASSERT_EQ(DescribeSetting(*ParamSet), DescribeSetting(model.Set))
                << upper << " " << lower;
            // The step the edit box shows must be the one the model's end points give.
            ASSERT_EQ(form->LimitEdit->text().toInt(), LimitStep(model.Set));
        }
    }
}
