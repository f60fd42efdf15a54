/*
 * Builds the same folder and waiting helpers on TTempFolder. The constructor makes the temporary
 * folder the program folder and the destructor clears it again. Link names each link with
 * ComPortName. PumpUntil handles Qt events about every millisecond until the condition holds or
 * time runs out.
 */
#include "CommTestSupport.h"

#include "ComPorts.h"
#include "ProgramFolder.h"

#include <QCoreApplication>
#include <QString>
#include <thread>

TCommFolder::TCommFolder() {
    SetProgramFolder(QString::fromStdString(folder_.Path().string()));
}

TCommFolder::~TCommFolder() {
    SetProgramFolder(QString());
}

void TCommFolder::Link(int portNo, const std::string &target) {
    folder_.Link(ComPortName(portNo), target);
}

bool PumpUntil(const std::function<bool()> &done, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!done()) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

std::chrono::milliseconds ElapsedSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                 start);
}
