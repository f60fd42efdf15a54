/*
 * Starts a simulator process that links a pseudo-terminal as COM1 in a private temporary folder,
 * waits for it to print that line's path, then makes the folder the program folder. Start returns
 * nothing, with the reason in `why`, when the simulator is missing, the folder cannot be made, the
 * process does not start or no line appears. The destructor clears the program folder, then stops
 * the simulator.
 */
#include "DemoServo.h"

#include "ProgramFolder.h"
#include "Translate.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>

namespace {
// Installed beside the program under the project's name; in the build tree in its own folder.
QString SimulatorPath() {
    const QString folder = QCoreApplication::applicationDirPath();
    for (const QString &candidate :
         {folder + "/dravin-servo-sim", folder + "/../tools/servo-sim/servo-sim"})
        if (QFileInfo(candidate).isExecutable())
            return candidate;
    // An empty path tells Start that no simulator was found.
    return {};
}
} // namespace

std::unique_ptr<TDemoServo> TDemoServo::Start(QString &why) {
    std::unique_ptr<TDemoServo> demo(new TDemoServo);
    const QString simulator = SimulatorPath();
    if (simulator.isEmpty()) {
        why = QTr("Window",
                  "the simulated servo (dravin-servo-sim) is not installed beside the program");
        return nullptr;
    }
    if (!demo->FFolder.isValid()) {
        why = QTr("Window", "no folder for the demo: %1").arg(demo->FFolder.errorString());
        return nullptr;
    }
    const QString link = demo->FFolder.filePath("COM1");
    demo->FSimulator.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    demo->FSimulator.start(simulator, {"--link", link});
    if (!demo->FSimulator.waitForStarted(5000)) {
        why = QTr("Window", "%1 did not start: %2").arg(simulator, demo->FSimulator.errorString());
        return nullptr;
    }
    // Its first line is the line's path; the link is made before it is printed.
    QElapsedTimer waited;
    waited.start();
    // Polls in 100 ms slices for up to 5 s, and stops early if the simulator exits.
    while (!demo->FSimulator.canReadLine() && waited.elapsed() < 5000 &&
           demo->FSimulator.state() == QProcess::Running)
        demo->FSimulator.waitForReadyRead(100);
    demo->FLine = QString::fromLocal8Bit(demo->FSimulator.readLine()).trimmed();
    // Both the printed path and the symlink at COM1 must exist.
    if (demo->FLine.isEmpty() || !QFileInfo(link).isSymLink()) {
        why = QTr("Window", "%1 gave no line").arg(simulator);
        return nullptr;
    }
    SetProgramFolder(demo->FFolder.path(), true);
    return demo;
}

TDemoServo::~TDemoServo() {
    SetProgramFolder(QString());
    FSimulator.terminate();
    // Allows 3 s for a clean exit, then kills the simulator and waits 1 s more.
    if (!FSimulator.waitForFinished(3000)) {
        FSimulator.kill();
        FSimulator.waitForFinished(1000);
    }
}
