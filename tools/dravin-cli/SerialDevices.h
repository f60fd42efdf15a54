// The serial devices present, as `ports` lists them and `scan` probes them: the adapters' stable
// names under /dev/serial/by-id, then the USB serial nodes /dev/ttyUSB* and /dev/ttyACM*.
#pragma once

#include <string>
#include <vector>

// The stable names of the adapters present, sorted, as the system spells them (any byte but '/').
std::vector<std::string> ByIdLinks();
// /dev/ttyUSB* and /dev/ttyACM*, sorted.
std::vector<std::string> UsbSerialNodes();
