// Radio button that reports the pointer entering and leaving it; its parent hears of it first.
#pragma once

#include "ClassicMetrics.h"
#include "PointerAware.h"

#include <QRadioButton>

class TRadioButton2 : public QRadioButton, public TPointerAware {
    Q_OBJECT
public:
    explicit TRadioButton2(QWidget *parent = nullptr)
        : QRadioButton(parent), TPointerAware(this, TParentRule::TellParentFirst) {
        setStyle(ClassicMetricsStyle());
    }
};
