// The original toolkit's metrics for radio buttons and check boxes: a 13-pixel indicator with
// 4 pixels before the caption. The form gives these controls fixed sizes made for them; with
// the wider indicator and spacing of Qt's own styles the captions "3" and "5" would be cut.
#pragma once

class QStyle;

// One style for every such control; made on first use, after the application.
QStyle *ClassicMetricsStyle();
