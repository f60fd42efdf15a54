// The test side of a serial line and the folders that name lines, for every suite: a
// pseudo-terminal whose master plays the device, the reads and writes a test does on either end
// of a line, and a temporary folder for links such as COM<n>.
#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <sys/types.h>
#include <termios.h>

namespace testline {

// Writes all of `bytes` to the non-blocking `fd`, waiting while the line is full; throws when the
// line refuses them.
void WriteAll(int fd, const std::string &bytes);
// Up to `count` bytes from `fd`, waiting at most `timeout` for them; stops early at a hang-up.
std::string ReadFor(int fd, std::size_t count, std::chrono::milliseconds timeout);
// What arrives until the line has been quiet for `quiet`, or `limit` passed in all.
std::string ReadUntilQuiet(int fd, std::chrono::milliseconds quiet,
                           std::chrono::milliseconds limit);
// True when `fd` reports a hang-up within `timeout` (POLLHUP/POLLERR, end of file or EIO); bytes
// read meanwhile are appended to *seen when given.
bool WaitHangUp(int fd, std::chrono::milliseconds timeout, std::string *seen = nullptr);

} // namespace testline

class TPty {
public:
    TPty();
    ~TPty();
    TPty(const TPty &) = delete;
    TPty &operator=(const TPty &) = delete;

    const std::string &SlavePath() const { return slavePath_; }
    // Bytes from the device to the program under test.
    void Write(const std::string &bytes);
    // Bytes the program sent: up to `count`, waiting at most `timeout` for them.
    std::string Read(std::size_t count, std::chrono::milliseconds timeout);
    // The device goes away: its side closes, and so does the test's own slave handle.
    void HangUp();
    termios SlaveTermios() const;
    dev_t SlaveDevice() const;

private:
    int master_ = -1;
    int slave_ = -1; // kept open so the line stays up while the program closes and reopens it
    std::string slavePath_;
};

// A fresh folder under the system's temporary folder, removed with everything in it at the end.
class TTempFolder {
public:
    TTempFolder();
    ~TTempFolder();
    TTempFolder(const TTempFolder &) = delete;
    TTempFolder &operator=(const TTempFolder &) = delete;

    const std::filesystem::path &Path() const { return path_; }
    std::string Path(const std::string &name) const;
    // Makes `name` in the folder a symbolic link to `target`, replacing what was there.
    void Link(const std::string &name, const std::string &target) const;
    // Writes `text` as the file `name` in the folder (a fake root's kernel table, say), making
    // the folders on its way.
    void Write(const std::string &name, const std::string &text) const;

private:
    std::filesystem::path path_;
};

// Counts the opens of a file from its making on (inotify), so a test can tell that looking at a
// device left it unopened: opening a serial device switches its control lines.
class TOpenWatch {
public:
    explicit TOpenWatch(const std::string &path);
    ~TOpenWatch();
    TOpenWatch(const TOpenWatch &) = delete;
    TOpenWatch &operator=(const TOpenWatch &) = delete;

    // The opens seen so far.
    int Opens();

private:
    int fd_ = -1;
    int opens_ = 0;
};
