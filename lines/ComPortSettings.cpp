/*
 * Translates a line-settings record into RFC 2217 COM-PORT-OPTION values and translates reported
 * values back into words. ComPortSettings builds the five command, value and name triples through
 * small mappers for parity, stop bits and flow control. The DTR and RTS functions map each line's
 * control mode to a SET-CONTROL value. ComPortValueWords uses the same word tables, indexed by
 * wire value minus one, to name what a server reports.
 */
#include "ComPortSettings.h"

#include "TelnetCodec.h"

#include <algorithm>

namespace {
// On the wire: parity NONE, ODD, EVEN, MARK, SPACE are 1 to 5 (0 to 4 in the record); stop bits
// 1, 2 and 1.5 are 1, 2, 3; flow control none, XON/XOFF, RTS/CTS are 1, 2, 3.
constexpr const char *ParityWords[] = {"none", "odd", "even", "mark", "space"};
// Index is the wire value minus one: wire 3 names "1.5 stop bits".
constexpr const char *StopSizeWords[] = {"1 stop bit", "2 stop bits", "1.5 stop bits"};
constexpr const char *FlowWords[] = {"none", "XON/XOFF", "RTS/CTS"};

std::uint8_t ParityValue(std::uint8_t parity) {
    // Record values above SPACEPARITY are clamped to it, so they go out as 5; even parity (2) goes
    // out as 3.
    return static_cast<std::uint8_t>(std::min<std::uint8_t>(parity, dcb::SPACEPARITY) + 1);
}

std::uint8_t StopSizeValue(std::uint8_t stopBits) {
    // Any value other than two or one-and-a-half stop bits is sent as one stop bit.
    return stopBits == dcb::TWOSTOPBITS ? 2 : stopBits == dcb::ONE5STOPBITS ? 3 : 1;
}

std::uint8_t FlowValue(std::uint32_t flags) {
    // CTS or DSR output flow counts as hardware and wins over XON/XOFF when both are set.
    if (flags & (dcb::fOutxCtsFlow | dcb::fOutxDsrFlow))
        return 3; // hardware
    return (flags & dcb::fOutX) ? 2 : rfc2217::CONTROL_NO_FLOW;
}

std::string OneByte(std::uint8_t value) {
    return std::string(1, static_cast<char>(value));
}

// Word `value` (1-based) of `words`, or the number where the table has none.
template <std::size_t N> std::string Named(const char *const (&words)[N], std::uint8_t value) {
    // Values outside the table, 0 included, fall back to their decimal number: parity 9 reads "9".
    return value >= 1 && value <= N ? words[value - 1] : std::to_string(value);
}
} // namespace

std::array<TComPortSetting, 5> ComPortSettings(const TCommDcb &record) {
    // Only the bit rate comes from BaudRateValue; the other four values are single bytes.
    return {{
        {rfc2217::SET_BAUDRATE, TTelnetCodec::BaudRateValue(record.BaudRate), "bit rate"},
        {rfc2217::SET_DATASIZE, OneByte(record.ByteSize), "data bits"},
        {rfc2217::SET_PARITY, OneByte(ParityValue(record.Parity)), "parity"},
        {rfc2217::SET_STOPSIZE, OneByte(StopSizeValue(record.StopBits)), "stop bits"},
        {rfc2217::SET_CONTROL, OneByte(FlowValue(record.Flags)), "flow control"},
    }};
}

std::uint8_t DtrControlValue(const TCommDcb &record) {
    switch (dcb::DtrControl(record.Flags)) {
    case dcb::DTR_CONTROL_HANDSHAKE:
        // 0 means no command is sent, because the line follows the handshake.
        return 0;
    case dcb::DTR_CONTROL_ENABLE:
        return rfc2217::CONTROL_DTR_ON;
    // Any mode other than handshake or enable, disable included, asks for the line off.
    default:
        return rfc2217::CONTROL_DTR_OFF;
    }
}

std::uint8_t RtsControlValue(const TCommDcb &record) {
    switch (dcb::RtsControl(record.Flags)) {
    case dcb::RTS_CONTROL_HANDSHAKE:
        return 0;
    case dcb::RTS_CONTROL_ENABLE:
        return rfc2217::CONTROL_RTS_ON;
    default:
        return rfc2217::CONTROL_RTS_OFF;
    }
}

std::string ComPortValueWords(std::uint8_t command, const std::string &value) {
    // A four-byte bit rate is read most significant byte first: bytes 0 0 37 128 give 9600.
    if (command == rfc2217::SET_BAUDRATE && value.size() == 4) {
        std::uint32_t rate = 0;
        for (const char c : value)
            rate = rate << 8 | static_cast<std::uint8_t>(c);
        return std::to_string(rate) + " bit/s";
    }
    // Only parity, stop size and flow control are named; a one-byte data size falls through to the
    // byte list.
    if (value.size() == 1) {
        const auto v = static_cast<std::uint8_t>(value[0]);
        switch (command) {
        case rfc2217::SET_PARITY:
            return Named(ParityWords, v);
        case rfc2217::SET_STOPSIZE:
            return Named(StopSizeWords, v);
        case rfc2217::SET_CONTROL:
            return Named(FlowWords, v);
        default:
            break;
        }
    }
    // Other values are listed as decimal bytes separated by spaces, and an empty value reads
    // "nothing".
    std::string words;
    for (const char c : value) {
        if (!words.empty())
            words += ' ';
        words += std::to_string(static_cast<std::uint8_t>(c));
    }
    return words.empty() ? "nothing" : words;
}
