// The pseudo-terminal the simulated device sits behind: the master it talks on, and one slave fd
// it keeps open itself so the line stays up while the program under test closes and reopens it.
#pragma once

#include <string>

namespace servosim {

class Pty {
public:
    Pty() = default;
    Pty(const Pty &) = delete;
    Pty &operator=(const Pty &) = delete;
    Pty(Pty &&other) noexcept;
    Pty &operator=(Pty &&other) noexcept;
    ~Pty() { Close(); }

    // A new pair with the slave raw, 8N1, at bitRate (1200 when termios has no such speed).
    // Throws std::system_error when the system has no pseudo-terminal to give.
    static Pty Open(int bitRate);

    // Closes the master first, so whoever has the slave open sees a hang-up.
    void Close();

    bool IsOpen() const { return master_ >= 0; }
    int Master() const { return master_; }
    const std::string &SlavePath() const { return slavePath_; }
    // Bytes the device has put on the line that the host has not read yet.
    int PendingForHost() const;
    // The speed the line is set to now (termios B*; 0 when it cannot be read).
    unsigned LineSpeed() const;

private:
    int master_ = -1;
    int slave_ = -1;
    std::string slavePath_;
};

} // namespace servosim
