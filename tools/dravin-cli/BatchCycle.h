// One servo's turn in the batch, on the line: the wait for it to be put on, its program and
// read-back, and the wait for it to be taken off. Each tells one servo from the next by what it
// holds, so that every servo put on gets a row of its own and no row speaks of two.
#pragma once

#include "BatchLog.h"
#include "Exchanges.h"
#include "Session.h"
#include "TDravin.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

// What a servo on the line held when it was found.
struct TFound {
    TDravin Before;
    std::string OutOfRange; // its values out of their range, in words; empty when none were
};

enum class TWaitEnd {
    Done,     // the servo is on (put-on wait) or off (take-off wait)
    NewServo, // the take-off wait met another servo: it is in `next`
    Stopped,
    PortGone,
};

// Polls until a servo answers one whole and well-formed read that does not run on. Broken
// answers that go on are told through `tellBroken` (with whether they came late), once.
TWaitEnd WaitUntilPutOn(TSession &session, TFound &found,
                        const std::function<void(const TExchangeResult &, bool late)> &tellBroken);

// What programming and verifying one servo came to: its row, and where the read-back found
// another servo in its place (its connector parted and another was put on), that servo.
struct TCycle {
    TServoRecord Record;
    std::optional<TFound> Other;
};

// Programs `set` into the servo that held `before` and reads it back.
TCycle ProgramAndVerify(TSession &session, const TDravin &set, const TDravin &before);

// Probes until nothing has answered for `settleMs`. A servo that answers is read: one holding
// none of `itsSettings` (what the servo just recorded may hold) is another servo, put on before
// the line fell quiet, found in `next`. Where those settings are more than one (the servo's
// read-back failed, so it may hold either), a servo holding one of them may be either: it is
// taken for the same one, and `tellUnsure` (when given) is called each time.
TWaitEnd WaitUntilTakenOff(TSession &session, int settleMs, const std::vector<TDravin> &itsSettings,
                           TFound &next, const std::function<void()> &tellUnsure);

// Whether two settings hold the same values.
bool SameSetting(const TDravin &a, const TDravin &b);
