/*
 * Looks a text up under its context in the application's installed translators.
 */
#include "Translate.h"

#include <QCoreApplication>

QString QTr(const char *context, const char *source) {
    return QCoreApplication::translate(context, source);
}
