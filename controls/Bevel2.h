// Bevel (a frame) that reports the pointer entering and leaving it; its parent hears of it first.
#pragma once

#include "PointerAware.h"

#include <QFrame>

class TBevel2 : public QFrame, public TPointerAware {
    Q_OBJECT
public:
    explicit TBevel2(QWidget *parent = nullptr)
        : QFrame(parent), TPointerAware(this, TParentRule::TellParentFirst) {}
};
