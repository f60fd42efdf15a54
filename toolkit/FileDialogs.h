// Open and save dialogs with filters written as "Text files|*.txt|All files|*.*", and a
// replaceable responder so tests can choose files without a window.
#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <set>

class QWidget;

enum class TOpenOption { ofOverwritePrompt, ofHideReadOnly, ofEnableSizing };
using TOpenOptions = std::set<TOpenOption>;

class TOpenDialog {
public:
    virtual ~TOpenDialog() = default;
    // Shows the dialog; true with FileName set when the user chose a file.
    virtual bool Execute(QWidget *Parent = nullptr);

    QString Filter;
    QString FileName;
    QString InitialDir; // where the dialog starts while FileName names no file yet
    TOpenOptions Options{TOpenOption::ofHideReadOnly, TOpenOption::ofEnableSizing};

protected:
    std::optional<QString> Ask(QWidget *Parent, bool save) const;
};

class TSaveDialog : public TOpenDialog {
public:
    // Asks before replacing an existing file when ofOverwritePrompt is set; "No" shows the
    // dialog again.
    bool Execute(QWidget *Parent = nullptr) override;
};

enum class TFileDialogKind { Open, Save };
// Receives the dialog as it would be shown; returns the chosen file name or nothing (cancel).
using FileDialogResponder =
    std::function<std::optional<QString>(TFileDialogKind kind, const TOpenDialog &dialog)>;
FileDialogResponder SetFileDialogResponder(FileDialogResponder responder);

// "A|*.txt;*.ini|B|*.*" becomes "A (*.txt *.ini);;B (*)": "*.*", every file where such filters
// are written, is every file here too, also one without a dot in its name.
QString FilterToQt(const QString &filter);
