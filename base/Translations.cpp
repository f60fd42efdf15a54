#include "Translations.h"

#include "InstallLayout.h"
#include "Translatable.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

#include <algorithm>

namespace {
QString FirstSet(std::initializer_list<const char *> names) {
    for (const char *name : names)
        if (const QString value = qEnvironmentVariable(name); !value.isEmpty())
            return value;
    return {};
}

// "de_DE.UTF-8@euro" is "de_DE".
QString WithoutEncoding(QString language) {
    const auto cut = std::find_if(language.cbegin(), language.cend(),
                                  [](QChar c) { return c == u'.' || c == u'@'; });
    return language.left(cut - language.cbegin());
}

// A locale of no language: "C.UTF-8" too, though only "C" and "POSIX" themselves make the
// LANGUAGE list be ignored, as POSIX fixes what a program says there.
bool IsNoLanguage(const QString &locale) {
    const QString bare = WithoutEncoding(locale);
    return bare == QStringLiteral("C") || bare == QStringLiteral("POSIX");
}

// Chinese is written in traditional characters in Taiwan, Hong Kong and Macau (and wherever the
// script is named Hant), else in simplified ones: the catalog of the script, by its usual name.
QString ChineseCatalog(const QString &language) {
    const QStringList parts = language.split('_');
    const bool traditional =
        parts.contains(QStringLiteral("Hant")) || parts.contains(QStringLiteral("TW")) ||
        parts.contains(QStringLiteral("HK")) || parts.contains(QStringLiteral("MO"));
    return traditional ? QStringLiteral("zh_TW") : QStringLiteral("zh_CN");
}

// The names a language's catalog may have, the closest first: "de_AT", then "de"; Chinese by its
// script.
QStringList CatalogNames(const QString &language) {
    QStringList names{language};
    const qsizetype underscore = language.indexOf('_');
    const QString first = underscore > 0 ? language.left(underscore) : language;
    if (first == QStringLiteral("zh") && !names.contains(ChineseCatalog(language)))
        names << ChineseCatalog(language);
    if (underscore > 0)
        names << first;
    return names;
}

std::string LookUpInCatalogs(const char *context, const char *source, int n) {
    return QCoreApplication::translate(context, source, nullptr, n).toStdString();
}

// Loads the first catalog of `prefix` that `language` has in `folder`; the translator belongs
// to the application from then on.
bool InstallCatalog(const QString &prefix, const QString &language, const QString &folder) {
    for (const QString &name : CatalogNames(language)) {
        auto *translator = new QTranslator(QCoreApplication::instance());
        if (translator->load(prefix + name, folder) &&
            QCoreApplication::installTranslator(translator))
            return true;
        delete translator;
    }
    return false;
}
} // namespace

QStringList MessageLanguages() {
    const QString locale = FirstSet({"LC_ALL", "LC_MESSAGES", "LANG"});
    if (locale == QStringLiteral("C") || locale == QStringLiteral("POSIX"))
        return {};
    QStringList wanted;
    const QString list = qEnvironmentVariable("LANGUAGE");
    for (const QString &language : (list.isEmpty() ? locale : list).split(':', Qt::SkipEmptyParts))
        if (!IsNoLanguage(language) && !wanted.contains(WithoutEncoding(language)))
            wanted << WithoutEncoding(language);
    return wanted;
}

QString CatalogFolder() {
    const QString program = QCoreApplication::applicationDirPath();
    const QString beside = program + QStringLiteral("/translations");
    if (QFileInfo(beside).isDir())
        return beside;
    return QDir::cleanPath(program + QStringLiteral("/" DRAVIN_CATALOGS_FROM_PROGRAM));
}

QStringList InstallTranslations(const QStringList &languages, const QString &folder) {
    if (!QCoreApplication::instance())
        return {};
    // The layers without Qt look their texts up here from now on.
    SetTextLookup(LookUpInCatalogs);
    QStringList found;
    const QString qtCatalogs = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // A language asked for that has no catalog gets English, never the texts as written, some
    // of which are in Japanese: English goes in first, to answer whatever no other catalog does.
    if (!languages.isEmpty())
        InstallCatalog(QStringLiteral("dravin_"), QStringLiteral("en"), folder);
    // The translator installed last is asked first: the least wanted language goes in first.
    for (auto language = languages.rbegin(); language != languages.rend(); ++language) {
        InstallCatalog(QStringLiteral("qtbase_"), *language, qtCatalogs);
        if (InstallCatalog(QStringLiteral("dravin_"), *language, folder))
            found.prepend(*language);
    }
    return found;
}

QStringList InstallTranslations() {
    const QStringList languages = MessageLanguages();
    return languages.isEmpty() ? QStringList{} : InstallTranslations(languages, CatalogFolder());
}
