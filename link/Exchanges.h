// The four exchanges with a servo or a universal controller: one request, one wait, a verdict.
// They never throw and store nothing: a read hands back the parameter block it took, for the
// caller to store through its setters.
#pragma once

#include "ByteLink.h"
#include "DeviceAnswers.h"
#include "ServoFrames.h"
#include "TDravin.h"

struct TExchangeResult {
    TVerdict Verdict;
    int Count = 0;          // what the wait returned: bytes received, -1 for a closed line
    ParameterBlock Block{}; // the setting read, when a read was accepted (or a value in it was
                            // out of range: only to say which); store it only when accepted
    bool FrameSent = false; // a program or erase frame went out: when the answer then went
                            // wrong, the servo may hold it or not until its setting is read
    TFailure Lost{};        // for a line lost (LineGone, NotSent): why, as its link told
};

// The servo's exchanges send their request only once the line has been quiet for three
// character times (bytes that come meanwhile are dropped): a line still not quiet `TimeOutMs`
// after the exchange's start gets no request and is told as noise where the echo belongs
// (WrongEcho). The answer then has its whole time-out, but ends at the latest three character
// times past the exchange's time-out, so noise that stops late costs no second time-out. An answer
// that began with the echo and is still coming in at the time-out is told as late. Sends the read
// request and takes the servo's 14-byte answer. On a line silent since it was opened the request
// goes out at once, and again on a quiet line when something other than its echo came back first,
// all within `TimeOutMs`.
TExchangeResult ReadServoSetting(TByteLink &Link, int TimeOutMs);
// ReadServoSetting for a servo that may not be on the line yet: the read gives up when the first
// byte of the answer has not come within `AnswerStartMs` of the request's echo, so that an empty
// line costs little (the echo has the whole time-out: a port server far away brings it late). An
// answer begun in time, and a request that followed bytes heard on the line (which may be the late
// answer to an earlier read), have the whole `TimeOutMs`.
TExchangeResult ReadServoSettingIfAnswering(TByteLink &Link, int AnswerStartMs, int TimeOutMs);
// Sends the read request and waits at most `WaitMs` for its echo and the first byte of the
// answer: whether a servo is on the line, not its setting (the rest of the answer is dropped by
// the next request's wait for a quiet line). The bytes heard beyond the echo, those dropped
// before the request included; -1 for a line gone.
int ProbeServo(TByteLink &Link, int WaitMs, int TimeOutMs);
// Sends the program frame of `Set` (an erase frame when its EraseMode is set) and takes the
// echo and the acknowledge.
TExchangeResult ProgramServoSetting(TByteLink &Link, const TDravin &Set, int TimeOutMs);
// The controller's exchanges succeed only when our acknowledge or answer went out: sent, and
// the line still there once it has had its time on the line (else the verdict is NotSent).
// Waits for the controller's 14-byte frame and, when it carries a whole setting, acknowledges it.
TExchangeResult ReadControllerSetting(TByteLink &Link, int TimeOutMs);
// Waits for the controller's read request and answers it with the setting of `Set`.
TExchangeResult ProgramControllerSetting(TByteLink &Link, const TDravin &Set, int TimeOutMs);
