// dravin-cli: the servo setting tool on the command line, on the same exchanges as the window.
#include "CliOptions.h"
#include "Commands.h"

#include <QCoreApplication>
#include <map>

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("dravin-cli"));
    int exit = ExitDone;
    const std::optional<TCliOptions> options = ParseCommandLine(app.arguments(), exit);
    if (!options)
        return exit;
    const std::map<QString, int (*)(const TCliOptions &)> commands = {
        {"ports", RunPorts}, {"read", RunRead},     {"program", RunProgram},
        {"erase", RunErase}, {"verify", RunVerify}, {"batch", RunBatch},
    };
    return commands.at(options->Command)(*options);
}
