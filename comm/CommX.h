// Serial-port component: numbered port, line settings, a queued transmit worker, a receive worker
// that reports line events, and a blocking read that keeps the user interface running.
//
// A port is opened by its device path when one is set (`SetPortPath`), else by its number through
// the platform layer (CommPort.h), which names it as the window and the command line do
// (ComPorts.h). Its operations are called on the thread that created it; the two workers run on
// threads of their own, and their notifications reach `WndProc` on the creating thread, from its
// event loop and while it waits in `Send`, `Receive`, `PurgeTransmit` and `Close`.
//
// Choices of this implementation:
// - `Close` keeps its pauses and also joins both workers before it releases the device, so the
//   workers' own pauses on their way out are gone. Notifications that arrive once `Close` has
//   begun call no event.
// - A write that fails for any reason but a transmit purge finishes its block: writing the rest
//   again to a device that has gone would fail the same way forever.
// - `Send` returns false for a null buffer with bytes to send, while `BufLenTrans` is below 1,
//   and when a block finds no memory (the bytes after it are not sent);
//   `Receive` returns -1 for a negative size.
// - `Receive` sleeps in the toolkit's event loop, woken by the port's input, a worker's
//   notification, any toolkit event or its deadline, rather than polling every millisecond: they
//   are taken as they come and a long wait costs no processor time. Bytes already waiting when
//   it starts count towards the answer but do not end the read early, so an answer is never cut
//   short because its first bytes (the echo of the request) came before the read began.
// - `BeginOpen` opens without holding up the calling thread: a remote port's connection and line
//   settings take seconds, and a window must go on painting meanwhile. The device's open and the
//   line settings run on a thread of their own, which touches nothing the calling thread uses
//   until it has ended; the workers are then started on the calling thread as `Open` does.
// - A record the driver takes only in part (a pseudo-terminal drops 7 data bits and parity) is
//   refused like one termios cannot express, and the line keeps its previous settings.
#pragma once

#include <QObject>
#include <QScopedValueRollback>
#include <chrono>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>

#include "CommConstants.h"
#include "CommDcb.h"
#include "Failure.h"

#include <atomic>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

class TCommPlatform;
class TOpenAbort;
struct TPortSetup;
struct TPortSetupStep;
class TCommPort;
struct TCommReadResult;
class TNotificationQueue;
class TCommTransThread;
class TCommReceiveThread;

// Raised for every configuration or open failure; what() holds the Japanese message (UTF-8).
// The cause travels with it as one value, so that the user can be told what to do: its kind
// (PortAlreadyOpen, PortOpen: the errno means what PortStateOfOpenErrno says, PortSetting,
// PortWorker), the errno of the failed call (0 when there was none), the device path the
// component had opened or tried, and for a refused line setting what a remote port's server
// applied instead (its Detail).
class ECommError : public std::runtime_error {
public:
    ECommError(TFailure failure, const char *message)
        : std::runtime_error(message), FFailure(std::move(failure)) {}
    const TFailure &Failure() const { return FFailure; }
    TFailureKind Fault() const { return FFailure.Kind; }
    int Errno() const { return FFailure.Errno; }
    const std::string &Path() const { return FFailure.Path; }

private:
    TFailure FFailure;
};

enum class TCommParityBits : std::uint8_t { cpbNone, cpbOdd, cpbEven };
enum class TCommStopBits : std::uint8_t { csb1, csb1p5, csb2 };

using TCommReceiveEvent = std::function<void(QObject *Sender, int ReceiveSize)>;
using TCommBreakEvent = std::function<void(QObject *Sender)>;
using TCommErrEvent = std::function<void(QObject *Sender, int ErrorState)>;
// How an open in the background ended: null when the port is open, else what `Open` would have
// raised (an ECommError, or std::bad_alloc).
using TCommOpenedEvent = std::function<void(std::exception_ptr Failure)>;

class TCustomCommX : public QObject {
    Q_OBJECT
public:
    explicit TCustomCommX(QObject *owner = nullptr);
    // With another platform layer (tests observe the calls the component makes through it).
    TCustomCommX(QObject *owner, std::shared_ptr<TCommPlatform> platform);
    ~TCustomCommX() override;

    void Open();
    // Opens as `Open` does without holding up this thread (see above); `done` runs on this
    // thread, from its event loop, once the port is open or the open failed. Raises at once,
    // as `Open` does, when the port is open or opening, or no thread can be had for the open.
    // `Close` abandons an open under way: its waits end at once and `done` is not called. A
    // property set meanwhile first waits for the open to end, so that it reaches the open port.
    void BeginOpen(TCommOpenedEvent done);
    // From `BeginOpen` until its `done` runs or the open is abandoned.
    bool Opening() const { return FOpener.joinable(); }
    // True while a property setter waits for an open in the background: that open's `done` then
    // runs inside the setter, before the setter's caller goes on.
    bool SettlingOpen() const { return FSettlingOpen; }
    void Close();
    bool IsOpen() const;

    int PortNo() const;
    void SetPortNo(int value);
    // A device path opened in place of the port number's device; empty: by number. Like the
    // number, it is taken at the next `Open`.
    const std::string &PortPath() const { return FPortPath; }
    void SetPortPath(const std::string &path) { FPortPath = path; }
    int BitRate() const;
    void SetBitRate(int value);
    int CharSize() const;
    void SetCharSize(int value);
    TCommParityBits ParityBit() const;
    void SetParityBit(TCommParityBits value);
    TCommStopBits StopBit() const;
    void SetStopBit(TCommStopBits value);
    TCommFlowCtrls FlowCtrl() const;
    void SetFlowCtrl(TCommFlowCtrls value);
    int TimeOutTrans() const;
    void SetTimeOutTrans(int value);
    int TimeOutReceive() const;
    void SetTimeOutReceive(int value);
    char XonChar() const;
    void SetXonChar(char value);
    char XoffChar() const;
    void SetXoffChar(char value);
    int BufLenTrans() const;
    void SetBufLenTrans(int value);
    int BufLenReceive() const;
    void SetBufLenReceive(int value);
    // The open port's file descriptor, -1 while closed.
    int Handle() const;

    void SetDtr(bool value);
    void SetRts(bool value);

    virtual bool Send(const void *Buffer, int Size);
    bool SendChar(char Value);
    bool SendString(const std::string &Value);
    void PurgeTransmit();

    virtual int Receive(void *Buffer, int Size);
    void PurgeReceive();
    int ReceiveCount();
    // True while the port is open on a device that has hung up (an adapter unplugged, the far
    // end of a pseudo-terminal closed): nothing passes on it again until it is closed and
    // opened anew, which finds the device again once it is back.
    bool LineGone();
    // Once a read found the device gone: a LineLost failure with the device path and the errno
    // its port told (a server that closed the connection before a word: ECONNABORTED; 0 for a
    // plain hang-up). None while the line is there or the port is closed.
    TFailure LineLoss() const;
    // When `Receive` last took a byte, or the input was purged or the port opened.
    std::chrono::steady_clock::time_point LastInputAt() const { return FLastInputAt; }

    // The events run on the creating thread while a worker waits for its notification to be
    // handled. A handler may call every operation of the component: `Close`, `PurgeTransmit`,
    // `Send` into a full queue, `Receive`. Whatever of them waits lets that worker go on first,
    // as if the handler had returned, so the two never wait for each other; a notification
    // that comes while the port closes is dropped unhandled.
    TCommReceiveEvent OnReceive;
    TCommBreakEvent OnBreak;
    TCommErrEvent OnError;

protected:
    // Turns a worker's notification into `OnReceive`, `OnBreak` or `OnError`. The name, like
    // `FWindow` below, is the component's own; there is no window, only a queue the thread drains.
    virtual void WndProc(TCommNotification &Message);
    void DoReceive();
    void DoBreak();
    void DoError(int ErrorState);

    void ApplyTimeOuts();
    void ApplyBufLen();
    void CreateThreads();

    // For a subclass to look inside: the line-settings record as last written (or attempted),
    // the workers of the open port and what waits in the transmit queue.
    const TCommDcb &Dcb() const { return FDcb; }
    TCommTransThread *TransThread() const { return FTransThread.get(); }
    TCommReceiveThread *ReceiveThread() const { return FReceiveThread.get(); }
    int PendingBytes() const;
    int PendingBlocks() const;

private:
    friend class TCommTransThread;

    // The properties that live in the line-settings record, in the order an open writes them.
    enum class TLineProperty { BitRate, CharSize, ParityBit, StopBit, FlowCtrl, XonChar, XoffChar };
    // Writing one of them: the change to the record and the message of its failure.
    TPortSetupStep LineSettingStep(TLineProperty property) const;
    TPortSetupStep TimeOutsStep() const;
    TPortSetupStep QueuesStep() const;
    // What an open does to the port, from the properties; and what a port given up gets.
    TPortSetup OpenSetup() const;
    static const std::vector<TPortSetupStep> &ReleaseSteps();
    // Applies one property to the open port's record and writes the record.
    void ApplyLine(TLineProperty property);
    void ApplyBitRate();
    void ApplyCharSize();
    void ApplyParityBit();
    void ApplyStopBit();
    void ApplyFlowCtrl();
    void ApplyXonChar();
    void ApplyXoffChar();
    void WriteDcb(const char *failureMessage);

    // The device's open and its line settings (OpenConfiguredPort), into FPort; on failure the
    // device is released.
    // Runs on the opening thread for `BeginOpen`.
    void PreparePort(const std::shared_ptr<TOpenAbort> &abort);
    void ReleasePreparedPort();
    // On this thread, once the port is prepared: the port counts as open and the workers start.
    void CommitOpen();
    // Ends a `BeginOpen` whose thread is done or about to be: commits, then runs its `done`.
    void CompleteOpen();
    void AbandonOpen();
    // A property set while the port opens waits for the open first.
    void SettleOpen() {
        if (!Opening())
            return;
        const QScopedValueRollback settling(FSettlingOpen, true);
        CompleteOpen();
    }

    void ReportLineErrors();
    // Logs why a read failed, for a read that ends in -1 tells no more.
    void NoteReadFailure(const TCommReadResult &read) const;
    void NoteInput(const TCommReadResult &read);
    // Lets the user-interface thread handle what is waiting, the workers' notifications included.
    void PumpEvents();
    void WaitForInputOrEvents(std::chrono::steady_clock::time_point deadline);
    // Transmit worker: one block is finished.
    void FinishBlock(std::size_t size);

    std::shared_ptr<TCommPlatform> FPlatform;
    TNotificationQueue *FWindow = nullptr; // the workers' notifications, drained by this thread
    std::unique_ptr<TCommTransThread> FTransThread;
    std::unique_ptr<TCommReceiveThread> FReceiveThread;
    std::mutex FPortLock;
    mutable std::mutex FQueueLock;
    std::unique_ptr<TCommPort> FPort;
    int FHandle = -1;
    int FPortNo = 1;
    std::string FPortPath;
    std::string FOpenPath; // the device `Open` opened or tried last
    std::thread FOpener;   // the open of `BeginOpen`, while it runs
    std::shared_ptr<TOpenAbort> FOpenAbort;
    std::exception_ptr FOpenFailure; // written by the opening thread, read once it has ended
    TCommOpenedEvent FOpenDone;
    std::uint64_t FOpenTicket = 0; // advanced by every `BeginOpen`
    bool FSettlingOpen = false;
    int FBitRate = 9600;
    int FCharSize = 8;
    TCommParityBits FParityBit = TCommParityBits::cpbNone;
    TCommStopBits FStopBit = TCommStopBits::csb1;
    std::atomic<TCommFlowCtrls> FFlowCtrl{TCommFlowCtrls::cfcRtsCts}; // read by the worker
    int FTimeOutTrans = 3000;
    int FTimeOutReceive = 3000;
    char FXonChar = 17;
    char FXoffChar = 19;
    int FBufLenTrans = 2048;
    int FBufLenReceive = 2048;
    TCommDcb FDcb;
    // Stands for the blocking read's event: advanced by every purge of the input, `Open` and
    // `Close`, which a waiting `Receive` takes as the end of its read.
    std::uint64_t FReadGeneration = 0;
    std::chrono::steady_clock::time_point FLastInputAt = std::chrono::steady_clock::now();
    std::uint64_t FSession = 0; // advanced by every `Open`
    int FPendingBytes = 0;
    int FPendingBlocks = 0;
    bool FClosing = false;
    bool FLineGone = false; // a read saw the device go; cleared by `Open`
};

class TCommX : public TCustomCommX {
    Q_OBJECT
public:
    using TCustomCommX::TCustomCommX;
};
