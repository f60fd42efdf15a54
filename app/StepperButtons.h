// The rule the setters and the stepper buttons share: a stepper button is disabled while the
// value stands at its bound.
#pragma once

#include <QWidget>
#include <cstdint>

inline void DisableAtBounds(std::int32_t Value, std::int32_t low, std::int32_t high, QWidget *dec,
                            QWidget *inc)
{
    if (Value == low)
        dec->setEnabled(false);
    if (Value == high)
        inc->setEnabled(false);
}
