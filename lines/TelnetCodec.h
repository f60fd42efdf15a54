// The client side of a telnet stream carrying a serial line (RFC 854 with RFC 2217's
// COM-PORT-OPTION): a pure piece, bytes in and bytes out, so that it can be tested from tables
// and fuzzed. It wants BINARY both ways, SUPPRESS-GO-AHEAD both ways and COM-PORT-OPTION on its
// side, refuses every other option once (a server that asks again is not answered again, so no
// answer can loop), doubles 0xFF in data and in option values, and keeps the last value the
// server reported for each COM-PORT command it answered. It also tells a raw line that echoes
// (it returns our own commands byte for byte) from a telnet server, and can drop the line's
// bytes that precede the server's acknowledgement of a purge.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace telnet {
inline constexpr std::uint8_t IAC = 255, DONT = 254, DO = 253, WONT = 252, WILL = 251, SB = 250,
                              SE = 240;
inline constexpr std::uint8_t BINARY = 0, SGA = 3, COM_PORT = 44;
} // namespace telnet

// COM-PORT-OPTION commands, client to server; the server answers with the command + 100.
namespace rfc2217 {
inline constexpr std::uint8_t SET_BAUDRATE = 1, SET_DATASIZE = 2, SET_PARITY = 3, SET_STOPSIZE = 4,
                              SET_CONTROL = 5, PURGE_DATA = 12;
inline constexpr std::uint8_t SERVER_OFFSET = 100;
// SET-CONTROL values and PURGE-DATA values.
inline constexpr std::uint8_t CONTROL_NO_FLOW = 1, CONTROL_DTR_ON = 8, CONTROL_DTR_OFF = 9,
                              CONTROL_RTS_ON = 11, CONTROL_RTS_OFF = 12;
inline constexpr std::uint8_t PURGE_RECEIVE = 1, PURGE_TRANSMIT = 2, PURGE_BOTH = 3;
inline constexpr std::uint8_t PARITY_NONE = 1, STOPSIZE_ONE = 1;
} // namespace rfc2217

class TTelnetCodec {
public:
    enum class TComPort { Asked, Accepted, Refused };

    // The offers a client makes when it has connected.
    std::string Greeting();

    // Takes bytes from the server: the serial line's bytes go to `data`, what has to be answered
    // to `replies` (to be sent before anything written later).
    void Feed(const std::uint8_t *bytes, std::size_t size, std::string &data, std::string &replies);

    // `bytes` as they go out in data: 0xFF doubled.
    static void EncodeData(const std::uint8_t *bytes, std::size_t size, std::string &out);
    // A COM-PORT-OPTION command with its value (0xFF doubled in the value).
    static std::string ComPortCommand(std::uint8_t command, std::string_view value);
    // A bit rate as SET-BAUDRATE carries it: four bytes, most significant first.
    static std::string BaudRateValue(std::uint32_t bitRate);

    // Whether any telnet command (IAC NOP included) has come from the server.
    bool SawTelnet() const { return sawTelnet_; }
    // Whether everything the server sent so far is our own bytes returned in order, the whole
    // greeting at least: a raw line whose far end echoes, not a telnet server.
    bool OnlyEchoes() const;
    // Whether the server took up COM-PORT-OPTION.
    TComPort ComPort() const { return comPort_; }
    // The value the server last reported for `command` (without the 100); for SET-CONTROL the one
    // of the group `asked` belongs to (flow control, BREAK, DTR, RTS, inbound flow control).
    std::optional<std::string> Reported(std::uint8_t command, std::uint8_t asked = 0) const;
    // Forgets what the server reported for `command` (for SET-CONTROL, `asked`'s group).
    void ForgetReport(std::uint8_t command, std::uint8_t asked = 0);

    // From now on the line's bytes are dropped until the server acknowledges a purge of the
    // receive direction (its PURGE-DATA report); StopDropping ends that early.
    void DropUntilPurgeAcknowledged() { dropping_ = true; }
    void StopDropping() { dropping_ = false; }
    bool Dropping() const { return dropping_; }

private:
    enum class TState : std::uint8_t { No, WantYes, Yes };
    enum class TParse : std::uint8_t { Data, Iac, Verb, Sb, SbData, SbIac };

    void command(std::uint8_t verb, std::uint8_t option, std::string &replies);
    // Keeps what we send, for OnlyEchoes, up to EchoWindow bytes.
    void sent(const std::string &bytes);
    void heard(std::uint8_t byte);
    void subnegotiation();
    static bool Wanted(std::uint8_t option, bool ours);
    TState &state(std::uint8_t option, bool ours);
    // A refusal of `option`, sent only the first time it is asked for.
    void refuse(std::uint8_t verb, std::uint8_t option, std::string &replies);

    std::map<std::uint8_t, TState> ours_, his_;
    std::set<std::uint16_t> refused_;
    std::map<std::uint16_t, std::string> reports_;
    TParse parse_ = TParse::Data;
    std::uint8_t verb_ = 0;
    std::uint8_t sbOption_ = 0;
    std::string sb_;
    bool sawTelnet_ = false;
    TComPort comPort_ = TComPort::Asked;
    bool dropping_ = false;
    std::string echoable_;     // what we sent, while the server's bytes may still be its echo
    std::size_t echoed_ = 0;   // how much of it came back
    std::size_t greeting_ = 0; // the greeting's length
    bool echoBroken_ = false;  // the server sent something of its own
};
