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
    bool version = false;
};

// What follows "usage: NAME" in the help, NAME being the name the program was started by (it is
// installed as dravin-servo-sim); within 80 columns under that name.
inline constexpr const char *kUsageAfterName =
    " [--link PATH] [--instant] [--controller]\n"
    "       [--bitrate N] [--verbose] [--help | --version]\n"
    "Prints the pseudo-terminal's path, then serves it as a servo (or with\n"
    "--controller as a universal controller) until SIGINT or SIGTERM.\n"
    "  --link PATH     also name the line PATH (a symlink, removed at the end)\n"
    "  --instant       no pacing: every byte leaves at once\n"
    "  --controller    a universal controller: no echo; sends what the console says\n"
    "  --bitrate N     pace the line at N bit/s (default 1200)\n"
    "  --verbose       print received bytes as \"rx HH ...\" in the servo role too\n"
    "  --help, -h      this text\n"
    "  --version, -v   the version\n"
    "Commands on standard input, one a line, each answered with ok, a result or\n"
    "error: ...\n"
    "  frame              controller: send the frame of the current setting\n"
    "  read               controller: send the read request C5\n"
    "  send HH ...        put these hex bytes on the line\n"
    "  setting [HH x12]   show, or replace, the servo's setting\n"
    "  fault NAME [N]     shape every following exchange (none ends it): silence,\n"
    "                     echo-only, miss-once (the next read request only),\n"
    "                     short [N answer bytes], long [N surplus bytes],\n"
    "                     wrong-checksum, wrong-ack [N: the byte, decimal],\n"
    "                     noise [N bytes before the echo],\n"
    "                     slow [N ms between answer bytes],\n"
    "                     late [N ms before the answer], hangup-mid [N answer bytes],\n"
    "                     keeps-setting\n"
    "  off                take the servo off the line (fault silence)\n"
    "  on [HH x12]        put a servo on the line (fault none), with this setting\n"
    "                     if given\n"
    "  part               the connector parts: the servo hears nothing, its answer\n"
    "                     is cut\n"
    "  seat               the connector makes contact again\n"
    "  hangup             remove the line now\n"
    "  recreate           make a new line (links follow it) and print its path\n"
    "  after MS COMMAND   run COMMAND MS milliseconds from now (its own reply is not\n"
    "                     printed); e.g. off, after 400 on, after 1500 off: a servo\n"
    "                     there from 0.4 to 1.5 s\n";

// nullopt with `error` set when the arguments make no sense.
std::optional<ProgramArgs> ParseProgramArgs(int argc, const char *const *argv, std::string &error);

} // namespace servosim
