/*
 * Turns command-line bytes into text and back without loss: each UTF-8 sequence decodes as usual,
 * each other byte becomes one lone surrogate from FirstEscape, and ArgumentBytes undoes both.
 */
#include "Arguments.h"

#include "ShownText.h"

#include <QCoreApplication>

namespace {
constexpr char16_t FirstEscape = 0xDC80; // stands for the byte 0x80; 0xDCFF for 0xFF
}

QString ArgumentText(std::string_view bytes) {
    QString text;
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t length = Utf8SequenceAt(bytes, i);
        if (length == 0) {
            // The byte 0xE9 becomes 0xDC80 + 0xE9 - 0x80 = U+DCE9.
            text += QChar(char16_t(FirstEscape + static_cast<unsigned char>(bytes[i]) - 0x80));
            ++i;
        } else {
            text += QString::fromUtf8(bytes.data() + i, static_cast<qsizetype>(length));
            i += length;
        }
    }
    return text;
}

std::string ArgumentBytes(const QString &text) {
    std::string bytes;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A surrogate pair is converted as one character, so it yields its single four-byte UTF-8
        // sequence.
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            bytes += text.mid(i, 2).toStdString();
            ++i;
        } else if (c.unicode() >= FirstEscape && c.unicode() <= FirstEscape + 0x7F) {
            bytes += static_cast<char>(c.unicode() - FirstEscape + 0x80);
        } else {
            bytes += QString(c).toStdString();
        }
    }
    return bytes;
}

QStringList ArgumentsOf(int argc, char **argv) {
    // The program's name comes from the toolkit, not from argv[0].
    QStringList words{QCoreApplication::applicationFilePath()};
    for (int i = 1; i < argc; ++i)
        words << ArgumentText(argv[i]);
    return words;
}
