#include "ProgramFolder.h"

#include <QCoreApplication>
#include <QFile>
#include <unistd.h>

namespace {
QString &overridden() {
    static QString folder;
    return folder;
}
} // namespace

QString ProgramFolder() {
    QString folder = overridden().isEmpty() ? QCoreApplication::applicationDirPath() : overridden();
    if (!folder.endsWith('/'))
        folder += '/';
    return folder;
}

void SetProgramFolder(const QString &folder) {
    overridden() = folder;
}

QString UserFolder() {
    QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    // A relative value is to be ignored, as if it were not set.
    if (config.isEmpty() || !config.startsWith('/')) {
        const QString home = qEnvironmentVariable("HOME");
        // Without a home there is no user folder: "/.config" would be some other folder.
        if (!home.startsWith('/'))
            return {};
        config = home + QStringLiteral("/.config");
    }
    return config + QStringLiteral("/dravin/");
}

QString SettingsFolder() {
    const QString program = ProgramFolder();
    const auto writable = [](const QString &path) {
        return ::access(QFile::encodeName(path).constData(), W_OK) == 0;
    };
    if (writable(program) || writable(program + QStringLiteral("Pelgra.ini")))
        return program;
    return UserFolder();
}
