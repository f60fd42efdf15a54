// The command line of dravin-cli: subcommand, options, exit statuses, help.
#pragma once

#include <QString>
#include <optional>
#include <string>
#include <vector>

enum TExitStatus {
    ExitDone = 0,
    ExitWrongAnswer = 1, // the device answered, but wrongly; or a verify found a difference
    ExitUsage = 2,       // a usage error or a bad file
    ExitPort = 3,        // the port cannot be opened (or went away); a link that cannot be changed;
                         // scan: no port could be probed
    ExitNoAnswer = 4,    // no answer within the time-out; scan: no device answered
    ExitOutput = 5,      // a log, a trace or an output could not be written
    ExitSignalBase = 128 // stopped by a signal: 128 + its number (130 Ctrl-C, 143 SIGTERM)
};

enum class TTarget { Servo, Controller };

// Paths and the port are kept as the bytes given (see Arguments.h); show them with ShownText.
struct TCliOptions {
    QString Command;                // ports, scan, read, program, erase, verify, batch
    std::string Port;               // --port, else $DRAVIN_PORT
    std::vector<std::string> Ports; // scan: every --port given (none: all there are)
    TTarget Target = TTarget::Servo;
    std::string Output; // read: the file to write; empty: standard output
    bool Json = false;
    std::string File; // program, verify, batch: the set-up file ("-": standard input)
    bool Verify = true;
    int Count = 0;       // batch: servos to do; 0: until Ctrl-C
    std::string Log;     // batch: CSV file to append to ("-": standard output)
    int SettleMs = 1000; // batch: silence after which a servo counts as taken off
    // batch: free text for each row, as given; text a message would show escaped is refused,
    // so that every row stays one line of UTF-8
    std::string Station, Operator, Lot;
    std::string Trace; // "-": standard error
    int TimeOutMs = 3000;
    bool Quiet = false;
    QString Bind, Unbind; // ports: the COMn to link to File, or whose link to remove
};

// Parses the words ArgumentsOf gives; `portFromEnvironment` is $DRAVIN_PORT. On --help, `help`
// (alone, with a command, or `help setting` for the table of values) or --version prints and
// gives nothing with `exit` ExitDone; on a usage error says why and gives nothing with `exit`
// ExitUsage.
std::optional<TCliOptions> ParseCommandLine(const QStringList &arguments,
                                            const std::string &portFromEnvironment, int &exit);
