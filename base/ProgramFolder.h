// The folder of the program file, where the settings file and COMn port links live.
// Tests point it at a temporary folder of their own.
#pragma once

#include <QString>

// Always ends with a '/'.
QString ProgramFolder();
// `temporary`: the folder goes with the run (the demo's), so nothing of the user's is kept there.
void SetProgramFolder(const QString &folder, bool temporary = false);
bool ProgramFolderIsTemporary();

// The user's own folder for the program: $XDG_CONFIG_HOME/dravin/ (~/.config/dravin/ when that
// is not set). Ends with a '/'; it may not exist yet. Empty when neither names an absolute
// folder.
QString UserFolder();

// Whether `folder`, its links resolved, lies where installed programs live (/usr, /opt, ...):
// every user of the machine runs a program from there, so nothing of one user's (settings, port
// links) is ever written there, not even by root.
bool IsSystemFolder(const QString &folder);

// Where the settings file is kept (the COMn links: PortLinkFolder): the program folder when it is
// no system folder and the program may write there, or when a Pelgra.ini it may write is already
// there (portable use, the tests, the demo); otherwise the user folder (an installed program's),
// which may be empty (see UserFolder).
QString SettingsFolder();
