#include "NameLookUp.h"
#include "WakeFd.h"
#include "WriteWait.h"

#include <atomic>
#include <cerrno>
#include <mutex>
#include <poll.h>
#include <system_error>
#include <thread>

namespace {
using Clock = std::chrono::steady_clock;

std::atomic<TBlockingLookUp> BlockingLookUp{&::getaddrinfo};

// What the look-up hands over, kept by whichever of the waiter and the look-up ends last.
struct TLookUpOutcome {
    ~TLookUpOutcome() {
        if (DoneFd >= 0)
            ::close(DoneFd);
    }
    int DoneFd = -1; // readable once the look-up has ended
    std::mutex Mutex;
    int Code = EAI_AGAIN;
    int SystemErrno = 0;
    TAddresses Found;
};

void RunLookUp(TLookUpOutcome &outcome, TBlockingLookUp lookUp, const std::string &host,
               const std::string &service) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo *list = nullptr;
    errno = 0;
    const int code = lookUp(host.c_str(), service.c_str(), &hints, &list);
    const int systemErrno = errno;
    const std::lock_guard lock(outcome.Mutex);
    outcome.Code = code;
    outcome.SystemErrno = systemErrno;
    outcome.Found.reset(code == 0 ? list : nullptr);
    SignalWakeFd(outcome.DoneFd);
}

int LookUpErrno(int code, int systemErrno, bool zoned) {
    switch (code) {
    case 0:
        return 0;
    case EAI_NONAME:
    case EAI_NODATA:
    case EAI_ADDRFAMILY:
        // After a %, the address itself is a number: what is not known is the interface.
        return zoned ? ENODEV : EADDRNOTAVAIL;
    case EAI_AGAIN:
        return EAGAIN;
    case EAI_FAIL:
        return EREMOTEIO;
    case EAI_MEMORY:
        return ENOMEM;
    case EAI_SYSTEM:
        return systemErrno != 0 ? systemErrno : EIO;
    default: // flags, family or service this code never asks for
        return EINVAL;
    }
}
} // namespace

TBlockingLookUp ReplaceBlockingLookUp(TBlockingLookUp lookUp) {
    return BlockingLookUp.exchange(lookUp ? lookUp : &::getaddrinfo);
}

int LookUpName(const std::string &host, std::uint16_t port, Clock::time_point deadline, int abortFd,
               TAddresses &found) {
    found.reset();
    const auto outcome = std::make_shared<TLookUpOutcome>();
    outcome->DoneFd = NewWakeFd();
    if (outcome->DoneFd < 0)
        return errno;
    const TBlockingLookUp lookUp = BlockingLookUp.load();
    const std::string service = std::to_string(port);
    try {
        std::thread([outcome, lookUp, host, service] {
            RunLookUp(*outcome, lookUp, host, service);
        }).detach();
    } catch (const std::system_error &) {
        // No thread to be had: looked up here, bounded by the resolver's own time-outs.
        RunLookUp(*outcome, lookUp, host, service);
    }
    pollfd p[2] = {{outcome->DoneFd, POLLIN, 0}, {abortFd, POLLIN, 0}};
    for (;;) {
        const auto left = std::max(Clock::duration::zero(), deadline - Clock::now());
        const timespec limit = ToTimespec(left);
        const int n = ::ppoll(p, abortFd >= 0 ? 2 : 1, &limit, nullptr);
        if (n > 0 && abortFd >= 0 && p[1].revents != 0)
            return ECANCELED;
        if (n > 0)
            break;
        if (n < 0 && errno != EINTR)
            return errno;
        if (n == 0 && left == Clock::duration::zero())
            return EAGAIN; // the name server has not answered within the open's limit
    }
    const std::lock_guard lock(outcome->Mutex);
    const int err =
        LookUpErrno(outcome->Code, outcome->SystemErrno, host.find('%') != std::string::npos);
    if (err == 0)
        found = std::move(outcome->Found);
    return err;
}
