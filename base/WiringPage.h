// The wiring page (how a servo is wired to a USB serial adapter), named to the person at the
// bench by the window's help and by the words of a silent line.
#pragma once

#include <QString>

// The page installed with this program: <prefix>/share/doc/dravin/wiring.md for a program in
// <prefix>/bin. A program run from its build folder names the source tree's page instead; when
// neither is there, the installed place is named all the same.
QString WiringPagePath();
