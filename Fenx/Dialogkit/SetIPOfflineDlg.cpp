#include "SetIPOfflineDlg.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHostAddress>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkInterface>
#include <QPushButton>
#include <QtEndian>
#include <QScrollArea>
#include <QSet>
#include <QVBoxLayout>

#include "ConfigData.h"
#include "CustomFont.h"
#include "CustomIPEdit.h"
#include "CustomSpinBox.h"
#include "DialogButtons.h"
#include "DialogkitGlobal.h"
#include "IPAddressCheck.h"
#include "ISenderLogic.h"
#include "StyleSheetDefine.h"

using namespace Dialogkit;
using namespace IPAddressCheck;

namespace {

constexpr int kMaxEntries = 255;
// Rows of 25 with 15 between them; the dialog grows to show up to eight
// whole rows, more scroll.
constexpr int kRowHeight = 25;
constexpr int kRowSpacing = 15;
constexpr int kRowsShown = 8;
const char* kNameStyle =
    "QLineEdit{background:rgb(31,31,31); color:white; border:1px solid rgb(7,7,7); "
    "border-radius: 4px;}QLineEdit:disabled{color:rgb(120,120,120); }";

int ListedCount() {
    return g_pConfigData ? g_pConfigData->GetSpecifiedIPDWORD(nullptr) : 0;
}

uint32_t WithLast(uint32_t ip, uint32_t last) {
    return (ip & 0xFFFFFF00u) | (last & 0xFFu);
}

}  // namespace

CSetIPOfflineDlg::CSetIPOfflineDlg(int number, int count, bool add, bool storedList,
                                   QWidget* parent)
    : CCustomDialog(parent),
      m_bAdd(add),
      m_bStoredList(storedList),
      m_nNumber(number),
      m_nCount(count),
      m_bBatch(count == -1) {
    if (m_bBatch)
        setWindowTitle(tr("批量添加IP"));
    else if (m_bAdd)
        setWindowTitle(tr("设置IP地址"));
    else
        setWindowTitle(tr("修改IP地址"));
    InitControl();
    ProposeAddresses();
}

void CSetIPOfflineDlg::InitControl() {
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(10, 20, 10, 20);
    main->setSpacing(0);
    auto* area = new QScrollArea(this);
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The rows lie on the dialog's own dark ground: the scroll area's white
    // viewport left the light labels unreadable.
    area->setStyleSheet("QScrollArea{background:transparent;}");
    area->viewport()->setAutoFillBackground(false);
    auto* panel = new QWidget(area);
    panel->setObjectName("rows");
    panel->setStyleSheet("QWidget#rows{background:transparent;}");
    panel->setAutoFillBackground(false);
    auto* grid = new QGridLayout(panel);
    grid->setSpacing(kRowSpacing);
    grid->setContentsMargins(0, 0, 0, 0);
    const QString labelStyle = GetFontStyleSheet(g_labelNoFrameStyle, "QLabel", 12);
    int row = 0;
    auto addRow = [&](const QString& text, QWidget* control) {
        auto* label = new QLabel(text, panel);
        label->setStyleSheet(labelStyle);
        // At least 80 wide, wider for a longer text in another language.
        label->setFixedSize(std::max(80, label->sizeHint().width()), 24);
        grid->addWidget(label, row, 0);
        grid->addWidget(control, row, 1);
        ++row;
    };
    auto makeEdit = [&]() {
        auto* edit = new CCustomIPEdit(panel);
        edit->setFixedSize(180, kRowHeight);
        return edit;
    };
    auto makeName = [&]() {
        m_pName = new QLineEdit(panel);
        m_pName->setMaxLength(64);
        m_pName->setFixedSize(180, kRowHeight);
        m_pName->setStyleSheet(GetFontStyleSheet(kNameStyle, "QLineEdit", 12));
        return m_pName;
    };
    if (m_bBatch) {
        const int listed = ListedCount();
        m_pCountBox = new CCustomSpinBox(0, panel);
        m_pCountBox->setFixedSize(60, 24);
        m_pCountBox->SetMinMax(1, std::max(1, kMaxEntries - listed));
        m_pCountBox->setValue(listed < 16 ? 16 - listed : listed < 36 ? 36 - listed : 10);
        addRow(tr("添加数量"), m_pCountBox);
        m_pAddress = makeEdit();
        addRow(tr("起始IP地址"), m_pAddress);
    } else if (m_bAdd && m_nCount == 1) {
        m_rows << makeEdit();
        addRow(tr("IP地址"), m_rows.last());
        addRow(tr("IP名称"), makeName());
    } else if (m_bAdd) {
        for (int i = 0; i < m_nCount; ++i) {
            m_rows << makeEdit();
            addRow(tr("主控 %1").arg(m_nNumber + i), m_rows.last());
        }
    } else {
        m_pAddress = makeEdit();
        addRow(tr("IP地址"), m_pAddress);
        addRow(tr("IP名称"), makeName());
    }
    area->setWidget(panel);
    main->addWidget(area);
    main->addSpacing(10);
    QPushButton *ok = nullptr, *cancel = nullptr;
    main->addLayout(MakeOkCancelRow(this, QSize(80, 24), &ok, &cancel));
    // 330 x 125 holds one row; more rows take the height they need, so that
    // no row shows in part.
    const int shown = std::min(row, kRowsShown);
    const int view = shown * kRowHeight + (shown - 1) * kRowSpacing;
    area->setMinimumHeight(view);
    setFixedSize(330, std::max(125, 20 + view + 10 + 24 + 20));
    connect(ok, &QPushButton::clicked, this, [this]() { ActionSlots(0); });
    connect(cancel, &QPushButton::clicked, this, [this]() { ActionSlots(1); });
}

uint32_t CSetIPOfflineDlg::Check(uint32_t ip) const {
    unsigned code = 0;
    if (g_pConfigData && g_pConfigData->IsIPHasError(ip, &code, false))
        return code ? code : RC_IP_LAST_OCTET;
    return 0;
}

void CSetIPOfflineDlg::ProposeAddresses() {
    if (g_pConfigData) g_pConfigData->UpdateErrorIPList();
    if (!m_bAdd) {
        if (!g_pConfigData) return;
        QString entry;
        if (m_bStoredList) {
            if (m_nNumber >= 0 && m_nNumber < ListedCount())
                entry = g_pConfigData->GetSpecifiedIPOriginal(m_nNumber);
        } else {
            entry = g_pConfigData->GetCurSetSpecifiedIPWithIndex(m_nNumber);
        }
        const int open = entry.indexOf('(');
        m_strPrevIP = open < 0 ? entry : entry.left(open);
        m_pAddress->setText(m_strPrevIP);
        const int close = entry.indexOf(')', open + 1);
        if (open >= 0 && close > open) m_pName->setText(entry.mid(open + 1, close - open - 1));
        return;
    }
    unsigned senders[kMaxEntries] = {};
    const int senderCount = g_pSenderLogic ? g_pSenderLogic->GetAllSenderIPAddrs(senders) : 0;
    QSet<uint32_t> networks;
    for (int i = 0; i < std::min(senderCount, kMaxEntries); ++i)
        networks.insert(qFromBigEndian(senders[i]) & 0xFFFFFF00u);
    uint32_t base = 0x7F000001u;
    for (const QHostAddress& a : QNetworkInterface::allAddresses()) {
        bool ipv4 = false;
        const uint32_t ip = a.toIPv4Address(&ipv4);
        if (!ipv4 || ip == 0 || a.isLoopback()) continue;
        if (networks.isEmpty()) {
            base = ip;
            break;
        }
        if (networks.contains(ip & 0xFFFFFF00u)) base = ip;
    }
    QList<CCustomIPEdit*> targets = m_rows;
    if (m_bBatch) targets = {m_pAddress};
    uint32_t k = 1;
    int rejected = 0;
    for (CCustomIPEdit* edit : targets) {
        const int limit = rejected < 257 ? 257 : rejected + 1;
        for (;;) {
            if ((base & 0xFFu) + k >= 256) {
                uint32_t third = ((base >> 8) & 0xFFu) + 1;
                if (third > 255) third = 1;
                base = (base & 0xFFFF0000u) | (third << 8) | 1u;
                k = 1;
            }
            if (((base >> 16) & 0xFFu) == 255) base = (base & 0xFF00FFFFu) | (1u << 16);
            if ((base >> 24) == 0 || (base >> 24) == 255)
                base = (base & 0x00FFFFFFu) | (192u << 24);
            const uint32_t candidate = WithLast(base, (base & 0xFFu) + k);
            if (Check(candidate) == 0) {
                edit->setText(ToText(candidate));
                ++k;
                break;
            }
            ++k;
            if (++rejected >= limit) break;
        }
    }
}

QString CSetIPOfflineDlg::GetResetStr() const {
    if (m_bAdd || !g_pConfigData) return QString();
    if (m_bStoredList) return g_pConfigData->GetSpecifiedIPWithName(m_nNumber);
    const QString entry = g_pConfigData->GetCurSetSpecifiedIPWithIndex(m_nNumber);
    const int open = entry.indexOf("()");
    if (open < 0) return entry;
    const QString address = entry.left(open);
    return QString("%1(IP%2)").arg(address).arg(FromText(address) & 0xFFu);
}

void CSetIPOfflineDlg::ActionSlots(int action) {
    if (action == 0) {
        bool done = false;
        if (m_bBatch)
            done = BatchAdd();
        else if (m_bAdd)
            done = NumberedAdd();
        else
            done = Modify();
        if (done) {
            QDialog::done(1);
            close();
        }
    } else if (action == 1) {
        QDialog::done(0);
        close();
    }
}

// The check of one address in the batch and modify modes, where the
// address being changed may keep itself.
bool CSetIPOfflineDlg::AcceptSingle(uint32_t ip) {
    const uint32_t code = Check(ip);
    if (code == 0) return true;
    if (code == RC_IP_LOCAL) return ConfirmOwnAddress(this);
    if (code == RC_IP_LISTED && !m_strPrevIP.isEmpty() && ToText(ip) == m_strPrevIP) return true;
    Notice(this, ErrorText(code));
    return false;
}

bool CSetIPOfflineDlg::BatchAdd() {
    if (!g_pConfigData) return false;
    const int count = static_cast<int>(m_pCountBox->value());
    const uint32_t start = FromText(m_pAddress->text());
    if (count > 0) {
        if (!AcceptSingle(start)) return false;
        g_pConfigData->AddSpecifiedIP(ToText(start), QString());
        int added = 1;
        uint32_t network = start & 0xFFFFFF00u;
        uint32_t first = start & 0xFFu;
        uint32_t k = 0;
        while (added < count) {
            ++k;
            if (first + k >= 256) {
                if (((network >> 8) & 0xFFu) == 255) break;
                network += 0x100u;
                first = 1;
                k = 0;
                g_pConfigData->AddSpecifiedIP(ToText(network | first), QString());
                ++added;
                continue;
            }
            const uint32_t candidate = network | (first + k);
            if (Check(candidate) != 0) continue;
            g_pConfigData->AddSpecifiedIP(ToText(candidate), QString());
            ++added;
        }
    }
    g_pConfigData->SpecifiedIPsSave();
    return true;
}

bool CSetIPOfflineDlg::NumberedAdd() {
    if (!g_pConfigData || m_rows.size() != std::max(m_nCount, 0)) return false;
    QStringList texts;
    for (CCustomIPEdit* edit : m_rows) texts << edit->text();
    if (QSet<QString>(texts.begin(), texts.end()).size() != texts.size()) {
        Notice(this, tr("存在重复的IP地址。"));
        return false;
    }
    const QList<uint32_t> refusals = {RC_IP_LISTED, RC_IP_ZERO_FIRST, RC_IP_GATEWAY,
                                      RC_IP_BROADCAST, RC_IP_LAST_OCTET};
    QList<uint32_t> codes;
    for (const QString& t : texts) {
        const uint32_t code = Check(FromText(t));
        // Codes the check may add later read as "not valid".
        codes << (code == 0 || code == RC_IP_LOCAL || refusals.contains(code) ? code
                                                                              : RC_IP_LAST_OCTET);
    }
    if (codes.contains(RC_IP_LOCAL) && !ConfirmOwnAddress(this)) return false;
    for (uint32_t refusal : refusals) {
        if (codes.contains(refusal)) {
            Notice(this, ErrorText(refusal));
            return false;
        }
    }
    const QString name = m_pName ? m_pName->text() : QString();
    if (!IsNameStorable(name)) {
        Notice(this, NameRefusedText());
        return false;
    }
    int listed = ListedCount();
    if (listed <= kMaxEntries - 1)
        for (const QString& t : texts) {
            if (listed >= kMaxEntries) break;
            g_pConfigData->AddSpecifiedIP(t, name);
            ++listed;
        }
    g_pConfigData->SpecifiedIPsSave();
    return true;
}

bool CSetIPOfflineDlg::Modify() {
    if (!g_pConfigData) return false;
    const QString address = m_pAddress->text();
    if (!AcceptSingle(FromText(address))) return false;
    const QString name = m_pName->text();
    if (!IsNameStorable(name)) {
        Notice(this, NameRefusedText());
        return false;
    }
    if (m_bStoredList)
        g_pConfigData->SetSpecifiedIPWithIndex(m_nNumber, address, name);
    else
        g_pConfigData->SetCurSetSpecifiedIPWithIndex(m_nNumber, address, name);
    return true;
}
