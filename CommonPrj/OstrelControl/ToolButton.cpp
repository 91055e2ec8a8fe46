#include "ToolButton.h"

#include <QIcon>

#include "StyleSheetDefine.h"

CToolButton::CToolButton(QWidget* parent) : QToolButton(parent) {
    setAutoRaise(true);
    setFocusPolicy(Qt::NoFocus);
    setStyleSheet(g_iconToolStyle);
}

void CToolButton::SetIcon(const QString& folder) {
    QIcon icon;
    icon.addFile(folder + "/Normal.svg", QSize(32, 32), QIcon::Normal);
    icon.addFile(folder + "/Disable.svg", QSize(32, 32), QIcon::Disabled);
    setIcon(icon);
    setIconSize(QSize(32, 32));
}
