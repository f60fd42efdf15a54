// What stands behind a COM number, told without opening it, for the window's port list and
// `dravin-cli ports` alike: the device, the adapter's product name, whether it is free (or who
// holds it), its driver's latency, and whether the number was given automatically. Every name in
// it comes escaped (ShownText.h), ready to be shown: the system's names may hold any byte.
#pragma once

#include "PortDiagnosis.h"
#include "PortHolders.h"

#include <stop_token>
#include <string>
#include <vector>

struct TPortFacts {
    std::string Name;    // "COM3"
    std::string Path;    // what COMn names: its link, or the built-in /dev/ttyS<n-1>
    std::string Device;  // what the link points at; the path itself when no link
    std::string Product; // the USB adapter's product name, e.g. "FT232R USB UART"; may be empty
    std::string State;   // "free", "missing", "busy: minicom (PID 12)", ...
    std::string Latency; // "latency timer 16 ms", "low latency on", ...; empty for no serial line
    bool Automatic = false; // the number was given to the adapter automatically
};

// COM1 to COM8, in order; `holders` is one look at /proc for the whole list.
std::vector<TPortFacts> AllPortFacts(const TPortHolders &holders);

// "free", "missing", "busy: minicom (PID 12)": a diagnosis's word and, for a busy port, its
// holders escaped.
std::string PortStateText(const TPortDiagnosis &diagnosis);
// A state (a word, or PortStateText's) in the user's language: the word looked up, a busy
// port's holders as they are.
std::string ShownPortState(const std::string &state);
// A latency (TPortFacts::Latency) in the user's language.
std::string ShownLatency(const std::string &latency);

// The facts of a device path alone (for the devices present): no name, no assignment.
TPortFacts DeviceFacts(const std::string &path, const TPortHolders &holders);

// What the window's port list shows: adapters plugged in for the first time get their numbers,
// then COM1 to COM8 with one look at /proc. A stop request cuts the look short.
std::vector<TPortFacts> SurveyPorts(std::stop_token stop = {});

// The port list's tip: "COM3: FT232R USB UART, /dev/serial/by-id/usb-..., free"; "open here"
// stands in for the state of the port this program holds.
std::string PortTip(const TPortFacts &facts, bool openHere);
