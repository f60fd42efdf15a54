// Opening and closing the simulator's pseudo-terminal.
#include "Pty.h"

#include <cerrno>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <system_error>
#include <termios.h>
#include <unistd.h>
#include <utility>

namespace servosim {

namespace {

// Reads errno as it stands, so it must be called right after the failing call, before anything
// else can change errno.
[[noreturn]] void Fail(const char *what) {
    throw std::system_error(errno, std::generic_category(), what);
}

speed_t SpeedFor(int bitRate) {
    switch (bitRate) {
    case 300:
        return B300;
    case 600:
        return B600;
    case 2400:
        return B2400;
    case 4800:
        return B4800;
    case 9600:
        return B9600;
    case 19200:
        return B19200;
    case 38400:
        return B38400;
    case 57600:
        return B57600;
    case 115200:
        return B115200;
    default:
        // Any rate not listed, e.g. 14400, falls back to 1200.
        return B1200;
    }
}

// Raw 8N1 without flow control, as the servo's line runs; the host sets its own view on open.
void MakeRaw(int fd, int bitRate) {
    termios tio{};
    if (tcgetattr(fd, &tio) != 0)
        Fail("tcgetattr");
    cfmakeraw(&tio);
    // cfmakeraw leaves the character size, parity, stop bits and hardware flow control as they
    // were, so they are set explicitly to 8N1 without RTS/CTS; CLOCAL ignores modem lines and
    // CREAD enables the receiver.
    tio.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB | CSTOPB | CRTSCTS);
    tio.c_cflag |= CS8 | CLOCAL | CREAD;
    // A read on the slave returns as soon as one byte is there, with no inter-byte timer.
    tio.c_cc[VMIN] = 1;
    tio.c_cc[VTIME] = 0;
    cfsetispeed(&tio, SpeedFor(bitRate));
    cfsetospeed(&tio, SpeedFor(bitRate));
    if (tcsetattr(fd, TCSANOW, &tio) != 0)
        Fail("tcsetattr");
}

} // namespace

// The moved-from object is left holding -1, so its destructor closes nothing.
Pty::Pty(Pty &&other) noexcept
    : master_(std::exchange(other.master_, -1)), slave_(std::exchange(other.slave_, -1)),
      slavePath_(std::move(other.slavePath_)) {}

Pty &Pty::operator=(Pty &&other) noexcept {
    if (this != &other) {
        // Our own descriptors are closed before the other's are taken, so they are not leaked.
        Close();
        master_ = std::exchange(other.master_, -1);
        slave_ = std::exchange(other.slave_, -1);
        slavePath_ = std::move(other.slavePath_);
    }
    return *this;
}

Pty Pty::Open(int bitRate) {
    // If a later step throws, unwinding destroys this local, and its destructor closes whatever
    // was already opened.
    Pty pty;
    // Non-blocking: a host that stops reading must never stall the device's worker.
    pty.master_ = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (pty.master_ < 0)
        Fail("posix_openpt");
    if (grantpt(pty.master_) != 0)
        Fail("grantpt");
    if (unlockpt(pty.master_) != 0)
        Fail("unlockpt");
    char name[128];
    // ptsname_r returns its error number instead of setting errno, so it is copied into errno for
    // Fail.
    if (int err = ptsname_r(pty.master_, name, sizeof name); err != 0) {
        errno = err;
        Fail("ptsname_r");
    }
    pty.slavePath_ = name;
    pty.slave_ = open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (pty.slave_ < 0)
        Fail("open pty slave");
    MakeRaw(pty.slave_, bitRate);
    return pty;
}

void Pty::Close() {
    if (master_ >= 0)
        close(std::exchange(master_, -1));
    if (slave_ >= 0)
        close(std::exchange(slave_, -1));
}

unsigned Pty::LineSpeed() const {
    termios tio{};
    if (slave_ < 0 || tcgetattr(slave_, &tio) != 0)
        return 0;
    return static_cast<unsigned>(cfgetospeed(&tio));
}

int Pty::PendingForHost() const {
    int count = 0;
    // FIONREAD on the slave counts bytes written by the master that the slave side has not read
    // yet.
    if (slave_ < 0 || ioctl(slave_, FIONREAD, &count) != 0)
        return 0;
    return count;
}

} // namespace servosim
