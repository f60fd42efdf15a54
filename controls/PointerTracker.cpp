#include "PointerTracker.h"

#include "PointerAware.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

TPointerTracker::TPointerTracker(QWidget *window) : QObject(window), FWindow(window) {
    FPoll.setInterval(PollIntervalMs);
    connect(&FPoll, &QTimer::timeout, this, [this] { Update(QCursor::pos()); });
    // The application sees the window's own pointer events before any widget does, whichever
    // widget they end up with, and without any widget having mouse tracking on.
    qApp->installEventFilter(this);
}

TPointerTracker::~TPointerTracker() {
    if (qApp)
        qApp->removeEventFilter(this);
}

bool TPointerTracker::eventFilter(QObject *watched, QEvent *event) {
    switch (event->type()) {
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Enter:
    case QEvent::Leave:
        break;
    default:
        return false;
    }
    if (!watched->isWindowType() || watched != FWindow->windowHandle())
        return false;
    if (event->type() == QEvent::Leave)
        Update(QCursor::pos());
    else
        Update(static_cast<QSinglePointEvent *>(event)->globalPosition().toPoint());
    return false;
}

void TPointerTracker::Update(QPoint global) {
    QWidget *now = ControlAt(global);
    if (FInside != (now != nullptr)) {
        FInside = now != nullptr;
        if (FInside)
            FPoll.start();
        else
            FPoll.stop();
    }
    if (now == FLast)
        return;
    QPointer<QWidget> old = FLast;
    QPointer<QWidget> next = now;
    FLast = now;
    SendMouseLeave(old);
    // A leave handler may have deleted the new control, or moved on already (a nested event
    // loop in a handler runs this again).
    if (next && FLast == next)
        SendMouseEnter(next);
}

QWidget *TPointerTracker::ControlAt(QPoint global) const {
    if (!FWindow->isVisible() || FWindow->isMinimized())
        return nullptr;
    QWidget *control = QApplication::widgetAt(global);
    if (!control || control->window() != FWindow)
        return nullptr; // outside, or over another window in front of this one
    // The inner parts of a compound Qt widget (an editable combo box's line edit) are not
    // controls of their own.
    for (QWidget *p = control->parentWidget(); p && p != FWindow; p = p->parentWidget()) {
        if (qobject_cast<QComboBox *>(p) || qobject_cast<QAbstractSpinBox *>(p))
            control = p;
    }
    return control;
}

TPointerTracker *InstallPointerTracker(QWidget *window) {
    window = window->window();
    if (auto *tracker = window->findChild<TPointerTracker *>(QString(), Qt::FindDirectChildrenOnly))
        return tracker;
    return new TPointerTracker(window);
}

namespace {

// Installs the tracker of the control's window when the control is shown: only then is the
// window it ends up in known for sure.
class TTrackerInstaller : public QObject {
public:
    explicit TTrackerInstaller(QWidget *control) : QObject(control) {
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Show)
            InstallPointerTracker(static_cast<QWidget *>(watched));
        return false;
    }
};

} // namespace

void WatchForPointerTracker(QWidget *control) {
    new TTrackerInstaller(control);
}
