// Opening the port chosen in the port list.
#include "Dravin_u.h"

#include "ComPorts.h"
#include "FailureWords.h"
#include "MessageDlg.h"
#include "PortController.h"
#include "PortDescription.h"
#include "RemoteAddress.h"
#include "Translate.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <cstring>
#include <exception>

namespace {
// The cause of a failed open and what to do about it, below the fixed first line: in the words
// the command line uses too.
QString WhyNotOpened(const ECommError &error) {
    return QString::fromStdString(WhyPortNotOpened(error.Failure()).Detail);
}

// The failure `BeginOpen` reported, in the words of WhyNotOpened.
QString WhyNotOpened(const std::exception_ptr &failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const ECommError &error) {
        return WhyNotOpened(error);
    } catch (const std::exception &error) {
        return QTr("Comm", error.what());
    } catch (...) {
        return {};
    }
}

// The first line of a failed open's box. A local port "does not exist" to the user, as the
// window has always said; a remote port exists, and is headed by what happened on the way to its
// server (its name server silent, the connection refused...).
QString OpenFailureHeading(int n, const std::exception_ptr &failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const ECommError &error) {
        if (IsRemoteAddress(error.Path()))
            //: %1 is the port's number; %2 what happened, e.g. "name server silent".
            return QTr("Ports", "COM%1 could not be opened: %2")
                .arg(n)
                .arg(QTr("Ports", WhyPortNotOpened(error.Failure()).Word.c_str()));
    } catch (...) {
    }
    return QTr("Ports", "COM%1 does not exist").arg(n);
}

// The window goes on while the port opens (a remote one takes seconds); the box follows: its
// first line says what became of the port, the cause and the fix follow it. The port stays
// closed.
void TellPortOpened(int n, const std::exception_ptr &failure) {
    if (!failure) {
        MessageDlg(QTr("Ports", "COM%1 Completion").arg(n), TMsgDlgType::mtInformation,
                   {TMsgDlgBtn::mbOK});
        return;
    }
    const QString why = WhyNotOpened(failure);
    MessageDlg(OpenFailureHeading(n, failure) +
                   (why.isEmpty() ? QString() : QStringLiteral("\n\n") + why),
               TMsgDlgType::mtWarning, {TMsgDlgBtn::mbOK});
}
} // namespace

void TForm1::OpenCommPort() {
    const int n = CommPortNumber->currentIndex() + 1;
    FPortController->Choose(n,
                            [n](const std::exception_ptr &failure) { TellPortOpened(n, failure); });
}

void TForm1::CommPortNumberCloseUp(QObject *) {
    OpenCommPort();
}

void TForm1::CommPortNumberKeyPress(QObject *, char &Key) {
    if (Key == '\r')
        OpenCommPort();
}

void TForm1::RefreshPortTips() {
    // The list opens at once; the facts follow from the survey's thread.
    for (int i = 0; i < CommPortNumber->count(); ++i)
        CommPortNumber->setItemData(
            //: a port's tip while its facts are looked up; %1: the port, "COM1".
            i, QTr("Ports", "%1: checking…").arg(QString::fromStdString(ComPortName(i + 1))),
            Qt::ToolTipRole);
    FPortSurvey->Start();
}

void TForm1::ShowPortTips(const TPortFactsList &ports) {
    for (int i = 0; i < CommPortNumber->count() && i < int(ports.size()); ++i) {
        const bool ours = CommX1->IsOpen() && CommX1->PortNo() == i + 1;
        CommPortNumber->setItemData(i, QString::fromStdString(PortTip(ports[std::size_t(i)], ours)),
                                    Qt::ToolTipRole);
    }
}

void TForm1::WatchPortList() {
    FPortSurvey = std::make_unique<TPortSurvey>();
    connect(FPortSurvey.get(), &TPortSurvey::Done, this, &TForm1::ShowPortTips,
            Qt::QueuedConnection);
    // The drop-down list is a window of its own; its hiding is the list's close-up.
    CommPortNumber->view()->window()->installEventFilter(this);
    CommPortNumber->installEventFilter(this);
}

bool TForm1::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::FocusIn) {
        // The focus coming back with the window, or from the port's drop-down, moved nowhere.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            FocusEvent(watched);
    }
    if (event->type() == QEvent::FocusOut)
        EditFocusOut(watched, *static_cast<QFocusEvent *>(event));
    if (event->type() == QEvent::KeyPress && EditKeyEvent(watched, static_cast<QKeyEvent *>(event)))
        return true;
    if (event->type() == QEvent::Show && watched == CommPortNumber->view()->window())
        RefreshPortTips(); // each item's device and whether it can be opened now
    if (event->type() == QEvent::Hide && watched == CommPortNumber->view()->window()) {
        // The list hides before it takes the chosen item: open the port once it has.
        QMetaObject::invokeMethod(
            this, [this] { CommPortNumberCloseUp(CommPortNumber); }, Qt::QueuedConnection);
    } else if (event->type() == QEvent::KeyPress && watched == CommPortNumber) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        char ch = (key == Qt::Key_Return || key == Qt::Key_Enter) ? '\r' : '\0';
        if (ch)
            CommPortNumberKeyPress(CommPortNumber, ch);
    }
    return QWidget::eventFilter(watched, event);
}
