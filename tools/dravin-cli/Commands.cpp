// read, program, erase and verify: one exchange or two on one port.
#include "Commands.h"

#include "Session.h"
#include "SettingLines.h"
#include "SettingModel.h"
#include "SetupFile.h"
#include "Translatable.h"
#include "Translate.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

namespace {
void Say(const TCliOptions &options, const std::string &text) {
    if (!options.Quiet)
        std::fprintf(stderr, "%s\n", text.c_str());
}

// "dravin-cli: read: Nothing came back on COM1 (/dev/ttyUSB0) ...": the first line names the
// command, the port and what happened, for a script to grep; what to try follows below it.
// `sentence` has %1 for the command and %2 for what happened.
int Failed(const char *command, const TSession &session, TDeviceRole device,
           TDeviceCommand exchange, const TExchangeResult &result,
           const std::string &sentence = "dravin-cli: %1: %2") {
    std::fprintf(
        stderr, "%s\n",
        Filled(sentence, {command, ExchangeFailureText(result, session.Context(device, exchange))})
            .c_str());
    return ExitFor(result);
}

TDeviceCommand ServoCommand(const TDravin &frame) {
    return frame.EraseMode ? TDeviceCommand::Erase : TDeviceCommand::Program;
}

// What the setting a servo holds is compared with: a file's, or what was just written.
enum class TComparedWith { File, Written, Factory };

// "Punch: wrote 7, servo holds 5" in the user's language, a whole sentence for each comparison
// so that a translation may order its values as its grammar needs.
std::string DifferenceWords(const TSettingDifference &d, TComparedWith with) {
    QString text;
    switch (with) {
    case TComparedWith::File:
        //: verify's line for a value that differs. %1 is the value's name (Punch, Speed ...),
        //: %2 the value in the set-up file, %3 the value the servo holds.
        text = QTr("Cli", "%1: file has %2, servo holds %3");
        break;
    case TComparedWith::Written:
        //: program's line for a value that differs after writing. %1 is the value's name
        //: (Punch, Speed ...), %2 the value written, %3 the value the servo holds.
        text = QTr("Cli", "%1: wrote %2, servo holds %3");
        break;
    case TComparedWith::Factory:
        //: erase's line for a value that differs after erasing. %1 is the value's name
        //: (Punch, Speed ...), %2 its factory value, %3 the value the servo holds.
        text = QTr("Cli", "%1: factory setting %2, servo holds %3");
        break;
    }
    return text
        .arg(QString::fromUtf8(d.Name), QString::number(d.Expected), QString::number(d.Actual))
        .toStdString();
}

// Prints a line for each difference; the number of them.
std::size_t Compare(const TDravin &expected, const TDravin &actual, TComparedWith with) {
    const auto differences = SettingDifferences(expected, actual);
    for (const TSettingDifference &d : differences)
        std::printf("%s\n", DifferenceWords(d, with).c_str());
    std::fflush(stdout);
    return differences.size();
}

// The values a comparison looks at: the parameters, the end points standing for the Limit step.
long ComparedValues() {
    return std::count_if(std::begin(SettingTable), std::end(SettingTable),
                         [](const TSettingValue &v) { return v.Editor != TValueEditor::EndPoint; });
}

// Reads the servo's setting back and compares it; the exit status. `erased`: what was written
// is the factory setting.
int ReadBack(TSession &session, const char *command, bool erased, const TDravin &expected,
             TComparedWith with, const TCliOptions &options) {
    const TExchangeResult back = ReadServoSetting(session.Link(), session.TimeOutMs());
    if (TSession::StopSignal())
        //: %1: the command, "program"; %2: the signal's name without SIG, "INT".
        return TSession::Stopped(command, Tr("Cli", "dravin-cli: %1: stopped by SIG%2 while "
                                                    "reading the setting back: it was written, "
                                                    "but it is not verified"));
    if (!back.Verdict.Accepted())
        //: %1: the command, "program"; %2: what happened, and what to try.
        return Failed(command, session, TDeviceRole::Servo, TDeviceCommand::Read, back,
                      Tr("Cli", "dravin-cli: %1: written, but reading it back failed: %2"));
    if (const int differ = int(Compare(expected, SettingOf(back.Block), with))) {
        //: %n: the values that differ; %1: the command, "program"; %2: the values compared.
        const std::string sentence =
            erased ? TrN("Cli", "dravin-cli: %1: %n of %2 values differ after erasing", nullptr,
                         differ)
                   //: %n: the values that differ; %1: the command; %2: the values compared.
                   : TrN("Cli", "dravin-cli: %1: %n of %2 values differ after programming", nullptr,
                         differ);
        std::fprintf(stderr, "%s\n",
                     Filled(sentence, {command, std::to_string(ComparedValues())}).c_str());
        return ExitWrongAnswer;
    }
    //: %1: the command, "program".
    Say(options, Filled(Tr("Cli", "%1: done and verified"), {command}));
    return ExitDone;
}

// Sends the program (or erase) frame of `frame`; then, unless told not to, reads the setting
// back and compares it with `expected`.
int WriteToServo(TSession &session, const char *command, const TDravin &frame,
                 const TDravin &expected, TComparedWith with, const TCliOptions &options) {
    const TExchangeResult result = ProgramServoSetting(session.Link(), frame, session.TimeOutMs());
    if (TSession::StopSignal())
        //: %1: the command, "erase"; %2: the signal's name without SIG, "INT".
        return TSession::Stopped(
            command, frame.EraseMode
                         ? Tr("Cli", "dravin-cli: %1: stopped by SIG%2 while erasing the servo: "
                                     "its setting is unknown; verify it before it is used")
                         //: %1: the command, "program"; %2: the signal's name without SIG.
                         : Tr("Cli", "dravin-cli: %1: stopped by SIG%2 while programming the "
                                     "servo: its setting is unknown; verify it before it is "
                                     "used"));
    if (!result.Verdict.Accepted())
        return Failed(command, session, TDeviceRole::Servo, ServoCommand(frame), result);
    if (!options.Verify) {
        //: %1: the command, "program".
        Say(options, Filled(Tr("Cli", "%1: acknowledged by the servo (not verified)"), {command}));
        return ExitDone;
    }
    return ReadBack(session, command, frame.EraseMode, expected, with, options);
}
} // namespace

int RunRead(const TCliOptions &options) {
    int exit = ExitDone;
    if (!CheckOutput("output", options.Output, {}, exit))
        return exit;
    std::vector<TFileIdentity> outputs; // the trace must not write where the setting goes
    if (!options.Output.empty() && options.Output != "-")
        if (const auto output = OutputIdentityOf(options.Output, TOutputUse::Output))
            outputs.push_back(*output);
    const std::unique_ptr<TSession> session = TSession::Open(options, outputs, exit);
    if (!session)
        return exit;
    const bool servo = options.Target == TTarget::Servo;
    const TExchangeResult result =
        servo ? ReadServoSetting(session->Link(), session->TimeOutMs())
              : ReadControllerSetting(session->Link(), session->TimeOutMs());
    if (TSession::StopSignal())
        return session->Finish(
            //: %1: the command, "read"; %2: the signal's name without SIG, "INT".
            TSession::Stopped("read", Tr("Cli", "dravin-cli: %1: stopped by SIG%2 while reading "
                                                "the setting; nothing was written")));
    if (!result.Verdict.Accepted())
        return session->Finish(Failed("read", *session,
                                      servo ? TDeviceRole::Servo : TDeviceRole::Controller,
                                      TDeviceCommand::Read, result));
    const TDravin set = SettingOf(result.Block);
    const std::vector<std::string> lines =
        options.Json ? std::vector<std::string>{SettingJson(set)} : SettingLines(set);
    std::string error;
    if (!WriteOutput(options.Output, lines, options.Json ? "\n" : "\r\n", error)) {
        std::fprintf(stderr, Tr("Cli", "dravin-cli: read: %s\n").c_str(), error.c_str());
        return session->Finish(ExitOutput);
    }
    return session->Finish(ExitDone);
}

int RunProgram(const TCliOptions &options) {
    int exit = ExitDone;
    const std::optional<TSetupFile> file = FileSetting(options, exit);
    if (!file)
        return exit;
    const std::unique_ptr<TSession> session = TSession::Open(options, InputsOf(options), exit);
    if (!session)
        return exit;
    if (options.Target == TTarget::Controller) {
        const TExchangeResult result =
            ProgramControllerSetting(session->Link(), file->Set, session->TimeOutMs());
        if (TSession::StopSignal())
            //: %1: the command, "program"; %2: the signal's name without SIG, "INT".
            return session->Finish(TSession::Stopped(
                "program", Tr("Cli", "dravin-cli: %1: stopped by SIG%2 while waiting for the "
                                     "universal controller; nothing was handed to it")));
        if (!result.Verdict.Accepted())
            return session->Finish(Failed("program", *session, TDeviceRole::Controller,
                                          TDeviceCommand::Program, result));
        if (options.Verify)
            Say(options,
                Tr("Cli", "program: handed to the universal controller; it cannot be read back, "
                          "so the setting is not verified"));
        return session->Finish(ExitDone);
    }
    return session->Finish(
        WriteToServo(*session, "program", file->Set, file->Set, TComparedWith::Written, options));
}

int RunErase(const TCliOptions &options) {
    int exit = ExitDone;
    const std::unique_ptr<TSession> session = TSession::Open(options, {}, exit);
    if (!session)
        return exit;
    TDravin erase; // the factory setting, carried in an erase frame
    erase.EraseMode = true;
    return session->Finish(
        WriteToServo(*session, "erase", erase, TDravin{}, TComparedWith::Factory, options));
}

int RunVerify(const TCliOptions &options) {
    int exit = ExitDone;
    const std::optional<TSetupFile> file = FileSetting(options, exit);
    if (!file)
        return exit;
    const std::unique_ptr<TSession> session = TSession::Open(options, InputsOf(options), exit);
    if (!session)
        return exit;
    const TExchangeResult result = ReadServoSetting(session->Link(), session->TimeOutMs());
    if (TSession::StopSignal())
        //: %1: the command, "verify"; %2: the signal's name without SIG, "INT".
        return session->Finish(TSession::Stopped(
            "verify", Tr("Cli", "dravin-cli: %1: stopped by SIG%2 while reading the setting")));
    if (!result.Verdict.Accepted())
        return session->Finish(
            Failed("verify", *session, TDeviceRole::Servo, TDeviceCommand::Read, result));
    if (Compare(file->Set, SettingOf(result.Block), TComparedWith::File) > 0)
        return session->Finish(ExitWrongAnswer);
    Say(options, Tr("Cli", "verify: the servo holds the file's setting"));
    return session->Finish(ExitDone);
}
