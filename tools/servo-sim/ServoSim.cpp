// The simulator's worker: one thread that waits on the pseudo-terminal and on a wake-up eventfd
// with a deadline taken from the line schedule and the timed actions, so it costs no CPU while
// nothing happens.
#include "ServoSim.h"

#include "LineSchedule.h"
#include "Link.h"
#include "Pty.h"
#include "ServoDevice.h"

#include <cerrno>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <poll.h>
#include <pthread.h>
#include <sched.h>
#include <sys/eventfd.h>
#include <sys/prctl.h>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace servosim {

namespace {

using namespace std::chrono_literals;

Clock::duration CharTime(int bitRate) {
    return std::chrono::duration_cast<Clock::duration>(
        std::chrono::nanoseconds(10'000'000'000LL / (bitRate > 0 ? bitRate : 1200)));
}

// A hang-up waits for the host to take the bytes before it, since closing the master discards
// whatever the host has not read yet: at least kHangUpSettle (written bytes reach the slave's
// input count a moment after the write), then until that count is zero, but never longer
// than kHangUpDrainLimit.
constexpr auto kHangUpSettle = 20ms;
constexpr auto kHangUpDrainLimit = 500ms;

} // namespace

struct ServoSim::Impl {
    explicit Impl(const Options &options);
    ~Impl();

    // Ends the worker; after it no observer or action runs any more.
    void Stop();
    void Run();
    // The worker's steps, all with the lock held; ReadLine and RunDueActions drop it to call
    // the caller's code.
    void RunTasks();
    void RunDueActions(std::unique_lock<std::mutex> &lock);
    void ReadLine(std::unique_lock<std::mutex> &lock);
    std::optional<Clock::time_point> EmitDue();
    void DropLine();
    void Wake() const;
    // Runs task on the worker (which owns the file descriptors) and waits for it; at once when
    // called from the worker itself (by an observer or an action).
    void OnWorker(std::function<void()> task);

    const int bitRate;
    mutable std::mutex mutex;
    mutable std::condition_variable changed; // received bytes, emptied schedule, finished tasks
    Role role;
    Pty pty;
    ServoDevice device;
    LineSchedule schedule;
    Bytes received;
    std::map<std::string, std::string> links; // link path -> the slave path it was made for
    std::function<void(const Bytes &)> observer;
    std::deque<std::function<void()>> tasks;
    std::multimap<Clock::time_point, std::function<void()>> actions; // given to After, by due time
    unsigned long tasksQueued = 0;
    unsigned long tasksDone = 0;
    bool writeBlocked = false;
    bool connected = true;
    std::optional<Clock::time_point> hangUpSince; // a due hang-up waits for the host since
    bool stop = false;
    int wakeFd = -1;
    std::thread worker;
};

ServoSim::Impl::Impl(const Options &options)
    : bitRate(options.bitRate), role(options.role), pty(Pty::Open(options.bitRate)),
      device(options.frameGapMs > 0 ? Clock::duration(std::chrono::milliseconds(options.frameGapMs))
                                    : 6 * CharTime(options.bitRate)) {
    schedule.SetCharTime(options.paced ? CharTime(bitRate) : Clock::duration{});
    wakeFd = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (wakeFd < 0)
        throw std::system_error(errno, std::generic_category(), "eventfd");
    worker = std::thread([this] { Run(); });
}

ServoSim::Impl::~Impl() {
    Stop();
    pty.Close();
    for (const auto &[link, target] : links)
        RemoveSymlinkTo(link, target);
    close(wakeFd);
}

void ServoSim::Impl::Stop() {
    if (!worker.joinable())
        return;
    {
        std::lock_guard lock(mutex);
        stop = true;
    }
    Wake();
    worker.join();
}

void ServoSim::Impl::Wake() const {
    const std::uint64_t one = 1;
    [[maybe_unused]] ssize_t n = write(wakeFd, &one, sizeof one);
}

void ServoSim::Impl::OnWorker(std::function<void()> task) {
    std::unique_lock lock(mutex);
    if (std::this_thread::get_id() == worker.get_id()) {
        task();
        return;
    }
    tasks.push_back(std::move(task));
    const unsigned long ticket = ++tasksQueued;
    Wake();
    changed.wait(lock, [&] { return tasksDone >= ticket; });
}

void ServoSim::Impl::Run() {
    // A device keeps its own time whatever the host machine is busy with: wake-ups within
    // microseconds of the deadline, and ahead of ordinary threads where the system allows it
    // (it does not for an unprivileged user; then the pacing is only as good as the load lets it).
    prctl(PR_SET_TIMERSLACK, 1UL);
    const sched_param realTime{.sched_priority = 10};
    pthread_setschedparam(pthread_self(), SCHED_FIFO, &realTime);
    std::unique_lock lock(mutex);
    while (!stop) {
        RunTasks();
        RunDueActions(lock);
        std::optional<Clock::time_point> due = EmitDue();
        if (schedule.Empty())
            changed.notify_all();
        if (!actions.empty() && (!due || actions.begin()->first < *due))
            due = actions.begin()->first;

        pollfd fds[2] = {{wakeFd, POLLIN, 0}, {pty.Master(), POLLIN, 0}};
        if (writeBlocked)
            fds[1].events |= POLLOUT;
        const nfds_t count = pty.IsOpen() ? 2 : 1;
        timespec timeout{};
        if (due) {
            const auto left = std::max(Clock::duration{}, *due - Clock::now());
            const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(left).count();
            timeout = {static_cast<time_t>(ns / 1'000'000'000),
                       static_cast<long>(ns % 1'000'000'000)};
        }
        lock.unlock();
        const int ready = ppoll(fds, count, due ? &timeout : nullptr, nullptr);
        lock.lock();
        if (ready <= 0)
            continue;
        if (fds[0].revents & POLLIN) {
            std::uint64_t value;
            [[maybe_unused]] ssize_t n = read(wakeFd, &value, sizeof value);
        }
        if (count == 2 && (fds[1].revents & POLLOUT))
            writeBlocked = false;
        if (count == 2 && (fds[1].revents & POLLIN))
            ReadLine(lock);
        else if (count == 2 && (fds[1].revents & (POLLHUP | POLLERR)))
            DropLine(); // the slave we hold rules this out; if it happens, polling on would spin
    }
    // Nobody waits for tasks after the destructor has begun, but release any caller anyway.
    tasksDone = tasksQueued;
    changed.notify_all();
}

void ServoSim::Impl::RunTasks() {
    while (!tasks.empty()) {
        std::function<void()> task = std::move(tasks.front());
        tasks.pop_front();
        task();
        ++tasksDone;
        changed.notify_all();
    }
}

void ServoSim::Impl::RunDueActions(std::unique_lock<std::mutex> &lock) {
    while (!stop && !actions.empty() && actions.begin()->first <= Clock::now()) {
        const std::function<void()> action = std::move(actions.begin()->second);
        actions.erase(actions.begin());
        lock.unlock();
        action();
        lock.lock();
    }
}

void ServoSim::Impl::ReadLine(std::unique_lock<std::mutex> &lock) {
    std::uint8_t buf[256];
    Bytes batch;
    std::vector<Emit> replies;
    while (pty.IsOpen()) {
        const ssize_t n = read(pty.Master(), buf, sizeof buf);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno == EAGAIN)
            break;
        if (n <= 0) {
            // The slave we hold keeps this from happening; if it does, the line is broken and
            // polling it further would only spin.
            DropLine();
            break;
        }
        if (!connected)
            continue; // the host's bytes reach nothing
        const Clock::time_point at = Clock::now();
        for (ssize_t i = 0; i < n; ++i) {
            batch.push_back(buf[i]);
            if (role == Role::Servo)
                device.Receive(buf[i], at, replies);
        }
        for (const Emit &emit : replies)
            schedule.Push(emit, at);
        replies.clear();
    }
    if (batch.empty())
        return;
    received.insert(received.end(), batch.begin(), batch.end());
    changed.notify_all();
    if (observer) {
        const auto call = observer;
        lock.unlock();
        call(batch);
        lock.lock();
    }
}

std::optional<Clock::time_point> ServoSim::Impl::EmitDue() {
    while (pty.IsOpen() && !writeBlocked) {
        const std::optional<Clock::time_point> due = schedule.NextDue();
        if (!due)
            return std::nullopt;
        const Clock::time_point now = Clock::now();
        if (*due > now)
            return due;
        const Emit &emit = schedule.Front();
        if (emit.kind == Emit::Kind::HangUp) {
            if (!hangUpSince)
                hangUpSince = now;
            const bool settled = now >= *hangUpSince + kHangUpSettle;
            if (now < *hangUpSince + kHangUpDrainLimit && (!settled || pty.PendingForHost() > 0))
                return now + 1ms;
            DropLine();
            return std::nullopt;
        }
        const ssize_t n = write(pty.Master(), &emit.byte, 1);
        if (n == 1) {
            schedule.Pop();
        } else if (n < 0 && errno == EAGAIN) {
            writeBlocked = true; // resumed when poll reports room
        } else if (!(n < 0 && errno == EINTR)) {
            DropLine();
        }
    }
    return std::nullopt;
}

void ServoSim::Impl::DropLine() {
    // Links are left dangling, as an unplugged adapter's are, but at a name no later line can
    // take: a pseudo-terminal's number is handed out again at once, to whoever asks next.
    const std::string gone = pty.IsOpen() ? pty.SlavePath() : std::string();
    pty.Close();
    for (auto &[link, target] : links)
        if (!gone.empty() && target == gone && ReplaceSymlink(link, gone + ".unplugged"))
            target = gone + ".unplugged";
    schedule.Clear();
    device.ResetFrame();
    writeBlocked = false;
    hangUpSince.reset();
    changed.notify_all();
}

ServoSim::ServoSim(Options options) : impl_(std::make_unique<Impl>(options)) {}

// The worker is stopped while this object is still whole, since observers and actions call it.
ServoSim::~ServoSim() {
    impl_->Stop();
}

std::string ServoSim::SlavePath() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->pty.SlavePath();
}

unsigned ServoSim::LineSpeed() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->pty.LineSpeed();
}

bool ServoSim::MakeLink(const std::string &path) {
    std::lock_guard lock(impl_->mutex);
    if (!impl_->pty.IsOpen()) {
        errno = ENODEV; // a link to a removed line would name nothing
        return false;
    }
    if (!ReplaceSymlink(path, impl_->pty.SlavePath()))
        return false;
    impl_->links[path] = impl_->pty.SlavePath();
    return true;
}

void ServoSim::SetRole(Role role) {
    std::lock_guard lock(impl_->mutex);
    impl_->role = role;
    impl_->device.ResetFrame();
}

void ServoSim::SetPaced(bool paced) {
    std::lock_guard lock(impl_->mutex);
    impl_->schedule.SetCharTime(paced ? CharTime(impl_->bitRate) : Clock::duration{});
    impl_->Wake();
}

void ServoSim::SetConnected(bool connected) {
    std::lock_guard lock(impl_->mutex);
    impl_->connected = connected;
    if (!connected) {
        impl_->schedule.Clear(); // an answer cut off where the connector parted
        impl_->device.ResetFrame();
        impl_->changed.notify_all();
    }
}

void ServoSim::SetFault(Fault fault, int param) {
    std::lock_guard lock(impl_->mutex);
    impl_->device.SetFault({fault, param});
}

Block ServoSim::Setting() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->device.Setting();
}

void ServoSim::SetSetting(const Block &block) {
    std::lock_guard lock(impl_->mutex);
    impl_->device.SetSetting(block);
}

int ServoSim::Answered() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->device.Answered();
}

Bytes ServoSim::Received() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->received;
}

void ServoSim::ClearReceived() {
    std::lock_guard lock(impl_->mutex);
    impl_->received.clear();
}

bool ServoSim::WaitReceived(std::size_t count, int timeoutMs) const {
    std::unique_lock lock(impl_->mutex);
    return impl_->changed.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                                   [&] { return impl_->received.size() >= count; });
}

bool ServoSim::WaitIdle(int timeoutMs) const {
    std::unique_lock lock(impl_->mutex);
    return impl_->changed.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                                   [&] { return impl_->schedule.Empty(); });
}

void ServoSim::SetReceiveObserver(std::function<void(const Bytes &)> observer) {
    std::lock_guard lock(impl_->mutex);
    impl_->observer = std::move(observer);
}

void ServoSim::After(std::chrono::milliseconds delay, std::function<void()> action) {
    std::lock_guard lock(impl_->mutex);
    const Clock::time_point due = Clock::now() + delay;
    // The worker sleeps until the earliest deadline it knows: only a new earliest one changes it.
    const bool earliest = impl_->actions.empty() || due < impl_->actions.begin()->first;
    impl_->actions.emplace(due, std::move(action));
    if (earliest)
        impl_->Wake();
}

bool ServoSim::ControllerSend(const Bytes &bytes) {
    std::lock_guard lock(impl_->mutex);
    if (!impl_->pty.IsOpen())
        return false;
    const Clock::time_point now = Clock::now();
    for (std::uint8_t b : bytes)
        impl_->schedule.Push({Emit::Kind::Byte, b, false, {}}, now);
    impl_->Wake();
    return true;
}

Bytes ServoSim::ControllerFrame(const Block &block, bool rightChecksum) {
    return Frame(kCmdWrite, block, rightChecksum);
}

Bytes ServoSim::ControllerFrameWithMode(const Block &block, std::uint8_t mode, bool rightChecksum) {
    return Frame(kCmdWrite, WithMode(block, mode), rightChecksum);
}

void ServoSim::HangUp() {
    impl_->OnWorker([this] { impl_->DropLine(); });
}

bool ServoSim::Recreate() {
    bool made = false;
    impl_->OnWorker([this, &made] {
        Impl &d = *impl_;
        d.DropLine();
        try {
            d.pty = Pty::Open(d.bitRate);
        } catch (const std::system_error &) {
            return;
        }
        for (auto &[link, target] : d.links)
            if (ReplaceSymlink(link, d.pty.SlavePath()))
                target = d.pty.SlavePath();
        made = true;
    });
    return made;
}

bool ServoSim::LineUp() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->pty.IsOpen();
}

} // namespace servosim
