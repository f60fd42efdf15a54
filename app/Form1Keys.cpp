// The window's keys beyond Tab and Space: Ctrl+O and Ctrl+S press Load and Save (their buttons
// take no room on the form), F1 tells the controls and the keys.
#include "Dravin_u.h"

#include "MessageDlg.h"
#include "Translate.h"
#include "WiringPage.h"

#include <QShortcut>

void TForm1::WireKeys() {
    const auto press = [this](QKeyCombination keys, TColorBtn *button) {
        // A shortcut of a disabled window does not fire: none while a command runs.
        connect(new QShortcut(QKeySequence(keys), this), &QShortcut::activated, button,
                &QAbstractButton::click);
    };
    press(Qt::CTRL | Qt::Key_O, ColorBtn11);
    press(Qt::CTRL | Qt::Key_S, ColorBtn10);
    connect(new QShortcut(QKeySequence(Qt::Key_F1), this), &QShortcut::activated, this,
            &TForm1::ShowHelp);
}

void TForm1::ShowHelp() {
    MessageDlg(QTr("Window", "Read takes the setting from the servo (or the universal controller "
                             "chosen under Target), Program writes the window's setting into it, "
                             "Erase puts the servo back to its factory setting.\n"
                             "PortNumber chooses the port; each item's tip names the device "
                             "behind it.\n\n"
                             "Keys: Tab moves between the controls, Space presses a button, "
                             "Ctrl+O loads a set-up file, Ctrl+S saves one, F1 shows this box.\n\n"
                             "How a servo is wired to a USB serial adapter, and what a silent "
                             "line tells: %2. Which port the servo is on: dravin-cli scan "
                             "probes them all at once.\n\n"
                             "The setting and the chosen port are kept in %1.")
                   .arg(SettingsPath().isEmpty()
                            ? QTr("Window", "no file (neither XDG_CONFIG_HOME nor HOME is set)")
                            : SettingsPath(),
                        WiringPagePath()),
               TMsgDlgType::mtInformation, {TMsgDlgBtn::mbOK});
}
