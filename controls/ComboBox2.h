// Combo box that reports the pointer entering and leaving it; its parent hears of it first.
#pragma once

#include "PointerAware.h"

#include <QComboBox>

class TComboBox2 : public QComboBox, public TPointerAware {
    Q_OBJECT
public:
    explicit TComboBox2(QWidget *parent = nullptr)
        : QComboBox(parent), TPointerAware(this, TParentRule::TellParentFirst) {}
};
