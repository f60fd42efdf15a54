#include "RemoteDiagnosis.h"

#include "RemoteAddress.h"
#include "ShownText.h"

#include <cerrno>
#include <cstring>

namespace {
TPortDiagnosis Diagnosis(TPortState state, const char *word, std::string detail) {
    TPortDiagnosis d;
    d.State = state;
    d.Word = word;
    d.Detail = std::move(detail);
    return d;
}
} // namespace

TPortDiagnosis DiagnoseRemote(const std::string &address, int openErrno,
                              const std::string &refusal) {
    std::string error;
    const auto parsed = ParseRemoteAddress(address, error);
    if (!parsed)
        return Diagnosis(TPortState::Failed, "bad address",
                         Escaped(address) + ": " + Escaped(error) +
                             ". A remote port is rfc2217://HOST:PORT or socket://HOST:PORT.");
    const std::string host = parsed->Host;
    const std::string where = host + " port " + std::to_string(parsed->Port);
    const std::string otherKind = parsed->Kind == TRemoteKind::Rfc2217
                                      ? "socket://" + address.substr(address.find("://") + 3)
                                      : "rfc2217://" + address.substr(address.find("://") + 3);
    switch (openErrno) {
    case 0: {
        TPortDiagnosis remote; // nothing known against it: it is not connected to until used
        remote.Word = "remote";
        return remote;
    }
    case EADDRNOTAVAIL:
        return Diagnosis(TPortState::Missing, "host not found",
                         "No name server knows " + host +
                             ". Check the name, or give the machine's IP address.");
    case EAGAIN:
        return Diagnosis(TPortState::Missing, "name server silent",
                         "The name server did not answer the look-up of " + host +
                             ". Check the network connection and the name server, or give the "
                             "machine's IP address.");
    case EREMOTEIO:
        return Diagnosis(TPortState::Missing, "name server failed",
                         "The name server failed to look up " + host +
                             ". Check the name server, or give the machine's IP address.");
    case ENODEV:
        return Diagnosis(TPortState::Missing, "no such interface",
                         "This machine has no network interface " +
                             host.substr(host.find('%') + 1) + " for " + host +
                             ". `ip -6 address` lists the interfaces and their link-local "
                             "addresses.");
    case ECONNREFUSED:
        return Diagnosis(TPortState::Missing, "connection refused",
                         host + " refused the connection on port " + std::to_string(parsed->Port) +
                             ": no port server listens there. Check that ser2net runs on " + host +
                             " and that its configuration has this port.");
    case EHOSTUNREACH:
    case ENETUNREACH:
        return Diagnosis(TPortState::Missing, "no route",
                         "The network has no way to " + host +
                             ". Check that the machine is on and connected, and its address.");
    case ETIMEDOUT:
        return Diagnosis(TPortState::Missing, "no answer",
                         host + " did not answer the connection to port " +
                             std::to_string(parsed->Port) +
                             ". The machine is off, or a firewall drops the connection.");
    case ETIME:
        if (!refusal.empty())
            break;
        return Diagnosis(TPortState::Failed, "silent server",
                         "The server on " + where +
                             " took the connection and said nothing. Check that it is a port "
                             "server (ser2net) and that no other client holds the port.");
    case EPROTO:
        return Diagnosis(TPortState::NotSerial, "not telnet",
                         "The server on " + where +
                             " sends plain bytes, not telnet: it is a raw port. Use " + otherKind +
                             ", or give the port telnet(rfc2217) in ser2net's configuration.");
    case EPROTONOSUPPORT:
        return Diagnosis(TPortState::NotSerial, "no RFC 2217",
                         "The server on " + where +
                             " speaks telnet but does not let this program set the line "
                             "(COM-PORT-OPTION). Give the port telnet(rfc2217) in ser2net's "
                             "configuration.");
    case ECONNABORTED:
        return Diagnosis(TPortState::Busy, "connection closed",
                         "The server on " + where +
                             " closed the connection at once (it serves one client at a time, or "
                             "is still releasing the device): try again in a moment.");
    case ENOBUFS:
        return Diagnosis(TPortState::NotSerial, "flooding server",
                         "The server on " + where +
                             " sends telnet commands without end and does not read the answers: "
                             "it is no port server this program can use. Check what listens "
                             "there.");
    case ECONNRESET:
    case EPIPE:
        return Diagnosis(TPortState::Busy, "connection closed",
                         "The server on " + where +
                             " closed the connection. Another client may hold the port: ser2net "
                             "serves one at a time.");
    default:
        break;
    }
    if (!refusal.empty())
        return Diagnosis(TPortState::Failed, "line settings refused",
                         Escaped(address) + ": " + refusal +
                             ". Check that the port server's device can run at 1200 bit/s, 8N1.");
    return Diagnosis(TPortState::Failed, "failed",
                     Escaped(address) + " cannot be opened: " + std::strerror(openErrno) + ".");
}
