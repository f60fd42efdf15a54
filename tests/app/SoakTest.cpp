// Many exchanges and many reopenings in one process must not leave threads, descriptors or
// memory behind.
#include "FormFixture.h"

#include "ProcessUsage.h"
#include "ServoSim.h"

#include <QDir>

namespace {
#ifdef __SANITIZE_ADDRESS__
// AddressSanitizer keeps freed memory in quarantine: resident memory says nothing there, while
// LeakSanitizer checks for leaks at exit.
constexpr bool ResidentMemoryMeaningful = false;
#else
constexpr bool ResidentMemoryMeaningful = true;
#endif

long Threads() {
    return QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
}
long Descriptors() {
    return QDir("/proc/self/fd")
        .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System)
        .size();
}
} // namespace

TEST_F(FormTest, ThousandExchangesAndTwoHundredReopeningsLeaveNothingBehind) {
    servosim::ServoSim sim({false, 1200, servosim::Role::Servo, 0});
    ASSERT_TRUE(sim.MakeLink(Path("COM1").toStdString()));
    Start();
    ASSERT_TRUE(form->CommX1->IsOpen()) << (boxes.empty() ? "" : boxes[0].text.toStdString());

    // Warm up, so that lazily made things count as the baseline.
    for (int i = 0; i < 20; ++i)
        ASSERT_TRUE(form->ReadServo(*ParamSet));
    form->OpenCommPort();
    WaitForPort();
    const long threads = Threads(), fds = Descriptors(), rss = ResidentKb();

    for (int i = 0; i < 500; ++i) {
        ASSERT_TRUE(form->ReadServo(*ParamSet)) << i << ": " << ParamSet->StatusText;
        ASSERT_TRUE(form->WriteServo(*ParamSet)) << i << ": " << ParamSet->StatusText;
    }
    EXPECT_EQ(Threads(), threads);
    EXPECT_EQ(Descriptors(), fds);

    for (int i = 0; i < 200; ++i) {
        boxes.clear();
        form->OpenCommPort();
        WaitForPort();
        ASSERT_EQ(boxes.size(), 1u);
        ASSERT_EQ(boxes[0].text, "COM1 Completion") << i;
    }
    ASSERT_TRUE(form->ReadServo(*ParamSet));
    EXPECT_EQ(Threads(), threads);
    EXPECT_EQ(Descriptors(), fds);
    if (ResidentMemoryMeaningful) {
        EXPECT_LT(ResidentKb() - rss, 4 * 1024) << "kB of resident memory added";
    }
}
