// The folder of the program file, where the settings file and COMn port links live.
// Tests point it at a temporary folder of their own.
#pragma once

#include <QString>

// Always ends with a '/'.
QString ProgramFolder();
void SetProgramFolder(const QString &folder);

// The user's own folder for the program: $XDG_CONFIG_HOME/dravin/ (~/.config/dravin/ when that
// is not set). Ends with a '/'; it may not exist yet. Empty when neither names an absolute
// folder.
QString UserFolder();

// Where the settings file is kept (the COMn links: PortLinkFolder): the program folder when the
// program may write there, or when a Pelgra.ini it may write is already there (portable use, the
// tests, the demo); otherwise the user folder (an installed program's folder is read-only), which
// may be empty (see UserFolder).
QString SettingsFolder();
