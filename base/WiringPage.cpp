#include "WiringPage.h"

#include "InstallLayout.h"
#include "ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QString WiringPagePath() {
    // A program folder that goes with the run (the demo's) has no documents beside it: the
    // program's own folder has.
    const QString program = ProgramFolderIsTemporary()
                                ? QCoreApplication::applicationDirPath() + QLatin1Char('/')
                                : ProgramFolder();
    const QString installed =
        QDir::cleanPath(program + QStringLiteral(DRAVIN_DOC_FROM_PROGRAM "/wiring.md"));
    const QString source = QStringLiteral(DRAVIN_SOURCE_DOC_DIR "/wiring.md");
    return !QFileInfo::exists(installed) && QFileInfo::exists(source) ? source : installed;
}
