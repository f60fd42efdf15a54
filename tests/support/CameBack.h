// What comes back from the device when a setting is read, servo and universal controller: one
// table that each layer telling a failure is tested over (the window's box, dravin-cli's
// message and exit status, and the trace's verdict line), each layer checking its own column.
#pragma once

#include "ServoSim.h"

#include <vector>

enum class TCameBack { Nothing, EchoOnly, WrongEcho, Garbled, Whole };

struct TCameBackRow {
    const char *name;
    servosim::Role role;
    TCameBack back;
    // Parts of the window's reason below "Communication failed" (none: no box). COM1 is the port.
    std::vector<const char *> windowSays;
    int cliExit;
    // The start of dravin-cli's first line after "dravin-cli: read: " (empty: it says nothing)
    // and a part of what follows; PORT stands for "COM1 (<the device its link leads to>)".
    const char *cliFirstLine;
    const char *cliAdvice;
    const char *traceVerdict; // the trace's "verdict: " line, whole
};

// The controller sends first and hears nothing of ours before its frame: no echo can come back
// from it, whole or wrong, so its rows are nothing, a garbled frame and a whole one.
inline const std::vector<TCameBackRow> &CameBackRows() {
    using servosim::Role;
    static const std::vector<TCameBackRow> rows = {
        {"servo, nothing back, not even the echo",
         Role::Servo,
         TCameBack::Nothing,
         {"Nothing came back on COM1 (", "within 300 ms, not even the echo of the request",
          "TX and RX do not meet on the servo's signal line", "COM1 is not the adapter's port",
          "wiring", "dravin-cli scan finds the port"},
         4,
         "Nothing came back on PORT within 300 ms, not even the echo of the request.",
         "TX and RX do not meet on the servo's signal line",
         "nothing came back, not even the echo: check the wiring and the port"},
        {"servo, only the echo back",
         Role::Servo,
         TCameBack::EchoOnly,
         {"Only the echo of the request came back on COM1 (", "the line work",
          "did not answer within 300 ms", "the servo's power supply", "dravin-cli scan"},
         4,
         "Only the echo of the request came back on PORT: the adapter and the line work",
         "Check the servo's power supply and that its connector is seated",
         "only the echo came back: check the servo's power supply and connector"},
        {"servo, another byte where the echo belongs",
         Role::Servo,
         TCameBack::WrongEcho,
         {"Bytes other than the request came back on COM1 (", "and nothing more",
          "a wrong line speed"},
         1,
         "Bytes other than the request came back on PORT where its echo belongs",
         "a wrong line speed",
         "bytes other than the request came back where its echo belongs"},
        {"servo, a garbled answer",
         Role::Servo,
         TCameBack::Garbled,
         {"A whole answer came back on COM1 (", "with a wrong checksum",
          "nothing else is connected to COM1"},
         1,
         "A whole answer came back on PORT with a wrong checksum.",
         "noise on the line or a second device on it",
         "a wrong checksum: noise on the line, or a second device on it"},
        {"servo, the whole answer", Role::Servo, TCameBack::Whole, {}, 0, "", "", "taken"},
        {"controller, nothing back",
         Role::Controller,
         TCameBack::Nothing,
         {"The universal controller did not answer within 300 ms on COM1 (",
          "the universal controller's power supply"},
         4,
         "The universal controller did not answer within 300 ms on PORT.",
         "the universal controller's power supply",
         "nothing came back"},
        {"controller, a garbled frame",
         Role::Controller,
         TCameBack::Garbled,
         {"A whole answer came back on COM1 (", "with a wrong checksum"},
         1,
         "A whole answer came back on PORT with a wrong checksum.",
         "noise on the line or a second device on it",
         "a wrong checksum: noise on the line, or a second device on it"},
        {"controller, the whole frame", Role::Controller, TCameBack::Whole, {}, 0, "", "", "taken"},
    };
    return rows;
}

// Sets `sim` up for the row before the read starts. A servo's stray byte goes out as the
// request comes in, where the echo belongs.
inline void ArrangeCameBack(servosim::ServoSim &sim, const TCameBackRow &row) {
    using servosim::Fault;
    if (row.role == servosim::Role::Controller)
        return;
    if (row.back == TCameBack::Nothing || row.back == TCameBack::WrongEcho)
        sim.SetFault(Fault::Silence);
    if (row.back == TCameBack::WrongEcho)
        sim.SetReceiveObserver([&sim](const servosim::Bytes &) { sim.ControllerSend({0x45}); });
    if (row.back == TCameBack::EchoOnly)
        sim.SetFault(Fault::EchoOnly);
    if (row.back == TCameBack::Garbled)
        sim.SetFault(Fault::WrongChecksum);
}

// The universal controller's frame for the row, to send while the read waits for it: none, one
// with a wrong checksum, or the whole frame of `setting`.
inline servosim::Bytes ControllerFrameOf(const TCameBackRow &row, const servosim::Block &setting) {
    if (row.role != servosim::Role::Controller || row.back == TCameBack::Nothing)
        return {};
    return servosim::ServoSim::ControllerFrame(setting, row.back == TCameBack::Whole);
}
