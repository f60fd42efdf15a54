// A simulated servo, or universal controller, on the far end of a pseudo-terminal: the program
// under test opens SlavePath() (or a link to it) as its serial port and talks to it as to the
// real device at 1200 bit/s. A worker thread serves the line; every member may be called from
// any thread, the receive observer and actions given to After included (there WaitReceived and
// WaitIdle can only time out: the worker they wait for is the one running the caller).
#pragma once

#include "Fault.h"
#include "Protocol.h"

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace servosim {

enum class Role {
    Servo, // echoes every byte (shared signal line) and answers read requests and program frames
    Controller, // universal controller box: no echo; sends only what ControllerSend is given
};

struct Options {
    // Paced at bitRate (10 bits a byte); otherwise every byte leaves as soon as it exists.
    bool paced = true;
    int bitRate = 1200;
    Role role = Role::Servo;
    // Silence between two bytes of a program frame after which it is dropped; 0: six character
    // times (50 ms at 1200 bit/s).
    int frameGapMs = 0;
};

class ServoSim {
public:
    // Throws std::system_error when no pseudo-terminal can be had.
    explicit ServoSim(Options options = {});
    // Stops the worker, removes the line and every link made that still points at it.
    ~ServoSim();
    ServoSim(const ServoSim &) = delete;
    ServoSim &operator=(const ServoSim &) = delete;

    // The slave's path; after HangUp the path the line had.
    std::string SlavePath() const;
    // The speed the program under test set the line to (termios B*, e.g. B1200; 0 if unknown).
    unsigned LineSpeed() const;
    // Creates a symlink to the slave at path, replacing a symlink there; refuses (false, errno
    // set) to replace anything else, or while the line is down. Links follow the line through
    // Recreate().
    bool MakeLink(const std::string &path);

    void SetRole(Role role);
    void SetPaced(bool paced);
    // param < 0: the fault's default (see Fault.h); applies to the servo role only.
    void SetFault(Fault fault, int param = -1);

    // A connector between the line and the device: while it is open the device hears nothing
    // and what it was still sending is lost, as when a loose connector parts or a conveyor
    // takes the servo away; closed again, the device answers as before. With After it plays
    // a bouncing connector: After(100ms, open), After(350ms, close), ...
    void SetConnected(bool connected);

    Block Setting() const;
    void SetSetting(const Block &block);
    // Requests the servo answered since it was made.
    int Answered() const;

    // Every byte the device saw since it was made or since ClearReceived().
    Bytes Received() const;
    void ClearReceived();
    // Waits until at least `count` bytes were received; false on time-out.
    bool WaitReceived(std::size_t count, int timeoutMs) const;
    // Waits until everything queued for the line has been put on it; false on time-out.
    bool WaitIdle(int timeoutMs) const;
    // Called on the worker thread with each batch of received bytes (the program prints them).
    void SetReceiveObserver(std::function<void(const Bytes &)> observer);

    // Runs action on the worker thread once delay has passed, e.g. a servo put on the line and
    // taken off again: After(400ms, on); After(1500ms, off). Actions due at the same time run in
    // the order given; those still pending when the simulator is destroyed never run.
    void After(std::chrono::milliseconds delay, std::function<void()> action);

    // Puts bytes on the line, paced like everything else; false when the line is down.
    bool ControllerSend(const Bytes &bytes);
    // The universal controller's 14-byte frame: CmdWrite, the block, its checksum (plus one
    // when rightChecksum is false).
    static Bytes ControllerFrame(const Block &block, bool rightChecksum = true);
    // The same with the block's mode byte replaced (0x00 makes a frame the host must refuse).
    static Bytes ControllerFrameWithMode(const Block &block, std::uint8_t mode,
                                         bool rightChecksum = true);

    // Removes the line at once: the master is closed, the host sees a hang-up and the slave's
    // path disappears (links to it dangle). Queued output is dropped.
    void HangUp();
    // A new line after a hang-up (or instead of the current one), links re-pointed to it.
    // False when no pseudo-terminal can be had.
    bool Recreate();
    bool LineUp() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace servosim
