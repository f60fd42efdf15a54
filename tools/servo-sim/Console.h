// The servo-sim program's console: one command per line on standard input, so a person (or a
// script) can make the controller send, or the servo misbehave, while the program under test runs.
#pragma once

#include "ServoSim.h"

#include <string>
#include <string_view>

namespace servosim {

// Commands:
//   frame            controller: send the 14-byte frame of the current setting
//   read             controller: send the read request C5
//   send HH ...      put these bytes on the line
//   setting [HH*12]  show, or replace, the current setting
//   fault NAME [N]   none, silence, echo-only, short, long, wrong-checksum, wrong-ack, noise,
//                    slow, hangup-mid; N as in Fault.h
//   hangup           remove the line now
//   recreate         a new line; prints its path
// Returns the line to print: "ok", a result, or "error: ...".
std::string RunConsoleCommand(ServoSim &sim, std::string_view line);

// Bytes as "HH HH ..." in upper-case hex.
std::string HexBytes(const Bytes &bytes);

} // namespace servosim
