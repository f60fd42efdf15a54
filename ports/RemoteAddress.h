// A serial port on another machine, given as an address where a device path would be:
// `rfc2217://HOST:PORT` (a port whose line settings this program sets through telnet's
// COM-PORT-OPTION) or `socket://HOST:PORT` (plain bytes; the line settings are the server's).
// HOST is an IPv4 address, an IPv6 address in brackets or a host name; a link-local IPv6 address
// names its network interface: `[fe80::2%eth0]` (or `%25eth0`, as in a URL).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

enum class TRemoteKind { Rfc2217, Socket };

struct TRemoteAddress {
    TRemoteKind Kind = TRemoteKind::Rfc2217;
    std::string Host; // without the brackets of an IPv6 address; "fe80::2%eth0" with a zone
    std::uint16_t Port = 0;
};

// Whether `text` is given as an address (it starts with a scheme "name://"), well formed or not:
// such a text is never a file's path.
bool IsRemoteAddress(std::string_view text);

// The address in `text`; nothing, with what is wrong in `error`, when it is not a good one.
std::optional<TRemoteAddress> ParseRemoteAddress(std::string_view text, std::string &error);
