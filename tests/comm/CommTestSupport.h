// What the serial component's tests add to the shared line helpers: a temporary program folder
// whose COM<n> links name the test's lines, and waiting with the event loop running.
#pragma once

#include "TestLine.h"

#include <chrono>
#include <functional>
#include <string>

class TCommFolder {
public:
    TCommFolder();
    ~TCommFolder();
    // Makes `COM<portNo>` in the program folder point at `target`.
    void Link(int portNo, const std::string &target);
    std::string Path(const std::string &name) const { return folder_.Path(name); }

private:
    TTempFolder folder_;
};

// Handles events until `done` holds or `timeout` passes; returns `done()`.
bool PumpUntil(const std::function<bool()> &done, std::chrono::milliseconds timeout);

std::chrono::milliseconds ElapsedSince(std::chrono::steady_clock::time_point start);
