// Marks a text of the Qt-free layers that a person reads, so that the catalogs' extractor finds
// it under its room's context; the layer that shows it looks it up in the user's language.
#pragma once

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, source) source
#endif
