// The device's transmit side: what it puts on the line, in order, each byte no earlier than its
// absolute slot so that pacing never drifts however late the worker wakes up.
#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <optional>

namespace servosim {

using Clock = std::chrono::steady_clock;

// One thing the device puts on the line: a byte, or the removal of the line itself.
struct Emit {
    enum class Kind : std::uint8_t { Byte, HangUp };
    Kind kind = Kind::Byte;
    std::uint8_t byte = 0;
    // The line's copy of a received byte: it cannot come back before the byte itself has
    // crossed the line, one character time after it arrived.
    bool echo = false;
    // Minimum time since the previous emission when longer than a character time (slow device).
    Clock::duration spacing{};
};

class LineSchedule {
public:
    // Zero: instant, everything leaves as soon as it is queued.
    void SetCharTime(Clock::duration charTime) { charTime_ = charTime; }
    Clock::duration CharTime() const { return charTime_; }

    // Queues emit, caused by something that happened at `at` (a byte's arrival, a request).
    void Push(const Emit &emit, Clock::time_point at);

    bool Empty() const { return items_.empty(); }
    // The slot of the front item; nullopt when nothing is queued.
    std::optional<Clock::time_point> NextDue() const;
    const Emit &Front() const { return items_.front().emit; }
    // The front item has been put on the line: the next one is paced from its slot.
    void Pop();
    void Clear() { items_.clear(); }

private:
    struct Item {
        Emit emit;
        Clock::time_point notBefore;
    };

    std::deque<Item> items_;
    Clock::duration charTime_{};
    Clock::time_point lastSlot_{};
};

} // namespace servosim
