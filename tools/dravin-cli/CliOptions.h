// The command line of dravin-cli: subcommand, options, exit statuses, help.
#pragma once

#include <QString>
#include <optional>

enum TExitStatus {
    ExitDone = 0,
    ExitWrongAnswer = 1, // the device answered, but wrongly; or a verify found a difference
    ExitUsage = 2,       // a usage error or a bad file
    ExitPort = 3,        // the port cannot be opened (or went away); a link that cannot be changed
    ExitNoAnswer = 4,    // no answer within the time-out
    ExitOutput = 5,      // a log, a trace or an output could not be written
    ExitSignalBase = 128 // stopped by a signal: 128 + its number (130 Ctrl-C, 143 SIGTERM)
};

enum class TTarget { Servo, Controller };

struct TCliOptions {
    QString Command; // ports, read, program, erase, verify, batch
    QString Port;    // --port, else $DRAVIN_PORT
    TTarget Target = TTarget::Servo;
    QString Output; // read: the file to write; empty: standard output
    bool Json = false;
    QString File; // program, verify, batch: the set-up file ("-": standard input)
    bool Verify = true;
    int Count = 0;       // batch: servos to do; 0: until Ctrl-C
    QString Log;         // batch: CSV file to append to ("-": standard output)
    int SettleMs = 1000; // batch: silence after which a servo counts as taken off
    QString Trace;       // "-": standard error
    int TimeOutMs = 3000;
    bool Quiet = false;
    QString Bind, Unbind; // ports: the COMn to link to File, or whose link to remove
};

// Parses argv; `portFromEnvironment` is $DRAVIN_PORT. On --help, `help` or --version prints
// and gives nothing with `exit` ExitDone; on a usage error says why and gives nothing with
// `exit` ExitUsage.
std::optional<TCliOptions> ParseCommandLine(const QStringList &arguments,
                                            const QString &portFromEnvironment, int &exit);
