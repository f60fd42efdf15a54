// Opening the port chosen in the port list.
#include "Dravin_u.h"

#include "ComPorts.h"
#include "MessageDlg.h"

#include <QAbstractItemView>
#include <QKeyEvent>

bool TForm1::TryOpenPort()
{
    try {
        CommX1->Open();
        CommX1->SetDtr(false);
        return true;
    } catch (...) {
        return false; // the component has closed what it had opened
    }
}

void TForm1::OpenCommPort()
{
    CommX1->Close();
    FPortLost = false; // a port chosen anew is reported below, not reopened behind the user
    CommX1->SetPortNo(CommPortNumber->currentIndex() + 1);
    const int n = CommX1->PortNo();
    CommX1->SetPortPath(ComPortPath(n));
    // Whatever went wrong, the user is told the port is not there; the port stays closed.
    if (TryOpenPort())
        MessageDlg(QStringLiteral("COM%1 Completion").arg(n), TMsgDlgType::mtInformation,
                   {TMsgDlgBtn::mbOK});
    else
        MessageDlg(QStringLiteral("COM%1 does not exist").arg(n), TMsgDlgType::mtWarning,
                   {TMsgDlgBtn::mbOK});
}

void TForm1::ReopenIfLineGone()
{
    // An adapter unplugged and plugged back is a new device behind the same name: only a new
    // open reaches it. The user chose this port already, so no message; if the device is not
    // back, the port stays closed and the attempt fails at once.
    if (!FPortLost && !CommX1->LineGone())
        return;
    CommX1->Close();
    FPortLost = !TryOpenPort();
}

void TForm1::CommPortNumberCloseUp(QObject *)
{
    OpenCommPort();
}

void TForm1::CommPortNumberKeyPress(QObject *, char &Key)
{
    if (Key == '\r')
        OpenCommPort();
}

void TForm1::WatchPortList()
{
    // The drop-down list is a window of its own; its hiding is the list's close-up.
    CommPortNumber->view()->window()->installEventFilter(this);
    CommPortNumber->installEventFilter(this);
}

bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn) {
        // The focus coming back with the window, or from the port's drop-down, moved nowhere.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            FocusEvent(watched);
    }
    if (event->type() == QEvent::KeyPress && EditKeyEvent(watched, static_cast<QKeyEvent *>(event)))
        return true;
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
