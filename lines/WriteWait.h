// The wait of a write in progress, shared by the ports that write through a non-blocking
// descriptor: until the descriptor takes more bytes, the transmit wake descriptor is signalled
// (an abort, or a new request), or the write's deadline passes.
#pragma once

#include "CommPort.h"

#include <chrono>
#include <ctime>

timespec ToTimespec(std::chrono::nanoseconds d); // a negative span is 0

enum class TWriteWait { Writable, Woken, TimedOut, Failed };

// `error` holds the errno with Failed (EIO when the descriptor reports an error or a hang-up).
// A wake is drained before Woken is returned.
TWriteWait AwaitWritable(int fd, int wakeFd, const TCommWriteOp &op, int &error);
