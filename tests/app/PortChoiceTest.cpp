// A port chosen in the list opens in the background; a property of the component set meanwhile
// ends that open inside the setter, and what the window tells of it waits for the event loop.
#include "FormFixture.h"

#include "RemoteServers.h"
#include "ServoSim.h"

#include <QTimer>

#include <optional>
#include <string>
#include <vector>

namespace {
class PortChoice : public FormTest {
protected:
    // A window started on a port that cannot open, then COM`n` chosen in the list.
    void StartAndChoose(int n) {
        StartShownWithoutPort();
        boxes.clear();
        form->CommPortNumber->setCurrentIndex(n - 1);
        form->CommPortNumberCloseUp(form->CommPortNumber);
    }
    std::vector<std::string> BoxTexts() const {
        std::vector<std::string> texts;
        for (const ShownBox &box : boxes)
            texts.push_back(box.FixedText().toStdString());
        return texts;
    }
};
} // namespace

TEST_F(PortChoice, AnOpenEndedInsideASetterIsToldOnlyOnceTheSetterHasReturned) {
    const struct {
        const char *name;
        bool servo; // else COM2 cannot open
        const char *box;
    } rows[] = {
        {"a port that opens", true, "COM2 Completion"},
        {"a port that cannot open", false, "COM2 does not exist"},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        Stop();
        ::unlink(Path("COM2").toUtf8());
        std::optional<servosim::ServoSim> sim;
        if (r.servo) {
            sim.emplace(servosim::Options{false, 1200, servosim::Role::Servo, 0});
            ASSERT_TRUE(sim->MakeLink(Path("COM2").toStdString()));
        } else {
            BlockPort(2);
        }
        StartAndChoose(2);
        ASSERT_TRUE(form->CommX1->Opening());
        form->CommX1->SetTimeOutReceive(300);
        EXPECT_EQ(BoxTexts(), std::vector<std::string>()) << "a box inside the setter";
        EXPECT_FALSE(form->ReadButton->isEnabled());
        QCoreApplication::processEvents();
        EXPECT_EQ(BoxTexts(), std::vector<std::string>{r.box});
        EXPECT_EQ(form->CommX1->IsOpen(), r.servo);
        EXPECT_TRUE(form->ReadButton->isEnabled());
    }
}

TEST_F(PortChoice, AnOutcomeNotToldBeforeAnotherPortIsChosenOrTheWindowClosesIsNeverTold) {
    const struct {
        const char *name;
        bool close; // else COM1 is chosen
        std::vector<std::string> boxes;
    } rows[] = {
        {"another port chosen", false, {"COM1 does not exist"}},
        {"the window closed", true, {}},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        Stop();
        BlockPort(2);
        StartAndChoose(2);
        form->CommX1->SetTimeOutReceive(300);
        if (r.close) {
            form->close();
        } else {
            form->CommPortNumber->setCurrentIndex(0);
            form->CommPortNumberCloseUp(form->CommPortNumber);
            EXPECT_FALSE(form->ReadButton->isEnabled()) << "COM1 is still opening";
        }
        WaitForPort();
        QCoreApplication::processEvents();
        EXPECT_EQ(BoxTexts(), r.boxes);
    }
}

TEST_F(PortChoice, AnOpenEndedInsideASetterAtStartUpIsToldBeforeTheWindowIsMade) {
    TDeadAddress dead; // takes the connection's whole time, so the setter finds it under way
    ASSERT_GT(dead.Port, 0);
    const std::string address = "rfc2217://127.0.0.1:" + std::to_string(dead.Port);
    ASSERT_EQ(::symlink(address.c_str(), Path("COM1").toUtf8()), 0);
    // Runs in the event loop that the constructor waits in for the port.
    QTimer::singleShot(0, [] { Form1->CommX1->SetTimeOutReceive(300); });
    Start();
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"COM1 could not be opened: no answer"});
}
