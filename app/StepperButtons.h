// The rule the setters and the stepper buttons share: a stepper button is disabled while the
// value stands at its bound.
#pragma once

#include "SettingRules.h"

#include <QWidget>
#include <cstdint>

inline void DisableAtBounds(std::int32_t Value, TRange range, QWidget *dec, QWidget *inc) {
    if (Value == range.Low)
        dec->setEnabled(false);
    if (Value == range.High)
        inc->setEnabled(false);
}
