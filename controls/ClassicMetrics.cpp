#include "ClassicMetrics.h"

#include <QProxyStyle>

namespace {
class TClassicMetricsStyle : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption *option,
                    const QWidget *widget) const override {
        switch (metric) {
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight:
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
            return 13;
        case PM_RadioButtonLabelSpacing:
        case PM_CheckBoxLabelSpacing:
            return 4;
        default:
            return QProxyStyle::pixelMetric(metric, option, widget);
        }
    }
};
} // namespace

QStyle *ClassicMetricsStyle() {
    // Lives as long as the program: the controls that use it may outlive any one window.
    static QStyle *const style = new TClassicMetricsStyle;
    return style;
}
