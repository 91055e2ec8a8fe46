/*
 * Lets the user pick one main and one backup input for the current sender and writes the pair
 * through g_pFeedstageLogic. Both menus list the same inputs by index; a choice lands in
 * m_pMainCurrent or m_pBackupCurrent, which Write later turns back into positions. Choosing a main
 * input hides that input in the backup menu, so the two sides do not offer the same source. The
 * menus and their handlers must exist before SetStatus, which replays the stored pair through
 * them.
 */
#include "HotBackupDlgUlvestra.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include "CustomComboBox.h"
#include "CustomFont.h"
#include "CustomMessageBox.h"
#include "FeedstageGlobal.h"
#include "IFeedstageLogic.h"
#include "ISenderLogic.h"
#include "ProjectData.h"
#include "StyleSheetDefine.h"

using namespace feedstage;

CHotBackupDlgUlvestra::CHotBackupDlgUlvestra(QWidget* parent) : CCustomDialog(parent, false) {
    setWindowTitle(tr("视频源备份"));
    InitControl();
    SetControlRect();
    SetStatus();
    SetConnection();
}

void CHotBackupDlgUlvestra::InitControl() {
    const int s = CurrentSenderIndex();
    m_pEnable = new QCheckBox(tr("启用"), this);
    m_pEnable->setStyleSheet(GetFontStyleSheet(g_checkBoxStyle, "QCheckBox", 12));
    m_pEnable->setFixedSize(60, 17);
    m_pMainLabel = new QLabel(tr("主视频源"), this);
    m_pBackupLabel = new QLabel(tr("备视频源"), this);
    for (QLabel* l : {m_pMainLabel, m_pBackupLabel})
        l->setStyleSheet(GetFontStyleSheet(g_labelNoFrameStyle, "QLabel", 12));
    m_pMainBox = new CCustomComboBox(this);
    m_pBackupBox = new CCustomComboBox(this);
    for (CCustomComboBox* b : {m_pMainBox, m_pBackupBox}) b->setFixedSize(138, 24);
    m_pOk = new QPushButton(tr("确定"), this);
    m_pCancel = new QPushButton(tr("取消"), this);
    for (QPushButton* b : {m_pOk, m_pCancel}) {
        b->setFixedSize(88, 28);
        b->setStyleSheet(GetFontStyleSheet(g_pushButtonStyle, "QPushButton", 12));
    }

    m_nCount = g_pFeedstageLogic->GetAccessibleInputSignalCount(s);
    m_pMainMenu = new QMenu(this);
    m_pBackupMenu = new QMenu(this);
    // The "--" entry carries m_nCount, an index no input has: with 3 inputs they hold 0, 1 and 2,
    // and "--" holds 3. It is not entered in m_backupMap, so HideBackupOf cannot hide it.
    m_pBackupMenu->addAction("--")->setData(m_nCount);
    for (int n = 0; n < m_nCount; ++n) {
        const SSignalPosInfo p = g_pFeedstageLogic->GetAccessibleInputSignalType(s, n);
        const QString text = g_pFeedstageLogic->GetPureInputSignalTypeString(s, p);
        QAction* a = m_pMainMenu->addAction(text);
        a->setData(n);
        m_mainMap.emplace(p, a);
        QAction* b = m_pBackupMenu->addAction(text);
        b->setData(n);
        m_backupMap.emplace(p, b);
    }
    // Connected before the stored pair is shown, which chooses through them.
    connect(m_pMainMenu, &QMenu::triggered, this, &CHotBackupDlgUlvestra::OnMainChosen);
    connect(m_pBackupMenu, &QMenu::triggered, this, [this](QAction* a) { m_pBackupCurrent = a; });
    m_pMainBox->SetMenu(m_pMainMenu, true, true, true);
    m_pBackupBox->SetMenu(m_pBackupMenu, true, true, true);
    // Without inputs the main menu is empty and has no first action, so the main choice becomes
    // null. The backup menu has at least "--".
    const auto main = m_pMainMenu->actions();
    m_pMainCurrent = main.isEmpty() ? nullptr : main.first();
    m_pBackupCurrent = m_pBackupMenu->actions().first();
    m_pEnable->setChecked(g_pFeedstageLogic->IsHotBackupEnable(s));
    g_pFeedstageLogic->GetHotBackupMainVideo(s, m_mainList);
    g_pFeedstageLogic->GetHotBackupBackVideo(s, m_backupList);
    // Without inputs there is no pair to write.
    m_pOk->setEnabled(m_nCount > 0);
}

void CHotBackupDlgUlvestra::SetControlRect() {
    auto* v = new QVBoxLayout(this);
    v->addWidget(m_pEnable);
    auto* labels = new QHBoxLayout;
    labels->addWidget(m_pMainLabel);
    labels->addSpacing(10);
    labels->addWidget(m_pBackupLabel);
    v->addLayout(labels);
    auto* boxes = new QHBoxLayout;
    boxes->setSpacing(0);
    boxes->addWidget(m_pMainBox);
    boxes->addSpacing(10);
    boxes->addWidget(m_pBackupBox);
    v->addLayout(boxes);
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(8);
    buttons->addStretch();
    buttons->addWidget(m_pOk);
    buttons->addWidget(m_pCancel);
    v->addLayout(buttons);
    // Must follow the last row, since the fixed size is taken from the finished layout's hint.
    setFixedSize(v->sizeHint());
}

// Finds the action whose data is the given index, hidden ones included, or gives null when there
// is none, as in the main menu when m_nCount is 0.
QAction* CHotBackupDlgUlvestra::Entry(QMenu* menu, int data) const {
    for (QAction* a : menu->actions())
        if (a->data().toInt() == data) return a;
    return nullptr;
}

// Goes from index to position to action, because m_backupMap is keyed by position. It only hides,
// so a caller that changes the main input has to show all entries first.
void CHotBackupDlgUlvestra::HideBackupOf(int n) {
    const SSignalPosInfo p =
        g_pFeedstageLogic->GetAccessibleInputSignalType(CurrentSenderIndex(), n);
    auto it = m_backupMap.find(p);
    if (it != m_backupMap.end()) it->second->setVisible(false);
}

void CHotBackupDlgUlvestra::SetStatus() {
    const int s = CurrentSenderIndex();
    // With no stored pair, the first entries chosen in InitControl stay current, and the first
    // input is taken out of the backup menu because it is the main one.
    if (m_mainList.empty()) {
        m_pMainBox->SetCurrentIndex(0, false);
        m_pBackupBox->SetCurrentIndex(0, false);
        HideBackupOf(0);
        m_mainText = m_pMainCurrent ? m_pMainCurrent->text() : QString();
        return;
    }
    // A stored main input that is not among the usable ones falls back to the first input.
    int main = 0;
    int backup = m_nCount;  // an unmatched stored backup shows "--"
    for (int n = 0; n < m_nCount; ++n) {
        const SSignalPosInfo p = g_pFeedstageLogic->GetAccessibleInputSignalType(s, n);
        if (SamePosition(p, m_mainList.front().second)) main = n;
        if (!m_backupList.empty() && SamePosition(p, m_backupList.front().second)) backup = n;
    }
    // Emitting the action's signal makes its menu report it as triggered, so the same handlers run
    // as for a click. Main goes first, while the backup is still "--", so OnMainChosen sees no
    // clash and rebuilds the visible backup entries before the backup is set.
    if (QAction* a = Entry(m_pMainMenu, main)) emit a->triggered(true);
    if (QAction* a = Entry(m_pBackupMenu, backup)) emit a->triggered(true);
    auto it = m_backupMap.find(m_mainList.front().second);
    if (it != m_backupMap.end()) it->second->setVisible(false);
    m_mainText = m_pMainCurrent ? m_pMainCurrent->text() : QString();
}

void CHotBackupDlgUlvestra::OnMainChosen(QAction* chosen) {
    m_pMainCurrent = chosen;
    const QString text = chosen->text();
    // The new main input is the current backup, compared by text. The backup box goes back to
    // index 0, where "--" stands: with main A and backup B, choosing B as main leaves B and "--".
    if (m_pBackupCurrent && text == m_pBackupCurrent->text()) {
        m_mainText = text;
        for (QAction* a : m_pBackupMenu->actions()) a->setVisible(true);
        HideBackupOf(chosen->data().toInt());
        m_pBackupBox->SetCurrentIndex(0, true);
        return;
    }
    // Choosing the same main input again needs no rebuild of the backup menu.
    if (text == m_mainText) return;
    m_mainText = text;
    // All entries are shown before one is hidden; otherwise the previous main input would stay
    // missing from the backup menu.
    for (QAction* a : m_pBackupMenu->actions()) a->setVisible(true);
    HideBackupOf(chosen->data().toInt());
}

void CHotBackupDlgUlvestra::SetConnection() {
    // clicked comes from user action and not from the setChecked in InitControl, so showing the
    // stored state writes nothing back.
    connect(m_pEnable, &QCheckBox::clicked, this,
            [this](bool on) { g_pFeedstageLogic->SetHotBackupEnable(CurrentSenderIndex(), on); });
    connect(m_pOk, &QPushButton::clicked, this, [this] { Write(); });
    // Closes without writing the pair; an enable already clicked stays written.
    connect(m_pCancel, &QPushButton::clicked, this, [this] { done(0); });
}

void CHotBackupDlgUlvestra::Write() {
    if (!m_pMainCurrent || !m_pBackupCurrent) return;
    const int s = CurrentSenderIndex();
    const SSignalPosInfo main =
        g_pFeedstageLogic->GetAccessibleInputSignalType(s, m_pMainCurrent->data().toInt());
    const SSignalPosInfo backup =
        g_pFeedstageLogic->GetAccessibleInputSignalType(s, m_pBackupCurrent->data().toInt());
    // A refusal is reported and the dialog stays open, as in the dialog of
    // the other processors.
    uint32_t rc = g_pFeedstageLogic->SetHotBackupPair(s, 1, main, backup);
    // The save runs only after the pair was accepted, so rc holds the first failure, and 0 means
    // both steps succeeded.
    if (!rc) rc = g_pSenderLogic->SaveParamToSender(s);
    if (rc) {
        CCustomMessageBox::information(this, tr("设置失败。"), CMB_Ok, CMB_Ok, 2147483647);
        return;
    }
    done(1);
}
