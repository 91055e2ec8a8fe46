/*
 * Lays out the command buttons of a processor tree and turns clicks and menu choices into signals;
 * it changes no tree itself. Two inputs decide which editing buttons can be pressed: the flags
 * taken over by updateControlStatus and the read-only flag, joined in ApplyEnables. The detect
 * button stands apart and follows SetDetecting. SetLanguage writes the texts and runs again when
 * detection starts or stops.
 */
#include "ProcessorTreeToolBar.h"

#include <QAction>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QMenu>

#include "CustomFont.h"
#include "ProcessorTreeDefine.h"
#include "StyleSheetDefine.h"
#include "ToolButton.h"

CProcessorTreeToolBar::CProcessorTreeToolBar(QWidget* parent) : QWidget(parent) {
    setFixedHeight(37);
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet("CProcessorTreeToolBar{background:rgb(48,48,48);}");
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 2, 6, 2);
    layout->setSpacing(4);
    // Each call appends to the layout, so the call order is the order on screen; Detect is made
    // after the stretch and sits at the right edge.
    auto make = [this, layout](const char* folder) {
        auto* b = new CToolButton(this);
        b->SetIcon(QString(":/TreeCtr/") + folder);
        b->setIconSize(QSize(24, 24));
        b->setFixedSize(30, 30);
        layout->addWidget(b);
        return b;
    };
    m_pAdd = make("Add");
    m_pRename = make("Rename");
    m_pDelete = make("Delete");
    m_pCut = make("Cut");
    m_pEdid = make("EDID");
    m_pCut->hide();
    m_pEdid->hide();
    layout->addStretch();
    m_pDetect = make("Detect");

    m_pAddMenu = new QMenu(this);
    m_pAddMenu->setStyleSheet(GetFontStyleSheet(g_menuStyle, "QMenu", 12));
    // The order must match kTexts in SetLanguage, which labels the actions by position: the third
    // entry, -1, gets the custom-add text.
    const struct { int count; } kItems[] = {{1}, {2}, {-1}, {-2}};
    for (const auto& item : kItems) {
        QAction* a = m_pAddMenu->addAction(QString());
        a->setData(item.count);
        connect(a, &QAction::triggered, this, [this, item] { emit AddNodes(item.count); });
    }
    m_pAdd->setMenu(m_pAddMenu);
    m_pAdd->setPopupMode(QToolButton::InstantPopup);
    connect(m_pRename, &QToolButton::clicked, this, &CProcessorTreeToolBar::RenameNode);
    connect(m_pDelete, &QToolButton::clicked, this, &CProcessorTreeToolBar::DeleteNodes);
    connect(m_pCut, &QToolButton::clicked, this, &CProcessorTreeToolBar::SignalCut);
    connect(m_pEdid, &QToolButton::clicked, this, &CProcessorTreeToolBar::SignalEdidSet);
    connect(m_pDetect, &QToolButton::clicked, this, [this] {
        if (!m_bDetecting) emit DetectSender();
    });
    // Writes to the buttons and the menu actions, so it has to come after they are made.
    SetLanguage();
    ApplyEnables();
}

void CProcessorTreeToolBar::SetLanguage() {
    static const char* const kTexts[] = {
        QT_TRANSLATE_NOOP("CProcessorTreeToolBar", "添加1个主控"),
        QT_TRANSLATE_NOOP("CProcessorTreeToolBar", "添加2个主控"),
        QT_TRANSLATE_NOOP("CProcessorTreeToolBar", "自定义添加"),
        QT_TRANSLATE_NOOP("CProcessorTreeToolBar", "添加分组"),
    };
    const auto actions = m_pAddMenu->actions();
    for (int i = 0; i < actions.size() && i < 4; ++i)
        actions[i]->setText(QCoreApplication::translate("CProcessorTreeToolBar", kTexts[i]));
    m_pAdd->setToolTip(tr("添加"));
    m_pRename->setToolTip(tr("重命名"));
    m_pDelete->setToolTip(tr("删除"));
    m_pCut->setToolTip(tr("裁剪"));
    m_pEdid->setToolTip("EDID");
    m_pDetect->setToolTip(m_bDetecting ? tr("正在检测...") : tr("检测主控"));
}

// The constructor assigns no keys; F2 and Delete are set by a call with false and cleared by a
// ban.
void CProcessorTreeToolBar::SetBanHotkeys(bool ban) {
    m_bBanHotkeys = ban;
    const auto buttons = {m_pAdd, m_pRename, m_pDelete, m_pDetect};
    for (CToolButton* b : buttons) b->setShortcut(QKeySequence());
    if (!ban) {
        m_pRename->setShortcut(QKeySequence(Qt::Key_F2));
        m_pDelete->setShortcut(QKeySequence(QKeySequence::Delete));
    }
}

void CProcessorTreeToolBar::SetSignalButtonsVisible(bool visible) {
    m_pCut->setVisible(visible);
    m_pEdid->setVisible(visible);
}

// Crop and EDID are switched off too, detect is not. The allowed flags stay as they were, so
// leaving read-only brings back the last status.
void CProcessorTreeToolBar::SetBtnReadOnly(bool readOnly) {
    m_bReadOnly = readOnly;
    ApplyEnables();
}

void CProcessorTreeToolBar::SetDetecting(bool detecting) {
    m_bDetecting = detecting;
    m_pDetect->setEnabled(!detecting);
    // Switches the detect tooltip between its running and idle text.
    SetLanguage();
}

void CProcessorTreeToolBar::updateControlStatus(QVariant status) {
    // Anything but the record keeps add, rename and delete and offers no
    // crop or EDID.
    if (status.userType() != qMetaTypeId<STreeControlShow>()) {
        // Only these two flags change: if the last record forbade delete, delete stays forbidden.
        m_bCutAllowed = false;
        m_bEdidAllowed = false;
        ApplyEnables();
        return;
    }
    const auto show = status.value<STreeControlShow>();
    m_bAddAllowed = show.bAddEnable;
    m_bRenameAllowed = show.bRenameEnable;
    m_bDeleteAllowed = show.bDeleteEnable;
    m_bCutAllowed = show.bSignalCutEnable;
    m_bEdidAllowed = show.bEdidEnable;
    ApplyEnables();
}

void CProcessorTreeToolBar::ApplyEnables() {
    m_pAdd->setEnabled(!m_bReadOnly && m_bAddAllowed);
    m_pRename->setEnabled(!m_bReadOnly && m_bRenameAllowed);
    m_pDelete->setEnabled(!m_bReadOnly && m_bDeleteAllowed);
    m_pCut->setEnabled(!m_bReadOnly && m_bCutAllowed);
    m_pEdid->setEnabled(!m_bReadOnly && m_bEdidAllowed);
}
