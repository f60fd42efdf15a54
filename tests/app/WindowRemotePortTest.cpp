// The window on a COM number bound to a remote port: the connection is made while the window
// goes on painting and answering, a port that cannot be had is told in its own words, and a
// close or a termination signal during the connection ends it at once.
#include "FormFixture.h"

#include "ModalDialogs.h"
#include "RemoteServers.h"
#include "ServoSim.h"
#include "TerminationSignals.h"

#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <csignal>
#include <iostream>

namespace {
// Ticks every 50 ms and keeps the longest time the event loop let it wait.
class TTicker {
public:
    TTicker() {
        timer_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            longest_ = std::max(longest_, since_.restart());
            ++Ticks;
        });
        since_.start();
        timer_.start(50);
    }
    // Up to now, the wait since the last tick included.
    qint64 LongestGapMs() const { return std::max(longest_, since_.elapsed()); }
    int Ticks = 0;

private:
    QTimer timer_;
    QElapsedTimer since_;
    qint64 longest_ = 0;
};

class WindowRemotePort : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        QObject::connect(&endSignals, &TTerminationSignals::Raised, [] {
            if (Form1)
                Form1->EndSession();
        });
    }
    void TearDown() override {
        ResumeModalDialogs();
        FormTest::TearDown();
    }

    void Bind(int n, const std::string &address) const {
        ASSERT_EQ(::symlink(address.c_str(), Path(QStringLiteral("COM%1").arg(n)).toUtf8()), 0);
    }
    // A window on a port that cannot open, with COM2 bound to `address` and chosen in the list.
    void ChooseRemote(const std::string &address) {
        StartShownWithoutPort();
        Bind(2, address);
        boxes.clear();
        form->CommPortNumber->setCurrentIndex(1);
        form->CommPortNumberCloseUp(form->CommPortNumber);
    }
    // A window started anew on COM1 bound to `address`, which opened ("COM1 Completion").
    void StartOnCom1(const std::string &address) {
        Stop();
        ::unlink(Path("COM1").toUtf8());
        QFile::remove(Path("Pelgra.ini"));
        Bind(1, address);
        boxes.clear();
        Start();
        ASSERT_FALSE(boxes.empty());
        ASSERT_EQ(boxes[0].FixedText(), "COM1 Completion");
        boxes.clear();
    }
    // Runs the event loop until a box is up or `limitMs` has passed.
    void WaitForBox(int limitMs) {
        QElapsedTimer waited;
        waited.start();
        while (boxes.empty() && waited.elapsed() < limitMs)
            QTest::qWait(10);
    }

    TTerminationSignals endSignals{SIGTERM, SIGINT, SIGHUP};
};

std::string Rfc2217(int port) {
    return "rfc2217://127.0.0.1:" + std::to_string(port);
}
} // namespace

TEST_F(WindowRemotePort, TheWindowGoesOnWhileThePortConnectsAndTheFailureIsToldInItsWords) {
    TDeadAddress dead;
    ASSERT_GT(dead.Port, 0);
    TPortServer silent, hangup, stubborn;
    for (TPortServer *server : {&silent, &hangup, &stubborn}) {
        REQUIRE_SERVER(*server, server->Helper({server == &silent   ? "silent"
                                                : server == &hangup ? "hangup"
                                                                    : "stubborn"}));
    }
    const struct {
        const char *name;
        int port;
        int slowestMs; // how long the open takes at least, so the wait is a real one
        const char *heading, *words;
    } rows[] = {
        {"a server that accepts and says nothing", silent.Port, 1500,
         "COM2 could not be opened: silent server", "took the connection and said nothing"},
        {"a host that does not answer", dead.Port, 2500, "COM2 could not be opened: no answer",
         "did not answer the connection to port"},
        {"a server that closes the connection while it is offered telnet", hangup.Port, 0,
         "COM2 could not be opened: connection closed", "closed the connection"},
        // The server's own values, which only it could have named.
        {"a server that applies another bit rate", stubborn.Port, 0,
         "COM2 could not be opened: line settings refused",
         "the server applied 9600 bit/s where 1200 bit/s was asked for the bit rate"},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        Stop();
        ::unlink(Path("COM2").toUtf8());
        TTicker ticker;
        QElapsedTimer open;
        open.start();
        ChooseRemote(Rfc2217(r.port));
        EXPECT_LT(open.elapsed(), 500) << "the choice waited for the connection";
        EXPECT_TRUE(form->CommX1->Opening());
        EXPECT_FALSE(form->ReadButton->isEnabled());
        EXPECT_FALSE(form->WriteButton->isEnabled());
        EXPECT_FALSE(form->AllResetButton->isEnabled());
        WaitForBox(10000);
        EXPECT_GE(open.elapsed(), r.slowestMs);
        EXPECT_LT(ticker.LongestGapMs(), 400) << "the event loop stood still";
        EXPECT_GE(ticker.Ticks, int(open.elapsed() / 100));
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].FixedText(), r.heading);
        EXPECT_TRUE(boxes[0].text.contains(r.words)) << boxes[0].text.toStdString();
        EXPECT_EQ(boxes[0].type, TMsgDlgType::mtWarning);
        EXPECT_FALSE(form->CommX1->IsOpen());
        EXPECT_TRUE(form->ReadButton->isEnabled());
        EXPECT_TRUE(form->AllResetButton->isEnabled());
    }
}

TEST_F(WindowRemotePort, ACloseOrATerminationSignalDuringTheConnectionEndsAtOnce) {
    TDeadAddress dead;
    ASSERT_GT(dead.Port, 0);
    TPortServer silent;
    if (!silent.Helper({"silent"}))
        GTEST_SKIP() << silent.Why.toStdString();
    enum TWhen {
        StartUp,       // before the window shows
        ChosenInList,  // once the window is up, the port chosen in its list
        CommandReopens // a command opens again the port whose device went away
    };
    const struct {
        const char *name;
        TWhen when;
        bool bySignal; // else by the close box
        int port;      // what COM2 stands for when chosen in the list
    } rows[] = {
        {"the close box", ChosenInList, false, dead.Port},
        {"a termination signal", ChosenInList, true, dead.Port},
        {"the close box while the server's telnet answer is awaited", ChosenInList, false,
         silent.Port},
        {"a termination signal at start-up", StartUp, true, dead.Port},
        {"a termination signal while a command connects again", CommandReopens, true, dead.Port},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        Stop();
        ::unlink(Path("COM1").toUtf8());
        ::unlink(Path("COM2").toUtf8());
        QFile::remove(Path("Pelgra.ini")); // the last row's window chose COM2
        boxes.clear();
        QElapsedTimer ending;
        const auto endSoon = [&ending] {
            QTimer::singleShot(300, [&ending] {
                ending.start();
                std::raise(SIGTERM);
            });
        };
        if (r.when == StartUp) {
            Bind(1, Rfc2217(dead.Port));
            endSoon();
            Start();
        } else if (r.when == CommandReopens) {
            // A port server in front of a simulated servo, then gone: its port no longer
            // answers, and the next command's connection waits for it.
            servosim::ServoSim sim({false, 1200, servosim::Role::Servo, 0});
            TPortServer server;
            const bool started =
                server.Ser2net(folder.path(), sim.SlavePath(), "telnet(rfc2217),tcp", "9600n81");
            if (!started && server.Missing) {
                std::cout << "skipped: " << server.Why.toStdString() << "\n";
                continue;
            }
            ASSERT_TRUE(started) << server.Why.toStdString();
            Bind(1, Rfc2217(server.Port));
            Start();
            form->show();
            ASSERT_TRUE(form->CommX1->IsOpen());
            boxes.clear();
            server.Kill();
            QTRY_VERIFY_WITH_TIMEOUT(form->CommX1->LineGone(), 3000);
            TDeadAddress gone(server.Port);
            ASSERT_EQ(gone.Port, server.Port);
            endSoon();
            form->ReadButtonClick(nullptr);
            EXPECT_FALSE(form->isVisible());
        } else {
            ChooseRemote(Rfc2217(r.port));
            QTest::qWait(300);
            ASSERT_TRUE(form->CommX1->Opening());
            ending.start();
            if (r.bySignal)
                std::raise(SIGTERM);
            else
                form->close();
            QTRY_VERIFY_WITH_TIMEOUT(!form->isVisible(), 2000);
        }
        EXPECT_LT(ending.elapsed(), 1000);
        EXPECT_FALSE(form->CommX1->Opening());
        EXPECT_FALSE(form->CommX1->IsOpen());
        QTest::qWait(100);
        EXPECT_TRUE(boxes.empty())
            << "a box for a connection given up: " << boxes.front().text.toStdString();
    }
}

// A universal controller that asks for the setting and is gone, closed or reset, before the
// answer could go out: the command fails with a box that says so, as it does for any failure.
TEST_F(WindowRemotePort, AnAnswerTheControllerNeverGotIsAFailureBox) {
    answer = [](const QString &) { return int(mrAbort); };
    for (const char *ending : {"close", "reset"}) {
        SCOPED_TRACE(ending);
        TPortServer server;
        REQUIRE_SERVER(server, server.Helper({"request", ending, "1000"}));
        ASSERT_NO_FATAL_FAILURE(StartOnCom1("socket://127.0.0.1:" + std::to_string(server.Port)));
        form->TargetButton2->setChecked(true);
        form->WriteButtonClick(nullptr);
        const auto failure = std::find_if(boxes.begin(), boxes.end(), [](const ShownBox &box) {
            return box.FixedText() == "Communication failed";
        });
        ASSERT_NE(failure, boxes.end());
        EXPECT_TRUE(failure->text.contains("the line was lost before the answer was sent; the "
                                           "universal controller did not get the setting."))
            << failure->text.toStdString();
    }
}

// A raw server that closes each connection before a word is found by the first exchange, not by
// the open: the window's failure box tells it in the server's own words, as the command line
// does, not as a device gone.
TEST_F(WindowRemotePort, ARawServerThatClosesAtOnceIsToldInItsOwnWordsByTheExchange) {
    answer = [](const QString &) { return int(mrAbort); };
    TPortServer closer;
    REQUIRE_SERVER(closer, closer.Helper({"closer"}));
    ASSERT_NO_FATAL_FAILURE(StartOnCom1("socket://127.0.0.1:" + std::to_string(closer.Port)));
    form->ReadButtonClick(nullptr);
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes[0].FixedText(), "Communication failed");
    EXPECT_TRUE(boxes[0].text.contains("closed the connection at once (it serves one client at a "
                                       "time, or is still releasing the device)"))
        << boxes[0].text.toStdString();
}
