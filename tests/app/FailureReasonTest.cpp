// The warning of a failed exchange says why below its fixed first line: what came back from each
// target, one row per other verdict kind, the port gone after an unplug; and the window's keys.
#include "CameBack.h"
#include "FormFixture.h"
#include "ServoSim.h"

#include <QDir>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <sstream>

using servosim::Fault;
using servosim::Role;
using servosim::ServoSim;

namespace {

// Each test row builds its own simulator through StartOn and clears everything again through
// Finish. Every box is answered Abort, so a failed command makes exactly one attempt and shows
// exactly one failure box.
class FailureReason : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        answer = [](const QString &) { return int(mrAbort); };
    }

    // The simulator and its link at COM1 must exist before Start. Clearing boxes afterwards drops
    // the start-up port message. The 300 ms receive time-out keeps silent rows short.
    // TargetButton2 is checked only for the Controller role.
    void StartOn(Role role) {
        sim = std::make_unique<ServoSim>(servosim::Options{false, 1200, role, 0});
        ASSERT_TRUE(sim->MakeLink(Path("COM1").toStdString()));
        Start();
        boxes.clear();
        form->CommX1->SetTimeOutReceive(300);
        form->TargetButton2->setChecked(role == Role::Controller);
    }

    // The one "Communication failed" box shown, or null.
    const ShownBox *FailureBox() const {
        // Returns the first box whose fixed text is Failed and ignores any later ones. Returns
        // null when no failure box was shown, as after a command that succeeded.
        for (const ShownBox &box : boxes)
            if (box.FixedText() == Failed)
                return &box;
        return nullptr;
    }

    // The reason below the fixed first line of the failure box, or empty when there is none.
    std::string Reason() const {
        const ShownBox *box = FailureBox();
        if (!box)
            return {};
        // The type and button checks report a mismatch but still let the reason be returned, so
        // the row's text checks run as well.
        EXPECT_EQ(box->type, TMsgDlgType::mtWarning);
        EXPECT_EQ(box->buttons, (TMsgDlgButtons{TMsgDlgBtn::mbAbort, TMsgDlgBtn::mbRetry}));
        // section with start 1 returns everything after the first blank line. When the text has no
        // blank line, it returns an empty string.
        return box->text.section(QStringLiteral("\n\n"), 1).toStdString();
    }

    // Stop runs while the simulator still exists. Removing the settings file and the COM1 link
    // lets the next row's MakeLink and Start begin afresh.
    void Finish() {
        Stop();
        sim.reset();
        boxes.clear();
        QFile::remove(Path("Pelgra.ini"));
        QFile::remove(Path("COM1"));
    }

    std::unique_ptr<ServoSim> sim;
};

TEST_F(FailureReason, WhatCameBackIsToldForEachTarget) {
    for (const TCameBackRow &r : CameBackRows()) {
        SCOPED_TRACE(r.name);
        StartOn(r.role);
        ArrangeCameBack(*sim, r);
        const servosim::Bytes frame = ControllerFrameOf(r, servosim::FactorySetting());
        // For rows that need one, the controller frame is sent 50 ms after the read starts, while
        // the read is waiting. Rows without a frame send nothing.
        if (!frame.empty()) // while the read waits for it
            QTimer::singleShot(50, [this, frame] { sim->ControllerSend(frame); });
        std::ostringstream trace;
        // The trace is attached only around the read, so it holds nothing but this command's
        // lines. It is detached before the stream goes out of scope at the end of the row.
        SetLineTrace(&trace);
        form->ReadButtonClick(nullptr);
        SetLineTrace(nullptr);
        const std::string reason = Reason();
        EXPECT_EQ(reason.empty(), r.windowSays.empty()) << reason;
        if (!reason.empty()) { // the port, and the device its link leads to
            // The reason must name the port as "COM1" followed by the simulator's slave path in
            // parentheses.
            EXPECT_NE(reason.find("COM1 (" + sim->SlavePath() + ")"), std::string::npos) << reason;
        }
        for (const std::string part : r.windowSays)
            EXPECT_NE(reason.find(part), std::string::npos) << "missing \"" << part << "\" in\n"
                                                            << reason;
        EXPECT_NE(trace.str().find(std::string(" verdict: ") + r.traceVerdict + "\n"),
                  std::string::npos)
            << trace.str();
        Finish();
    }
}

// Each row gives a role, the command to press, how to arrange the fault, and fragments the reason
// must contain.
TEST_F(FailureReason, EachOtherKindOfFailureIsToldWithWhatToTry) {
    enum class Command { Read, Program, Erase };
    const servosim::Block speedSeven = {0x5A, 1, 7, 5, 1, 1, 5, 0, 0x07, 0xD0, 0x03, 0xE8};
    const struct {
        const char *name;
        Role role;
        Command command;
        std::function<void(ServoSim &)> arrange;
        std::vector<std::string> says;
    } rows[] = {
        {"answer cut short",
         Role::Servo,
         Command::Read,
         [](ServoSim &s) { s.SetFault(Fault::ShortAnswer, 6); },
         {"The answer on COM1 (", "was cut short or ran on (7 bytes)",
          "noise on the line or a second device"}},
        {"noise ahead of the echo",
         Role::Servo,
         Command::Read,
         [](ServoSim &s) { s.SetFault(Fault::Noise, 3); },
         {"does not start with the echo of the request"}},
        {"erase, only the echo back",
         Role::Servo,
         Command::Erase,
         [](ServoSim &s) { s.SetFault(Fault::EchoOnly); },
         {"Only the echo of the request came back on COM1 (", "the servo's power supply"}},
        {"value out of range",
         Role::Servo,
         Command::Read,
         [&](ServoSim &s) { s.SetSetting(speedSeven); },
         {"The answer on COM1 (", "holds a value out of its range: Speed is 7, but must be 1 to 3",
          "Program a setting of yours into it"}},
        {"program not acknowledged",
         Role::Servo,
         Command::Program,
         [](ServoSim &s) { s.SetFault(Fault::WrongAck); },
         {"The servo on COM1 (", "did not acknowledge the Program.", "Press Retry"}},
        {"controller sends an erase frame",
         Role::Controller,
         Command::Read,
         [&](ServoSim &s) {
             // The frame carries mode 0x00, which the row expects the window to report as an erase
             // frame.
             const auto frame = ServoSim::ControllerFrameWithMode(servosim::FactorySetting(), 0x00);
             // The simulator is captured by reference. It lives until Finish, after the command
             // whose wait the timer fires in.
             QTimer::singleShot(50, [&s, frame] { s.ControllerSend(frame); });
         },
         {"The universal controller on COM1 (", "sent an erase frame, not a setting."}},
        {"controller asks for something else",
         Role::Controller,
         Command::Program,
         [](ServoSim &s) { QTimer::singleShot(50, [&s] { s.ControllerSend({0x55}); }); },
         {"The universal controller on COM1 (", "asked for something other than the setting."}},
        // The adapter unplugged: its line and its name go. (A name left behind could be given
        // to another test's pseudo-terminal meanwhile.)
        {"port gone",
         Role::Servo,
         Command::Read,
         [&](ServoSim &s) {
             // Both the line and the name COM1 go away, as when an adapter is unplugged.
             s.HangUp();
             ASSERT_TRUE(QFile::remove(Path("COM1")));
         },
         {"COM1 (", ") closed, or its device went away.", "does not exist",
          "Retry opens the port again"}},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        StartOn(r.role);
        r.arrange(*sim);
        // Dispatches the row's command to the handler of the matching button.
        switch (r.command) {
        case Command::Read:
            form->ReadButtonClick(nullptr);
            break;
        case Command::Program:
            form->WriteButtonClick(nullptr);
            break;
        case Command::Erase:
            form->AllResetButtonClick(nullptr);
            break;
        }
        const std::string reason = Reason();
        // Every row expects a failure. An empty reason means no failure box was shown, and the
        // row's fragment checks would then mean nothing.
        ASSERT_FALSE(reason.empty());
        for (const std::string &part : r.says)
            EXPECT_NE(reason.find(part), std::string::npos) << "missing \"" << part << "\" in\n"
                                                            << reason;
        Finish();
    }
}

TEST_F(FailureReason, CtrlOAndCtrlSPressLoadAndSaveAndF1Helps) {
    StartShownWithoutPort();
    boxes.clear();
    // The window is activated so that the key clicks below reach its shortcuts.
    form->activateWindow();
    QSignalSpy load(form->ColorBtn11, &QAbstractButton::clicked);
    QSignalSpy save(form->ColorBtn10, &QAbstractButton::clicked);
    // Both file dialogs are cancelled. The spies count each button's clicked signal, so a key
    // press counts even though no file is touched.
    SetFileDialogResponder(
        [](TFileDialogKind, const TOpenDialog &) { return std::optional<QString>(); });
    QTest::keyClick(form.get(), Qt::Key_O, Qt::ControlModifier);
    QTest::keyClick(form.get(), Qt::Key_S, Qt::ControlModifier);
    SetFileDialogResponder({});
    EXPECT_EQ(load.count(), 1);
    EXPECT_EQ(save.count(), 1);
    // Installed as a package or under any prefix: the wiring page lies in share/doc/dravin/
    // beside the program's bin/, and the box names it there.
    ASSERT_TRUE(QDir().mkpath(Path("bin")) && QDir().mkpath(Path("share/doc/dravin")));
    WriteFile("share/doc/dravin/wiring.md", "# Wiring\n");
    SetProgramFolder(Path("bin"));
    QTest::keyClick(form.get(), Qt::Key_F1);
    // F1 must show exactly one information box. That box names the keys, the settings file, the
    // wiring page's full path and the scan command.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].type, TMsgDlgType::mtInformation);
    for (const QString &part :
         {QString("Ctrl+O"), QString("Ctrl+S"), QString("F1"), QString("Tab"),
          QString("Pelgra.ini"), Path("share/doc/dravin/wiring.md"), QString("dravin-cli scan")})
        EXPECT_TRUE(boxes[0].text.contains(part))
            << part.toStdString() << " in " << boxes[0].text.toStdString();
}

} // namespace
