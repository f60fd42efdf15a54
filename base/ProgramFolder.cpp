#include "ProgramFolder.h"

#include <QCoreApplication>

namespace {
QString &overridden()
{
    static QString folder;
    return folder;
}
} // namespace

QString ProgramFolder()
{
    QString folder = overridden().isEmpty() ? QCoreApplication::applicationDirPath() : overridden();
    if (!folder.endsWith('/'))
        folder += '/';
    return folder;
}

void SetProgramFolder(const QString &folder)
{
    overridden() = folder;
}
