#include "CommDcb.h"

using namespace dcb;

namespace {
constexpr std::uint32_t dtrControl(std::uint32_t value) {
    return value << fDtrControlShift;
}
constexpr std::uint32_t rtsControl(std::uint32_t value) {
    return value << fRtsControlShift;
}
} // namespace

std::uint32_t FlowCtrlFlags(TCommFlowCtrls mode) {
    // Parity checking stays on in every mode; with no parity it has nothing to check.
    constexpr std::uint32_t base = fBinary | fParity;
    switch (mode) {
    case TCommFlowCtrls::cfcRtsCts:
        return base | fOutxCtsFlow | dtrControl(DTR_CONTROL_ENABLE) |
               rtsControl(RTS_CONTROL_HANDSHAKE);
    case TCommFlowCtrls::cfcDtrDsr:
        return base | fOutxDsrFlow | dtrControl(DTR_CONTROL_HANDSHAKE) |
               rtsControl(RTS_CONTROL_ENABLE);
    case TCommFlowCtrls::cfcXonXoff:
        return base | fOutX | fInX | dtrControl(DTR_CONTROL_ENABLE) |
               rtsControl(RTS_CONTROL_ENABLE);
    case TCommFlowCtrls::cfcHalfHigh:
        // RTS rests low; the transmit worker raises it around each batch.
        return base | dtrControl(DTR_CONTROL_ENABLE) | rtsControl(RTS_CONTROL_DISABLE);
    case TCommFlowCtrls::cfcHalfLow:
    case TCommFlowCtrls::cfcNone:
        return base | dtrControl(DTR_CONTROL_ENABLE) | rtsControl(RTS_CONTROL_ENABLE);
    }
    return base;
}

void ApplyFlowCtrl(TCommDcb &record, TCommFlowCtrls mode, int bufLenReceive) {
    record.Flags = FlowCtrlFlags(mode);
    // The limits are 16-bit fields; a larger quarter keeps only its low bits, as the record would.
    const auto limit = static_cast<std::uint16_t>(bufLenReceive / 4);
    record.XonLim = limit;
    record.XoffLim = limit;
}

int CommCharTime(int bitRate) {
    const int charsPerSecond = bitRate / 10;
    if (charsPerSecond <= 0)
        return 0;
    return 1000 / charsPerSecond + 1;
}
