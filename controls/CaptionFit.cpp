#include "CaptionFit.h"

#include <QAbstractButton>
#include <QFont>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>

namespace {
// The free space a caption keeps from the control to its right.
constexpr int LabelGap = 4;
// The raised edges a colour button draws over the outer pixels of its caption, on each side.
constexpr int ButtonEdges = 2;

QList<QWidget *> ChildControls(QWidget *parent) {
    return parent->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
}

// How many pixels a button's caption lacks to be shown whole; 0 when it fits.
int ButtonShortfall(const QAbstractButton *button) {
    if (button->text().isEmpty() || button->size().isEmpty())
        return 0;
    const int textWidth =
        button->fontMetrics().boundingRect(QRect(), Qt::TextShowMnemonic, button->text()).width();
    int room = button->width() - 2 * ButtonEdges;
    if (auto *radio = qobject_cast<const QRadioButton *>(button)) {
        QStyleOptionButton option;
        option.initFrom(radio);
        option.text = radio->text();
        room =
            radio->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, radio).width();
    }
    return std::max(0, textWidth - room);
}

void GrowToHoldChildren(QWidget *parent);

// Inserts a strip `width` pixels wide at `x` across `parent`: what lies right of it moves, the
// frames across it (bevels, panels, but not `grown`, already widened) grow, and the parent grows
// as far as its controls then reach.
void ShiftAcross(QWidget *parent, const QWidget *grown, int x, int width) {
    for (QWidget *child : ChildControls(parent)) {
        if (child == grown)
            continue;
        if (child->x() >= x)
            child->move(child->x() + width, child->y());
        else if (child->geometry().right() + 1 >= x && qobject_cast<QFrame *>(child) &&
                 !qobject_cast<QLabel *>(child))
            child->resize(child->width() + width, child->height());
    }
    GrowToHoldChildren(parent);
}

void GrowToHoldChildren(QWidget *parent) {
    int reach = 0;
    for (const QWidget *child : ChildControls(parent))
        reach = std::max(reach, child->geometry().right() + 1);
    const int lack = reach - parent->width();
    if (lack <= 0)
        return;
    if (parent->isWindow()) {
        parent->setFixedWidth(parent->width() + lack);
        return;
    }
    // The parent itself grows at its right edge, inside its own parent.
    QWidget *outer = parent->parentWidget();
    const int edge = parent->geometry().right() + 1;
    parent->resize(parent->width() + lack, parent->height());
    ShiftAcross(outer, parent, edge, lack);
}

// The nearest control right of a label on its line, and how far it must move for the label to
// keep a gap from it; 0 when the gap is there.
int LabelOverrun(const QLabel *label, const QWidget *&next) {
    next = nullptr;
    const QRect placed = label->geometry();
    for (const QWidget *sibling : ChildControls(label->parentWidget())) {
        const QRect other = sibling->geometry();
        const auto *otherLabel = qobject_cast<const QLabel *>(sibling);
        const bool onItsLine = other.top() <= placed.bottom() && other.bottom() >= placed.top();
        if (sibling == label || other.isEmpty() || !sibling->isVisibleTo(label->parentWidget()) ||
            (otherLabel && otherLabel->text().isEmpty()) || !onItsLine || other.x() <= placed.x())
            continue;
        if (!next || other.x() < next->x())
            next = sibling;
    }
    return next ? std::max(0, placed.right() + 1 + LabelGap - next->x()) : 0;
}

// `row` and the rows of the same place and width beside it: their columns move together, so that
// they stay in line.
QList<QWidget *> AlikeRows(QWidget *row) {
    QList<QWidget *> rows{row};
    if (row->isWindow())
        return rows;
    for (QWidget *sibling : ChildControls(row->parentWidget()))
        if (sibling != row && sibling->x() == row->x() && sibling->width() == row->width() &&
            sibling->metaObject() == row->metaObject())
            rows << sibling;
    return rows;
}

// How far a caption that lacks a little room may be set closer, per letter: a pixel at the most,
// which a reader does not notice, where moving the controls would change the window.
constexpr qreal TightestSpacing = -1.0;

// Sets the caption of `control` closer, a half pixel at a time, until `fits` says it fits; its
// font as it was when even the tightest spacing does not make it fit.
template <typename TFits> bool Tightened(QWidget *control, TFits fits) {
    const QFont original = control->font();
    auto *label = qobject_cast<QLabel *>(control);
    for (qreal spacing = -0.5; spacing >= TightestSpacing; spacing -= 0.5) {
        QFont tighter = original;
        tighter.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
        control->setFont(tighter);
        if (label)
            label->adjustSize();
        if (fits())
            return true;
    }
    control->setFont(original);
    if (label)
        label->adjustSize();
    return false;
}

// One control's lack of room made up; false when it had room.
bool MakeRoom(QWidget *control) {
    int lack = 0;
    if (auto *button = qobject_cast<QAbstractButton *>(control)) {
        lack = ButtonShortfall(button);
        if (lack > 0 && Tightened(control, [button] { return ButtonShortfall(button) == 0; }))
            return true;
        if (lack > 0) {
            const int edge = control->geometry().right() + 1;
            control->resize(control->width() + lack, control->height());
            ShiftAcross(control->parentWidget(), control, edge, lack);
        }
    } else if (auto *label = qobject_cast<QLabel *>(control); label && !label->text().isEmpty()) {
        const QWidget *next = nullptr;
        lack = LabelOverrun(label, next);
        if (lack > 0 &&
            Tightened(control, [label, &next] { return LabelOverrun(label, next) == 0; }))
            return true;
        if (lack > 0) {
            const int at = next->x(); // before the first row's shift moves it
            for (QWidget *row : AlikeRows(control->parentWidget()))
                ShiftAcross(row, nullptr, at, lack);
        } else if (control->geometry().right() >= control->parentWidget()->width())
            GrowToHoldChildren(control->parentWidget());
    }
    return lack > 0;
}
} // namespace

void FitCaptions(QWidget *window) {
    // Each pass makes up one lack; a control is never made smaller, so the passes end.
    const QList<QWidget *> controls = window->findChildren<QWidget *>();
    for (bool changed = true; changed;) {
        changed = false;
        for (QWidget *control : controls)
            changed = changed || MakeRoom(control);
    }
}
