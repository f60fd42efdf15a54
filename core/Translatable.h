// Marks a text of the Qt-free layers that a person reads, so that the catalogs' extractor finds
// it under its room's context; the layer that shows it looks it up in the user's language.
#pragma once

// Spelled as Qt spells it, so that a file including both sees one definition.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif
