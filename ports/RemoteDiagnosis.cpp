#include "RemoteDiagnosis.h"

#include "RemoteAddress.h"
#include "ShownText.h"
#include "Translate.h"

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
        return Diagnosis(
            TPortState::Failed, QT_TRANSLATE_NOOP("Ports", "bad address"),
            Escaped(address) + ": " + Escaped(error) +
                Tr("Ports", ". A remote port is rfc2217://HOST:PORT or socket://HOST:PORT."));
    const std::string host = parsed->Host;
    const std::string where = host + Tr("Ports", " port ") + std::to_string(parsed->Port);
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
        return Diagnosis(TPortState::Missing, QT_TRANSLATE_NOOP("Ports", "host not found"),
                         Tr("Ports", "No name server knows ") + host +
                             Tr("Ports", ". Check the name, or give the machine's IP address."));
    case EAGAIN:
        return Diagnosis(TPortState::Missing, QT_TRANSLATE_NOOP("Ports", "name server silent"),
                         Tr("Ports", "The name server did not answer the look-up of ") + host +
                             Tr("Ports",
                                ". Check the network connection and the name server, or give the "
                                "machine's IP address."));
    case EREMOTEIO:
        return Diagnosis(
            TPortState::Missing, QT_TRANSLATE_NOOP("Ports", "name server failed"),
            Tr("Ports", "The name server failed to look up ") + host +
                Tr("Ports", ". Check the name server, or give the machine's IP address."));
    case ENODEV:
        return Diagnosis(TPortState::Missing, QT_TRANSLATE_NOOP("Ports", "no such interface"),
                         Tr("Ports", "This machine has no network interface ") +
                             host.substr(host.find('%') + 1) + Tr("Ports", " for ") + host +
                             Tr("Ports",
                                ". `ip -6 address` lists the interfaces and their link-local "
                                "addresses."));
    case ECONNREFUSED:
        return Diagnosis(
            TPortState::Missing, QT_TRANSLATE_NOOP("Ports", "connection refused"),
            host + Tr("Ports", " refused the connection on port ") + std::to_string(parsed->Port) +
                Tr("Ports", ": no port server listens there. Check that ser2net runs on ") + host +
                Tr("Ports", " and that its configuration has this port."));
    case EHOSTUNREACH:
    case ENETUNREACH:
        return Diagnosis(
            TPortState::Missing, QT_TRANSLATE_NOOP("Ports", "no route"),
            Tr("Ports", "The network has no way to ") + host +
                Tr("Ports", ". Check that the machine is on and connected, and its address."));
    case ETIMEDOUT:
        return Diagnosis(
            TPortState::Missing, QT_TRANSLATE_NOOP("Ports", "no answer"),
            host + Tr("Ports", " did not answer the connection to port ") +
                std::to_string(parsed->Port) +
                Tr("Ports", ". The machine is off, or a firewall drops the connection."));
    case ETIME:
        if (!refusal.empty())
            break;
        return Diagnosis(TPortState::Failed, QT_TRANSLATE_NOOP("Ports", "silent server"),
                         Tr("Ports", "The server on ") + where +
                             Tr("Ports",
                                " took the connection and said nothing. Check that it is a port "
                                "server (ser2net) and that no other client holds the port."));
    case EPROTO:
        return Diagnosis(
            TPortState::NotSerial, QT_TRANSLATE_NOOP("Ports", "not telnet"),
            Tr("Ports", "The server on ") + where +
                Tr("Ports", " sends plain bytes, not telnet: it is a raw port. Use ") + otherKind +
                Tr("Ports", ", or give the port telnet(rfc2217) in ser2net's configuration."));
    case EPROTONOSUPPORT:
        return Diagnosis(TPortState::NotSerial, QT_TRANSLATE_NOOP("Ports", "no RFC 2217"),
                         Tr("Ports", "The server on ") + where +
                             Tr("Ports",
                                " speaks telnet but does not let this program set the line "
                                "(COM-PORT-OPTION). Give the port telnet(rfc2217) in ser2net's "
                                "configuration."));
    case ECONNABORTED:
        return Diagnosis(
            TPortState::Busy, QT_TRANSLATE_NOOP("Ports", "connection closed"),
            Tr("Ports", "The server on ") + where +
                Tr("Ports", " closed the connection at once (it serves one client at a time, or "
                            "is still releasing the device): try again in a moment."));
    case ENOBUFS:
        return Diagnosis(TPortState::NotSerial, QT_TRANSLATE_NOOP("Ports", "flooding server"),
                         Tr("Ports", "The server on ") + where +
                             Tr("Ports",
                                " sends telnet commands without end and does not read the answers: "
                                "it is no port server this program can use. Check what listens "
                                "there."));
    case ECONNRESET:
    case EPIPE:
        return Diagnosis(TPortState::Busy, QT_TRANSLATE_NOOP("Ports", "connection closed"),
                         Tr("Ports", "The server on ") + where +
                             Tr("Ports",
                                " closed the connection. Another client may hold the port: ser2net "
                                "serves one at a time."));
    default:
        break;
    }
    if (!refusal.empty())
        return Diagnosis(
            TPortState::Failed, QT_TRANSLATE_NOOP("Ports", "line settings refused"),
            Escaped(address) + ": " + refusal +
                Tr("Ports", ". Check that the port server's device can run at 1200 bit/s, 8N1."));
    return Diagnosis(TPortState::Failed, QT_TRANSLATE_NOOP("Ports", "failed"),
                     Escaped(address) + Tr("Ports", " cannot be opened: ") +
                         std::strerror(openErrno) + ".");
}
