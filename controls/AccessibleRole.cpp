/*
 * Stores a chosen accessible role on a widget as a property; a factory, installed on the first
 * call, then builds a plain widget interface with that role for each widget carrying it.
 */
#include "AccessibleRole.h"

#include <QAccessibleWidget>
#include <QVariant>
#include <QWidget>

namespace {
constexpr const char *RoleProperty = "dravinAccessibleRole";

QAccessibleInterface *RoleFactory(const QString &, QObject *object) {
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget)
        return nullptr;
    const QVariant role = widget->property(RoleProperty);
    // Null leaves a widget without the property to the toolkit's own choice of interface.
    return role.isValid() ? new QAccessibleWidget(widget, role.value<QAccessible::Role>())
                          : nullptr;
}
} // namespace

void SetAccessibleRole(QWidget *control, QAccessible::Role role) {
    static const bool installed = [] {
        QAccessible::installFactory(RoleFactory);
        return true;
    }();
    (void)installed;
    control->setProperty(RoleProperty, QVariant::fromValue(role));
}
