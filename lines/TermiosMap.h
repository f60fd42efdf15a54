// Translation between the line-settings record and termios. Raw mode always; what termios has no
// way to express (a rate without a speed constant, DSR handshake, one-sided CTS/RTS handshake,
// ...) is refused with EINVAL, the way the classic driver refuses an invalid record.
#pragma once

#include "CommDcb.h"

#include <cstdint>
#include <termios.h>

// Rewrites `tio` (the port's current termios) to what `record` asks for; EINVAL leaves it as is.
int LineRecordToTermios(const TCommDcb &record, termios &tio);

// Fills the fields of `record` that termios holds; the others keep their values.
void LineRecordFromTermios(const termios &tio, TCommDcb &record);

// The speed constant for a bit rate; false when termios has none.
bool BaudToSpeed(std::uint32_t bitRate, speed_t &speed);
std::uint32_t SpeedToBaud(speed_t speed);
