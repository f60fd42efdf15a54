// The end of the signal catcher while a handler runs on another thread.
#include "TerminationSignals.h"

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <pthread.h>
#include <sys/stat.h>
#include <thread>
#include <time.h>
#include <unistd.h>
#include <vector>

namespace {
std::atomic<bool> handlerInside = false;

void HoldTheHandler() {
    handlerInside = true;
    const timespec hold{0, 300'000'000};
    ::nanosleep(&hold, nullptr);
}

// A handler that read the descriptors just before the catcher went writes to them before they
// are closed, never into a file that took one of their numbers since.
TEST(TerminationSignals, AHandlerNeverWritesIntoAFileThatTookItsDescriptor) {
    TTerminationSignals::PauseHandlersForTesting(HoldTheHandler);
    auto catcher = std::make_unique<TTerminationSignals>(std::initializer_list<int>{SIGUSR1});
    // The signal goes to a thread of its own, where its handler runs.
    std::thread receiver([] {
        const timespec wait{1, 0};
        ::nanosleep(&wait, nullptr);
    });
    ASSERT_EQ(::pthread_kill(receiver.native_handle(), SIGUSR1), 0);
    for (int i = 0; i < 2000 && !handlerInside; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_TRUE(handlerInside);
    catcher.reset();
    // New files take the lowest numbers free, the catcher's among them.
    std::vector<int> files;
    for (int i = 0; i < 3; ++i) {
        char name[] = "/tmp/dravin-signals-XXXXXX";
        const int fd = ::mkstemp(name);
        ASSERT_GE(fd, 0);
        ::unlink(name);
        files.push_back(fd);
    }
    receiver.join();
    TTerminationSignals::PauseHandlersForTesting(nullptr);
    for (const int fd : files) {
        struct stat st {};
        ASSERT_EQ(::fstat(fd, &st), 0);
        EXPECT_EQ(st.st_size, 0) << "the handler wrote into a file opened after the catcher went";
        ::close(fd);
    }
}
} // namespace
