// Under the pseudo-language every text of the window and of its boxes comes from the catalog: a
// text shown without brackets never went through it, and the test names it.
#include "../app/FormFixture.h"
#include "FailureWords.h"
#include "FileDialogs.h"
#include "PseudoText.h"
#include "Translations.h"
#include "WiringPage.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QProcess>

namespace {
class WindowLanguage : public FormTest {
protected:
    static void SetUpTestSuite() {
        ASSERT_EQ(InstallTranslations({"xx"}, DRAVIN_CATALOG_DIR), QStringList{"xx"});
    }

    // What stays as it is in every language: the folder with the port's paths and the wiring
    // page's, which the boxes name as they are, and the command that names a port's holder
    // unseen by this user.
    QStringList Values() const {
        return {folder.path(), WiringPagePath(), "sudo dravin-cli scan -p"};
    }

    void ExpectTranslated(const QString &what, const QString &shown) const {
        EXPECT_EQ(UntranslatedPart(shown, Values()), "")
            << what.toStdString() << ": " << shown.toStdString();
    }
};

// Every text a control shows or tells assistive technology.
TEST_F(WindowLanguage, EveryTextOfTheWindow) {
    StartShownWithoutPort();
    ExpectTranslated("the window's title", form->windowTitle());
    QList<QWidget *> controls = form->findChildren<QWidget *>();
    controls.prepend(form.get());
    int texts = 0;
    for (QWidget *control : controls) {
        const QString name = control->objectName();
        // A box's text is a value, typed or read, the same in every language.
        if (!qobject_cast<QLineEdit *>(control)) {
            if (const QVariant text = control->property("text"); text.isValid()) {
                ExpectTranslated(name + " text", text.toString());
                ++texts;
            }
        }
        ExpectTranslated(name + " tooltip", control->toolTip());
        ExpectTranslated(name + " accessible name", control->accessibleName());
        ExpectTranslated(name + " accessible description", control->accessibleDescription());
        if (auto *list = qobject_cast<QComboBox *>(control))
            for (int i = 0; i < list->count(); ++i) {
                ExpectTranslated(name + " item", list->itemText(i));
                ExpectTranslated(name + " item tip", list->itemData(i, Qt::ToolTipRole).toString());
            }
    }
    // Not a walk over nothing: the captions are there, and bracketed.
    EXPECT_GT(texts, 20);
    EXPECT_TRUE(form->ReadButton->text().startsWith('['));
}

// Each port's state in the list's tips, as the look at the ports tells it.
TEST_F(WindowLanguage, PortStatesInTheList) {
    StartShownWithoutPort(); // COM1 a file: not a serial device
    QComboBox *list = form->CommPortNumber;
    const auto tip = [list](int i) { return list->itemData(i, Qt::ToolTipRole).toString(); };
    list->showPopup();
    const QString checking = QCoreApplication::translate("Ports", "%1: checking…").arg("COM1");
    EXPECT_TRUE(QTest::qWaitFor([&] { return !tip(0).isEmpty() && tip(0) != checking; }));
    list->hidePopup();
    const QRegularExpression devices(QStringLiteral("/dev/[A-Za-z0-9/_.-]+"));
    for (int i = 0; i < list->count(); ++i)
        EXPECT_EQ(UntranslatedPart(tip(i), Values(), devices), "") << tip(i).toStdString();
    EXPECT_TRUE(tip(0).endsWith(QString::fromUtf8("[ñöţ å šéŕîåļ ðévîçé ~~~~~~~]")))
        << tip(0).toStdString();
}

// The guide's text of each row and command, as pointing at it shows it.
TEST_F(WindowLanguage, EveryEntryOfTheGuide) {
    for (std::size_t entry = 1; entry < GuideEntryCount; ++entry) {
        ExpectTranslated(QStringLiteral("guide entry %1").arg(entry), GuideText(entry));
        EXPECT_FALSE(GuideText(entry).isEmpty()) << entry;
    }
}

// Each box the window shows, from start-up to a failed exchange.
TEST_F(WindowLanguage, EveryBoxOfTheWindow) {
    StartShownWithoutPort(); // the port's failure at start
    QTest::keyClick(form.get(), Qt::Key_F1);
    form->TargetButton2->setChecked(true);
    form->AllResetButtonClick(form->AllResetButton); // the universal controller cannot erase
    form->TargetButton1->setChecked(true);
    answer = [](const QString &) { return mrAbort; };
    form->ReadButtonClick(form->ReadButton); // the port is gone: "Communication failed"
    // Set-up files that cannot be loaded: a line missing; end points that are no Limit step's.
    WriteFile("bad.txt", "1\r\n");
    WriteFile("ends.txt", "3\r\n1\r\n8\r\n5\r\n1\r\n2\r\n1850\r\n1140\r\n");
    for (const char *file : {"bad.txt", "ends.txt"}) {
        SetFileDialogResponder(
            [&](TFileDialogKind, const TOpenDialog &) { return std::optional(Path(file)); });
        form->ColorBtn11Click(form->ColorBtn11);
    }
    SetFileDialogResponder({});
    ASSERT_GE(boxes.size(), 6U);
    for (const ShownBox &box : boxes)
        ExpectTranslated(QStringLiteral("box"), box.text);
    ExpectTranslated(QStringLiteral("the outcome"), form->StaticText1->text());
}

// The words of every failed exchange the window's box can tell, below "Communication failed".
TEST_F(WindowLanguage, EveryFailureOfAnExchange) {
    const TVerdictKind kinds[] = {
        TVerdictKind::LineGone, TVerdictKind::NoAnswer,    TVerdictKind::WrongLength,
        TVerdictKind::Late,     TVerdictKind::WrongEcho,   TVerdictKind::NoEcho,
        TVerdictKind::EchoOnly, TVerdictKind::BadChecksum, TVerdictKind::OutOfRange,
        TVerdictKind::Refused,  TVerdictKind::NotSent,
    };
    const std::string missing = Path("COM1").toStdString(); // no device there
    for (const TDeviceRole device : {TDeviceRole::Servo, TDeviceRole::Controller})
        for (const TDeviceCommand command : {TDeviceCommand::Read, TDeviceCommand::Program})
            for (const TVerdictKind kind : kinds) {
                TExchangeResult result;
                result.Verdict = {"Communication failed", kind};
                result.Count = 3;
                result.FrameSent = true;
                result.Block[1] = 9; // PulseStretch out of its range
                const TExchangeContext context{device,  command, "COM1",
                                               missing, 3000,    TFailureReader::Window};
                ExpectTranslated(QStringLiteral("failure of kind %1").arg(int(kind)),
                                 QString::fromStdString(ExchangeFailureText(result, context)));
            }
}

// `dravin --demo` run from a folder without the simulated servo beside it: why it cannot start.
TEST_F(WindowLanguage, DemoThatCannotStart) {
    const QString program = Path("dravin");
    ASSERT_TRUE(QFile::copy(DRAVIN_APP, program));
    ASSERT_TRUE(QFile::link(DRAVIN_CATALOG_DIR, Path("translations")));
    QProcess app;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"LC_ALL", "LC_MESSAGES"})
        environment.remove(name);
    environment.insert("LANG", "C.UTF-8");
    environment.insert("LANGUAGE", "xx");
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("XDG_CONFIG_HOME", Path("config"));
    environment.insert("XDG_RUNTIME_DIR", folder.path()); // else Qt says in English it is unset
    app.setProcessEnvironment(environment);
    app.start(program, {"--demo"});
    ASSERT_TRUE(app.waitForFinished(20000));
    const QString told = QString::fromUtf8(app.readAllStandardError());
    EXPECT_NE(app.exitCode(), 0);
    EXPECT_TRUE(told.contains(QString::fromUtf8("[ţĥé šîɱûļåţéð šéŕvö"))) << told.toStdString();
    ExpectTranslated(QStringLiteral("the demo's failure"), told);
}
} // namespace
