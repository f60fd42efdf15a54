// Entry point: sets the application title, creates the main window and runs until it closes.
#include "Dravin_u.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>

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
    Form1 = new TForm1();
    Form1->show();
    const int result = app.exec();
    delete Form1;
    Form1 = nullptr;
    return result;
}
