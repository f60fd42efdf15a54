// Tells a text shown under the pseudo-language (every catalog text "[Åççéñţéð ~~]") from one that
// never went through the catalog.
#pragma once

#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <cstring>
#include <string>

// What is left of `shown` once every bracketed part is taken out (brackets may nest: a source
// text may hold its own, "[--trace FILE]") and every text in `values` is taken out: the port,
// the folder and the files in it, what the program shows of the outside world as it is, and
// what `names` matches (words a script types, such as option names). The system's own words
// for an errno stay too: they come from the C library's catalogs, in the user's language
// where the system has them. Empty when only numbers, punctuation and spaces
// remain, which no catalog need translate.
inline std::string UntranslatedPart(const QString &shown, const QStringList &values = {},
                                    const QRegularExpression &names = {}) {
    QString text = shown;
    // A value and the rest of a path that starts with it: a file in the folder is a value too.
    for (const QString &value : values)
        if (!value.isEmpty())
            text.replace(QRegularExpression(QRegularExpression::escape(value) + "[A-Za-z0-9._/-]*"),
                         QStringLiteral(" "));
    if (!names.pattern().isEmpty())
        text.replace(names, QStringLiteral(" "));
    // A tip's markup (<p>, <br>) is no word of any language.
    text.replace(QRegularExpression(QStringLiteral("</?[a-z]+ ?/?>")), QStringLiteral(" "));
    for (int err = 1; err < 134; ++err)
        text.replace(QString::fromLocal8Bit(std::strerror(err)), QStringLiteral(" "));
    QString outside;
    int depth = 0;
    for (const QChar c : text) {
        if (c == '[')
            ++depth;
        else if (c == ']' && depth > 0)
            --depth;
        else if (depth == 0)
            outside += c;
    }
    // The port names COM1 to COM8 are names, the same in every language.
    outside.remove(QRegularExpression(QStringLiteral("\\bCOM\\d\\b")));
    return outside.contains(QRegularExpression(QStringLiteral("\\p{L}{2,}")))
               ? outside.simplified().toStdString()
               : std::string();
}
