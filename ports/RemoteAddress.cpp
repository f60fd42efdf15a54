#include "RemoteAddress.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cctype>

namespace {
// A new string moved into place: GCC 12 at -O3 warns falsely (-Wrestrict) where a literal is
// assigned to, or put before, a string that the optimiser cannot tell apart from it.
std::string Joined(std::string_view before, std::string_view middle, std::string_view after) {
    std::string joined;
    joined.reserve(before.size() + middle.size() + after.size());
    joined.append(before).append(middle).append(after);
    return joined;
}

constexpr std::string_view SchemeEnd = "://";

bool HostNameChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.' || c == '_';
}

// `b` must already be lower case, since only `a` is folded: "Socket" matches "socket", but nothing
// matches "Socket" given as `b`.
bool LowerEquals(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != b[i])
            return false;
    return true;
}

// The IPv6 address in brackets, with its interface after a % ("%25" as a URL escapes it), which
// a link-local address must have: its prefix lies on every interface. `zoned` gets
// "fe80::1%eth0" when an interface is given.
bool ParseIpv6(std::string_view text, std::string &zoned, std::string &error) {
    constexpr std::size_t InterfaceNameMax = 15; // IFNAMSIZ less its terminating zero
    const std::size_t percent = text.find('%');
    const std::string_view ip = text.substr(0, percent);
    in6_addr ip6{};
    if (::inet_pton(AF_INET6, std::string(ip).c_str(), &ip6) != 1) {
        error = Joined("\"", ip, "\" is not an IPv6 address");
        return false;
    }
    const bool linkLocal = IN6_IS_ADDR_LINKLOCAL(&ip6);
    if (percent == std::string_view::npos) {
        if (linkLocal)
            error = Joined("a link-local address needs its network interface: [", ip, "%eth0]");
        return !linkLocal;
    }
    std::string_view zone = text.substr(percent + 1);
    // A URL writes the % itself as %25, so "%25eth0" leaves "eth0". A zone of just "25" is kept as
    // it stands.
    if (zone.size() > 2 && zone.starts_with("25"))
        zone.remove_prefix(2);
    if (!linkLocal) {
        error =
            Joined("only a link-local address (fe80::...) takes a network interface, not ", ip, "");
        return false;
    }
    // The interface must fit an interface name of at most 15 bytes and hold only host-name
    // characters.
    if (zone.empty() || zone.size() > InterfaceNameMax ||
        !std::all_of(zone.begin(), zone.end(), HostNameChar)) {
        error = Joined("\"", zone, "\" after the % is not a network interface (eth0, wlan0, ...)");
        return false;
    }
    zoned = Joined(ip, "%", zone);
    return true;
}
} // namespace

bool IsRemoteAddress(std::string_view text) {
    const std::size_t end = text.find(SchemeEnd);
    if (end == std::string_view::npos || end == 0)
        return false;
    for (std::size_t i = 0; i < end; ++i)
        if (!std::isalnum(static_cast<unsigned char>(text[i])) && text[i] != '+' && text[i] != '-')
            return false;
    return true;
}

std::optional<TRemoteAddress> ParseRemoteAddress(std::string_view text, std::string &error) {
    error.clear();
    TRemoteAddress address;
    const std::size_t schemeEnd = text.find(SchemeEnd);
    const std::string_view scheme =
        schemeEnd == std::string_view::npos ? std::string_view{} : text.substr(0, schemeEnd);
    // Text without "://" gives an empty scheme, which matches neither kind, so the substr below
    // only runs when schemeEnd was found.
    if (LowerEquals(scheme, "rfc2217"))
        address.Kind = TRemoteKind::Rfc2217;
    else if (LowerEquals(scheme, "socket"))
        address.Kind = TRemoteKind::Socket;
    else {
        error = "the address must start with rfc2217:// or socket://";
        return std::nullopt;
    }
    std::string_view rest = text.substr(schemeEnd + SchemeEnd.size());
    std::string_view host;
    std::string zonedHost; // an IPv6 address with its interface, the % no longer escaped
    if (!rest.empty() && rest.front() == '[') {
        const std::size_t close = rest.find(']');
        if (close == std::string_view::npos) {
            error = "the IPv6 address has no closing ]";
            return std::nullopt;
        }
        host = rest.substr(1, close - 1);
        if (!ParseIpv6(host, zonedHost, error))
            return std::nullopt;
        rest.remove_prefix(close + 1);
        if (rest.empty() || rest.front() != ':') {
            error = "the address has no :PORT after the host";
            return std::nullopt;
        }
    } else {
        // The last colon splits host from port: "host:8080" gives "host". An IPv6 address without
        // brackets keeps colons in its host and gets the message about brackets.
        const std::size_t colon = rest.rfind(':');
        if (colon == std::string_view::npos) {
            error = "the address has no :PORT after the host";
            return std::nullopt;
        }
        host = rest.substr(0, colon);
        // The colon stays in rest, as in the bracket branch, so one remove_prefix below drops it
        // for both.
        rest.remove_prefix(colon);
        for (const char c : host)
            if (!HostNameChar(c)) {
                error = host.find(':') != std::string_view::npos
                            ? Joined("an IPv6 address goes in brackets: [", host, "]")
                            : Joined("\"", host, "\" is not a host name");
                return std::nullopt;
            }
    }
    if (host.empty()) {
        error = "the address has no host";
        return std::nullopt;
    }
    rest.remove_prefix(1); // the colon
    unsigned long port = 0;
    // With at most five characters, port stays below 100000. A non-digit clears digits, so its
    // value no longer counts. "0" and "70000" fail the range test.
    bool digits = !rest.empty() && rest.size() <= 5;
    for (const char c : rest) {
        digits = digits && std::isdigit(static_cast<unsigned char>(c));
        port = port * 10 + static_cast<unsigned long>(c - '0');
    }
    if (!digits || port < 1 || port > 65535) {
        error = "the port must be a number from 1 to 65535, not \"" + std::string(rest) + "\"";
        return std::nullopt;
    }
    // For IPv6 the host is the text between the brackets, such as "::1", or the address with its
    // interface, "fe80::1%eth0", no longer escaped.
    address.Host = zonedHost.empty() ? std::string(host) : zonedHost;
    address.Port = static_cast<std::uint16_t>(port);
    return address;
}
