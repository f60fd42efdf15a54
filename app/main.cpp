// Entry point: sets the application title, creates the main window and runs until it closes.
#include "DemoServo.h"
#include "DisplayFailure.h"
#include "Dravin_u.h"
#include "ModalDialogs.h"
#include "OutputFile.h"
#include "TerminationSignals.h"
#include "Translate.h"
#include "Translations.h"

#include <QApplication>
#include <QCoreApplication>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>
#include <utility>

namespace {
// Without a display Qt would abort with a plugin backtrace; say what to do instead.
bool DisplayAvailable() {
    const char *platform = std::getenv("QT_QPA_PLATFORM");
    if (platform && *platform)
        return true;
    const char *display = std::getenv("DISPLAY");
    const char *wayland = std::getenv("WAYLAND_DISPLAY");
    return (display && *display) || (wayland && *wayland);
}

const char *const Usage = QT_TRANSLATE_NOOP("Window", R"(Usage: dravin [--trace FILE] [--demo]
The servo setting tool's window. With --trace FILE every exchange writes what
passes on the serial line to FILE (a regular file or a new one; - for standard
error): milliseconds since start, direction, the bytes in hex, the echo told
apart from the device's answer. dravin-cli does the same on the command line.
Exit status 1 for a display that cannot be reached, 2 for a trace that cannot
be opened, 5 for one that could not be written.
  --demo          run against a simulated servo on COM1, for this run only,
                  with settings of its own (the user's settings and port links
                  are left as they are)
  --help, -h      this text
  --version, -v   the version
)");

// The program's own options; single-dash ones are left to the toolkit, an unknown double-dash one
// is a usage error. 0 to go on, else the exit status. --help and --version answer before
// anything is opened, wherever they stand.
int ReadOptions(int argc, char **argv, std::unique_ptr<TOutputFile> &trace, bool &demo) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h")
            return std::fputs(Tr("Window", Usage).c_str(), stdout) >= 0 && std::fflush(stdout) == 0
                       ? -1
                       : 5;
        if (arg == "--version" || arg == "-v")
            return std::printf("dravin %s\n", DRAVIN_VERSION) > 0 && std::fflush(stdout) == 0 ? -1
                                                                                              : 5;
    }
    const char *tracePath = nullptr;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--demo") {
            demo = true;
            continue;
        }
        if (arg.starts_with("--") && arg != "--trace") {
            std::fprintf(stderr, Tr("Window", "dravin: unknown option %s\n%s").c_str(), argv[i],
                         Tr("Window", Usage).c_str());
            return 2;
        }
        if (arg != "--trace")
            continue;
        if (i + 1 >= argc || !*argv[i + 1]) {
            std::fputs(Tr("Window", "dravin: --trace needs a file name\n").c_str(), stderr);
            return 2;
        }
        if (tracePath) {
            std::fputs(Tr("Window", "dravin: --trace is given twice\n").c_str(), stderr);
            return 2;
        }
        tracePath = argv[++i];
    }
    if (!tracePath)
        return 0;
    LineFileError error;
    trace = TOutputFile::Open(tracePath, TOutputFile::TMode::Truncate, STDERR_FILENO, {}, &error);
    if (!trace) {
        std::fprintf(stderr, "dravin: --trace: %s\n", error.Message.c_str());
        return 2;
    }
    trace->Stream() << "# dravin trace: ms since start, direction, bytes" << std::endl;
    SetLineTrace(&trace->Stream());
    return 0;
}

// A trace that lost lines must not end the program as if it were whole.
int TraceStatus(TOutputFile *trace, int status) {
    if (!trace || trace->Sync())
        return status;
    std::fprintf(stderr, Tr("Window", "dravin: the trace %s could not be written: %s\n").c_str(),
                 trace->Name().c_str(), std::strerror(trace->Errno()));
    return status == 0 ? 5 : status;
}
} // namespace

int main(int argc, char **argv) {
    std::unique_ptr<TOutputFile> trace;
    bool demo = false;
    std::unique_ptr<TDisplayFailureGuard> displayGuard;
    {
        // The options, the help and a display that cannot be reached are told in the user's
        // language before the window's application, which needs the display, exists.
        QCoreApplication words(argc, argv);
        InstallTranslations();
        if (const int status = ReadOptions(argc, argv, trace, demo); status != 0)
            return status < 0 ? 0 : status;
        if (!DisplayAvailable()) {
            std::fprintf(stderr,
                         Tr("Window", "dravin: no display found (DISPLAY is not set); run it under "
                                      "xvfb-run, e.g.: xvfb-run -a %s\n")
                             .c_str(),
                         argv[0]);
            return 2;
        }
        displayGuard = std::make_unique<TDisplayFailureGuard>(argv[0]);
    }
    QApplication app(argc, argv);
    InstallTranslations();
    displayGuard.reset();
    // The application's name is what the desktop shows for it; a display name would also be
    // appended to every window caption.
    QApplication::setApplicationName(QStringLiteral("Dravin 1.0U"));
    std::unique_ptr<TDemoServo> demoServo;
    if (demo) {
        QString why;
        demoServo = TDemoServo::Start(why);
        if (!demoServo) {
            std::fprintf(stderr, Tr("Window", "dravin: --demo: %s\n").c_str(), qPrintable(why));
            return 2;
        }
        std::fprintf(stderr, Tr("Window", "dravin: demo: a simulated servo on COM1 (%s)\n").c_str(),
                     qPrintable(demoServo->Line()));
    }
    // Ending by a signal runs the same shut-down as the close box: the session is saved.
    TTerminationSignals endSignals({SIGTERM, SIGINT, SIGHUP});
    bool endRequested = false;
    QObject::connect(&endSignals, &TTerminationSignals::Raised, [&endRequested] {
        endRequested = true;
        EndModalDialogs(); // also a shut-down error box that nobody may be there to answer
        if (Form1)
            Form1->EndSession();
    });
    Form1 = new TForm1();
    int result = 0;
    // A signal during start-up (the port's message box) ends the program before it is shown.
    if (!endRequested) {
        Form1->show();
        result = app.exec();
    }
    // Signals during the shut-down only end its message boxes.
    std::unique_ptr<TForm1> closing(std::exchange(Form1, nullptr));
    closing.reset();
    SetLineTrace(nullptr);
    return TraceStatus(trace.get(), result);
}
