/*
 * Checks the window as it first stands: its caption, size, colour and font, where every named
 * control sits and what it says, the initial choices and serial settings, the order Tab visits
 * controls in, Exit by keyboard, and radio captions that fit their buttons. Most tests share one
 * shown window on a blocked COM1. The hidden-picture test starts its own window without showing
 * it, so it uses the plain fixture.
 */
#include "FormFixture.h"

#include <QApplication>
#include <QTest>

namespace {
class Layout : public FormTest {
protected:
    // The window is shown and exposed before each test, since the geometry, grabs and Tab order
    // checks need it on the screen.
    void SetUp() override {
        FormTest::SetUp();
        StartShownWithoutPort();
    }
};
} // namespace

TEST_F(Layout, WindowCaptionSizeAndColour) {
    EXPECT_EQ(form->windowTitle(), "Servo Setting V3.0");
    EXPECT_EQ(form->size(), QSize(572, 303));
    EXPECT_EQ(form->palette().color(QPalette::Window), QColor(166, 202, 240));
    EXPECT_EQ(form->font().pixelSize(), 12);
}

TEST_F(Layout, EveryNamedControlStandsWhereTheFormPutsIt) {
    // Each control is given by its objectName, with its parent's objectName, its geometry relative
    // to that parent, and an optional caption read through the "text" property.
    const struct {
        const char *name, *parent;
        int x, y, w, h;
        const char *caption;
    } controls[] = {
        {"Bevel21", "Form1", 0, 14, 305, 202, nullptr},
        {"SpeedPanel", "Form1", 1, 15, 303, 25, nullptr},
        {"StretchPanel", "Form1", 1, 40, 303, 25, nullptr},
        {"DunpingPanel", "Form1", 1, 65, 303, 25, nullptr},
        {"DeadBandPanel", "Form1", 1, 90, 303, 25, nullptr},
        {"PunchPanel", "Form1", 1, 115, 303, 25, nullptr},
        {"FailSafePanel", "Form1", 1, 140, 303, 25, nullptr},
        {"LimitPanel", "Form1", 1, 165, 303, 25, nullptr},
        {"SpeedButton1", "SpeedPanel", 120, 4, 27, 17, "1"},
        {"SpeedButton3", "SpeedPanel", 248, 4, 25, 17, "3"},
        {"StretchButton2", "StretchPanel", 184, 4, 41, 17, "2"},
        {"DunpingButton1", "DunpingPanel", 120, 4, 73, 17, "1"},
        {"DeadBandButton2", "DeadBandPanel", 152, 4, 41, 17, "2"},
        {"DeadBandButton5", "DeadBandPanel", 248, 4, 25, 17, "5"},
        {"PunchDec", "PunchPanel", 120, 4, 25, 17, "<<<"},
        {"PunchEdit", "PunchPanel", 152, 4, 41, 17, "5"},
        {"PunchInc", "PunchPanel", 200, 4, 25, 17, ">>>"},
        {"FailSafeEdit", "FailSafePanel", 152, 4, 41, 17, "5"},
        {"LimitEdit", "LimitPanel", 152, 4, 41, 17, "30"}, // the stored step, from the first start
        {"LimitInc", "LimitPanel", 200, 4, 25, 17, ">>>"},
        {"WriteButton", "Form1", 8, 254, 129, 25, "Program"},
        {"ReadButton", "Form1", 160, 254, 57, 25, "Read"},
        {"AllResetButton", "Form1", 235, 254, 57, 25, "Erase"},
        {"ColorBtn11", "Form1", 168, 238, 0, 0, "Load"},
        {"ColorBtn10", "Form1", 232, 238, 0, 0, "Save"},
        {"CloseButton", "Form1", 168, 270, 0, 0, "Exit"},
        {"DefaultPicture", "Form1", 321, 41, 250, 150, nullptr},
        {"LimitPicture", "Form1", 321, 41, 250, 150, nullptr},
        {"StaticText1", "Form1", 320, 168, 0, 0, nullptr},
        {"CommPortNumber", "Form1", 392, 240, 89, 20, nullptr},
        {"TargetPanel", "Form1", 392, 272, 136, 17, nullptr},
        {"TargetButton1", "TargetPanel", 0, 0, 81, 17, "Servo"},
        {"TargetButton2", "TargetPanel", 79, 0, 57, 17, "Plexa"},
    };
    for (const auto &c : controls) {
        auto *w = form->findChild<QWidget *>(c.name);
        ASSERT_NE(w, nullptr) << c.name;
        EXPECT_EQ(w->parentWidget()->objectName(), c.parent) << c.name;
        EXPECT_EQ(w->geometry(), QRect(c.x, c.y, c.w, c.h)) << c.name;
        // Panels and pictures have no caption to compare, so a null caption skips the text check.
        if (!c.caption)
            continue;
        const QVariant text = w->property("text");
        EXPECT_EQ(text.toString(), c.caption) << c.name;
    }
    // These labels sit at the same spot inside their panels.
    for (const char *label : {"SpeedLabel", "StretchLabel", "LimitLabel"})
        EXPECT_EQ(form->findChild<QLabel *>(label)->pos(), QPoint(16, 6)) << label;
}

TEST_F(Layout, InitialStates) {
    for (TRadioButton2 *b : {form->SpeedButton1, form->StretchButton1, form->DunpingButton1,
                             form->DeadBandButton1, form->TargetButton1})
        EXPECT_TRUE(b->isChecked()) << b->objectName().toStdString();
    EXPECT_FALSE(form->TargetButton2->isChecked());
    // The port list holds eight entries, COM1 through COM8.
    ASSERT_EQ(form->CommPortNumber->count(), 8);
    EXPECT_EQ(form->CommPortNumber->itemText(7), "COM8");
    for (TColorBtn *b : {form->PunchDec, form->PunchInc, form->LimitDec, form->LimitInc,
                         form->FailSafeDec, form->FailSafeInc})
        EXPECT_TRUE(b->isEnabled());
    // The open dialog starts on ServoData.txt in the program folder set by the fixture; the save
    // dialog starts with no name.
    EXPECT_EQ(form->OpenDialog1->FileName, folder.path() + "/ServoData.txt");
    EXPECT_EQ(form->SaveDialog1->FileName, QString());
    // The port is set to 1200 bits per second with no flow control.
    EXPECT_EQ(form->CommX1->BitRate(), 1200);
    EXPECT_EQ(form->CommX1->FlowCtrl(), TCommFlowCtrls::cfcNone);
}

TEST_F(FormTest, BeforeTheWindowIsShownOnlyTheDefaultPictureIsVisible) {
    BlockPort(1);
    Start();
    // isHidden reads a widget's own hidden flag. Before the first show every widget reports not
    // visible, so isVisible could not tell the pictures apart here.
    EXPECT_FALSE(form->DefaultPicture->isHidden());
    for (TImage *i : {form->PulseStretchPicture, form->PulseSpeed, form->PulsePunchPicture,
                      form->DeadBandWidthPicture, form->DunpingPicture, form->LimitPicture})
        EXPECT_TRUE(i->isHidden()) << i->objectName().toStdString();
}

TEST_F(Layout, TabVisitsTheControlsInTheFormsOrder) {
    form->activateWindow();
    form->SpeedButton1->setFocus();
    QStringList visited;
    // Records the focused widget before each of 20 presses. The expected order is the form's and
    // not the screen's: Punch at y 115 comes before DeadBand at 90 and Dunping at 65, and only one
    // button per radio row is visited.
    for (int i = 0; i < 20; ++i) {
        visited << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    const QStringList expected = {
        "SpeedButton1",    "StretchButton1", "PunchDec",    "PunchEdit",    "PunchInc",
        "DeadBandButton1", "DunpingButton1", "FailSafeDec", "FailSafeEdit", "FailSafeInc",
        "LimitDec",        "LimitEdit",      "LimitInc",    "ReadButton",   "WriteButton",
        "AllResetButton",  "ColorBtn11",     "ColorBtn10",  "CloseButton",  "CommPortNumber"};
    EXPECT_EQ(visited, expected);
}

TEST_F(Layout, ExitIsReachedWithTabAndPressedWithSpace) {
    form->activateWindow();
    form->ColorBtn10->setFocus();
    QTest::keyClick(form->ColorBtn10, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), form->CloseButton);
    // Space presses the focused Exit button, which hides the window.
    QTest::keyClick(form->CloseButton, Qt::Key_Space);
    EXPECT_FALSE(form->isVisible());
}

TEST_F(Layout, EveryRadioCaptionFitsItsButton) {
    // Drawn as on the screen: a caption is cut where its strokes reach the button's right edge.
    const QList<TRadioButton2 *> buttons = form->findChildren<TRadioButton2 *>();
    ASSERT_EQ(buttons.size(), 15);
    for (TRadioButton2 *button : buttons) {
        const QImage image = button->grab().toImage();
        ASSERT_EQ(image.width(), button->width());
        // strokes counts dark pixels, grey below 128, right of the indicator. atEdge counts those
        // in the last column; a caption whose stroke reaches x = width - 1 counts as cut. The
        // width check above makes that column the button's real edge.
        int strokes = 0, atEdge = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 17; x < image.width(); ++x) { // right of the indicator and its spacing
                if (qGray(image.pixel(x, y)) >= 128)
                    continue;
                ++strokes;
                atEdge += x == image.width() - 1;
            }
        }
        EXPECT_GT(strokes, 0) << button->objectName().toStdString() << ": no caption drawn";
        EXPECT_EQ(atEdge, 0) << button->objectName().toStdString() << " \""
                             << button->text().toStdString() << "\" is cut at its edge";
    }
}
