#include "TermiosMap.h"

#include <cerrno>
#include <iterator>

using namespace dcb;

namespace {
struct SpeedEntry {
    std::uint32_t rate;
    speed_t speed;
};

// B0 is left out on purpose: it means "hang up", not a rate.
constexpr SpeedEntry kSpeeds[] = {
    {50, B50},           {75, B75},           {110, B110},         {134, B134},
    {150, B150},         {200, B200},         {300, B300},         {600, B600},
    {1200, B1200},       {1800, B1800},       {2400, B2400},       {4800, B4800},
    {9600, B9600},       {19200, B19200},     {38400, B38400},     {57600, B57600},
    {115200, B115200},   {230400, B230400},   {460800, B460800},   {500000, B500000},
    {576000, B576000},   {921600, B921600},   {1000000, B1000000}, {1152000, B1152000},
    {1500000, B1500000}, {2000000, B2000000}, {2500000, B2500000}, {3000000, B3000000},
    {3500000, B3500000}, {4000000, B4000000},
};

bool charSizeFlag(std::uint8_t byteSize, tcflag_t &flag) {
    switch (byteSize) {
    case 5:
        flag = CS5;
        return true;
    case 6:
        flag = CS6;
        return true;
    case 7:
        flag = CS7;
        return true;
    case 8:
        flag = CS8;
        return true;
    default:
        return false;
    }
}

bool parityFlags(std::uint8_t parity, tcflag_t &flags) {
    switch (parity) {
    case NOPARITY:
        flags = 0;
        return true;
    case ODDPARITY:
        flags = PARENB | PARODD;
        return true;
    case EVENPARITY:
        flags = PARENB;
        return true;
    case MARKPARITY:
        flags = PARENB | PARODD | CMSPAR;
        return true;
    case SPACEPARITY:
        flags = PARENB | CMSPAR;
        return true;
    default:
        return false;
    }
}

// A UART sends 1.5 stop bits for CSTOPB with 5 data bits and 2 otherwise, so 1.5 exists only with
// 5 data bits and 2 only with more.
bool stopBitsFlag(std::uint8_t stopBits, std::uint8_t byteSize, tcflag_t &flag) {
    switch (stopBits) {
    case ONESTOPBIT:
        flag = 0;
        return true;
    case ONE5STOPBITS:
        flag = CSTOPB;
        return byteSize == 5;
    case TWOSTOPBITS:
        flag = CSTOPB;
        return byteSize != 5;
    default:
        return false;
    }
}

bool flowFlags(const TCommDcb &record, tcflag_t &cflag, tcflag_t &iflag) {
    const std::uint32_t f = record.Flags;
    // Binary mode is the only mode there is.
    if (!(f & fBinary))
        return false;
    // No DSR handshake, DSR sensitivity, error-character replacement, NUL stripping or
    // abort-on-error in termios.
    if (f & (fOutxDsrFlow | fDsrSensitivity | fErrorChar | fNull | fAbortOnError))
        return false;
    if (DtrControl(f) >= DTR_CONTROL_HANDSHAKE)
        return false;
    // CRTSCTS covers both directions at once: CTS gating output and RTS following the input.
    const bool ctsOut = f & fOutxCtsFlow;
    const bool rtsIn = RtsControl(f) == RTS_CONTROL_HANDSHAKE;
    if (ctsOut != rtsIn || RtsControl(f) == RTS_CONTROL_TOGGLE)
        return false;
    cflag = ctsOut ? CRTSCTS : 0;
    iflag = (f & fParity ? INPCK : 0) | (f & fOutX ? IXON : 0) | (f & fInX ? IXOFF : 0);
    // fTXContinueOnXoff has no counterpart; the line discipline keeps sending after an XOFF it
    // sent itself, which is what the flag's set state means.
    return true;
}
} // namespace

bool BaudToSpeed(std::uint32_t bitRate, speed_t &speed) {
    for (const SpeedEntry &entry : kSpeeds) {
        if (entry.rate == bitRate) {
            speed = entry.speed;
            return true;
        }
    }
    return false;
}

std::uint32_t SpeedToBaud(speed_t speed) {
    for (const SpeedEntry &entry : kSpeeds) {
        if (entry.speed == speed)
            return entry.rate;
    }
    return 0;
}

int LineRecordToTermios(const TCommDcb &record, termios &tio) {
    speed_t speed = 0;
    tcflag_t size = 0, parity = 0, stop = 0, flowC = 0, flowI = 0;
    if (!BaudToSpeed(record.BaudRate, speed) || !charSizeFlag(record.ByteSize, size) ||
        !parityFlags(record.Parity, parity) ||
        !stopBitsFlag(record.StopBits, record.ByteSize, stop) || !flowFlags(record, flowC, flowI))
        return EINVAL;
    // Under software handshake the same character cannot both stop and restart the flow.
    // (Checked only then: a port left with both characters disabled must still open.)
    if ((record.Flags & (fOutX | fInX)) && record.XonChar == record.XoffChar)
        return EINVAL;

    termios next = tio;
    next.c_iflag &= ~(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON | IXOFF |
                      IXANY | INPCK | IGNPAR | IUCLC | IMAXBEL);
    next.c_iflag |= flowI;
    next.c_oflag &= ~OPOST;
    next.c_lflag &= ~(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
    next.c_cflag &= ~(CSIZE | PARENB | PARODD | CMSPAR | CSTOPB | CRTSCTS);
    next.c_cflag |= CLOCAL | CREAD | size | parity | stop | flowC;
    // VMIN 1 keeps "nothing yet" (EAGAIN) apart from "device gone" (0) on a non-blocking read.
    next.c_cc[VMIN] = 1;
    next.c_cc[VTIME] = 0;
    next.c_cc[VSTART] = static_cast<cc_t>(record.XonChar);
    next.c_cc[VSTOP] = static_cast<cc_t>(record.XoffChar);
    if (cfsetispeed(&next, speed) != 0 || cfsetospeed(&next, speed) != 0)
        return EINVAL;
    tio = next;
    return 0;
}

void LineRecordFromTermios(const termios &tio, TCommDcb &record) {
    record.BaudRate = SpeedToBaud(cfgetospeed(&tio));
    switch (tio.c_cflag & CSIZE) {
    case CS5:
        record.ByteSize = 5;
        break;
    case CS6:
        record.ByteSize = 6;
        break;
    case CS7:
        record.ByteSize = 7;
        break;
    default:
        record.ByteSize = 8;
        break;
    }
    if (!(tio.c_cflag & PARENB))
        record.Parity = NOPARITY;
    else if (tio.c_cflag & CMSPAR)
        record.Parity = (tio.c_cflag & PARODD) ? MARKPARITY : SPACEPARITY;
    else
        record.Parity = (tio.c_cflag & PARODD) ? ODDPARITY : EVENPARITY;
    if (!(tio.c_cflag & CSTOPB))
        record.StopBits = ONESTOPBIT;
    else
        record.StopBits = record.ByteSize == 5 ? ONE5STOPBITS : TWOSTOPBITS;

    std::uint32_t flags = fBinary | (DTR_CONTROL_ENABLE << fDtrControlShift);
    if (tio.c_iflag & INPCK)
        flags |= fParity;
    if (tio.c_cflag & CRTSCTS)
        flags |= fOutxCtsFlow | (RTS_CONTROL_HANDSHAKE << fRtsControlShift);
    else
        flags |= RTS_CONTROL_ENABLE << fRtsControlShift;
    if (tio.c_iflag & IXON)
        flags |= fOutX;
    if (tio.c_iflag & IXOFF)
        flags |= fInX;
    record.Flags = flags;
    record.XonChar = static_cast<char>(tio.c_cc[VSTART]);
    record.XoffChar = static_cast<char>(tio.c_cc[VSTOP]);
}
