#include "FailureWords.h"

#include "PortDiagnosis.h"
#include "RemoteAddress.h"
#include "RemoteDiagnosis.h"
#include "SettingModel.h"
#include "SettingTable.h"
#include "ShownText.h"
#include "Translatable.h"
#include "UnseenHolders.h"
#include "WiringPage.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace {

bool IsServo(const TExchangeContext &context) {
    return context.Device == TDeviceRole::Servo;
}

bool ForWindow(const TExchangeContext &context) {
    return context.Reader == TFailureReader::Window;
}

std::string PortWords(const TExchangeContext &context) {
    return context.PortName == context.PortPath ? context.PortPath
                                                : context.PortName + " (" + context.PortPath + ")";
}

// The device a port's path leads to through its links (COM3 -> /dev/serial/by-id/... ->
// /dev/ttyUSB0); the path itself when it leads nowhere (a device gone).
std::string DeviceOf(const std::string &path) {
    char device[PATH_MAX];
    return ::realpath(path.c_str(), device) ? std::string(device) : path;
}

std::string Ms(int ms) {
    return std::to_string(ms);
}

std::string NoAnswer(const TExchangeContext &context) {
    //: %1: the time-out in milliseconds; %2: the port and its device, "COM1 (/dev/ttyUSB0)";
    //: %3: the port, "COM1".
    return Filled(IsServo(context)
                      ? Tr("Failure", "The servo did not answer within %1 ms on %2.\nCheck the "
                                      "cable, the servo's power supply, and that %3 is the port "
                                      "it is on.")
                      //: %1: the time-out in milliseconds; %2: the port and its device; %3: the
                      //: port.
                      : Tr("Failure", "The universal controller did not answer within %1 ms on "
                                      "%2.\nCheck the cable, the universal controller's power "
                                      "supply, and that %3 is the port it is on."),
                  {Ms(context.TimeOutMs), PortWords(context), context.PortName});
}

// The servo shares one signal line with the adapter, so the request comes back as its echo
// before any answer: what came back tells the wiring from the servo.
std::string NoEcho(const TExchangeContext &context) {
    //: %1: the port and its device, "COM1 (/dev/ttyUSB0)"; %2: the time-out in milliseconds;
    //: %3: the port, "COM1"; %4: the path of the wiring page.
    return Filled(Tr("Failure", "Nothing came back on %1 within %2 ms, not even the echo of the "
                                "request.\nThe adapter's TX and RX do not meet on the servo's "
                                "signal line, %3 is not the adapter's port, or the adapter does "
                                "not work: see the wiring page (%4); dravin-cli scan finds the "
                                "port the servo is on."),
                  {PortWords(context), Ms(context.TimeOutMs), context.PortName,
                   ShownText(WiringPagePath().toStdString())});
}

std::string EchoOnly(const TExchangeContext &context) {
    //: %1: the port and its device, "COM1 (/dev/ttyUSB0)"; %2: the time-out in milliseconds.
    return Filled(Tr("Failure", "Only the echo of the request came back on %1: the adapter and "
                                "the line work, but the servo did not answer within %2 ms.\n"
                                "Check the servo's power supply and that its connector is "
                                "seated; dravin-cli scan finds the port a servo answers on."),
                  {PortWords(context), Ms(context.TimeOutMs)});
}

// Bytes other than the request where its echo belongs: whether that was all, or a part of no
// answer.
std::string EchoPlaceTaken(const TExchangeResult &result, const TExchangeContext &context) {
    const int echo = context.Command == TDeviceCommand::Read ? 1 : ServoProgramAnswerSize - 1;
    //: %1: the port and its device, "COM1 (/dev/ttyUSB0)"; %2: the port, "COM1".
    return Filled(result.Count <= echo
                      ? Tr("Failure", "Bytes other than the request came back on %1 where its "
                                      "echo belongs, and nothing more.\nThat is noise, a wrong "
                                      "line speed, or a second device on the line: check the "
                                      "ground wire, and that nothing else is connected to %2.")
                      //: %n: the bytes that came back; %1: the port and its device; %2: the
                      //: port.
                      : TrN("Failure",
                            "Bytes other than the request came back on %1 where its "
                            "echo belongs (%n bytes, no answer).\nThat is noise, a "
                            "wrong line speed, or a second device on the line: check "
                            "the ground wire, and that nothing else is connected to "
                            "%2.",
                            nullptr, result.Count),
                  {PortWords(context), context.PortName});
}

// A whole answer, or what stood for one, that noise or a second device spoilt.
std::string Garbled(const TExchangeResult &result, const TExchangeContext &context) {
    std::string what;
    if (result.Verdict.Kind == TVerdictKind::WrongLength)
        //: %n: the bytes that came back; %1: the port and its device, "COM1 (/dev/ttyUSB0)";
        //: %2: the port, "COM1".
        what = TrN("Failure",
                   "The answer on %1 was cut short or ran on (%n bytes).\nThat is "
                   "noise on the line or a second device on it: check the cable, and "
                   "that nothing else is connected to %2.",
                   nullptr, result.Count);
    else if (result.Verdict.Kind == TVerdictKind::WrongEcho)
        //: %1: the port and its device, "COM1 (/dev/ttyUSB0)"; %2: the port, "COM1".
        what = Tr("Failure", "A whole answer came back on %1, but it does not start with the "
                             "echo of the request.\nThat is noise on the line or a second device "
                             "on it: check the cable, and that nothing else is connected to %2.");
    else
        //: %1: the port and its device, "COM1 (/dev/ttyUSB0)"; %2: the port, "COM1".
        what = Tr("Failure", "A whole answer came back on %1 with a wrong checksum.\nThat is "
                             "noise on the line or a second device on it: check the cable, and "
                             "that nothing else is connected to %2.");
    return Filled(what, {PortWords(context), context.PortName});
}

std::string OutOfRange(const TExchangeResult &result, const TExchangeContext &context) {
    const int line = FirstValueOutOfRange(SettingInBlock(result.Block));
    if (line < 0)
        //: %1: the port and its device, "COM1 (/dev/ttyUSB0)".
        return Filled(IsServo(context)
                          ? Tr("Failure", "The answer on %1 holds a value out of its range.\n"
                                          "The setting in the servo may be damaged: Program a "
                                          "setting of yours into it.")
                          //: %1: the port and its device.
                          : Tr("Failure", "The answer on %1 holds a value out of its range.\n"
                                          "The setting in the universal controller may be "
                                          "damaged: Program a setting of yours into it."),
                      {PortWords(context)});
    const TSettingValue &value = SettingTable[ValueOnLine(line)];
    const std::int32_t got = InLineOrder(SettingInBlock(result.Block))[std::size_t(line)];
    //: %1: the port and its device, "COM1 (/dev/ttyUSB0)"; %2: the value's name, "Speed";
    //: %3: what the answer holds; %4 to %5: the value's range.
    return Filled(IsServo(context)
                      ? Tr("Failure", "The answer on %1 holds a value out of its range: %2 is "
                                      "%3, but must be %4 to %5.\nThe setting in the servo may "
                                      "be damaged: Program a setting of yours into it.")
                      //: %1: the port and its device; %2: the value's name; %3: what the answer
                      //: holds; %4 to %5: the value's range.
                      : Tr("Failure", "The answer on %1 holds a value out of its range: %2 is "
                                      "%3, but must be %4 to %5.\nThe setting in the universal "
                                      "controller may be damaged: Program a setting of yours "
                                      "into it."),
                  {PortWords(context), Tr("Values", value.Name), std::to_string(got),
                   std::to_string(value.Range.Low), std::to_string(value.Range.High)});
}

std::string Refused(const TExchangeContext &context) {
    const bool reading = context.Command == TDeviceCommand::Read;
    if (!IsServo(context))
        //: %1: the port and its device, "COM1 (/dev/ttyUSB0)".
        return Filled(reading ? Tr("Failure", "The universal controller on %1 sent an erase "
                                              "frame, not a setting.")
                              //: %1: the port and its device.
                              : Tr("Failure", "The universal controller on %1 asked for "
                                              "something other than the setting."),
                      {PortWords(context)}) +
               "\n" +
               (ForWindow(context) ? Tr("Failure", "Check what the universal controller is set "
                                                   "to do, then press Retry.")
                                   : Tr("Failure", "Check what the universal controller is set "
                                                   "to do, then run the command again."));
    std::string what;
    //: %1: the port and its device, "COM1 (/dev/ttyUSB0)".
    if (reading)
        what = Tr("Failure", "The servo on %1 did not acknowledge the Read.");
    //: %1: the port and its device; Program is the button's caption.
    else if (context.Command == TDeviceCommand::Program)
        what = Tr("Failure", "The servo on %1 did not acknowledge the Program.");
    //: %1: the port and its device; Erase is the button's caption.
    else
        what = Tr("Failure", "The servo on %1 did not acknowledge the Erase.");
    return Filled(what, {PortWords(context)}) + "\n" +
           (ForWindow(context) ? Tr("Failure", "Press Retry; if it refuses again, check the "
                                               "servo's power supply.")
                               : Tr("Failure", "Run the command again; if it refuses again, "
                                               "check the servo's power supply."));
}

std::string Late(const TExchangeResult &result, const TExchangeContext &context) {
    //: %n: the bytes that had come in; %1: the port and its device, "COM1 (/dev/ttyUSB0)";
    //: %2: the time-out in milliseconds.
    return Filled(IsServo(context) ? TrN("Failure",
                                         "The servo's answer on %1 was still coming in when the "
                                         "%2 ms time-out ran out (%n bytes by then): it answers "
                                         "slowly.",
                                         nullptr, result.Count)
                                   //: %n: the bytes that had come in; %1: the port and its device;
                                   //: %2: the time-out in milliseconds.
                                   : TrN("Failure",
                                         "The universal controller's answer on %1 was still "
                                         "coming in when the %2 ms time-out ran out (%n bytes by "
                                         "then): it answers slowly.",
                                         nullptr, result.Count),
                  {PortWords(context), Ms(context.TimeOutMs)}) +
           "\n" +
           (ForWindow(context) ? Tr("Failure", "Check its power supply, then press Retry.")
                               : Tr("Failure", "Check its power supply; a longer --timeout "
                                               "waits for it."));
}

// A program or erase frame that went out before the line was lost may have been taken or not.
std::string SettingUnknown(const TExchangeResult &result, const TExchangeContext &context) {
    if (!result.FrameSent || !IsServo(context) || context.Command == TDeviceCommand::Read)
        return {};
    return "\n" + (context.Command == TDeviceCommand::Program
                       ? Tr("Failure", "The Program frame had gone out: the servo's setting is "
                                       "unknown until it is read.")
                       : Tr("Failure", "The Erase frame had gone out: the servo's setting is "
                                       "unknown until it is read."));
}

// `path` is the device path as it is, to look at; the context holds it as shown. `what` says
// what was lost, and starts with the port.
std::string LineGone(const std::string &what, const TExchangeContext &context,
                     const std::string &path, const std::string &afterwards) {
    std::string text = what + afterwards;
    const TPortDiagnosis diagnosis = DiagnosePort(path);
    if (diagnosis.State != TPortState::Ok)
        text += "\n" + diagnosis.Detail;
    return text + "\n" +
           (ForWindow(context) ? Tr("Failure", "Once the device is back, Retry opens the port "
                                               "again.")
                               : Tr("Failure", "Once the device is back, run the command again."));
}

// The universal controller's frame or request came, and the line went before our acknowledge or
// answer was out: the controller did not get it.
std::string NotSent(const TExchangeContext &context, const std::string &path) {
    //: %1: the port and its device, "COM1 (/dev/ttyUSB0)".
    return LineGone(Filled(context.Command == TDeviceCommand::Read
                               ? Tr("Failure", "%1: the line was lost before the answer was "
                                               "sent; the universal controller did not get the "
                                               "acknowledge of its setting.")
                               //: %1: the port and its device.
                               : Tr("Failure", "%1: the line was lost before the answer was "
                                               "sent; the universal controller did not get the "
                                               "setting."),
                           {PortWords(context)}),
                    context, path, {});
}

} // namespace

const char *VerdictWords(TVerdictKind kind) {
    switch (kind) {
    case TVerdictKind::Accepted:
        return QT_TRANSLATE_NOOP("Failure", "taken");
    case TVerdictKind::LineGone:
        return QT_TRANSLATE_NOOP("Failure", "the port closed, or its device went away");
    case TVerdictKind::NoAnswer:
        return QT_TRANSLATE_NOOP("Failure", "nothing came back");
    case TVerdictKind::WrongLength:
        return QT_TRANSLATE_NOOP("Failure", "an answer cut short or running on");
    case TVerdictKind::Late:
        return QT_TRANSLATE_NOOP("Failure",
                                 "a slow answer, still coming in when the time-out ran out");
    case TVerdictKind::WrongEcho:
        return QT_TRANSLATE_NOOP("Failure",
                                 "bytes other than the request came back where its echo belongs");
    case TVerdictKind::NoEcho:
        return QT_TRANSLATE_NOOP(
            "Failure", "nothing came back, not even the echo: check the wiring and the port");
    case TVerdictKind::EchoOnly:
        return QT_TRANSLATE_NOOP(
            "Failure", "only the echo came back: check the servo's power supply and connector");
    case TVerdictKind::BadChecksum:
        return QT_TRANSLATE_NOOP("Failure",
                                 "a wrong checksum: noise on the line, or a second device on it");
    case TVerdictKind::OutOfRange:
        return QT_TRANSLATE_NOOP("Failure", "a value out of its range");
    case TVerdictKind::Refused:
        return QT_TRANSLATE_NOOP("Failure", "the device refused it");
    case TVerdictKind::NotSent:
        return QT_TRANSLATE_NOOP("Failure", "the line was lost before the answer was sent");
    default:
        return QT_TRANSLATE_NOOP("Failure", "an unexpected answer");
    }
}

std::string ShownVerdictWords(TVerdictKind kind) {
    return Tr("Failure", VerdictWords(kind));
}

namespace {
// `context` names the port as shown; `path` is the device path as it is, to look at.
std::string WhatHappened(const TExchangeResult &result, const TExchangeContext &context,
                         const std::string &path) {
    switch (result.Verdict.Kind) {
    case TVerdictKind::Accepted:
        return {};
    case TVerdictKind::NoEcho:
        return NoEcho(context);
    case TVerdictKind::EchoOnly:
        return EchoOnly(context);
    case TVerdictKind::NoAnswer:
        return NoAnswer(context);
    case TVerdictKind::LineGone:
        // A remote server that closed the connection before a word serves someone else, or is
        // still releasing the device: its own words, not a device gone.
        if (result.Lost.Errno == ECONNABORTED)
            return DiagnoseRemote(path, result.Lost.Errno).Detail;
        //: %1: the port and its device, "COM1 (/dev/ttyUSB0)".
        return LineGone(
            Filled(Tr("Failure", "%1 closed, or its device went away."), {PortWords(context)}),
            context, path, SettingUnknown(result, context));
    case TVerdictKind::NotSent:
        return NotSent(context, path);
    case TVerdictKind::WrongLength:
    case TVerdictKind::BadChecksum:
        return Garbled(result, context);
    case TVerdictKind::Late:
        return Late(result, context);
    case TVerdictKind::WrongEcho:
        if (result.Count < (context.Command == TDeviceCommand::Read ? ServoReadAnswerSize
                                                                    : ServoProgramAnswerSize))
            return EchoPlaceTaken(result, context);
        return Garbled(result, context);
    case TVerdictKind::OutOfRange:
        return OutOfRange(result, context);
    case TVerdictKind::Refused:
        return Refused(context);
    }
    return {};
}
} // namespace

bool MayBeTakenElsewhere(TVerdictKind kind) {
    switch (kind) {
    case TVerdictKind::NoEcho:
    case TVerdictKind::EchoOnly:
    case TVerdictKind::NoAnswer:
    case TVerdictKind::WrongLength:
    case TVerdictKind::WrongEcho:
    case TVerdictKind::BadChecksum:
        return true;
    default:
        return false;
    }
}

std::string UnseenHolderHint(const std::vector<std::string> &paths, const std::string &shown,
                             const TPortHolders *holders) {
    // A remote port's device is held on its server, not among the processes here.
    std::vector<std::string> local;
    std::string look = "sudo dravin-cli scan";
    for (const std::string &path : paths)
        if (!IsRemoteAddress(path)) {
            local.push_back(path);
            look += " -p " + ShownText(DeviceOf(path));
        }
    if (local.empty())
        return {};
    // The kernel's lock table says nothing of who could not be looked into.
    const std::vector<int> unseen =
        holders ? holders->Unseen() : TPortHolders(TPortHolders::TLocks::Skipped).Unseen();
    return UnseenHoldersWords(UnseenHoldersOf(local, unseen), shown, look);
}

TPortDiagnosis WhyPortNotOpened(const TFailure &failure) {
    const bool remote = IsRemoteAddress(failure.Path);
    switch (failure.Kind) {
    case TFailureKind::PortOpen:
        return remote ? DiagnoseRemote(failure.Path, failure.Errno, failure.Detail)
                      : DiagnosePort(failure.Path, failure.Errno);
    case TFailureKind::PortSetting:
        // A port server names what it applied instead, or why the connection ended.
        if (remote)
            return DiagnoseRemote(failure.Path, failure.Errno, failure.Detail);
        break;
    case TFailureKind::PortWorker: {
        TPortDiagnosis why;
        why.State = TPortState::Failed;
        why.Word = "failed";
        //: %1: the port's path; %2: the system's reason.
        why.Detail = Filled(Tr("Ports", "%1 was found, but the program could not start a thread "
                                        "for it: %2. Close other programs and choose the port "
                                        "again."),
                            {Escaped(failure.Path), std::strerror(failure.Errno)});
        return why;
    }
    default: // already open, or none of a port's
        break;
    }
    TPortDiagnosis why;
    why.State = TPortState::Failed;
    why.Word = "line settings refused";
    //: %1: the port's path; %2: the system's reason.
    why.Detail = Filled(Tr("Ports", "%1 was found, but its driver refused a line setting (1200 "
                                    "bit/s, 8 data bits, no parity, one stop bit): %2."),
                        {Escaped(failure.Path), std::strerror(failure.Errno)});
    return why;
}

std::string ExchangeFailureText(const TExchangeResult &result, const TExchangeContext &given) {
    // The names as a person may see them: a crafted path cannot move the cursor or add a line.
    TExchangeContext context = given;
    context.PortName = ShownText(given.PortName);
    context.PortPath = ShownText(DeviceOf(given.PortPath));
    std::string text = WhatHappened(result, context, given.PortPath);
    if (MayBeTakenElsewhere(result.Verdict.Kind))
        if (const std::string hint = UnseenHolderHint({given.PortPath}, PortWords(context));
            !hint.empty())
            text += "\n" + hint;
    return text;
}

std::string ExchangeFailureLine(const TExchangeResult &result, int timeOutMs, TWordsFor reader) {
    // The record keeps the words as written; a person's line has them in the user's language.
    const auto shown = [reader](const char *context, const char *text) {
        return reader == TWordsFor::Person ? Tr(context, text) : std::string(text);
    };
    const auto words = [&shown](const char *text) { return shown("Failure", text); };
    const auto counted = [&](const char *text) {
        return reader == TWordsFor::Person ? TrN("Failure", text, nullptr, result.Count)
                                           : WithCount(text, result.Count);
    };
    // Asked for only by the verdicts that have a status text.
    const auto status = [&] { return shown("Status", result.Verdict.StatusText); };
    switch (result.Verdict.Kind) {
    case TVerdictKind::Accepted:
        return {};
    case TVerdictKind::LineGone:
        return result.FrameSent
                   ? words(QT_TRANSLATE_NOOP("Failure",
                                             "the port closed or its device went away after the "
                                             "program frame had gone out: the servo's setting is "
                                             "unknown until it is read"))
                   : words(QT_TRANSLATE_NOOP("Failure", "the port closed or its device went away"));
    case TVerdictKind::NotSent:
        return words(VerdictWords(result.Verdict.Kind));
    case TVerdictKind::NoEcho:
    case TVerdictKind::EchoOnly:
    case TVerdictKind::NoAnswer:
        //: %1: the time-out in milliseconds; %2: what came back, or the status text.
        return Filled(words(QT_TRANSLATE_NOOP("Failure", "no answer within %1 ms: %2")),
                      {std::to_string(timeOutMs), result.Verdict.Kind == TVerdictKind::NoAnswer
                                                      ? status()
                                                      : words(VerdictWords(result.Verdict.Kind))});
    case TVerdictKind::Late:
        //: %n: the bytes that had come in; %1: the time-out in milliseconds.
        return Filled(counted(QT_TRANSLATE_N_NOOP(
                          "Failure", "a slow answer: %n bytes by the time-out of %1 ms, and more "
                                     "still coming in (the device answers slowly: check its "
                                     "power supply; a longer --timeout waits for it)")),
                      {std::to_string(timeOutMs)});
    default:
        //: %n: the bytes that came back; %1: what was wrong; %2: the status text.
        return Filled(counted(QT_TRANSLATE_N_NOOP(
                          "Failure", "the device answered wrongly: %1 (%2, %n bytes)")),
                      {words(VerdictWords(result.Verdict.Kind)), status()});
    }
}
