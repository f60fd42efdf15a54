// Push button that paints its whole face itself: colour, aligned caption, edge style, focus line.
// Focus, tab order, Space and the click itself stay those of the toolkit's button. It reports
// the pointer entering and leaving it, and then tells its parent too (see PointerAware.h).
#pragma once

#include "PointerAware.h"
#include "TColor.h"

#include <QImage>
#include <QPushButton>
#include <QStringList>

enum class TNHAlignment { haLeft, haCenter, haRight };
enum class TNVAlignment { vaTop, vaCenter, vaBottom };
enum class TButtonStyle { bsStd, bsIELike, bsNone };

class TColorBtn : public QPushButton, public TPointerAware {
    Q_OBJECT
public:
    explicit TColorBtn(QWidget *parent = nullptr);

    // Every setter does nothing when the value is unchanged, else stores it and repaints.
    const QStringList &CaptionLines() const { return FCaptionLines; }
    void SetCaptionLines(const QStringList &lines);
    // Until it is set to another colour, the face takes the parent's background colour and
    // follows its changes.
    TColor Color() const;
    void SetColor(TColor color);
    TNHAlignment CapAlignH() const { return FCapAlignH; }
    void SetCapAlignH(TNHAlignment value);
    TNVAlignment CapAlignV() const { return FCapAlignV; }
    void SetCapAlignV(TNVAlignment value);
    TButtonStyle ButtonStyle() const { return FButtonStyle; }
    void SetButtonStyle(TButtonStyle value);
    bool CapFixed() const { return FCapFixed; }
    void SetCapFixed(bool value);
    bool Focusline() const { return FFocusline; }
    void SetFocusline(bool value);
    int CapOffsetH() const { return FCapOffsetH; }
    void SetCapOffsetH(int value);
    int CapOffsetV() const { return FCapOffsetV; }
    void SetCapOffsetV(int value);
    TColor FrameColor() const { return FFrameColor; }
    void SetFrameColor(TColor value);
    TColor EdgeHighlight() const { return FEdgeHighlight; }
    void SetEdgeHighlight(TColor value);
    TColor EdgeShadow() const { return FEdgeShadow; }
    void SetEdgeShadow(TColor value);

    // OnMouseEnter and OnMouseLeave come from TPointerAware.

    // The face as paintEvent draws it for the given pressed and focused states (the active look
    // and the hover state are the button's own). Null for a button without area.
    QImage RenderFace(bool Pressed, bool Focused) const;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    bool MouseEntering() override;
    void MouseLeaving() override;

private:
    template <typename T> void Change(T &field, const T &value);
    void SetActiveLook(bool value);
    QColor FaceColor() const;
    QString CaptionText() const;

    QStringList FCaptionLines;
    bool FColorSet = false;
    TColor FColor = clWindow;
    TNHAlignment FCapAlignH = TNHAlignment::haCenter;
    TNVAlignment FCapAlignV = TNVAlignment::vaCenter;
    TButtonStyle FButtonStyle = TButtonStyle::bsStd;
    bool FCapFixed = true;
    bool FFocusline = true;
    int FCapOffsetH = 0;
    int FCapOffsetV = 0;
    TColor FFrameColor = clWindowFrame;
    TColor FEdgeHighlight = clBtnHighlight;
    TColor FEdgeShadow = clBtnShadow;

    bool FActiveLook = false;  // the button is the active one of its window: it has the focus
    bool FMouseInside = false; // the pointer is over the button
    bool FLButtonDown = false; // the left button went down on this button and is still held
};
