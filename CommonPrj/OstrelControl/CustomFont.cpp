/*
 * Maps one process-wide language ID to a font family and builds style sheets and text measures
 * from it. The ID is read at each call, so a sheet built before a language change keeps its old
 * font until it is built again.
 */
#include "CustomFont.h"

#include <QFont>
#include <QFontMetrics>
#include <QWidget>
#include <atomic>

namespace {
std::atomic<int> g_nLanguage{2052};
}

void SetLanguageType(int language) {
    g_nLanguage = language;
}

int GetLanguageType() {
    return g_nLanguage;
}

QString GetFontFamily() {
    switch (g_nLanguage.load()) {
        case 1033:
        case 1034:
        case 1036:
        case 1049:
        case 2070:
            return QStringLiteral("Segoe UI");
        case 1041:
            return QStringLiteral("Yu Gothic UI");
        case 1042:
            return QStringLiteral("Malgun Gothic");
        default:
            return QStringLiteral("Microsoft YaHei");
    }
}

// The font rule comes last so that it wins over a font set in an equally specific rule of the
// style.
QString GetFontStyleSheet(const QString& style, const QString& selector, int pixelSize) {
    if (style.isEmpty()) return QString();
    return style + selector + QString("{font:normal %1px %2;}").arg(pixelSize).arg(GetFontFamily());
}

QString ElideText(const QString& text, int width, QWidget*, Qt::TextElideMode mode) {
    QFont font(GetFontFamily());
    font.setPixelSize(12);
    return QFontMetrics(font).elidedText(text, mode, width);
}

int FitWidth(QWidget* control, int width) {
    if (!control) return width;
    // Applies the style sheet first; otherwise the hint could be measured in the unstyled font.
    control->ensurePolished();
    return qMax(width, control->sizeHint().width());
}
