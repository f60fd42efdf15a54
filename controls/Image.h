// Image control: a widget that shows the picture it holds and offers a canvas to draw on it.
#pragma once

#include "Canvas.h"

#include <QImage>
#include <QWidget>

class TImage : public QWidget {
    Q_OBJECT
public:
    explicit TImage(QWidget *parent = nullptr);

    // The picture, created at the control's own size on first use; it keeps that size when the
    // control is resized later.
    QImage &Picture();
    void SetPicture(const QImage &image);
    // Canvas on the picture (created as above). Drawing on it schedules a repaint; call repaint()
    // to show the result at once.
    TCanvas &Canvas();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage FPicture;
    TCanvas FCanvas{FPicture};
};
