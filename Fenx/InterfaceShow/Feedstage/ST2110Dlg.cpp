/*
 * Shows the network state of one processor board in a dialog of four sections. Open fetches the
 * board information and runs the dialog; the constructor then creates the sections, fills them
 * with key and value rows and fixes the size from the result. Numeric row codes tie everything
 * together: the section table chooses them, GetKeyString gives the label and GetValueString the
 * text.
 */
#include "ST2110Dlg.h"

#include <QVBoxLayout>
#include <cstring>

#include "ConfigData.h"
#include "FeedstageGlobal.h"
#include "HwSenderInfo.h"
#include "ISenderLogic.h"
#include "PageDetect.h"
#include "SenderLogicDefine.h"
#include "ST2110InfoWidget.h"

using namespace feedstage;

QString Space() {
    return g_pConfigData && g_pConfigData->GetLanguageType() == 1033 ? " " : "";
}

// The information is kept by pointer, not copied, so it must outlive the dialog. The three steps
// depend on each other: rows need the widgets, and the layout measures the filled rows.
CST2110Dlg::CST2110Dlg(const SBoardNetworkCommunicationInfo* info, QWidget* parent)
    : CCustomDialog(parent, false), m_pInfo(info) {
    QPalette pal = palette();
    pal.setColor(QPalette::All, QPalette::Window, QColor(40, 40, 40));
    setPalette(pal);
    InitControl();
    InitControlStatus();
    InitLayout();
}

// Returns 0 without showing a dialog when there is no video processor or the board information
// cannot be read; otherwise it returns the result of RunDialog.
int CST2110Dlg::Open(int sender, int slot) {
    if (!g_pSenderLogic || !g_pSenderLogic->IsProcessorV()) return 0;
    DetectSpecialBesideBar(g_pSenderLogic, sender, enPrcVBoardNetwork, slot, nullptr);
    SBoardNetworkCommunicationInfo info;
    if (!g_pSenderLogic->GetBoardNetworkCommunicationInfo(sender, slot, info)) return 0;
    // Declared after info, so the dialog is destroyed first and its pointer stays valid
    // throughout.
    CST2110Dlg dlg(&info, nullptr);
    return RunDialog(&dlg);
}

CST2110InfoWidget* CST2110Dlg::Section(int k) const {
    // The order here is also the order from top to bottom in the layout. An index outside 0 to 3
    // gives null.
    CST2110InfoWidget* all[] = {m_pRj45Widget, m_pSfpWidget, m_pPtpWidget, m_pVersionWidget};
    return k >= 0 && k < 4 ? all[k] : nullptr;
}

void CST2110Dlg::InitControl() {
    m_pRj45Widget = new CST2110InfoWidget(this);
    m_pSfpWidget = new CST2110InfoWidget(this);
    m_pPtpWidget = new CST2110InfoWidget(this);
    m_pVersionWidget = new CST2110InfoWidget(this);
}

void CST2110Dlg::InitControlStatus() {
    setWindowTitle(m_pInfo->bValid ? tr("网络讯息") : tr("网络讯息(无效)"));
    // Codes are listed in display order. In the SFP section 4, 6, 5, 7 puts each port's address
    // directly under its stream line. A new code needs a case in GetValueString and, if it is to
    // have a label, one in GetKeyString.
    struct {
        CST2110InfoWidget* w;
        QString title;
        QList<int> codes;
    } sections[] = {{m_pRj45Widget, tr("RJ45信息"), {0, 1, 2}},
                    {m_pSfpWidget, tr("SFP状态"), {3, 4, 6, 5, 7}},
                    {m_pPtpWidget, tr("PTP(2059)状态"), {8, 9, 10}},
                    {m_pVersionWidget, "MATROX", {11, 12, 13}}};
    for (auto& s : sections) {
        s.w->SetTitle(s.title);
        for (int c : s.codes) s.w->AddRow(GetKeyString(c), GetValueString(c));
        s.w->UpdateShow();
    }
}

void CST2110Dlg::InitLayout() {
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    for (int k = 0; k < 4; ++k) v->addWidget(Section(k));
    // 320 pixels at least, wider where a value needs it: an IPv6 address
    // with its port is shown whole.
    setFixedSize(qMax(320, v->sizeHint().width()), v->sizeHint().height());
}

// Codes 6 and 7 have no case, so their address rows get an empty label without the colon and read
// as a continuation of the port above.
QString CST2110Dlg::GetKeyString(int code) const {
    QString key;
    switch (code) {
        case 0:
            key = tr("连接状态");
            break;
        case 1:
        case 3:
            key = tr("网络协议");
            break;
        case 2:
            key = tr("IP地址");
            break;
        case 4:
            key = "SFP1";
            break;
        case 5:
            key = "SFP2";
            break;
        case 8:
            key = tr("服务器");
            break;
        case 9:
            key = tr("同步状态");
            break;
        case 10:
            key = tr("时间");
            break;
        case 11:
            key = "SW";
            break;
        case 12:
            key = "FGPA";
            break;
        case 13:
            key = "PCB";
            break;
        default:
            return QString();
    }
    return key + " :";
}

// Without a link the text is empty, whatever the other flags say.
QString CST2110Dlg::StreamText(bool link, bool audio, bool video, bool inUse) const {
    if (!link) return QString();
    QString text;
    if (audio && video)
        text = tr("音频流、视频流");
    else if (audio)
        text = tr("音频流");
    else if (video)
        text = tr("视频流");
    // The marker is a pattern with a placeholder, so a translation can put it before or after the
    // stream names.
    if (inUse) text = tr("%1(正在使用)").arg(text);
    return text;
}

// Shows dashes when the port carries no video, without looking at the address. One IPv6 flag
// serves both SFP ports.
QString CST2110Dlg::AddressText(const uint8_t* address, int port, bool video) const {
    const QString text = tr("视频流 IP : %1");
    if (!video) return text.arg("--");
    if (m_pInfo->bSfpIPv6) return text.arg(BuildIPv6String(address, port));
    uint32_t a = 0;
    // Copies the first four bytes unchanged; BuildIPv4String copies them back out the same way, so
    // the result does not depend on the machine's byte order.
    std::memcpy(&a, address, 4);
    return text.arg(BuildIPv4String(a, port));
}

QString CST2110Dlg::GetValueString(int code) const {
    const SBoardNetworkCommunicationInfo& i = *m_pInfo;
    switch (code) {
        case 0:
            return i.bRj45Connected ? tr("已连接") : tr("未连接");
        case 1:
            return i.bRj45IPv6 ? "IPV6" : "IPV4";
        case 2: {
            // Port -1 leaves the port out of the text.
            if (i.bRj45IPv6) return BuildIPv6String(i.rj45Address, -1);
            uint32_t a = 0;
            std::memcpy(&a, i.rj45Address, 4);
            return BuildIPv4String(a, -1);
        }
        case 3:
            return i.bSfpIPv6 ? "IPV6" : "IPV4";
        case 4:
            // One flag decides both ports: port 1 counts as in use exactly when port 2 does not,
            // so the two are never marked together.
            return StreamText(i.bSfp1Link, i.bSfp1Audio, i.bSfp1Video, !i.bSfp2InUse);
        case 5:
            return StreamText(i.bSfp2Link, i.bSfp2Audio, i.bSfp2Video, i.bSfp2InUse);
        case 6:
            return AddressText(i.sfp1VideoAddress, i.sfp1VideoPort, i.bSfp1Video);
        case 7:
            return AddressText(i.sfp2VideoAddress, i.sfp2VideoPort, i.bSfp2Video);
        case 8:
            return i.bPtpConnected ? tr("已连接") : tr("未连接");
        case 9:
            return i.bPtpSynced ? tr("已同步") : tr("未同步");
        case 10:
            // The time is shown only while the server is connected and synchronised; otherwise the
            // value is blank.
            return i.bPtpSynced && i.bPtpConnected ? QString::number(i.ptpTime) : QString();
        case 11:
            // All parts zero counts as no version, which leaves the value blank instead of showing
            // zeros.
            if (!i.swVersion[0] && !i.swVersion[1] && !i.swVersion[2] && !i.swVersionBuild)
                return QString();
            // The second and third parts are padded to two digits and the build to three: 1, 2, 3
            // and 45 become 1.02.03.045.
            return QString("%1.%2.%3.%4")
                .arg(i.swVersion[0])
                .arg(i.swVersion[1], 2, 10, QChar('0'))
                .arg(i.swVersion[2], 2, 10, QChar('0'))
                .arg(i.swVersionBuild, 3, 10, QChar('0'));
        case 12:
            if (!i.fpgaVersion[0] && !i.fpgaVersion[1] && !i.fpgaVersion[2]) return QString();
            return QString("%1.%2.%3")
                .arg(i.fpgaVersion[0])
                .arg(i.fpgaVersion[1])
                .arg(i.fpgaVersion[2]);
        case 13: {
            // Two bytes form the middle number, high byte first. Bytes 2, 1, 44, 5 give 1 * 256 +
            // 44 = 300 and the text 2.300.5.
            const int middle = (i.pcbVersion[1] << 8) | i.pcbVersion[2];
            if (!i.pcbVersion[0] && !middle && !i.pcbVersion[3]) return QString();
            return QString("%1.%2.%3").arg(i.pcbVersion[0]).arg(middle).arg(i.pcbVersion[3]);
        }
        default:
            return QString();
    }
}

// The bytes stand in memory order, first byte first.
QString CST2110Dlg::BuildIPv4String(uint32_t address, int port) {
    uint8_t b[4];
    std::memcpy(b, &address, 4);
    QString text = QString("%1.%2.%3.%4").arg(b[0]).arg(b[1]).arg(b[2]).arg(b[3]);
    // Any port from 0 up is printed, including 0 itself; only a negative one is left out.
    if (port >= 0) text += QString(" : %1").arg(port);
    return text;
}

// Reads 16 bytes, so the array must hold that many. Each pair becomes four hex digits with leading
// zeros, such as 0x0a and 0x01 giving 0a01, and runs of zero groups are not shortened.
QString CST2110Dlg::BuildIPv6String(const uint8_t* address, int port) {
    QStringList groups;
    for (int k = 0; k < 8; ++k)
        groups << QString("%1%2")
                      .arg(address[2 * k], 2, 16, QChar('0'))
                      .arg(address[2 * k + 1], 2, 16, QChar('0'));
    QString text = groups.join(" : ");
    // The brackets keep the port apart from the groups, which are also separated by colons.
    if (port >= 0) text = "[" + text + "]:" + QString::number(port);
    return text;
}
