/*
 * Turns a remote port's address and the errno its open gave into a TPortDiagnosis that a user can
 * act on: a state, a short untranslated word and a translated sentence. The address is parsed
 * first, so a malformed one is reported before any errno is looked at. Each errno the opener uses
 * for a specific failure gets its own sentence naming the machine and port. Any other errno falls
 * through to the server's refusal, when there is one, or else to the system's own text for the
 * errno.
 */
#include "RemoteDiagnosis.h"

#include "RemoteAddress.h"
#include "ShownText.h"
#include "Translatable.h"

#include <cerrno>
#include <cstring>

namespace {
// Builds a diagnosis from its three parts; `word` is kept untranslated, as QT_TRANSLATE_NOOP only
// marks it for translation, while `detail` is already translated and filled.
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
    // Parsing runs even when the open succeeded, since the host, port and other scheme below come
    // from the parsed address.
    const auto parsed = ParseRemoteAddress(address, error);
    if (!parsed)
        //: %1: the address as given; %2: what is wrong with it.
        return Diagnosis(TPortState::Failed, QT_TRANSLATE_NOOP("Ports", "bad address"),
                         Filled(Tr("Ports", "%1: %2. A remote port is rfc2217://HOST:PORT or "
                                            "socket://HOST:PORT."),
                                {Escaped(address), Escaped(error)}));
    // Copied out so the lambda and the ENODEV case can use them; the port becomes decimal text,
    // e.g. 2000 becomes "2000".
    const std::string host = parsed->Host;
    const std::string port = std::to_string(parsed->Port);
    const std::string otherKind = parsed->Kind == TRemoteKind::Rfc2217
                                      ? "socket://" + address.substr(address.find("://") + 3)
                                      : "rfc2217://" + address.substr(address.find("://") + 3);
    // Each sentence names the machine as %1 and the port as %2.
    const auto told = [&](const std::string &sentence) {
        // Fills %1 with the host, %2 with the port and %3 with the other address; a sentence that
        // names only %1 ignores the rest.
        return Filled(sentence, {host, port, otherKind});
    };
    switch (openErrno) {
    case 0: {
        // Only the word is set; the state and detail keep TPortDiagnosis's defaults.
        TPortDiagnosis remote; // nothing known against it: it is not connected to until used
        remote.Word = "remote";
        return remote;
    }
    case EADDRNOTAVAIL:
        //: %1: the machine's name.
        return Diagnosis(TPortState::Missing, QT_TRANSLATE_NOOP("Ports", "host not found"),
                         told(Tr("Ports", "No name server knows %1. Check the name, or give the "
                                          "machine's IP address.")));
    case EAGAIN:
        //: %1: the machine's name.
        return Diagnosis(TPortState::Missing, QT_TRANSLATE_NOOP("Ports", "name server silent"),
                         told(Tr("Ports", "The name server did not answer the look-up of %1. "
                                          "Check the network connection and the name server, or "
                                          "give the machine's IP address.")));
    case EREMOTEIO:
        //: %1: the machine's name.
        return Diagnosis(TPortState::Missing, QT_TRANSLATE_NOOP("Ports", "name server failed"),
                         told(Tr("Ports", "The name server failed to look up %1. Check the name "
                                          "server, or give the machine's IP address.")));
    // The interface is the part after '%': "fe80::1%eth9" gives "eth9". If there were no '%', find
    // gives npos, npos + 1 wraps to 0, and the whole host would be shown.
    case ENODEV:
        //: %1: the IPv6 address with its interface, "fe80::1%eth9"; %2: the interface.
        return Diagnosis(TPortState::Missing, QT_TRANSLATE_NOOP("Ports", "no such interface"),
                         Filled(Tr("Ports", "This machine has no network interface %2 for %1. "
                                            "`ip -6 address` lists the interfaces and their "
                                            "link-local addresses."),
                                {host, host.substr(host.find('%') + 1)}));
    case ECONNREFUSED:
        //: %1: the machine; %2: the TCP port number.
        return Diagnosis(TPortState::Missing, QT_TRANSLATE_NOOP("Ports", "connection refused"),
                         told(Tr("Ports", "%1 refused the connection on port %2: no port server "
                                          "listens there. Check that ser2net runs on %1 and that "
                                          "its configuration has this port.")));
    case EHOSTUNREACH:
    case ENETUNREACH:
        //: %1: the machine.
        return Diagnosis(TPortState::Missing, QT_TRANSLATE_NOOP("Ports", "no route"),
                         told(Tr("Ports", "The network has no way to %1. Check that the machine "
                                          "is on and connected, and its address.")));
    case ETIMEDOUT:
        //: %1: the machine; %2: the TCP port number.
        return Diagnosis(TPortState::Missing, QT_TRANSLATE_NOOP("Ports", "no answer"),
                         told(Tr("Ports", "%1 did not answer the connection to port %2. The "
                                          "machine is off, or a firewall drops the connection.")));
    // A timeout together with a server refusal is reported as the refusal after the switch, not as
    // a silent server.
    case ETIME:
        if (!refusal.empty())
            break;
        //: %1: the machine; %2: the TCP port number.
        return Diagnosis(TPortState::Failed, QT_TRANSLATE_NOOP("Ports", "silent server"),
                         told(Tr("Ports", "The server on %1 port %2 took the connection and said "
                                          "nothing. Check that it is a port server (ser2net) and "
                                          "that no other client holds the port.")));
    case EPROTO:
        //: %1: the machine; %2: the TCP port number; %3: the address to use instead.
        return Diagnosis(TPortState::NotSerial, QT_TRANSLATE_NOOP("Ports", "not telnet"),
                         told(Tr("Ports", "The server on %1 port %2 sends plain bytes, not "
                                          "telnet: it is a raw port. Use %3, or give the port "
                                          "telnet(rfc2217) in ser2net's configuration.")));
    case EPROTONOSUPPORT:
        //: %1: the machine; %2: the TCP port number.
        return Diagnosis(TPortState::NotSerial, QT_TRANSLATE_NOOP("Ports", "no RFC 2217"),
                         told(Tr("Ports", "The server on %1 port %2 speaks telnet but does not "
                                          "let this program set the line (COM-PORT-OPTION). Give "
                                          "the port telnet(rfc2217) in ser2net's configuration.")));
    case ECONNABORTED:
        //: %1: the machine; %2: the TCP port number.
        return Diagnosis(TPortState::Busy, QT_TRANSLATE_NOOP("Ports", "connection closed"),
                         told(Tr("Ports", "The server on %1 port %2 closed the connection at once "
                                          "(it serves one client at a time, or is still "
                                          "releasing the device): try again in a moment.")));
    case ENOBUFS:
        //: %1: the machine; %2: the TCP port number.
        return Diagnosis(TPortState::NotSerial, QT_TRANSLATE_NOOP("Ports", "flooding server"),
                         told(Tr("Ports", "The server on %1 port %2 sends telnet commands without "
                                          "end and does not read the answers: it is no port "
                                          "server this program can use. Check what listens "
                                          "there.")));
    case ECONNRESET:
    case EPIPE:
        //: %1: the machine; %2: the TCP port number.
        return Diagnosis(TPortState::Busy, QT_TRANSLATE_NOOP("Ports", "connection closed"),
                         told(Tr("Ports", "The server on %1 port %2 closed the connection. "
                                          "Another client may hold the port: ser2net serves one "
                                          "at a time.")));
    // Any errno not listed here goes on to the checks below.
    default:
        break;
    }
    // A refusal reported by the server outranks the generic failure, whatever errno came with it.
    if (!refusal.empty())
        //: %1: the address; %2: the server's refusal.
        return Diagnosis(TPortState::Failed, QT_TRANSLATE_NOOP("Ports", "line settings refused"),
                         Filled(Tr("Ports", "%1: %2. Check that the port server's device can run "
                                            "at 1200 bit/s, 8N1."),
                                {Escaped(address), refusal}));
    //: %1: the address; %2: the system's reason.
    return Diagnosis(TPortState::Failed, QT_TRANSLATE_NOOP("Ports", "failed"),
                     Filled(Tr("Ports", "%1 cannot be opened: %2."),
                            {Escaped(address), std::strerror(openErrno)}));
}
