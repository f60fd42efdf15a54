/*
 * Handles the pending user-interface events once, and only when an application exists.
 */
#include "ProcessMessages.h"

#include <QCoreApplication>

void ProcessMessages() {
    if (QCoreApplication::instance())
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}
