// The window's port names and the devices behind them, for the window and the command line
// alike: COM1 to COM8; port n is a `COM<n>` entry in the program folder (a link the user or the
// simulator made), else one in the user folder (`dravin-cli ports --bind` makes it there when the
// program folder is read-only), else the n-th built-in serial port /dev/ttyS<n-1>.
#pragma once

#include <string>
#include <string_view>

constexpr int ComPortCount = 8;

// "COM3" for 3.
std::string ComPortName(int portNo);
// n for a name "COM<n>" in any case (whether or not n is a port here), -1 for any other name.
int ComPortNumber(std::string_view name);
// Whether n names one of the ports COM1 to COM8.
constexpr bool IsComPort(int portNo) {
    return portNo >= 1 && portNo <= ComPortCount;
}

// The COMn entry that decides what port n is: the program folder's before the user folder's;
// empty when neither has one.
std::string ComPortLink(int portNo);
// That entry (the address where it links to a remote port, rfc2217:// or socket://), else the
// built-in /dev/ttyS<n-1>.
std::string ComPortPath(int portNo);
