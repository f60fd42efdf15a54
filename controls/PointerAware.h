// How a control is told that the pointer entered or left it, and whom it tells next.
// The pointer tracker sends one notification to the control under the pointer; each control
// class then decides, by its own rule, whether its parent hears of it too. Widgets that are not
// pointer-aware (a label, say) always pass the notification on to their parent.
#pragma once

#include "NotifyEvent.h"

class QWidget;

// When a control tells its parent: before firing its own event, after it, or never.
enum class TParentRule { TellParentFirst, TellParentAfter, TellNobody };

class TPointerAware {
public:
    virtual ~TPointerAware() = default;

    TNotifyEvent OnMouseEnter;
    TNotifyEvent OnMouseLeave;

    // The notifications: tell the parent (or not) by the rule and fire the matching event.
    void MouseEnterNotify();
    void MouseLeaveNotify();

protected:
    // self is the widget this interface is mixed into; its base must be constructed already.
    TPointerAware(QWidget *self, TParentRule rule);

    // A control with hover state of its own updates it here. MouseEntering returns false to
    // skip its OnMouseEnter; the parent is told by the rule either way.
    virtual bool MouseEntering() { return true; }
    virtual void MouseLeaving() {}

private:
    void Notify(bool enter);

    QWidget *FSelf;
    TParentRule FRule;
};

// Deliver a notification to a control: its own handling if it is pointer-aware, else its parent's.
void SendMouseEnter(QWidget *control);
void SendMouseLeave(QWidget *control);

// Tell the parent of a control. A top-level window has no parent to tell (a dialog's owner
// window is not its parent in this sense).
void PassMouseEnterUp(QWidget *control);
void PassMouseLeaveUp(QWidget *control);
