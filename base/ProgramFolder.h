// The folder of the program file, where the settings file and COMn port links live.
// Tests point it at a temporary folder of their own.
#pragma once

#include <QString>

// Always ends with a '/'.
QString ProgramFolder();
void SetProgramFolder(const QString &folder);
