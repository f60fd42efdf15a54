#include "CliOptions.h"

#include "Arguments.h"
#include "DeviceAnswers.h"
#include "SettingHelp.h"
#include "ShownText.h"
#include "TextColumns.h"
#include "Translate.h"

#include <QCommandLineParser>
#include <QRegularExpression>
#include <cstdio>
#include <map>
#include <set>
#include <vector>

namespace {
struct TOptionHelp {
    const char *Name;
    const char *Short; // "" when it has none
    const char *Value; // "" for a switch
    const char *Text;
};

// Every option once: the parser, the help and the per-command checks all read this table.
const TOptionHelp Options[] = {
    {"port", "p", "P",
     QT_TRANSLATE_NOOP(
         "Cli", "the port: COM1 to COM8 as the window names them, a device path such as "
                "/dev/serial/by-id/usb-..., or a port on another machine, rfc2217://HOST:PORT or "
                "socket://HOST:PORT (default: $DRAVIN_PORT)")},
    {"target", "t", "T",
     QT_TRANSLATE_NOOP("Cli",
                       "servo (default), or controller to go through the universal controller")},
    {"output", "o", "FILE",
     QT_TRANSLATE_NOOP("Cli",
                       "write the setting to FILE, replaced whole (default: standard output)")},
    {"json", "", "",
     QT_TRANSLATE_NOOP(
         "Cli",
         "the setting as one JSON object instead of the eight lines (scan: one object a port, a "
         "line each)")},
    {"no-verify", "", "",
     QT_TRANSLATE_NOOP("Cli", "do not read the setting back after writing it")},
    {"count", "", "N", QT_TRANSLATE_NOOP("Cli", "stop after N servos (default: until Ctrl-C)")},
    {"log", "", "FILE.csv",
     QT_TRANSLATE_NOOP(
         "Cli", "append a row per servo to this CSV production record (-: standard output)")},
    {"settle", "", "MS",
     QT_TRANSLATE_NOOP(
         "Cli",
         "how long the line must stay silent before a servo counts as taken off (default 1000)")},
    {"station", "", "TEXT", QT_TRANSLATE_NOOP("Cli", "name the station in each row of the log")},
    {"operator", "", "TEXT", QT_TRANSLATE_NOOP("Cli", "name the operator in each row of the log")},
    {"lot", "", "TEXT", QT_TRANSLATE_NOOP("Cli", "name the lot in each row of the log")},
    {"bind", "", "COMn",
     QT_TRANSLATE_NOOP(
         "Cli", "make COMn stand for the device PATH (or the remote port's address) that follows")},
    {"unbind", "", "COMn", QT_TRANSLATE_NOOP("Cli", "forget the link of COMn")},
    {"trace", "", "FILE",
     QT_TRANSLATE_NOOP(
         "Cli", "write every chunk on the line to FILE with its time, echo and answer told apart "
                "(-: standard error)")},
    {"timeout", "", "MS",
     QT_TRANSLATE_NOOP(
         "Cli",
         "wait at most MS for an answer (default 3000, scan 237; at least 142 for read, verify and "
         "scan, 150 for program, erase and batch)")},
    {"quiet", "q", "", QT_TRANSLATE_NOOP("Cli", "say nothing on success")},
    {"help", "h", "", QT_TRANSLATE_NOOP("Cli", "this text")},
    {"version", "v", "", QT_TRANSLATE_NOOP("Cli", "the version")},
};
const std::set<QString> Everywhere = {"trace", "timeout", "quiet", "help", "version"};

// The options of every command that `command` takes: scan writes no trace, since eight lines
// at once would interleave in one file (a port is traced by read --trace).
std::set<QString> CommonOptionsOf(const QString &command) {
    std::set<QString> common = Everywhere;
    if (command == "scan")
        common.erase("trace");
    return common;
}

struct TCommandHelp {
    const char *Synopsis;
    const char *Summary;
    std::set<QString> Takes; // beyond the options every command takes; "file" for a FILE word
    int LongestAnswer;       // bytes of the longest answer it waits for, for the least time-out
};

const std::map<QString, TCommandHelp> Commands = {
    {"ports",
     {"ports [--bind COMn PATH | --unbind COMn]",
      QT_TRANSLATE_NOOP("Cli",
                        "list COM1 to COM8 and the serial devices present; link or unlink a port"),
      {"bind", "unbind"},
      0}},
    {"scan",
     {"scan [-t servo|controller] [-p P]... [--json]",
      QT_TRANSLATE_NOOP(
          "Cli", "find the port a servo is on: probe every port at once, tell what came back"),
      {"port", "target", "json"},
      ServoReadAnswerSize}},
    {"read",
     {"read -p P [-t servo|controller] [-o FILE] [--json]",
      QT_TRANSLATE_NOOP("Cli", "read the setting and write it as a set-up file (or JSON)"),
      {"port", "target", "output", "json"},
      ServoReadAnswerSize}},
    {"program",
     {"program -p P [-t servo|controller] FILE [--no-verify]",
      QT_TRANSLATE_NOOP(
          "Cli",
          "program the setting of FILE (set-up file or JSON, - for standard input), read it back"),
      {"port", "target", "no-verify", "file"},
      ServoProgramAnswerSize}},
    {"erase",
     {"erase -p P [--no-verify]",
      QT_TRANSLATE_NOOP("Cli", "erase the servo to the factory setting, read it back"),
      {"port", "no-verify"},
      ServoProgramAnswerSize}},
    {"verify",
     {"verify -p P FILE",
      QT_TRANSLATE_NOOP("Cli", "compare the servo's setting with FILE"),
      {"port", "file"},
      ServoReadAnswerSize}},
    {"batch",
     {"batch -p P FILE [--count N] [--log FILE.csv] [--settle MS] [--station TEXT]\n"
      "                        [--operator TEXT] [--lot TEXT]",
      QT_TRANSLATE_NOOP(
          "Cli",
          "production loop: wait for each servo, program, verify, log, wait until taken off"),
      {"port", "file", "count", "log", "settle", "station", "operator", "lot"},
      ServoProgramAnswerSize}},
};

// `help setting` tells of the setting's values rather than of a command.
const QString SettingTopic = QStringLiteral("setting");

// 10 bits a character at 1200 bit/s.
constexpr int LineTimeMs(int characters) {
    return (characters * 10 * 1000 + 1199) / 1200;
}

// How long scan waits on each port unless told: the request's echo and the 13 bytes of the answer
// (14 characters, 117 ms), three character times for the servo to start answering (25 ms, what
// the least time-out allows too), a USB adapter's default latency timer (16 ms), and half of all
// that again as a margin: 237 ms. With the quiet line before the request and the drop of a late
// answer's tail, eight ports probed at once still finish well within a second.
constexpr int AdapterLatencyMs = 16;
constexpr int ScanWaitMs = (LineTimeMs(ServoReadAnswerSize + 3) + AdapterLatencyMs) * 3 / 2;
static_assert(ScanWaitMs == 237);

// The least time-out a healthy servo meets: its answer's time on the line and three character
// times more for the servo to start answering and for the system to hand the bytes on (measured
// against the paced simulator: a Program answer's bare 125 ms fails one run in ten).
int LeastTimeOutMs(int longestAnswer) {
    return longestAnswer > 0 ? LineTimeMs(longestAnswer + 3) : 1;
}

//: two paragraphs below every usage, parted by an empty line; each is flowed into 80 columns as
//: it is shown, so the line breaks within a paragraph are free.
const char *const Trailer = QT_TRANSLATE_NOOP(
    "Cli", "P is COM1 to COM8 (as the window names its ports), a device path, or a serial port on "
           "another machine: rfc2217://HOST:PORT (this program sets the line) or "
           "socket://HOST:PORT (the line runs as its server set it); HOST is a name, an IPv4 "
           "address or an IPv6 address in brackets. FILE is a set-up file as the window's Save "
           "writes it (a settings file is taken too; its ninth line is ignored) or the JSON form "
           "that read writes (--json); - is standard input or output. An output, log or trace "
           "must be a regular file or a new file in an existing folder, none of the command's "
           "inputs and each a file of its own; a link is followed.\n\nExit status: 0 done; 1 the "
           "device answered wrongly, or a verify found a difference; 2 usage error or bad file; 3 "
           "the port cannot be opened; 4 no answer in time; 5 a log, trace or output could not be "
           "written; 128+N stopped by signal N (130 Ctrl-C, 143 SIGTERM). scan: 0 a device "
           "answered on some port; 3 no port could be probed (each is busy, missing, refused or "
           "no serial line); 4 none answered.");

QString OptionWords(const TOptionHelp &o) {
    QString words = *o.Short ? QStringLiteral("-%1, --%2").arg(o.Short, o.Name)
                             : QStringLiteral("    --%1").arg(o.Name);
    if (*o.Value)
        words += QStringLiteral(" ") + o.Value;
    return words;
}

// Each option's words, then its text wrapped beside them within 80 columns: set in at column
// 30, or after the words where they reach that far.
QString OptionLines(const std::set<QString> &names) {
    constexpr std::size_t Indent = 30, Width = 80;
    std::string text;
    for (const TOptionHelp &o : Options) {
        if (!names.count(o.Name))
            continue;
        std::string words =
            QStringLiteral("  %1  ").arg(OptionWords(o), -int(Indent - 4)).toStdString();
        if (DisplayWidth(words) > Indent)
            words += ' ';
        const std::vector<std::string> lines = WrappedLines(
            QTr("Cli", o.Text).toStdString(), Width - DisplayWidth(words), Width - Indent);
        for (std::size_t i = 0; i < lines.size(); ++i)
            text += (i == 0 ? words : std::string(Indent, ' ')) + lines[i] + "\n";
    }
    return QString::fromStdString(text);
}

// `text` with each line longer than a terminal's 80 columns broken, the lines it breaks into set
// in by `indent` columns below its first.
QString Fitted(const QString &text, std::size_t indent) {
    constexpr std::size_t Width = 80;
    QStringList fitted;
    for (const QString &line : text.split('\n')) {
        const std::vector<std::string> lines =
            WrappedLines(line.toStdString(), Width, Width - indent);
        for (std::size_t i = 0; i < lines.size(); ++i)
            fitted << QString(int(i ? indent : 0), ' ') + QString::fromStdString(lines[i]);
    }
    return fitted.join('\n');
}

// A text of paragraphs parted by an empty line, each flowed anew into 80 columns: a translator's
// own line breaks within a paragraph do not count.
QString Flowed(const QString &text) {
    QStringList paragraphs = text.split(QStringLiteral("\n\n"));
    for (QString &paragraph : paragraphs)
        paragraph = Fitted(paragraph.split('\n', Qt::SkipEmptyParts).join(' '), 0);
    return paragraphs.join(QStringLiteral("\n\n"));
}

// A command's line of the summary: its name, then its words wrapped beside them.
QString SummaryLines(const QString &name, const QString &words) {
    constexpr std::size_t Indent = 12, Width = 80;
    QString text;
    const std::vector<std::string> lines = WrappedLines(words.toStdString(), Width - Indent);
    for (std::size_t i = 0; i < lines.size(); ++i)
        text += QStringLiteral("  %1  %2\n")
                    .arg(i == 0 ? name : QString(), -8)
                    .arg(QString::fromStdString(lines[i]));
    return text;
}

// What P and FILE stand for, and the exit statuses, below every usage.
QString Trailing() {
    return Flowed(QTr("Cli", Trailer)) + "\n";
}

QString GeneralHelp() {
    QString text = QTr("Cli", "Usage: dravin-cli COMMAND [OPTIONS]\n\nCommands:\n");
    for (const auto &[name, command] : Commands)
        text += SummaryLines(name, QTr("Cli", command.Summary));
    text += SummaryLines(QStringLiteral("help"), QTr("Cli", "help COMMAND: that command's usage"));
    text += SummaryLines(
        QString(),
        QTr("Cli", "help setting: the values of a setting, their ranges and file lines"));
    text +=
        QTr("Cli", "\nOptions of every command:\n") + OptionLines(Everywhere) + "\n" + Trailing();
    return text;
}

QString CommandHelp(const QString &name) {
    const TCommandHelp &command = Commands.at(name);
    std::set<QString> own = command.Takes;
    own.erase("file");
    return Fitted(QTr("Cli", "Usage: dravin-cli %1\n%2.\n\n")
                      .arg(command.Synopsis, QTr("Cli", command.Summary)),
                  4) +
           (own.empty() ? QString() : QTr("Cli", "Options:\n") + OptionLines(own) + "\n") +
           QTr("Cli", "Options of every command:\n") + OptionLines(CommonOptionsOf(name)) + "\n" +
           Trailing();
}

void Print(const QString &text) {
    std::fputs(text.toLocal8Bit().constData(), stdout);
}

// `why` may quote a word of the command line: its bytes are shown escaped.
std::nullopt_t Fail(int &exit, const QString &why) {
    std::fprintf(stderr, Tr("Cli", "dravin-cli: %s\nTry 'dravin-cli --help'.\n").c_str(),
                 ShownText(ArgumentBytes(why)).c_str());
    exit = ExitUsage;
    return std::nullopt;
}

// Plain decimal digits only: " 100" or "+100" is no number of milliseconds.
std::optional<int> Number(const QString &text, int low, int high) {
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,9}$"));
    if (!digits.match(text).hasMatch())
        return std::nullopt;
    const int value = text.toInt();
    if (value < low || value > high)
        return std::nullopt;
    return value;
}
} // namespace

std::optional<TCliOptions> ParseCommandLine(const QStringList &arguments,
                                            const std::string &portFromEnvironment, int &exit) {
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    std::map<QString, QCommandLineOption> option;
    for (const TOptionHelp &o : Options) {
        QStringList names{o.Name};
        if (*o.Short)
            names.prepend(o.Short);
        option.emplace(o.Name, QCommandLineOption(names, o.Text, o.Value));
        parser.addOption(option.at(o.Name));
    }
    if (!parser.parse(arguments))
        return Fail(exit, parser.errorText());
    exit = ExitDone;
    const QStringList words = parser.positionalArguments();
    const bool helpWord = !words.isEmpty() && words[0] == "help";
    if (parser.isSet(option.at("help")) || helpWord) {
        const QString about = helpWord ? words.value(1) : words.value(0);
        if (helpWord && about == SettingTopic) {
            std::fputs(SettingHelp().c_str(), stdout);
            return std::nullopt;
        }
        if (!about.isEmpty() && !Commands.count(about))
            //: %1: the word given as a command.
            return Fail(exit, QTr("Cli", "unknown command '%1'").arg(about));
        Print(about.isEmpty() ? GeneralHelp() : CommandHelp(about));
        return std::nullopt;
    }
    if (parser.isSet(option.at("version"))) {
        std::printf("dravin-cli %s\n", DRAVIN_VERSION);
        return std::nullopt;
    }

    TCliOptions o;
    if (words.isEmpty())
        return Fail(exit, QTr("Cli", "no command given"));
    o.Command = words[0];
    const auto command = Commands.find(o.Command);
    if (command == Commands.end())
        //: %1: the word given as a command.
        return Fail(exit, QTr("Cli", "unknown command '%1'").arg(o.Command));
    const std::set<QString> &allowed = command->second.Takes;
    // scan takes any number of ports, and none at all: it probes every port there is.
    const bool manyPorts = o.Command == "scan";
    std::set<QString> seen;
    for (const QString &name : parser.optionNames()) {
        QString longName = name;
        for (const TOptionHelp &h : Options)
            if (name == h.Short)
                longName = h.Name;
        if (!Everywhere.count(longName) && !allowed.count(longName))
            //: %1: the option, "--json"; %2: the command, "erase".
            return Fail(exit,
                        QTr("Cli", "%1 is not an option of %2").arg("--" + longName, o.Command));
        if (!seen.insert(longName).second && !(manyPorts && longName == "port"))
            //: %1: the option, "--port".
            return Fail(exit, QTr("Cli", "%1 is given twice").arg("--" + longName));
        const bool takesValue = *std::find_if(std::begin(Options), std::end(Options), [&](auto &h) {
                                     return longName == h.Name;
                                 })->Value;
        if (takesValue && parser.value(option.at(longName)).isEmpty())
            //: %1: the option, "--log".
            return Fail(exit,
                        QTr("Cli", "%1 needs a value, not an empty one").arg("--" + longName));
    }
    const auto value = [&](const char *name) { return parser.value(option.at(name)); };
    const auto bytes = [&](const char *name) { return ArgumentBytes(value(name)); };
    const auto isSet = [&](const char *name) { return parser.isSet(option.at(name)); };
    o.Bind = value("bind");
    o.Unbind = value("unbind");
    if (isSet("bind") && isSet("unbind"))
        return Fail(exit, QTr("Cli", "--bind and --unbind go one at a time"));
    // ports --bind COMn PATH: the device path stands where a file would.
    const bool takesFile = allowed.count("file") > 0 || isSet("bind");
    if (words.size() > (takesFile ? 2 : 1))
        //: %1: the command, "read".
        return Fail(exit, QTr("Cli", "too many arguments for %1").arg(o.Command));
    if (takesFile) {
        if (words.size() < 2 || words[1].isEmpty())
            return Fail(exit, isSet("bind")
                                  ? QTr("Cli", "--bind needs the device path after COMn")
                                  //: %1: the command, "program".
                                  : QTr("Cli", "%1 needs a set-up file (or - for standard input)")
                                        .arg(o.Command));
        o.File = ArgumentBytes(words[1]);
    }
    if (manyPorts) {
        for (const QString &port : parser.values(option.at("port"))) {
            if (port.isEmpty())
                return Fail(exit, QTr("Cli", "--port needs a value, not an empty one"));
            o.Ports.push_back(ArgumentBytes(port));
        }
        if (isSet("trace") && !CommonOptionsOf(o.Command).count("trace"))
            return Fail(
                exit,
                QTr("Cli", "scan writes no trace: trace the port it found with read --trace"));
    } else if (allowed.count("port")) {
        o.Port = isSet("port") ? bytes("port") : portFromEnvironment;
        if (o.Port.empty())
            return Fail(exit,
                        //: %1: the command, "read".
                        QTr("Cli",
                            "%1 needs --port (COM1 to COM8, a device path, rfc2217://HOST:PORT or "
                            "socket://HOST:PORT) or DRAVIN_PORT")
                            .arg(o.Command));
    }
    if (isSet("target")) {
        const QString t = value("target");
        if (t != "servo" && t != "controller")
            //: %1: the value given.
            return Fail(exit, QTr("Cli", "--target is servo or controller, not '%1'").arg(t));
        o.Target = t == "servo" ? TTarget::Servo : TTarget::Controller;
    }
    o.Output = bytes("output");
    o.Json = isSet("json");
    o.Verify = !isSet("no-verify");
    if (isSet("count")) {
        const auto n = Number(value("count"), 1, 1000000);
        if (!n)
            return Fail(exit, QTr("Cli", "--count is a number of servos from 1 to 1000000"));
        o.Count = *n;
    }
    o.Log = bytes("log");
    if (isSet("settle")) {
        const auto ms = Number(value("settle"), 100, 600000);
        if (!ms)
            return Fail(exit,
                        QTr("Cli", "--settle is a number of milliseconds from 100 to 600000"));
        o.SettleMs = *ms;
    }
    for (const auto &[name, text] :
         {std::pair{"station", &o.Station}, std::pair{"operator", &o.Operator},
          std::pair{"lot", &o.Lot}}) {
        *text = bytes(name);
        if (!ShownAsIs(*text))
            return Fail(exit, QTr("Cli", "--%1 \"%2\": the log keeps each servo on one line "
                                         "of UTF-8 text: give it without line breaks, tabs "
                                         "or other control characters")
                                  .arg(name, value(name)));
    }
    if (o.Log.empty() && !(o.Station + o.Operator + o.Lot).empty())
        return Fail(
            exit,
            QTr("Cli", "--station, --operator and --lot are written into the log: give --log"));
    o.Trace = bytes("trace");
    if (manyPorts)
        o.TimeOutMs = ScanWaitMs;
    if (isSet("timeout")) {
        const int least = LeastTimeOutMs(command->second.LongestAnswer);
        const auto ms = Number(value("timeout"), least, 600000);
        if (!ms)
            return Fail(exit, QTr("Cli", "--timeout is a number of milliseconds from %1 to "
                                         "600000 (%2's answer takes %3 ms on the line, and "
                                         "the servo needs a little more to answer)")
                                  .arg(least)
                                  .arg(o.Command)
                                  .arg(LineTimeMs(command->second.LongestAnswer)));
        o.TimeOutMs = *ms;
    }
    o.Quiet = isSet("quiet");
    return o;
}
