// The settings file beside the program and the set-up files of the Load and Save buttons.
#include "Dravin_u.h"

#include "LineFile.h"
#include "MessageDlg.h"
#include "ProgramFolder.h"
#include "SettingLines.h"
#include "SettingModel.h"
#include "TextToIntDef.h"
#include "Translate.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
// The settings file: the set-up lines, then the port's number.
constexpr int SettingsPortLine = SetupLineCount;
constexpr int SettingsFileLineCount = SettingsPortLine + 1;

std::string NativePath(const QString &path) {
    return QFile::encodeName(path).toStdString();
}

// "abc" gets ".txt"; "abc.dat" and "abc." keep their names.
QString WithDefaultExtension(const QString &name) {
    return QFileInfo(name).fileName().contains('.') ? name : name + QStringLiteral(".txt");
}
} // namespace

QString TForm1::SettingsPath() {
    const QString folder = SettingsFolder();
    return folder.isEmpty() ? QString() : folder + QStringLiteral("Pelgra.ini");
}

void TForm1::LoadSettings() {
    const auto lines = ReadLines(NativePath(SettingsPath()), SettingsFileLineCount);
    if (!lines) {
        // The factory setting, through the setters: every editor shows what will be programmed
        // (the Limit box's design-time 20 would otherwise stand beside a stored step of 30).
        StoreSetting(*this, IncomingOf(TDravin{}));
        return;
    }
    StoreSettingLines(*this, *lines);
    const std::string port =
        lines->size() >= SettingsFileLineCount ? (*lines)[SettingsPortLine] : std::string();
    const std::int64_t index = std::int64_t{TextToIntDef(port, 1)} - 1;
    // An index outside the list leaves no item selected.
    CommPortNumber->setCurrentIndex(
        index >= 0 && index < CommPortNumber->count() ? static_cast<int>(index) : -1);
}

void TForm1::SaveSettings() {
    std::vector<std::string> lines = SettingLines(*ParamSet);
    lines.push_back(std::to_string(CommPortNumber->currentIndex() + 1));
    if (SettingsPath().isEmpty()) {
        ShowErrorBox(QTr("Files", "The settings cannot be saved: neither XDG_CONFIG_HOME nor "
                                  "HOME names a folder for them."));
        return;
    }
    QDir().mkpath(QFileInfo(SettingsPath()).path()); // the user folder on a first run
    LineFileError error;
    if (!WriteLinesReplacing(NativePath(SettingsPath()), lines, &error))
        ShowErrorBox(QString::fromLocal8Bit(error.Message));
}

void TForm1::ColorBtn11Click(QObject *) {
    // What stays when the file is cancelled or refused is what the boxes show.
    CommitTypedValues();
    if (!OpenDialog1->Execute(this))
        return;
    SaveDialog1->FileName = OpenDialog1->FileName;
    LineFileError error;
    const auto lines = ReadLines(NativePath(OpenDialog1->FileName), SetupLineCount, &error);
    if (!lines) {
        ShowErrorBox(QString::fromLocal8Bit(error.Message));
        return;
    }
    // Taken whole or not at all: a half-loaded setting looks loaded and would be programmed.
    TSettingFaultAt fault;
    const std::optional<TIncomingSetting> setting = WholeSettingOfLines(*lines, fault);
    if (!setting) {
        const QString what = QString::fromStdString(DescribeSettingFault(fault));
        if (fault.Line >= 0)
            //: %1: the file's name; %2: the line number; %3: what is wrong there.
            ShowErrorBox(QTr("Files", "\"%1\", line %2: %3.\nNothing was loaded: the setting "
                                      "stays as it was.")
                             .arg(OpenDialog1->FileName, QString::number(fault.Line + 1), what));
        else
            //: %1: the file's name; %2: what is wrong in it.
            ShowErrorBox(QTr("Files", "\"%1\": %2.\nNothing was loaded: the setting stays as it "
                                      "was.")
                             .arg(OpenDialog1->FileName, what));
        return;
    }
    StoreSetting(*this, *setting);
}

void TForm1::ColorBtn10Click(QObject *) {
    CommitTypedValues(); // Ctrl+S leaves the focus in the box it was typed into
    if (!SaveDialog1->Execute(this))
        return;
    const std::vector<std::string> lines = SettingLines(*ParamSet);
    const QString name = WithDefaultExtension(SaveDialog1->FileName);
    SaveDialog1->FileName = name;
    LineFileError error;
    if (!WriteLinesReplacing(NativePath(name), lines, &error)) {
        ShowErrorBox(QString::fromLocal8Bit(error.Message));
        return;
    }
    OpenDialog1->FileName = name;
}
