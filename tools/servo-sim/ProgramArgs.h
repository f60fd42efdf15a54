// Command line of the servo-sim program.
#pragma once

#include "ServoSim.h"

#include <optional>
#include <string>

namespace servosim {

struct ProgramArgs {
    Options options;
    std::string link;     // empty: make no link
    bool verbose = false; // print received bytes in the servo role too
    bool help = false;
};

inline constexpr const char *kUsage =
    "usage: servo-sim [--link PATH] [--instant] [--controller] [--bitrate N] [--verbose]\n"
    "Prints the pseudo-terminal's path, then serves it as a servo (or with --controller as a\n"
    "universal controller) until SIGINT or SIGTERM. Commands on standard input: see Console.h\n"
    "(frame, read, send HH.., setting [HH*12], fault NAME [N], hangup, recreate).\n";

// nullopt with `error` set when the arguments make no sense.
std::optional<ProgramArgs> ParseProgramArgs(int argc, const char *const *argv, std::string &error);

} // namespace servosim
