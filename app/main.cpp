// Entry point: sets the application title, creates the main window and runs until it closes.
#include "Dravin_u.h"
#include "ModalDialogs.h"
#include "TerminationSignals.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <utility>

namespace {
// Without a display Qt would abort with a plugin backtrace; say what to do instead.
bool DisplayAvailable()
{
    const char *platform = std::getenv("QT_QPA_PLATFORM");
    if (platform && *platform)
        return true;
    const char *display = std::getenv("DISPLAY");
    const char *wayland = std::getenv("WAYLAND_DISPLAY");
    return (display && *display) || (wayland && *wayland);
}
} // namespace

int main(int argc, char **argv)
{
    if (!DisplayAvailable()) {
        std::fprintf(stderr, "dravin: no display found (DISPLAY is not set); run it under "
                             "xvfb-run, e.g.: xvfb-run -a %s\n",
                     argv[0]);
        return 2;
    }
    QApplication app(argc, argv);
    // The application's name is what the desktop shows for it; a display name would also be
    // appended to every window caption.
    QApplication::setApplicationName(QStringLiteral("Dravin 1.0U"));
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
    return result;
}
