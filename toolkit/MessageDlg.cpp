/*
 * Shows a modal message box or routes it elsewhere. While a responder set through
 * SetMessageDlgResponder is non-empty, it answers every call. Otherwise, once modal dialogs have
 * ended, the text goes to stderr; only after both checks is a QMessageBox built. The icon and
 * title come from the two helpers, and the chosen buttons become standard buttons whose result
 * maps back to a TModalResult value.
 */
#include "MessageDlg.h"

#include "ModalDialogs.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <cstdio>

namespace {
MessageDlgResponder &messageBoxResponder() {
    static MessageDlgResponder r;
    return r;
}

QMessageBox::Icon iconFor(TMsgDlgType type) {
    switch (type) {
    case TMsgDlgType::mtWarning:
        return QMessageBox::Warning;
    case TMsgDlgType::mtError:
        return QMessageBox::Critical;
    case TMsgDlgType::mtInformation:
        return QMessageBox::Information;
    case TMsgDlgType::mtConfirmation:
        return QMessageBox::Question;
    case TMsgDlgType::mtCustom:
        return QMessageBox::NoIcon;
    }
    // Reached only for a value outside the enumerators.
    return QMessageBox::NoIcon;
}

QString titleFor(TMsgDlgType type) {
    switch (type) {
    case TMsgDlgType::mtWarning:
        return QCoreApplication::translate("Boxes", "Warning");
    case TMsgDlgType::mtError:
        return QCoreApplication::translate("Boxes", "Error");
    case TMsgDlgType::mtInformation:
        return QCoreApplication::translate("Boxes", "Information");
    case TMsgDlgType::mtConfirmation:
        return QCoreApplication::translate("Boxes", "Confirm");
    case TMsgDlgType::mtCustom:
        break;
    }
    // mtCustom has no title of its own and takes the application's display name.
    return QApplication::applicationDisplayName();
}
} // namespace

MessageDlgResponder SetMessageDlgResponder(MessageDlgResponder r) {
    // Swapping installs the new responder and hands the old one back in the same argument, so a
    // test can restore it.
    std::swap(messageBoxResponder(), r);
    return r;
}

int MessageDlg(const QString &text, TMsgDlgType type, const TMsgDlgButtons &buttons) {
    if (messageBoxResponder())
        return messageBoxResponder()(text, type, buttons);
    if (ModalDialogsEnded()) {
        // The program is ending and nobody may be there to answer: the text goes to the log.
        std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
        return mrNone;
    }

    static const std::pair<TMsgDlgBtn, QMessageBox::StandardButton> map[] = {
        {TMsgDlgBtn::mbYes, QMessageBox::Yes},       {TMsgDlgBtn::mbNo, QMessageBox::No},
        {TMsgDlgBtn::mbOK, QMessageBox::Ok},         {TMsgDlgBtn::mbCancel, QMessageBox::Cancel},
        {TMsgDlgBtn::mbAbort, QMessageBox::Abort},   {TMsgDlgBtn::mbRetry, QMessageBox::Retry},
        {TMsgDlgBtn::mbIgnore, QMessageBox::Ignore},
    };
    QMessageBox box(iconFor(type), titleFor(type), text, QMessageBox::NoButton,
                    QApplication::activeWindow());
    // Each button present in the set is added once; the map covers all seven TMsgDlgBtn values.
    for (const auto &[ours, qt] : map)
        if (buttons.count(ours))
            box.addButton(qt);
    switch (box.exec()) {
    case QMessageBox::Ok:
        return mrOk;
    case QMessageBox::Cancel:
        return mrCancel;
    case QMessageBox::Abort:
        return mrAbort;
    case QMessageBox::Retry:
        return mrRetry;
    case QMessageBox::Ignore:
        return mrIgnore;
    case QMessageBox::Yes:
        return mrYes;
    case QMessageBox::No:
        return mrNo;
    // Any other result, such as a box closed without a button, gives mrNone.
    default:
        return mrNone;
    }
}

void ShowErrorBox(const QString &text) {
    MessageDlg(text, TMsgDlgType::mtError, {TMsgDlgBtn::mbOK});
}
