/*
 * Delivers pointer enter and leave notifications. A pointer-aware control runs its own hook and
 * event and tells its parent before, after or not at all, by its rule. Any other widget passes the
 * notification straight to its parent, so the chain climbs until a pointer-aware control or a
 * top-level window stops it.
 */
#include "PointerAware.h"

#include "PointerTracker.h"

#include <QPointer>
#include <QWidget>

TPointerAware::TPointerAware(QWidget *self, TParentRule rule) : FSelf(self), FRule(rule) {
    WatchForPointerTracker(self);
}

void TPointerAware::MouseEnterNotify() {
    Notify(true);
}

void TPointerAware::MouseLeaveNotify() {
    Notify(false);
}

void TPointerAware::Notify(bool enter) {
    // Any handler may delete this control or its parent: nothing is touched once it is gone.
    const TParentRule rule = FRule;
    QPointer<QWidget> self = FSelf;
    // The parent is taken before any handler runs and held weakly, so a handler that deletes it
    // leaves a null that SendMouseEnter and SendMouseLeave return on.
    QPointer<QWidget> parent = FSelf->isWindow() ? nullptr : FSelf->parentWidget();
    auto tellParent = [&] { enter ? SendMouseEnter(parent) : SendMouseLeave(parent); };

    if (rule == TParentRule::TellParentFirst)
        tellParent();
    // A parent told first may have deleted this control.
    if (!self)
        return;
    bool fire = true;
    if (enter)
        fire = MouseEntering();
    else
        MouseLeaving();
    // Called through a copy: a handler may reassign its own field while it runs.
    if (TNotifyEvent handler = enter ? OnMouseEnter : OnMouseLeave; fire && handler)
        handler(self);
    if (rule == TParentRule::TellParentAfter)
        tellParent();
}

void SendMouseEnter(QWidget *control) {
    if (!control)
        return;
    if (auto *aware = dynamic_cast<TPointerAware *>(control))
        aware->MouseEnterNotify();
    else
        PassMouseEnterUp(control);
}

void SendMouseLeave(QWidget *control) {
    if (!control)
        return;
    if (auto *aware = dynamic_cast<TPointerAware *>(control))
        aware->MouseLeaveNotify();
    else
        PassMouseLeaveUp(control);
}

void PassMouseEnterUp(QWidget *control) {
    if (control && !control->isWindow())
        SendMouseEnter(control->parentWidget());
}

void PassMouseLeaveUp(QWidget *control) {
    if (control && !control->isWindow())
        SendMouseLeave(control->parentWidget());
}
