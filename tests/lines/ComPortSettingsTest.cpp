// The line settings a port server is asked for, as RFC 2217 words them.
#include "ComPortSettings.h"
#include "CommDcb.h"
#include "TelnetCodec.h"

#include <gtest/gtest.h>

namespace {
// Each flow control mode of the component reaches the server as the SET-CONTROL value that
// stands for it: a handshake on either pair of lines is the server's hardware flow control.
TEST(ComPortSettings, EachFlowControlModeIsTheValueTheServerReceives) {
    const struct {
        TCommFlowCtrls mode;
        std::uint8_t value;
    } rows[] = {
        {TCommFlowCtrls::cfcNone, 1},     {TCommFlowCtrls::cfcXonXoff, 2},
        {TCommFlowCtrls::cfcRtsCts, 3},   {TCommFlowCtrls::cfcDtrDsr, 3},
        {TCommFlowCtrls::cfcHalfHigh, 1}, {TCommFlowCtrls::cfcHalfLow, 1},
    };
    for (const auto &row : rows) {
        TCommDcb record;
        record.BaudRate = 1200;
        record.ByteSize = 8;
        ApplyFlowCtrl(record, row.mode, 2048);
        const TComPortSetting flow = ComPortSettings(record)[4];
        EXPECT_EQ(flow.Command, rfc2217::SET_CONTROL);
        EXPECT_EQ(flow.Value, std::string(1, static_cast<char>(row.value)))
            << static_cast<int>(row.mode);
    }
}
} // namespace
