#include "CliOptions.h"

#include <QCommandLineParser>
#include <cstdio>
#include <map>
#include <set>

namespace {
const char *const Usage = R"(Usage:
  dravin-cli ports [--bind COMn PATH | --unbind COMn]
  dravin-cli read    --port P [--target servo|controller] [--output FILE] [--json]
  dravin-cli program --port P [--target servo|controller] FILE [--no-verify]
  dravin-cli erase   --port P [--no-verify]
  dravin-cli verify  --port P FILE
  dravin-cli batch   --port P FILE [--count N] [--log FILE.csv]
Options everywhere: --trace FILE, --timeout MS (default 3000), --quiet, --help, --version

P is COM1 to COM8 (as the window names its ports) or a device path such as
/dev/ttyUSB0 or /dev/serial/by-id/... FILE is a set-up file as the window's Save
writes it (a settings file is taken too; its ninth line is ignored); - is standard
input or output.

Exit status: 0 done; 1 the device answered wrongly, or a verify found a difference;
2 usage error or bad file; 3 the port cannot be opened; 4 no answer in time.
)";

// What each subcommand takes beyond the options every one takes.
const std::map<QString, std::set<QString>> Takes = {
    {"ports", {"bind", "unbind"}},
    {"read", {"port", "target", "output", "json"}},
    {"program", {"port", "target", "no-verify", "file"}},
    {"erase", {"port", "no-verify"}},
    {"verify", {"port", "file"}},
    {"batch", {"port", "file", "count", "log"}},
};

bool Fail(int &exit, const QString &why) {
    std::fprintf(stderr, "dravin-cli: %s\nTry 'dravin-cli --help'.\n", qPrintable(why));
    exit = ExitUsage;
    return false;
}

std::optional<int> Number(const QString &text, int low, int high) {
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value < low || value > high)
        return std::nullopt;
    return value;
}
} // namespace

std::optional<TCliOptions> ParseCommandLine(const QStringList &arguments, int &exit) {
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption port("port", "", "P"), target("target", "", "TARGET"),
        output("output", "", "FILE"), json("json", ""), noVerify("no-verify", ""),
        count("count", "", "N"), log("log", "", "FILE"), trace("trace", "", "FILE"),
        timeout("timeout", "", "MS"), quiet("quiet", ""), help({"h", "help"}, ""),
        version({"v", "version"}, ""), bind("bind", "", "COMn"), unbind("unbind", "", "COMn");
    parser.addOptions({port, target, output, json, noVerify, count, log, trace, timeout, quiet,
                       help, version, bind, unbind});
    if (!parser.parse(arguments)) {
        Fail(exit, parser.errorText());
        return std::nullopt;
    }
    exit = ExitDone;
    if (parser.isSet(help)) {
        std::fputs(Usage, stdout);
        return std::nullopt;
    }
    if (parser.isSet(version)) {
        std::printf("dravin-cli %s\n", DRAVIN_VERSION);
        return std::nullopt;
    }

    TCliOptions o;
    const QStringList words = parser.positionalArguments();
    if (words.isEmpty()) {
        Fail(exit, "no command given");
        return std::nullopt;
    }
    o.Command = words[0];
    const auto takes = Takes.find(o.Command);
    if (takes == Takes.end()) {
        Fail(exit, "unknown command '" + o.Command + "'");
        return std::nullopt;
    }
    const std::set<QString> &allowed = takes->second;
    for (const QString &name : parser.optionNames()) {
        const QString longName = name == "h" ? "help" : name == "v" ? "version" : name;
        const bool everywhere = longName == "trace" || longName == "timeout" || longName == "quiet";
        if (!everywhere && !allowed.count(longName)) {
            Fail(exit, "--" + longName + " is not an option of " + o.Command);
            return std::nullopt;
        }
    }
    o.Bind = parser.value(bind);
    o.Unbind = parser.value(unbind);
    if (parser.isSet(bind) && parser.isSet(unbind)) {
        Fail(exit, "--bind and --unbind go one at a time");
        return std::nullopt;
    }
    // ports --bind COMn PATH: the device path stands where a file would.
    const bool takesFile = allowed.count("file") > 0 || parser.isSet(bind);
    if (words.size() > (takesFile ? 2 : 1)) {
        Fail(exit, "too many arguments for " + o.Command);
        return std::nullopt;
    }
    if (takesFile) {
        if (words.size() < 2) {
            Fail(exit, parser.isSet(bind)
                           ? QString("--bind needs the device path after COMn")
                           : o.Command + " needs a set-up file (or - for standard input)");
            return std::nullopt;
        }
        o.File = words[1];
    }
    if (allowed.count("port")) {
        if (!parser.isSet(port) || parser.value(port).isEmpty()) {
            Fail(exit, o.Command + " needs --port (COM1 to COM8 or a device path)");
            return std::nullopt;
        }
        o.Port = parser.value(port);
    }
    if (parser.isSet(target)) {
        const QString t = parser.value(target);
        if (t != "servo" && t != "controller") {
            Fail(exit, "--target is servo or controller, not '" + t + "'");
            return std::nullopt;
        }
        o.Target = t == "servo" ? TTarget::Servo : TTarget::Controller;
    }
    o.Output = parser.value(output);
    o.Json = parser.isSet(json);
    o.Verify = !parser.isSet(noVerify);
    if (parser.isSet(count)) {
        const auto n = Number(parser.value(count), 1, 1000000);
        if (!n) {
            Fail(exit, "--count is a number of servos from 1");
            return std::nullopt;
        }
        o.Count = *n;
    }
    o.Log = parser.value(log);
    o.Trace = parser.value(trace);
    if (parser.isSet(timeout)) {
        const auto ms = Number(parser.value(timeout), 1, 600000);
        if (!ms) {
            Fail(exit, "--timeout is a number of milliseconds from 1 to 600000");
            return std::nullopt;
        }
        o.TimeOutMs = *ms;
    }
    o.Quiet = parser.isSet(quiet);
    return o;
}
