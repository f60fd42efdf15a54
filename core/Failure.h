// A failure as it passes from the layer that met it to the one that tells the user: the kind of
// step that failed, the errno that says why (0 where the system gave none) and the file it
// concerns. Code decides on the kind and the errno, never on the words of a message.
#pragma once

#include <string>

enum class TFailureKind {
    None,
    Open,    // the file could not be opened, or is none that may be (a folder, a device)
    Read,    // it was opened but could not be read, or is far too long
    Create,  // a new file could not be made for it
    Write,   // a write or a flush failed
    Sync,    // what was written could not be put on the disk
    Close,   // the close failed: what was written may not all be there
    Replace, // the new file could not take the old one's place
};

struct TFailure {
    TFailureKind Kind = TFailureKind::None;
    int Errno = 0;
    std::string Path;
    explicit operator bool() const { return Kind != TFailureKind::None; }
};
