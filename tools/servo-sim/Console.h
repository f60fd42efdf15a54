// The servo-sim program's console: one command per line on standard input, so a person (or a
// script) can make the controller send, or the servo misbehave, while the program under test runs.
#pragma once

#include "ServoSim.h"

#include <string>
#include <string_view>

namespace servosim {

// Commands (the program's usage text lists them too):
//   frame             controller: send the 14-byte frame of the current setting
//   read              controller: send the read request C5
//   send HH ...       put these bytes on the line
//   setting [HH*12]   show, or replace, the current setting
//   fault NAME [N]    a fault from Fault.h by its name (FaultFromName); N its parameter
//   off               the servo taken off the line (fault silence)
//   on [HH*12]        a servo put on the line (fault none), with this setting when given
//   part              the connector parts (ServoSim::SetConnected(false)); "seat" closes it
//   hangup            remove the line now
//   recreate          a new line; prints its path
//   after MS COMMAND  runs COMMAND MS milliseconds from now (ServoSim::After), e.g. "off",
//                     "after 400 on", "after 1500 off"; COMMAND is checked at once, and its
//                     own reply is not printed
// Returns the line to print: "ok", a result, or "error: ...".
std::string RunConsoleCommand(ServoSim &sim, std::string_view line);

// Bytes as "HH HH ..." in upper-case hex.
std::string HexBytes(const Bytes &bytes);

} // namespace servosim
