// Parsing the servo-sim program's arguments.
#include "ProgramArgs.h"

#include <charconv>
#include <string_view>

namespace servosim {

std::optional<ProgramArgs> ParseProgramArgs(int argc, const char *const *argv, std::string &error) {
    ProgramArgs args;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // An option that needs a value but is the last argument fails the `hasValue` test and ends
        // in the else branch, reported as incomplete.
        const bool hasValue = i + 1 < argc;
        // A repeated option overrides the earlier one. --help and --version only set flags, so a
        // later bad argument still fails the parse.
        if (arg == "--instant") {
            args.options.paced = false;
        } else if (arg == "--controller") {
            args.options.role = Role::Controller;
        } else if (arg == "--verbose") {
            args.verbose = true;
        } else if (arg == "--help" || arg == "-h") {
            args.help = true;
        } else if (arg == "--version" || arg == "-v") {
            args.version = true;
        } else if (arg == "--link" && hasValue) {
            args.link = argv[++i];
        } else if (arg == "--bitrate" && hasValue) {
            const std::string_view value = argv[++i];
            int rate = 0;
            // The end check refuses trailing text such as "1200bps", and the range check then
            // turns away, for example, "49" or "5000000".
            const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), rate);
            if (ec != std::errc{} || end != value.data() + value.size() || rate < 50 ||
                rate > 4'000'000) {
                error = "--bitrate needs a number from 50 to 4000000";
                return std::nullopt;
            }
            args.options.bitRate = rate;
        } else {
            error = "unknown or incomplete argument: " + std::string(arg);
            return std::nullopt;
        }
    }
    // Options not given keep the defaults from Options and ProgramArgs.
    return args;
}

} // namespace servosim
