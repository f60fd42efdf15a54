// Test helpers: a pseudo-terminal whose master side plays the device, and a temporary program
// folder with COM<n> links.
#pragma once

#include <QTemporaryDir>
#include <chrono>
#include <functional>
#include <string>
#include <termios.h>

class TPty {
public:
    TPty();
    ~TPty();
    TPty(const TPty &) = delete;
    TPty &operator=(const TPty &) = delete;

    const std::string &SlavePath() const { return slavePath_; }
    // Bytes from the device to the component.
    void Write(const std::string &bytes);
    // Bytes the component sent: up to `count`, waiting at most `timeout` for them.
    std::string Read(std::size_t count, std::chrono::milliseconds timeout);
    // The device goes away: its side closes, and so does the test's own slave handle.
    void HangUp();
    termios SlaveTermios() const;
    dev_t SlaveDevice() const;

private:
    int master_ = -1;
    int slave_ = -1; // kept open so the line stays up while the component closes and reopens
    std::string slavePath_;
};

class TCommFolder {
public:
    TCommFolder();
    ~TCommFolder();
    // Makes `COM<portNo>` in the program folder point at `target`.
    void Link(int portNo, const std::string &target);
    std::string Path(const std::string &name) const;

private:
    QTemporaryDir dir_;
};

// Handles events until `done` holds or `timeout` passes; returns `done()`.
bool PumpUntil(const std::function<bool()> &done, std::chrono::milliseconds timeout);

std::chrono::milliseconds ElapsedSince(std::chrono::steady_clock::time_point start);
