// Modal message boxes with a replaceable responder, so tests can see and answer what would be
// shown.
#pragma once

#include <QString>
#include <functional>
#include <set>

enum class TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };
enum class TMsgDlgBtn { mbYes, mbNo, mbOK, mbCancel, mbAbort, mbRetry, mbIgnore };
using TMsgDlgButtons = std::set<TMsgDlgBtn>;

// Results follow the button pressed; mrNone when the box was closed without one.
enum TModalResult {
    mrNone = 0,
    mrOk = 1,
    mrCancel = 2,
    mrAbort = 3,
    mrRetry = 4,
    mrIgnore = 5,
    mrYes = 6,
    mrNo = 7
};

int MessageDlg(const QString &text, TMsgDlgType type, const TMsgDlgButtons &buttons);

using MessageDlgResponder =
    std::function<int(const QString &text, TMsgDlgType type, const TMsgDlgButtons &buttons)>;

// Replaces the real box until reset with an empty responder; returns the previous one.
MessageDlgResponder SetMessageDlgResponder(MessageDlgResponder responder);

// Error box for failures the platform words itself (file errors).
void ShowErrorBox(const QString &text);
