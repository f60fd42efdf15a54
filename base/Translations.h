// The user's language: which catalogs the programs load at start, and where they lie.
#pragma once

#include <QString>
#include <QStringList>

// The languages messages are wanted in, most wanted first, as gettext reads the environment:
// LANGUAGE's list ("ja:en") unless the locale (the first set of LC_ALL, LC_MESSAGES, LANG) is
// exactly C or POSIX, else that locale's language. Empty for untranslated texts: the C or POSIX
// locale (also C.UTF-8 without LANGUAGE), or nothing set at all. Each language is stripped of
// its encoding and modifier: "de_DE".
QStringList MessageLanguages();

// The programs' catalogs: translations/ beside the program in its build folder, else
// <prefix>/share/dravin/translations for a program installed in <prefix>/bin.
QString CatalogFolder();

// Installs into the running application, for the first of `languages` that has one, the
// program's catalog from `folder` and Qt's own (its buttons and dialogs); a later language of
// the list answers what an earlier one's catalog leaves untranslated. Returns the languages
// whose catalog of ours was found.
QStringList InstallTranslations(const QStringList &languages, const QString &folder);

// The same for the environment's languages and the programs' catalog folder.
QStringList InstallTranslations();
