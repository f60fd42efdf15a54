// The wait of a write in progress, shared by the ports that write through a non-blocking
// descriptor: until the descriptor takes more bytes, the transmit wake descriptor is signalled
// (an abort, or a new request), or the write's deadline passes.
#pragma once

#include "CommPort.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <functional>

timespec ToTimespec(std::chrono::nanoseconds d); // a negative span is 0

enum class TWriteWait { Writable, Woken, TimedOut, Failed };

// `error` holds the errno with Failed (EIO when the descriptor reports an error or a hang-up).
// A wake is drained before Woken is returned.
TWriteWait AwaitWritable(int fd, int wakeFd, const TCommWriteOp &op, int &error);

// Finishes the write `op`, the one loop of every port that writes this way: waits for the
// descriptor, then `writeMore` writes what it takes (0 once all is written, EINPROGRESS to wait
// again, or the errno of a failure). ECANCELED once `abortTicket` has moved past the write's
// ticket (a purge); at the write's deadline `timedOut` runs and what was written stands (0).
int FinishWriting(int fd, int wakeFd, const std::atomic<std::uint64_t> &abortTicket,
                  TCommWriteOp &op, const std::function<int()> &writeMore,
                  const std::function<void()> &timedOut = {});
