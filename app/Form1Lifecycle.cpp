// Start-up and shut-down of the main window.
#include "Dravin_u.h"

#include "CaptionFit.h"
#include "CatalogLanguage.h"
#include "PortController.h"
#include "ProgramFolder.h"
#include "Translate.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>

TForm1 *Form1 = nullptr;
TDravin *ParamSet = nullptr;
// Set by FormCreate, before any row is painted.
TColor HighlightColor;
TColor NormalColor;

namespace {
const char *const SetupFileFilter =
    QT_TRANSLATE_NOOP("Files", "テキストファイル|*.txt|すべてのファイルを表示|*.*");
}

TForm1::TForm1(QWidget *parent) : QWidget(parent) {
    // Named at once: a termination signal while the port opens at start-up reaches the window.
    Form1 = this;
    OpenDialog1 = std::make_unique<TOpenDialog>();
    OpenDialog1->Filter = QTr("Files", SetupFileFilter);
    SaveDialog1 = std::make_unique<TSaveDialog>();
    SaveDialog1->Filter = QTr("Files", SetupFileFilter);
    SaveDialog1->Options = {TOpenOption::ofOverwritePrompt, TOpenOption::ofHideReadOnly,
                            TOpenOption::ofEnableSizing};
    CommX1 = new TCommX(this);
    CommX1->SetBitRate(1200);
    CommX1->SetFlowCtrl(TCommFlowCtrls::cfcNone);
    // The port's life; the exchange buttons wait while a port opens.
    FPortController = std::make_unique<TPortController>(*CommX1, [this](bool allowed) {
        for (TColorBtn *button : {ReadButton, WriteButton, AllResetButton})
            button->setEnabled(allowed);
    });

    BuildControls();
    // Captions may be longer than the places made for them: in the user's language, and in the
    // window's own font on this system ("PortNumber" would run under the list beside it).
    FitCaptions(this);
    DescribeControls();
    WireHandlers();
    WireKeys();
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    FormCreate();
}

TForm1::~TForm1() {
    FormDestroy();
}

void TForm1::FormCreate() {
    ParamSet = new TDravin();
    LoadSettings();
    OpenCommPort();
    // The port's box comes before the window shows, as it always has; a termination signal
    // meanwhile gives the open up.
    FPortController->WaitWhileOpening();
    // A set-up file saved in a folder that goes with the run (the demo's) would be lost at its
    // end: the dialogs start in the user's home then.
    OpenDialog1->FileName =
        (ProgramFolderIsTemporary() ? QDir::homePath() + QLatin1Char('/') : ProgramFolder()) +
        QStringLiteral("ServoData.txt");
    // Save, before a file was loaded or saved, starts where Load does, never in the folder the
    // program happened to be started from.
    SaveDialog1->InitialDir = QFileInfo(OpenDialog1->FileName).absolutePath();
    // Qt composes every widget off screen already, so the rows and images never flicker.
    HighlightColor = clLime;
    NormalColor = clBtnFace;
    for (const ValueRow &row : ValueRows())
        if (row.Draw)
            row.Draw(*row.Picture, SettingValue(*ParamSet, row.Value));
}

void TForm1::FormDestroy() {
    CommitTypedValues(); // the next start shows what the window showed last
    SaveSettings();
    CommX1->Close();
    delete ParamSet;
    ParamSet = nullptr;
}

void TForm1::CloseButtonClick(QObject *) {
    close();
}

void TForm1::WireHandlers() {
    const auto onChecked = [this](TRadioButton2 *button, void (TForm1::*handler)(QObject *)) {
        connect(button, &QRadioButton::toggled, this, [this, button, handler](bool checked) {
            if (checked)
                (this->*handler)(button);
        });
    };
    // Like the original toolkit, only the checked button of a group is a Tab stop.
    for (QObject *child : findChildren<TRadioButton2 *>()) {
        auto *button = static_cast<TRadioButton2 *>(child);
        const auto follow = [button](bool checked) {
            button->setFocusPolicy(checked ? Qt::StrongFocus : Qt::ClickFocus);
        };
        follow(button->isChecked());
        connect(button, &QRadioButton::toggled, button, follow);
    }
    for (const ValueRow &row : ValueRows())
        for (TRadioButton2 *b : row.Levels)
            onChecked(b, row.LevelClick);
    connect(CloseButton, &QPushButton::clicked, this, [this] { CloseButtonClick(CloseButton); });
    connect(ColorBtn11, &QPushButton::clicked, this, [this] { ColorBtn11Click(ColorBtn11); });
    connect(ReadButton, &QPushButton::clicked, this, [this] { ReadButtonClick(ReadButton); });
    connect(WriteButton, &QPushButton::clicked, this, [this] { WriteButtonClick(WriteButton); });
    connect(AllResetButton, &QPushButton::clicked, this,
            [this] { AllResetButtonClick(AllResetButton); });
    WatchPortList();
    WireGuide();
    const auto click = [this](TColorBtn *button, Handler handler) {
        connect(button, &QPushButton::clicked, this,
                [this, button, handler] { (this->*handler)(button); });
    };
    for (const ValueRow &row : ValueRows())
        if (row.Edit) {
            click(row.Dec, row.DecClick);
            click(row.Inc, row.IncClick);
            row.Edit->installEventFilter(this);
        }
    connect(ColorBtn10, &QPushButton::clicked, this, [this] { ColorBtn10Click(ColorBtn10); });
}
