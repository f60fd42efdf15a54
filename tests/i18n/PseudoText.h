// Tells a text shown under the pseudo-language (every catalog text "[Åççéñţéð ~~]") from one that
// never went through the catalog.
#pragma once

#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <string>

// What is left of `shown` once every bracketed part is taken out (brackets may nest: a source
// text may hold its own, "[--trace FILE]") and every text in `values` is taken out: the port,
// the folder, what the program shows of the outside world as it is, and what `names` matches
// (words a script types, such as option names). Empty when only numbers, punctuation and spaces
// remain, which no catalog need translate.
inline std::string UntranslatedPart(const QString &shown, const QStringList &values = {},
                                    const QRegularExpression &names = {}) {
    QString text = shown;
    for (const QString &value : values)
        if (!value.isEmpty())
            text.replace(value, QStringLiteral(" "));
    if (!names.pattern().isEmpty())
        text.replace(names, QStringLiteral(" "));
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
