/*
 * Runs the dialog that stores a preset scene. LoadData first fixes the sender and the mode:
 * automatic, where the processor picks the number, or manual, where the user picks an entry that
 * may be free or in use. The controls, the warning and the height follow from that data, and
 * choosing another entry refreshes them. SaveScene sends the name and the colour option, then
 * re-reads the processor and closes.
 */
#include "SceneSaveDlg.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSysInfo>
#include <QTextCodec>
#include <QVBoxLayout>
#include <algorithm>

#include "CustomComboBox.h"
#include "CustomFont.h"
#include "CustomMessageBox.h"
#include "FeedstageData.h"
#include "FeedstageGlobal.h"
#include "IFeedstageLogic.h"
#include "ISenderLogic.h"
#include "PageDetect.h"
#include "ProcessorVDefine.h"
#include "ProjectData.h"
#include "ResultCode.h"
#include "StyleSheetDefine.h"

using namespace feedstage;

namespace {
// No processor keeps more scenes than this; a larger answer is bounded.
constexpr int kMaxScenes = 1024;
}  // namespace

// LoadData comes first because the number menu is built from m_nMax and the layout depends on the
// mode.
CSceneSaveDlg::CSceneSaveDlg(QWidget* parent) : CCustomDialog(parent, false) {
    setFixedSize(360, 160);
    LoadData();
    InitControl();
    SetControlRect();
    SetControlStatus();
}

void CSceneSaveDlg::LoadData() {
    m_nSender = g_pProjectData ? g_pProjectData->GetCurSenderIndex() : -1;
    m_bAuto = g_pSenderLogic && g_pSenderLogic->IsSupportMoreThan16Scenes(m_nSender);
    m_nMax = g_pFeedstageLogic
                 ? std::clamp(g_pFeedstageLogic->GetPresetSceneMaxCount(m_nSender), 0, kMaxScenes)
                 : 0;
    // In automatic mode these entries all stay not valid, so EntryValid is false there and no
    // overwrite question is asked.
    m_entries.assign(size_t(m_nMax), SEntry());
    if (!g_pFeedstageLogic) return;
    if (m_bAuto) {
        std::vector<int> list;
        // Full when the reported count equals the limit; the confirm button is then disabled.
        m_bAllUsed = g_pFeedstageLogic->GetPresetSceneCount(m_nSender, list) == m_nMax;
    } else {
        for (int i = 0; i < m_nMax; ++i) {
            if (!g_pFeedstageLogic->IsPresetValid(m_nSender, i)) continue;
            // The logic lists scenes by position i, while entries are indexed by scene number d: a
            // scene at position 0 with number 3 fills entry 3, which the user sees as 4. Numbers
            // outside the list are skipped.
            const int d = g_pFeedstageLogic->GetPresetSceneNumber(m_nSender, i);
            if (d < 0 || d >= m_nMax) continue;
            SEntry& e = m_entries[size_t(d)];
            e.number = d;
            e.valid = true;
            e.colorBright = g_pFeedstageLogic->GetPresetColorBright(m_nSender, i);
            if (g_pSenderLogic)
                e.name = g_pSenderLogic->GetSenderPresetName(m_nSender, d, false, i);
        }
    }
    // Preselects the first free entry: with 0 and 1 in use it is 2, shown as 3. When all are in
    // use it stays 0, and saving there asks before overwriting.
    m_nSelected = 0;
    for (int i = 0; i < m_nMax; ++i)
        if (!m_entries[size_t(i)].valid) {
            m_nSelected = i;
            break;
        }
}

void CSceneSaveDlg::InitControl() {
    const QString labelStyle = GetFontStyleSheet(g_labelNoFrameStyle, "QLabel", 12);
    m_pNumberLabel = new QLabel(tr("序号"), this);
    m_pNameLabel = new QLabel(tr("名称"), this);
    for (QLabel* l : {m_pNumberLabel, m_pNameLabel}) {
        l->setFixedSize(50, 24);
        l->setAlignment(Qt::AlignCenter);
        l->setStyleSheet(labelStyle);
    }
    m_pNumber = new CCustomComboBox(this);
    m_pMenu = new QMenu(m_pNumber);
    m_pMenu->setStyleSheet(GetFontStyleSheet(g_menuStyle, "QMenu", 12));
    for (int n = 1; n <= m_nMax; ++n) m_pMenu->addAction(QString::number(n));
    m_pNumber->SetMenu(m_pMenu, true, false, true);
    // k counts from 0 and is the entry index, while the menu text counts from 1.
    for (int k = 0; k < m_pMenu->actions().size(); ++k)
        connect(m_pMenu->actions().at(k), &QAction::triggered, this, [this, k] { SelectEntry(k); });
    m_pName = new QLineEdit(this);
    m_pName->setFixedHeight(24);
    // Counts characters; the device name is bounded in bytes when SaveScene converts it.
    m_pName->setMaxLength(64);
    m_pName->setStyleSheet(GetFontStyleSheet(g_lineEditStyleLeft, "QLineEdit", 12));
    m_pColor = new QCheckBox(tr("预置颜色亮度相关参数"), this);
    m_pColor->setStyleSheet(GetFontStyleSheet(g_checkBoxStyle, "QCheckBox", 12));
    m_pWarning = new QLabel(this);
    m_pWarning->setWordWrap(true);
    m_pWarning->setStyleSheet(GetFontStyleSheet(g_labelWarnStyle, "QLabel", 12));
    m_pOk = new QPushButton(tr("确认"), this);
    m_pCancel = new QPushButton(tr("取消"), this);
    for (QPushButton* b : {m_pOk, m_pCancel}) {
        b->setFixedSize(80, 24);
        b->setStyleSheet(GetFontStyleSheet(g_pushButtonStyle, "QPushButton", 12));
    }
    connect(m_pOk, &QPushButton::clicked, this, &CSceneSaveDlg::SaveScene);
    connect(m_pCancel, &QPushButton::clicked, this, [this] { done(0); });
}

// Replaces the text in the name box with the chosen entry's name, so anything typed before is
// lost. The layout is rebuilt because the warning may come or go with the entry.
void CSceneSaveDlg::SelectEntry(int entry) {
    if (entry < 0 || entry >= m_nMax) return;
    m_nSelected = entry;
    SetControlStatus();
    SetControlRect();
}

// Worked out from the data and not from the label, since a child widget reports isVisible() false
// until the dialog itself is shown. The first term can hold only in manual mode, m_bAllUsed only
// in automatic mode.
bool CSceneSaveDlg::WarningShown() const {
    return (!m_entries.empty() && EntryValid(m_nSelected)) || m_bAllUsed;
}

void CSceneSaveDlg::SetControlStatus() {
    if (m_nSelected >= 0 && m_nSelected < m_nMax) {
        const SEntry& e = m_entries[size_t(m_nSelected)];
        QString name = e.name;
        // A free or unnamed entry gets a default name, which in manual mode ends in the shown
        // number: entry 2 gives 3.
        if (name.isEmpty()) name = m_bAuto ? tr("预置场景") : tr("预置场景%1").arg(m_nSelected + 1);
        if (!m_bAuto) m_pNumber->setText(QString::number(m_nSelected + 1));
        m_pName->setText(name);
        m_pName->selectAll();
    }
    if (m_bAuto) {
        m_pNumberLabel->hide();
        m_pNumber->hide();
        m_pWarning->setText(tr("预置场景编号已满"));
        m_pWarning->setVisible(m_bAllUsed);
        m_pOk->setEnabled(!m_bAllUsed);
    } else {
        m_pNumberLabel->show();
        m_pNumber->show();
        m_pWarning->setText(tr("此序号已保存预置场景"));
        m_pWarning->setVisible(EntryValid(m_nSelected));
    }
}

void CSceneSaveDlg::SetControlRect() {
    // A widget takes one layout at a time, so the old one goes first; deleting it leaves the
    // controls alive, as the dialog is their parent.
    delete layout();
    auto* box = new QVBoxLayout(this);
    box->setSpacing(10);
    box->setContentsMargins(20, 20, 20, 20);
    // Manual mode with a warning gives 124 + 34 + 26 = 184, automatic mode without one 124. On
    // kylin 4.0.2 the 26 is added either way.
    int height = 100 + 24;
    if (!m_bAuto) {
        auto* row = new QHBoxLayout;
        row->setSpacing(0);
        row->addWidget(m_pNumberLabel);
        row->addWidget(m_pNumber);
        box->addLayout(row);
        height += 34;
    }
    auto* nameRow = new QHBoxLayout;
    nameRow->setSpacing(0);
    nameRow->addWidget(m_pNameLabel);
    nameRow->addWidget(m_pName);
    box->addLayout(nameRow);
    box->addWidget(m_pColor);
    if (WarningShown()) {
        box->addWidget(m_pWarning);
        height += 26;
    } else if (QSysInfo::productType() == "kylin" && QSysInfo::productVersion() == "4.0.2") {
        height += 26;
    }
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(20);
    buttons->addStretch();
    buttons->addWidget(m_pOk);
    buttons->addWidget(m_pCancel);
    buttons->addStretch();
    box->addLayout(buttons);
    setFixedSize(360, height);
}

void CSceneSaveDlg::SaveScene() {
    const QString name = m_pName->text();
    if (name.isEmpty()) {
        CCustomMessageBox::information(this, tr("预置场景名称不能为空。"));
        return;
    }
    if (EntryValid(m_nSelected) && CCustomMessageBox::question(this, tr("是否覆盖预置场景？"),
                                                               CMB_YesNo, CMB_Cancel) != CMB_Yes)
        return;
    if (!QTextCodec::codecForName("GBK") || !g_pFeedstageLogic) return;
    SVSavePresetScene record;
    // At most 64 bytes, cut where a character ends.
    CFeedstageData::ToDeviceName(name, record.name, sizeof record.name);
    const bool ticked = m_pColor->isChecked();
    uint32_t result = 0;
    if (m_bAuto) {
        // One record carries the name, group and colour flag; no entry number goes along, as the
        // processor assigns it.
        record.groupIndex = g_pFeedstageLogic->GetCurScreenGroupIndex(m_nSender);
        record.saveFlag = ticked ? 1 : 0;
        result = g_pFeedstageLogic->SavePresetSceneWithName(m_nSender, &record);
    } else {
        // Three calls in order, each made only if the one before returned 0, so the first non-zero
        // result is the one judged below.
        result = g_pFeedstageLogic->SaveAsPersetParam(m_nSender, m_nSelected);
        if (result == 0)
            result = g_pFeedstageLogic->SetPresetEnableColor(m_nSender, m_nSelected, ticked);
        if (result == 0)
            result = g_pFeedstageLogic->RenamePresetParamName(m_nSender, m_nSelected, record.name,
                                                              ticked);
    }
    // Told apart from a plain failure since the scene may have been stored; the dialog stays open
    // after either message.
    if (result == RC_SAVE_UNCONFIRMED) {
        CCustomMessageBox::information(
            this, tr("写入后主控%1没有应答，无法确认已保存。").arg(m_nSender + 1));
        return;
    }
    if (result != 0) {
        CCustomMessageBox::information(this, tr("保存失败！"));
        return;
    }
    SleepMs(50);
    // Asked for again: the save went to the sender taken when the dialog opened, the re-read goes
    // to the one current now.
    const int current = g_pProjectData ? g_pProjectData->GetCurSenderIndex() : m_nSender;
    if (g_pSenderLogic)
        DetectSpecialBesideBar(g_pSenderLogic, current, static_cast<EnPrcVDetectFlag>(10), -1,
                               this);
    done(0);
}
