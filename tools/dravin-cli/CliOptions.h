// The command line of dravin-cli: subcommand, options, exit statuses.
#pragma once

#include <QString>
#include <optional>

enum TExitStatus {
    ExitDone = 0,
    ExitWrongAnswer = 1, // the device answered, but wrongly; or a verify found a difference
    ExitUsage = 2,       // a usage error or a bad file
    ExitPort = 3,        // the port cannot be opened (or went away)
    ExitNoAnswer = 4,    // no answer within the time-out
};

enum class TTarget { Servo, Controller };

struct TCliOptions {
    QString Command; // ports, read, program, erase, verify, batch
    QString Port;
    TTarget Target = TTarget::Servo;
    QString Output; // read: a set-up file to write; empty: standard output
    bool Json = false;
    QString File; // program, verify, batch: the set-up file ("-": standard input)
    bool Verify = true;
    int Count = 0; // batch: servos to do; 0: until Ctrl-C
    QString Log;   // batch: CSV file to append to
    QString Trace;
    int TimeOutMs = 3000;
    bool Quiet = false;
    QString Bind, Unbind; // ports: the COMn to link to File, or whose link to remove
};

// Parses argv. On --help or --version prints and gives nothing with `exit` ExitDone; on a usage
// error prints why and gives nothing with `exit` ExitUsage.
std::optional<TCliOptions> ParseCommandLine(const QStringList &arguments, int &exit);
