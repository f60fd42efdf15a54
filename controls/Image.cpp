/*
 * Holds a picture and paints it at the control's top-left corner, and fills the rest with the
 * window background. Picture and Canvas create the picture on first use: white, at the control's
 * size, and only once that size is non-zero.
 */
#include "Image.h"

#include <QPainter>

TImage::TImage(QWidget *parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Drawing through the canvas only schedules a repaint.
    FCanvas.OnChange = [this] { update(); };
}

QImage &TImage::Picture() {
    if (FPicture.isNull() && width() > 0 && height() > 0) {
        FPicture = QImage(width(), height(), QImage::Format_RGB32);
        FPicture.fill(Qt::white);
    }
    return FPicture;
}

void TImage::SetPicture(const QImage &image) {
    FPicture = image;
    update();
}

TCanvas &TImage::Canvas() {
    Picture();
    return FCanvas;
}

void TImage::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    if (FPicture.isNull()) {
        painter.fillRect(rect(), palette().window());
        return;
    }
    painter.drawImage(0, 0, FPicture);
    // A picture smaller than the control leaves the rest to the background.
    const QRegion rest = QRegion(rect()) - QRegion(FPicture.rect());
    for (const QRect &r : rest)
        painter.fillRect(r, palette().window());
}
