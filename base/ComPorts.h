// Which device stands for the port COM<n> of the window and the command line: a `COM<n>` entry
// in the program folder (a link the user or the simulator made), else one in the user folder
// (`dravin-cli ports --bind` makes it there when the program folder is read-only), else the n-th
// built-in serial port.
#pragma once

#include <string>

std::string ComPortPath(int portNo);
