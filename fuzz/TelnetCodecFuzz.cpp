// Fuzz target: the telnet client's codec on whatever a server sends. Beside memory safety it
// checks, with an oracle of its own: the input split at any point gives the same data and the
// same answers as the input whole; no more data comes out than went in; every answer is a
// three-byte refusal or acceptance (IAC, WILL/WONT/DO/DONT, option), never a sub-negotiation;
// and no option is answered the same way twice in a row, so two such clients could not loop.
// Input: the first byte picks the split point (byte % (size)), the rest is the server's bytes.
#include "FuzzCheck.h"
#include "TelnetCodec.h"

#include <cstdint>
#include <map>
#include <string>

namespace {
struct TOut {
    std::string Data, Replies;
};

TOut Run(const std::uint8_t *bytes, std::size_t size, std::size_t split) {
    TTelnetCodec codec;
    codec.Greeting();
    TOut out;
    codec.Feed(bytes, split, out.Data, out.Replies);
    codec.Feed(bytes + split, size - split, out.Data, out.Replies);
    return out;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *input, std::size_t size) {
    if (size < 1)
        return 0;
    const std::uint8_t *bytes = input + 1;
    const std::size_t n = size - 1;
    const std::size_t split = n == 0 ? 0 : input[0] % (n + 1);
    const TOut whole = Run(bytes, n, 0);
    const TOut parts = Run(bytes, n, split);
    FUZZ_CHECK(whole.Data == parts.Data, "data differs when split at %zu", split);
    FUZZ_CHECK(whole.Replies == parts.Replies, "answers differ when split at %zu", split);
    FUZZ_CHECK(whole.Data.size() <= n, "%zu data bytes from %zu", whole.Data.size(), n);
    FUZZ_CHECK(whole.Replies.size() % 3 == 0, "answers of %zu bytes", whole.Replies.size());
    // Per side and option (WILL/WONT answer for this side, DO/DONT for the server's), whether
    // the last answer switched it on.
    std::map<int, bool> last;
    for (std::size_t i = 0; i < whole.Replies.size(); i += 3) {
        const auto iac = static_cast<std::uint8_t>(whole.Replies[i]);
        const auto verb = static_cast<std::uint8_t>(whole.Replies[i + 1]);
        const auto option = static_cast<std::uint8_t>(whole.Replies[i + 2]);
        FUZZ_CHECK(iac == 255 && verb >= 251, "answer %u %u %u", iac, verb, option);
        const int key = (verb == 251 || verb == 252 ? 0 : 256) + option;
        const bool on = verb == 251 || verb == 253;
        const auto found = last.find(key);
        FUZZ_CHECK(found == last.end() || found->second != on, "option %u answered %u twice",
                   option, verb);
        last[key] = on;
    }
    return 0;
}
