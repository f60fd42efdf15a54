// The component's properties and how each reaches an open port.
#include "CommErrors.h"
#include "CommLog.h"
#include "CommPort.h"
#include "CommTransThread.h"
#include "CommX.h"
#include "OpenConfiguredPort.h"

using namespace comm;

int TCustomCommX::PortNo() const {
    return FPortNo;
}
int TCustomCommX::BitRate() const {
    return FBitRate;
}
int TCustomCommX::CharSize() const {
    return FCharSize;
}
TCommParityBits TCustomCommX::ParityBit() const {
    return FParityBit;
}
TCommStopBits TCustomCommX::StopBit() const {
    return FStopBit;
}
TCommFlowCtrls TCustomCommX::FlowCtrl() const {
    return FFlowCtrl.load();
}
int TCustomCommX::TimeOutTrans() const {
    return FTimeOutTrans;
}
int TCustomCommX::TimeOutReceive() const {
    return FTimeOutReceive;
}
char TCustomCommX::XonChar() const {
    return FXonChar;
}
char TCustomCommX::XoffChar() const {
    return FXoffChar;
}
int TCustomCommX::BufLenTrans() const {
    return FBufLenTrans;
}
int TCustomCommX::BufLenReceive() const {
    return FBufLenReceive;
}

// Every setter stores first; the value stays even when applying it to the open port fails. One
// called while the port opens in the background waits for that open, so the value reaches it.

void TCustomCommX::SetPortNo(int value) {
    // Waits first for any open in the background, so the number is not overwritten under it. The
    // number is only read when the device is opened, so an open port is closed and opened again to
    // reach the new device; should that `Open` raise, the new number is still stored.
    SettleOpen();
    FPortNo = value;
    if (IsOpen()) {
        Close();
        Open();
    }
}

void TCustomCommX::SetBitRate(int value) {
    SettleOpen();
    // While the port is closed the value only waits in the field; the next open builds its setup
    // from the fields.
    FBitRate = value;
    if (IsOpen())
        ApplyBitRate();
}

void TCustomCommX::SetCharSize(int value) {
    SettleOpen();
    FCharSize = value;
    if (IsOpen())
        ApplyCharSize();
}

void TCustomCommX::SetParityBit(TCommParityBits value) {
    SettleOpen();
    FParityBit = value;
    if (IsOpen())
        ApplyParityBit();
}

void TCustomCommX::SetStopBit(TCommStopBits value) {
    SettleOpen();
    FStopBit = value;
    if (IsOpen())
        ApplyStopBit();
}

void TCustomCommX::SetFlowCtrl(TCommFlowCtrls value) {
    SettleOpen();
    FFlowCtrl.store(value);
    if (IsOpen())
        ApplyFlowCtrl();
}

void TCustomCommX::SetTimeOutTrans(int value) {
    SettleOpen();
    FTimeOutTrans = value;
    // Called open or closed: `ApplyTimeOuts` itself returns early while there is no port.
    ApplyTimeOuts();
}

void TCustomCommX::SetTimeOutReceive(int value) {
    SettleOpen();
    FTimeOutReceive = value;
    ApplyTimeOuts();
}

void TCustomCommX::SetXonChar(char value) {
    SettleOpen();
    FXonChar = value;
    if (IsOpen())
        ApplyXonChar();
}

void TCustomCommX::SetXoffChar(char value) {
    SettleOpen();
    FXoffChar = value;
    if (IsOpen())
        ApplyXoffChar();
}

void TCustomCommX::SetBufLenTrans(int value) {
    SettleOpen();
    FBufLenTrans = value;
    ApplyBufLen();
}

void TCustomCommX::SetBufLenReceive(int value) {
    SettleOpen();
    FBufLenReceive = value;
    if (IsOpen()) {
        // The queues are resized before flow control is rewritten, so the XON/XOFF limits are
        // worked out from the new receive size.
        ApplyBufLen();
        // The XON/XOFF limits follow the input queue's size.
        ApplyFlowCtrl();
    }
}

// Each step captures the property's present value by copy, so the record gets the value as it was
// when the step was built. `Message` is the text an ECommError carries when writing the record
// fails.
TPortSetupStep TCustomCommX::LineSettingStep(TLineProperty property) const {
    TPortSetupStep step{TPortSetupStep::TAction::WriteLineSettings};
    switch (property) {
    case TLineProperty::BitRate:
        step.Message = msg::kBitRate;
        step.Edit = [rate = FBitRate](TCommDcb &r) {
            r.BaudRate = static_cast<std::uint32_t>(rate);
        };
        break;
    case TLineProperty::CharSize:
        step.Message = msg::kCharSize;
        step.Edit = [size = FCharSize](TCommDcb &r) {
            // Only the low byte reaches the record: 264 & 0xFF gives 8, and 7 stays 7.
            r.ByteSize = static_cast<std::uint8_t>(size & 0xFF);
        };
        break;
    case TLineProperty::ParityBit:
        step.Message = msg::kParityBit;
        step.Edit = [parity = FParityBit](TCommDcb &r) {
            // The enumerator's position is written: cpbNone 0, cpbOdd 1, cpbEven 2. The stop bits
            // below work the same way: csb1 0, csb1p5 1, csb2 2.
            r.Parity = static_cast<std::uint8_t>(parity);
        };
        break;
    case TLineProperty::StopBit:
        step.Message = msg::kStopBit;
        step.Edit = [stop = FStopBit](TCommDcb &r) {
            r.StopBits = static_cast<std::uint8_t>(stop);
        };
        break;
    case TLineProperty::FlowCtrl:
        step.Message = msg::kFlowCtrl;
        // The receive queue's size goes along with the mode, because `::ApplyFlowCtrl` fills in
        // the record's limits from it.
        step.Edit = [mode = FFlowCtrl.load(), size = FBufLenReceive](TCommDcb &r) {
            ::ApplyFlowCtrl(r, mode, size);
        };
        break;
    case TLineProperty::XonChar:
        step.Message = msg::kXonChar;
        step.Edit = [c = FXonChar](TCommDcb &r) { r.XonChar = c; };
        break;
    case TLineProperty::XoffChar:
        step.Message = msg::kXoffChar;
        step.Edit = [c = FXoffChar](TCommDcb &r) { r.XoffChar = c; };
        break;
    }
    return step;
}

TPortSetupStep TCustomCommX::TimeOutsStep() const {
    TPortSetupStep step{TPortSetupStep::TAction::SetTimeouts};
    step.Message = msg::kTimeOuts;
    // Negative values pass as the unsigned millisecond counts they stand for.
    step.Timeouts.ReadIntervalTimeout = 0xFFFFFFFFu;
    // With the multiplier at 0, `Receive` sets its deadline from the constant alone: with
    // `TimeOutReceive` at 3000, a read of 1 byte and a read of 1000 bytes both wait at most 3000
    // ms.
    step.Timeouts.ReadTotalTimeoutMultiplier = 0;
    step.Timeouts.ReadTotalTimeoutConstant = static_cast<std::uint32_t>(FTimeOutReceive);
    step.Timeouts.WriteTotalTimeoutMultiplier = 0;
    step.Timeouts.WriteTotalTimeoutConstant = static_cast<std::uint32_t>(FTimeOutTrans);
    return step;
}

TPortSetupStep TCustomCommX::QueuesStep() const {
    TPortSetupStep step{TPortSetupStep::TAction::SizeQueues};
    step.Message = msg::kBufLen;
    // The receive length sizes the input queue and the transmit length sizes the output queue. The
    // transmit length also caps each block that `Send` queues.
    step.QueueIn = FBufLenReceive;
    step.QueueOut = FBufLenTrans;
    return step;
}

void TCustomCommX::WriteDcb(const char *failureMessage) {
    // The record keeps the change even when the write fails, so later writes send it again.
    if (TFailure failure = FPort->WriteLineSettings(FDcb))
        throw ECommError(std::move(failure), failureMessage);
}

void TCustomCommX::ApplyLine(TLineProperty property) {
    // The step edits `FDcb`, the whole record as last written, and the whole record is written.
    // Every write therefore also sends the earlier properties, including one whose own write
    // failed.
    const TPortSetupStep step = LineSettingStep(property);
    step.Edit(FDcb);
    WriteDcb(step.Message);
}

void TCustomCommX::ApplyBitRate() {
    // `ApplyLine` raises before this point when the write fails, so the worker's character time
    // only changes once the new rate has been written.
    ApplyLine(TLineProperty::BitRate);
    // A rate below 10 has no character time; the worker keeps the one it has.
    if (FTransThread && CommCharTime(FBitRate) > 0)
        FTransThread->SetCharTime(CommCharTime(FBitRate));
}

void TCustomCommX::ApplyCharSize() {
    ApplyLine(TLineProperty::CharSize);
}

void TCustomCommX::ApplyParityBit() {
    ApplyLine(TLineProperty::ParityBit);
}

void TCustomCommX::ApplyStopBit() {
    ApplyLine(TLineProperty::StopBit);
}

void TCustomCommX::ApplyFlowCtrl() {
    ApplyLine(TLineProperty::FlowCtrl);
}

void TCustomCommX::ApplyXonChar() {
    ApplyLine(TLineProperty::XonChar);
}

void TCustomCommX::ApplyXoffChar() {
    ApplyLine(TLineProperty::XoffChar);
}

void TCustomCommX::ApplyTimeOuts() {
    if (!FPort) // closed: the next open sets them
        return;
    // A failure names the path last opened and the errno the port returned, as a PortSetting
    // failure.
    const TPortSetupStep step = TimeOutsStep();
    // Every field is set: a driver that cannot tell its present ones loses nothing.
    if (const int err = FPort->SetTimeouts(step.Timeouts); err != 0)
        throw ECommError({TFailureKind::PortSetting, err, FOpenPath}, step.Message);
}

void TCustomCommX::ApplyBufLen() {
    if (!FPort)
        return;
    // Resized only while a port exists; otherwise the next open sizes the queues from the fields.
    const TPortSetupStep step = QueuesStep();
    if (const int err = FPort->SizeQueues(step.QueueIn, step.QueueOut); err != 0)
        throw ECommError({TFailureKind::PortSetting, err, FOpenPath}, step.Message);
}
