// dravin-cli: the servo setting tool on the command line, on the same exchanges as the window.
#include "Arguments.h"
#include "CliOptions.h"
#include "Commands.h"
#include "StandardStreams.h"
#include "Translations.h"

#include <QCoreApplication>
#include <map>

int main(int argc, char **argv) {
    // Runs before QCoreApplication or anything else can open a file, so a closed standard stream
    // is already held by /dev/null and cannot be given to whatever is opened next.
    PrepareStandardStreams();
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("dravin-cli"));
    InstallTranslations();
    int exit = ExitDone;
    // `exit` is only meaningful when no options come back: it is the status ParseCommandLine
    // leaves for that case, which still passes through CheckStandardOutput.
    const std::optional<TCliOptions> options =
        ParseCommandLine(ArgumentsOf(argc, argv), qgetenv("DRAVIN_PORT").toStdString(), exit);
    if (!options)
        return CheckStandardOutput(exit);
    const std::map<QString, int (*)(const TCliOptions &)> commands = {
        {"ports", RunPorts}, {"scan", RunScan},     {"read", RunRead},   {"program", RunProgram},
        {"erase", RunErase}, {"verify", RunVerify}, {"batch", RunBatch},
    };
    // Each command's status goes through CheckStandardOutput, so a run that reports ExitDone but
    // whose printed text was lost ends as ExitOutput.
    return CheckStandardOutput(commands.at(options->Command)(*options));
}
