// The role a control reports to assistive technology when the toolkit's own choice says too
// little: a row of controls is a group, a picture an image, not a plain area.
#pragma once

#include <QAccessible>

class QWidget;

// Takes effect when the control's accessible interface is made, which the toolkit does on the
// first question about it: set it right after creating the control.
void SetAccessibleRole(QWidget *control, QAccessible::Role role);
