// Linked into the soak test in place of the component's own pauses: their length plays no part in
// what is left behind after hundreds of reopenings, and in full they would take most of its time.
// Every other test links the full pauses.
#include "ComponentPause.h"

#include <thread>

void ComponentPause(std::chrono::milliseconds pause) {
    std::this_thread::sleep_for(pause / 20);
}
