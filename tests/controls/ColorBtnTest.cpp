// The colour button drawn as the user sees it: its face grabbed from a shown window and read
// back pixel by pixel; and its clicks, repaints and colour.
#include "ColorBtn.h"

#include <QLineEdit>
#include <QPainter>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// W and H are the button's width and height in pixels. The expected corners and probes below are
// written relative to them, so a right-aligned corner of W - 4 is x = 56.
constexpr int W = 60;
constexpr int H = 24;

// Packs the colour as the 0xffRRGGBB value that QImage::pixel returns for the RGB32 images from
// Face, so the two compare with plain equality.
QRgb Rgb(TColor color) {
    return ColorToQColor(color).rgb();
}

// Bounding box of the pixels of exactly one colour; null when there are none.
QRect PixelsOf(const QImage &image, QRgb color) {
    // Uniting a null QRect with a 1x1 rectangle gives that rectangle, so the box grows from the
    // first matching pixel. Matching is exact, so antialiased edge pixels of another shade are
    // left out.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == color)
                box |= QRect(x, y, 1, 1);
    return box;
}

// Only the Window role changes. The button's own face colour follows it for as long as the button
// has not been given a different colour.
void SetBackground(QWidget &widget, TColor color) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, ColorToQColor(color));
    widget.setPalette(palette);
}

class ColorBtnTest : public ::testing::Test {
protected:
    // A fixed font and pixel size make the glyph offsets measured in GlyphsInRect match what the
    // button draws. The window is larger than the button so the pointer can rest at (150, 100),
    // clear of it.
    void SetUp() override {
        font = QFont(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(12);
        window.setFont(font);
        SetBackground(window, clSkyBlue);
        window.resize(200, 120);
        button = new TColorBtn(&window);
        button->setGeometry(10, 10, W, H);
        window.show();
        // Grabbing and focus checks need the window to be shown on screen, so the test stops here
        // if it never appears.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        // Keeps hover-dependent looks, such as the raised bsIELike edges, out of every test that
        // does not move the pointer itself.
        QTest::mouseMove(&window, QPoint(150, 100)); // the pointer away from the button
    }

    // grab renders the button as it is now into a pixmap. Converting to RGB32 gives the same pixel
    // format whatever the pixmap's native format was.
    QImage Face() const { return button->grab().toImage().convertToFormat(QImage::Format_RGB32); }

    // The window is activated first because QWidget::hasFocus is only true in the active window.
    void Focus() {
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        button->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(button->hasFocus());
    }

    // Where a caption's glyphs start inside the rectangle they are drawn in, measured on a
    // rectangle as wide as the button (for right alignment) and with the same aliased font.
    QRect GlyphsInRect(const QString &text, int alignment) const {
        // The image is 50 pixels tall, so any glyph of the 12-pixel font fits. NoAntialias makes
        // every inked pixel exactly black, so PixelsOf finds all of them. AlignTop makes the
        // returned box the glyphs' offset from the rectangle's top.
        QImage image(W, 50, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        QFont aliased = font;
        aliased.setStyleStrategy(QFont::NoAntialias);
        painter.setFont(aliased);
        painter.setPen(Qt::black);
        painter.drawText(QRect(0, 0, W, 50), alignment | Qt::AlignTop, text);
        return PixelsOf(image, qRgb(0, 0, 0));
    }

    QFont font;
    QWidget window;
    // The button is a child of window, so it is destroyed with the fixture's window after each
    // test.
    TColorBtn *button = nullptr;
};

// One row of expectations: the alignment and state applied to the button, and the
// caption-rectangle corner that should result.
struct CaptionPlace {
    TNHAlignment alignH;
    TNVAlignment alignV;
    bool capFixed;
    bool focused;
    bool pressed;
    QPoint corner; // of the caption rectangle: top left for haLeft/vaTop, else bottom right
};

// The test subtracts the glyph offset measured in GlyphsInRect from where the glyphs land on the
// face. What remains is the corner of the rectangle the caption was drawn in, so the test does not
// depend on the glyph shapes.
TEST_F(ColorBtnTest, CaptionRectangleSitsWhereAlignmentFocusAndPressSay) {
    using enum TNHAlignment;
    using enum TNVAlignment;
    const QString caption = QStringLiteral("H");
    const QRect glyphsLeft = GlyphsInRect(caption, Qt::AlignLeft);
    const QRect glyphsRight = GlyphsInRect(caption, Qt::AlignRight);
    QFont aliased = font;
    aliased.setStyleStrategy(QFont::NoAntialias);
    // The height of the caption's text box in the aliased font. The bottom-right cases turn the
    // rectangle's top into its bottom by adding this height.
    const int textHeight =
        QFontMetrics(aliased).boundingRect(QRect(), Qt::AlignLeft | Qt::AlignTop, caption).height();
    button->setText(caption);

    // With CapFixed, the unfocused place equals the focused one, (5, 4). Pressing moves the
    // caption one pixel right and down in every case: (6, 5) on the left, and W - 5 back to W - 4
    // on the right.
    for (const CaptionPlace &place : std::vector<CaptionPlace>{
             // Without CapFixed the caption moves one pixel out while there is no focus frame.
             {haLeft, vaTop, false, false, false, {4, 3}},
             {haLeft, vaTop, false, true, false, {5, 4}},
             {haLeft, vaTop, false, true, true, {6, 5}},
             {haLeft, vaTop, true, false, false, {5, 4}},
             {haLeft, vaTop, true, true, false, {5, 4}},
             {haLeft, vaTop, true, true, true, {6, 5}},
             {haRight, vaBottom, false, false, false, {W - 4, H - 4}},
             {haRight, vaBottom, false, true, false, {W - 5, H - 5}},
             {haRight, vaBottom, false, true, true, {W - 4, H - 4}},
             {haRight, vaBottom, true, false, false, {W - 5, H - 5}},
         }) {
        // Labels any failure with the row it came from, since all rows share one test.
        SCOPED_TRACE(::testing::Message() << (place.alignH == haLeft ? "haLeft" : "haRight")
                                          << " CapFixed " << place.capFixed << " focused "
                                          << place.focused << " pressed " << place.pressed);
        button->SetCapAlignH(place.alignH);
        button->SetCapAlignV(place.alignV);
        button->SetCapFixed(place.capFixed);
        // Focus is set or cleared on every row because the previous row's state would otherwise
        // carry over.
        if (place.focused)
            Focus();
        else
            button->clearFocus();
        // setDown shows the pressed look without any mouse event.
        button->setDown(place.pressed);

        const QRect glyphs = PixelsOf(Face(), qRgb(0, 0, 0));
        ASSERT_FALSE(glyphs.isNull());
        QPoint corner;
        // Worked example for the left case: glyphs found at (9, 6) on the face with glyphsLeft at
        // (5, 3) give the corner (4, 3).
        if (place.alignH == haLeft)
            corner = glyphs.topLeft() - glyphsLeft.topLeft();
        else // right edge of the rectangle (exclusive), bottom = its top + the text height
            corner = QPoint(glyphs.right() + (W - glyphsRight.right()),
                            glyphs.top() - glyphsRight.top() + textHeight);
        EXPECT_EQ(corner, place.corner);
    }
}

// RenderFace draws the face for the flags it is passed rather than for the button's real state.
// The second flag alone moves the caption by one pixel right and down.
TEST_F(ColorBtnTest, FocusedFlagAloneGivesTheFocusedPlace) {
    button->setText(QStringLiteral("H"));
    button->SetCapAlignH(TNHAlignment::haLeft);
    button->SetCapAlignV(TNVAlignment::vaTop);
    button->SetCapFixed(false);
    button->clearFocus(); // a shown window gives its only control the focus
    const QRect unfocused = PixelsOf(button->RenderFace(false, false), qRgb(0, 0, 0));
    const QRect focused = PixelsOf(button->RenderFace(false, true), qRgb(0, 0, 0));
    EXPECT_EQ(focused.topLeft() - unfocused.topLeft(), QPoint(1, 1));
}

TEST_F(ColorBtnTest, DisabledButtonHasButtonFaceAndEmbossedCaption) {
    button->setText(QStringLiteral("Ab"));
    button->SetColor(clRed);
    const QImage enabled = Face();
    button->setEnabled(false);
    const QImage disabled = Face();

    // Shadow where the enabled caption is, highlight one pixel right and down of it, face
    // elsewhere, whatever the button's own colour.
    auto ink = [&](int x, int y) { return enabled.pixel(x, y) == qRgb(0, 0, 0); };
    // The two-pixel border is skipped so the edges do not count. This also keeps ink(x - 1, y - 1)
    // inside the image.
    int inked = 0;
    int wrong = 0;
    for (int y = 2; y < H - 2; ++y) {
        for (int x = 2; x < W - 2; ++x) {
            // Where a pixel is both inked and diagonally below ink, the shadow wins over the
            // highlight.
            const QRgb expected = ink(x, y)           ? Rgb(clBtnShadow)
                                  : ink(x - 1, y - 1) ? Rgb(clBtnHighlight)
                                                      : Rgb(clBtnFace);
            inked += ink(x, y);
            wrong += disabled.pixel(x, y) != expected;
        }
    }
    // Requiring more than ten inked pixels keeps the test from passing when no caption is drawn at
    // all.
    EXPECT_GT(inked, 10);
    EXPECT_EQ(wrong, 0);
}

struct EdgeCase {
    const char *name;
    TButtonStyle style;
    bool focused;
    bool pressed;
    bool pointerOver;
    std::vector<std::pair<QPoint, QRgb>> probes;
};

TEST_F(ColorBtnTest, EdgesAndFocusLineFollowStyleAndState) {
    // Distinct colours, so each probe tells which line it hit. No caption.
    button->SetColor(clSilver);
    button->SetFrameColor(clRed);
    button->SetEdgeHighlight(clLime);
    button->SetEdgeShadow(clYellow);
    const QRgb face = Rgb(clSilver);
    const QRgb frame = Rgb(clRed);
    const QRgb light = Rgb(clLime);
    const QRgb shadow = Rgb(clYellow);
    // The expected dot colour is each face channel 0xC0 XORed with 0xF0, which is 0x30.
    const QRgb dot = qRgb(0xC0 ^ 0xF0, 0xC0 ^ 0xF0, 0xC0 ^ 0xF0); // face inverted by the dots

    using enum TButtonStyle;
    // The probes sit at mid-height of the left and right borders (y = 12) and mid-width of the top
    // and bottom (x = 30), plus points inside. Focus adds a frame and moves the raised edges one
    // pixel inward, so the shadow moves to W - 3 and H - 3.
    for (const EdgeCase &c : std::vector<EdgeCase>{
             {"bsStd raised",
              bsStd,
              false,
              false,
              false,
              {{{0, 12}, light},
               {{30, 0}, light},
               {{W - 1, 12}, frame},
               {{30, H - 1}, frame},
               {{W - 2, 12}, shadow},
               {{30, H - 2}, shadow},
               {{1, 12}, face},
               {{4, 4}, face},
               {{30, 12}, face}}},
             {"bsStd focused: frame, raised edges inside it, dotted line 4 pixels in",
              bsStd,
              true,
              false,
              false,
              {{{0, 12}, frame},
               {{30, 0}, frame},
               {{W - 1, 12}, frame},
               {{30, H - 1}, frame},
               {{1, 12}, light},
               {{30, 1}, light},
               {{W - 2, 12}, frame},
               {{30, H - 2}, frame},
               {{W - 3, 12}, shadow},
               {{30, H - 3}, shadow},
               {{1, H - 2}, frame},
               {{4, 4}, dot},
               {{5, 4}, face},
               {{6, 4}, dot},
               {{4, 5}, face},
               {{4, 6}, dot},
               {{W - 5, H - 5}, dot},
               {{3, 3}, face},
               {{30, 12}, face}}},
             {"bsStd pressed: frame, shadow outline inside it",
              bsStd,
              true,
              true,
              false,
              {{{0, 12}, frame},
               {{30, H - 1}, frame},
               {{1, 12}, shadow},
               {{30, 1}, shadow},
               {{W - 2, 12}, shadow},
               {{30, H - 2}, shadow},
               {{W - 3, 12}, face},
               {{2, 12}, face},
               {{4, 4}, dot}}},
             {"bsIELike flat",
              bsIELike,
              false,
              false,
              false,
              {{{0, 12}, face}, {{30, 0}, face}, {{W - 1, 12}, face}, {{30, H - 1}, face}}},
             {"bsIELike raised under the pointer",
              bsIELike,
              false,
              false,
              true,
              {{{0, 12}, light},
               {{30, 0}, light},
               {{W - 1, 12}, shadow},
               {{30, H - 1}, shadow},
               {{1, 12}, face},
               {{W - 2, 12}, face}}},
             {"bsIELike sunken while pressed",
              bsIELike,
              false,
              true,
              true,
              {{{0, 12}, shadow}, {{30, 0}, shadow}, {{W - 1, 12}, light}, {{30, H - 1}, light}}},
             {"bsIELike focused: dotted line 2 pixels in",
              bsIELike,
              true,
              false,
              false,
              {{{0, 12}, face}, {{2, 2}, dot}, {{3, 2}, face}, {{4, 2}, dot}, {{1, 1}, face}}},
             {"bsNone focused: no edges, dotted line at the border",
              bsNone,
              true,
              false,
              true,
              {{{0, 0}, dot}, {{1, 0}, face}, {{0, 12}, dot}, {{W - 1, 13}, dot}, {{1, 1}, face}}},
         }) {
        SCOPED_TRACE(c.name);
        button->SetButtonStyle(c.style);
        if (c.focused)
            Focus();
        else
            button->clearFocus();
        // The pointer goes to the button's centre for rows that need hover, and otherwise back to
        // the bare window spot used in SetUp.
        QTest::mouseMove(c.pointerOver ? static_cast<QWidget *>(button) : &window,
                         c.pointerOver ? QPoint(30, 12) : QPoint(150, 100));
        button->setDown(c.pressed);

        const QImage image = Face();
        for (const auto &[at, expected] : c.probes)
            EXPECT_EQ(QColor(image.pixel(at)), QColor(expected))
                << "at " << at.x() << "," << at.y();
        // Releases the pressed look so the next row starts from an unpressed button.
        button->setDown(false);
    }
}

TEST_F(ColorBtnTest, ActiveLookStaysWithTheWindowsFocusWhileTheWindowIsInactive) {
    auto *edit = new QLineEdit(&window);
    edit->setGeometry(100, 50, 60, 20);
    edit->show();
    button->SetFrameColor(clRed);
    button->SetEdgeHighlight(clLime);
    // This is the middle pixel of the left border. It shows the frame colour in the active look
    // and the edge highlight otherwise.
    const QPoint border(0, H / 2);
    Focus();
    EXPECT_EQ(Face().pixel(border), Rgb(clRed));

    // Another window takes over: still the window's active button, only without the focus.
    QWidget elsewhere;
    // Places the second window below the first so it does not cover the button being grabbed.
    elsewhere.setGeometry(window.geometry().translated(0, window.height() + 40));
    elsewhere.show();
    elsewhere.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&elsewhere));
    ASSERT_FALSE(button->hasFocus());
    EXPECT_EQ(Face().pixel(border), Rgb(clRed));

    // The focus moves on while the window is inactive, which no focus event reports.
    edit->setFocus();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    ASSERT_TRUE(edit->hasFocus());
    EXPECT_EQ(Face().pixel(border), Rgb(clLime));
}

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    // The filter is only observed, so widget events are never blocked. Qt drops the filter when
    // this object is destroyed.
    explicit PaintCounter(QWidget *widget) { widget->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override {
        // The comparison adds 1 for a paint event and 0 for anything else.
        count += event->type() == QEvent::Paint;
        return false;
    }
};

TEST_F(ColorBtnTest, SettingAPropertyToItsValueDoesNotRepaint) {
    using Setter = std::function<void(TColorBtn &, bool change)>;
    const std::vector<std::pair<const char *, Setter>> setters = {
        {"CaptionLines",
         [](TColorBtn &b, bool change) {
             // With change false, each setter writes back the value the getter just returned.
             b.SetCaptionLines(change ? QStringList{"X"} : b.CaptionLines());
         }},
        // While the colour follows the parent's, setting that colour changes nothing.
        {"Color", [](TColorBtn &b, bool change) { b.SetColor(change ? clRed : b.Color()); }},
        {"CapAlignH",
         [](TColorBtn &b, bool change) {
             b.SetCapAlignH(change ? TNHAlignment::haLeft : b.CapAlignH());
         }},
        {"CapAlignV",
         [](TColorBtn &b, bool change) {
             b.SetCapAlignV(change ? TNVAlignment::vaTop : b.CapAlignV());
         }},
        {"ButtonStyle",
         [](TColorBtn &b, bool change) {
             b.SetButtonStyle(change ? TButtonStyle::bsNone : b.ButtonStyle());
         }},
        {"CapFixed", [](TColorBtn &b, bool change) { b.SetCapFixed(b.CapFixed() != change); }},
        {"Focusline", [](TColorBtn &b, bool change) { b.SetFocusline(b.Focusline() != change); }},
        {"CapOffsetH",
         [](TColorBtn &b, bool change) { b.SetCapOffsetH(b.CapOffsetH() + (change ? 2 : 0)); }},
        {"CapOffsetV",
         [](TColorBtn &b, bool change) { b.SetCapOffsetV(b.CapOffsetV() + (change ? 2 : 0)); }},
        {"FrameColor",
         [](TColorBtn &b, bool change) { b.SetFrameColor(change ? clLime : b.FrameColor()); }},
        {"EdgeHighlight",
         [](TColorBtn &b, bool change) {
             b.SetEdgeHighlight(change ? clLime : b.EdgeHighlight());
         }},
        {"EdgeShadow",
         [](TColorBtn &b, bool change) { b.SetEdgeShadow(change ? clLime : b.EdgeShadow()); }},
    };
    PaintCounter paints(button);
    for (const auto &[name, set] : setters) {
        SCOPED_TRACE(name);
        // The waits let update requests from the previous property reach the paint handler before
        // counting starts, and after each call let any repaint it queued arrive.
        QTest::qWait(20);
        paints.count = 0;
        set(*button, false);
        QTest::qWait(20);
        EXPECT_EQ(paints.count, 0);
        set(*button, true);
        QTest::qWait(20);
        EXPECT_GT(paints.count, 0);
    }
}

TEST_F(ColorBtnTest, ColorFollowsTheParentUntilSetToAnotherColour) {
    const QPoint middle(W / 2, H / 2);
    EXPECT_EQ(Face().pixel(middle), Rgb(clSkyBlue));

    button->SetColor(clSkyBlue); // the colour it has already: still following
    SetBackground(window, clLime);
    EXPECT_EQ(Face().pixel(middle), Rgb(clLime));
    // The stored colour follows the parent as well, not only the painted face.
    EXPECT_EQ(button->Color(), clLime);

    // A different colour breaks the link, so the later background change is ignored.
    button->SetColor(clRed);
    SetBackground(window, clYellow);
    EXPECT_EQ(Face().pixel(middle), Rgb(clRed));
    EXPECT_EQ(button->Color(), clRed);
}

TEST_F(ColorBtnTest, DoubleClickCountsAsTwoClicks) {
    int clicks = 0;
    QObject::connect(button, &QPushButton::clicked, [&] { ++clicks; });
    // What the window system delivers for a double click: press, release, double click, release.
    QTest::mousePress(button, Qt::LeftButton);
    QTest::mouseRelease(button, Qt::LeftButton);
    QTest::mouseDClick(button, Qt::LeftButton);
    QTest::mouseRelease(button, Qt::LeftButton);
    // The double-click event is counted as a click of its own, so one press-release pair plus one
    // double-click-release pair gives two.
    EXPECT_EQ(clicks, 2);
}

// Rows of a picture that hold at least one pixel of the colour, as runs [first, last].
std::vector<std::pair<int, int>> InkedRowRuns(const QImage &image, QRgb color) {
    // Worked example: ink on rows 3, 4, 5 and 9 gives the runs [(3, 5), (9, 9)]. A row with no ink
    // ends the current run.
    std::vector<std::pair<int, int>> runs;
    for (int y = 0; y < image.height(); ++y) {
        bool inked = false;
        for (int x = 0; x < image.width() && !inked; ++x)
            inked = image.pixel(x, y) == color;
        if (inked && !runs.empty() && runs.back().second == y - 1)
            runs.back().second = y;
        else if (inked)
            runs.emplace_back(y, y);
    }
    return runs;
}

TEST_F(ColorBtnTest, CaptionLinesShowAsCentredLinesWhenCaptionIsEmpty) {
    // The button is made 40 pixels tall so the two caption lines fit.
    button->resize(W, 40);
    const QRgb ink = qRgb(0, 0, 0);
    // Each line alone, as a caption, for where a centred line lands.
    button->setText(QStringLiteral("A"));
    const QRect lineA = PixelsOf(Face(), ink);
    button->setText(QStringLiteral("B"));
    const QRect lineB = PixelsOf(Face(), ink);

    button->setText(QString());
    button->SetCaptionLines({QStringLiteral("A"), QStringLiteral("B")});
    const QImage face = Face();
    const auto runs = InkedRowRuns(face, ink);
    ASSERT_EQ(runs.size(), 2u);
    // Each run is copied as a full-width strip so PixelsOf gives one line's horizontal extent
    // alone.
    const QRect first =
        PixelsOf(face.copy(0, runs[0].first, W, runs[0].second - runs[0].first + 1), ink);
    const QRect second =
        PixelsOf(face.copy(0, runs[1].first, W, runs[1].second - runs[1].first + 1), ink);
    EXPECT_EQ(first.left(), lineA.left());
    EXPECT_EQ(first.right(), lineA.right());
    EXPECT_EQ(second.left(), lineB.left());
    EXPECT_EQ(second.right(), lineB.right());
    // The two-line block is centred: half a line above a single centred line, half below.
    const int lineSpacing = runs[1].first - runs[0].first;
    EXPECT_NEAR(runs[0].first, lineA.top() - lineSpacing / 2, 1);
    EXPECT_NEAR(runs[1].first, lineB.top() + lineSpacing / 2, 1);

    // A caption of its own wins over the lines.
    button->setText(QStringLiteral("X"));
    // A single run shows that only the caption is drawn.
    EXPECT_EQ(InkedRowRuns(Face(), ink).size(), 1u);
}

} // namespace
