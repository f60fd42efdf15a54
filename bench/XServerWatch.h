// A private X server for the bench, and a watch on it that sees top-level windows being mapped
// and can press a key in one, so that a program can be timed from its exec to its window on
// screen.
#pragma once

#include <QProcess>
#include <QString>
#include <chrono>
#include <cstdint>
#include <optional>

struct xcb_connection_t;

class TXServerWatch {
public:
    struct TMapped {
        std::chrono::steady_clock::time_point When;
        std::uint32_t Window = 0;
        QString Title;
    };

    // Starts Xvfb on a free display and watches its root window; `Ready()` tells whether both
    // worked, `Why()` what failed.
    TXServerWatch();
    ~TXServerWatch();
    TXServerWatch(const TXServerWatch &) = delete;
    TXServerWatch &operator=(const TXServerWatch &) = delete;

    bool Ready() const { return connection_ != nullptr; }
    const QString &Why() const { return why_; }
    const QString &Display() const { return display_; }

    // Drops the notices of windows mapped so far, so that the next wait sees only new ones.
    void Forget();
    // Waits up to `timeout` for a top-level, managed (not override-redirect) window to be
    // mapped; nothing when none was.
    std::optional<TMapped> NextWindowMapped(std::chrono::milliseconds timeout);
    // Presses and releases Return in `window`, as a keyboard would.
    void PressReturn(std::uint32_t window);

private:
    QString TitleOf(std::uint32_t window);

    QProcess server_;
    QString display_;
    QString why_;
    xcb_connection_t *connection_ = nullptr;
    std::uint32_t root_ = 0;
    std::uint8_t returnKey_ = 0;
    std::uint32_t utf8String_ = 0, netWmName_ = 0;
};
