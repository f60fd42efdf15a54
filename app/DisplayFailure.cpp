#include "DisplayFailure.h"
#include "Translate.h"

#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {
QtMessageHandler previousHandler = nullptr;
const char *programName = "dravin";
// Made in the user's language while the guard is set up: the toolkit fails inside its own start.
std::string failureWords;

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
        //: a display the window could not reach; %1: its name, ":0".
        add(Filled(Tr("Window", "the X display %1 (DISPLAY)"), {x}));
    if (const std::string wayland = Variable("WAYLAND_DISPLAY"); !wayland.empty()) {
        // A relative name is a socket in the user's runtime folder.
        const std::string runtime = Variable("XDG_RUNTIME_DIR");
        const std::string socket =
            wayland.front() == '/' || runtime.empty() ? wayland : runtime + "/" + wayland;
        //: a display the window could not reach; %1: its name; %2: its socket's path.
        add(Filled(Tr("Window", "the Wayland display %1 (WAYLAND_DISPLAY, the socket %2)"),
                   {wayland, socket}));
    }
    if (const std::string platform = Variable("QT_QPA_PLATFORM"); !platform.empty())
        //: the toolkit's platform the window could not start on; %1: its name.
        add(Filled(Tr("Window", "the platform %1 (QT_QPA_PLATFORM)"), {platform}));
    return named.empty() ? Tr("Window", "no display") : named;
}

void OnToolkitMessage(QtMsgType type, const QMessageLogContext &context, const QString &text) {
    if (type != QtFatalMsg) {
        previousHandler(type, context, text); // the toolkit's own words on what failed come first
        return;
    }
    // The toolkit's last words advise reinstalling, which does not help; it ends with an abort.
    std::fputs(failureWords.c_str(), stderr);
    std::fflush(stderr);
    std::_Exit(1);
}
} // namespace

TDisplayFailureGuard::TDisplayFailureGuard(const char *program) {
    programName = program;
    const std::string words =
        Tr("Window", "%s: cannot reach %s.\n"
                     "Start it in a desktop session, point DISPLAY at a running X server or "
                     "WAYLAND_DISPLAY at a running Wayland compositor, or run it on a virtual X "
                     "server: xvfb-run -a %s\n");
    const std::string named = DisplaysNamed();
    const int size = std::snprintf(nullptr, 0, words.c_str(), program, named.c_str(), program);
    failureWords.assign(size > 0 ? std::size_t(size) : 0, '\0');
    std::snprintf(failureWords.data(), failureWords.size() + 1, words.c_str(), program,
                  named.c_str(), program);
    previousHandler = qInstallMessageHandler(OnToolkitMessage);
}

TDisplayFailureGuard::~TDisplayFailureGuard() {
    qInstallMessageHandler(previousHandler);
}
