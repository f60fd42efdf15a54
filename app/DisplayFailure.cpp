#include "DisplayFailure.h"

#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {
QtMessageHandler previousHandler = nullptr;
const char *programName = "dravin";

std::string Variable(const char *name) {
    const char *value = std::getenv(name);
    return value ? value : "";
}

// The displays the environment names, as the toolkit looks for them.
std::string DisplaysNamed() {
    std::string named;
    const auto add = [&named](const std::string &part) {
        named += (named.empty() ? "" : ", ") + part;
    };
    if (const std::string x = Variable("DISPLAY"); !x.empty())
        add("the X display " + x + " (DISPLAY)");
    if (const std::string wayland = Variable("WAYLAND_DISPLAY"); !wayland.empty()) {
        // A relative name is a socket in the user's runtime folder.
        const std::string runtime = Variable("XDG_RUNTIME_DIR");
        const std::string socket =
            wayland.front() == '/' || runtime.empty() ? wayland : runtime + "/" + wayland;
        add("the Wayland display " + wayland + " (WAYLAND_DISPLAY, the socket " + socket + ")");
    }
    if (const std::string platform = Variable("QT_QPA_PLATFORM"); !platform.empty())
        add("the platform " + platform + " (QT_QPA_PLATFORM)");
    return named.empty() ? "no display" : named;
}

void OnToolkitMessage(QtMsgType type, const QMessageLogContext &context, const QString &text) {
    if (type != QtFatalMsg) {
        previousHandler(type, context, text); // the toolkit's own words on what failed come first
        return;
    }
    // The toolkit's last words advise reinstalling, which does not help; it ends with an abort.
    std::fprintf(stderr,
                 "%s: cannot reach %s.\n"
                 "Start it in a desktop session, point DISPLAY at a running X server or "
                 "WAYLAND_DISPLAY at a running Wayland compositor, or run it on a virtual X "
                 "server: xvfb-run -a %s\n",
                 programName, DisplaysNamed().c_str(), programName);
    std::fflush(stderr);
    std::_Exit(1);
}
} // namespace

TDisplayFailureGuard::TDisplayFailureGuard(const char *program) {
    programName = program;
    previousHandler = qInstallMessageHandler(OnToolkitMessage);
}

TDisplayFailureGuard::~TDisplayFailureGuard() {
    qInstallMessageHandler(previousHandler);
}
