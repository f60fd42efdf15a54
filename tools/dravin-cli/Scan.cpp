// scan: which port the servo is on. Every port is first looked at without being opened (an open
// switches a device's control lines, and a port another program holds must hear nothing from
// us); only the free ones are opened and get the Read request, which changes nothing in a servo.
// They are probed at once, each on a thread and a link of its own, so eight silent ports cost
// one wait, not eight.
#include "Commands.h"

#include "ComPorts.h"
#include "FailureWords.h"
#include "FileText.h"
#include "Joined.h"
#include "OpenAbort.h"
#include "PortAssignment.h"
#include "PortDescription.h"
#include "Session.h"
#include "SettingLines.h"
#include "ShownText.h"
#include "Translatable.h"
#include "UsbAdapters.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <thread>

namespace {
struct TScanPort {
    std::string Name;         // "COM3", or the device path of an adapter with no COM number
    std::string Path;         // what is opened
    std::string Device;       // where Path leads (Path itself when it is no link)
    TPortDiagnosis Diagnosis; // the look before the open, or of an open that failed
    bool Probed = false;      // the port was opened and the exchange made
    TExchangeResult Result{JudgeServoRead(0, nullptr)};
    int SameAs = -1; // the earlier port on the same device: probed once, told for both
};

TScanPort PortNamed(std::string name, std::string path) {
    TScanPort port;
    port.Name = std::move(name);
    port.Path = std::move(path);
    std::error_code missing;
    const std::filesystem::path device = std::filesystem::canonical(port.Path, missing);
    // As the port list shows it: where the link points when nothing is there.
    const std::string target = LinkTargetOf(port.Path);
    port.Device = !missing ? device.string() : target.empty() ? port.Path : target;
    return port;
}

// COM1 to COM8, then each adapter present that no COM number leads to.
std::vector<TScanPort> EveryPort() {
    AssignComNumbers(); // an adapter plugged in for the first time is probed under its number
    std::vector<TScanPort> ports;
    for (int n = 1; n <= ComPortCount; ++n)
        ports.push_back(PortNamed(ComPortName(n), ComPortPath(n)));
    std::vector<std::string> present = ByIdLinks();
    for (const std::string &node : UsbSerialNodes())
        present.push_back(node);
    for (const std::string &path : present) {
        TScanPort adapter = PortNamed(path, path);
        const bool numbered = std::any_of(ports.begin(), ports.end(), [&](const TScanPort &p) {
            return p.Device == adapter.Device;
        });
        if (!numbered)
            ports.push_back(std::move(adapter));
    }
    return ports;
}

// The ports given, or nothing (with a usage error said) for a COM number that is none.
std::optional<std::vector<TScanPort>> GivenPorts(const std::vector<std::string> &given) {
    std::vector<TScanPort> ports;
    for (const std::string &port : given) {
        const std::string path = PortPathFor(port);
        if (path.empty()) {
            SayNoSuchPort(port);
            return std::nullopt;
        }
        const int n = ComPortNumber(port);
        ports.push_back(PortNamed(n > 0 ? ComPortName(n) : port, path));
    }
    return ports;
}

void Probe(TScanPort &port, const TCliOptions &options, const std::shared_ptr<TOpenAbort> &abort) {
    if (TSession::StopSignal())
        return; // stopped before this port was opened: its lines stay as they are
    std::unique_ptr<TPortLink> link;
    // The open refuses a port taken since the look, as it refuses any held port.
    if (const TFailure failure = TPortLink::Open(port.Path, link, abort)) {
        port.Diagnosis = DiagnosePort(port.Path, failure.Errno);
        return;
    }
    link->StopWhen([] { return TSession::StopSignal() != 0; });
    port.Probed = true;
    port.Result = options.Target == TTarget::Servo
                      ? ReadServoSetting(*link, options.TimeOutMs)
                      : ReadControllerSetting(*link, options.TimeOutMs);
}

bool Answered(const TScanPort &port) {
    return port.Probed && port.Result.Verdict.Accepted();
}

// The state as a word for scripts.
const char *StateId(const TScanPort &port) {
    if (!port.Probed) {
        switch (port.Diagnosis.State) {
        case TPortState::Ok:
            return "not-probed";
        case TPortState::Missing:
            return "missing";
        case TPortState::NoUart:
            return "no-uart";
        case TPortState::Permission:
            return "permission";
        case TPortState::Busy:
            return "busy";
        case TPortState::NotSerial:
            return "not-serial";
        case TPortState::Failed:
            return "failed";
        }
    }
    switch (port.Result.Verdict.Kind) {
    case TVerdictKind::Accepted:
        return "answered";
    case TVerdictKind::NoEcho:
        return "no-echo";
    case TVerdictKind::EchoOnly:
        return "echo-only";
    case TVerdictKind::NoAnswer:
        return "no-answer";
    case TVerdictKind::WrongEcho:
        return "wrong-echo";
    case TVerdictKind::Late:
        return "slow";
    case TVerdictKind::LineGone:
        return "gone";
    default:
        return "garbled";
    }
}

// The state in words: the verdict's where the port was probed, else the words the port list
// gives it (a busy port's holders with them); as written for JSON, in the user's language for
// a person.
std::string StateWords(const TScanPort &port, TTarget target, TWordsFor reader) {
    const bool person = reader == TWordsFor::Person;
    const auto words = [person](const char *text) {
        return person ? Tr("Cli", text) : std::string(text);
    };
    if (!port.Probed) {
        if (port.Diagnosis.State != TPortState::NoUart)
            return person ? ShownPortState(PortStateText(port.Diagnosis))
                          : PortStateText(port.Diagnosis);
        //: scan's line for a built-in port without a chip; %1: its state, "missing".
        return Filled(words(QT_TRANSLATE_NOOP("Cli", "%1 (no UART behind this built-in port)")),
                      {person ? ShownPortState(port.Diagnosis.Word) : port.Diagnosis.Word});
    }
    if (port.Result.Verdict.Accepted())
        return words(target == TTarget::Servo
                         ? QT_TRANSLATE_NOOP("Cli", "a servo answered")
                         : QT_TRANSLATE_NOOP("Cli", "the universal controller answered"));
    return person ? ShownVerdictWords(port.Result.Verdict.Kind)
                  : VerdictWords(port.Result.Verdict.Kind);
}

// "COM2  /home/ana/.config/dravin/COM2 -> /dev/ttyUSB0": what a line starts with, its port and
// where that leads.
struct TPortColumns {
    std::string Name;
    std::string Where;
};

TPortColumns ColumnsOf(const TScanPort &port) {
    const std::string path = Escaped(port.Path), device = Escaped(port.Device);
    return {ShownText(port.Name), path == device ? path : path + " -> " + device};
}

// The characters a terminal shows for UTF-8 `text` (escaped text is UTF-8 throughout).
std::size_t ShownWidth(const std::string &text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

struct TColumnWidths {
    std::size_t Name = 0;
    std::size_t Where = 0;
};

// The widest name and the widest "where" of `ports`, so that the columns line up when a port
// is named by its device path.
TColumnWidths ColumnWidths(const std::vector<TScanPort> &ports) {
    TColumnWidths widths;
    for (const TScanPort &port : ports) {
        const TPortColumns columns = ColumnsOf(port);
        widths.Name = std::max(widths.Name, ShownWidth(columns.Name));
        widths.Where = std::max(widths.Where, ShownWidth(columns.Where));
    }
    return widths;
}

std::string Padded(const std::string &text, std::size_t width) {
    const std::size_t shown = ShownWidth(text);
    return shown >= width ? text : text + std::string(width - shown, ' ');
}

void PrintPort(const TScanPort &port, const TCliOptions &options, const TColumnWidths &widths) {
    const std::string path = Escaped(port.Path), device = Escaped(port.Device);
    const TDravin set = Answered(port) ? SettingOf(port.Result.Block) : TDravin{};
    if (!options.Json) {
        const std::string words = StateWords(port, options.Target, TWordsFor::Person);
        const TPortColumns columns = ColumnsOf(port);
        std::printf("%s  %s  %s%s\n", Padded(columns.Name, widths.Name).c_str(),
                    Padded(columns.Where, widths.Where).c_str(), words.c_str(),
                    Answered(port) ? (": " + Joined(SettingLines(set), " ")).c_str() : "");
        return;
    }
    QJsonObject object{
        {"port", QString::fromStdString(ShownText(port.Name))},
        {"path", QString::fromStdString(path)},
        {"device", QString::fromStdString(device)},
        {"state", StateId(port)},
        {"words", QString::fromStdString(StateWords(port, options.Target, TWordsFor::Script))}};
    if (!port.Probed && port.Diagnosis.State == TPortState::Busy)
        object.insert("holder", QString::fromStdString(port.Diagnosis.Holders)); // escaped
    if (Answered(port))
        object.insert(
            "setting",
            QJsonDocument::fromJson(QByteArray::fromStdString(SettingJson(set))).object());
    std::printf("%s\n", QJsonDocument(object).toJson(QJsonDocument::Compact).constData());
}

// Below the ports: for those whose answers may have gone to another process, who that may be where
// this user cannot see it, once for them all. A script's output stays as it is: with --json the
// words go where the plan went.
void TellUnseenHolders(const std::vector<TScanPort> &ports, const TPortHolders &holders,
                       const TCliOptions &options) {
    std::vector<std::string> paths;
    std::string names;
    for (const TScanPort &port : ports)
        if (port.SameAs < 0 && port.Probed && MayBeTakenElsewhere(port.Result.Verdict.Kind)) {
            paths.push_back(port.Path);
            names += (names.empty() ? "" : ", ") + ShownText(port.Name);
        }
    if (paths.empty())
        return;
    if (const std::string hint = UnseenHolderHint(paths, names, &holders); !hint.empty())
        std::fprintf(options.Json ? stderr : stdout, "%s\n", hint.c_str());
}
} // namespace

int RunScan(const TCliOptions &options) {
    // Caught from the start; a signal gives up the opens under way (a remote port's may take
    // seconds) and ends the waits for the answers.
    const TTerminationSignals caught({SIGINT, SIGTERM, SIGHUP});
    const std::shared_ptr<TOpenAbort> stop = TOpenAbort::Watching(caught.CaughtFd());
    std::optional<std::vector<TScanPort>> given =
        options.Ports.empty() ? EveryPort() : GivenPorts(options.Ports);
    if (!given)
        return ExitUsage;
    std::vector<TScanPort> &ports = *given;
    // One look at /proc for every port: on a loaded machine each look takes a while.
    const TPortHolders holders;
    std::vector<TScanPort *> probed;
    std::string names;
    for (std::size_t i = 0; i < ports.size(); ++i) {
        for (std::size_t j = 0; j < i && ports[i].SameAs < 0; ++j)
            if (ports[j].Device == ports[i].Device)
                ports[i].SameAs = static_cast<int>(j);
        if (ports[i].SameAs >= 0)
            continue;
        ports[i].Diagnosis = DiagnosePort(ports[i].Path, 0, &holders);
        if (ports[i].Diagnosis.State == TPortState::Ok) {
            probed.push_back(&ports[i]);
            names += (names.empty() ? "" : ", ") + ShownText(ports[i].Name);
        }
    }
    const bool servo = options.Target == TTarget::Servo;
    const bool many = probed.size() > 1;
    std::string plan;
    if (probed.empty())
        plan = Tr("Cli", "No port to probe: each is busy, missing, refused or no serial line.");
    else if (servo)
        //: %1: the ports, "COM1, COM2"; %2: the time-out in milliseconds.
        plan = many ? Tr("Cli", "Probing %1 at once: a Read request each, %2 ms for the answer.")
                    //: %1: the port, "COM1"; %2: the time-out in milliseconds.
                    : Tr("Cli", "Probing %1: a Read request each, %2 ms for the answer.");
    else
        //: %1: the ports, "COM1, COM2"; %2: the time-out in milliseconds.
        plan = many ? Tr("Cli", "Listening on %1 at once for the universal controller's frame, "
                                "%2 ms.")
                    //: %1: the port, "COM1"; %2: the time-out in milliseconds.
                    : Tr("Cli", "Listening on %1 for the universal controller's frame, %2 ms.");
    plan = Filled(plan, {names, std::to_string(options.TimeOutMs)});
    if (!options.Quiet) {
        std::fprintf(options.Json ? stderr : stdout, "%s\n", plan.c_str());
        std::fflush(nullptr);
    }

    {
        std::vector<std::jthread> probes;
        for (TScanPort *port : probed)
            probes.emplace_back([port, &options, &stop] { Probe(*port, options, stop); });
    }
    if (TSession::StopSignal())
        //: %1: the command, "scan"; %2: the signal's name without SIG, "INT".
        return TSession::Stopped(
            "scan", Tr("Cli", "dravin-cli: %1: stopped by SIG%2 while probing the ports"));
    for (TScanPort &port : ports)
        if (port.SameAs >= 0) {
            const TScanPort &first = ports[static_cast<std::size_t>(port.SameAs)];
            port.Diagnosis = first.Diagnosis;
            port.Probed = first.Probed;
            port.Result = first.Result;
        }
    const TColumnWidths widths = ColumnWidths(ports);
    for (const TScanPort &port : ports)
        PrintPort(port, options, widths);
    TellUnseenHolders(ports, holders, options);
    const bool anyProbed =
        std::any_of(ports.begin(), ports.end(), [](const TScanPort &p) { return p.Probed; });
    if (std::any_of(ports.begin(), ports.end(), Answered))
        return ExitDone;
    return anyProbed ? ExitNoAnswer : ExitPort;
}
