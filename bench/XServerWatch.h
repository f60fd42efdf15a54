// A private X server for the bench, and a watch on it that sees top-level windows being mapped,
// so that a program can be timed from its exec to its window on screen.
#pragma once

#include <QProcess>
#include <QString>
#include <chrono>
#include <memory>
#include <optional>

struct xcb_connection_t;

class TXServerWatch {
public:
    // Starts Xvfb on a free display and watches its root window; `Ready()` tells whether both
    // worked, `Why()` what failed.
    TXServerWatch();
    ~TXServerWatch();
    TXServerWatch(const TXServerWatch &) = delete;
    TXServerWatch &operator=(const TXServerWatch &) = delete;

    bool Ready() const { return connection_ != nullptr; }
    const QString &Why() const { return why_; }
    QString Display() const { return display_; }

    // Waits up to `timeout` for a top-level, managed (not override-redirect) window to be mapped;
    // returns when it was seen, or nothing.
    std::optional<std::chrono::steady_clock::time_point>
    NextWindowMapped(std::chrono::milliseconds timeout);

private:
    QProcess server_;
    QString display_;
    QString why_;
    xcb_connection_t *connection_ = nullptr;
};
