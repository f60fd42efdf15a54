#include "FormFixture.h"

#include "FileDialogs.h"

#include <QAccessible>
#include <QTest>
#include <functional>

namespace {
class Editors : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        StartShownWithoutPort();
    }

    enum class Act { Enter, Up, Down, Dec, Inc, Leave };

    // Types text into the box (when given), then acts on it.
    void Do(TEdit2 *edit, const char *text, Act act) {
        if (text) {
            edit->setFocus();
            edit->selectAll();
            QTest::keyClicks(edit, text);
        }
        const struct {
            TEdit2 *edit;
            TColorBtn *dec, *inc;
            void (TForm1::*leave)(QObject *);
        } fields[] = {
            {form->PunchEdit, form->PunchDec, form->PunchInc, &TForm1::PunchEditMouseLeave},
            {form->FailSafeEdit, form->FailSafeDec, form->FailSafeInc,
             &TForm1::FailSafeEditMouseLeave},
            {form->LimitEdit, form->LimitDec, form->LimitInc, &TForm1::LimitEditMouseLeave}};
        for (const auto &f : fields) {
            if (f.edit != edit)
                continue;
            switch (act) {
            case Act::Enter:
                QTest::keyClick(edit, Qt::Key_Return);
                break;
            case Act::Up:
                QTest::keyClick(edit, Qt::Key_Up);
                break;
            case Act::Down:
                QTest::keyClick(edit, Qt::Key_Down);
                break;
            case Act::Dec:
                QTest::mouseClick(f.dec, Qt::LeftButton);
                break;
            case Act::Inc:
                QTest::mouseClick(f.inc, Qt::LeftButton);
                break;
            case Act::Leave:
                (form.get()->*f.leave)(edit);
                break;
            }
        }
    }

    struct Row {
        int start;         // value stored by the setter first
        const char *typed; // text typed before acting, or none
        Act act;
        int stored;
        const char *text;
        bool dec, inc;
    };
};
} // namespace

TEST_F(Editors, Punch) {
    const Row rows[] = {
        {5, "7", Act::Enter, 7, "7", true, true},
        {5, "12", Act::Enter, 5, "5", true, true},
        {5, "0", Act::Enter, 5, "5", true, true},
        {5, "abc", Act::Enter, 5, "5", true, true},
        {5, "7", Act::Leave, 7, "7", true, true},
        {5, "9", Act::Up, 10, "10", true, false},
        {10, nullptr, Act::Up, 10, "10", true, false},
        {1, nullptr, Act::Down, 1, "1", false, true},
        {5, "25", Act::Down, 5, "5", true, true},  // SetPunch(24) shows the stored value again
        {5, "abc", Act::Up, 5, "abc", true, true}, // 11 is not below 10: nothing happens
        {2, nullptr, Act::Dec, 1, "1", false, true},
        {9, nullptr, Act::Inc, 10, "10", true, false},
        {5, "8", Act::Inc, 6, "6", true, true}, // the button steps the stored value
    };
    for (const Row &r : rows) {
        form->SetPunch(r.start);
        Do(form->PunchEdit, r.typed, r.act);
        const std::string row = std::to_string(r.start) + " " + (r.typed ? r.typed : "-") + " " +
                                std::to_string(static_cast<int>(r.act));
        EXPECT_EQ(ParamSet->Punch, r.stored) << row;
        EXPECT_EQ(form->PunchEdit->text(), r.text) << row;
        EXPECT_EQ(form->PunchDec->isEnabled(), r.dec) << row;
        EXPECT_EQ(form->PunchInc->isEnabled(), r.inc) << row;
    }
}

TEST_F(Editors, ProtectionTimer) {
    const Row rows[] = {
        {5, "3", Act::Enter, 3, "3", true, true},     {5, "x", Act::Leave, 5, "5", true, true},
        {9, nullptr, Act::Up, 10, "10", true, false}, {2, nullptr, Act::Down, 1, "1", false, true},
        {1, nullptr, Act::Inc, 2, "2", true, true},   {10, nullptr, Act::Dec, 9, "9", true, true},
    };
    for (const Row &r : rows) {
        form->SetProtectionTimer(r.start);
        Do(form->FailSafeEdit, r.typed, r.act);
        const std::string row = std::to_string(r.start) + " " + std::to_string(int(r.act));
        EXPECT_EQ(ParamSet->ProtectionTimer, r.stored) << row;
        EXPECT_EQ(form->FailSafeEdit->text(), r.text) << row;
        EXPECT_EQ(form->FailSafeDec->isEnabled(), r.dec) << row;
        EXPECT_EQ(form->FailSafeInc->isEnabled(), r.inc) << row;
    }
}

TEST_F(Editors, Limit) {
    const Row rows[] = {
        {30, "abc", Act::Up, 0, "0", false, true}, // -1 + 1
        {30, "abc", Act::Down, 30, "abc", true, true},
        {50, nullptr, Act::Up, 50, "50", true, false},
        {0, nullptr, Act::Down, 0, "0", false, true},
        {30, "12", Act::Up, 13, "13", true, true},
        {30, "12", Act::Enter, 12, "12", true, true},
        {30, "60", Act::Leave, 30, "30", true, true},
        {49, nullptr, Act::Inc, 50, "50", true, false},
        {1, nullptr, Act::Dec, 0, "0", false, true},
    };
    for (const Row &r : rows) {
        form->SetLimit(r.start);
        Do(form->LimitEdit, r.typed, r.act);
        const std::string row = std::to_string(r.start) + " " + std::to_string(int(r.act));
        EXPECT_EQ(ParamSet->UpperEnd, 1700 + 10 * r.stored) << row;
        EXPECT_EQ(ParamSet->LowerEnd, 1300 - 10 * r.stored) << row;
        EXPECT_EQ(form->LimitEdit->text(), r.text) << row;
        EXPECT_EQ(form->LimitDec->isEnabled(), r.dec) << row;
        EXPECT_EQ(form->LimitInc->isEnabled(), r.inc) << row;
    }
}

namespace {
// Counts the key presses that reach a widget (an edit box passes arrow keys on to its parent).
struct KeySpy : QObject {
    int keys = 0;
    bool eventFilter(QObject *, QEvent *event) override {
        keys += event->type() == QEvent::KeyPress;
        return false;
    }
};
} // namespace

TEST_F(Editors, LimitConsumesOnlyTheArrowKeyThatSteps) {
    KeySpy spy;
    form->LimitPanel->installEventFilter(&spy);
    const struct {
        int start;
        Qt::Key key;
        int reachingParent;
    } cases[] = {
        {20, Qt::Key_Up, 0}, {20, Qt::Key_Down, 0}, {50, Qt::Key_Up, 1}, {0, Qt::Key_Down, 1}};
    for (const auto &c : cases) {
        form->SetLimit(c.start);
        spy.keys = 0;
        form->LimitEdit->setFocus();
        QTest::keyClick(form->LimitEdit, c.key);
        EXPECT_EQ(spy.keys, c.reachingParent) << c.start << " " << c.key;
    }
    // Punch never consumes: its Up passes on even when it steps.
    form->PunchPanel->installEventFilter(&spy);
    form->SetPunch(5);
    spy.keys = 0;
    QTest::keyClick(form->PunchEdit, Qt::Key_Up);
    EXPECT_EQ(ParamSet->Punch, 6);
    EXPECT_EQ(spy.keys, 1);
}

TEST_F(Editors, OtherKeysAreTypedAndStepNothing) {
    // '&' and '(' share their key numbers with the arrows' codes of the original toolkit.
    for (TEdit2 *edit : {form->PunchEdit, form->FailSafeEdit, form->LimitEdit}) {
        form->SetPunch(5);
        form->SetProtectionTimer(5);
        form->SetLimit(20);
        edit->setFocus();
        edit->clear();
        QTest::keyClicks(edit, "&(");
        EXPECT_EQ(edit->text(), "&(") << edit->objectName().toStdString();
        EXPECT_EQ(ParamSet->Punch, 5);
        EXPECT_EQ(ParamSet->ProtectionTimer, 5);
        EXPECT_EQ(ParamSet->UpperEnd, 1900);
    }
}

TEST_F(Editors, BadSettingsLinesLeaveTheSteppersOnTheFactoryValues) {
    // A refused line keeps what a new parameter set holds, never a 0 the servo cannot take.
    Stop();
    WriteFile("Pelgra.ini", "1\r\n1\r\nx\r\n1\r\n1\r\n0\r\n2000\r\n1000\r\n1\r\n");
    Start();
    EXPECT_EQ(ParamSet->Punch, 5);
    EXPECT_EQ(ParamSet->ProtectionTimer, 5);
    EXPECT_EQ(form->PunchEdit->text(), "5");
    EXPECT_EQ(form->FailSafeEdit->text(), "5");
    form->PunchDecClick(form->PunchDec);
    form->FailSafeIncClick(form->FailSafeInc);
    EXPECT_EQ(ParamSet->Punch, 4);
    EXPECT_EQ(ParamSet->ProtectionTimer, 6);
}

namespace {
// A person at the window: it is active, so the keyboard focus, Tab and the shortcuts work.
class TypedText : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        // No port: the command fails, and its box comes while the exchange's set is as it was.
        answer = [this](const QString &text) {
            if (text != Failed)
                return int(mrYes); // set.txt is replaced
            Note();
            return int(mrAbort);
        };
        SetFileDialogResponder([this](TFileDialogKind kind, const TOpenDialog &) {
            Note();
            return kind == TFileDialogKind::Save ? std::optional<QString>(Path("set.txt"))
                                                 : std::nullopt;
        });
        StartActiveWithoutPort();
    }
    void TearDown() override {
        SetFileDialogResponder({});
        FormTest::TearDown();
    }

    // What the box shows and the parameter set holds when something reads the setting (a file
    // dialog, the exchange's failure box), read independently of the window's own conversions.
    struct Reading {
        QString text;
        int stored;
    };
    struct Box {
        const char *name;
        TEdit2 *TForm1::*edit;
        std::function<int()> stored;
        int fileLine; // from 0, in a set-up or settings file
        std::function<int(int)> inFile;
    };
    void Note() {
        if (box)
            seen.push_back({(form.get()->*box->edit)->text(), box->stored()});
    }
    void TypeInto(TEdit2 *edit, const char *text) {
        edit->setFocus(Qt::MouseFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), edit);
        edit->selectAll();
        QTest::keyClicks(static_cast<QWidget *>(nullptr), text);
        seen.clear();
    }
    static void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(static_cast<QWidget *>(nullptr), key, modifiers); // to the focus
    }

    const Box *box = nullptr;
    std::vector<Reading> seen;
};
} // namespace

TEST_F(TypedText, IsCommittedBeforeAnythingReadsTheSettingAndARefusedOneShowsTheStoredValue) {
    const Box boxes3[] = {
        {"Punch", &TForm1::PunchEdit, [] { return ParamSet->Punch; }, 2, [](int v) { return v; }},
        {"ProtectionTimer", &TForm1::FailSafeEdit, [] { return ParamSet->ProtectionTimer; }, 5,
         [](int v) { return v; }},
        // The step from the upper end point, which the files keep.
        {"Limit", &TForm1::LimitEdit, [] { return (ParamSet->UpperEnd - 1700) / 10; }, 6,
         [](int v) { return (v - 1700) / 10; }},
    };
    // Per box: the value it starts at, a text it takes and one it refuses.
    const struct {
        int start;
        const char *taken;
        int takenValue;
        const char *refused;
    } values[] = {{5, "7", 7, "12"}, {5, "3", 3, "abc"}, {20, "40", 40, "60"}};
    enum class Way {
        TabThenSpaceOnProgram,
        AssistivePressOnProgram,
        AssistiveTextAndPress,
        CtrlS,
        CtrlO,
        CloseBox
    };
    const std::pair<Way, const char *> ways[] = {
        {Way::TabThenSpaceOnProgram, "Tab, then Space on Program"},
        {Way::AssistivePressOnProgram, "assistive technology presses Program"},
        // The text put into the box without its focus, which stays on another control.
        {Way::AssistiveTextAndPress, "assistive technology sets the text and presses Program"},
        {Way::CtrlS, "Ctrl+S"},
        {Way::CtrlO, "Ctrl+O, cancelled"},
        {Way::CloseBox, "the close box, then the next start"},
    };
    for (int b = 0; b < 3; ++b) {
        for (const auto &[way, wayName] : ways) {
            for (const bool refused : {false, true}) {
                const char *typed = refused ? values[b].refused : values[b].taken;
                SCOPED_TRACE(std::string(boxes3[b].name) + ", " + wayName + ", typed " + typed);
                form->SetPunch(5);
                form->SetProtectionTimer(5);
                form->SetLimit(20);
                box = &boxes3[b];
                TEdit2 *edit = form.get()->*box->edit;
                if (way == Way::AssistiveTextAndPress) {
                    form->ReadButton->setFocus(Qt::TabFocusReason);
                    QAccessible::queryAccessibleInterface(edit)->setText(QAccessible::Value, typed);
                    seen.clear();
                } else {
                    TypeInto(edit, typed);
                }
                ASSERT_EQ(box->stored(), values[b].start); // typed, not yet committed
                const int expected = refused ? values[b].start : values[b].takenValue;
                switch (way) {
                case Way::TabThenSpaceOnProgram:
                    Key(Qt::Key_Tab);
                    // Leaving the box took it, before any command.
                    EXPECT_EQ(box->stored(), expected);
                    EXPECT_EQ(edit->text(), QString::number(expected));
                    for (int tabs = 0;
                         tabs < 40 && QApplication::focusWidget() != form->WriteButton; ++tabs)
                        Key(Qt::Key_Tab);
                    ASSERT_EQ(QApplication::focusWidget(), form->WriteButton);
                    Key(Qt::Key_Space);
                    break;
                case Way::AssistivePressOnProgram:
                case Way::AssistiveTextAndPress:
                    QAccessible::queryAccessibleInterface(form->WriteButton)
                        ->actionInterface()
                        ->doAction(QAccessibleActionInterface::pressAction());
                    EXPECT_TRUE(QTest::qWaitFor([this] { return !seen.empty(); }, 5000));
                    break;
                case Way::CtrlS:
                    Key(Qt::Key_S, Qt::ControlModifier);
                    break;
                case Way::CtrlO:
                    Key(Qt::Key_O, Qt::ControlModifier);
                    break;
                case Way::CloseBox:
                    form->close();
                    Stop();
                    break;
                }
                if (way == Way::CloseBox) {
                    const QList<QByteArray> lines = ReadFile("Pelgra.ini").split('\n');
                    ASSERT_GT(lines.size(), box->fileLine);
                    EXPECT_EQ(box->inFile(lines[box->fileLine].trimmed().toInt()), expected);
                    StartActiveWithoutPort();
                    continue;
                }
                // What the exchange was given (seen at its failure box) or the dialog saw.
                ASSERT_EQ(seen.size(), 1u);
                EXPECT_EQ(seen[0].text, QString::number(expected));
                EXPECT_EQ(seen[0].stored, expected);
                if (way == Way::CtrlS) {
                    const QList<QByteArray> lines = ReadFile("set.txt").split('\n');
                    ASSERT_GT(lines.size(), box->fileLine);
                    EXPECT_EQ(box->inFile(lines[box->fileLine].trimmed().toInt()), expected);
                }
                EXPECT_EQ(box->stored(), expected);
                EXPECT_EQ(edit->text(), QString::number(expected));
            }
        }
    }
    box = nullptr;
}

TEST_F(TypedText, PressingTheBoxsOwnStepperStepsTheStoredValueAnyOtherControlCommits) {
    form->SetPunch(5);
    TypeInto(form->PunchEdit, "8");
    QTest::mouseClick(form->PunchInc, Qt::LeftButton); // the focus goes to the button
    EXPECT_EQ(ParamSet->Punch, 6);
    EXPECT_EQ(form->PunchEdit->text(), "6");

    TypeInto(form->PunchEdit, "8");
    QTest::mouseClick(form->SpeedButton2, Qt::LeftButton);
    EXPECT_EQ(ParamSet->Punch, 8);
    EXPECT_EQ(ParamSet->Speed, 2);
}

// The window only losing activation (another window of the desktop, the port list's popup) is
// not the user leaving the box: the typed text stays as typed and nothing is stored.
TEST_F(TypedText, StaysTypedWhenTheWindowOnlyLosesActivation) {
    const struct {
        TEdit2 *TForm1::*edit;
        std::function<int()> stored;
    } boxes[] = {
        {&TForm1::PunchEdit, [] { return int(ParamSet->Punch); }},
        {&TForm1::FailSafeEdit, [] { return int(ParamSet->ProtectionTimer); }},
        {&TForm1::LimitEdit, [] { return int(ParamSet->UpperEnd); }},
    };
    QWidget other;
    other.resize(100, 100);
    for (const auto &box : boxes) {
        TEdit2 *edit = form.get()->*box.edit;
        SCOPED_TRACE(edit->objectName().toStdString());
        const int before = box.stored();
        TypeInto(edit, "9");
        // Another top-level window takes the activation, and gives it back.
        other.show();
        other.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
        EXPECT_EQ(edit->text(), "9");
        EXPECT_EQ(box.stored(), before);
        other.hide();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        // The port list's popup takes the focus for a moment.
        edit->setFocus(Qt::MouseFocusReason);
        form->CommPortNumber->showPopup();
        EXPECT_EQ(edit->text(), "9");
        EXPECT_EQ(box.stored(), before);
        form->CommPortNumber->hidePopup();
    }
}
