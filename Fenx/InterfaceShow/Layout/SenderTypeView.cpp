#include "SenderTypeView.h"

#include <QPainter>
#include <QPixmap>
#include <QVBoxLayout>

#include "CustomFont.h"
#include "CustomLabel.h"
#include "ISenderLogic.h"
#include "LayoutGlobal.h"
#include "ModuleDataLayout.h"
#include "StyleSheetDefine.h"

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
        case 6:
        case 7:
        case 14:
        case 18:
        case 22:
        case 30:
        case 34:
        case 38:
        case 45:
            return "SendingCard.png";
        case 8:
        case 21:
            return "Gestrin.png";
        case 16:
            return "Rostavel.png";
        case 17:
            return "Verrandel.png";
        case 27:
            return "Oskarel.png";
        case 35:
            return "Verrandel PRO.png";
        case 46:
            return "Oskarel PRO.png";
        default:
            return "Universal.png";
    }
}

void CSenderTypeView::UpdateSenderTypeInfo() {
    if (!g_pSenderLogic) return;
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
