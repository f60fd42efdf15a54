#include "CatalogLanguage.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTranslator>

QString CatalogLanguage() {
    const QCoreApplication *application = QCoreApplication::instance();
    if (!application)
        return {};
    const QString prefix = QStringLiteral("dravin_");
    QString language;
    // The application owns its catalogs in the order they were installed, and the one installed
    // last is asked first.
    for (const QTranslator *catalog :
         application->findChildren<QTranslator *>(Qt::FindDirectChildrenOnly))
        if (const QString name = QFileInfo(catalog->filePath()).completeBaseName();
            name.startsWith(prefix))
            language = name.mid(prefix.size());
    return language;
}
