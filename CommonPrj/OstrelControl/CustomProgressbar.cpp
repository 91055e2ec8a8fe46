#include "CustomProgressbar.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace {
CCustomProgressbar::CreateHook& Hook() {
    static CCustomProgressbar::CreateHook hook;
    return hook;
}
}  // namespace

void CCustomProgressbar::SetCreateHook(CreateHook hook) {
    Hook() = std::move(hook);
}

CCustomProgressbar::CCustomProgressbar(QWidget* parent, const QString& title) : QDialog(parent) {
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setModal(true);
    setStyleSheet("QDialog{background:rgb(42,42,42);} QLabel{color:rgb(217,219,221);}");
    auto* layout = new QVBoxLayout(this);
    m_pTitle = new QLabel(title, this);
    layout->addWidget(m_pTitle);
    auto* row = new QHBoxLayout;
    m_pBar = new QProgressBar(this);
    m_pBar->setRange(0, 100);
    m_pBar->setValue(0);
    row->addWidget(m_pBar);
    m_pCancel = new QPushButton(QCoreApplication::translate("QObject", "取消"), this);
    m_pCancel->setObjectName("cancelButton");
    connect(m_pCancel, &QPushButton::clicked, this, &CCustomProgressbar::Cancel);
    row->addWidget(m_pCancel);
    layout->addLayout(row);
    m_watcher.pOwner = this;
    if (Hook()) Hook()(this);
}

CCustomProgressbar::~CCustomProgressbar() = default;

int CCustomProgressbar::GetValue() {
    return m_nValue;
}

void CCustomProgressbar::SetValue(int value) {
    value = std::clamp(value, 0, 100);
    if (value <= m_nValue) return;
    m_nValue = value;
    m_pBar->setValue(m_bEnded ? m_nValue : std::min(m_nValue, 99));
}

void CCustomProgressbar::End() {
    m_bEnded = true;
    m_nValue = 100;
    m_pBar->setValue(100);
    hide();
}

void CCustomProgressbar::SetRange(int low, int high) {
    m_watcher.rangeBegin = low;
    m_watcher.rangeEnd = high;
}

void CCustomProgressbar::SetRangeValue(int percentage) {
    const int low = std::max(1, int(m_watcher.rangeBegin));
    const int high = int(m_watcher.rangeEnd);
    const double step = double(high - low) * percentage / 100.0;
    SetValue(low + int(std::round(step)));  // std::round rounds half away from zero
}

void CCustomProgressbar::SetVisible(bool visible) {
    QDialog::setVisible(visible);
}

bool CCustomProgressbar::IsCanceled() {
    return m_bCanceled;
}

void CCustomProgressbar::Cancel() {
    m_bCanceled = true;
}

SProgressWatcherEx2* CCustomProgressbar::GetProgressWatcher() {
    return &m_watcher;
}

void CCustomProgressbar::SetCancelBtnEnable(bool enable) {
    m_pCancel->setEnabled(enable);
}
