// Texts of the layers without Qt that a person reads: marked so that the catalogs' extractor
// finds them under their room's context, and looked up in the user's language through the
// lookup the programs install at start (base/Translations.h); the texts as written without one.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// Spelled as Qt spells them, so that a file including both sees one definition.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif
#ifndef QT_TRANSLATE_N_NOOP
#define QT_TRANSLATE_N_NOOP(scope, x) x
#endif

// `source` in the user's language, under `context` (the extractor takes Tr for Qt's translate).
std::string Tr(const char *context, const char *source);

// A text that tells a count: `%n` stands for `n`, and the catalog holds a form per plural form
// of the language ("%n byte", "%n bytes"). Spelled as Qt's translate, for the extractor.
std::string TrN(const char *context, const char *source, const char *disambiguation, int n);

// A counting text as written: `n` in place of each %n, as Qt's translate puts it.
std::string WithCount(std::string_view text, int n);

// `text` with %1 to %9 standing for `values` in order, in one pass: a value that holds "%2"
// (a path, say) stays as it is. A translation moves the placeholders where its grammar wants.
std::string Filled(std::string_view text, std::initializer_list<std::string_view> values);

// Where Tr looks texts up: nullptr for the texts as written. `n` is the count of a text that
// tells one, -1 for any other.
using TTextLookup = std::string (*)(const char *context, const char *source, int n);
void SetTextLookup(TTextLookup lookup);
