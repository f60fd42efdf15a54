#include "Translatable.h"

#include <atomic>

namespace {
std::atomic<TTextLookup> TextLookup{nullptr};
}

std::string Tr(const char *context, const char *source) {
    const TTextLookup lookup = TextLookup.load();
    return lookup ? lookup(context, source) : std::string(source);
}

void SetTextLookup(TTextLookup lookup) {
    TextLookup.store(lookup);
}
