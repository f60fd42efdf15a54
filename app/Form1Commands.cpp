// Read, Program and Erase: lock the window, run the exchange until it succeeds or the user
// aborts, then show the outcome.
#include "Dravin_u.h"

#include "ComPorts.h"
#include "MessageDlg.h"
#include "ModalDialogs.h"
#include "PortController.h"
#include "Translate.h"

#include <QCloseEvent>
#include <QPointer>
#include <QTimer>

void TForm1::RunCommand(Exchange exchange, bool promptController, std::optional<bool> eraseMode) {
    // Whatever pressed the command (a key, the pointer, assistive technology) may have left typed
    // text in a box that still has the focus.
    CommitTypedValues();
    // Disabling the window takes the focus away; the control that had it gets it back at the end.
    const QPointer<QWidget> focused = focusWidget();
    setEnabled(false);
    StaticText1->setText(QString());
    if (eraseMode)
        ParamSet->EraseMode = *eraseMode;
    const TDeviceCommand command = !eraseMode   ? TDeviceCommand::Read
                                   : *eraseMode ? TDeviceCommand::Erase
                                                : TDeviceCommand::Program;
    if (promptController)
        MessageDlg(QTr("Window", "Please prepare a\r\nUniversalCountroler"),
                   TMsgDlgType::mtInformation, {TMsgDlgBtn::mbOK});
    const QString caption = windowTitle();
    bool done = false;
    // A request to end the program counts as Abort wherever it finds the command.
    while (!FEndRequested) {
        setWindowTitle(QTr("Window", "Communication"));
        FPortController->ReopenIfLineGone();
        if ((done = (this->*exchange)(*ParamSet)))
            break;
        // The fixed first line, then what happened in this attempt and what to try.
        if (FEndRequested ||
            //: %1: what happened on which port, and what to try.
            MessageDlg(QTr("Window", "Communication failed\n\n%1").arg(WhyExchangeFailed(command)),
                       TMsgDlgType::mtWarning,
                       {TMsgDlgBtn::mbAbort, TMsgDlgBtn::mbRetry}) == mrAbort)
            break;
    }
    setWindowTitle(caption);
    StaticText1->setText(QTr("Status", ParamSet->StatusText.c_str()));
    setEnabled(true);
    if (FEndRequested) {
        close();
        return;
    }
    if (focused)
        focused->setFocus(Qt::ActiveWindowFocusReason); // moves nowhere: the outcome text stays
    if (done)
        ShowDone(command == TDeviceCommand::Read      ? ReadButton
                 : command == TDeviceCommand::Program ? WriteButton
                                                      : AllResetButton);
}

void TForm1::ShowDone(TColorBtn *button) {
    // The window keeps its size and layout, and the outcome text its hidden place: the command's
    // button turns green for a moment, and tells assistive technology the outcome, which a screen
    // reader says of the focused button. A second command within the moment starts it anew, and
    // the button's own colour and words come back once.
    auto *shown = button->findChild<QTimer *>(QStringLiteral("DoneShown"));
    if (!shown) {
        shown = new QTimer(button);
        shown->setObjectName(QStringLiteral("DoneShown"));
        shown->setSingleShot(true);
        const TColor colour = button->Color();
        const QString description = button->accessibleDescription();
        connect(shown, &QTimer::timeout, button, [button, colour, description] {
            button->SetColor(colour);
            button->setAccessibleDescription(description);
        });
    }
    button->SetColor(clLime);
    button->setAccessibleDescription(StaticText1->text());
    shown->start(DoneShownMs);
}

QString TForm1::WhyExchangeFailed(TDeviceCommand command) const {
    TExchangeContext context;
    context.Device = TargetButton1->isChecked() ? TDeviceRole::Servo : TDeviceRole::Controller;
    context.Command = command;
    context.PortName = ComPortName(CommX1->PortNo());
    context.PortPath = CommX1->PortPath();
    context.TimeOutMs = CommX1->TimeOutReceive();
    return QString::fromStdString(ExchangeFailureText(FLastExchange, context));
}

void TForm1::EndSession() {
    FEndRequested = true;
    EndModalDialogs();
    FPortController->GiveUpOpen(); // a connection under way is given up at once
    if (isEnabled())
        close();
    else
        CommX1->PurgeReceive(); // a waiting read ends now; the command then closes the window
}

void TForm1::ReadButtonClick(QObject *) {
    const bool servo = TargetButton1->isChecked();
    RunCommand(servo ? &TForm1::ReadServo : &TForm1::ReadController, TargetButton2->isChecked(),
               std::nullopt);
}

void TForm1::WriteButtonClick(QObject *) {
    const bool servo = TargetButton1->isChecked();
    RunCommand(servo ? &TForm1::WriteServo : &TForm1::WriteController, TargetButton2->isChecked(),
               false);
}

void TForm1::AllResetButtonClick(QObject *) {
    if (!TargetButton1->isChecked()) {
        MessageDlg(QTr("Window", "The universal controller\r\ncannot do elimination"),
                   TMsgDlgType::mtWarning, {TMsgDlgBtn::mbOK});
        return;
    }
    RunCommand(&TForm1::WriteServo, false, true);
}

void TForm1::closeEvent(QCloseEvent *event) {
    // A disabled window takes no input, its close box included: a command is running.
    if (!isEnabled()) {
        event->ignore();
        return;
    }
    // Nobody is left to tell how a connection under way ends.
    FPortController->GiveUpOpen();
    QWidget::closeEvent(event);
}
