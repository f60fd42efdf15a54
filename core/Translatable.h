// Texts of the layers without Qt that a person reads: marked so that the catalogs' extractor
// finds them under their room's context, and looked up in the user's language through the
// lookup the programs install at start (base/Translations.h); the texts as written without one.
#pragma once

#include <string>

// Spelled as Qt spells it, so that a file including both sees one definition.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

// `source` in the user's language, under `context` (the extractor takes Tr for Qt's translate).
std::string Tr(const char *context, const char *source);

// Where Tr looks texts up: nullptr for the texts as written.
using TTextLookup = std::string (*)(const char *context, const char *source);
void SetTextLookup(TTextLookup lookup);
