/*
 * Reads a sender's address settings, lets the user edit them, and on OK checks them, sends them
 * and finds the sender again under its new address. Two byte orders meet here: the edits and the
 * checks use the first octet as the most significant byte, while the sender's records and the
 * engine's address lists have it as the least significant. SwapOrder converts between them, and
 * each comparison needs both sides in the same order. DealConfirm leads through PassesChecks to
 * SendAndRedetect, which needs g_pSenderLogic to be set.
 */
#include "SettingIPAddrDlg.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>
#include <vector>

#include "ConfigData.h"
#include "ControlGlobal.h"
#include "CustomFont.h"
#include "CustomIPEdit.h"
#include "CustomMessageBox.h"
#include "CustomProgressbar.h"
#include "HwCommonDef.h"
#include "ISenderLogic.h"
#include "PageDetect.h"
#include "RuntimeData.h"
#include "SenderLogicDefine.h"
#include "StyleSheetDefine.h"

using namespace control;

namespace {
// The one failure of SetSenderIPInfo that gets its own message.
constexpr uint32_t kNoTarget = 0xE0831222;
// Room for the address lists the engine hands out (at most 255 each) and
// for its device sets.
constexpr int kListRoom = 256;

bool SpecifiedStrategy() {
    return g_pConfigData && g_pConfigData->GetDetectStrategy() == enDsSpecifyIPAddr;
}

// First octet most significant.
QString Dotted(uint32_t address) {
    return QString("%1.%2.%3.%4")
        .arg(address >> 24)
        .arg((address >> 16) & 0xFF)
        .arg((address >> 8) & 0xFF)
        .arg(address & 0xFF);
}

// The name in the entry's brackets: "10.20.30.10(Hall)" gives "Hall".
QString EntryName(const QString& entry) {
    const int open = entry.indexOf('(');
    const int close = entry.lastIndexOf(')');
    // Without a proper pair of brackets the name is empty; the outermost pair counts, so a name
    // may contain brackets itself.
    if (open < 0 || close <= open) return QString();
    return entry.mid(open + 1, close - open - 1);
}
}  // namespace

// The order matters: the layout and the status need the widgets, and the status needs the sender
// index.
CSettingIPAddrDlg::CSettingIPAddrDlg(int senderIndex, QWidget* parent)
    : CCustomDialog(parent), m_nSenderIndex(senderIndex) {
    setWindowTitle(tr("设置IP地址"));
    InitControl();
    SetControlRect();
    SetControlStatus();
    SetConnection();
}

uint32_t CSettingIPAddrDlg::SwapOrder(uint32_t a) {
    return (a >> 24) | ((a >> 8) & 0xFF00u) | ((a << 8) & 0xFF0000u) | (a << 24);
}

bool CSettingIPAddrDlg::IsCorrectSubnet(uint32_t mask) {
    bool seenOne = false;
    for (int bit = 0; bit < 32; ++bit) {
        const bool one = (mask >> bit) & 1u;
        if (seenOne && !one) return false;
        seenOne = seenOne || one;
    }
    return true;
}

void CSettingIPAddrDlg::InitControl() {
    m_pAutoBox = new QCheckBox(tr("自动获取IP"), this);
    m_pAddressLabel = new QLabel(tr("IP地址"), this);
    m_pMaskLabel = new QLabel(tr("子网掩码"), this);
    m_pGatewayLabel = new QLabel(tr("默认网关"), this);
    m_pAddress = new CCustomIPEdit(this);
    m_pMask = new CCustomIPEdit(this);
    m_pGateway = new CCustomIPEdit(this);
    m_pOk = new QPushButton(tr("确定"), this);
    m_pCancel = new QPushButton(tr("取消"), this);

    m_pAutoBox->setStyleSheet(GetFontStyleSheet(g_checkBoxStyle, "QCheckBox", 12));
    const QString label = GetFontStyleSheet(g_labelNoFrameStyle, "QLabel", 12);
    for (QLabel* l : {m_pAddressLabel, m_pMaskLabel, m_pGatewayLabel}) {
        l->setStyleSheet(label);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    const QString button = GetFontStyleSheet(g_pushButtonStyle, "QPushButton", 12);
    for (QPushButton* b : {m_pOk, m_pCancel}) b->setStyleSheet(button);
}

void CSettingIPAddrDlg::SetControlRect() {
    setFixedSize(400, 275);
    auto* rows = new QGridLayout;
    rows->setHorizontalSpacing(12);
    rows->setVerticalSpacing(14);
    rows->addWidget(m_pAutoBox, 0, 1);
    const QList<QLabel*> labels{m_pAddressLabel, m_pMaskLabel, m_pGatewayLabel};
    const QList<CCustomIPEdit*> edits{m_pAddress, m_pMask, m_pGateway};
    for (int i = 0; i < 3; ++i) {
        labels[i]->setFixedHeight(26);
        edits[i]->setFixedSize(200, 26);
        rows->addWidget(labels[i], i + 1, 0);
        rows->addWidget(edits[i], i + 1, 1);
    }
    rows->setColumnStretch(0, 1);
    rows->setColumnStretch(1, 2);
    m_pOk->setFixedSize(86, 26);
    m_pCancel->setFixedSize(86, 26);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(40);
    buttons->addStretch();
    buttons->addWidget(m_pOk);
    buttons->addWidget(m_pCancel);
    buttons->addStretch();
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(30, 20, 40, 20);
    main->setSpacing(20);
    main->addLayout(rows);
    main->addStretch();
    main->addLayout(buttons);
}

void CSettingIPAddrDlg::SetConnection() {
    connect(m_pAutoBox, &QCheckBox::clicked, this, &CSettingIPAddrDlg::OnAutoClicked);
    connect(m_pOk, &QPushButton::clicked, this, &CSettingIPAddrDlg::DealConfirm);
    connect(m_pCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void CSettingIPAddrDlg::SetControlStatus() {
    SHwIPInfo info;
    if (g_pSenderLogic) g_pSenderLogic->GetSenderIPInfo(m_nSenderIndex, info);
    m_bAutoGetIP = info.bAutoGetIP != 0;
    m_nIPAddr = info.ipAddr;
    m_nSubnetMask = info.subnetMask;
    m_nGateway = info.gateway;
    // Kept as the address the sender had when the dialog opened: PassesChecks compares with it,
    // and SendAndRedetect looks for it in the specified list.
    m_nCurIPAddr = info.ipAddr;
    m_pAutoBox->setChecked(m_bAutoGetIP);
    EnableAddressRows();
    CheckIPAddress();
}

void CSettingIPAddrDlg::EnableAddressRows() {
    // The element type is spelled out because labels and edits have no common type the compiler
    // could deduce.
    for (QWidget* w : std::initializer_list<QWidget*>{
             m_pAddressLabel, m_pMaskLabel, m_pGatewayLabel, m_pAddress, m_pMask, m_pGateway})
        w->setEnabled(!m_bAutoGetIP);
}

// Fills the edits from the record values, lowest byte first: 0x0A1E140A shows as 10, 20, 30, 10. A
// value of 0 leaves its edit untouched.
void CSettingIPAddrDlg::CheckIPAddress() {
    const std::pair<CCustomIPEdit*, uint32_t> boxes[] = {
        {m_pAddress, m_nIPAddr}, {m_pMask, m_nSubnetMask}, {m_pGateway, m_nGateway}};
    for (const auto& b : boxes)
        if (b.second != 0)
            b.first->SetAddress(int(b.second & 0xFF), int((b.second >> 8) & 0xFF),
                                int((b.second >> 16) & 0xFF), int(b.second >> 24));
}

// The box has already changed when this runs, so a refusal has to untick it by hand; setChecked
// does not emit clicked, so the question is not asked twice. Otherwise the edits get the non-zero
// addresses read at opening again, which replaces what was typed.
void CSettingIPAddrDlg::OnAutoClicked(bool checked) {
    if (checked && !m_bAutoGetIP &&
        CCustomMessageBox::question(this,
                                    tr("只有通过路由器才能自动获取IP, 是否继续设置为自动获取？"),
                                    CMB_YesNo, CMB_Cancel) != CMB_Yes) {
        m_pAutoBox->setChecked(false);
        return;
    }
    m_bAutoGetIP = checked;
    EnableAddressRows();
    CheckIPAddress();
}

// Expects both values with the first octet most significant and reports the first failed check
// itself, so the caller just stops on false.
bool CSettingIPAddrDlg::PassesChecks(uint32_t address, uint32_t mask) {
    if (!IsCorrectSubnet(mask)) {
        Inform(this, tr("请输入合法的子网掩码。"));
        return false;
    }
    // A host part of 0 names the network itself and all ones its broadcast;
    // a first host such as 10.20.30.1 is a usable address.
    const uint32_t host = address & ~mask;
    if (host == 0 || host == ~mask || (address & 0xFFu) == 0) {
        Inform(this, tr("输入的IP地址不合法，请输入合法的IP地址。"));
        return false;
    }
    if (g_pConfigData && g_pConfigData->IsSameLocalIP(address) &&
        CCustomMessageBox::question(
            this, tr("输入的IP地址和本机电脑的IP地址相同，会导致网络连接探测失败，是否继续?"),
            CMB_OKCancel, CMB_Ok) != CMB_Ok)
        return false;
    // Values up to 0xFFFFFF have a first octet of 0.
    if (address <= 0xFFFFFFu) {
        Inform(this, tr("IP地址不能以0开头。"));
        return false;
    }
    const uint32_t current = SwapOrder(m_nCurIPAddr);
    // An unchanged address skips the search for duplicates, which could otherwise find the
    // sender's own entry.
    if (address == current) return true;
    if (SpecifiedStrategy()) {
        if (g_pConfigData->IsIPExistInList(address)) {
            Inform(this, tr("主控的IP地址已被使用。"));
            return false;
        }
    } else if (g_pSenderLogic && !g_pSenderLogic->CurDeviceSetIsUSBLnk()) {
        // The engine's list is in record order, hence the swapped address in the search. The clamp
        // keeps a negative or too large count from moving the end of the range outside the buffer.
        std::vector<unsigned> known(kListRoom, 0);
        const int n = std::clamp(g_pSenderLogic->GetAllSenderIPAddrs(known.data()), 0, 255);
        if (std::find(known.begin(), known.begin() + n, SwapOrder(address)) != known.begin() + n) {
            Inform(this, tr("设置的IP已存在。"));
            return false;
        }
    }
    return true;
}

void CSettingIPAddrDlg::DealConfirm() {
    if (!g_pSenderLogic) return;
    uint32_t address = 0, mask = 0, gateway = 0;
    m_pAddress->GetAddress(address);
    m_pMask->GetAddress(mask);
    m_pGateway->GetAddress(gateway);
    SHwIPInfo current;
    // Read again instead of using the members, so that the comparison is with what the engine
    // holds now. If neither the mode nor an address differs, nothing is sent and the dialog closes
    // as rejected.
    g_pSenderLogic->GetSenderIPInfo(m_nSenderIndex, current);
    if (m_bAutoGetIP == (current.bAutoGetIP != 0) && address == SwapOrder(current.ipAddr) &&
        mask == SwapOrder(current.subnetMask) && gateway == SwapOrder(current.gateway)) {
        reject();
        return;
    }
    // With automatic addressing the edits are greyed and their contents are not checked.
    if (!m_bAutoGetIP && !PassesChecks(address, mask)) return;
    SendAndRedetect(address, mask, gateway);
}

void CSettingIPAddrDlg::SendAndRedetect(uint32_t address, uint32_t mask, uint32_t gateway) {
    const uint32_t rc = g_pSenderLogic->SetSenderIPInfo(m_nSenderIndex, m_bAutoGetIP ? 1 : 0,
                                                        address, mask, gateway);
    if (rc != 0) {
        // On failure the dialog stays open with the input as it was, and no detection is started.
        Inform(this, rc == kNoTarget ? tr("找不到主控。") : tr("设置IP地址失败。"));
        HostRefresh(0x10000);
        return;
    }
    // The engine's address lists searched below are in record order.
    const uint32_t newRecord = SwapOrder(address);
    const bool specified = SpecifiedStrategy();

    auto progress = std::make_unique<CCustomProgressbar>(this);
    progress->setLabelText(tr("保存中..."));
    progress->GetProgressWatcher()->pOwner = this;
    progress->SetValue(1);
    // The sender restarts its network: about 6 s before it answers again.
    const int steps = specified ? 50 : 100;
    const int stepMs = specified ? 120 : 60;
    for (int i = 1; i <= steps; ++i) {
        Pause(stepMs);
        progress->SetValue(i);
    }
    progress->GetProgressWatcher()->rangeBegin = steps;
    progress->GetProgressWatcher()->rangeEnd = 100;

    if (specified && g_pSenderLogic->CurDeviceSetIsStarNetLnk()) {
        // The name is read before SetCurSetSpecifiedIPWithIndex stores the entry anew, so that it
        // is carried over to the new address. The old address is replaced in the list as well,
        // because the search below would otherwise still ask for it.
        const QString name = EntryName(g_pConfigData->GetSpecifiedIPOriginal(m_nSenderIndex));
        std::vector<unsigned> words(kMaxSpecifiedIPWords, 0);
        const int n = g_pConfigData->GetSpecifiedIPDWORD(words.data());
        for (int i = 0; i < n; ++i)
            if (words[size_t(i)] == m_nCurIPAddr) words[size_t(i)] = newRecord;
        g_pSenderLogic->SetSpecifyIPtoDetect(words.data(), n);
        g_pConfigData->SetCurSetSpecifiedIPWithIndex(m_nSenderIndex, Dotted(address), name);
    }

    std::vector<unsigned> duplicates(kListRoom, 0);
    int duplicateCount = 0;
    // The list of duplicates is required by the call but not used afterwards.
    DiscoverBesideBar(g_pSenderLogic, duplicates.data(), duplicateCount, this, progress.get());

    std::vector<SHwDeviceSetInfo> sets(kListRoom);
    const int setCount = std::clamp(g_pSenderLogic->GetDeviceSetInfos(sets.data()), 0, kListRoom);
    std::vector<unsigned> ips(kListRoom, 0);
    // Picks the device set that now contains the new address, so that the detection below works on
    // the set of the changed sender. If no set has it, the current set stays selected.
    for (int s = 0; s < setCount; ++s) {
        const int n = std::clamp(g_pSenderLogic->GetDeviceSetIPs(sets[size_t(s)].id, ips.data()), 0,
                                 kListRoom);
        if (std::find(ips.begin(), ips.begin() + n, newRecord) != ips.begin() + n) {
            g_pSenderLogic->SetCurDeviceSet(sets[size_t(s)].id);
            break;
        }
    }

    if (g_pRuntimeData) g_pRuntimeData->SetChangeDeviceSet(true);
    DetectAllBesideBar(g_pSenderLogic, true, this, progress.get());
    progress->End();
    // The bar is destroyed before the result is shown, so it does not remain behind the message.
    progress.reset();

    // The sender's place may differ after the detection, so its index is looked up again by the
    // new address before the online check.
    if (specified && g_pSenderLogic->CurDeviceSetIsStarNetLnk() && g_pRuntimeData)
        m_nSenderIndex = g_pRuntimeData->GetSenderIndexbyID(newRecord, false);
    // An automatically obtained address is not known here, so in that mode the online check is
    // skipped and success is reported.
    const bool found = m_bAutoGetIP || g_pSenderLogic->IsSenderOnline(m_nSenderIndex);
    Inform(this, found ? tr("设置成功。") : tr("找不到主控。"));
    accept();
}
