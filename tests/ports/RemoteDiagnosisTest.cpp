// The words for each way a remote port's open fails, told apart by the errno kept from it.
#include "RemoteDiagnosis.h"

#include <cerrno>
#include <gtest/gtest.h>

TEST(RemoteDiagnosis, EachFaultHasItsOwnWords) {
    // Each row pairs an errno with the short Word and a fragment of Detail. The two unreachable
    // errnos share no route, and a reset and an abort share connection closed, though only the
    // abort advises a retry. EMFILE falls through to failed, with the system's own text.
    const struct {
        int err;
        const char *word;
        const char *detail; // a part of it
    } cases[] = {
        {EADDRNOTAVAIL, "host not found", "No name server knows pi.lan"},
        {EAGAIN, "name server silent", "The name server did not answer the look-up of pi.lan"},
        {EREMOTEIO, "name server failed", "The name server failed to look up pi.lan"},
        {ECONNREFUSED, "connection refused", "refused the connection on port 2000"},
        {EHOSTUNREACH, "no route", "no way to pi.lan"},
        {ENETUNREACH, "no route", "no way to pi.lan"},
        {ETIMEDOUT, "no answer", "did not answer the connection to port 2000"},
        {ETIME, "silent server", "took the connection and said nothing"},
        {EPROTO, "not telnet", "Use socket://pi.lan:2000"},
        {EPROTONOSUPPORT, "no RFC 2217", "telnet(rfc2217)"},
        {ECONNRESET, "connection closed", "closed the connection"},
        {ECONNABORTED, "connection closed",
         "closed the connection at once (it serves one client at a time, or is still releasing "
         "the device): try again in a moment"},
        {ENOBUFS, "flooding server", "telnet commands without end"},
        {EMFILE, "failed", "Too many open files"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.word);
        // The one address lets each Detail be checked for the host pi.lan and the port 2000 that
        // it quotes.
        const TPortDiagnosis d = DiagnoseRemote("rfc2217://pi.lan:2000", c.err);
        EXPECT_EQ(d.Word, c.word);
        EXPECT_NE(d.Detail.find(c.detail), std::string::npos) << d.Detail;
    }
}

TEST(RemoteDiagnosis, ARefusalNamesTheValuesAndABadAddressWhatIsWrong) {
    // With EINVAL, the third argument, the server's refusal, is carried into Detail.
    const TPortDiagnosis refused =
        DiagnoseRemote("rfc2217://pi.lan:2000", EINVAL, "the server applied 9600 bit/s where 1200");
    EXPECT_EQ(refused.Word, "line settings refused");
    EXPECT_NE(refused.Detail.find("9600 bit/s where 1200"), std::string::npos);
    // An address that does not parse yields bad address whatever the errno.
    const TPortDiagnosis bad = DiagnoseRemote("rfc2217://pi.lan", ENOENT);
    EXPECT_EQ(bad.Word, "bad address");
    EXPECT_EQ(DiagnosePort("socket://pi.lan:0", 0).Word, "bad address"); // never "missing"
    // errno 0 with a valid address means the port opened.
    EXPECT_EQ(DiagnoseRemote("socket://pi.lan:2000", 0).State, TPortState::Ok);
    // The %25 in the zone is unescaped, so Detail names eth9 and gives the host as fe80::2%eth9.
    const TPortDiagnosis noInterface = DiagnoseRemote("rfc2217://[fe80::2%25eth9]:2000", ENODEV);
    EXPECT_EQ(noInterface.Word, "no such interface");
    EXPECT_NE(noInterface.Detail.find("no network interface eth9 for fe80::2%eth9"),
              std::string::npos)
        << noInterface.Detail;
}
