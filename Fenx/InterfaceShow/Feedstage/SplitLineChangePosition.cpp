/*
 * Builds a small dialog around one number field and moves the selected reference line of the
 * current sender when OK is clicked. SetControlStatus runs once in the constructor: it reads the
 * selection, finds the index of the line at that position and fills the label and the field.
 * OnValueChanged then keeps typed values within the canvas, and OnOk passes index and value to
 * g_pModuleDataFeedstage. The sender index is looked up anew at each step, while direction and
 * line index stay as read at construction.
 */
#include "SplitLineChangePosition.h"

#include <QGridLayout>
#include <QPushButton>

#include "CustomFont.h"
#include "CustomLabel.h"
#include "CustomSpinBoxEx.h"
#include "FeedstageGlobal.h"
#include "ModuleDataFeedstage.h"
#include "ProjectData.h"
#include "StyleSheetDefine.h"

using namespace feedstage;

namespace {
int CurSender() {
    return g_pProjectData ? g_pProjectData->GetCurSenderIndex() : -1;
}
// Shared by every instance: the correction writes the field again.
bool s_bCorrecting = false;
}  // namespace

CSplitLineChangePosition::CSplitLineChangePosition(QWidget* parent) : CCustomDialog(parent, false) {
    setWindowTitle(tr("重设参考线位置"));
    setFixedSize(276, 105);
    m_pLabel = new CCustomLabel(this);
    m_pLabel->setFixedHeight(24);
    m_pLabel->setStyleSheet(GetFontStyleSheet(g_labelNoFrameStyle, "QLabel", 12));
    m_pLabel->setAlignment(Qt::AlignCenter);
    m_pPos = new CCustomSpinBoxEx(this);
    m_pPos->setFixedSize(70, 24);
    m_pPos->setStyleSheet(GetFontStyleSheet(g_spinBoxStyle, "QSpinBox", 12));
    m_pPos->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_pOk = new QPushButton(tr("确定"), this);
    m_pOk->setFixedHeight(24);
    m_pOk->setStyleSheet(GetFontStyleSheet(g_pushButtonStyle, "QPushButton", 12));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(20, 20, 20, 20);
    grid->setSpacing(20);
    const int stretch[] = {60, 120, 15, 65};
    for (int c = 0; c < 4; ++c) grid->setColumnStretch(c, stretch[c]);
    grid->addWidget(m_pLabel, 0, 0, 1, 2);
    grid->addWidget(m_pPos, 0, 2, 1, 2);
    grid->addWidget(m_pOk, 1, 1, 1, 2);
    SetControlStatus();
    // Connected after SetControlStatus, so the first fill of the field cannot reach
    // OnValueChanged.
    connect(m_pPos, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &CSplitLineChangePosition::OnValueChanged);
    connect(m_pOk, &QPushButton::clicked, this, &CSplitLineChangePosition::OnOk);
}

void CSplitLineChangePosition::SetControlStatus() {
    m_bHori = false;
    m_nSelectPos = -1;
    const int s = CurSender();
    CModuleDataFeedstage* data = g_pModuleDataFeedstage;
    if (data) data->GetSelectSplitLine(s, 0, m_bHori, m_nSelectPos);
    const QSize canvas = data ? data->GetEffectiveCanvasSize(s) : QSize();
    const int W = canvas.isValid() ? canvas.width() : 0, H = canvas.isValid() ? canvas.height() : 0;
    m_pPos->SetMinMax(0, 10 * (m_bHori ? W : H));
    m_pPos->setRange(0, 10 * (m_bHori ? W : H));
    // Lines are moved by index, but the selection is known by position, so the first line at that
    // position is taken. With lines at 300, 600 and 900 and 600 selected, the index is 1 and the
    // label reads 2; without a match it stays -1 and the label reads 0.
    m_nLineIndex = -1;
    int hori = 0, vert = 0;
    if (data) {
        data->GetSplitLineCount(s, 0, hori, vert);
        const int n = m_bHori ? hori : vert;
        for (int k = 0; k < n; ++k)
            if (data->GetSplitLinePosition(s, 0, m_bHori, k) == m_nSelectPos) {
                m_nLineIndex = k;
                break;
            }
    }
    m_pLabel->setText((m_bHori ? tr("水平参考线%1") : tr("垂直参考线%1")).arg(m_nLineIndex + 1));
    s_bCorrecting = true;
    m_pPos->setValue(m_nSelectPos);
    s_bCorrecting = false;
}

void CSplitLineChangePosition::OnValueChanged(int value) {
    if (s_bCorrecting) return;
    const QSize canvas = g_pModuleDataFeedstage
                             ? g_pModuleDataFeedstage->GetEffectiveCanvasSize(CurSender())
                             : QSize();
    // A horizontal line moves along the height, a vertical one along the width. On a 1920 x 1080
    // canvas a horizontal line set to 1500 is put back to 1080; without a valid canvas the bound
    // is 0.
    const int bound = canvas.isValid() ? (m_bHori ? canvas.height() : canvas.width()) : 0;
    const int corrected = qBound(0, value, bound);
    if (corrected == value) return;
    s_bCorrecting = true;
    m_pPos->setValue(corrected);
    s_bCorrecting = false;
}

void CSplitLineChangePosition::OnOk() {
    const int s = CurSender();
    const int value = m_pPos->value();
    if (g_pModuleDataFeedstage) {
        g_pModuleDataFeedstage->MoveSplitLine(s, 0, m_bHori, m_nLineIndex, value);
        // The selection is kept by position, so it has to follow the move, or it would still name
        // the place the line has left.
        g_pModuleDataFeedstage->SetSelectSplitLine(s, 0, m_bHori, value);
    }
    done(1);
}
