// In each language the programs speak, every caption of the window shows whole: its text, as the
// control's font measures it, fits the room the control gives it, no two controls overlap and
// all lie inside the window. The languages are the finished catalogs of translations/, English
// among them, and the pseudo-language, whose texts are longer than any.
#include "../app/FormFixture.h"
#include "Translations.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTranslator>
#include <map>

namespace {
// The catalogs in the tree, less those still being translated, then the pseudo-language.
std::vector<std::string> TranslatedLanguages() {
    const QString folder = QStringLiteral(DRAVIN_SOURCE_DIR "/translations");
    QStringList unfinished;
    QFile list(folder + "/in-translation");
    if (list.open(QIODevice::ReadOnly))
        for (const QByteArray &line : list.readAll().split('\n'))
            if (!line.trimmed().isEmpty() && !line.startsWith('#'))
                unfinished << QString::fromUtf8(line.trimmed());
    std::vector<std::string> languages;
    for (const QString &file : QDir(folder).entryList({"dravin_*.ts"}, QDir::Files, QDir::Name)) {
        const QString language = file.mid(7).chopped(3);
        if (!unfinished.contains(language))
            languages.push_back(language.toStdString());
    }
    languages.push_back("xx");
    return languages;
}

// The writing system a language's texts need a font for, where the window's Latin fonts lack it.
std::optional<QFontDatabase::WritingSystem> ScriptOf(const QString &language) {
    if (language.startsWith("ja"))
        return QFontDatabase::Japanese;
    if (language == "zh_TW")
        return QFontDatabase::TraditionalChinese;
    if (language.startsWith("zh"))
        return QFontDatabase::SimplifiedChinese;
    return std::nullopt;
}

void RemoveCatalogs() {
    for (QTranslator *catalog : QCoreApplication::instance()->findChildren<QTranslator *>()) {
        QCoreApplication::removeTranslator(catalog);
        delete catalog;
    }
}

QString TextOf(const QWidget *control) {
    // A box's text is a value, typed or read, and the list's a port's name: neither translated.
    if (qobject_cast<const QLineEdit *>(control) || qobject_cast<const QComboBox *>(control))
        return {};
    return control->property("text").toString();
}

// The rectangle, in the control's coordinates, the control draws its caption in.
QRect CaptionRoom(const QWidget *control) {
    if (auto *radio = qobject_cast<const QRadioButton *>(control)) {
        QStyleOptionButton option;
        option.initFrom(radio);
        option.text = radio->text();
        return radio->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, radio);
    }
    if (auto *label = qobject_cast<const QLabel *>(control))
        return label->contentsRect().marginsRemoved(
            QMargins(label->margin(), label->margin(), label->margin(), label->margin()));
    // The window's own buttons draw their raised edges, two pixels wide, over the caption.
    return control->rect().marginsRemoved(QMargins(2, 0, 2, 0));
}

int Flags(const QWidget *control) {
    auto *label = qobject_cast<const QLabel *>(control);
    return Qt::TextShowMnemonic |
           (label ? int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0)
                  : int(Qt::AlignLeft | Qt::AlignTop));
}

// The part of a control it draws on: a radio button's indicator and caption, not the rest of its
// rectangle, which the form makes wider than that and lets overlap the button beside it.
QRect DrawnPart(const QWidget *control) {
    QRect drawn = control->geometry();
    if (qobject_cast<const QRadioButton *>(control)) {
        const QRect caption =
            QFontMetrics(control->font())
                .boundingRect(CaptionRoom(control), Flags(control), TextOf(control));
        drawn.setWidth(std::min(drawn.width(), caption.right() + 1));
    }
    return drawn;
}

// What a person sees of the window: shown controls with room, less the decoration (bevels and
// empty frames), and less a control that an opaque sibling above it hides whole.
bool Seen(const QWidget *control) {
    if (!control->isVisible() || control->size().isEmpty() || control->isWindow())
        return false;
    const QWidget *parent = control->parentWidget();
    const QObjectList &siblings = parent->children();
    for (qsizetype i = siblings.indexOf(control) + 1; i < siblings.size(); ++i) {
        auto *above = qobject_cast<const QWidget *>(siblings[i]);
        if (above && above->isVisible() && above->autoFillBackground() &&
            above->geometry().contains(control->geometry()))
            return false;
    }
    return true;
}

bool IsControl(const QWidget *control) {
    if (!TextOf(control).isEmpty())
        return true;
    // A container of controls (a row, the target's panel) or an input.
    return qobject_cast<const QLineEdit *>(control) || qobject_cast<const QComboBox *>(control) ||
           qobject_cast<const QAbstractButton *>(control) ||
           (control->autoFillBackground() && control->findChild<QAbstractButton *>());
}

std::string Describe(const QWidget *control) {
    return QStringLiteral("%1 \"%2\" at %3,%4 %5x%6")
        .arg(control->objectName(), TextOf(control))
        .arg(control->x())
        .arg(control->y())
        .arg(control->width())
        .arg(control->height())
        .toStdString();
}

class WindowFit : public FormTest, public ::testing::WithParamInterface<std::string> {
protected:
    void SetUp() override {
        FormTest::SetUp();
        RemoveCatalogs();
        const QString language = QString::fromStdString(GetParam());
        if (const auto script = ScriptOf(language);
            script && QFontDatabase::families(*script).isEmpty())
            GTEST_SKIP() << "no font for the " << GetParam()
                         << " texts is installed, so they cannot be measured: install "
                            "fonts-noto-cjk (scripts/install-deps does)";
        ASSERT_EQ(InstallTranslations({language}, DRAVIN_CATALOG_DIR), QStringList{language});
        StartShownWithoutPort();
        for (QWidget *control : form->findChildren<QWidget *>())
            if (Seen(control) && IsControl(control))
                controls.push_back(control);
        ASSERT_GT(controls.size(), 30U);
    }

    void TearDown() override {
        FormTest::TearDown();
        RemoveCatalogs();
    }

    std::vector<QWidget *> controls;
};

TEST_P(WindowFit, EveryCaptionFitsItsControl) {
    int captions = 0;
    for (const QWidget *control : controls) {
        const QString text = TextOf(control);
        if (text.isEmpty())
            continue;
        ++captions;
        const QRect room = CaptionRoom(control);
        const QSize needed =
            QFontMetrics(control->font()).boundingRect(room, Flags(control), text).size();
        EXPECT_LE(needed.width(), room.width()) << Describe(control) << " needs " << needed.width();
        EXPECT_LE(needed.height(), room.height())
            << Describe(control) << " needs " << needed.height() << " high";
    }
    EXPECT_GT(captions, 20);
}

TEST_P(WindowFit, NoControlOverlapsAnotherOrLeavesTheWindow) {
    const QRect window = form->rect();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const QWidget *control = controls[i];
        EXPECT_TRUE(control->parentWidget()->rect().contains(control->geometry()))
            << Describe(control) << " reaches out of "
            << control->parentWidget()->objectName().toStdString();
        const QRect placed(control->mapTo(form.get(), QPoint()), control->size());
        EXPECT_TRUE(window.contains(placed)) << Describe(control) << " reaches out of the window";
        for (std::size_t j = i + 1; j < controls.size(); ++j) {
            const QWidget *other = controls[j];
            if (other->parentWidget() == control->parentWidget()) {
                EXPECT_FALSE(DrawnPart(control).intersects(DrawnPart(other)))
                    << Describe(control) << " overlaps " << Describe(other);
            }
        }
    }
}

// A longer name in one row moves the controls of every row, so that they still stand in a column.
TEST_P(WindowFit, TheRowsStayInLine) {
    const std::pair<QWidget *, QWidget *> rows[] = {
        {form->SpeedPanel, form->SpeedButton1},     {form->StretchPanel, form->StretchButton1},
        {form->DunpingPanel, form->DunpingButton1}, {form->DeadBandPanel, form->DeadBandButton1},
        {form->PunchPanel, form->PunchDec},         {form->FailSafePanel, form->FailSafeDec},
        {form->LimitPanel, form->LimitDec},
    };
    for (const auto &[row, first] : rows) {
        EXPECT_EQ(row->width(), form->SpeedPanel->width()) << row->objectName().toStdString();
        EXPECT_EQ(first->x(), form->SpeedButton1->x()) << first->objectName().toStdString();
    }
}

// The window's own font is for the texts as written (Japanese among them) and their English;
// other Latin and Cyrillic text is set in the desktop's sans serif, Chinese in its CJK face, and
// all of it smoothed.
TEST_P(WindowFit, TextIsSetInAFaceMadeForItsScript) {
    const QString language = QString::fromStdString(GetParam());
    const QString family = QFontInfo(form->font()).family();
    const QStringList described{"ＭＳ Ｐゴシック", "IPAPGothic", "Noto Sans CJK JP"};
    if (language == "en" || language == "ja")
        EXPECT_TRUE(described.contains(family)) << family.toStdString();
    else if (language == "zh_CN")
        EXPECT_EQ(family, "Noto Sans CJK SC");
    else if (language == "zh_TW")
        EXPECT_EQ(family, "Noto Sans CJK TC");
    else
        EXPECT_FALSE(described.contains(family)) << family.toStdString();
    EXPECT_FALSE(form->font().styleStrategy() & QFont::NoAntialias);
}

std::string Name(const ::testing::TestParamInfo<std::string> &info) {
    return info.param;
}

INSTANTIATE_TEST_SUITE_P(Languages, WindowFit, ::testing::ValuesIn(TranslatedLanguages()), Name);

// The English catalog leaves every control where the texts as written have it.
TEST_F(FormTest, EnglishKeepsTheWindowAsItIs) {
    RemoveCatalogs();
    StartShownWithoutPort();
    std::map<QString, QRect> asWritten;
    for (const QWidget *control : form->findChildren<QWidget *>())
        asWritten[control->objectName()] = control->geometry();
    const QSize size = form->size();
    Stop();
    ASSERT_EQ(InstallTranslations({"en"}, DRAVIN_CATALOG_DIR), QStringList{"en"});
    StartShownWithoutPort();
    RemoveCatalogs();
    EXPECT_EQ(form->size(), size);
    for (const QWidget *control : form->findChildren<QWidget *>())
        if (!control->objectName().isEmpty()) {
            EXPECT_EQ(control->geometry(), asWritten[control->objectName()])
                << control->objectName().toStdString();
        }
}
} // namespace
