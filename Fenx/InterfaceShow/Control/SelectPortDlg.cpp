/*
 * Init does the real set-up: it creates one box per port, ticks and greys them from the two
 * arrays, lays them out and connects them. While the dialog is open the choice lives only in the
 * boxes; the caller's mask is read once at the start and changed by WriteBack on OK, so cancelling
 * leaves it as it was. A box that is enabled belongs to this group's choice, and the select-all
 * logic, GetPortState and WriteBack all rely on that.
 */
#include "SelectPortDlg.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <cstring>

#include "CustomFont.h"
#include "StyleSheetDefine.h"

namespace {
// Equal to the size of m_taken, so a port index below the bounded count stays inside that array.
constexpr int kMaxPorts = 160;

// Four ports to a row, rounded up: 20 ports give 5 rows, 21 give 6.
int Rows(int ports) {
    return (ports + 3) / 4;
}
}  // namespace

CSelectPortDlg::CSelectPortDlg(QWidget* parent) : CCustomDialog(parent, false) {
    setWindowTitle(tr("设置输出口"));
    setFixedSize(510, 235);
}

// Meant to run once, since InitControl appends to m_boxes. portMask is kept as a pointer and
// written on OK, so it must outlive the dialog and hold one bit per port, 20 bytes for 160 ports.
// takenPorts is copied whole, so a non-null array needs 160 bytes whatever portCount is; null
// means that no port is taken.
void CSelectPortDlg::Init(QString groupName, unsigned char* portMask, int portCount,
                          unsigned char* takenPorts) {
    m_groupName = groupName;
    m_pMask = portMask;
    m_nPortCount = qBound(0, portCount, kMaxPorts);
    if (takenPorts)
        std::memcpy(m_taken, takenPorts, sizeof(m_taken));
    else
        std::memset(m_taken, 0, sizeof(m_taken));
    setFixedSize(510, Rows(m_nPortCount) * 25 + 130);
    InitControl();
    InitControlStatus();
    SetControlRect();
    SetConnection();
    CheckAllPortState();
}

void CSelectPortDlg::InitControl() {
    const QString box = GetFontStyleSheet(g_checkBoxStyle, "QCheckBox", 12);
    m_pFrame = new QGroupBox(this);
    m_pFrame->setStyleSheet(
        "QGroupBox{border:1px solid rgb(100,100,100); border-radius:5px; "
        "background:transparent;}");
    for (int p = 0; p < m_nPortCount; ++p) {
        auto* b = new QCheckBox(tr("输出口%1").arg(p + 1), m_pFrame);
        b->setStyleSheet(box);
        m_boxes << b;
    }
    m_pAll = new QCheckBox(tr("全选"), this);
    m_pAll->setStyleSheet(box + "QCheckBox{background-color:rgb(40, 40, 40);}");
    m_pAll->setFixedSize(80, 20);
    m_pOk = new QPushButton(tr("确定"), this);
    m_pCancel = new QPushButton(tr("取消"), this);
    const QString button = GetFontStyleSheet(g_pushButtonStyle, "QPushButton", 12);
    for (QPushButton* b : {m_pOk, m_pCancel}) {
        b->setFixedSize(80, 25);
        b->setStyleSheet(button);
    }
    m_pHeading = new QLabel(this);
    m_pHeading->setStyleSheet(GetFontStyleSheet(g_labelNoFrameStyle, "QLabel", 12));
    m_pHeading->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_pHeading->setFixedSize(450, 25);
}

void CSelectPortDlg::InitControlStatus() {
    for (QCheckBox* b : m_boxes) {
        b->setEnabled(true);
        b->setChecked(false);
    }
    for (int p = 0; p < m_nPortCount; ++p) {
        if (m_taken[p] & 1) {
            m_boxes[p]->setEnabled(false);
            m_boxes[p]->setChecked(true);
        }
        // Looked at after the taken ports, so a port marked in both arrays stays editable. Index
        // 10 is bit 2 of byte 1.
        if (m_pMask && (m_pMask[p / 8] >> (p % 8) & 1)) {
            m_boxes[p]->setChecked(true);
            m_boxes[p]->setEnabled(true);
        }
    }
    const QString name = m_pHeading->fontMetrics().elidedText(m_groupName, Qt::ElideRight, 440);
    m_pHeading->setText(tr("组名： %1").arg(name));
}

void CSelectPortDlg::SetControlRect() {
    auto* grid = new QGridLayout(m_pFrame);
    grid->setContentsMargins(5, 10, 5, 5);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(10);
    for (int p = 0; p < m_boxes.size(); ++p) grid->addWidget(m_boxes[p], p / 4, p % 4);
    for (int c = 0; c < 4; ++c) grid->setColumnMinimumWidth(c, 100);
    m_pFrame->setFixedHeight(Rows(m_nPortCount) * 25 + 30);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(5, 5, 5, 5);
    column->setSpacing(0);
    column->addWidget(m_pHeading);
    column->addStretch();
    auto* all = new QHBoxLayout;
    all->addSpacing(13);
    all->addWidget(m_pAll);
    all->addStretch();
    column->addLayout(all);
    // The negative spacing pulls the frame up under the select-all row, so that the box sits on
    // the border like a group title. Its opaque background hides the line behind it, and raise()
    // below keeps it on top.
    column->addSpacing(-10);
    column->addWidget(m_pFrame);
    column->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_pOk);
    buttons->addSpacing(10);
    buttons->addWidget(m_pCancel);
    buttons->addStretch();
    column->addLayout(buttons);
    m_pAll->raise();
}

void CSelectPortDlg::SetConnection() {
    connect(m_pOk, &QPushButton::clicked, this, [this] {
        WriteBack();
        accept();
    });
    connect(m_pCancel, &QPushButton::clicked, this, &QDialog::reject);
    // clicked, unlike toggled, is not emitted by setChecked, so the two handlers can set each
    // other's boxes without calling each other in a loop.
    connect(m_pAll, &QCheckBox::clicked, this, [this](bool on) { SetAllSelected(on); });
    for (QCheckBox* b : m_boxes)
        connect(b, &QCheckBox::clicked, this, &CSelectPortDlg::CheckAllPortState);
}

void CSelectPortDlg::SetAllSelected(bool selected) {
    // A partly checked state leaves the box tristate; this returns it to two states, so that
    // further clicks only switch between all and none.
    m_pAll->setTristate(false);
    m_pAll->setChecked(selected);
    for (QCheckBox* b : m_boxes)
        if (b->isEnabled()) b->setChecked(selected);
}

// Derives the select-all box from the enabled boxes alone. Of 20 ports with 3 taken, 17 count: all
// 17 ticked gives checked, none gives unchecked, 5 gives partly checked. With nothing left to
// choose, the box is ticked and greyed.
void CSelectPortDlg::CheckAllPortState() {
    int enabled = 0;
    int checked = 0;
    for (QCheckBox* b : m_boxes) {
        if (!b->isEnabled()) continue;
        ++enabled;
        if (b->isChecked()) ++checked;
    }
    if (enabled == 0) {
        m_pAll->setEnabled(false);
        m_pAll->setTristate(false);
        m_pAll->setChecked(true);
        return;
    }
    m_pAll->setEnabled(true);
    if (checked == 0 || checked == enabled) {
        m_pAll->setTristate(false);
        m_pAll->setChecked(checked == enabled);
    } else {
        m_pAll->setCheckState(Qt::PartiallyChecked);
    }
}

QList<bool> CSelectPortDlg::GetPortState() const {
    QList<bool> out;
    for (QCheckBox* b : m_boxes) out << (b->isEnabled() && b->isChecked());
    return out;
}

// Changes only the bits of enabled boxes; the bits of greyed ports and those past the port count
// keep the caller's values. For index 10 the bit is 0x04 in byte 1.
void CSelectPortDlg::WriteBack() {
    if (!m_pMask) return;
    for (int p = 0; p < m_nPortCount; ++p) {
        if (!m_boxes[p]->isEnabled()) continue;
        const unsigned char bit = static_cast<unsigned char>(1u << (p % 8));
        if (m_boxes[p]->isChecked())
            m_pMask[p / 8] |= bit;
        else
            m_pMask[p / 8] &= static_cast<unsigned char>(~bit);
    }
}
