// Pointer tracking for the pointer-aware controls. Qt tells a widget that the pointer entered it,
// but not its parent that the pointer moved on to one of its children; the controls need the
// latter. So one tracker per top-level window remembers the control last under the pointer and,
// when that changes, sends "leave" to the old control and then "enter" to the new one (see
// PointerAware.h for what each control does with them). Leaving the window counts as moving onto
// nothing.
#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QTimer>

class QWidget;

class TPointerTracker : public QObject {
    Q_OBJECT
public:
    // Use InstallPointerTracker, which keeps it to one per window.
    explicit TPointerTracker(QWidget *window);
    ~TPointerTracker() override;

    // How often the pointer position is checked while it is over the window: a Leave event may
    // never come (a grab elsewhere, a window manager that eats it), and the controls must still
    // hear of it within about 100 ms.
    static constexpr int PollIntervalMs = 50;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Update(QPoint global);
    QWidget *ControlAt(QPoint global) const;

    QWidget *FWindow;
    QPointer<QWidget> FLast; // the control last seen under the pointer
    bool FInside = false;
    QTimer FPoll;
};

// The window's tracker, created on first use. Calling it is optional: every pointer-aware
// control installs the tracker of its window when it is shown.
TPointerTracker *InstallPointerTracker(QWidget *window);

// Make sure that the window holding control has a tracker whenever control is shown.
void WatchForPointerTracker(QWidget *control);
