// The component's fixed pauses while its workers start and stop (after starting them, after the
// purges on a close, after the port is closed). A file of their own, so that a soak test that
// reopens a port hundreds of times can link shorter ones; the product always pauses in full.
#pragma once

#include <chrono>

void ComponentPause(std::chrono::milliseconds pause);
