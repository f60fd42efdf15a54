// What assistive technology is told of the window, asked as it asks: through the toolkit's
// accessible interfaces, which the AT-SPI bridge hands on unchanged.
#include "FormFixture.h"

#include <QAccessible>
#include <QApplication>
#include <QHelpEvent>
#include <QTextDocumentFragment>
#include <QToolTip>
#include <map>

namespace {
class Accessibility : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        StartActiveWithoutPort();
    }

    static QAccessibleInterface *Of(QWidget *control) {
        return QAccessible::queryAccessibleInterface(control);
    }

    // The accessible objects below the window, in tree order.
    std::vector<QAccessibleInterface *> Tree() const {
        std::vector<QAccessibleInterface *> found;
        std::vector<QAccessibleInterface *> todo = {Of(form.get())};
        while (!todo.empty()) {
            QAccessibleInterface *node = todo.back();
            todo.pop_back();
            for (int i = node->childCount() - 1; i >= 0; --i) {
                found.push_back(node->child(i));
                todo.push_back(node->child(i));
            }
        }
        return found;
    }

    // The one diagram a screen reader finds on the screen.
    QAccessibleInterface *ShownDiagram() const {
        QAccessibleInterface *shown = nullptr;
        for (QAccessibleInterface *node : Tree())
            if (node->role() == QAccessible::Graphic && !node->state().invisible) {
                EXPECT_EQ(shown, nullptr) << "two diagrams shown";
                shown = node;
            }
        return shown;
    }
};
} // namespace

TEST_F(Accessibility, EveryControlIsNamedOnceForWhatItSets) {
    const QAccessible::Role controlRoles[] = {QAccessible::PushButton, QAccessible::RadioButton,
                                              QAccessible::EditableText, QAccessible::ComboBox,
                                              QAccessible::Graphic};
    std::map<QString, int> names;
    for (QAccessibleInterface *node : Tree())
        if (std::find(std::begin(controlRoles), std::end(controlRoles), node->role()) !=
            std::end(controlRoles))
            ++names[node->text(QAccessible::Name)];
    EXPECT_EQ(names.count(QString()), 0u) << names[QString()] << " controls have no name";
    for (const auto &[name, count] : names)
        EXPECT_EQ(count, 1) << name.toStdString();

    // A description, where given, is the guide's text that the guidance panel shows for it, then,
    // for a value's control, the value's plain words.
    const struct {
        const char *control, *name;
        QAccessible::Role role;
        const char *description = nullptr;
    } expected[] = {
        {"Form1", "Servo Setting V3.0", QAccessible::Window},
        {"SpeedPanel", "Speed", QAccessible::Grouping},
        {"SpeedButton2", "Speed 2", QAccessible::RadioButton,
         "【Speed】\r\n Setup a Operation speed\r\n  1(Low) to 3(High)\n"
         "How fast the servo moves. Higher is faster. Range 1 to 3, factory value 1."},
        {"StretchButton3", "PulseStretch 3", QAccessible::RadioButton},
        {"DunpingButton1", "Damping 1", QAccessible::RadioButton},
        {"DeadBandButton5", "DeadBandWidth 5", QAccessible::RadioButton},
        {"PunchPanel", "Punch", QAccessible::Grouping},
        {"PunchDec", "Punch, one step down", QAccessible::PushButton},
        {"PunchEdit", "Punch", QAccessible::EditableText},
        {"PunchInc", "Punch, one step up", QAccessible::PushButton},
        {"FailSafeDec", "ProtectionTimer, one step down", QAccessible::PushButton},
        {"LimitEdit", "Limit", QAccessible::EditableText},
        {"LimitPicture", "Limit diagram", QAccessible::Graphic},
        {"ReadButton", "Read", QAccessible::PushButton, "【Read】\r\n Read Data from Target"},
        {"TargetPanel", "Target", QAccessible::Grouping},
        {"TargetButton2", "Target Plexa", QAccessible::RadioButton, "【Target】\r\n Set Target"},
    };
    for (const auto &e : expected) {
        QWidget *control = form->findChild<QWidget *>(e.control);
        if (!control && form->objectName() == e.control)
            control = form.get();
        ASSERT_NE(control, nullptr) << e.control;
        EXPECT_EQ(Of(control)->text(QAccessible::Name), e.name) << e.control;
        EXPECT_EQ(Of(control)->role(), e.role) << e.control;
        if (e.description) {
            EXPECT_EQ(Of(control)->text(QAccessible::Description), QString::fromUtf8(e.description))
                << e.control;
        }
    }
    // On Linux a combo box's name is its current item; what it sets comes from its label.
    const auto labels = Of(form->CommPortNumber)->relations(QAccessible::Label);
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels[0].first->text(QAccessible::Name), "PortNumber");
}

// Each button is described by the guide's text the panel shows for it: a command's own, a
// stepper's row's (followed by the value's plain words). Load, Save and Exit take no room on the
// screen (Tab and their keys reach them): tabbing onto them shows it, pointing at the others.
TEST_F(Accessibility, EveryButtonIsDescribedAsTheGuideExplainsIt) {
    QStringList buttons;
    for (QAccessibleInterface *node : Tree()) {
        auto *const button = qobject_cast<QWidget *>(node->object());
        if (node->role() != QAccessible::PushButton || !button)
            continue;
        SCOPED_TRACE(button->objectName().toStdString());
        buttons << button->objectName();
        form->ShowGuide(0, 0); // an empty panel
        if (button->width() > 0) {
            PointAt(button);
        } else {
            button->setFocus(Qt::TabFocusReason);
            QApplication::processEvents();
        }
        const QString shown = form->StaticText1->text();
        const QString described = node->text(QAccessible::Description);
        EXPECT_NE(shown, QString());
        EXPECT_TRUE(described == shown || described.startsWith(shown + QLatin1Char('\n')))
            << described.toStdString();
    }
    buttons.sort();
    EXPECT_EQ(buttons, QStringList({"AllResetButton", "CloseButton", "ColorBtn10", "ColorBtn11",
                                    "FailSafeDec", "FailSafeInc", "LimitDec", "LimitInc",
                                    "PunchDec", "PunchInc", "ReadButton", "WriteButton"}));
}

TEST_F(Accessibility, TheDiagramShownIsDescribedByItsRowsGuide) {
    const struct {
        QWidget *focus;
        const char *diagram, *description;
    } steps[] = {
        {form->PunchEdit, "Punch diagram",
         "【Punch】\r\n Setup a Initial reaction of Servo\r\n  1(Low) to 10(High)"},
        // No diagram of its own: the default picture stands for it and says so.
        {form->FailSafeEdit, "Diagram",
         "【ProtectionTimer】\r\n Set up the Time until it starts fail-safe\r\n operation    "
         "1(Min) "
         "to 10(Max)"},
        {form->SpeedButton1, "Speed diagram",
         "【Speed】\r\n Setup a Operation speed\r\n  1(Low) to 3(High)"},
        // A command's guide: the default picture stands for no row any more.
        {form->WriteButton, "Diagram", ""},
    };
    for (const auto &step : steps) {
        step.focus->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        QAccessibleInterface *shown = ShownDiagram();
        ASSERT_NE(shown, nullptr) << step.diagram;
        EXPECT_EQ(shown->text(QAccessible::Name), step.diagram);
        EXPECT_EQ(shown->text(QAccessible::Description), QString::fromUtf8(step.description))
            << step.diagram;
    }
}

// The guide's panel takes no room, so a row's tooltip, and its controls' description after the
// guide's text, tell in plain words what its value does: on every control of the row, the same
// words. The row's group keeps the guide's text alone, as its diagram does.
TEST_F(Accessibility, EachRowsControlsSayWhatTheValueDoesInPlainWords) {
    const struct {
        TSettingValueIndex value;
        std::vector<const char *> controls;
    } rows[] = {
        {PulseStretchValue,
         {"StretchPanel", "StretchLabel", "StretchButton1", "StretchButton2", "StretchButton3"}},
        {SpeedValue, {"SpeedPanel", "SpeedLabel", "SpeedButton1", "SpeedButton2", "SpeedButton3"}},
        {PunchValue, {"PunchPanel", "PunchLabel", "PunchDec", "PunchEdit", "PunchInc"}},
        {DeadBandWidthValue,
         {"DeadBandPanel", "DeadBandLabel", "DeadBandButton1", "DeadBandButton3",
          "DeadBandButton5"}},
        {DampingValue, {"DunpingPanel", "DampingLabel", "DunpingButton1", "DunpingButton2"}},
        {ProtectionTimerValue,
         {"FailSafePanel", "FailSafeLabel", "FailSafeDec", "FailSafeEdit", "FailSafeInc"}},
        {LimitValue, {"LimitPanel", "LimitLabel", "LimitDec", "LimitEdit", "LimitInc"}},
    };
    for (const auto &row : rows) {
        const QString plainWords = QString::fromUtf8(SettingTable[row.value].Plain);
        const QString &guide = GuideTexts[GuideEntryOf(row.value)];
        for (const char *name : row.controls) {
            SCOPED_TRACE(name);
            auto *const control = form->findChild<QWidget *>(name);
            ASSERT_NE(control, nullptr);
            const bool group = Of(control)->role() == QAccessible::Grouping;
            EXPECT_EQ(Of(control)->text(QAccessible::Description),
                      group ? guide : guide + '\n' + plainWords);
            // What the pointer resting on it shows.
            const QPoint centre = control->rect().center();
            QHelpEvent rest(QEvent::ToolTip, centre, control->mapToGlobal(centre));
            QApplication::sendEvent(control, &rest);
            EXPECT_TRUE(QToolTip::isVisible());
            // A row with a diagram says too what the diagram's colours stand for.
            EXPECT_EQ(QTextDocumentFragment::fromHtml(QToolTip::text()).toPlainText(),
                      row.value == ProtectionTimerValue
                          ? plainWords
                          : plainWords + "\nIn the diagram, green marks a low setting, yellow a "
                                         "middle one and red a high one.");
            QToolTip::hideText();
        }
    }
}
