// Panel that reports the pointer entering and leaving it, also when the pointer moves between it
// and a child that passes its notifications up. Its own parent is not told.
#pragma once

#include "PointerAware.h"

#include <QFrame>

class TPanel2 : public QFrame, public TPointerAware {
    Q_OBJECT
public:
    explicit TPanel2(QWidget *parent = nullptr)
        : QFrame(parent), TPointerAware(this, TParentRule::TellNobody) {}
};
