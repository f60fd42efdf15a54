// Which device stands for the port COM<n> of the window and the command line: a `COM<n>` entry
// in the program folder (a link the user or the simulator made), else the n-th built-in serial
// port.
#pragma once

#include <string>

std::string ComPortPath(int portNo);
