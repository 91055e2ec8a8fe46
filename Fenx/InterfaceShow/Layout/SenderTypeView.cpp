#include "SenderTypeView.h"

#include <QPainter>
#include <QPixmap>
#include <QVBoxLayout>

#include "CustomFont.h"
#include "CustomLabel.h"
#include "ISenderLogic.h"
#include "LayoutGlobal.h"
#include "ModuleDataLayout.h"
#include "ProjectData.h"
#include "StyleSheetDefine.h"
#include "SendCardTypeDefine.h"

using namespace layout;

CSenderTypeView::CSenderTypeView(QWidget* parent) : QWidget(parent) {
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(18, 18, 18));
    setPalette(p);
    auto* box = new QVBoxLayout(this);
    box->setAlignment(Qt::AlignCenter);
    box->addStretch();
    for (int i = 0; i < 3; ++i) {
        m_pLabel[i] = new CCustomLabel(this);
        m_pLabel[i]->setAlignment(Qt::AlignCenter);
        m_pLabel[i]->setStyleSheet(
            GetFontStyleSheet(g_labelNoFrameStyle, "QLabel", i == 0 ? 14 : 12));
        box->addWidget(m_pLabel[i], 0, Qt::AlignCenter);
    }
    box->addStretch();
    UpdateSenderTypeInfo();
}

QString CSenderTypeView::PictureFile(bool processorV, uint32_t model) {
    if (processorV) {
        switch (model) {
            case 0x20004:
                return "Xantrel-7U.png";
            case 0x20003:
                return "Xantrel-4U.png";
            case 0x20002:
                return "Yarrowin.png";
            default:
                return "Universal.png";
        }
    }
    switch (model) {
        case SEND_CARD_TYPE_Tolvern:
        case SEND_CARD_TYPE_Brennick:
        case SEND_CARD_TYPE_Dunvorra:
        case SEND_CARD_TYPE_Frambel:
        case SEND_CARD_TYPE_FrambelEx:
        case SEND_CARD_TYPE_Zembrol:
        case SEND_CARD_TYPE_Casselin:
        case SEND_CARD_TYPE_Abrevane:
        case SEND_CARD_TYPE_Kaldrin:
            return "SendingCard.png";
        case SEND_CARD_TYPE_Gestrin:
        case SEND_CARD_TYPE_GestrinEx:
            return "Gestrin.png";
        case SEND_CARD_TYPE_Rostavel:
            return "Rostavel.png";
        case SEND_CARD_TYPE_Verrandel:
            return "Verrandel.png";
        case SEND_CARD_TYPE_Oskarel:
            return "Oskarel.png";
        case SEND_CARD_TYPE_VerrandelPRO:
            return "Verrandel PRO.png";
        case SEND_CARD_TYPE_OskarelPRO:
            return "Oskarel PRO.png";
        default:
            return "Universal.png";
    }
}

void CSenderTypeView::UpdateSenderTypeInfo() {
    if (!g_pSenderLogic) return;
    // The demo set answers a model even for a project without senders: an
    // empty project shows no sender box, only how to get one.
    if (!g_pProjectData || g_pProjectData->GetSenderCount() == 0) {
        m_picture.clear();
        m_pLabel[0]->clear();
        m_pLabel[1]->clear();
        m_pLabel[2]->setText(tr("工程中没有主控。请在“设备信息”页面探测设备。"));
        return;
    }
    const int reference = g_pSenderLogic->GetFirstONScIndex();
    const uint32_t model = g_pSenderLogic->GetSenderTypeValue(reference);
    m_picture = ":/SenderDisplay/" + PictureFile(g_pSenderLogic->IsProcessorV(), model);
    m_pLabel[1]->setPixmap(QPixmap(m_picture));
    QList<int> selected;
    CModuleDataLayout::m_instance->GetSelSenderArray(selected);
    int online = 0;
    for (int s : selected) online += g_pSenderLogic->IsSenderOnline(s) ? 1 : 0;
    m_pLabel[2]->setText(tr("总共: %1   在线: %2  离线:  %3")
                             .arg(selected.size())
                             .arg(online)
                             .arg(selected.size() - online));
    m_pLabel[0]->setText(g_pSenderLogic->GetSenderTypeName(reference, false));
}

void CSenderTypeView::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
}

void CSenderTypeView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
}
