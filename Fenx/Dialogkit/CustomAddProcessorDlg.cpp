/*
 * Asks how many senders to add and, where they apply, for a port count and a start address,
 * leaving the numbers in m_addCount and m_portCount. The constructor settles two flags that decide
 * which optional rows are built, and a row left out shows later as a null control pointer. OK runs
 * ActionSlots(0), which reads the controls, checks the address and extends the specified address
 * list before closing with 1. Cancel closes with 0 and stores nothing.
 */
#include "CustomAddProcessorDlg.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHostAddress>
#include <QLabel>
#include <QMenu>
#include <QNetworkInterface>
#include <QPushButton>
#include <QVBoxLayout>

#include "ConfigData.h"
#include "CustomComboBox.h"
#include "CustomFont.h"
#include "CustomIPEdit.h"
#include "CustomSpinBox.h"
#include "DialogButtons.h"
#include "DialogkitGlobal.h"
#include "IPAddressCheck.h"
#include "ISenderLogic.h"
#include "ProjectData.h"
#include "RuntimeData.h"
#include "Sender.h"
#include "StyleSheetDefine.h"

using namespace Dialogkit;
using namespace IPAddressCheck;

namespace {

const int kPortChoices[] = {2, 4, 6, 8, 12, 16, 20, 32, 80};
constexpr int kMaxEntries = 255;

// Without configuration data no address is refused.
bool Refused(uint32_t ip) {
    return g_pConfigData && g_pConfigData->IsIPHasError(ip, nullptr, false);
}

}  // namespace

CCustomAddProcessorDlg::CCustomAddProcessorDlg(QWidget* parent) : CCustomDialog(parent) {
    setWindowTitle(tr("自定义添加主控"));
    const CSender* first = g_pProjectData ? g_pProjectData->GetSender(0) : nullptr;
    m_portCount = first ? first->GetPortCount() : 0;
    m_bDetected = g_pSenderLogic && g_pSenderLogic->GetSenderCount() > 0;
    // The flag also vouches for g_pConfigData: ActionSlots uses that pointer unchecked once it is
    // past the m_bStartAddress test.
    m_bStartAddress = g_pConfigData && g_pSenderLogic &&
                      static_cast<int>(g_pConfigData->GetDetectStrategy()) == 2 &&
                      g_pSenderLogic->CurDeviceSetIsStarNetLnk();
    const int width = m_bStartAddress ? 340 : 260;
    // The height follows the rows built: 95 for the count alone, 145 with either optional row, 175
    // with both. The size is fixed, so another row needs new numbers here.
    const int height = m_bDetected ? (m_bStartAddress ? 145 : 95) : (m_bStartAddress ? 175 : 145);
    setFixedSize(width, height);
    InitControl();
}

void CCustomAddProcessorDlg::InitControl() {
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(10, 20, 10, 20);
    auto* grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    for (int c : {0, 2, 4}) grid->setColumnStretch(c, 1);
    const QString labelStyle = GetFontStyleSheet(g_labelNoFrameStyle, "QLabel", 12);
    int row = 0;
    // row advances with each call, so an optional row left out leaves no gap in the grid.
    auto addRow = [&](const QString& text, QWidget* control) {
        auto* label = new QLabel(text, this);
        label->setMaximumWidth(150);
        label->setFixedHeight(24);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setStyleSheet(labelStyle);
        grid->addWidget(label, row, 1);
        grid->addWidget(control, row, 3);
        ++row;
    };
    m_pCount = new CCustomSpinBox(0, this);
    m_pCount->setFixedSize(80, 24);
    const int limit =
        g_pRuntimeData && g_pSenderLogic
            ? g_pRuntimeData->GetSenderCountLimit(g_pSenderLogic->CurDeviceSetIsStarNetLnk())
            : 1;
    // The lower bound on limit keeps the range from turning upside down if the limit comes back as
    // zero.
    m_pCount->SetMinMax(1, std::max(1, limit));
    m_pCount->setValue(3);
    addRow(tr("主控数量"), m_pCount);
    if (!m_bDetected) {
        m_pPorts = new CCustomComboBox(this);
        m_pPorts->setFixedSize(80, 24);
        auto* menu = new QMenu(m_pPorts);
        for (int ports : kPortChoices) menu->addAction(QString::number(ports));
        m_pPorts->SetMenu(menu, true, false, false);
        const CSender* current = g_pProjectData ? g_pProjectData->GetCurrentSender() : nullptr;
        // The text is the only record of the choice, and ActionSlots parses it back to a number.
        // It may start with a count that is not in the menu.
        m_pPorts->setText(QString::number(current ? current->GetPortCount() : m_portCount));
        addRow(tr("输出口数量"), m_pPorts);
    }
    if (m_bStartAddress) {
        m_pAddress = new CCustomIPEdit(this);
        m_pAddress->setFixedSize(180, 25);
        QString proposal;
        GetInitialIP(proposal);
        m_pAddress->setText(proposal);
        addRow(tr("起始IP地址"), m_pAddress);
    }
    main->addLayout(grid);
    main->addSpacing(10);
    QPushButton *ok = nullptr, *cancel = nullptr;
    main->addLayout(MakeOkCancelRow(this, QSize(60, 24), &ok, &cancel));
    connect(ok, &QPushButton::clicked, this, [this]() { ActionSlots(0); });
    connect(cancel, &QPushButton::clicked, this, [this]() { done(0); });
}

void CCustomAddProcessorDlg::GetInitialIP(QString& out) {
    // The loopback address stands in when the machine reports no other IPv4 address.
    uint32_t base = 0x7F000001u;
    for (const QHostAddress& a : QNetworkInterface::allAddresses()) {
        bool ipv4 = false;
        const uint32_t ip = a.toIPv4Address(&ipv4);
        if (ipv4 && ip != 0 && ip != 0x7F000001u) {
            base = ip;
            break;
        }
    }
    // Next addresses after the base, block by block of the third byte; a
    // full turn of every block without a free address ends at the base.
    uint32_t third = (base >> 8) & 0xFFu;
    const uint32_t head = base & 0xFFFF0000u;
    for (int block = 0; block < 256; ++block) {
        // Each block starts again just above the base's last byte. From third byte 1 and last byte
        // 10 the search runs 11 to 255, then 11 to 255 in block 2, and so on; after block 255
        // comes 1, not 0.
        for (uint32_t last = (base & 0xFFu) + 1; last <= 255; ++last) {
            const uint32_t candidate = head | (third << 8) | last;
            if (!Refused(candidate)) {
                out = ToText(candidate);
                return;
            }
        }
        third = third >= 255 ? 1 : third + 1;
    }
    out = ToText(base);
}

bool CCustomAddProcessorDlg::CheckIPAddress() {
    const QString text = m_pAddress ? m_pAddress->text() : QString();
    if (text.isEmpty()) {
        Notice(this, ErrorText(RC_IP_LAST_OCTET));
        return false;
    }
    unsigned code = 0;
    if (!g_pConfigData || !g_pConfigData->IsIPHasError(FromText(text), &code, false)) return true;
    // The user may insist on an address of this machine, so a true result does not mean that
    // IsIPHasError found nothing.
    if (code == RC_IP_LOCAL) return ConfirmOwnAddress(this);
    Notice(this, ErrorText(code));
    return false;
}

void CCustomAddProcessorDlg::ActionSlots(int action) {
    if (action == 1) {
        done(0);
        return;
    }
    if (action != 0) return;
    m_addCount = static_cast<int>(m_pCount->value());
    // While a sender is detected there is no port row, and m_portCount keeps the first sender's
    // count from the constructor.
    if (m_pPorts) m_portCount = m_pPorts->text().toInt();
    if (!m_bStartAddress) {
        done(1);
        return;
    }
    if (!CheckIPAddress()) return;
    const uint32_t typed = FromText(m_pAddress->text());
    const int listed = g_pConfigData->GetSpecifiedIPDWORD(nullptr);
    if (m_addCount > 0 && listed <= kMaxEntries - 1) {
        uint32_t head = typed & 0xFFFF0000u;
        uint32_t third = (typed >> 8) & 0xFFu;
        uint32_t d = typed & 0xFFu;
        uint32_t k = 0;
        bool exhausted = false;
        for (int n = 0; !exhausted; ++n) {
            for (;;) {
                // Past 255 the search moves to the next third byte and restarts at 1: a start at
                // last byte 254 gives 254, 255, then 1 in the next block if none is refused. It
                // ends at third byte 255 and does not wrap round.
                if (d + k > 255) {
                    if (third == 255) {
                        exhausted = true;
                        break;
                    }
                    ++third;
                    d = 1;
                    k = 0;
                }
                const uint32_t candidate = head | (third << 8) | (d + k);
                // The typed address goes in without a second check, because the user may have
                // confirmed it despite an error. k is 0 again after a block change, hence the
                // comparison with typed. After an add neither d nor k moves, so the next turn gets
                // past this address only when Refused rejects it as listed.
                if ((n == 0 && k == 0 && candidate == typed) || !Refused(candidate)) {
                    g_pConfigData->AddSpecifiedIP(ToText(candidate), QString());
                    break;
                }
                ++k;
            }
            // Stops at the requested count or at a full list: with 253 entries listed and 5
            // requested, two are added.
            if (exhausted || n + 1 >= m_addCount || listed + n + 1 >= kMaxEntries) break;
        }
    }
    g_pConfigData->SpecifiedIPsSave();
    done(1);
}
