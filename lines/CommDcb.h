// The line-settings record the component keeps while a port is open. It has the fields and the
// flags word of the classic serial-driver record, so the values the setters produce can be
// checked on their own, apart from how the platform layer expresses them.
#pragma once

#include <cstdint>

// The component's flow-control modes; kept with the record they are written into, so that a
// link straight on a port can use them without the component.
enum class TCommFlowCtrls : std::uint8_t {
    cfcRtsCts,
    cfcDtrDsr,
    cfcXonXoff,
    cfcHalfHigh,
    cfcHalfLow,
    cfcNone
};

// Bits of `TCommDcb::Flags`.
namespace dcb {
inline constexpr std::uint32_t fBinary = 0x0001;
inline constexpr std::uint32_t fParity = 0x0002;
inline constexpr std::uint32_t fOutxCtsFlow = 0x0004;
inline constexpr std::uint32_t fOutxDsrFlow = 0x0008;
inline constexpr unsigned fDtrControlShift = 4;
inline constexpr std::uint32_t fDtrControlMask = 0x0030;
inline constexpr std::uint32_t fDsrSensitivity = 0x0040;
inline constexpr std::uint32_t fTXContinueOnXoff = 0x0080;
inline constexpr std::uint32_t fOutX = 0x0100;
inline constexpr std::uint32_t fInX = 0x0200;
inline constexpr std::uint32_t fErrorChar = 0x0400;
inline constexpr std::uint32_t fNull = 0x0800;
inline constexpr unsigned fRtsControlShift = 12;
inline constexpr std::uint32_t fRtsControlMask = 0x3000;
inline constexpr std::uint32_t fAbortOnError = 0x4000;

inline constexpr std::uint32_t DTR_CONTROL_DISABLE = 0;
inline constexpr std::uint32_t DTR_CONTROL_ENABLE = 1;
inline constexpr std::uint32_t DTR_CONTROL_HANDSHAKE = 2;
inline constexpr std::uint32_t RTS_CONTROL_DISABLE = 0;
inline constexpr std::uint32_t RTS_CONTROL_ENABLE = 1;
inline constexpr std::uint32_t RTS_CONTROL_HANDSHAKE = 2;
inline constexpr std::uint32_t RTS_CONTROL_TOGGLE = 3;

inline constexpr std::uint8_t NOPARITY = 0;
inline constexpr std::uint8_t ODDPARITY = 1;
inline constexpr std::uint8_t EVENPARITY = 2;
inline constexpr std::uint8_t MARKPARITY = 3;
inline constexpr std::uint8_t SPACEPARITY = 4;

inline constexpr std::uint8_t ONESTOPBIT = 0;
inline constexpr std::uint8_t ONE5STOPBITS = 1;
inline constexpr std::uint8_t TWOSTOPBITS = 2;

constexpr std::uint32_t DtrControl(std::uint32_t flags) {
    return (flags & fDtrControlMask) >> fDtrControlShift;
}
constexpr std::uint32_t RtsControl(std::uint32_t flags) {
    return (flags & fRtsControlMask) >> fRtsControlShift;
}
} // namespace dcb

// The fields of the classic driver's record that reach the line (or, for the XON/XOFF limits, that
// the component sets as the original did).
struct TCommDcb {
    std::uint32_t BaudRate = 0;
    std::uint32_t Flags = 0;
    std::uint16_t XonLim = 0;
    std::uint16_t XoffLim = 0;
    std::uint8_t ByteSize = 8;
    std::uint8_t Parity = dcb::NOPARITY;
    std::uint8_t StopBits = dcb::ONESTOPBIT;
    char XonChar = 0;
    char XoffChar = 0;
};

// The whole flags word one flow-control mode stands for (it replaces, never merges).
std::uint32_t FlowCtrlFlags(TCommFlowCtrls mode);

// Replaces the flags word and sets both XON/XOFF limits to a quarter of the input queue.
void ApplyFlowCtrl(TCommDcb &record, TCommFlowCtrls mode, int bufLenReceive);

// Time-outs in the classic driver's terms; the platform layer keeps the last ones written.
struct TCommTimeouts {
    std::uint32_t ReadIntervalTimeout = 0;
    std::uint32_t ReadTotalTimeoutMultiplier = 0;
    std::uint32_t ReadTotalTimeoutConstant = 0;
    std::uint32_t WriteTotalTimeoutMultiplier = 0;
    std::uint32_t WriteTotalTimeoutConstant = 0;
};

// One 10-bit character's time rounded down, plus 1 ms; 0 when the rate gives none (below 10).
int CommCharTime(int bitRate);
