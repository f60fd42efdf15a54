// `dravin --demo`: the simulated servo on a pseudo-terminal as COM1 of a private program folder,
// for this run only, so that the program can be tried without hardware and without touching
// the user's own settings and port links.
#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <memory>

class TDemoServo {
public:
    // Starts the simulator beside the program (installed, or in the build tree) and makes the
    // private folder the program folder; nothing, with the reason in `why`, when it cannot.
    static std::unique_ptr<TDemoServo> Start(QString &why);
    // Stops the simulator; the folder goes with it.
    ~TDemoServo();

    QString Line() const { return FLine; }

private:
    TDemoServo() = default;
    QTemporaryDir FFolder;
    QProcess FSimulator;
    QString FLine;
};
