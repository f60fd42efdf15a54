// Absolute-deadline pacing of the device's output.
#include "LineSchedule.h"

#include <algorithm>

namespace servosim {

void LineSchedule::Push(const Emit &emit, Clock::time_point at) {
    items_.push_back({emit, emit.echo ? at + charTime_ : at});
}

std::optional<Clock::time_point> LineSchedule::NextDue() const {
    if (items_.empty())
        return std::nullopt;
    const Item &item = items_.front();
    // Slots are chained from the previous slot, not from when the write happened, so a late
    // wake-up is made up by the next byte instead of delaying every byte after it.
    return std::max(item.notBefore, lastSlot_ + std::max(charTime_, item.emit.spacing));
}

void LineSchedule::Pop() {
    lastSlot_ = *NextDue();
    items_.pop_front();
}

} // namespace servosim
