// The component's properties and how each reaches an open port.
#include "CommErrors.h"
#include "CommLog.h"
#include "CommPort.h"
#include "CommTransThread.h"
#include "CommX.h"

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
    SettleOpen();
    FPortNo = value;
    if (IsOpen()) {
        Close();
        Open();
    }
}

void TCustomCommX::SetBitRate(int value) {
    SettleOpen();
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
        ApplyBufLen();
        // The XON/XOFF limits follow the input queue's size.
        ApplyFlowCtrl();
    }
}

void TCustomCommX::WriteDcb(const char *failureMessage) {
    // The record keeps the change even when the write fails, so later writes send it again.
    if (const int err = FPort->WriteLineSettings(FDcb); err != 0)
        throw ECommError(TCommFault::LineSettingRefused, failureMessage, err, FOpenPath,
                         FPort->Refusal());
}

void TCustomCommX::ApplyBitRate() {
    FDcb.BaudRate = static_cast<std::uint32_t>(FBitRate);
    WriteDcb(msg::kBitRate);
    // A rate below 10 has no character time; the worker keeps the one it has.
    if (FTransThread && CommCharTime(FBitRate) > 0)
        FTransThread->SetCharTime(CommCharTime(FBitRate));
}

void TCustomCommX::ApplyCharSize() {
    FDcb.ByteSize = static_cast<std::uint8_t>(FCharSize & 0xFF);
    WriteDcb(msg::kCharSize);
}

void TCustomCommX::ApplyParityBit() {
    FDcb.Parity = static_cast<std::uint8_t>(FParityBit);
    WriteDcb(msg::kParityBit);
}

void TCustomCommX::ApplyStopBit() {
    FDcb.StopBits = static_cast<std::uint8_t>(FStopBit);
    WriteDcb(msg::kStopBit);
}

void TCustomCommX::ApplyFlowCtrl() {
    ::ApplyFlowCtrl(FDcb, FFlowCtrl.load(), FBufLenReceive);
    WriteDcb(msg::kFlowCtrl);
}

void TCustomCommX::ApplyXonChar() {
    FDcb.XonChar = FXonChar;
    WriteDcb(msg::kXonChar);
}

void TCustomCommX::ApplyXoffChar() {
    FDcb.XoffChar = FXoffChar;
    WriteDcb(msg::kXoffChar);
}

void TCustomCommX::ApplyTimeOuts() {
    if (!FPort) // closed; also applied while the port is being opened
        return;
    TCommTimeouts timeouts;
    // Every field is set below; a driver that cannot tell its present ones loses nothing.
    NoteIgnored(lcComm(), "reading the time-outs", FPort->GetTimeouts(timeouts), *FPort);
    // Negative values pass as the unsigned millisecond counts they stand for.
    timeouts.ReadIntervalTimeout = 0xFFFFFFFFu;
    timeouts.ReadTotalTimeoutMultiplier = 0;
    timeouts.ReadTotalTimeoutConstant = static_cast<std::uint32_t>(FTimeOutReceive);
    timeouts.WriteTotalTimeoutMultiplier = 0;
    timeouts.WriteTotalTimeoutConstant = static_cast<std::uint32_t>(FTimeOutTrans);
    if (const int err = FPort->SetTimeouts(timeouts); err != 0)
        throw ECommError(TCommFault::LineSettingRefused, msg::kTimeOuts, err, FOpenPath);
}

void TCustomCommX::ApplyBufLen() {
    if (!FPort)
        return;
    if (const int err = FPort->SizeQueues(FBufLenReceive, FBufLenTrans); err != 0)
        throw ECommError(TCommFault::LineSettingRefused, msg::kBufLen, err, FOpenPath);
}
