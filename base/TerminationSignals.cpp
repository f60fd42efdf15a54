#include "TerminationSignals.h"

#include <QSocketNotifier>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <sys/eventfd.h>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace {
// Shared between the handler, which may run on any thread and do nothing but async-signal-safe
// calls, and the threads that read them (scan's probes among them): lock-free atomics are both.
std::atomic<int> WriteEnd = -1;
std::atomic<int> CaughtWake = -1;
std::atomic<int> FirstCaught = 0;
// Handlers between their first and last step: the descriptors they may have read stay open
// until none is left, so that no byte goes to a file that has since taken the number.
std::atomic<int> InHandler = 0;
static_assert(std::atomic<int>::is_always_lock_free);

// What a test runs in a handler between reading the descriptors and writing to them.
std::atomic<void (*)()> PauseInHandler = nullptr;

void OnSignal(int signalNumber) {
    InHandler.fetch_add(1); // before the descriptors are read
    const int saved = errno;
    int none = 0;
    FirstCaught.compare_exchange_strong(none, signalNumber);
    const int pipeEnd = WriteEnd;
    const int caughtWake = CaughtWake;
    if (void (*pause)() = PauseInHandler.load())
        pause();
    const unsigned char byte = static_cast<unsigned char>(signalNumber);
    // A full pipe already holds a request; dropping this one loses nothing.
    [[maybe_unused]] const ssize_t n = ::write(pipeEnd, &byte, 1);
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t woken = ::write(caughtWake, &one, sizeof one);
    errno = saved;
    InHandler.fetch_sub(1);
}
} // namespace

TTerminationSignals::TTerminationSignals(std::initializer_list<int> signalNumbers, QObject *parent)
    : QObject(parent) {
    // The errno travels with the failure: "too many open files" says what to do.
    if (::pipe2(FPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        throw std::system_error(errno, std::generic_category(),
                                "no pipe for the termination signals");
    FCaughtFd = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (FCaughtFd < 0) {
        const int err = errno;
        ::close(FPipe[0]);
        ::close(FPipe[1]);
        throw std::system_error(err, std::generic_category(),
                                "no descriptor for the termination signals");
    }
    if (FirstCaught != 0) { // Caught() says so already
        const std::uint64_t one = 1;
        [[maybe_unused]] const ssize_t woken = ::write(FCaughtFd, &one, sizeof one);
    }
    WriteEnd = FPipe[1];
    CaughtWake = FCaughtFd;
    FNotifier = new QSocketNotifier(FPipe[0], QSocketNotifier::Read, this);
    connect(FNotifier, &QSocketNotifier::activated, this, [this] { Drain(); });
    for (int number : signalNumbers) {
        struct sigaction action {};
        action.sa_handler = OnSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        struct sigaction previous {};
        if (::sigaction(number, &action, &previous) == 0)
            FPrevious.emplace_back(number, previous);
    }
}

TTerminationSignals::~TTerminationSignals() {
    for (const auto &[number, previous] : FPrevious)
        ::sigaction(number, &previous, nullptr);
    WriteEnd = -1;
    CaughtWake = -1;
    // A handler on another thread may have read them just before: it writes a byte and is gone.
    while (InHandler.load() != 0)
        std::this_thread::yield();
    delete FNotifier;
    ::close(FPipe[0]);
    ::close(FPipe[1]);
    ::close(FCaughtFd);
}

void TTerminationSignals::PauseHandlersForTesting(void (*pause)()) {
    PauseInHandler = pause;
}

int TTerminationSignals::Caught() {
    return FirstCaught;
}

void TTerminationSignals::Drain() {
    unsigned char bytes[16];
    for (;;) {
        const ssize_t n = ::read(FPipe[0], bytes, sizeof bytes);
        if (n <= 0)
            return;
        for (ssize_t i = 0; i < n; ++i)
            emit Raised(bytes[i]);
    }
}
