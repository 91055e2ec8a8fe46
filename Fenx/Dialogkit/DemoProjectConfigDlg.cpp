/*
 * Lets the user pick a sender model for a demo project. A menu choice changes only m_nSelected and
 * the shown text, and the project is not touched before OK. OK switches demo mode on, stores the
 * model's code, resets the current node selection if that code is new, then calls InitDemoData and
 * closes with 1.
 */
#include "DemoProjectConfigDlg.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include "CustomComboBox.h"
#include "CustomFont.h"
#include "DialogkitGlobal.h"
#include "ISenderLogic.h"
#include "ProjectData.h"
#include "RuntimeData.h"
#include "StyleSheetDefine.h"

using namespace Dialogkit;

namespace {

struct SModel {
    const char* name;
    int code;
};
// The position in this table is the index used by the menu actions, m_nSelected and ModelCode,
// whose bounds are written as plain numbers; a new entry means changing those too.
const SModel kModels[6] = {{"Gestrin", 21},   {"Oskarel PRO", 46},   {"Rostavel", 16},
                           {"Verrandel", 17}, {"Verrandel PRO", 35}, {"Yarrowin", 0x20002}};

}  // namespace

CDemoProjectConfigDlg::CDemoProjectConfigDlg(QWidget* parent) : CCustomDialog(parent) {
    setWindowTitle(tr("演示工程配置"));
    setFixedSize(285, 120);
    // The controls must exist first, since the next two calls use their pointers unchecked.
    InitControl();
    InitStyle();
    SetControlRect();
}

int CDemoProjectConfigDlg::ModelCode(int index) {
    // Index 0 and anything out of range give the first code: 4 gives 35, while 6 or -1 gives 21.
    return index >= 1 && index <= 5 ? kModels[index].code : kModels[0].code;
}

void CDemoProjectConfigDlg::InitControl() {
    m_pLabel = new QLabel(tr("主控类型"), this);
    m_pModel = new CCustomComboBox(this);
    m_pMenu = new QMenu(m_pModel);
    m_pMenu->setFixedWidth(160);
    for (int i = 0; i < 6; ++i) {
        QAction* action = m_pMenu->addAction(QString::fromLatin1(kModels[i].name));
        // i is captured by value, so each action keeps its own index after the loop ends.
        connect(action, &QAction::triggered, this, [this, i]() { ControlClicked(0, i); });
    }
    m_pModel->setMenu(m_pMenu);
    m_pModel->setText(QString::fromLatin1(kModels[0].name));
    m_pOk = new QPushButton(tr("确认"), this);
    m_pCancel = new QPushButton(tr("取消"), this);
    connect(m_pOk, &QPushButton::clicked, this, [this]() { ControlClicked(1, 0); });
    connect(m_pCancel, &QPushButton::clicked, this, [this]() { done(0); });
}

void CDemoProjectConfigDlg::InitStyle() {
    m_pLabel->setStyleSheet(GetFontStyleSheet(g_labelNoFrameStyle, "QLabel", 12));
    const QString button = GetFontStyleSheet(g_pushButtonStyle, "QPushButton", 12);
    m_pOk->setStyleSheet(button);
    m_pCancel->setStyleSheet(button);
    m_pMenu->setStyleSheet(GetFontStyleSheet(g_menuStyle, "QMenu", 12));
}

void CDemoProjectConfigDlg::SetControlRect() {
    m_pLabel->setFixedSize(90, 24);
    m_pModel->setFixedSize(160, 28);
    m_pOk->setFixedSize(80, 26);
    m_pCancel->setFixedSize(80, 26);
    auto* main = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    // Without spacing the label and the box take 90 + 160 = 250 of the 285 pixels, leaving the
    // rest to the margins.
    top->setSpacing(0);
    top->setContentsMargins(0, 0, 0, 0);
    top->addWidget(m_pLabel);
    top->addWidget(m_pModel);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_pOk);
    buttons->addStretch();
    buttons->addWidget(m_pCancel);
    buttons->addStretch();
    main->addLayout(top);
    main->addLayout(buttons);
}

void CDemoProjectConfigDlg::ControlClicked(int kind, int index) {
    if (kind == 0) {
        if (index < 0 || index > 5) return;
        m_pModel->setText(QString::fromLatin1(kModels[index].name));
        m_nSelected = index;
        return;
    }
    if (kind == 2) {
        done(0);
        return;
    }
    if (kind != 1) return;
    if (g_pProjectData) {
        g_pProjectData->SetDemoModeEnable(true);
        const int code = ModelCode(m_nSelected);
        // The comparison must come before SetDemoSenderType, or the change would go unnoticed and
        // the selection would stay on a node chosen under the previous type.
        if (code != g_pProjectData->GetDemoSenderType()) {
            if (g_pRuntimeData) {
                SNodeSelect node;
                node.nodeType = EnAllProcessorNode;
                node.nodeGroupIndex = node.nodeSenderIndex = node.nodeFiberIndex =
                    node.nodePortIndex = node.nodeSignalIndex = -1;
                // Its signal record starts with every field -1.
                g_pRuntimeData->SetCurSelectNode(node);
            }
            g_pProjectData->SetDemoSenderType(code);
        }
    }
    // Runs even when the type is unchanged, and only after mode and type are stored, so the demo
    // data is set up with both in place.
    if (g_pSenderLogic) g_pSenderLogic->InitDemoData();
    done(1);
}
