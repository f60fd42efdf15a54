// Which device stands for port number n: a `COM<n>` entry in the program folder (a link the user
// or the simulator made), else the n-th built-in serial port.
#pragma once

#include <string>

std::string CommPortPath(int portNo);
