/*
 * Tr and TrN read the installed lookup atomically, so a lookup set by SetTextLookup on another
 * thread is seen whole. Without a lookup the source text comes back. WithCount and Filled then
 * substitute the placeholders in one left-to-right pass.
 */
#include "Translatable.h"

#include <atomic>

namespace {
std::atomic<TTextLookup> TextLookup{nullptr};
}

std::string Tr(const char *context, const char *source) {
    const TTextLookup lookup = TextLookup.load();
    return lookup ? lookup(context, source, -1) : std::string(source);
}

std::string TrN(const char *context, const char *source, const char *, int n) {
    const TTextLookup lookup = TextLookup.load();
    // A lookup that leaves %n (a catalog without the text) gets it filled here.
    return WithCount(lookup ? lookup(context, source, n) : std::string(source), n);
}

std::string WithCount(std::string_view text, int n) {
    std::string counted;
    for (std::size_t at = 0; at < text.size(); ++at)
        if (text[at] == '%' && at + 1 < text.size() && text[at + 1] == 'n') {
            counted += std::to_string(n);
            // Skips the 'n' already consumed.
            ++at;
        } else {
            counted += text[at];
        }
    return counted;
}

std::string Filled(std::string_view text, std::initializer_list<std::string_view> values) {
    std::string filled;
    filled.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char next = at + 1 < text.size() ? text[at + 1] : '\0';
        // When `next` is below '1', the subtraction wraps to a huge index; the range test on
        // `next` rejects it before the index is used.
        const auto index = std::size_t(next - '1');
        // A placeholder without a value stays as written: "%3" with two values remains "%3". "%10"
        // fills value 1 and then keeps the '0'.
        if (text[at] == '%' && next >= '1' && next <= '9' && index < values.size()) {
            filled += values.begin()[index];
            ++at;
        } else {
            filled += text[at];
        }
    }
    return filled;
}

void SetTextLookup(TTextLookup lookup) {
    TextLookup.store(lookup);
}
