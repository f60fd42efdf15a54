// The window reads on every desktop palette: each caption keeps a contrast of at least 4.5 : 1
// (WCAG) with its own background, in a normal and a highlighted row, and an unchecked radio
// button does not look checked. Measured on the drawn pixels; CTest runs it at a scale factor of
// 2 as well.
#include "FormFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTest>
#include <cmath>
#include <map>

namespace {

double Luminance(QRgb pixel) {
    const auto channel = [](int value) {
        const double v = value / 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(pixel)) + 0.7152 * channel(qGreen(pixel)) +
           0.0722 * channel(qBlue(pixel));
}

double Contrast(QRgb a, QRgb b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// `area` of a control in the pixels of its grabbed image (twice as many at a scale factor of 2).
QRect InPixels(const QImage &image, const QRect &area) {
    const qreal ratio = image.devicePixelRatio();
    return QRect((QPointF(area.topLeft()) * ratio).toPoint(),
                 (QSizeF(area.size()) * ratio).toSize());
}

// The colour most pixels of `area` have.
QRgb Background(const QImage &image, const QRect &area) {
    std::map<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[image.pixel(x, y) | 0xFF000000u];
    return std::max_element(counts.begin(), counts.end(),
                            [](auto &a, auto &b) { return a.second < b.second; })
        ->first;
}

// The contrast of a caption with its background: that of its strongest pixel, the core of its
// strokes (their edges are blended with the background).
double TextContrast(const QImage &image, const QRect &area) {
    const QRgb background = Background(image, area);
    double best = 1;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            best = std::max(best, Contrast(image.pixel(x, y), background));
    return best;
}

QPalette DarkPalette() {
    QPalette dark;
    const QColor window(53, 53, 53), base(35, 35, 35), text(235, 235, 235);
    for (const auto &[role, colour] : std::initializer_list<std::pair<QPalette::ColorRole, QColor>>{
             {QPalette::Window, window},
             {QPalette::WindowText, text},
             {QPalette::Base, base},
             {QPalette::AlternateBase, window},
             {QPalette::Text, text},
             {QPalette::Button, window},
             {QPalette::ButtonText, text},
             {QPalette::BrightText, Qt::red},
             {QPalette::Light, QColor(80, 80, 80)},
             {QPalette::Midlight, QColor(66, 66, 66)},
             {QPalette::Mid, QColor(40, 40, 40)},
             {QPalette::Dark, QColor(25, 25, 25)},
             {QPalette::Shadow, Qt::black},
             {QPalette::Highlight, QColor(42, 130, 218)},
             {QPalette::HighlightedText, Qt::black},
             {QPalette::ToolTipBase, window},
             {QPalette::ToolTipText, text},
             {QPalette::PlaceholderText, QColor(150, 150, 150)}})
        dark.setColor(role, colour);
    return dark;
}

// Where a control draws its caption: a label all over, a radio button right of its indicator,
// a button and an edit box inside their frames, a combo box in its edit field.
QRect CaptionArea(QWidget *control) {
    if (auto *radio = qobject_cast<QRadioButton *>(control)) {
        QStyleOptionButton option;
        option.initFrom(radio);
        option.text = radio->text();
        return radio->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, radio);
    }
    if (auto *combo = qobject_cast<QComboBox *>(control)) {
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = combo->isEditable();
        option.currentText = combo->currentText();
        return combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                              QStyle::SC_ComboBoxEditField, combo);
    }
    if (qobject_cast<QLabel *>(control))
        return control->rect();
    return control->rect().adjusted(3, 3, -3, -3);
}

class Palette : public FormTest, public ::testing::WithParamInterface<const char *> {
protected:
    void SetUp() override {
        saved = QApplication::palette();
        if (std::string(GetParam()) == "dark")
            QApplication::setPalette(DarkPalette());
        FormTest::SetUp();
        StartShownWithoutPort();
    }
    void TearDown() override {
        FormTest::TearDown();
        QApplication::setPalette(saved);
    }

    QList<QWidget *> Captioned() const {
        QList<QWidget *> controls;
        for (QWidget *w : form->findChildren<QWidget *>()) {
            const bool caption =
                !w->property("text").toString().isEmpty() || qobject_cast<QComboBox *>(w);
            if (caption && w->isVisible() && w->width() > 0 && w->height() > 0)
                controls.append(w);
        }
        return controls;
    }

    // 4.5 : 1 for text; a disabled window (WCAG exempts it) still keeps 3 : 1, the least for
    // text a person must read while a command runs.
    void ExpectReadable(const char *when, double least = 4.5) const {
        const QList<QWidget *> controls = Captioned();
        ASSERT_GT(controls.size(), 30);
        for (QWidget *control : controls) {
            const QImage image = control->grab().toImage();
            const double contrast = TextContrast(image, InPixels(image, CaptionArea(control)));
            EXPECT_GE(contrast, least)
                << when << ": " << control->objectName().toStdString() << " \""
                << control->property("text").toString().toStdString() << "\"";
        }
    }

    QPalette saved;
};

TEST_P(Palette, EveryCaptionReadsAgainstItsOwnBackground) {
    ExpectReadable("normal rows");
    form->HighlightLimit();
    ExpectReadable("the Limit row highlighted");
    // Every command disables the whole window while it talks to the device.
    form->setEnabled(false);
    ExpectReadable("the window disabled during a command", 3.0);
}

TEST_P(Palette, AnUncheckedRadioButtonLooksEmptyAndACheckedOneDoesNot) {
    // The indicator's centre: an empty circle shows its row's colour through it, a checked one
    // its dot.
    for (QRadioButton *radio : {form->SpeedButton1, form->SpeedButton2}) {
        QStyleOptionButton option;
        option.initFrom(radio);
        const QRect indicator =
            radio->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, radio);
        const QImage image = radio->grab().toImage();
        const QRgb centre = image.pixel(InPixels(image, indicator).center());
        const QRgb row = image.pixel(image.width() - 1, 0);
        if (radio->isChecked())
            EXPECT_GE(Contrast(centre, row), 3.0) << "a checked button's dot is not seen";
        else
            EXPECT_LT(Contrast(centre, row), 1.5) << "an unchecked button looks filled";
    }
}

INSTANTIATE_TEST_SUITE_P(LightAndDark, Palette, ::testing::Values("light", "dark"));

} // namespace
