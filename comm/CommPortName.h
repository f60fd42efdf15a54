// Which device the component opens for a port number when it was given no path: the built-in
// serial port /dev/ttyS<n-1>, unless the program installs a naming of its own.
#pragma once

#include <functional>
#include <string>

using TCommPortNaming = std::function<std::string(int portNo)>;

std::string CommPortPath(int portNo);
// An empty naming brings back the built-in one; returns the one it replaces.
TCommPortNaming SetCommPortNaming(TCommPortNaming naming);
