// A termination signal ends the program as its close box does, wherever it finds the window:
// idle, waiting for a device, or asking Abort or Retry.
#include "FormFixture.h"

#include "ModalDialogs.h"

#include "ServoSim.h"
#include "TerminationSignals.h"

#include <QElapsedTimer>
#include <QTimer>
#include <csignal>

namespace {
class EndSession : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        sim.SetSetting({0x5A, 3, 2, 9, 5, 2, 8, 0, 0x08, 0x34, 0x03, 0x84});
        ASSERT_TRUE(sim.MakeLink(Path("COM1").toStdString()));
    }

    void TearDown() override {
        ResumeModalDialogs();
        FormTest::TearDown();
    }

    // A new window each time: a window asked to end stays ended.
    void StartShown() {
        Stop();
        Start();
        boxes.clear();
        form->show();
        QObject::connect(&endSignals, &TTerminationSignals::Raised, form.get(),
                         [this] { form->EndSession(); });
    }

    servosim::ServoSim sim{{false, 1200, servosim::Role::Servo, 0}};
    TTerminationSignals endSignals{SIGTERM, SIGINT, SIGHUP};
};
} // namespace

TEST_F(EndSession, AnIdleWindowCloses) {
    for (int number : {SIGTERM, SIGINT, SIGHUP}) {
        StartShown();
        ASSERT_TRUE(form->isVisible());
        std::raise(number);
        QTRY_VERIFY_WITH_TIMEOUT(!form->isVisible(), 1000);
    }
}

TEST_F(EndSession, ACommandEndsFirstAsIfAbortedThenTheWindowCloses) {
    const struct {
        const char *name;
        bool duringTheQuestion; // else while the read waits for the device
    } rows[] = {{"waiting for the device", false}, {"asking Abort or Retry", true}};
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        StartShown();
        sim.SetFault(servosim::Fault::Silence);
        sim.ClearReceived();
        form->CommX1->SetTimeOutReceive(r.duringTheQuestion ? 100 : 3000);
        if (r.duringTheQuestion) {
            // The signal comes while the box is up; the box would answer Retry.
            answer = [](const QString &) {
                std::raise(SIGTERM);
                QCoreApplication::processEvents();
                return int(mrRetry);
            };
        } else {
            answer = [](const QString &) { return int(mrRetry); };
            QTimer::singleShot(200, [] { std::raise(SIGTERM); });
        }
        QElapsedTimer command;
        command.start();
        form->ReadButtonClick(nullptr);
        EXPECT_LT(command.elapsed(), 1500);
        EXPECT_EQ(boxes.size(), r.duringTheQuestion ? 1u : 0u); // no Retry after the signal
        EXPECT_EQ(sim.Received(), servosim::Bytes{0xC5});       // one attempt only
        EXPECT_FALSE(form->isVisible());
        EXPECT_TRUE(form->isEnabled());
        EXPECT_EQ(ParamSet->Punch, 5);
    }
}
