// What went wrong in an exchange, in words, made from its verdict's kind: the one place such texts
// are made, for the window's warning and the command line's messages alike.
#pragma once

#include "Exchanges.h"
#include "Failure.h"
#include "PortDiagnosis.h"

#include <string>
#include <vector>

class TPortHolders;

enum class TDeviceRole { Servo, Controller };
enum class TDeviceCommand { Read, Program, Erase };
// Who is told: the window's box offers Retry; the command line is run again, with --timeout.
enum class TFailureReader { Window, CommandLine };

// Where and what the exchange was.
struct TExchangeContext {
    TDeviceRole Device = TDeviceRole::Servo;
    TDeviceCommand Command = TDeviceCommand::Read;
    std::string PortName; // "COM1", or the device path when the port was given as one
    std::string PortPath; // the device path tried
    int TimeOutMs = 0;
    TFailureReader Reader = TFailureReader::Window;
};

// Who reads a text: a script reads the words as written whatever the language (a record, JSON,
// a trace); a person reads them in the user's language.
enum class TWordsFor { Script, Person };

// An outcome in a few words: "a wrong checksum: noise on the line, or a second device on it";
// as written, for what a script reads.
const char *VerdictWords(TVerdictKind kind);
// The same words in the user's language.
std::string ShownVerdictWords(TVerdictKind kind);

// Whether what came back (nothing, a part of an answer, noise) may be the doing of another process
// that holds the port and takes the answers.
bool MayBeTakenElsewhere(TVerdictKind kind);

// For a person, below what went wrong on the ports at `paths` (named `shown` in the text): who may
// hold them unseen by this user and take the answers, and what to do; empty when every process
// could be looked into. `holders`: a look at /proc already taken, or none to take one.
std::string UnseenHolderHint(const std::vector<std::string> &paths, const std::string &shown,
                             const TPortHolders *holders = nullptr);

// What happened in this attempt, and below it what to try: lines for a person at the bench. The
// first line names the port and the device its path leads to (shown escaped, as a path the user
// typed may hold anything); the port's own diagnosis (missing, permission, busy with its holder)
// stands in for a line gone, and a remote server's own words for one it closed before a word.
// Where the answers may have been taken elsewhere, UnseenHolderHint's lines follow.
std::string ExchangeFailureText(const TExchangeResult &result, const TExchangeContext &context);

// Why the port at `failure.Path` could not be opened, for the window and the command line alike:
// by the failure's kind (the device itself, a line setting the driver or a port server refused, no
// thread for it), local or remote. Word is the port's state in a few words as written, Detail
// the sentences for a person, the path shown escaped.
TPortDiagnosis WhyPortNotOpened(const TFailure &failure);

// The same outcome on one line without the port, for a record row that names the port in its
// own fields: "no answer within 3000 ms: nothing came back, not even the echo: ...".
// A person's line (TWordsFor::Person) has it in the user's language.
std::string ExchangeFailureLine(const TExchangeResult &result, int timeOutMs,
                                TWordsFor reader = TWordsFor::Script);
