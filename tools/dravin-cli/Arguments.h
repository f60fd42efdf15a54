// The words of the command line with every byte kept. The toolkit decodes arguments as UTF-8 and
// puts U+FFFD for any byte that is no part of it, so "caf\xE9.txt" would name another file. Here
// such a byte stands as the lone surrogate U+DC80..U+DCFF, which no valid UTF-8 decodes to, and
// goes back to its byte when the word is turned into a path.
#pragma once

#include <QStringList>
#include <string>
#include <string_view>

QString ArgumentText(std::string_view bytes);
std::string ArgumentBytes(const QString &text);
// argv[1..] as ArgumentText gives each, after the program's name as the toolkit gives it.
QStringList ArgumentsOf(int argc, char **argv);
