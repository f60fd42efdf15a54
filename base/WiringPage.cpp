#include "WiringPage.h"

#include "InstallLayout.h"
#include "ProgramFolder.h"

#include <QDir>
#include <QFileInfo>

QString WiringPagePath() {
    const QString installed =
        QDir::cleanPath(ProgramFolder() + QStringLiteral(DRAVIN_DOC_FROM_PROGRAM "/wiring.md"));
    const QString source = QStringLiteral(DRAVIN_SOURCE_DOC_DIR "/wiring.md");
    return !QFileInfo::exists(installed) && QFileInfo::exists(source) ? source : installed;
}
