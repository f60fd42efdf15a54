// A temporary program folder with COM1 linked to a fresh pseudo-terminal, and a recording
// platform layer for components that should be observed.
#pragma once

#include "CommErrors.h"
#include "CommTestPlatform.h"
#include "CommTestSupport.h"
#include "CommX.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

// The component with what the tests look at inside it: its line-settings record, its workers,
// its transmit queue, and `WndProc` to hand notifications to.
class TProbeCommX : public TCommX {
public:
    using TCommX::Dcb;
    using TCommX::PendingBlocks;
    using TCommX::PendingBytes;
    using TCommX::ReceiveThread;
    using TCommX::TCommX;
    using TCommX::TransThread;
    using TCommX::WndProc;
};

class CommFixture : public ::testing::Test {
protected:
    CommFixture() { folder.Link(1, pty.SlavePath()); }

    // A component on COM1 whose platform calls go through `script`.
    std::unique_ptr<TProbeCommX> Recorded() {
        auto comm = std::make_unique<TProbeCommX>(nullptr, std::make_shared<TTestPlatform>(script));
        comm->SetBitRate(1200);
        comm->SetFlowCtrl(TCommFlowCtrls::cfcNone);
        return comm;
    }

    TCommFolder folder;
    TPty pty;
    std::shared_ptr<TPortScript> script = std::make_shared<TPortScript>();
};

// The kind of fault each message stands for, written out here so that a wrong kind shows.
inline TFailureKind FaultOfMessage(const char *message) {
    using namespace comm::msg;
    const std::string text = message;
    if (text == kAlreadyOpen)
        return TFailureKind::PortAlreadyOpen;
    if (text == kOpenFailed)
        return TFailureKind::PortOpen;
    if (text == kTransThread || text == kReceiveThread)
        return TFailureKind::PortWorker;
    return TFailureKind::PortSetting;
}

// Expects `action` to raise ECommError with exactly `message`, and the kind that goes with it.
#define EXPECT_COMM_ERROR(action, message)                                                         \
    do {                                                                                           \
        try {                                                                                      \
            action;                                                                                \
            ADD_FAILURE() << "no ECommError from " #action;                                        \
        } catch (const ECommError &error) {                                                        \
            EXPECT_STREQ(error.what(), message);                                                   \
            EXPECT_EQ(error.Fault(), FaultOfMessage(message));                                     \
        }                                                                                          \
    } while (0)
