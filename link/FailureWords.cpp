#include "FailureWords.h"

#include "PortDiagnosis.h"
#include "RemoteAddress.h"
#include "RemoteDiagnosis.h"
#include "SettingModel.h"
#include "SettingTable.h"
#include "ShownText.h"
#include "Translate.h"
#include "UnseenHolders.h"
#include "WiringPage.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

namespace {

std::string DeviceWords(TDeviceRole device) {
    return device == TDeviceRole::Servo ? Tr("Failure", "the servo")
                                        : Tr("Failure", "the universal controller");
}

std::string CommandWords(TDeviceCommand command) {
    switch (command) {
    case TDeviceCommand::Read:
        return Tr("Failure", "Read");
    case TDeviceCommand::Program:
        return Tr("Failure", "Program");
    default:
        return Tr("Failure", "Erase");
    }
}

// The first letter upper case in any script: a translation may start with "с", "é" or "ż".
std::string Capitalised(const std::string &text) {
    std::u32string letters = QString::fromStdString(text).toStdU32String();
    if (letters.empty())
        return text;
    letters[0] = QChar::toUpper(letters[0]);
    return QString::fromStdU32String(letters).toStdString();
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

// How the reader tries again: "press Retry" in the window, "run the command again" on the
// command line.
std::string RetryWords(const TExchangeContext &context) {
    return context.Reader == TFailureReader::Window ? Tr("Failure", "press Retry")
                                                    : Tr("Failure", "run the command again");
}

std::string NoAnswer(const TExchangeContext &context) {
    const std::string device = DeviceWords(context.Device);
    return Capitalised(device) + Tr("Failure", " did not answer within ") +
           std::to_string(context.TimeOutMs) + Tr("Failure", " ms on ") + PortWords(context) +
           Tr("Failure", ".\nCheck the cable, ") + device +
           Tr("Failure", "'s power supply, and that ") + context.PortName +
           Tr("Failure", " is the port it is on.");
}

// The servo shares one signal line with the adapter, so the request comes back as its echo
// before any answer: what came back tells the wiring from the servo.
std::string NoEcho(const TExchangeContext &context) {
    return Tr("Failure", "Nothing came back on ") + PortWords(context) + Tr("Failure", " within ") +
           std::to_string(context.TimeOutMs) +
           Tr("Failure",
              " ms, not even the echo of the request.\nThe adapter's TX and RX do not meet on the "
              "servo's signal line, ") +
           context.PortName +
           Tr("Failure",
              " is not the adapter's port, or the adapter does not work: see the wiring page (") +
           ShownText(WiringPagePath().toStdString()) +
           Tr("Failure", "); dravin-cli scan finds the port the servo is on.");
}

std::string EchoOnly(const TExchangeContext &context) {
    return Tr("Failure", "Only the echo of the request came back on ") + PortWords(context) +
           Tr("Failure", ": the adapter and the line work, but the servo did not answer within ") +
           std::to_string(context.TimeOutMs) +
           Tr("Failure", " ms.\nCheck the servo's power supply and that its connector is seated; "
                         "dravin-cli scan "
                         "finds the port a servo answers on.");
}

// After "Bytes other than the request came back where its echo belongs": whether that was all,
// or a part of no answer.
std::string EchoPlaceTaken(const TExchangeResult &result, const TExchangeContext &context) {
    const int echo = context.Command == TDeviceCommand::Read ? 1 : ServoProgramAnswerSize - 1;
    return result.Count <= echo
               ? Tr("Failure", ", and nothing more")
               : " (" + std::to_string(result.Count) + Tr("Failure", " bytes, no answer)");
}

// `what` names the port: the text starts with it.
std::string Garbled(const std::string &what, const TExchangeContext &context) {
    return what +
           Tr("Failure",
              ".\nThat is noise on the line or a second device on it: check the cable, and "
              "that nothing else is connected to ") +
           context.PortName + ".";
}

std::string OutOfRange(const TExchangeResult &result, const TExchangeContext &context) {
    const int line = FirstValueOutOfRange(SettingInBlock(result.Block));
    std::string what = Tr("Failure", "The answer on ") + PortWords(context) +
                       Tr("Failure", " holds a value out of its range");
    if (line >= 0) {
        const TSettingValue &value = SettingTable[ValueOnLine(line)];
        const std::int32_t got = InLineOrder(SettingInBlock(result.Block))[std::size_t(line)];
        what += ": " + Tr("Values", value.Name) + Tr("Failure", " is ") + std::to_string(got) +
                Tr("Failure", ", but must be ") + std::to_string(value.Range.Low) +
                Tr("Failure", " to ") + std::to_string(value.Range.High);
    }
    return what + Tr("Failure", ".\nThe setting in ") + DeviceWords(context.Device) +
           Tr("Failure", " may be damaged: Program a setting of yours into it.");
}

std::string Refused(const TExchangeContext &context) {
    const std::string device =
        Capitalised(DeviceWords(context.Device)) + Tr("Failure", " on ") + PortWords(context);
    if (context.Device == TDeviceRole::Controller)
        return device +
               (context.Command == TDeviceCommand::Read
                    ? Tr("Failure", " sent an erase frame, not a setting.")
                    : Tr("Failure", " asked for something other than the setting.")) +
               Tr("Failure", "\nCheck what the universal controller is set to do, then ") +
               RetryWords(context) + ".";
    return device + Tr("Failure", " did not acknowledge the ") + CommandWords(context.Command) +
           ".\n" + Capitalised(RetryWords(context)) +
           Tr("Failure", "; if it refuses again, check the servo's power supply.");
}

std::string Late(const TExchangeResult &result, const TExchangeContext &context) {
    return Capitalised(DeviceWords(context.Device)) + Tr("Failure", "'s answer on ") +
           PortWords(context) + Tr("Failure", " was still coming in when the ") +
           std::to_string(context.TimeOutMs) + Tr("Failure", " ms time-out ran out (") +
           std::to_string(result.Count) +
           Tr("Failure", " bytes by then): it answers slowly.\nCheck its power supply") +
           (context.Reader == TFailureReader::Window
                ? Tr("Failure", ", then press Retry.")
                : Tr("Failure", "; a longer --timeout waits for it."));
}

// A program or erase frame that went out before the line was lost may have been taken or not.
std::string SettingUnknown(const TExchangeResult &result, const TExchangeContext &context) {
    if (!result.FrameSent || context.Device != TDeviceRole::Servo ||
        context.Command == TDeviceCommand::Read)
        return {};
    return Tr("Failure", "\nThe ") + std::string(CommandWords(context.Command)) +
           Tr("Failure", " frame had gone out: the servo's setting is unknown until it is read.");
}

// `path` is the device path as it is, to look at; the context holds it as shown. `what` says
// what was lost, and starts with the port.
std::string LineGone(const std::string &what, const TExchangeContext &context,
                     const std::string &path, const std::string &afterwards) {
    std::string text = what + afterwards;
    const TPortDiagnosis diagnosis = DiagnosePort(path);
    if (diagnosis.State != TPortState::Ok)
        text += "\n" + diagnosis.Detail;
    return text + Tr("Failure", "\nOnce the device is back, ") +
           (context.Reader == TFailureReader::Window ? Tr("Failure", "Retry opens the port again.")
                                                     : Tr("Failure", "run the command again."));
}

// The universal controller's frame or request came, and the line went before our acknowledge or
// answer was out: the controller did not get it.
std::string NotSent(const TExchangeContext &context, const std::string &path) {
    return LineGone(PortWords(context) +
                        Tr("Failure",
                           ": the line was lost before the answer was sent; the universal "
                           "controller did not get ") +
                        (context.Command == TDeviceCommand::Read
                             ? Tr("Failure", "the acknowledge of its setting.")
                             : Tr("Failure", "the setting.")),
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
        return LineGone(PortWords(context) + Tr("Failure", " closed, or its device went away."),
                        context, path, SettingUnknown(result, context));
    case TVerdictKind::NotSent:
        return NotSent(context, path);
    case TVerdictKind::WrongLength:
        return Garbled(Tr("Failure", "The answer on ") + PortWords(context) +
                           Tr("Failure", " was cut short or ran on (") +
                           std::to_string(result.Count) + Tr("Failure", " bytes)"),
                       context);
    case TVerdictKind::Late:
        return Late(result, context);
    case TVerdictKind::WrongEcho:
        if (result.Count < (context.Command == TDeviceCommand::Read ? ServoReadAnswerSize
                                                                    : ServoProgramAnswerSize))
            return Tr("Failure", "Bytes other than the request came back on ") +
                   PortWords(context) + Tr("Failure", " where its echo belongs") +
                   EchoPlaceTaken(result, context) +
                   Tr("Failure",
                      ".\nThat is noise, a wrong line "
                      "speed, or a second device on the line: check the ground wire, and that "
                      "nothing else is connected to ") +
                   context.PortName + ".";
        return Garbled(Tr("Failure", "A whole answer came back on ") + PortWords(context) +
                           Tr("Failure", ", but it does not start with the echo of the request"),
                       context);
    case TVerdictKind::BadChecksum:
        return Garbled(Tr("Failure", "A whole answer came back on ") + PortWords(context) +
                           Tr("Failure", " with a wrong checksum"),
                       context);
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
    // Asked for only by the verdicts that have a status text.
    const auto status = [&] { return shown("Status", result.Verdict.StatusText); };
    switch (result.Verdict.Kind) {
    case TVerdictKind::Accepted:
        return {};
    case TVerdictKind::LineGone:
        return words(QT_TRANSLATE_NOOP("Failure", "the port closed or its device went away")) +
               (result.FrameSent ? words(QT_TRANSLATE_NOOP(
                                       "Failure", " after the program frame had gone out: the "
                                                  "servo's setting is unknown until it is read"))
                                 : "");
    case TVerdictKind::NotSent:
        return words(VerdictWords(result.Verdict.Kind));
    case TVerdictKind::NoEcho:
    case TVerdictKind::EchoOnly:
    case TVerdictKind::NoAnswer:
        return words(QT_TRANSLATE_NOOP("Failure", "no answer within ")) +
               std::to_string(timeOutMs) + words(QT_TRANSLATE_NOOP("Failure", " ms: ")) +
               (result.Verdict.Kind == TVerdictKind::NoAnswer
                    ? status()
                    : words(VerdictWords(result.Verdict.Kind)));
    case TVerdictKind::Late:
        return words(QT_TRANSLATE_NOOP("Failure", "a slow answer: ")) +
               std::to_string(result.Count) +
               words(QT_TRANSLATE_NOOP("Failure", " bytes by the time-out of ")) +
               std::to_string(timeOutMs) +
               words(QT_TRANSLATE_NOOP("Failure",
                                       " ms, and more still coming in (the device answers "
                                       "slowly: check its power supply; a longer --timeout "
                                       "waits for it)"));
    default:
        return words(QT_TRANSLATE_NOOP("Failure", "the device answered wrongly: ")) +
               words(VerdictWords(result.Verdict.Kind)) + " (" + status() + ", " +
               std::to_string(result.Count) + words(QT_TRANSLATE_NOOP("Failure", " bytes)"));
    }
}
