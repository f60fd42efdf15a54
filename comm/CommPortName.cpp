/*
 * Keeps one process-wide port naming and falls back to /dev/ttyS<n-1> when none is installed.
 */
#include "CommPortName.h"

#include <utility>

namespace {
TCommPortNaming &Installed() {
    static TCommPortNaming naming;
    return naming;
}
} // namespace

std::string CommPortPath(int portNo) {
    if (Installed())
        return Installed()(portNo);
    // Port 1 maps to /dev/ttyS0.
    return "/dev/ttyS" + std::to_string(portNo - 1);
}

TCommPortNaming SetCommPortNaming(TCommPortNaming naming) {
    std::swap(Installed(), naming);
    return naming;
}
