// The languages the programs speak follow the environment as gettext's do.
#include "CatalogLanguage.h"
#include "Translations.h"

#include <QCoreApplication>
#include <QTranslator>
#include <gtest/gtest.h>

namespace {
struct TEnvironmentRow {
    const char *why;
    const char *language, *lcAll, *lcMessages, *lang;
    QStringList wanted;
};

void Set(const char *name, const char *value) {
    if (value)
        qputenv(name, value);
    else
        qunsetenv(name);
}
} // namespace

TEST(MessageLanguages, FollowTheEnvironment) {
    const TEnvironmentRow rows[] = {
        {"nothing set: the texts as written", nullptr, nullptr, nullptr, nullptr, {}},
        {"the C locale", nullptr, nullptr, nullptr, "C", {}},
        {"C.UTF-8 names no language", nullptr, nullptr, nullptr, "C.UTF-8", {}},
        {"LANG, stripped of encoding and modifier",
         nullptr,
         nullptr,
         nullptr,
         "de_DE.UTF-8@euro",
         {"de_DE"}},
        {"LC_MESSAGES before LANG", nullptr, nullptr, "fr_FR.UTF-8", "de_DE.UTF-8", {"fr_FR"}},
        {"LC_ALL before both", nullptr, "ja_JP.UTF-8", "fr_FR.UTF-8", "de_DE.UTF-8", {"ja_JP"}},
        {"LANGUAGE's list, in order", "ja:en", nullptr, nullptr, "de_DE.UTF-8", {"ja", "en"}},
        {"LANGUAGE under C.UTF-8", "zh_TW:zh_CN", nullptr, nullptr, "C.UTF-8", {"zh_TW", "zh_CN"}},
        {"LANGUAGE with nothing else set", "de", nullptr, nullptr, nullptr, {"de"}},
        {"LANGUAGE is ignored in the C locale", "de", nullptr, nullptr, "C", {}},
        {"LANGUAGE is ignored under LC_ALL=POSIX", "de", "POSIX", nullptr, "de_DE.UTF-8", {}},
        {"an empty LANGUAGE is unset", "", nullptr, nullptr, "it_IT.UTF-8", {"it_IT"}},
        {"C in the list and a repeat are left out", "C:pl:pl", nullptr, nullptr, "C.UTF-8", {"pl"}},
    };
    for (const TEnvironmentRow &row : rows) {
        Set("LANGUAGE", row.language);
        Set("LC_ALL", row.lcAll);
        Set("LC_MESSAGES", row.lcMessages);
        Set("LANG", row.lang);
        EXPECT_EQ(MessageLanguages(), row.wanted) << row.why;
    }
}

// A catalog is looked for under the language's whole name, then under its first part; the first
// language of the list that has one answers, whatever the order the catalogs are found in.
TEST(InstallTranslations, FirstLanguageOfTheListAnswers) {
    const struct {
        QStringList languages;
        QStringList found;
        const char *read;
    } rows[] = {
        {{"nn", "xx_YY", "yy"}, {"xx_YY", "yy"}, "[Ŕéåð ~]"},
        {{"yy", "xx"}, {"yy", "xx"}, "«Ŕéåð ~»"},
    };
    for (const auto &row : rows) {
        EXPECT_EQ(InstallTranslations(row.languages, DRAVIN_CATALOG_DIR), row.found);
        EXPECT_EQ(QCoreApplication::translate("Window", "Read"), QString::fromUtf8(row.read));
        EXPECT_EQ(QCoreApplication::translate("Window", "in no catalog"),
                  QStringLiteral("in no catalog"));
        // The catalogs installed belong to the application: gone with them, the next row starts
        // from the texts as written.
        for (QTranslator *catalog : QCoreApplication::instance()->findChildren<QTranslator *>()) {
            QCoreApplication::removeTranslator(catalog);
            delete catalog;
        }
        ASSERT_EQ(QCoreApplication::translate("Window", "Read"), QStringLiteral("Read"));
    }
}

// Chinese is shown in the script of where it is read, and a language without a catalog of ours
// gets English rather than the texts as written, some of which are Japanese.
TEST(InstallTranslations, ChineseByItsScriptAndALanguageWithoutACatalogInEnglish) {
    const struct {
        QStringList languages;
        QStringList found;
        QString catalog;  // the language the window is laid out for
        const char *read; // the Load dialog's filter
    } rows[] = {
        {{"zh_HK"}, {"zh_HK"}, "zh_TW", nullptr},
        {{"zh_MO"}, {"zh_MO"}, "zh_TW", nullptr},
        {{"zh_TW"}, {"zh_TW"}, "zh_TW", nullptr},
        {{"zh_SG"}, {"zh_SG"}, "zh_CN", nullptr},
        {{"zh"}, {"zh"}, "zh_CN", nullptr},
        {{"pt_BR"}, {}, "en", "Text files|*.txt|All files|*.*"},
        {{"nl", "sv"}, {}, "en", "Text files|*.txt|All files|*.*"},
        // A list (LANGUAGE=ru:en): the window is laid out for the first, which answers first.
        {{"ru", "en"}, {"ru", "en"}, "ru", nullptr},
        {{"de", "en"}, {"de", "en"}, "de", nullptr},
        {{"en", "de"}, {"en", "de"}, "en", nullptr},
        {{"zh_TW", "ja"}, {"zh_TW", "ja"}, "zh_TW", nullptr},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.languages.join(':').toStdString());
        EXPECT_EQ(InstallTranslations(row.languages, DRAVIN_CATALOG_DIR), row.found);
        EXPECT_EQ(CatalogLanguage(), row.catalog);
        if (row.read) {
            EXPECT_EQ(QCoreApplication::translate(
                          "Files", "テキストファイル|*.txt|すべてのファイルを表示|*.*"),
                      QString::fromUtf8(row.read));
        }
        for (QTranslator *catalog : QCoreApplication::instance()->findChildren<QTranslator *>()) {
            QCoreApplication::removeTranslator(catalog);
            delete catalog;
        }
    }
}
