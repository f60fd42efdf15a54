// The toolkit aborts when it cannot reach the display it was pointed at (a DISPLAY with no X
// server behind it, a WAYLAND_DISPLAY without a compositor). While the toolkit starts, that abort
// becomes a message naming the display and what to do, and exit status 1.
#pragma once

class TDisplayFailureGuard {
public:
    // `program` is the name the advice repeats (argv[0]).
    explicit TDisplayFailureGuard(const char *program);
    // The toolkit has started: its messages go where they went before.
    ~TDisplayFailureGuard();
    TDisplayFailureGuard(const TDisplayFailureGuard &) = delete;
    TDisplayFailureGuard &operator=(const TDisplayFailureGuard &) = delete;
};
