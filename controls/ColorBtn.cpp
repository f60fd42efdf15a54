#include "ColorBtn.h"

#include <QEvent>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {

// The text of a string list as the toolkit compares lists: every line ended by CR LF.
QString StringsText(const QStringList &lines) {
    QString text;
    for (const QString &line : lines)
        text += line + QStringLiteral("\r\n");
    return text;
}

TColor ToTColor(const QColor &color) {
    return TColor(color.red()) | TColor(color.green()) << 8 | TColor(color.blue()) << 16;
}

} // namespace

TColorBtn::TColorBtn(QWidget *parent)
    : QPushButton(parent), TPointerAware(this, TParentRule::TellParentAfter) {
    // The face covers every pixel, so nothing needs to be cleared beneath it.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

template <typename T> void TColorBtn::Change(T &field, const T &value) {
    if (field == value)
        return;
    field = value;
    update();
}

void TColorBtn::SetCaptionLines(const QStringList &lines) {
    if (StringsText(lines) == StringsText(FCaptionLines))
        return;
    FCaptionLines = lines;
    update();
}

TColor TColorBtn::Color() const {
    return FColorSet || !parentWidget() ? FColor : ToTColor(FaceColor());
}

void TColorBtn::SetColor(TColor color) {
    // Compared with the colour in effect: setting the parent's colour keeps following the parent.
    if (color == Color())
        return;
    FColor = color;
    FColorSet = true;
    update();
}

QColor TColorBtn::FaceColor() const {
    const QWidget *parent = parentWidget();
    if (FColorSet || !parent)
        return ColorToQColor(FColor);
    return parent->palette().color(parent->backgroundRole());
}

void TColorBtn::SetCapAlignH(TNHAlignment value) {
    Change(FCapAlignH, value);
}
void TColorBtn::SetCapAlignV(TNVAlignment value) {
    Change(FCapAlignV, value);
}
void TColorBtn::SetButtonStyle(TButtonStyle value) {
    Change(FButtonStyle, value);
}
void TColorBtn::SetCapFixed(bool value) {
    Change(FCapFixed, value);
}
void TColorBtn::SetFocusline(bool value) {
    Change(FFocusline, value);
}
void TColorBtn::SetCapOffsetH(int value) {
    Change(FCapOffsetH, value);
}
void TColorBtn::SetCapOffsetV(int value) {
    Change(FCapOffsetV, value);
}
void TColorBtn::SetFrameColor(TColor value) {
    Change(FFrameColor, value);
}
void TColorBtn::SetEdgeHighlight(TColor value) {
    Change(FEdgeHighlight, value);
}
void TColorBtn::SetEdgeShadow(TColor value) {
    Change(FEdgeShadow, value);
}

QString TColorBtn::CaptionText() const {
    if (!text().isEmpty())
        return text();
    return FCaptionLines.join(QStringLiteral("\r\n"));
}

void TColorBtn::paintEvent(QPaintEvent *) {
    // Composed off-screen and drawn in one go, so the face never shows half-painted.
    const QImage face = RenderFace(isDown(), hasFocus());
    if (face.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(0, 0, face);
}

void TColorBtn::changeEvent(QEvent *event) {
    QPushButton::changeEvent(event);
    switch (event->type()) {
    case QEvent::EnabledChange:
        if (!isEnabled())
            FLButtonDown = false; // a disabled button never sees the release
        update();
        break;
    case QEvent::PaletteChange: // the parent's colour may have changed
    case QEvent::ParentChange:
        update();
        break;
    default:
        break;
    }
}

void TColorBtn::SetActiveLook(bool value) {
    Change(FActiveLook, value);
}

bool TColorBtn::event(QEvent *event) {
    // The focus may have moved inside the window while it was inactive, which no focus event
    // reports; the window's focus widget says who is the active button now.
    if (event->type() == QEvent::WindowActivate)
        SetActiveLook(window()->focusWidget() == this);
    return QPushButton::event(event);
}

void TColorBtn::focusInEvent(QFocusEvent *event) {
    QPushButton::focusInEvent(event);
    SetActiveLook(true);
}

void TColorBtn::focusOutEvent(QFocusEvent *event) {
    QPushButton::focusOutEvent(event);
    // When the whole window loses activation, or a popup opens, the button is still the active
    // one of its window: it keeps the look and only the focus line goes.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        SetActiveLook(false);
}

void TColorBtn::mousePressEvent(QMouseEvent *event) {
    if (event->button() == Qt::LeftButton)
        FLButtonDown = true;
    QPushButton::mousePressEvent(event);
}

void TColorBtn::mouseReleaseEvent(QMouseEvent *event) {
    if (event->button() == Qt::LeftButton)
        FLButtonDown = false;
    QPushButton::mouseReleaseEvent(event);
}

void TColorBtn::mouseDoubleClickEvent(QMouseEvent *event) {
    // The second press of a double click presses the button again, so a stepper button counts
    // both clicks.
    mousePressEvent(event);
}

bool TColorBtn::MouseEntering() {
    // Once per entry; but while the left button is held on the button, every enter counts.
    if (FMouseInside && !FLButtonDown)
        return false;
    FMouseInside = true;
    update();
    return true;
}

void TColorBtn::MouseLeaving() {
    FMouseInside = false;
    update();
}
