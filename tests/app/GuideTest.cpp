// The guidance panel as a user meets it: the pointer moved over the real window, the focus moved
// with Tab.
#include "FormFixture.h"

#include "ImageView_u.h"

#include <QApplication>
#include <QTest>

namespace {
// Each test starts with the window shown, active and on a blocked COM1, so pointer moves and Tab
// presses reach the controls' enter, leave and focus handling as a user's would, and no port box
// interrupts them.
class Guide : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        StartActiveWithoutPort();
    }

    // The row whose panel shows the highlight colour, 0 when none does; -1 when more than one.
    int HighlightedRow() const {
        // The panels are listed in row order, so index i is row i + 1: Stretch 1, Speed 2, Punch
        // 3, DeadBand 4, Dunping 5, FailSafe 6, Limit 7, matching the rows column of the pointing
        // table.
        const TPanel2 *panels[] = {form->StretchPanel,  form->SpeedPanel,   form->PunchPanel,
                                   form->DeadBandPanel, form->DunpingPanel, form->FailSafePanel,
                                   form->LimitPanel};
        int row = 0;
        // The first lit panel sets row to i + 1; a second turns it to -1, and -1 stays since it is
        // not 0. With panels 2 and 5 lit, row becomes 2, then -1.
        for (int i = 0; i < 7; ++i)
            if (panels[i]->palette().color(QPalette::Window) == ColorToQColor(clLime))
                row = row == 0 ? i + 1 : -1;
        return row;
    }

    // Names every visible TImage joined by commas, so an expectation of one name fails when two
    // diagrams show at once, and an empty string means none is visible.
    QString VisibleImage() const {
        QStringList shown;
        for (TImage *i : form->findChildren<TImage *>())
            if (i->isVisible())
                shown << i->objectName();
        return shown.join(",");
    }

    // An empty name stands for no focused widget at all.
    QString Focused() const {
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : "";
    }
};
} // namespace

TEST_F(Guide, PointingAtAControlExplainsIt) {
    // The panels' own spots lie left of their controls, under no label.
    const QPoint panelSpot(5, 12);
    // One entry per control. The member pointer reaches it in the window, and at (-1, -1) lets
    // PointAt use its centre. Entries 8 to 15 belong to controls outside the seven rows, which is
    // why their row is 0. Pointing at a row's panel or a button such as StretchButton3,
    // DeadBandButton3 or TargetButton2 moves the focus to that group's first control, not to the
    // one pointed at.
    const struct {
        const char *name;
        QWidget *TForm1::*control;
        QPoint at;
        const char *image;
        int row;
        int entry;
        const char *focused;
    } rows[] = {
        {"Damping row", reinterpret_cast<QWidget * TForm1::*>(&TForm1::DunpingPanel), panelSpot,
         "DunpingPicture", 5, 5, "DunpingButton1"},
        {"ProtectionTimer row", reinterpret_cast<QWidget * TForm1::*>(&TForm1::FailSafePanel),
         panelSpot, "DefaultPicture", 6, 6, "FailSafeEdit"},
        {"PunchDec",
         reinterpret_cast<QWidget * TForm1::*>(&TForm1::PunchDec),
         {-1, -1},
         "PulsePunchPicture",
         3,
         3,
         "PunchEdit"},
        {"PunchInc",
         reinterpret_cast<QWidget * TForm1::*>(&TForm1::PunchInc),
         {-1, -1},
         "PulsePunchPicture",
         3,
         3,
         "PunchEdit"},
        {"StretchButton3",
         reinterpret_cast<QWidget * TForm1::*>(&TForm1::StretchButton3),
         {-1, -1},
         "PulseStretchPicture",
         1,
         1,
         "StretchButton1"},
        {"Speed row", reinterpret_cast<QWidget * TForm1::*>(&TForm1::SpeedPanel), panelSpot,
         "PulseSpeed", 2, 2, "SpeedButton1"},
        {"DeadBand button",
         reinterpret_cast<QWidget * TForm1::*>(&TForm1::DeadBandButton3),
         {-1, -1},
         "DeadBandWidthPicture",
         4,
         4,
         "DeadBandButton1"},
        {"Limit edit",
         reinterpret_cast<QWidget * TForm1::*>(&TForm1::LimitEdit),
         {-1, -1},
         "LimitPicture",
         7,
         7,
         "LimitEdit"},
        {"Read",
         reinterpret_cast<QWidget * TForm1::*>(&TForm1::ReadButton),
         {-1, -1},
         "DefaultPicture",
         0,
         8,
         "ReadButton"},
        {"Program",
         reinterpret_cast<QWidget * TForm1::*>(&TForm1::WriteButton),
         {-1, -1},
         "DefaultPicture",
         0,
         9,
         "WriteButton"},
        {"port list",
         reinterpret_cast<QWidget * TForm1::*>(&TForm1::CommPortNumber),
         {-1, -1},
         "DefaultPicture",
         0,
         14,
         "CommPortNumber"},
        {"target",
         reinterpret_cast<QWidget * TForm1::*>(&TForm1::TargetButton2),
         {-1, -1},
         "DefaultPicture",
         0,
         15,
         "TargetButton1"},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        // Passing through the neutral spot between entries makes each entry begin with the
        // previous control's leave, so what is checked comes from the new enter alone and not from
        // what the last entry left behind.
        PointAt(form->Bevel21, QPoint(150, 195)); // a neutral spot between the rows and Setting
        // Reads the control out of the live window through the table's member pointer.
        PointAt(form.get()->*r.control, r.at);
        EXPECT_EQ(VisibleImage(), r.image);
        EXPECT_EQ(HighlightedRow(), r.row);
        EXPECT_EQ(form->StaticText1->text(), GuideTexts[r.entry]);
        EXPECT_EQ(Focused(), r.focused);
    }
}

// On the FailSafe row the label and the Inc button take the highlight while the edit box keeps its
// own base. Moving to the Stretch row must move the highlight, so the FailSafe Inc button is
// expected back at clBtnFace at the end.
TEST_F(Guide, HighlightColoursTheRowButNeverItsEditBoxOrStretchButton3) {
    PointAt(form->FailSafePanel, QPoint(5, 12));
    EXPECT_EQ(form->FailSafeLabel->palette().color(QPalette::Window), ColorToQColor(clLime));
    EXPECT_EQ(form->FailSafeInc->Color(), clLime);
    EXPECT_FALSE(form->FailSafeEdit->autoFillBackground());
    EXPECT_NE(form->FailSafeEdit->palette().color(QPalette::Base), ColorToQColor(clLime));
    PointAt(form->StretchPanel, QPoint(5, 12));
    // What the button fills its background with, not merely its window colour.
    QWidget *button = form->StretchButton2;
    EXPECT_EQ(button->palette().color(button->backgroundRole()), ColorToQColor(clLime));
    // Checks a painted pixel near the button's top right inside its edge, so the test catches a
    // palette that is set but never drawn.
    EXPECT_EQ(button->grab().toImage().pixelColor(button->width() - 2, 1), ColorToQColor(clLime));
    EXPECT_FALSE(form->StretchButton3->autoFillBackground()); // shows its panel's colour
    EXPECT_EQ(form->FailSafeInc->Color(), clBtnFace);
}

// The ASSERT_NE makes sure each control really set a text first, so the cleared text afterwards
// proves the leave handling and not a text that was never set.
TEST_F(Guide, LeavingAnyControlReturnsToTheNeutralState) {
    for (QWidget *control : std::initializer_list<QWidget *>{
             form->SpeedButton2, form->ReadButton, form->LimitPanel, form->CommPortNumber}) {
        PointAt(control);
        ASSERT_NE(form->StaticText1->text(), QString());
        PointAt(form.get(), QPoint(310, 5)); // the bare window
        EXPECT_EQ(VisibleImage(), "DefaultPicture") << control->objectName().toStdString();
        EXPECT_EQ(HighlightedRow(), 0);
        EXPECT_EQ(form->StaticText1->text(), QString());
    }
}

// Punch starts at 5. Typing 8 over the selected text only changes the edit box; the value reaches
// ParamSet when the pointer leaves the edit for its panel.
TEST_F(Guide, LeavingAnEditBoxCommitsWhatWasTyped) {
    PointAt(form->PunchEdit);
    ASSERT_EQ(Focused(), "PunchEdit");
    form->PunchEdit->selectAll();
    QTest::keyClicks(form->PunchEdit, "8");
    EXPECT_EQ(ParamSet->Punch, 5); // typed, not yet committed
    PointAt(form->PunchPanel, QPoint(5, 12));
    EXPECT_EQ(ParamSet->Punch, 8);
    EXPECT_EQ(HighlightedRow(), 3); // back on the panel: its own enter follows the edit's leave
}

// No pointer is moved here: the Tab focus change from Save to Exit alone brings up entry 13 with
// the default picture.
TEST_F(Guide, TabbingOntoExitExplainsItWithoutThePointer) {
    form->ColorBtn10->setFocus();
    QTest::keyClick(form->ColorBtn10, Qt::Key_Tab);
    EXPECT_EQ(Focused(), "CloseButton");
    EXPECT_EQ(form->StaticText1->text(), GuideTexts[13]);
    EXPECT_EQ(VisibleImage(), "DefaultPicture");
}

// Row 9 lies beyond the seven rows, so every picture is hidden, even DefaultPicture, and no row is
// lit. The text still follows the entry argument, here 4.
TEST_F(Guide, ShowGuideRowsAboveSevenShowNoImage) {
    form->ShowGuide(9, 4);
    EXPECT_EQ(VisibleImage(), "");
    EXPECT_EQ(HighlightedRow(), 0);
    EXPECT_EQ(form->StaticText1->text(), GuideTexts[4]);
}

// Focus coming back for the active-window reason keeps the outcome text "Read Complete". Only a
// real focus move such as Tab replaces it, here with entry 15.
TEST_F(Guide, AnOutcomeStaysUntilTheNextGuideText) {
    form->TargetButton1->setFocus();
    form->StaticText1->setText("Read Complete");
    // The window going away and coming back moves the focus nowhere.
    form->TargetButton1->clearFocus();
    form->TargetButton1->setFocus(Qt::ActiveWindowFocusReason);
    EXPECT_EQ(form->StaticText1->text(), "Read Complete");
    form->TargetButton2->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(form->StaticText1->text(), GuideTexts[15]);
}

// Entry 0 is empty. Every entry from 1 to 15 must open with the same bracket character, and any
// line feed that follows something other than a carriage return fails that entry.
TEST(GuideTexts, FullWidthBracketsAndSpacesAsWritten) {
    EXPECT_EQ(GuideTexts[0], QString());
    EXPECT_EQ(GuideTexts[6],
              QString::fromUtf8("【ProtectionTimer】\r\n Set up the Time until it "
                                "starts fail-safe\r\n operation    1(Min) to 10(Max)"));
    EXPECT_TRUE(GuideTexts[1].startsWith(QString::fromUtf8("【PulseStrerch】\r\n ")));
    for (int entry = 1; entry < 16; ++entry) {
        EXPECT_TRUE(GuideTexts[entry].startsWith(QChar(0x3010))) << entry;
        EXPECT_FALSE(GuideTexts[entry].contains(QRegularExpression("[^\r]\n"))) << entry;
    }
}

// The values' texts come from the setting table, which the command line's help reads too; the
// window shows them as it always has, line breaks, spacing and spelling included.
TEST(GuideTexts, EachValuesTextAsTheWindowShowsIt) {
    // texts[entry - 1] holds GuideTexts[entry] for entries 1 to 8, written as UTF-8 byte by byte.
    const char *const texts[] = {
        "【PulseStrerch】\r\n Setup a Maintenance of a characteristic\r\n  1(Low) to 3(High)",
        "【Speed】\r\n Setup a Operation speed\r\n  1(Low) to 3(High)",
        "【Punch】\r\n Setup a Initial reaction of Servo\r\n  1(Low) to 10(High)",
        "【DeadBandWidth】\r\n Set up a band of neutral\r\n  1(Min) to 5(Max)",
        "【Damping】\r\n Set up brakes characteristic of a stop",
        "【ProtectionTimer】\r\n Set up the Time until it starts fail-safe\r\n operation    "
        "1(Min) to 10(Max)",
        "【Limit】\r\n Set up the limit of an angle to work\r\n  1(Min) to 50(Max)",
        "【Read】\r\n Read Data from Target",
    };
    for (int entry = 1; entry <= 8; ++entry)
        EXPECT_EQ(GuideTexts[entry], QString::fromUtf8(texts[entry - 1])) << entry;
}

TEST_F(Guide, ValueChangesThroughTheWindowRedrawTheirDiagram) {
    // Draws the expected diagram on a fresh 250 by 150 image, the size the pictures have in the
    // window. Both sides are converted to RGB32 so that only pixel differences, not format
    // differences, fail the comparison.
    const auto expected = [](void (*draw)(TImage &, int), int value) {
        TImage reference;
        reference.resize(250, 150);
        draw(reference, value);
        return reference.Picture().convertToFormat(QImage::Format_RGB32);
    };
    const auto shown = [](TImage *image) {
        return image->Picture().convertToFormat(QImage::Format_RGB32);
    };
    form->SetSpeed(3);
    EXPECT_EQ(shown(form->PulseSpeed), expected(DrawSpeedDiagram, 3));
    // The steps build on each other. DunpingButton2 gives damping 2, PunchInc takes Punch from 5
    // to 6, and LimitDec takes the stored limit from 30 to 29.
    QTest::mouseClick(form->DunpingButton2, Qt::LeftButton);
    EXPECT_EQ(shown(form->DunpingPicture), expected(DrawDampingDiagram, 2));
    form->PunchIncClick(form->PunchInc);
    EXPECT_EQ(shown(form->PulsePunchPicture), expected(DrawPunchDiagram, 6));
    form->LimitDecClick(form->LimitDec);
    EXPECT_EQ(shown(form->LimitPicture), expected(DrawLimitDiagram, 29));
    form->SetLimit(77); // refused: the stored step is drawn again
    EXPECT_EQ(shown(form->LimitPicture), expected(DrawLimitDiagram, 29));
    // The stretch diagram is expected to stay at 1, the value of the initially checked
    // StretchButton1, and not to show the 9 that was passed in.
    form->SetPulseStretch(9);
    EXPECT_EQ(shown(form->PulseStretchPicture), expected(DrawPulseStretchDiagram, 1));
    form->SetDeadBandWidth(4);
    EXPECT_EQ(shown(form->DeadBandWidthPicture), expected(DrawDeadBandWidthDiagram, 4));
}
