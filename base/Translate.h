// A text a person reads, in the user's language: looked up under its room's context in the
// catalogs installed at start (InstallTranslations); the text itself where none has it, as in
// the C locale. The catalogs' extractor takes Tr and QTr for Qt's translate (see
// scripts/update-translations).
#pragma once

#include "Translatable.h"

#include <QString>

QString QTr(const char *context, const char *source);
