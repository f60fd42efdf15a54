// Edit box that reports the pointer entering and leaving it. Its parent is not told.
#pragma once

#include "PointerAware.h"

#include <QLineEdit>

class TEdit2 : public QLineEdit, public TPointerAware {
    Q_OBJECT
public:
    explicit TEdit2(QWidget *parent = nullptr)
        : QLineEdit(parent), TPointerAware(this, TParentRule::TellNobody) {}
};
