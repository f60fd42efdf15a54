// Numbers shared by the component, its workers and the platform layer: notifications, worker
// requests, line events, error bits, purge flags and modem-line functions.
#pragma once

#include <cstdint>

// A notification from a worker, as `WndProc` sees it on the user-interface thread; a number it
// does not handle is dropped.
struct TCommNotification {
    unsigned Msg = 0;
    std::uintptr_t WParam = 0;
    std::intptr_t LParam = 0;
};

namespace comm {
inline constexpr unsigned WM_USER = 0x0400;
// Notifications to the user-interface thread (`WndProc`).
inline constexpr unsigned WM_COMMRECEIVE = WM_USER + 256;
inline constexpr unsigned WM_COMMBREAK = WM_USER + 257;
inline constexpr unsigned WM_COMMERROR = WM_USER + 258;
// Requests to the transmit worker (its own queue, so the numbers never meet the ones above).
inline constexpr unsigned WM_COMMSEND = WM_USER + 256;
inline constexpr unsigned WM_COMMSTOP = WM_USER + 257;

// Line events.
inline constexpr std::uint32_t EV_RXCHAR = 0x0001;
inline constexpr std::uint32_t EV_BREAK = 0x0040;
inline constexpr std::uint32_t EV_ERR = 0x0080;

// Line-error bits.
inline constexpr std::uint32_t CE_RXOVER = 0x0001;
inline constexpr std::uint32_t CE_OVERRUN = 0x0002;
inline constexpr std::uint32_t CE_RXPARITY = 0x0004;
inline constexpr std::uint32_t CE_FRAME = 0x0008;
inline constexpr std::uint32_t CE_BREAK = 0x0010;
// The errors that are reported through `OnError`.
inline constexpr std::uint32_t kReportedErrors = CE_OVERRUN | CE_RXPARITY | CE_FRAME;

// Purge flags.
inline constexpr unsigned PURGE_TXABORT = 0x0001;
inline constexpr unsigned PURGE_RXABORT = 0x0002;
inline constexpr unsigned PURGE_TXCLEAR = 0x0004;
inline constexpr unsigned PURGE_RXCLEAR = 0x0008;

// Modem-line functions.
enum class TModemLineSwitch : std::uint8_t { SETRTS = 3, CLRRTS = 4, SETDTR = 5, CLRDTR = 6 };

inline constexpr int kMaxPendingBlocks = 32;
} // namespace comm
