#pragma once
// The "确定" and "取消" row the small dialogs share: two styled buttons of one
// size with stretches before, between and after them.
#include <QSize>

class QHBoxLayout;
class QPushButton;
class QWidget;

QHBoxLayout* MakeOkCancelRow(QWidget* parent, QSize size, QPushButton** ok, QPushButton** cancel);
