// Enter and leave notifications as a user produces them: the pointer moved over a real window.
#include "Bevel2.h"
#include "ColorBtn.h"
#include "ComboBox2.h"
#include "Edit2.h"
#include "Panel2.h"
#include "PointerTracker.h"
#include "RadioButton2.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;

// A panel on a window holding one control of every kind, each logging its events.
class PointerTrackingTest : public ::testing::Test {
protected:
    void SetUp() override {
        window.resize(360, 300);
        panel = new TPanel2(&window);
        panel->setGeometry(20, 20, 320, 200);
        radio = new TRadioButton2(panel);
        radio->setGeometry(10, 10, 60, 20);
        edit = new TEdit2(panel);
        edit->setGeometry(80, 10, 60, 20);
        button = new TColorBtn(panel);
        button->setGeometry(150, 10, 40, 25);
        combo = new TComboBox2(panel);
        combo->setGeometry(200, 10, 80, 20);
        bevel = new TBevel2(panel);
        bevel->setGeometry(10, 60, 100, 40);
        label = new QLabel(QStringLiteral("Label"), panel);
        label->setGeometry(120, 60, 60, 20);

        Record(panel, "panel");
        Record(radio, "radio");
        Record(edit, "edit");
        Record(button, "button");
        Record(combo, "combo");
        Record(bevel, "bevel");

        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        MoveOnto(panel, QPoint(300, 180)); // a bare spot of the panel
        log.clear();
    }

    template <typename Control> void Record(Control *control, const std::string &name) {
        control->OnMouseEnter = [this, control, name](QObject *sender) {
            EXPECT_EQ(sender, control) << name;
            log.push_back(name + " enter");
        };
        control->OnMouseLeave = [this, control, name](QObject *sender) {
            EXPECT_EQ(sender, control) << name;
            log.push_back(name + " leave");
        };
    }

    template <typename Control> static void Forget(Control *control) {
        control->OnMouseEnter = nullptr;
        control->OnMouseLeave = nullptr;
    }

    // Moves the pointer and returns what was logged on the way.
    Log MoveOnto(QWidget *target, QPoint at = QPoint()) {
        log.clear();
        QTest::mouseMove(target, at.isNull() ? target->rect().center() : at);
        return std::exchange(log, {});
    }
    Log BackToPanel() { return MoveOnto(panel, QPoint(300, 180)); }

    QWidget window;
    TPanel2 *panel = nullptr;
    TRadioButton2 *radio = nullptr;
    TEdit2 *edit = nullptr;
    TColorBtn *button = nullptr;
    TComboBox2 *combo = nullptr;
    TBevel2 *bevel = nullptr;
    QLabel *label = nullptr;
    Log log;
};

struct RoundTrip {
    const char *name;
    QWidget *control;
    Log onto; // moving from the bare panel onto the control
    Log back; // and back
};

TEST_F(PointerTrackingTest, MovingBetweenPanelAndChildFollowsEachControlsRule) {
    for (const RoundTrip &trip : std::vector<RoundTrip>{
             // Tell the parent first, then fire their own event.
             {"radio",
              radio,
              {"panel leave", "panel enter", "radio enter"},
              {"panel leave", "radio leave", "panel enter"}},
             {"combo",
              combo,
              {"panel leave", "panel enter", "combo enter"},
              {"panel leave", "combo leave", "panel enter"}},
             {"bevel",
              bevel,
              {"panel leave", "panel enter", "bevel enter"},
              {"panel leave", "bevel leave", "panel enter"}},
             // Fires its own event and tells nobody: resting on it, the panel was told "leave".
             {"edit", edit, {"panel leave", "edit enter"}, {"edit leave", "panel enter"}},
             // Fires its own event, then tells the parent.
             {"button",
              button,
              {"panel leave", "button enter", "panel enter"},
              {"button leave", "panel leave", "panel enter"}},
             // A plain widget only tells its parent.
             {"label", label, {"panel leave", "panel enter"}, {"panel leave", "panel enter"}},
         }) {
        SCOPED_TRACE(trip.name);
        EXPECT_EQ(MoveOnto(trip.control), trip.onto);
        EXPECT_EQ(BackToPanel(), trip.back);
    }
}

TEST_F(PointerTrackingTest, ControlsWithoutHandlersStillPassOnWhatTheirRuleSays) {
    Forget(radio);
    Forget(combo);
    Forget(bevel);
    Forget(edit);
    Forget(button);
    for (const RoundTrip &trip : std::vector<RoundTrip>{
             {"radio", radio, {"panel leave", "panel enter"}, {"panel leave", "panel enter"}},
             {"combo", combo, {"panel leave", "panel enter"}, {"panel leave", "panel enter"}},
             {"bevel", bevel, {"panel leave", "panel enter"}, {"panel leave", "panel enter"}},
             {"edit", edit, {"panel leave"}, {"panel enter"}},
             {"button", button, {"panel leave", "panel enter"}, {"panel leave", "panel enter"}},
         }) {
        SCOPED_TRACE(trip.name);
        EXPECT_EQ(MoveOnto(trip.control), trip.onto);
        EXPECT_EQ(BackToPanel(), trip.back);
    }
}

TEST_F(PointerTrackingTest, EnteringFromTheWindowAndLeavingIt) {
    // The window itself has no events and no parent to tell.
    EXPECT_EQ(MoveOnto(&window, QPoint(5, 5)), (Log{"panel leave"}));
    EXPECT_EQ(MoveOnto(radio), (Log{"panel enter", "radio enter"}));
    EXPECT_EQ(MoveOnto(&window, QPoint(-40, -40)), (Log{"panel leave", "radio leave"}));
    EXPECT_EQ(MoveOnto(edit), (Log{"edit enter"}));
}

// Swallows every pointer event of one window, as when the window system never reports that the
// pointer has gone.
class PointerEventEater : public QObject {
public:
    explicit PointerEventEater(QWindow *window) : FWindow(window) {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        const bool pointer = event->type() == QEvent::Leave || event->type() == QEvent::Enter ||
                             event->type() == QEvent::MouseMove;
        return pointer && watched == FWindow;
    }

private:
    QWindow *FWindow;
};

TEST_F(PointerTrackingTest, LeavingTheWindowIsNoticedSoonWithoutAnyLeaveEvent) {
    MoveOnto(radio);
    PointerEventEater eater(window.windowHandle());
    EXPECT_EQ(MoveOnto(&window, QPoint(-40, -40)), Log{}); // nothing arrived

    QElapsedTimer clock;
    clock.start();
    while (log.empty() && clock.elapsed() < 1000)
        QTest::qWait(5);
    const qint64 noticedAfter = clock.elapsed();
    EXPECT_EQ(log, (Log{"panel leave", "radio leave"}));
    // About 100 ms at most (two polls); five times that for a loaded machine.
    EXPECT_LT(noticedAfter, 5 * 100);
}

TEST_F(PointerTrackingTest, EachWindowTracksItsOwnControls) {
    QWidget other;
    other.setGeometry(window.geometry().translated(window.width() + 20, 0));
    auto *otherPanel = new TPanel2(&other);
    otherPanel->setGeometry(0, 0, 100, 100);
    Record(otherPanel, "other panel");
    other.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));

    EXPECT_EQ(MoveOnto(otherPanel), (Log{"panel leave", "other panel enter"}));
    EXPECT_EQ(MoveOnto(radio), (Log{"other panel leave", "panel enter", "radio enter"}));
}

TEST_F(PointerTrackingTest, ColorButtonFiresOncePerEntryUnlessTheLeftButtonIsHeld) {
    EXPECT_EQ(MoveOnto(button), (Log{"panel leave", "button enter", "panel enter"}));
    EXPECT_EQ(MoveOnto(button, QPoint(2, 2)), Log{}); // moving inside: no new entry

    // A repeated enter notification is not an entry of its own, but still reaches the panel.
    button->MouseEnterNotify();
    EXPECT_EQ(std::exchange(log, {}), (Log{"panel enter"}));

    QTest::mousePress(button, Qt::LeftButton);
    button->MouseEnterNotify();
    EXPECT_EQ(std::exchange(log, {}), (Log{"button enter", "panel enter"}));
    QTest::mouseRelease(button, Qt::LeftButton);
}

TEST_F(PointerTrackingTest, HandlerMayDeleteTheControlItIsToldAbout) {
    button->OnMouseEnter = [this](QObject *sender) {
        log.push_back("button enter");
        delete sender;
    };
    // The panel is still told, after the button is gone.
    EXPECT_EQ(MoveOnto(button), (Log{"panel leave", "button enter", "panel enter"}));
    // A control that is gone cannot be told that the pointer left it.
    EXPECT_EQ(MoveOnto(radio), (Log{"panel enter", "radio enter"}));
}

} // namespace
