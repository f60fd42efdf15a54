#include "FileDialogs.h"

#include "ModalDialogs.h"

#include "MessageDlg.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>

namespace {
FileDialogResponder &fileDialogResponder() {
    static FileDialogResponder r;
    return r;
}
} // namespace

FileDialogResponder SetFileDialogResponder(FileDialogResponder r) {
    std::swap(fileDialogResponder(), r);
    return r;
}

QString FilterToQt(const QString &filter) {
    const QStringList parts = filter.split('|');
    QStringList entries;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns = parts[i + 1].split(';', Qt::SkipEmptyParts);
        // "*.*" is every file where it was written; here it would leave out every name
        // without a dot.
        for (QString &pattern : patterns)
            if (pattern == QStringLiteral("*.*"))
                pattern = QStringLiteral("*");
        entries << QStringLiteral("%1 (%2)").arg(parts[i], patterns.join(' '));
    }
    return entries.join(QStringLiteral(";;"));
}

std::optional<QString> TOpenDialog::Ask(QWidget *Parent, bool save) const {
    if (fileDialogResponder())
        return fileDialogResponder()(save ? TFileDialogKind::Save : TFileDialogKind::Open, *this);
    if (ModalDialogsEnded())
        return std::nullopt; // the program is ending: as if cancelled

    QFileDialog dialog(Parent);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::AnyFile); // the chosen file need not exist
    // The replace question is ours, so that it concerns the name as chosen.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    dialog.setOption(QFileDialog::ReadOnly, false);
    // Pipes, sockets and devices are listed too: one that is chosen is then refused with the
    // reason, where a list that leaves it out says nothing about it.
    dialog.setFilter(dialog.filter() | QDir::System);
    const QStringList filters = FilterToQt(Filter).split(QStringLiteral(";;"));
    dialog.setNameFilters(filters);
    dialog.selectNameFilter(filters.value(0));
    if (!FileName.isEmpty()) {
        const QFileInfo info(FileName);
        dialog.setDirectory(info.absolutePath());
        dialog.selectFile(info.fileName());
    } else if (!InitialDir.isEmpty()) {
        dialog.setDirectory(InitialDir);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().first();
}

bool TOpenDialog::Execute(QWidget *Parent) {
    const std::optional<QString> chosen = Ask(Parent, false);
    if (!chosen)
        return false;
    FileName = *chosen;
    return true;
}

bool TSaveDialog::Execute(QWidget *Parent) {
    for (;;) {
        const std::optional<QString> chosen = Ask(Parent, true);
        if (!chosen)
            return false;
        if (Options.count(TOpenOption::ofOverwritePrompt) && QFileInfo::exists(*chosen)) {
            const QString question = QCoreApplication::translate(
                                         "Files", "%1 already exists.\nDo you want to replace it?")
                                         .arg(*chosen);
            if (MessageDlg(question, TMsgDlgType::mtWarning,
                           {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}) != mrYes)
                continue;
        }
        FileName = *chosen;
        return true;
    }
}
