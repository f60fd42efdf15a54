/*
 * Describes each COM number without opening a device. DeviceFacts gathers a path's escaped link
 * target, its USB product, a state from DiagnosePort and a driver latency; AllPortFacts runs it
 * over ComPortPath for COM1 to COM8, sharing one holders look, and flags the numbers
 * AutomaticPorts reports. State and latency are kept as untranslated English words, put into the
 * user's language only by ShownPortState and ShownLatency.
 */
#include "PortDescription.h"

#include "ComPorts.h"
#include "FileText.h"
#include "PortAssignment.h"
#include "PortDiagnosis.h"
#include "ShownText.h"
#include "Translate.h"
#include "TtyFacts.h"
#include "UsbAdapters.h"

#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// How the driver behind `path` holds received bytes back; empty for what is no serial line.
std::string LatencyText(const std::string &path) {
    // stat follows a COMn link to its device, so a dangling link or a non-character file gives no
    // latency.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISCHR(st.st_mode))
        return {};
    // What the driver reports wins; the device kind only supplies a fallback text.
    if (const std::string latency = LatencyOf(TtyNameOf(path)); !latency.empty())
        return latency;
    switch (TtyKindOf(st.st_rdev)) {
    case TTtyKind::PseudoTerminal:
        // Marked for translation but stored in English; ShownLatency translates it.
        return QT_TRANSLATE_NOOP("Ports", "low latency not supported");
    case TTtyKind::Serial:
        return QT_TRANSLATE_NOOP("Ports", "low latency asked for on open");
    default:
        return {};
    }
}

} // namespace

// The holders' names come escaped already: escaping them again would double each backslash.
std::string PortStateText(const TPortDiagnosis &diagnosis) {
    return diagnosis.Holders.empty() ? diagnosis.Word : diagnosis.Word + ": " + diagnosis.Holders;
}

TPortFacts DeviceFacts(const std::string &path, const TPortHolders &holders) {
    TPortFacts facts;
    facts.Path = Escaped(path);
    const std::string target = LinkTargetOf(path);
    facts.Device = Escaped(target.empty() ? path : target);
    if (const std::string name = TtyNameOf(path); !name.empty())
        facts.Product = Escaped(UsbFactsOf(name).Product);
    // An open errno of 0 makes DiagnosePort look without opening, reusing the shared holders look.
    facts.State = PortStateText(DiagnosePort(path, 0, &holders));
    facts.Latency = LatencyText(path);
    return facts;
}

std::vector<TPortFacts> AllPortFacts(const TPortHolders &holders) {
    // Read once, not once per number.
    const std::set<int> automatic = AutomaticPorts();
    std::vector<TPortFacts> ports;
    for (int n = 1; n <= ComPortCount; ++n) {
        TPortFacts &facts = ports.emplace_back(DeviceFacts(ComPortPath(n), holders));
        facts.Name = ComPortName(n);
        facts.Automatic = automatic.count(n) != 0;
    }
    return ports;
}

std::vector<TPortFacts> SurveyPorts(std::stop_token stop) {
    AssignComNumbers(); // the list shows an adapter just plugged in under its new number
    return AllPortFacts(TPortHolders(TPortHolders::TLocks::Read, stop));
}

std::string ShownPortState(const std::string &state) {
    // Only the word before the first ": " is translated: "busy: minicom (PID 12)" looks up "busy"
    // and keeps ": minicom (PID 12)"; without ": ", the whole state is looked up.
    const std::size_t holders = state.find(": ");
    return Tr("Ports", state.substr(0, holders).c_str()) +
           (holders == std::string::npos ? std::string() : state.substr(holders));
}

std::string ShownLatency(const std::string &latency) {
    constexpr std::string_view timer = "latency timer ", ms = " ms";
    // "latency timer 16 ms" (19 characters) gives substr(14, 19 - 14 - 3 = 2), which is "16".
    if (latency.starts_with(timer) && latency.ends_with(ms))
        //: a USB serial adapter's latency timer; %1 is a number of milliseconds.
        return QTr("Ports", "latency timer %1 ms")
            .arg(QString::fromStdString(
                latency.substr(timer.size(), latency.size() - timer.size() - ms.size())))
            .toStdString();
    return latency.empty() ? latency : Tr("Ports", latency.c_str());
}

std::string PortTip(const TPortFacts &facts, bool openHere) {
    // For example "COM3: FT232R USB UART, <device>, free"; the product part is left out when
    // empty.
    std::string tip = facts.Name + ": ";
    if (!facts.Product.empty())
        tip += facts.Product + ", ";
    return tip + facts.Device + ", " +
           (openHere ? Tr("Ports", "open here") : ShownPortState(facts.State));
}
