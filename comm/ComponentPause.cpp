/*
 * Blocks the calling thread for the whole of the given pause.
 */
#include "ComponentPause.h"

#include <thread>

void ComponentPause(std::chrono::milliseconds pause) {
    std::this_thread::sleep_for(pause);
}
