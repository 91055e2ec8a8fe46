/*
 * Loads the virtual pixel settings of the first selected sender into m_value and m_offset, shows
 * them in four menu boxes, and writes a user's choice back through g_pSenderLogic. The constructor
 * reads the sender first, because the capability flags it gets decide which rows and menu entries
 * are built. Each menu entry carries a choice number that DealButtonSlots or DealCheckSlots turns
 * into a field of the shared value before the whole structure is sent. Reading uses one sender,
 * while sending goes to the targets that Targets collects.
 */
#include "VirtualPixDlg.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QVector>

#include "ConfigData.h"
#include "ControlGlobal.h"
#include "CustomComboBox.h"
#include "ISenderLogic.h"
#include "ModuleDataControl.h"

using namespace control;

namespace {
// With no data module or no selection the index falls back to 0, so the dialog then shows the
// values of sender 0.
int ReadIndex() {
    CModuleDataControl* data = CModuleDataControl::m_pInstance;
    const int index = data ? data->GetSelFirstOnScIndex() : -1;
    return index < 0 ? 0 : index;
}
}  // namespace

// Without g_pSenderLogic the members keep their defaults and the dialog still opens. The four
// calls at the end depend on their order: InitControl makes the widgets that the next two use, and
// SetControlState comes last because it overrides the enabling of the wiring row done in
// SetConnction.
CVirtualPixDlg::CVirtualPixDlg(QWidget* parent) : CCustomDialog(parent) {
    if (g_pSenderLogic) {
        m_value.mode = g_pSenderLogic->GetVirtualPixState(ReadIndex());
        m_value.second = g_pSenderLogic->GetVirtualPixTrace(ReadIndex());
        m_offset.first = g_pSenderLogic->GetVirtualPixRowOffset(ReadIndex()) ? 1 : 0;
        m_offset.second = g_pSenderLogic->GetVirtualPixColOffset(ReadIndex()) ? 1 : 0;
        m_bOffset = g_pSenderLogic->IsSupportVirtualPixOffset(ReadIndex());
        m_nExtend = g_pSenderLogic->GetVirtualPixExtend(ReadIndex());
        m_bTrace = g_pSenderLogic->IsSupportVirtualPixTrace(ReadIndex());
    }
    InitControl();
    SetControlRect();
    SetConnction();
    SetControlState();
}

int CVirtualPixDlg::Open(QWidget* parent) {
    auto* dialog = new CVirtualPixDlg(parent);
    const int result = RunDialog(dialog);
    delete dialog;
    return result;
}

void CVirtualPixDlg::InitControl() {
    setWindowTitle(tr("虚拟像素"));
    const bool chinese = g_pConfigData && g_pConfigData->GetLanguageType() == 2052;
    auto label = [this, chinese](const QString& text) {
        auto* l = new QLabel(chinese ? text + " " : text, this);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return l;
    };
    m_pRowLabel = label(tr("行"));
    m_pColumnLabel = label(tr("列"));
    m_pStateLabel = label(tr("虚拟状态"));
    m_pWiringLabel = label(tr("走线方式"));
    m_pState = new CCustomComboBox(this);
    m_pWiring = new CCustomComboBox(this);
    m_pRow = new CCustomComboBox(this);
    m_pColumn = new CCustomComboBox(this);
    // No detection answer carries the offsets: what is shown is the project's
    // (the boxes' own tips show a text cut short).
    for (QLabel* l : {m_pRowLabel, m_pColumnLabel})
        l->setToolTip(tr("设备不报告虚拟像素偏移，显示的是工程中保存的值。"));
}

void CVirtualPixDlg::SetControlRect() {
    auto* grid = new QGridLayout(this);
    grid->addWidget(m_pStateLabel, 0, 0);
    grid->addWidget(m_pState, 0, 1);
    grid->addWidget(m_pWiringLabel, 1, 0);
    grid->addWidget(m_pWiring, 1, 1);
    grid->addWidget(m_pRowLabel, 2, 0);
    grid->addWidget(m_pRow, 2, 1);
    grid->addWidget(m_pColumnLabel, 3, 0);
    grid->addWidget(m_pColumn, 3, 1);
    // The offset rows stay in the grid in both cases. Hiding them takes their space out of the
    // layout, so the fixed height drops from 220 to 120.
    if (m_bOffset) {
        setFixedSize(250, 220);
    } else {
        setFixedSize(250, 120);
        for (QWidget* w : {static_cast<QWidget*>(m_pRowLabel), static_cast<QWidget*>(m_pRow),
                           static_cast<QWidget*>(m_pColumnLabel), static_cast<QWidget*>(m_pColumn)})
            w->hide();
    }
}

void CVirtualPixDlg::SetConnction() {
    // Entry i of a menu reports first + i. The starting numbers keep the two boxes that share a
    // handler apart: the second wiring entry reports 4 + 1 = 5, and the second column entry 2 + 1
    // = 3.
    auto menu = [this](CCustomComboBox* box, const QStringList& texts, int first, bool check) {
        auto* m = new QMenu(box);
        for (int i = 0; i < texts.size(); ++i) {
            QAction* a = m->addAction(texts[i]);
            const int choice = first + i;
            connect(a, &QAction::triggered, this, [this, choice, check] {
                if (check)
                    DealCheckSlots(choice);
                else
                    DealButtonSlots(choice);
            });
        }
        box->SetMenu(m, true, true, true);
    };
    // An entry's position is the mode that gets sent, so new states may only be added at the end.
    // With m_nExtend at 1 the list ends at "3x" (mode 2); from 2 upwards it also has "0.75x" (mode
    // 3).
    QStringList states{tr("关闭"), "4x"};
    if (m_nExtend > 0) states << "3x";
    if (m_nExtend > 1) states << "0.75x";
    menu(m_pState, states, 0, false);
    menu(m_pWiring, {tr("左右"), tr("上下")}, 4, false);
    menu(m_pRow, {tr("不偏移"), tr("向上偏移")}, 0, true);
    menu(m_pColumn, {tr("不偏移"), tr("向左偏移")}, 2, true);
    // Shown without sending: the boxes show the first sender's values, and
    // sending them would copy them to every target.
    m_pState->SetCurrentIndex(m_value.mode, false);
    m_pWiring->SetCurrentIndex(m_value.second, false);
    m_pRow->SetCurrentIndex(int(m_offset.first), false);
    m_pColumn->SetCurrentIndex(int(m_offset.second), false);
    m_pWiringLabel->setEnabled(m_bTrace);
    m_pWiring->setEnabled(m_bTrace);
}

// Returns 0 when there is nothing to send to, which includes a missing data module. The callers
// treat a negative count as valid too and pass it on with a null list instead of the indexes.
int CVirtualPixDlg::Targets(QVector<int>& list) const {
    CModuleDataControl* data = CModuleDataControl::m_pInstance;
    list.clear();
    return data ? data->GetSendTargets(list) : 0;
}

// The state box itself is never disabled here, so the user can always switch virtual pixels on
// again.
void CVirtualPixDlg::SetControlState() {
    const bool on = m_value.mode != 0;
    for (QWidget* w : {static_cast<QWidget*>(m_pRowLabel), static_cast<QWidget*>(m_pRow),
                       static_cast<QWidget*>(m_pColumnLabel), static_cast<QWidget*>(m_pColumn)})
        w->setEnabled(on);
    // Wiring follows the state only where the sender wires virtual pixels.
    m_pWiringLabel->setEnabled(on && m_bTrace);
    m_pWiring->setEnabled(on && m_bTrace);
}

// Choices 0 to 3 are states and 4 to 5 wirings, so 5 stores wiring 1. Other numbers return before
// anything is changed or sent. The stored value changes even if there is no target.
void CVirtualPixDlg::DealButtonSlots(int choice) {
    if (choice >= 0 && choice <= 3)
        m_value.mode = uint8_t(choice);
    else if (choice == 4 || choice == 5)
        m_value.second = uint8_t(choice - 4);
    else
        return;
    QVector<int> list;
    const int count = Targets(list);
    // All of m_value goes out, so a change of state carries the current wiring with it and the
    // other way round.
    if (g_pSenderLogic && count != 0)
        g_pSenderLogic->SetVirtualPix(count < 0 ? nullptr : list.data(), count, &m_value, true);
    // Only a state choice can change which rows are enabled, so wiring choices skip the refresh.
    if (choice <= 3) SetControlState();
}

// Choices 0 and 1 set the row offset, 2 and 3 the column offset, so 3 stores a column offset of 1.
// Both offsets are sent together, whichever one changed.
void CVirtualPixDlg::DealCheckSlots(int choice) {
    if (choice == 0 || choice == 1)
        m_offset.first = uint32_t(choice);
    else if (choice == 2 || choice == 3)
        m_offset.second = uint32_t(choice - 2);
    else
        return;
    QVector<int> list;
    const int count = Targets(list);
    if (g_pSenderLogic && count != 0)
        g_pSenderLogic->SetVirtualPixOffset(count < 0 ? nullptr : list.data(), count, &m_offset,
                                            true);
}
