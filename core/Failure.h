// A failure as it passes from the layer that met it to the one that tells the user: the kind of
// step that failed, the errno that says why (0 where the system gave none), the file or port it
// concerns, and what the far end said of it. Code decides on the kind and the errno, never on the
// words of a message.
#pragma once

#include <string>
#include <utility>

enum class TFailureKind {
    None,
    Open,    // the file could not be opened, or is none that may be (a folder, a device)
    Read,    // it was opened but could not be read, or is far too long
    Create,  // a new file could not be made for it
    Write,   // a write or a flush failed
    Sync,    // what was written could not be put on the disk
    Close,   // the close failed: what was written may not all be there
    Replace, // the new file could not take the old one's place
    Lock,    // another writer kept the file locked past the wait
    // A port's:
    PortAlreadyOpen, // it is open, or being opened, already
    PortOpen,        // the device could not be opened, or its server reached
    PortSetting,     // opened, but a line setting, a time-out or a queue size was refused
    PortWorker,      // a thread the open port needs could not be started
    LineLost,        // the line went away in the middle of an exchange
};

struct TFailure {
    TFailure() = default;
    TFailure(TFailureKind kind, int err = 0, std::string path = {}, std::string detail = {})
        : Kind(kind), Errno(err), Path(std::move(path)), Detail(std::move(detail)) {}

    TFailureKind Kind = TFailureKind::None;
    int Errno = 0;
    std::string Path;
    // What a remote port's server applied instead of what was asked, in words; empty otherwise.
    std::string Detail;
    explicit operator bool() const { return Kind != TFailureKind::None; }
};
