/*
 * Builds a bar of one text and two mode buttons and turns a click into ButtonClicked with the
 * button's number. The constructor fills the texts through SetLanguage, which can be called again
 * after a language change, and ends by hiding the bar.
 */
#include "GlobalTipsInfo.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "CustomFont.h"
#include "StyleSheetDefine.h"

CGlobalTipsInfo::CGlobalTipsInfo(QWidget* parent) : QWidget(parent) {
    setObjectName("GlobalTipsInfo");
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet("#GlobalTipsInfo{background:rgb(60,50,30);border:1px solid rgb(150,120,40);}");
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(10, 4, 10, 4);
    m_pText = new QLabel(this);
    m_pText->setStyleSheet(GetFontStyleSheet(g_labelNoFrameStyle, "QLabel", 12));
    m_pVideo = new QPushButton(this);
    m_pBypass = new QPushButton(this);
    // Stretch 1 gives the text the spare width and pushes the buttons to the right edge.
    layout->addWidget(m_pText, 1);
    for (QPushButton* b : {m_pVideo, m_pBypass}) {
        b->setStyleSheet(GetFontStyleSheet(g_pushButtonStyle, "QPushButton", 12));
        layout->addWidget(b);
    }
    // The numbers agree with GetButton: 0 video, 1 bypass.
    connect(m_pVideo, &QPushButton::clicked, this, [this] { emit ButtonClicked(0); });
    connect(m_pBypass, &QPushButton::clicked, this, [this] { emit ButtonClicked(1); });
    SetLanguage();
    hide();
}

void CGlobalTipsInfo::SetLanguage() {
    m_pText->setText(tr("光纤收发器模式已开启，无法进行其他操作。"));
    m_pVideo->setText(tr("视频处理器模式"));
    m_pBypass->setText(tr("Bypass模式"));
}

QString CGlobalTipsInfo::GetText() const {
    return m_pText->text();
}
