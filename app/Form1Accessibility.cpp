// What assistive technology (a screen reader, a desktop test tool) is told of the window: each
// control's name says what it sets, its description is the guide's text the guidance panel shows
// for it, each row is a group named by its value. Nothing here is drawn: the captions stay.
#include "Dravin_u.h"

#include "AccessibleRole.h"
#include "Translate.h"

namespace {
void Describe(QWidget *control, const QString &name, const QString &description) {
    control->setAccessibleName(name);
    control->setAccessibleDescription(description);
}

// A group of radio buttons: each level is read with the group's name, "Speed 2".
void DescribeGroup(QWidget *group, const QString &name, const QString &description,
                   const std::vector<TRadioButton2 *> &levels) {
    Describe(group, name, description);
    for (TRadioButton2 *level : levels)
        Describe(level, name + QLatin1Char(' ') + level->text(), description);
}
} // namespace

QString TForm1::RowGuideText(TSettingValueIndex Value) {
    return GuideText(GuideEntryOf(Value));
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
        DescribeGroup(row.Panel, name, guide, row.Levels);
        if (row.Edit) {
            Describe(row.Edit, name, guide);
            Describe(row.Dec, name + QTr("Window", ", one step down"), guide);
            Describe(row.Inc, name + QTr("Window", ", one step up"), guide);
        }
        if (row.Picture)
            Describe(row.Picture, name + QTr("Window", " diagram"), guide);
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
    DescribeGroup(TargetPanel, QTr("Window", "Target"), GuideText(GuideEntryOf(TargetGuide)),
                  {TargetButton1, TargetButton2});
}
