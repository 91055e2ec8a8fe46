/*
 * Overrides the small icon size and passes every other metric on to the base style.
 */
#include "CustomIconStyle.h"

CCustomIconStyle::CCustomIconStyle(int iconSize) : m_nIconSize(iconSize) {}

int CCustomIconStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                                  const QWidget* widget) const {
    if (metric == PM_SmallIconSize) return m_nIconSize;
    return QProxyStyle::pixelMetric(metric, option, widget);
}
