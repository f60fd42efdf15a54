// The three commands end to end: a real window, the real serial component on a pseudo-terminal,
// and the simulated servo or universal controller on the other end.
#include "FormFixture.h"

#include "ServoSim.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QElapsedTimer>
#include <QScopeGuard>
#include <QSemaphore>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <deque>
#include <sstream>

using servosim::Fault;
using servosim::Role;
using servosim::ServoSim;

namespace {
// Texts the status line and the boxes show, compared exactly, \r\n line ends included.
const char *const Complete = "Read Complete";
const char *const Completion = "completion";
const char *const NoServo = "Please check connection of a cable or a power supply of Servo";
const char *const NoController =
    "Please check connection of a cable or a power supply of universal controller";
const char *const Prompt = "Please prepare a\r\nUniversalCountroler";
const char *const Refusal = "The universal controller\r\ncannot do elimination";

// The setting the simulated device holds from the start; a row that takes values expects the
// parameter set and the window to hold it after the command.
const servosim::Block SimSetting = {0x5A, 2, 3, 7, 4, 2, 9, 0, 0x07, 0x3A, 0x04, 0x7E};

std::vector<int> Ints(const servosim::Bytes &bytes) {
    return {bytes.begin(), bytes.end()};
}
// Goes through unsigned char, so a byte of 0x80 or more compares as 128 to 255, not as a negative
// number.
std::vector<int> Ints(const std::string &bytes) {
    std::vector<int> v;
    for (char c : bytes)
        v.push_back(static_cast<unsigned char>(c));
    return v;
}

// The frame the device is expected to see when the window's default setting is programmed, with
// `mode` as its second byte and a checksum appended.
std::vector<int> DefaultProgramFrame(std::uint8_t mode) {
    std::vector<int> frame = {0xD5, mode, 1, 1, 5, 1, 1, 5, 0, 0x07, 0xD0, 0x03, 0xE8};
    int sum = 0;
    // The checksum is the low eight bits of the sum of every byte but the first: a sum of 0x1F2
    // gives 0xF2.
    for (std::size_t i = 1; i < frame.size(); ++i)
        sum += frame[i];
    frame.push_back(sum & 0xFF);
    return frame;
}

class DeviceLink : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        // Sets the answer given to each box: a Failed box records whether the window was enabled
        // and what its caption was at that moment, then takes the next queued answer, or mrAbort
        // once the queue is empty; every other box gets mrOk.
        answer = [this](const QString &text) {
            if (text == Failed) {
                enabledDuringBox = form->isEnabled();
                captionDuringBox = form->windowTitle();
                if (!retries.empty()) {
                    const int a = retries.front();
                    retries.pop_front();
                    return a;
                }
                return int(mrAbort);
            }
            return int(mrOk);
        };
    }

    // Starts the window on COM1, linked to a simulated device unless the port is to stay closed.
    void StartOn(bool linked, Role role = Role::Servo) {
        if (linked) {
            // A simulated device in `role`, holding SimSetting, linked at COM1's path so that the
            // window opens it as that port.
            sim = std::make_unique<ServoSim>(servosim::Options{false, 1200, role, 0});
            sim->SetSetting(SimSetting);
            ASSERT_TRUE(sim->MakeLink(Path("COM1").toStdString()));
        } else {
            // The port is kept from opening, so the start's box reports it as missing.
            BlockPort(1);
        }
        Start();
        // A start shows exactly one box, the port's outcome; clearing it lets the rows compare
        // only their command's boxes.
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].FixedText(), linked ? "COM1 Completion" : "COM1 does not exist");
        boxes.clear();
        form->CommX1->SetTimeOutReceive(300); // keeps the silent cases short
        // Drops what the device got while the window started, so DeviceSaw sees only the command's
        // bytes.
        if (sim)
            sim->ClearReceived();
    }

    void ControllerSendsSoon(servosim::Bytes bytes) {
        // The timer fires only from the event loop, so the bytes come while the command waits for
        // them, not before it starts.
        QTimer::singleShot(50, [this, bytes] { sim->ControllerSend(bytes); });
    }

    QStringList BoxTexts() const {
        QStringList texts;
        for (const ShownBox &b : boxes)
            texts << b.FixedText();
        return texts;
    }

    // Waits up to a second for at least `atLeast` bytes, then returns everything the device got;
    // with no simulator, nothing.
    std::vector<int> DeviceSaw(int atLeast) {
        if (sim) {
            sim->WaitReceived(atLeast, 1000);
            return Ints(sim->Received());
        }
        return {};
    }

    std::unique_ptr<ServoSim> sim;
    // Answers for successive Failed boxes, taken from the front; once it is empty, a Failed box is
    // aborted.
    std::deque<int> retries;
    // The window's state while the last Failed box was up, checked after a failure.
    bool enabledDuringBox = true;
    QString captionDuringBox;
};

// One outcome: the link, role and fault to set up, the command to run, and what the window, the
// boxes and the device show after it.
struct Row {
    const char *name;
    bool linked;
    Role role;
    Fault fault;
    int faultParam;
    // Called on the window with a null sender, as a click handler is.
    void (TForm1::*command)(QObject *);
    servosim::Bytes controllerSends; // what the controller puts on the line during the command
    const char *status;
    QStringList boxes;
    bool valuesTaken;     // the parameter set holds SimSetting afterwards
    std::vector<int> saw; // bytes the device saw; empty: nothing
};
} // namespace

TEST_F(DeviceLink, EveryOutcomeOfTheThreeCommands) {
    const auto read = &TForm1::ReadButtonClick;
    const auto program = &TForm1::WriteButtonClick;
    const auto erase = &TForm1::AllResetButtonClick;
    const servosim::Bytes goodFrame = ServoSim::ControllerFrame(SimSetting);
    const std::vector<int> ack = {0x06};
    const std::vector<int> c5 = {0xC5};
    // The bytes the device is expected to see when programming through the controller succeeds.
    const std::vector<int> answer =
        Ints(std::string("\x5A\x01\x01\x05\x01\x01\x05\x00\x07\xD0\x03\xE8\x2A", 13));
    // An empty `saw` means the device must get no byte at all, which is checked again after 200 ms
    // below.
    const Row rows[] = {
        {"read servo", true, Role::Servo, Fault::None, -1, read, {}, Complete, {}, true, c5},
        {"read servo silent",
         true,
         Role::Servo,
         Fault::Silence,
         -1,
         read,
         {},
         NoServo,
         {Failed},
         false,
         c5},
        {"read servo echo only",
         true,
         Role::Servo,
         Fault::EchoOnly,
         -1,
         read,
         {},
         NoServo,
         {Failed},
         false,
         c5},
        {"read servo bad checksum",
         true,
         Role::Servo,
         Fault::WrongChecksum,
         -1,
         read,
         {},
         Failed,
         {Failed},
         false,
         c5},
        {"read servo short",
         true,
         Role::Servo,
         Fault::ShortAnswer,
         6,
         read,
         {},
         Failed,
         {Failed},
         false,
         c5},
        {"read servo closed port",
         false,
         Role::Servo,
         Fault::None,
         -1,
         read,
         {},
         Failed,
         {Failed},
         false,
         {}},
        {"read controller",
         true,
         Role::Controller,
         Fault::None,
         -1,
         read,
         goodFrame,
         Complete,
         {Prompt},
         true,
         ack},
        {"read controller erase mode",
         true,
         Role::Controller,
         Fault::None,
         -1,
         read,
         ServoSim::ControllerFrameWithMode(SimSetting, 0x00),
         Failed,
         {Prompt, Failed},
         false,
         {}},
        {"read controller bad checksum",
         true,
         Role::Controller,
         Fault::None,
         -1,
         read,
         ServoSim::ControllerFrame(SimSetting, false),
         Failed,
         {Prompt, Failed},
         false,
         {}},
        {"read controller one byte",
         true,
         Role::Controller,
         Fault::None,
         -1,
         read,
         {0x5A},
         NoController,
         {Prompt, Failed},
         false,
         {}},
        {"read controller silent",
         true,
         Role::Controller,
         Fault::None,
         -1,
         read,
         {},
         NoController,
         {Prompt, Failed},
         false,
         {}},
        {"read controller closed port",
         false,
         Role::Controller,
         Fault::None,
         -1,
         read,
         {},
         Failed,
         {Prompt, Failed},
         false,
         {}},
        {"program servo",
         true,
         Role::Servo,
         Fault::None,
         -1,
         program,
         {},
         Completion,
         {},
         false,
         DefaultProgramFrame(0x5A)},
        {"program servo echo only",
         true,
         Role::Servo,
         Fault::EchoOnly,
         -1,
         program,
         {},
         NoServo,
         {Failed},
         false,
         DefaultProgramFrame(0x5A)},
        {"program servo wrong ack",
         true,
         Role::Servo,
         Fault::WrongAck,
         -1,
         program,
         {},
         Failed,
         {Failed},
         false,
         DefaultProgramFrame(0x5A)},
        {"program servo silent",
         true,
         Role::Servo,
         Fault::Silence,
         -1,
         program,
         {},
         NoServo,
         {Failed},
         false,
         DefaultProgramFrame(0x5A)},
        {"program servo long",
         true,
         Role::Servo,
         Fault::LongAnswer,
         -1,
         program,
         {},
         Completion,
         {},
         false,
         DefaultProgramFrame(0x5A)},
        {"program servo closed port",
         false,
         Role::Servo,
         Fault::None,
         -1,
         program,
         {},
         Failed,
         {Failed},
         false,
         {}},
        {"program controller",
         true,
         Role::Controller,
         Fault::None,
         -1,
         program,
         {0xC5},
         Completion,
         {Prompt},
         false,
         answer},
        {"program controller other byte",
         true,
         Role::Controller,
         Fault::None,
         -1,
         program,
         {0x55},
         Failed,
         {Prompt, Failed},
         false,
         {}},
        {"program controller silent",
         true,
         Role::Controller,
         Fault::None,
         -1,
         program,
         {},
         NoServo,
         {Prompt, Failed},
         false,
         {}},
        {"program controller closed port",
         false,
         Role::Controller,
         Fault::None,
         -1,
         program,
         {},
         NoServo,
         {Prompt, Failed},
         false,
         {}},
        {"erase servo",
         true,
         Role::Servo,
         Fault::None,
         -1,
         erase,
         {},
         Completion,
         {},
         false,
         DefaultProgramFrame(0x00)},
        {"erase servo echo only",
         true,
         Role::Servo,
         Fault::EchoOnly,
         -1,
         erase,
         {},
         NoServo,
         {Failed},
         false,
         DefaultProgramFrame(0x00)},
        {"erase controller",
         true,
         Role::Controller,
         Fault::None,
         -1,
         erase,
         {},
         "",
         {Refusal},
         false,
         {}},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        // Each row starts a fresh window with its own simulator, so no state carries over between
        // rows.
        StartOn(r.linked, r.role);
        // Controller rows check TargetButton2 before the command, so that the command talks to the
        // controller.
        if (r.role == Role::Controller)
            form->TargetButton2->setChecked(true);
        // The fault is set after the start, so it never affects the port's opening.
        if (sim)
            sim->SetFault(r.fault, r.faultParam);
        // Queued before the command, since the timer can fire only from inside it.
        if (!r.controllerSends.empty())
            ControllerSendsSoon(r.controllerSends);

        (form.get()->*r.command)(nullptr);

        EXPECT_EQ(form->StaticText1->text(), r.status);
        EXPECT_EQ(BoxTexts(), r.boxes);
        // Whatever the outcome, the caption and the enabled state come back once the command ends.
        EXPECT_EQ(form->windowTitle(), "Servo Setting V3.0");
        EXPECT_TRUE(form->isEnabled());
        // A failure's box is shown with the window disabled and captioned Communication.
        if (r.boxes.contains(Failed)) {
            EXPECT_FALSE(enabledDuringBox);
            EXPECT_EQ(captionDuringBox, "Communication");
        }
        // Rows that take values expect SimSetting's values; all others expect the defaults
        // untouched.
        const TDravin expected = r.valuesTaken ? TDravin{false, 2, 3, 7, 4, 2, 9, 1850, 1150, {}}
                                               : TDravin{false, 1, 1, 5, 1, 1, 5, 2000, 1000, {}};
        EXPECT_EQ(ParamSet->PulseStretch, expected.PulseStretch);
        EXPECT_EQ(ParamSet->Punch, expected.Punch);
        EXPECT_EQ(ParamSet->Damping, expected.Damping);
        EXPECT_EQ(ParamSet->UpperEnd, expected.UpperEnd);
        // Waits for as many bytes as the row expects, so a slow transmit is not mistaken for a
        // wrong frame.
        EXPECT_EQ(DeviceSaw(static_cast<int>(r.saw.size())), r.saw);
        if (sim && r.saw.empty()) { // the transmit worker sends late: give a wrong byte time
            EXPECT_FALSE(sim->WaitReceived(1, 200)) << "the device was sent something";
        }
        if (r.valuesTaken) {
            // The edit box shows the Punch value taken from the device.
            EXPECT_EQ(form->PunchEdit->text(), "7");
        }
        // Each row ends with the window stopped, the simulator gone and the port's link removed.
        Stop();
        sim.reset();
        boxes.clear();
        QFile::remove(Path("Pelgra.ini")); // every row starts from the defaults
        QFile::remove(Path("COM1"));
    }
}

TEST_F(DeviceLink, ProgramStoresTheSettingAndEraseRestoresTheFactoryOne) {
    StartOn(true);
    form->SetPunch(9);
    form->SetLimit(0);
    form->WriteButtonClick(nullptr);
    ASSERT_EQ(form->StaticText1->text(), Completion);
    // The block the device must hold after Program with Punch 9 and Limit 0.
    servosim::Block expected = {0x5A, 1, 1, 9, 1, 1, 5, 0, 0x06, 0xA4, 0x05, 0x14};
    EXPECT_EQ(sim->Setting(), expected);
    form->AllResetButtonClick(nullptr);
    // Erase leaves the device on the simulator's factory setting.
    EXPECT_EQ(sim->Setting(), servosim::FactorySetting());
    EXPECT_TRUE(ParamSet->EraseMode); // until the next Program clears it
    // A second Program stores the window's setting again and clears EraseMode.
    form->WriteButtonClick(nullptr);
    EXPECT_FALSE(ParamSet->EraseMode);
    EXPECT_EQ(sim->Setting(), expected);
}

TEST_F(DeviceLink, ProgrammingThroughTheControllerHandsItTheWindowsSetting) {
    StartOn(true, Role::Controller);
    form->TargetButton2->setChecked(true);
    form->SetPunch(9);
    form->SetLimit(0);
    ControllerSendsSoon({0xC5});
    form->WriteButtonClick(nullptr);
    ASSERT_EQ(form->StaticText1->text(), Completion);
    // The controller's own frame of that block, less its leading command byte.
    const servosim::Bytes frame =
        ServoSim::ControllerFrame({0x5A, 1, 1, 9, 1, 1, 5, 0, 0x06, 0xA4, 0x05, 0x14});
    // DeviceSaw waits for all 13 of them.
    EXPECT_EQ(DeviceSaw(13), Ints(servosim::Bytes(frame.begin() + 1, frame.end())));
}

TEST_F(DeviceLink, RetryRunsAFreshExchangeAndThePromptComesOnce) {
    StartOn(true, Role::Controller);
    form->TargetButton2->setChecked(true);
    // Two Retry answers, then Abort: the prompt shows once, followed by three Failed boxes, one
    // per attempt.
    retries = {mrRetry, mrRetry};
    form->ReadButtonClick(nullptr);
    EXPECT_EQ(BoxTexts(), (QStringList{Prompt, Failed, Failed, Failed}));
    EXPECT_EQ(form->StaticText1->text(), NoController);
}

TEST_F(DeviceLink, ClosedPortFailsAtOnceAndSilenceWaitsTheWholeTimeOut) {
    StartOn(false);
    // A 3000 ms receive wait that a closed port must not spend.
    form->CommX1->SetTimeOutReceive(3000);
    QElapsedTimer timer;
    timer.start();
    form->ReadButtonClick(nullptr);
    // Far below the 3000 ms wait, with room for a loaded machine and a sanitizer build.
    EXPECT_LT(timer.elapsed(), 1500);
    Stop();
    boxes.clear();
    QFile::remove(Path("COM1"));

    StartOn(true);
    form->CommX1->SetTimeOutReceive(3000);
    // A silent device makes the read wait the whole 3000 ms.
    sim->SetFault(Fault::Silence);
    timer.restart();
    form->ReadButtonClick(nullptr);
    // 2950 allows 50 ms of timer slack under the 3000 ms wait.
    EXPECT_GE(timer.elapsed(), 2950);
    // One wait, not two: a wait restarted once would take 6000 ms (a busy machine's stall is
    // far shorter than the 3 s between).
    EXPECT_LT(timer.elapsed(), 2 * 3000);
    EXPECT_EQ(form->StaticText1->text(), NoServo);
}

TEST_F(DeviceLink, SecondRequestByteIsDiscardedByTheNextExchange) {
    StartOn(true, Role::Controller);
    form->TargetButton2->setChecked(true);
    // Two request bytes where only one is taken: the second is left on the line.
    ControllerSendsSoon({0xC5, 0xC5});
    form->WriteButtonClick(nullptr);
    EXPECT_EQ(form->StaticText1->text(), Completion);
    // Waits up to a second for the simulator to go idle before the second Program.
    sim->WaitIdle(1000);
    form->WriteButtonClick(nullptr);
    // With the stale byte discarded and no new one sent, the second Program hears nothing and
    // reports no servo.
    EXPECT_EQ(form->StaticText1->text(), NoServo);
}

TEST_F(DeviceLink, TheFocusComesBackAfterACommandAndTheOutcomeStays) {
    StartOn(true);
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    form->activateWindow();
    form->ReadButton->setFocus();
    // A key click on the focused button runs Read as a user would.
    QTest::keyClick(form->ReadButton, Qt::Key_Space);
    EXPECT_EQ(form->StaticText1->text(), "Read Complete");
    EXPECT_EQ(QApplication::focusWidget(), form->ReadButton);
    QApplication::processEvents();
    EXPECT_EQ(form->StaticText1->text(), "Read Complete");
}

TEST_F(DeviceLink, TheFrameCarriesTheValueTypedAndTabbedAwayFrom) {
    StartOn(true);
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    form->activateWindow();
    QApplication::processEvents();
    form->PunchEdit->setFocus(Qt::MouseFocusReason);
    form->PunchEdit->selectAll();
    // Typed over the selected text and committed by Tab, not by Return.
    QTest::keyClicks(form->PunchEdit, "7");
    QTest::keyClick(form->PunchEdit, Qt::Key_Tab);
    // The focus is given with the Tab reason, as tabbing gives it.
    form->WriteButton->setFocus(Qt::TabFocusReason);
    QTest::keyClick(form->WriteButton, Qt::Key_Space);
    ASSERT_EQ(form->StaticText1->text(), Completion);
    EXPECT_EQ(sim->Setting()[3], 7); // the block's Punch
    EXPECT_EQ(form->PunchEdit->text(), "7");
}

TEST_F(DeviceLink, TheWindowCannotBeClosedWhileACommandRuns) {
    StartOn(true);
    form->show();
    sim->SetFault(Fault::Silence);
    bool closed = true;
    // The close is tried 100 ms into the silent read, while the command still runs; its result is
    // kept for the check.
    QTimer::singleShot(100, [&] { closed = form->close(); });
    form->ReadButtonClick(nullptr);
    EXPECT_FALSE(closed);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->StaticText1->text(), NoServo);
}

TEST_F(DeviceLink, PointerMovesDuringACommandChangeNothing) {
    StartOn(true);
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    sim->SetFault(Fault::Silence);
    // Text put into the box once the command has taken what the boxes held.
    QTimer::singleShot(50, [&] {
        form->PunchEdit->setText("9");
        QTest::mouseMove(form->PunchEdit);
    });
    // A second pointer move, onto the Punch panel, later in the same silent command.
    QTimer::singleShot(120, [&] { QTest::mouseMove(form->PunchPanel, QPoint(5, 12)); });
    form->WriteButtonClick(nullptr);
    // The 9 typed during the command never reaches the parameter set: Punch keeps the 5 it held.
    EXPECT_EQ(ParamSet->Punch, 5);
    EXPECT_EQ(form->StaticText1->text(), NoServo);
}

TEST_F(DeviceLink, HangUpMidAnswerFailsWithoutHangingAndKeepsTheSetting) {
    StartOn(true);
    // The simulator hangs up part way through its answer.
    sim->SetFault(Fault::HangUpMidAnswer, 5);
    // Far longer than both attempts take even in a sanitizer build on a busy machine (0.5 s), so
    // that a wait for it cannot pass for a hang-up noticed.
    form->CommX1->SetTimeOutReceive(20000);
    // One Retry, then Abort: two attempts, each ending in a Failed box.
    retries = {mrRetry};
    QElapsedTimer timer;
    timer.start();
    form->ReadButtonClick(nullptr);
    // Both attempts must end far inside the 20000 ms wait.
    EXPECT_LT(timer.elapsed(), 2500);
    EXPECT_EQ(BoxTexts(), (QStringList{Failed, Failed}));
    EXPECT_EQ(form->StaticText1->text(), Failed);
    // The failed exchanges leave the parameter set on its defaults.
    EXPECT_EQ(ParamSet->Punch, 5);
    EXPECT_EQ(ParamSet->UpperEnd, 2000);
}

TEST_F(DeviceLink, PortListReopensOnCloseUpAndEnter) {
    StartOn(true);
    // Index 2 is COM3, which does not exist, so the port is left closed.
    form->CommPortNumber->setCurrentIndex(2);
    form->CommPortNumberCloseUp(form->CommPortNumber);
    WaitForPort();
    EXPECT_EQ(BoxTexts(), QStringList{"COM3 does not exist"});
    EXPECT_EQ(form->CommX1->PortNo(), 3);
    EXPECT_FALSE(form->CommX1->IsOpen());
    boxes.clear();
    form->CommPortNumber->setCurrentIndex(0);
    char enter = '\r', other = 'a';
    // A key other than Enter does nothing; Enter reopens the chosen port.
    form->CommPortNumberKeyPress(form->CommPortNumber, other);
    EXPECT_TRUE(boxes.empty());
    form->CommPortNumberKeyPress(form->CommPortNumber, enter);
    WaitForPort();
    EXPECT_EQ(BoxTexts(), QStringList{"COM1 Completion"});
    EXPECT_TRUE(form->CommX1->IsOpen());
    boxes.clear();
    // Opening and closing the drop-down list reopens the port, even with the same item.
    form->show();
    form->CommPortNumber->showPopup();
    form->CommPortNumber->hidePopup();
    QApplication::processEvents();
    WaitForPort();
    EXPECT_EQ(BoxTexts(), QStringList{"COM1 Completion"});
    boxes.clear();
    // An item chosen in the list is the port opened.
    form->CommPortNumber->showPopup();
    QAbstractItemView *list = form->CommPortNumber->view();
    // Two steps down from COM1 reach COM3.
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Return);
    QApplication::processEvents();
    WaitForPort();
    EXPECT_EQ(BoxTexts(), QStringList{"COM3 does not exist"});
    EXPECT_EQ(form->CommX1->PortNo(), 3);
    boxes.clear();
    // With no item chosen, the port tried is COM0.
    form->CommPortNumber->setCurrentIndex(-1);
    form->CommPortNumberCloseUp(form->CommPortNumber);
    WaitForPort();
    EXPECT_EQ(BoxTexts(), QStringList{"COM0 does not exist"});
}

TEST_F(DeviceLink, PortListOpensAtOnceAndItsTipsFollow) {
    // On a loaded machine the look at /proc takes seconds: the list must not wait for it. A
    // survey held at a gate until the test opens it stands for that look.
    QSemaphore gate;
    // The gate holds the survey until the test releases it; these flags record what the survey
    // did.
    std::atomic<bool> gathered{false}, offTheWindowsThread{false}, stopped{false};
    SetPortGatherer([&](std::stop_token stop) {
        // Recorded so the test can check that the survey ran on a thread other than the window's.
        offTheWindowsThread = QThread::currentThread() != qApp->thread();
        QElapsedTimer held; // bounded, so that a survey on the window's thread fails, not hangs
        held.start();
        // Waits in 10 ms steps, watching the stop token, and stops waiting after 5000 ms.
        while (!gate.tryAcquire(1, 10) && held.elapsed() < 5000) {
            if (stop.stop_requested()) {
                stopped = true;
                // A stopped survey returns an empty list at once.
                return TPortFactsList{};
            }
        }
        const TPortFactsList ports = SurveyPorts(stop);
        gathered = true;
        return ports;
    });
    // However the test ends, the window and its survey go before what the survey uses.
    const auto cleanUp = qScopeGuard([&] {
        Stop();
        SetPortGatherer({});
    });
    StartOn(true);
    BlockPort(2); // a file, not a serial device
    form->show();
    const auto tip = [&](int i) {
        return form->CommPortNumber->itemData(i, Qt::ToolTipRole).toString();
    };
    form->CommPortNumber->showPopup();
    QApplication::processEvents();
    EXPECT_TRUE(form->CommPortNumber->view()->isVisible());
    EXPECT_FALSE(gathered) << "the list waited for the look at the ports";
    // Until the survey ends, the tip says the port is being checked.
    EXPECT_EQ(tip(1), "COM2: checking…");
    gate.release();
    // QTRY_COMPARE polls until the tip shows what the survey found for the blocked port.
    QTRY_COMPARE(tip(1), "COM2: " + Path("COM2") + ", not a serial device");
    EXPECT_TRUE(offTheWindowsThread);
    // COM1 is the simulator's pseudo-terminal, which this window holds open.
    EXPECT_TRUE(tip(0).startsWith("COM1: /dev/pts/")) << tip(0).toStdString();
    EXPECT_TRUE(tip(0).endsWith(", open here")) << tip(0).toStdString();
    EXPECT_TRUE(tip(3).startsWith("COM4: /dev/ttyS3, ")) << tip(3).toStdString();
    form->CommPortNumber->hidePopup();
    QApplication::processEvents();
    // The window closed while a survey is under way: the survey is stopped and waited for,
    // and nothing reaches the window that has gone.
    form->CommPortNumber->showPopup();
    QApplication::processEvents();
    // Stopping while the popup's survey waits at the gate must stop it through its token.
    Stop();
    EXPECT_TRUE(stopped);
    QApplication::processEvents();
}

TEST_F(DeviceLink, TheWindowTracesTheLineWhenAsked) {
    StartOn(true);
    std::ostringstream trace;
    // Every exchange is traced into this stream until the trace is set back to none.
    SetLineTrace(&trace);
    form->ReadButtonClick(nullptr);
    SetLineTrace(nullptr);
    EXPECT_EQ(form->StaticText1->text(), Complete);
    const std::string text = trace.str();
    EXPECT_NE(text.find(" sent: C5\n"), std::string::npos) << text;
    EXPECT_NE(text.find(" received echo: C5\n"), std::string::npos) << text;
    // The traced answer is SimSetting's block, byte for byte.
    EXPECT_NE(text.find(" received answer: 5A 02 03 07 04 02 09 00 07 3A 04 7E"), std::string::npos)
        << text;
}

// Read, Program and Erase that succeed show it for a moment on their own button, in colour and
// to assistive technology, and leave the window as it was; a failure shows nothing of it.
TEST_F(DeviceLink, ACommandThatSucceededShowsItOnItsButtonForAMoment) {
    StartOn(true);
    const struct {
        void (TForm1::*click)(QObject *);
        // A pointer to the window's member, so that one loop covers all three commands.
        TColorBtn *TForm1::*button;
    } rows[] = {
        {&TForm1::ReadButtonClick, &TForm1::ReadButton},
        {&TForm1::WriteButtonClick, &TForm1::WriteButton},
        {&TForm1::AllResetButtonClick, &TForm1::AllResetButton},
    };
    // The window's size, which a success's display must not change.
    const QSize size = form->size();
    for (const auto &row : rows) {
        TColorBtn *button = form.get()->*row.button;
        const TColor own = button->Color();
        const QString words = button->accessibleDescription();
        // Twice in a row: the second keeps the button's own colour to come back to.
        for (int i = 0; i < 2; ++i) {
            (form.get()->*row.click)(nullptr);
            // Waits up to a second for the simulator to go idle before the button is checked.
            sim->WaitIdle(1000);
            EXPECT_EQ(button->Color(), clLime) << button->objectName().toStdString();
            // While the button is lime, its description is the status text of the success.
            EXPECT_EQ(button->accessibleDescription(), form->StaticText1->text());
            EXPECT_EQ(form->size(), size);
        }
        // The button's own colour must come back within DoneShownMs, with three seconds to spare.
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return button->Color() == own; }, TForm1::DoneShownMs + 3000));
        EXPECT_EQ(button->accessibleDescription(), words);
    }
    // A silent read fails, and its button does not turn lime.
    sim->SetFault(Fault::Silence);
    form->ReadButtonClick(nullptr);
    EXPECT_NE(form->ReadButton->Color(), clLime);
}
