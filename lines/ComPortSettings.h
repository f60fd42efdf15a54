// A line-settings record as COM-PORT-OPTION commands (RFC 2217), and the values a server reports
// in the words a user reads: "9600 bit/s", "even", "1.5 stop bits".
#pragma once

#include "CommDcb.h"

#include <array>
#include <cstdint>
#include <string>

struct TComPortSetting {
    std::uint8_t Command;
    std::string Value;
    const char *Name; // "bit rate", "parity", ...
};

// The five settings a server must confirm: bit rate, data bits, parity, stop bits, flow control.
std::array<TComPortSetting, 5> ComPortSettings(const TCommDcb &record);

// The SET-CONTROL value for DTR and for RTS that `record` asks for; 0 where the line follows a
// handshake and is the server's to drive.
std::uint8_t DtrControlValue(const TCommDcb &record);
std::uint8_t RtsControlValue(const TCommDcb &record);

// `value` as the server reported it for `command`, in words.
std::string ComPortValueWords(std::uint8_t command, const std::string &value);
