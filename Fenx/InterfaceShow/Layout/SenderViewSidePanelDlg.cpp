#include "SenderViewSidePanelDlg.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

#include "ConfigData.h"
#include "CustomFont.h"
#include "CustomGroupBox.h"
#include "CustomLabel.h"
#include "CustomSpinBox.h"
#include "DesignBackground.h"
#include "IQuarvelindLabel.h"
#include "ISenderLogic.h"
#include "LayoutGlobal.h"
#include "ModuleDataLayout.h"
#include "ModuleOperation.h"
#include "ProjectData.h"
#include "Sender.h"
#include "StyleSheetDefine.h"

using namespace layout;

namespace {
void HostRefresh(uint32_t mask) {
    if (g_pIQuarvelindLabel) g_pIQuarvelindLabel->RefreshWindow(mask, false, false, false);
}

SSenderViewState* ViewState() {
    return CModuleDataLayout::m_instance->GetSenderViewState();
}

EDesignSubDlg SubView() {
    return g_pRuntimeData ? g_pRuntimeData->GetDesignSubDlg() : enSingleSenderLayout;
}

int SenderCount() {
    return g_pProjectData ? g_pProjectData->GetSenderCount() : 0;
}
}  // namespace

CSenderViewSidePanelDlg::CSenderViewSidePanelDlg(QWidget* parent) : QWidget(parent) {
    InitControl();
    InitControlStyle();
    SetControlRect();
    SetConnection();
    RefreshControl();
}

void CSenderViewSidePanelDlg::InitControl() {
    m_pScroll = new QScrollArea(this);
    m_pContent = new QWidget(m_pScroll);
    m_pGroup = new QButtonGroup(this);
    const char* texts[3] = {QT_TRANSLATE_NOOP("CSenderViewSidePanelDlg", "概览视图"),
                            QT_TRANSLATE_NOOP("CSenderViewSidePanelDlg", "备份视图"),
                            QT_TRANSLATE_NOOP("CSenderViewSidePanelDlg", "布局视图")};
    for (int i = 0; i < 3; ++i) {
        m_pRadio[i] = new QRadioButton(tr(texts[i]), m_pContent);
        m_pGroup->addButton(m_pRadio[i], i);
    }
    m_pPin = new QToolButton(m_pContent);
    m_pPin->setCheckable(true);
    m_pPin->setFixedSize(26, 26);
    m_pPin->setEnabled(false);
    m_pBox[0] = new CCustomGroupBox(m_pContent);
    m_pBox[1] = new CCustomGroupBox(tr("主控信息"), m_pContent);
    m_pBox[2] = new CCustomGroupBox(tr("偏移"), m_pContent);
    m_pBox[3] = new CCustomGroupBox(tr("主控区域"), m_pContent);
    const char* labels[7] = {"", "X", "Y", "X", "Y", "W", "H"};
    for (int i = 0; i < 7; ++i) m_pLabel[i] = new CCustomLabel(labels[i], m_pContent);
    m_pOffsetX = new CCustomSpinBox(0, m_pContent);
    m_pOffsetX->SetMinMax(-2560, 131072);
    m_pOffsetY = new CCustomSpinBox(0, m_pContent);
    m_pOffsetY->SetMinMax(-2560, 16384);
    for (CCustomSpinBox* box : {m_pOffsetX, m_pOffsetY}) {
        box->setFixedSize(60, 24);
        box->setAlignment(Qt::AlignCenter);
    }
    for (QLineEdit*& edit : m_pArea) {
        edit = new QLineEdit(m_pContent);
        edit->setFixedSize(60, 24);
        edit->setAlignment(Qt::AlignCenter);
        edit->setEnabled(false);
    }
}

void CSenderViewSidePanelDlg::InitControlStyle() {
    for (QRadioButton* r : m_pRadio)
        r->setStyleSheet(GetFontStyleSheet(g_radioBtnStyle, "QRadioButton", 12));
    for (int i = 0; i < 7; ++i) {
        m_pLabel[i]->setStyleSheet(GetFontStyleSheet(g_labelNoFrameStyle, "QLabel", 12));
        if (i > 0) m_pLabel[i]->setAlignment(Qt::AlignCenter);
    }
    m_pLabel[0]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_pLabel[0]->setMaximumWidth(200);
    for (QLineEdit* edit : m_pArea)
        edit->setStyleSheet(GetFontStyleSheet(g_lineEditStyle, "QLineEdit", 12));
    m_pPin->setStyleSheet(
        "QToolButton{background:transparent;border:none;image:url(:/TreeCtr/Pin/Normal.svg);}"
        "QToolButton:hover{image:url(:/TreeCtr/Pin/Hover.svg);}"
        "QToolButton:disabled{image:url(:/TreeCtr/Pin/Disable.svg);}"
        "QToolButton:checked{image:url(:/TreeCtr/Pin/Selected.svg);}");
    m_pScroll->setFrameShape(QFrame::NoFrame);
    m_pScroll->setWidgetResizable(true);
    m_pScroll->setStyleSheet("QScrollArea{background:transparent;}");
    m_pScroll->verticalScrollBar()->setStyleSheet(g_scrollBarVer);
    m_pScroll->horizontalScrollBar()->setStyleSheet(g_scrollBarHor);
    m_pScroll->verticalScrollBar()->setFixedWidth(10);
    m_pScroll->horizontalScrollBar()->setFixedHeight(10);
    m_pScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* corner = new QLabel(m_pScroll);
    corner->setStyleSheet("QLabel{background:#2a2a2a;}");
    m_pScroll->setCornerWidget(corner);
    m_pContent->setAutoFillBackground(true);
    QPalette p = m_pContent->palette();
    p.setColor(QPalette::Window, QColor(42, 42, 42));
    m_pContent->setPalette(p);
}

void CSenderViewSidePanelDlg::SetControlRect() {
    m_pBox[0]->setContentsMargins(1, 5, 1, 5);
    auto* views = new QVBoxLayout(m_pBox[0]->GetMainView());
    views->setSpacing(10);
    views->setContentsMargins(0, 0, 0, 0);
    views->addWidget(m_pRadio[0]);
    auto* backupRow = new QHBoxLayout;
    backupRow->setContentsMargins(0, 0, 0, 0);
    backupRow->setSpacing(0);
    backupRow->addWidget(m_pRadio[1]);
    backupRow->addWidget(m_pPin, 0, Qt::AlignRight);
    views->addLayout(backupRow);
    views->addWidget(m_pRadio[2]);

    auto* info = new QHBoxLayout(m_pBox[1]->GetMainView());
    info->setContentsMargins(0, 0, 0, 0);
    info->addWidget(m_pLabel[0]);

    auto* offset = new QHBoxLayout(m_pBox[2]->GetMainView());
    offset->setSpacing(5);
    offset->setContentsMargins(0, 0, 0, 0);
    offset->addWidget(m_pLabel[1]);
    offset->addWidget(m_pOffsetX);
    offset->addWidget(m_pLabel[2]);
    offset->addWidget(m_pOffsetY);

    auto* area = new QGridLayout(m_pBox[3]->GetMainView());
    area->setSpacing(5);
    area->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < 4; ++i) {
        area->addWidget(m_pLabel[3 + i], i / 2, (i % 2) * 2);
        area->addWidget(m_pArea[i], i / 2, (i % 2) * 2 + 1);
    }

    auto* main = new QVBoxLayout(m_pContent);
    main->setContentsMargins(10, 10, 10, 10);
    for (CCustomGroupBox* box : m_pBox) main->addWidget(box);
    // The boxes grow with their contents only; the spare height is below.
    main->addStretch(1);
    m_pScroll->setWidget(m_pContent);
}

void CSenderViewSidePanelDlg::SetConnection() {
    connect(m_pGroup, &QButtonGroup::idClicked, this, &CSenderViewSidePanelDlg::DoRadioBtn);
    connect(m_pPin, &QToolButton::toggled, this, &CSenderViewSidePanelDlg::DoPin);
    for (CCustomSpinBox* box : {m_pOffsetX, m_pOffsetY})
        connect(box, &QDoubleSpinBox::textChanged, this,
                &CSenderViewSidePanelDlg::OffsetValueChange);
}

void CSenderViewSidePanelDlg::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    m_pScroll->setGeometry(rect());
    m_pContent->setFixedWidth(width());
}

void CSenderViewSidePanelDlg::RefreshWindow() {
    m_refresh.Mark(0, false);
    RefreshControl();
}

void CSenderViewSidePanelDlg::SetShowView(EDesignSubDlg view) {
    if (!g_pRuntimeData || view == SubView()) return;
    if (view == enBackupSenders) CModuleDataLayout::m_instance->DetectAddMBSender();
    if (view != enSingleSenderLayout) ViewState()->m_eSubView = view;
    m_pPin->setEnabled(view == enBackupSenders);
    g_pRuntimeData->SetSpecialOpType(eSot_Normal);
    g_pRuntimeData->SetDesignSubDlg(view);
    HostRefresh(0xD000);
}

void CSenderViewSidePanelDlg::DoRadioBtn(int id) {
    if (!g_pRuntimeData) return;
    if (id == 1) {
        g_pRuntimeData->SetBackupInfoChange(false);
        m_bLayoutView = false;
        SetShowView(enBackupSenders);
        RefreshControl();
        return;
    }
    if (id != 0 && id != 2) {
        RefreshControl();
        return;
    }
    if (ViewState()->m_bPinned) return;
    if (!CModuleOperation::m_pInstance->DesignLeavaTipApply()) {
        const QSignalBlocker block(m_pGroup);
        m_pRadio[1]->setChecked(true);
        return;
    }
    const EDesignSubDlg target = id == 0 ? enSenderTypeInfo : enMultiSendersLayout;
    g_pRuntimeData->SetBackupInfoChange(false);
    m_bLayoutView = id == 2;
    if (SubView() != target) {
        ViewState()->m_eSubView = target;
        m_pPin->setEnabled(false);
        g_pRuntimeData->SetSpecialOpType(eSot_Normal);
        g_pRuntimeData->SetDesignSubDlg(target);
        HostRefresh(0xD000);
    }
    RefreshControl();
}

void CSenderViewSidePanelDlg::DoPin(bool pinned) {
    ViewState()->m_bPinned = pinned;
    m_pRadio[0]->setCheckable(!pinned);
    m_pRadio[2]->setCheckable(!pinned);
}

void CSenderViewSidePanelDlg::RefreshControl() {
    m_bRefreshing = true;
    m_bLayoutView = false;
    SSenderViewState* state = ViewState();
    if (!state->m_bPinned) {
        m_pRadio[0]->setCheckable(true);
        m_pRadio[2]->setCheckable(true);
    }
    switch (SubView()) {
        case enSenderTypeInfo:
            m_pRadio[0]->setChecked(true);
            break;
        case enBackupSenders:
            m_pRadio[1]->setChecked(true);
            break;
        case enMultiSendersLayout:
            m_pRadio[2]->setChecked(true);
            m_bLayoutView = true;
            break;
        default:
            break;
    }
    const int n = SenderCount();
    if (n <= 1) state->m_bPinned = false;
    m_pPin->setEnabled(SubView() == enBackupSenders);
    {
        const QSignalBlocker block(m_pPin);
        m_pPin->setChecked(state->m_bPinned);
    }
    DoPin(state->m_bPinned);
    m_pPin->setVisible(n > 1);

    const int cur = g_pProjectData ? g_pProjectData->GetCurSenderIndex() : -1;
    if (cur < 0 || cur >= n) {
        m_pLabel[0]->setText(tr("请选择主控！"));
        for (QLineEdit* edit : m_pArea) edit->clear();
    } else {
        const QString name = g_pSenderLogic ? g_pSenderLogic->GetShowSenderName(cur, true) : "";
        m_pLabel[0]->setText(
            ElideText(QString("%1.%2").arg(cur + 1).arg(name), 170, m_pLabel[0], Qt::ElideMiddle));
        UpdateEditValue();
    }
    const bool locked = IsPageLocked();
    m_pOffsetX->setEnabled(!locked);
    m_pOffsetY->setEnabled(!locked);
    for (CCustomGroupBox* box : m_pBox) box->setEnabled(!locked);
    for (int i = 1; i < 4; ++i) m_pBox[i]->setVisible(m_bLayoutView);
    m_bRefreshing = false;
}

void CSenderViewSidePanelDlg::UpdateEditValue() {
    CSender* s =
        g_pProjectData ? g_pProjectData->GetSender(g_pProjectData->GetCurSenderIndex()) : nullptr;
    if (!s) return;
    // An empty bound stays empty when shifted: W and H read 0.
    const QSize offset = s->GetOffset();
    const QRect area = s->GetBound().translated(offset.width(), offset.height());
    const bool wasRefreshing = m_bRefreshing;
    m_bRefreshing = true;
    m_pOffsetX->setValue(offset.width());
    m_pOffsetY->setValue(offset.height());
    m_bRefreshing = wasRefreshing;
    m_pArea[0]->setText(QString::number(area.left()));
    m_pArea[1]->setText(QString::number(area.top()));
    m_pArea[2]->setText(QString::number(area.right() - area.left() + 1));
    m_pArea[3]->setText(QString::number(area.bottom() - area.top() + 1));
}

void CSenderViewSidePanelDlg::OffsetValueChange() {
    if (m_bRefreshing || !g_pProjectData) return;
    CSender* s = g_pProjectData->GetCurrentSender();
    if (!s) return;
    CDesignBackground* bg = g_pRuntimeData ? g_pRuntimeData->GetDesignBackground() : nullptr;
    const QSize max = bg ? bg->GetBackgroundMaxSize() : QSize(131072, 16384);
    const QRect bound = s->GetBound();
    // The far edge adds the area's width to the offset alone.
    auto fit = [](int v, int near, int far, int limit) {
        if (v + near < 0) return -near;
        if ((far - near) + v + 1 > limit) return limit - (far - near + 1);
        return v;
    };
    const int typedX = int(m_pOffsetX->value()), typedY = int(m_pOffsetY->value());
    const int x = fit(typedX, bound.left(), bound.right(), max.width());
    const int y = fit(typedY, bound.top(), bound.bottom(), max.height());
    m_bRefreshing = true;
    if (x != typedX) m_pOffsetX->setValue(x);
    if (y != typedY) m_pOffsetY->setValue(y);
    m_bRefreshing = false;
    s->SetOffset(QSize(x, y));
    UpdateEditValue();
    HostRefresh(0x4000);
}
