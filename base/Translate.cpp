#include "Translate.h"

#include <QCoreApplication>

std::string Tr(const char *context, const char *source) {
    return QCoreApplication::translate(context, source).toStdString();
}

QString QTr(const char *context, const char *source) {
    return QCoreApplication::translate(context, source);
}
