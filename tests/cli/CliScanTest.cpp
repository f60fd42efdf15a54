// dravin-cli scan over eight COM numbers of a program folder of the test's own, one kind of port
// behind each: what it says of each, what reaches each line, its exit status, and that the
// ports are probed at once.
#include "CliFixture.h"
#include "PortHolder.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <algorithm>
#include <chrono>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace {
using Clock = std::chrono::steady_clock;

class CliScan : public Cli {
protected:
    void SetUp() override {
        Cli::SetUp();
        ASSERT_NO_FATAL_FAILURE(MakeProgramFolder(program));
        ASSERT_NO_FATAL_FAILURE(OpenProgramFolderToAll()); // root runs the scan as nobody
    }

    // A simulated servo (paced at 1200 bit/s, as a real line is) on COMn, its line open to all.
    ServoSim &SimOn(int n, Fault fault = Fault::None) {
        auto &made = sims[n] =
            std::make_unique<ServoSim>(servosim::Options{true, 1200, Role::Servo, 0});
        made->SetSetting(SimSetting);
        made->SetFault(fault);
        EXPECT_TRUE(made->MakeLink(Com(n).toStdString()));
        EXPECT_EQ(::chmod(made->SlavePath().c_str(), 0666), 0);
        return *made;
    }

    QString Com(int n) const { return folder.filePath(QStringLiteral("prog/COM%1").arg(n)); }

    // Permission bits do not stop root: run by root, the scan runs as the user nobody, to whom
    // a line of mode 0600 is closed (and another user's open files are hidden).
    static QStringList AsScanUser() { return ::getuid() == 0 ? AsNobody() : QStringList{}; }

    // The copy in the test's program folder, run as AsScanUser.
    TRun Scan(const QStringList &args) {
        return RunInFolder(AsScanUser() + QStringList{program, "scan"} + args);
    }

    QString program;
    std::map<int, std::unique_ptr<ServoSim>> sims;
};

// The objects of --json by port name; empty when a line is no JSON object.
std::map<QString, QJsonObject> ObjectsOf(const QByteArray &out) {
    std::map<QString, QJsonObject> objects;
    for (const QByteArray &line : out.split('\n')) {
        if (line.isEmpty())
            continue;
        const QJsonDocument document = QJsonDocument::fromJson(line);
        if (!document.isObject())
            return {};
        objects[document.object().value("port").toString()] = document.object();
    }
    return objects;
}

// A port's line of scan's text: the column its words start at (-1: no such line), and the
// words, a busy port's holder left out.
struct TTextLine {
    qsizetype WordsAt;
    QString Words;
};

std::vector<TTextLine> TextLines(const QByteArray &out) {
    static const QRegularExpression port(QStringLiteral(R"(^COM\d  \S+(?: -> \S+)? +(\S.*)$)"));
    static const QRegularExpression holder(QStringLiteral(R"(^busy: .+ \(PID \d+\)$)"));
    std::vector<TTextLine> lines;
    for (const QByteArray &line : out.split('\n')) {
        if (line.isEmpty() || line.startsWith("Probing "))
            continue;
        const QRegularExpressionMatch m = port.match(QString::fromUtf8(line));
        lines.push_back(m.hasMatch() ? TTextLine{m.capturedStart(1),
                                                 m.captured(1).replace(holder, "busy: HOLDER")}
                                     : TTextLine{-1, QString::fromUtf8(line)});
    }
    return lines;
}

// The sample of `dravin-cli scan` in the README, after its command line.
QByteArray ReadmeScanSample() {
    QFile readme(DRAVIN_README);
    if (!readme.open(QIODevice::ReadOnly))
        return {};
    const QByteArray text = readme.readAll(), command = "$ dravin-cli scan\n";
    const qsizetype start = text.indexOf(command), end = text.indexOf("```", start);
    return start < 0 || end < 0 ? QByteArray()
                                : text.mid(start + command.size(), end - start - command.size());
}
} // namespace

TEST_F(CliScan, TellsEachKindOfPortAndSendsOnlyTheReadRequestToFreeOnes) {
    SimOn(1);
    SimOn(2, Fault::EchoOnly);
    SimOn(3, Fault::Silence);
    SimOn(4, Fault::Noise);
    ServoSim &held = SimOn(5);
    ASSERT_TRUE(QFile::link(folder.filePath("none"), Com(6)));
    ServoSim &refused = SimOn(7);
    ASSERT_EQ(::chmod(refused.SlavePath().c_str(), 0600), 0);
    ASSERT_TRUE(QFile::link("/dev/null", Com(8)));
    QProcess holder;
    ASSERT_TRUE(HoldPort(holder, Com(5)));

    const TRun text = Scan({});
    EXPECT_EQ(text.exit, 0) << text.err.toStdString();
    const QList<QByteArray> lines = text.out.split('\n');
    EXPECT_EQ(lines.value(0), "Probing COM1, COM2, COM3, COM4 at once: a Read request each, 237 "
                              "ms for the answer.")
        << text.out.toStdString();
    EXPECT_TRUE(lines.value(1).startsWith("COM1 ") &&
                lines.value(1).endsWith("a servo answered: 2 3 7 4 2 9 1850 1150"))
        << text.out.toStdString();

    // The README's sample shows COM1 to COM8 as scan shows them: the words in one column, each
    // what scan says of such a port (here with another holder).
    const std::vector<TTextLine> printed = TextLines(text.out),
                                 sample = TextLines(ReadmeScanSample());
    ASSERT_EQ(sample.size(), 8u) << ReadmeScanSample().toStdString();
    for (const TTextLine &line : sample) {
        SCOPED_TRACE(line.Words.toStdString());
        EXPECT_EQ(line.WordsAt, sample.front().WordsAt);
        EXPECT_TRUE(std::any_of(printed.begin(), printed.end(), [&](const TTextLine &p) {
            return p.Words == line.Words;
        })) << text.out.toStdString();
    }

    const TRun json = Scan({"--json"});
    EXPECT_EQ(json.exit, 0) << json.err.toStdString();
    EXPECT_TRUE(json.err.startsWith("Probing COM1, COM2, COM3, COM4 at once"))
        << json.err.toStdString();
    const std::map<QString, QJsonObject> objects = ObjectsOf(json.out);
    const struct {
        int com;
        const char *state;
        const char *words; // a part of what the line says
        int requests;      // Read requests the line got from the two scans
    } rows[] = {
        {1, "answered", "a servo answered", 2},
        {2, "echo-only", "only the echo came back", 2},
        {3, "no-echo", "not even the echo", 2},
        // Asked at once on the just-opened line, and again on a quiet one after the noise.
        {4, "wrong-echo", "bytes other than the request came back", 4},
        {5, "busy", "busy: sleep (PID", 0},
        {6, "missing", "missing", 0},
        {7, "permission", "permission", 0},
        {8, "not-serial", "not a serial device", 0},
    };
    ASSERT_EQ(objects.size(), 8u) << json.out.toStdString();
    for (const auto &r : rows) {
        const QString name = QStringLiteral("COM%1").arg(r.com);
        SCOPED_TRACE(name.toStdString());
        const QJsonObject object = objects.at(name);
        EXPECT_EQ(object.value("state").toString(), r.state);
        EXPECT_EQ(object.value("path").toString(), Com(r.com));
        EXPECT_TRUE(object.value("words").toString().contains(r.words))
            << object.value("words").toString().toStdString();
        EXPECT_TRUE(text.out.contains(r.words)) << text.out.toStdString();
        if (sims.count(r.com)) {
            EXPECT_EQ(object.value("device").toString().toStdString(), sims[r.com]->SlavePath());
            sims[r.com]->WaitIdle(1000);
            EXPECT_EQ(sims[r.com]->Received(), servosim::Bytes(std::size_t(r.requests), 0xC5));
        }
    }
    EXPECT_EQ(objects.at("COM5").value("holder").toString(),
              QStringLiteral("sleep (PID %1)").arg(holder.processId()));
    const QJsonObject setting = objects.at("COM1").value("setting").toObject();
    EXPECT_EQ(setting.value("Damping").toInt(), 2);
    EXPECT_EQ(setting.value("UpperEnd").toInt(), 1850);
    EXPECT_EQ(setting.value("LowerEnd").toInt(), 1150);
    EXPECT_FALSE(objects.at("COM2").contains("setting"));
    EXPECT_TRUE(held.Received().empty());
    EXPECT_TRUE(refused.Received().empty());

    // A line another program of the same user merely has open, with no lock that would stop our
    // open: only the look before the open keeps the request off it.
    ServoSim heldOpen(servosim::Options{true, 1200, Role::Servo, 0});
    ASSERT_EQ(::chmod(heldOpen.SlavePath().c_str(), 0666), 0);
    QProcess openHolder;
    ASSERT_TRUE(
        HoldPortOpen(openHolder, QString::fromStdString(heldOpen.SlavePath()), AsScanUser()));

    // A line the scan itself holds open, without a lock, through a descriptor handed down to it:
    // a holder as another program would be.
    ServoSim handedDown(servosim::Options{true, 1200, Role::Servo, 0});
    ASSERT_EQ(::chmod(handedDown.SlavePath().c_str(), 0666), 0);
    const int inherited = ::open(handedDown.SlavePath().c_str(), O_RDWR | O_NOCTTY); // no CLOEXEC
    ASSERT_GE(inherited, 0);

    // The ports given only, and the exit status by what they were. Two names of one device (a
    // COM number and the line it leads to) probe it once and tell both.
    const QString line1 = QString::fromStdString(sims[1]->SlavePath()),
                  openLine = QString::fromStdString(heldOpen.SlavePath()),
                  handedLine = QString::fromStdString(handedDown.SlavePath());
    const struct {
        const char *name;
        QStringList args;
        int exit;
        std::map<QString, QString> states; // by port
        int com1Requests;                  // the Read requests COM1's line heard
    } runs[] = {
        {"silent and echo only",
         {"-p", "COM3", "--port", "com2", "--json"},
         4,
         {{"COM2", "echo-only"}, {"COM3", "no-echo"}},
         0},
        {"busy, missing and refused",
         {"-p", "COM5", "-p", "COM6", "-p", "COM7", "--json"},
         3,
         {{"COM5", "busy"}, {"COM6", "missing"}, {"COM7", "permission"}},
         0},
        {"a device path", {"-p", Com(1), "--json"}, 0, {{Com(1), "answered"}}, 1},
        {"a COM number and its line",
         {"-p", "COM1", "-p", line1, "--json"},
         0,
         {{"COM1", "answered"}, {line1, "answered"}},
         1},
        {"held open, no lock", {"-p", openLine, "--json"}, 3, {{openLine, "busy"}}, 0},
        {"held open by the scan itself",
         {"-p", handedLine, "--json"},
         3,
         {{handedLine, "busy"}},
         0},
        {"no such COM number", {"-p", "COM9", "--json"}, 2, {}, 0},
        {"a trace", {"--trace", "DIR/trace.txt"}, 2, {}, 0},
    };
    for (const auto &r : runs) {
        SCOPED_TRACE(r.name);
        sims[1]->ClearReceived();
        const TRun run = Scan(r.args);
        EXPECT_EQ(run.exit, r.exit) << run.err.toStdString();
        std::map<QString, QString> states;
        for (const auto &[port, object] : ObjectsOf(run.out))
            states[port] = object.value("state").toString();
        EXPECT_EQ(states, r.states) << run.out.toStdString();
        sims[1]->WaitIdle(1000);
        EXPECT_EQ(sims[1]->Received(), servosim::Bytes(std::size_t(r.com1Requests), 0xC5));
    }
    ::close(inherited);
    EXPECT_TRUE(held.Received().empty());
    EXPECT_TRUE(heldOpen.Received().empty());
    EXPECT_TRUE(handedDown.Received().empty());
    for (QProcess *p : {&holder, &openHolder}) {
        p->kill();
        p->waitForFinished();
    }
}

TEST_F(CliScan, ProbesEightPortsAtOnce) {
    // When each line heard the request: probed at once, they all hear it within a few
    // milliseconds (a sanitizer build on a loaded machine may stretch that); one after another,
    // each a whole wait (237 ms) after the last, 1.6 s from the first to the last.
    std::mutex lock;
    std::vector<Clock::time_point> heard;
    for (int n = 1; n <= 8; ++n)
        SimOn(n, n == 5 ? Fault::None : Fault::Silence)
            .SetReceiveObserver([&](const servosim::Bytes &) {
                const std::lock_guard<std::mutex> hold(lock);
                heard.push_back(Clock::now());
            });
    const TRun run = Scan({"--json"});
    EXPECT_EQ(run.exit, 0) << run.err.toStdString();
    EXPECT_EQ(ObjectsOf(run.out).at("COM5").value("state").toString(), "answered");
    const std::lock_guard<std::mutex> hold(lock);
    ASSERT_EQ(heard.size(), 8u);
    const auto [first, last] = std::minmax_element(heard.begin(), heard.end());
    const double spreadMs = std::chrono::duration<double, std::milli>(*last - *first).count();
    EXPECT_LT(spreadMs, 400.0);
    // How long the scan takes (within a second) is the bench's figure.
}

TEST_F(CliScan, ListensForTheUniversalControllersFrameAndAcknowledgesIt) {
    // The controller sends first, when its key is pressed: here every 300 ms until the scan has
    // heard it, so the frame cannot be missed while the port is being opened.
    ServoSim controller(servosim::Options{true, 1200, Role::Controller, 0});
    ASSERT_TRUE(controller.MakeLink(Com(2).toStdString()));
    ASSERT_EQ(::chmod(controller.SlavePath().c_str(), 0666), 0);
    for (int i = 1; i <= 10; ++i)
        controller.After(std::chrono::milliseconds(300 * i), [&controller] {
            if (controller.Received().empty())
                controller.ControllerSend(ServoSim::ControllerFrame(SimSetting));
        });
    const TRun run = Scan({"-t", "controller", "-p", "COM2", "--timeout", "5000", "--json"});
    EXPECT_EQ(run.exit, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.startsWith("Listening on COM2")) << run.err.toStdString();
    const QJsonObject object = ObjectsOf(run.out)["COM2"];
    EXPECT_EQ(object.value("state").toString(), "answered");
    EXPECT_EQ(object.value("words").toString(), "the universal controller answered");
    EXPECT_EQ(object.value("setting").toObject().value("UpperEnd").toInt(), 1850);
    EXPECT_TRUE(controller.WaitReceived(1, 1000));
    EXPECT_EQ(controller.Received(), servosim::Bytes{0x06}) << "the acknowledge, and nothing else";
}

TEST_F(CliScan, TheColumnsLineUpWhenAPortIsNamedByItsDevicePath) {
    SimOn(1);
    SimOn(2, Fault::Silence);
    const TRun run = Scan({"-p", "COM2", "-p", Com(1)});
    EXPECT_EQ(run.exit, 0) << run.err.toStdString();
    const QList<QByteArray> lines = run.out.split('\n');
    ASSERT_GE(lines.size(), 3) << run.out.toStdString();
    const QByteArray silent = lines[1], answered = lines[2];
    ASSERT_TRUE(silent.startsWith("COM2 ") && answered.startsWith(Com(1).toUtf8() + " "))
        << run.out.toStdString();
    // The path each leads to, and the words, each in a column of its own.
    const QByteArray where = folder.path().toUtf8();
    EXPECT_EQ(silent.indexOf(where, 1), answered.indexOf(where, 1)) << run.out.toStdString();
    EXPECT_EQ(silent.indexOf("nothing came back"), answered.indexOf("a servo answered"))
        << run.out.toStdString();
}
