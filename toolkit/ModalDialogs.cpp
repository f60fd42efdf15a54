#include "ModalDialogs.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <vector>

namespace {
bool Ended = false;
}

bool ModalDialogsEnded() {
    return Ended;
}

void ResumeModalDialogs() {
    Ended = false;
}

void EndModalDialogs() {
    // Set first: a dialog about to open when the request came ends at once as well.
    Ended = true;
    std::vector<QPointer<QDialog>> open;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *dialog = qobject_cast<QDialog *>(widget); dialog && dialog->isVisible())
            open.emplace_back(dialog);
    // The innermost first, so each caller's loop ends in the order it was entered.
    for (auto it = open.rbegin(); it != open.rend(); ++it)
        if (*it)
            (*it)->reject();
}
