/*
 * Lets the user tick the senders to import to or export from and returns the choice through the
 * caller's index array and counter. For an import those two also supply the candidates; for an
 * export the online senders of the project are listed. Buttons and check boxes mostly report to
 * one slot by number, which keeps "select all" in step with the single boxes and writes the result
 * on OK. The dialog stores the two pointers without copying the data, so both must stay valid
 * while it is open.
 */
#include "ImportExportPrcSelectDlg.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "BlendlineGlobal.h"
#include "CustomFont.h"
#include "CustomMessageBox.h"
#include "ISenderLogic.h"
#include "ProjectData.h"
#include "StyleSheetDefine.h"

using namespace blendline;

namespace {
constexpr int kNoAutoClose = 0x7FFFFFFF;

// Without sender logic every sender counts as offline, which leaves its box disabled.
bool Online(int index) {
    return g_pSenderLogic && g_pSenderLogic->IsSenderOnline(index);
}
}  // namespace

CImportExportPrcSelectDlg::CImportExportPrcSelectDlg(bool import, unsigned int* indexes, int* count,
                                                     QWidget* parent)
    : CCustomDialog(parent, false), m_bImport(import), m_pIndexes(indexes), m_pCount(count) {
    setWindowTitle(import ? tr("选择导入主控") : tr("选择导出主控"));
    if (import) {
        // Read before OK resets the counter; the candidates are copied to m_listIndex because the
        // array is later overwritten with the choice.
        m_nBoxes = count ? *count : 0;
        for (int i = 0; i < m_nBoxes && indexes; ++i) m_listIndex << int(indexes[i]);
    } else {
        m_nBoxes = g_pSenderLogic ? g_pSenderLogic->GetSenderCount() : 0;
        const int project = g_pProjectData ? g_pProjectData->GetSenderCount() : 0;
        // Stops at the logic layer's count: with a count of 2 and project senders 0, 1 and 3
        // online, the list holds 0 and 1.
        for (int i = 0; i < project && m_listIndex.size() < m_nBoxes; ++i)
            if (Online(i)) m_listIndex << i;
    }
    m_nBoxes = qMax(0, m_nBoxes);
    m_pGroup = new QGroupBox(this);
    m_pGroup->setStyleSheet(
        "QGroupBox{border:1px solid rgb(9,9,9); background:transparent; border-radius:5px;}");
    auto* grid = new QGridLayout(m_pGroup);
    grid->setContentsMargins(10, 20, 10, 10);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(10);
    for (int i = 0; i < m_listIndex.size() && i < m_nBoxes; ++i) {
        const int index = m_listIndex[i];
        auto* box = new QCheckBox(m_pGroup);
        box->setFixedSize(150, 26);
        box->setStyleSheet(GetFontStyleSheet(g_checkBoxStyle, "QCheckBox", 12));
        const QString name = g_pProjectData ? g_pProjectData->GetShowSenderName(index, true)
                                            : QString("Processor %1").arg(index + 1);
        // The text is cut to 130 pixels to leave room for the indicator in a box 150 wide; the
        // tool tip carries the full name.
        box->setText(ElideText(name, 130, box, Qt::ElideMiddle));
        box->setToolTip(name);
        // An export starts with everything ticked, an import with nothing, so senders to be
        // overwritten have to be picked on purpose.
        box->setChecked(!import);
        box->setEnabled(Online(index));
        grid->addWidget(box, i / 4, i % 4);
        // clicked fires for user clicks but not for setChecked, so ticking boxes from "select all"
        // does not come back here as case 2.
        connect(box, &QCheckBox::clicked, this, [this] { ActionSlots(2); });
        m_listBox << box;
    }
    m_pOk = new QPushButton(tr("确定"), this);
    m_pCancel = new QPushButton(tr("取消"), this);
    for (QPushButton* b : {m_pOk, m_pCancel}) {
        b->setFixedSize(80, 24);
        b->setStyleSheet(GetFontStyleSheet(g_pushButtonStyle, "QPushButton", 12));
    }
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_pOk);
    buttons->addWidget(m_pCancel);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(10, 40, 10, 10);
    column->addWidget(m_pGroup);
    column->addLayout(buttons);

    m_pSelectAll = new QCheckBox(tr("全选"), this);
    m_pSelectAll->setFixedSize(80, 20);
    m_pSelectAll->setStyleSheet(GetFontStyleSheet(g_checkBoxStyle, "QCheckBox", 12));
    m_pSelectAll->setChecked(!import);
    bool anyEnabled = false;
    for (QCheckBox* b : m_listBox) anyEnabled = anyEnabled || b->isEnabled();
    m_pSelectAll->setEnabled(anyEnabled);
    connect(m_pSelectAll, &QCheckBox::clicked, this,
            [this](bool checked) { ActionSlots(checked ? 3 : 4); });
    connect(m_pOk, &QPushButton::clicked, this, [this] { ActionSlots(0); });
    connect(m_pCancel, &QPushButton::clicked, this, &QDialog::reject);

    const int n = m_nBoxes;
    // Boxes stand four to a row: 2 senders give 355 by 150, and 5 senders give two rows, 645 by
    // 186.
    const int w = n <= 1 ? 260 : n <= 3 ? 145 * n + 65 : 645;
    const int rows = (n + 3) / 4;
    setFixedSize(w, 36 * rows + 114);
    // The group has no real position until the layout has run, and "select all" is placed by hand
    // relative to it, so the layout is forced here instead of waiting for the dialog to be shown.
    layout()->activate();
    m_pSelectAll->move(m_pGroup->pos() + QPoint(30, 20));
    m_pSelectAll->raise();
}

void CImportExportPrcSelectDlg::ActionSlots(int nID) {
    switch (nID) {
        case 0: {
            // The counter drops to 0 as soon as OK is pressed, also when a message follows and
            // nothing is chosen. Cancelling without having pressed OK leaves the caller's values
            // as they were.
            if (m_pCount) *m_pCount = 0;
            if (m_bImport) {
                bool anyOnline = false;
                // Asks for the online state again, since senders may have gone offline after the
                // boxes were built; one online candidate is enough to go on.
                for (int index : m_listIndex) anyOnline = anyOnline || Online(index);
                if (!anyOnline) {
                    CCustomMessageBox::information(this, tr("主控不在线，不能导入。"), CMB_Ok,
                                                   CMB_Ok, kNoAutoClose);
                    reject();
                    return;
                }
            }
            QList<int> chosen;
            for (int i = 0; i < m_listBox.size(); ++i)
                if (m_listBox[i]->isChecked() && m_listBox[i]->isEnabled())
                    chosen << m_listIndex[i];
            if (chosen.isEmpty()) {
                CCustomMessageBox::information(this, tr("请选择主控。"), CMB_Ok, CMB_Ok,
                                               kNoAutoClose);
                // The dialog stays open so that the user can still tick a sender.
                return;
            }
            // Writes from the start of the caller's array, which needs room for as many entries as
            // there are boxes. If either pointer is null nothing is written, yet the dialog is
            // still accepted.
            for (int i = 0; i < chosen.size() && m_pIndexes && m_pCount; ++i) {
                m_pIndexes[i] = unsigned(chosen[i]);
                ++*m_pCount;
            }
            accept();
            break;
        }
        case 1:
            reject();
            break;
        case 2: {
            int checked = 0;
            for (QCheckBox* b : m_listBox) checked += b->isChecked() ? 1 : 0;
            // Shows none, all or some: 2 ticks among 3 boxes give the partial state.
            m_pSelectAll->setCheckState(checked == 0                  ? Qt::Unchecked
                                        : checked == m_listBox.size() ? Qt::Checked
                                                                      : Qt::PartiallyChecked);
            break;
        }
        case 3:
        case 4:
            // Needed although the click has already changed the box: once it has shown the partial
            // state QCheckBox cycles through three states, so a click on an empty box lands on
            // partial, and this makes it a full tick. Disabled boxes keep their state.
            m_pSelectAll->setCheckState(nID == 3 ? Qt::Checked : Qt::Unchecked);
            for (QCheckBox* b : m_listBox)
                if (b->isEnabled()) b->setChecked(nID == 3);
            break;
        default:
            break;
    }
}
