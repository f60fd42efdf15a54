/*
 * Runs one port survey at a time on a jthread. Start picks the gatherer a test has set, or
 * SurveyPorts. Gather runs it on the worker and emits Done unless a stop was requested. The worker
 * clears FRunning before it emits, so a later Start only has to join a thread that is finishing.
 */
#include "PortSurvey.h"

#include <mutex>
#include <utility>

namespace {
std::mutex GathererLock;

std::function<TPortFactsList(std::stop_token)> &Gatherer() {
    static std::function<TPortFactsList(std::stop_token)> gather;
    return gather;
}
} // namespace

std::function<TPortFactsList(std::stop_token)>
SetPortGatherer(std::function<TPortFactsList(std::stop_token)> gather) {
    const std::lock_guard lock(GathererLock);
    // Swaps in the new gatherer and hands back the old one under the same lock that Start reads
    // with.
    return std::exchange(Gatherer(), std::move(gather));
}

TPortSurvey::TPortSurvey(QObject *parent) : QObject(parent) {}

TPortSurvey::~TPortSurvey() {
    // Before the object goes: the worker emits from it.
    FWorker.request_stop();
    if (FWorker.joinable())
        FWorker.join();
}

void TPortSurvey::Start() {
    if (FRunning)
        return;
    if (FWorker.joinable())
        FWorker.join(); // it has emitted: only its end is left
    TGather gather;
    {
        const std::lock_guard lock(GathererLock);
        // Copied under the lock, so a later SetPortGatherer leaves a survey already under way
        // untouched. An empty gatherer means SurveyPorts.
        gather = Gatherer() ? Gatherer() : TGather(SurveyPorts);
    }
    FRunning = true;
    FWorker = std::jthread([this, gather](std::stop_token stop) { Gather(gather, stop); });
}

void TPortSurvey::Gather(const TGather &gather, std::stop_token stop) {
    const TPortFactsList ports = gather(stop);
    // Cleared before the emit, so a Start from then on begins a fresh survey after joining this
    // one.
    FRunning = false;
    if (!stop.stop_requested())
        emit Done(ports);
}
