/*
 * Decides where the program keeps its files: the program folder, the user's configuration folder,
 * and which of the two holds the settings. SetProgramFolder stores an override and a temporary
 * flag in function-local statics, which ProgramFolder, ProgramFolderIsTemporary and SettingsFolder
 * then read.
 */
#include "ProgramFolder.h"

#include <QCoreApplication>
#include <QFile>
#include <algorithm>
#include <filesystem>
#include <unistd.h>

namespace {
// Built on first use; an empty value means no override, so the application's own folder is used.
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

namespace {
bool &temporaryFolder() {
    static bool temporary = false;
    return temporary;
}
} // namespace

void SetProgramFolder(const QString &folder, bool temporary) {
    overridden() = folder;
    // An empty folder goes back to the application's folder, and that folder is never marked
    // temporary.
    temporaryFolder() = temporary && !folder.isEmpty();
}

bool ProgramFolderIsTemporary() {
    return temporaryFolder();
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

bool IsSystemFolder(const QString &folder) {
    static const char *const system[] = {"/usr/",   "/bin/",    "/sbin/", "/lib/", "/lib32/",
                                         "/lib64/", "/libx32/", "/opt/",  "/etc/", "/snap/"};
    const std::string given = QFile::encodeName(folder).toStdString();
    std::error_code failed;
    const std::filesystem::path resolved = std::filesystem::weakly_canonical(given, failed);
    // When resolving fails, the given path is compared as written. The added slash makes "/usr"
    // match "/usr/", while "/usrx" becomes "/usrx/" and matches nothing.
    std::string path = failed ? given : resolved.string();
    if (!path.ends_with('/'))
        path += '/';
    return path == "/" || std::any_of(std::begin(system), std::end(system),
                                      [&](const char *s) { return path.starts_with(s); });
}

QString SettingsFolder() {
    const QString program = ProgramFolder();
    const auto writable = [](const QString &path) {
        return ::access(QFile::encodeName(path).constData(), W_OK) == 0;
    };
    // A writable Pelgra.ini is enough even when the folder itself is read-only, so an existing
    // settings file keeps the program folder.
    if (!IsSystemFolder(program) &&
        (writable(program) || writable(program + QStringLiteral("Pelgra.ini"))))
        return program;
    return UserFolder();
}
