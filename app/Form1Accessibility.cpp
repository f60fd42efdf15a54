// What assistive technology (a screen reader, a desktop test tool) is told of the window: each
// control's name says what it sets, its description is the guide's text the guidance panel shows
// for it, each row is a group named by its value. A row's controls also say in plain words what
// their value does, in the description after the guide's text and as their tooltip: the guidance
// panel takes no room on the screen, and the guide's own words are terse. The row's group and its
// diagram stand for the guidance panel and keep the guide's text alone. Nothing here is drawn:
// the captions stay.
#include "Dravin_u.h"

#include "AccessibleRole.h"
#include "Translate.h"

#include <QCoreApplication>
#include <QTextDocument>

namespace {
void Describe(QWidget *control, const QString &name, const QString &description) {
    control->setAccessibleName(name);
    control->setAccessibleDescription(description);
}

// A group of radio buttons: each level is read with the group's name, "Speed 2".
void DescribeGroup(QWidget *group, const QString &name, const QString &groupDescription,
                   const std::vector<TRadioButton2 *> &levels, const QString &levelDescription) {
    Describe(group, name, groupDescription);
    for (TRadioButton2 *level : levels)
        Describe(level, name + QLatin1Char(' ') + level->text(), levelDescription);
}

// As rich text, so that the tip breaks its lines instead of running across the screen.
void GiveTip(QWidget *control, const QString &plainWords) {
    control->setToolTip(Qt::convertFromPlainText(plainWords, Qt::WhiteSpaceNormal));
}
} // namespace

QString TForm1::RowGuideText(TSettingValueIndex Value) {
    return GuideText(GuideEntryOf(Value));
}

QString TForm1::PlainWords(TSettingValueIndex Value) {
    return QCoreApplication::translate("Guide", SettingTable[Value].Plain);
}

void TForm1::DescribeControls() {
    // Roles first: they are read when a control's interface is made, on the first question.
    SetAccessibleRole(this, QAccessible::Window);
    SetAccessibleRole(TargetPanel, QAccessible::Grouping);
    SetAccessibleRole(DefaultPicture, QAccessible::Graphic);
    for (const ValueRow &row : ValueRows()) {
        SetAccessibleRole(row.Panel, QAccessible::Grouping);
        if (row.Picture)
            SetAccessibleRole(row.Picture, QAccessible::Graphic);
    }

    for (const ValueRow &row : ValueRows()) {
        // The row's caption, so that what is read is what is seen.
        const QString name = row.Label->text();
        const QString guide = RowGuideText(row.Value);
        const QString plainWords = PlainWords(row.Value);
        const QString described = guide + QLatin1Char('\n') + plainWords;
        DescribeGroup(row.Panel, name, guide, row.Levels, described);
        row.Label->setAccessibleDescription(described);
        if (row.Edit) {
            Describe(row.Edit, name, described);
            //: a value's button that lowers it by one, for a screen reader; %1: the value's name.
            Describe(row.Dec, QTr("Window", "%1, one step down").arg(name), described);
            //: a value's button that raises it by one, for a screen reader; %1: the value's name.
            Describe(row.Inc, QTr("Window", "%1, one step up").arg(name), described);
        }
        if (row.Picture)
            //: a value's diagram, for a screen reader; %1: the value's name.
            Describe(row.Picture, QTr("Window", "%1 diagram").arg(name), guide);
        // The row's controls lie on its panel, and a control without a tip of its own shows
        // its parent's. Where the row has a diagram, the tip says what its colours stand for.
        GiveTip(row.Panel, row.Picture
                               ? plainWords + QLatin1Char('\n') +
                                     QTr("Window", "In the diagram, green marks a low setting, "
                                                   "yellow a middle one and red a high one.")
                               : plainWords);
    }
    // Shows nothing of its own; ShowGuide says which row it stands for.
    Describe(DefaultPicture, QTr("Window", "Diagram"), QString());

    // The commands' captions already say what they do.
    const std::pair<QWidget *, TCommandGuide> commands[] = {
        {ReadButton, ReadGuide},     {WriteButton, ProgramGuide}, {AllResetButton, EraseGuide},
        {ColorBtn11, LoadGuide},     {ColorBtn10, SaveGuide},     {CloseButton, ExitGuide},
        {CommPortNumber, PortGuide},
    };
    for (const auto &[control, guide] : commands)
        control->setAccessibleDescription(GuideText(GuideEntryOf(guide)));
    // The port list is named by its label (BuildControls).
    const QString targetGuide = GuideText(GuideEntryOf(TargetGuide));
    DescribeGroup(TargetPanel, QTr("Window", "Target"), targetGuide, {TargetButton1, TargetButton2},
                  targetGuide);
}
