/*
 * Turns a resource folder name into a style sheet that swaps the button's picture by state.
 */
#include "CustomImageButton.h"

namespace {
QString Url(const QString& set, const char* state) {
    return QString("image:url(:/%1/%2.svg);").arg(set, state);
}
}  // namespace

CCustomImageButton::CCustomImageButton(const QString& imageSet, QWidget* parent, bool checkable,
                                       bool disable, bool checked, bool hover)
    : QToolButton(parent), m_imageSet(imageSet) {
    setCheckable(checkable);
    setFocusPolicy(Qt::NoFocus);
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    setStyleSheet(StyleFor(imageSet, disable, checked, hover));
}

// The state rules are equally specific, so the later one wins: a checked button under the mouse
// shows its checked image, and a disabled one its disabled image. A state whose flag is false gets
// no rule and falls back to the normal image.
QString CCustomImageButton::StyleFor(const QString& set, bool disable, bool checked, bool hover) {
    QString s =
        "QToolButton{background:transparent; border:0px; padding:0px; " + Url(set, "Normal") + "}";
    if (hover) s += "QToolButton:hover{" + Url(set, "Hover") + "}";
    if (checked) s += "QToolButton:checked, QToolButton:pressed{" + Url(set, "Checked") + "}";
    if (disable) s += "QToolButton:disabled{" + Url(set, "Disable") + "}";
    return s;
}
