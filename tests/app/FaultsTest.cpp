// A misbehaving device or line, one row each: what the user is told, that nothing unverified is
// stored, and that no attempt outlasts the receive time-out.
#include "FormFixture.h"
#include "PortHolder.h"

#include "ServoSim.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QThread>
#include <string_view>

using servosim::Fault;

namespace {
constexpr int TimeOutMs = 1000;
const char *const NoServo = "Please check connection of a cable or a power supply of Servo";

class Faults : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        answer = [](const QString &) { return int(mrAbort); };
    }
};

enum class Line { Up, RemovedWhileIdle, HeldByAnotherProgram, HeldOpenWithoutLock };
} // namespace

TEST_F(Faults, EveryFaultEndsInTimeAndStoresNothingUnverified) {
    const struct {
        const char *name;
        Fault fault;
        int param;
        Line line;
        bool read; // else Program
        const char *status;
        bool taken;
    } rows[] = {
        {"silence", Fault::Silence, -1, Line::Up, true, NoServo, false},
        {"echo only", Fault::EchoOnly, -1, Line::Up, true, NoServo, false},
        {"short answer", Fault::ShortAnswer, 6, Line::Up, true, Failed, false},
        {"long answer", Fault::LongAnswer, 3, Line::Up, true, "Read Complete", true},
        {"wrong checksum", Fault::WrongChecksum, -1, Line::Up, true, Failed, false},
        {"wrong acknowledge", Fault::WrongAck, -1, Line::Up, false, Failed, false},
        {"noise before the answer", Fault::Noise, 3, Line::Up, true, Failed, false},
        {"bytes slower than the time-out", Fault::SlowBytes, 150, Line::Up, true, Failed, false},
        {"hang-up mid-answer", Fault::HangUpMidAnswer, 5, Line::Up, true, Failed, false},
        {"port removed while idle", Fault::None, -1, Line::RemovedWhileIdle, true, Failed, false},
        {"port held by another program", Fault::None, -1, Line::HeldByAnotherProgram, true, Failed,
         false},
        {"port held open by another program without a lock", Fault::None, -1,
         Line::HeldOpenWithoutLock, true, Failed, false},
    };
    const servosim::Block setting = {0x5A, 3, 2, 9, 5, 2, 8, 0, 0x08, 0x34, 0x03, 0x84};
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        servosim::ServoSim sim({false, 1200, servosim::Role::Servo, 0});
        sim.SetSetting(setting);
        ASSERT_TRUE(sim.MakeLink(Path("COM1").toStdString()));
        QProcess holder;
        if (r.line == Line::HeldByAnotherProgram) {
            // No fork: killing the holder releases the port.
            ASSERT_TRUE(HoldPort(holder, QString::fromStdString(sim.SlavePath())));
        }
        if (r.line == Line::HeldOpenWithoutLock) {
            ASSERT_TRUE(HoldPortOpen(holder, QString::fromStdString(sim.SlavePath())));
        }
        const bool held =
            r.line == Line::HeldByAnotherProgram || r.line == Line::HeldOpenWithoutLock;
        Start();
        ASSERT_EQ(boxes.size(), 1u);
        if (held) { // the cause and its holder follow
            EXPECT_TRUE(boxes[0].text.contains(
                QStringLiteral("is in use by sleep (PID %1)").arg(holder.processId())))
                << boxes[0].text.toStdString();
        }
        EXPECT_EQ(boxes[0].FixedText(), held ? "COM1 does not exist" : "COM1 Completion");
        boxes.clear();
        form->CommX1->SetTimeOutReceive(TimeOutMs);
        sim.SetFault(r.fault, r.param);
        if (r.line == Line::RemovedWhileIdle)
            sim.HangUp();

        QElapsedTimer attempt;
        attempt.start();
        if (r.read)
            form->ReadButtonClick(nullptr);
        else
            form->WriteButtonClick(nullptr);
        // It ends: at most the time-out, with room for a sanitizer build on a busy machine.
        EXPECT_LE(attempt.elapsed(), 5 * TimeOutMs);

        EXPECT_EQ(form->StaticText1->text(), r.status);
        const bool failed = std::string_view(r.status) != "Read Complete";
        EXPECT_EQ(boxes.size(), failed ? 1u : 0u);
        EXPECT_EQ(ParamSet->Punch, r.taken ? 9 : 5);
        EXPECT_EQ(ParamSet->UpperEnd, r.taken ? 2100 : 2000);
        EXPECT_TRUE(form->isEnabled());
        Stop();
        boxes.clear();
        holder.kill();
        holder.waitForFinished();
        QFile::remove(Path("Pelgra.ini"));
    }
}

TEST_F(Faults, RetryAfterAReplugReopensThePortWithoutAMessage) {
    enum class Unplugged { WhileIdle, MidAnswer };
    const struct {
        const char *name;
        Unplugged when;
        bool pluggedBack; // before the user presses Retry
        QStringList boxes;
        const char *status;
    } rows[] = {
        {"unplugged while idle, back", Unplugged::WhileIdle, true, {Failed}, "Read Complete"},
        {"unplugged mid-answer, back", Unplugged::MidAnswer, true, {Failed}, "Read Complete"},
        {"unplugged, not back", Unplugged::WhileIdle, false, {Failed, Failed}, Failed},
    };
    const servosim::Block setting = {0x5A, 3, 2, 9, 5, 2, 8, 0, 0x08, 0x34, 0x03, 0x84};
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        servosim::ServoSim sim({false, 1200, servosim::Role::Servo, 0});
        sim.SetSetting(setting);
        ASSERT_TRUE(sim.MakeLink(Path("COM1").toStdString()));
        Start();
        boxes.clear();
        // Far longer than a failure told at once takes, even in a sanitizer build on a busy
        // machine, so that a wait for it cannot pass for one.
        form->CommX1->SetTimeOutReceive(5 * TimeOutMs);
        if (r.when == Unplugged::WhileIdle)
            sim.HangUp();
        else
            sim.SetFault(Fault::HangUpMidAnswer, 5);
        int failures = 0;
        QElapsedTimer retried;
        answer = [&](const QString &text) {
            if (text != Failed || ++failures > 1)
                return int(mrAbort);
            if (r.pluggedBack) {
                sim.SetFault(Fault::None);
                EXPECT_TRUE(sim.Recreate());
            }
            retried.start();
            return int(mrRetry);
        };
        form->ReadButtonClick(nullptr);

        QStringList texts;
        for (const ShownBox &b : boxes)
            texts << b.FixedText(); // the cause below it is the business of FailureTest
        EXPECT_EQ(texts, r.boxes);  // no port message for the reopen
        EXPECT_EQ(form->StaticText1->text(), r.status);
        EXPECT_EQ(ParamSet->Punch, r.pluggedBack ? 9 : 5);
        EXPECT_EQ(form->CommX1->IsOpen(), r.pluggedBack);
        // A device that is not back fails the attempt at once, as a closed port does.
        if (!r.pluggedBack) {
            EXPECT_LT(retried.elapsed(), TimeOutMs);
        }
        Stop();
        boxes.clear();
        QFile::remove(Path("Pelgra.ini"));
    }
}
