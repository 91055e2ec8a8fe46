/*
 * Lets the user pick a row and column count in two spin boxes and accepts the pair only if the
 * product stays within kMaxSplits. The constructor builds the controls and fills them from the
 * given counts; OkCliecked checks and stores the new pair before closing. The caller reads the
 * pair through GetRowCol once the dialog has ended with 1.
 */
#include "OutputSplitDlg.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "CustomFont.h"
#include "CustomMessageBox.h"
#include "CustomSpinBox.h"
#include "StyleSheetDefine.h"

namespace {
// Most windows a processor output canvas can be split into.
constexpr int kMaxSplits = 32;
}  // namespace

COutputSplitDlg::COutputSplitDlg(int rows, int cols, QWidget* parent)
    : CCustomDialog(parent, false), m_nRows(rows), m_nCols(cols) {
    setWindowTitle(tr("输出分割"));
    setFixedSize(330, 110);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(20, 20, 20, 20);
    outer->setSpacing(20);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);
    auto label = [this](const QString& text) {
        auto* l = new QLabel(text, this);
        l->setStyleSheet(GetFontStyleSheet(g_labelNoFrameStyle, "QLabel", 12));
        return l;
    };
    m_pRows = new CCustomSpinBox(0, this);
    m_pCols = new CCustomSpinBox(0, this);
    for (CCustomSpinBox* box : {m_pRows, m_pCols}) {
        box->setFixedSize(80, 24);
        // Each direction alone may go up to 16, so this range still allows 256 windows; the
        // product is checked separately in OkCliecked.
        box->SetMinMax(1, 16);
    }
    row->addWidget(label(tr("行")), 50, Qt::AlignCenter);
    row->addWidget(m_pRows, 80, Qt::AlignCenter);
    row->addWidget(label(tr("列")), 50, Qt::AlignCenter);
    row->addWidget(m_pCols, 80, Qt::AlignCenter);
    outer->addLayout(row);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(30);
    m_pOk = new QPushButton(tr("确定"), this);
    m_pCancel = new QPushButton(tr("取消"), this);
    buttons->addStretch();
    for (QPushButton* b : {m_pOk, m_pCancel}) {
        b->setFixedSize(80, 24);
        b->setStyleSheet(GetFontStyleSheet(g_pushButtonStyle, "QPushButton", 12));
        buttons->addWidget(b);
    }
    buttons->addStretch();
    outer->addLayout(buttons);
    connect(m_pOk, &QPushButton::clicked, this, &COutputSplitDlg::OkCliecked);
    connect(m_pCancel, &QPushButton::clicked, this, [this] { done(0); });
    SetControlStatus();
}

// Answers the stored pair, not what the boxes show: after a cancel it is still the pair passed to
// the constructor.
void COutputSplitDlg::GetRowCol(int& rows, int& cols) const {
    rows = m_nRows;
    cols = m_nCols;
}

void COutputSplitDlg::SetControlStatus() {
    m_pRows->setValue(m_nRows);
    m_pCols->setValue(m_nCols);
}

void COutputSplitDlg::OkCliecked() {
    const int rows = static_cast<int>(m_pRows->value());
    const int cols = static_cast<int>(m_pCols->value());
    // 16 x 2 gives 32 and passes, 16 x 3 gives 48 and is refused. The early return keeps the
    // dialog open with the entered values and leaves the stored pair untouched.
    if (rows * cols > kMaxSplits) {
        CCustomMessageBox::information(this, tr("行列乘积大于最大值32，请重新设置。"));
        return;
    }
    m_nRows = rows;
    m_nCols = cols;
    done(1);
}
