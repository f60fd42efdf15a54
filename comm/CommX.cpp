// The component's state, its properties and the opening and closing of the port.
#include "CommX.h"

#include "CommErrors.h"
#include "CommLog.h"
#include "CommPort.h"
#include "CommReceiveThread.h"
#include "CommTransThread.h"
#include "ComponentPause.h"
#include "NotificationQueue.h"
#include "OpenAbort.h"
#include "OpenConfiguredPort.h"

#include <cerrno>
#include <chrono>
#include <new>
#include <system_error>
#include <utility>

using namespace comm;

namespace {
// Inside a catch block: the errno a failed thread start carries (EAGAIN when the system has no
// thread to give, ENOMEM when there was no memory for it), 0 for a failure that names none.
int ErrnoOfCurrentException() {
    try {
        throw;
    } catch (const std::system_error &error) {
        return error.code().value();
    } catch (const std::bad_alloc &) {
        return ENOMEM;
    } catch (...) {
        return 0;
    }
}
} // namespace

TCustomCommX::TCustomCommX(QObject *owner) : TCustomCommX(owner, PosixCommPlatform()) {}

TCustomCommX::TCustomCommX(QObject *owner, std::shared_ptr<TCommPlatform> platform)
    : QObject(owner), FPlatform(std::move(platform)) {
    FWindow =
        new TNotificationQueue([this](TCommNotification &message) { WndProc(message); }, this);
}

TCustomCommX::~TCustomCommX() {
    // Joins both workers, so neither outlives the component.
    Close();
}

bool TCustomCommX::IsOpen() const {
    return FHandle != -1;
}
int TCustomCommX::Handle() const {
    return FHandle;
}

void TCustomCommX::Open() {
    if (IsOpen() || Opening())
        throw ECommError({TFailureKind::PortAlreadyOpen}, msg::kAlreadyOpen);
    FOpenPath = FPortPath.empty() ? FPlatform->PortPath(FPortNo) : FPortPath;
    PreparePort(nullptr);
    CommitOpen();
}

void TCustomCommX::BeginOpen(TCommOpenedEvent done) {
    if (IsOpen() || Opening())
        throw ECommError({TFailureKind::PortAlreadyOpen}, msg::kAlreadyOpen);
    FOpenPath = FPortPath.empty() ? FPlatform->PortPath(FPortNo) : FPortPath;
    std::shared_ptr<TOpenAbort> abort;
    if (const int err = TOpenAbort::Create(abort); err != 0)
        throw ECommError({TFailureKind::PortWorker, err, FOpenPath}, msg::kOpenFailed);
    FOpenFailure = nullptr;
    FOpenDone = std::move(done);
    const std::uint64_t ticket = ++FOpenTicket;
    try {
        FOpener = std::thread([this, abort, ticket] {
            try {
                PreparePort(abort);
            } catch (...) {
                FOpenFailure = std::current_exception();
            }
            // Posted to this object's thread; dropped with the object. An open abandoned, or
            // followed by another, has been joined already and finds nothing to complete.
            QMetaObject::invokeMethod(
                this,
                [this, ticket] {
                    if (ticket == FOpenTicket && Opening())
                        CompleteOpen();
                },
                Qt::QueuedConnection);
        });
    } catch (...) {
        FOpenDone = nullptr;
        throw ECommError({TFailureKind::PortWorker, ErrnoOfCurrentException(), FOpenPath},
                         msg::kOpenFailed);
    }
    FOpenAbort = std::move(abort);
}

void TCustomCommX::CompleteOpen() {
    FOpener.join();
    FOpenAbort.reset();
    std::exception_ptr failure = std::exchange(FOpenFailure, nullptr);
    if (!failure) {
        try {
            CommitOpen();
        } catch (...) {
            failure = std::current_exception();
        }
    }
    // Taken first: `done` may open the port again.
    if (const TCommOpenedEvent done = std::exchange(FOpenDone, nullptr))
        done(failure);
}

void TCustomCommX::AbandonOpen() {
    if (!Opening())
        return;
    FOpenAbort->Abort();
    FOpener.join();
    FOpenAbort.reset();
    FOpenDone = nullptr;
    FOpenFailure = nullptr;
    if (FPort) // prepared before the abort came
        ReleasePreparedPort();
}

void TCustomCommX::PreparePort(const std::shared_ptr<TOpenAbort> &abort) {
    TConfiguredPort opened = OpenConfiguredPort(*FPlatform, FOpenPath, abort, OpenSetup(), FDcb);
    if (opened.Failure)
        throw ECommError(std::move(opened.Failure),
                         opened.FailedMessage ? opened.FailedMessage : msg::kOpenFailed);
    FPort = std::move(opened.Port);
}

TPortSetup TCustomCommX::OpenSetup() const {
    TPortSetup setup;
    setup.Log = &lcComm();
    setup.Release = ReleaseSteps();
    setup.Steps = {QueuesStep(), PurgeStep("purging the output", PURGE_TXABORT | PURGE_TXCLEAR),
                   PurgeStep("purging the input", PURGE_RXABORT | PURGE_RXCLEAR),
                   TPortSetupStep(TPortSetupStep::TAction::ReadLineSettings,
                                  "reading the line settings", true)};
    for (const TLineProperty property :
         {TLineProperty::BitRate, TLineProperty::CharSize, TLineProperty::ParityBit,
          TLineProperty::StopBit, TLineProperty::FlowCtrl})
        setup.Steps.push_back(LineSettingStep(property));
    setup.Steps.push_back(TimeOutsStep());
    for (const TLineProperty property : {TLineProperty::XonChar, TLineProperty::XoffChar})
        setup.Steps.push_back(LineSettingStep(property));
    return setup;
}

const std::vector<TPortSetupStep> &TCustomCommX::ReleaseSteps() {
    // No worker runs yet: the lines go down and the device is released, as `Close` would.
    static const std::vector<TPortSetupStep> steps = {
        ModemLineStep("switching DTR", TModemLineSwitch::CLRDTR),
        ModemLineStep("switching RTS", TModemLineSwitch::CLRRTS),
        PurgeStep("purging", PURGE_TXABORT | PURGE_TXCLEAR | PURGE_RXABORT | PURGE_RXCLEAR)};
    return steps;
}

void TCustomCommX::ReleasePreparedPort() {
    ReleasePort(*FPort, ReleaseSteps(), lcComm());
    FPort.reset();
}

void TCustomCommX::CommitOpen() {
    FHandle = FPort->Fd();
    FLineGone = false;
    FLastInputAt = std::chrono::steady_clock::now();
    ++FSession;
    {
        std::lock_guard lock(FQueueLock);
        FPendingBytes = 0;
        FPendingBlocks = 0;
    }
    ++FReadGeneration;
    try {
        CreateThreads();
    } catch (...) {
        Close();
        throw;
    }
}

void TCustomCommX::CreateThreads() {
    FTransThread.reset();
    FReceiveThread.reset();
    FWindow->Accept(true);
    // A rate below 10 bit/s (one a platform took all the same) gives the worker no character
    // time to pace its writes by: it is not started, and the rate is named as the cause.
    const int charTime = CommCharTime(FBitRate);
    if (charTime <= 0) {
        qCDebug(lcComm,
                "starting the transmit worker failed on %s: %d bit/s gives no character "
                "time (errno %d)",
                FOpenPath.c_str(), FBitRate, EINVAL);
        throw ECommError({TFailureKind::PortWorker, EINVAL, FOpenPath}, msg::kTransThread);
    }
    try {
        FTransThread = std::make_unique<TCommTransThread>(this, FWindow, FPort.get());
        FTransThread->SetCharTime(charTime);
        FTransThread->Start();
    } catch (...) {
        FTransThread.reset();
        throw ECommError({TFailureKind::PortWorker, ErrnoOfCurrentException(), FOpenPath},
                         msg::kTransThread);
    }
    try {
        FReceiveThread = std::make_unique<TCommReceiveThread>(FPort.get(), FWindow);
        FReceiveThread->Start();
    } catch (...) {
        FReceiveThread.reset();
        throw ECommError({TFailureKind::PortWorker, ErrnoOfCurrentException(), FOpenPath},
                         msg::kReceiveThread);
    }
    ComponentPause(std::chrono::milliseconds(100));
}

void TCustomCommX::Close() {
    AbandonOpen();
    if (!IsOpen())
        return;
    // Notifications that arrive from here on call no event.
    FClosing = true;
    SetDtr(false);
    SetRts(false);
    PurgeTransmit();
    PurgeReceive();
    ComponentPause(std::chrono::milliseconds(100));
    if (FTransThread) {
        FTransThread->Terminate();
        FTransThread->Post(WM_COMMSTOP, 0, nullptr);
    }
    if (FReceiveThread) {
        FReceiveThread->Terminate();
        FReceiveThread->Wake();
    }
    // A worker waiting for its notification to be handled is let go, so it can end.
    FWindow->Accept(false);
    if (FTransThread)
        FTransThread->WaitFor();
    if (FReceiveThread)
        FReceiveThread->WaitFor();
    FTransThread.reset();
    FReceiveThread.reset();
    ++FReadGeneration;
    NoteIgnored(lcComm(), "closing", FPort->Close(), *FPort);
    FPort.reset();
    FHandle = -1;
    ComponentPause(std::chrono::milliseconds(200));
    FClosing = false;
}

void TCustomCommX::SetDtr(bool value) {
    if (IsOpen())
        NoteIgnored(
            lcComm(), "switching DTR",
            FPort->SwitchModemLine(value ? TModemLineSwitch::SETDTR : TModemLineSwitch::CLRDTR),
            *FPort);
}

void TCustomCommX::SetRts(bool value) {
    if (IsOpen())
        NoteIgnored(
            lcComm(), "switching RTS",
            FPort->SwitchModemLine(value ? TModemLineSwitch::SETRTS : TModemLineSwitch::CLRRTS),
            *FPort);
}

int TCustomCommX::PendingBytes() const {
    std::lock_guard lock(FQueueLock);
    return FPendingBytes;
}

int TCustomCommX::PendingBlocks() const {
    std::lock_guard lock(FQueueLock);
    return FPendingBlocks;
}
