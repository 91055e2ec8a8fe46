// The sender's network dialogs and the audio dialog offscreen against a
// recording sender logic: what each shows at opening (and that opening
// sends nothing), the checks of the address dialog with its wait and
// re-detection, the packet length and VSync delay, and the audio source
// and volume.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QThread>
#include <vector>

#include "ConfigData.h"
#include "ControlFixture.h"
#include "CustomComboBox.h"
#include "CustomIPEdit.h"
#include "CustomSpinBox.h"
#include "InputAudioDlg.h"
#include "SetNetPacketLenDlg.h"
#include "SettingIPAddrDlg.h"
#include "VSyncDelayDlg.h"

using namespace controltest;

namespace {

// First octet in the least significant byte, as the sender's record keeps it.
constexpr uint32_t Rec(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    // Shifts bind tighter than the bitwise or, so no brackets are needed. Rec(10, 20, 30, 1) gives
    // 0x011E140A, with the 10 in the lowest byte.
    return a | b << 8 | c << 16 | d << 24;
}
QString FromRec(uint32_t r) {
    // The shift is done before the mask. The last octet needs no mask, because shifting an
    // unsigned 32-bit value right by 24 leaves only 8 bits.
    return QString("%1.%2.%3.%4").arg(r & 0xFF).arg(r >> 8 & 0xFF).arg(r >> 16 & 0xFF).arg(r >> 24);
}
QString FromBox(uint32_t b) {
    // The opposite byte order to FromRec: the first octet is the highest byte, so 0x0A141E01 reads
    // 10.20.30.1. Using the wrong helper for a request would log its address backwards.
    return QString("%1.%2.%3.%4").arg(b >> 24).arg(b >> 16 & 0xFF).arg(b >> 8 & 0xFF).arg(b & 0xFF);
}

// What the network and audio requests read and send; addresses are logged
// dotted, from whichever form each request takes.
class CNetSenderLogic : public CFakeSenderLogic {
public:
    QMap<int, SHwIPInfo> ip;
    // The answer SetSenderIPInfo gives. Zero lets the dialog go on; a test puts a failure code
    // here before pressing OK.
    uint32_t setIPResult = 0;
    QList<uint32_t> known;  // every sender the engine knows, record form
    bool usb = false;
    struct SSet {
        QUuid id;
        QList<uint32_t> ips;
    };
    // The logs name a set by its position in this list, since the ids are created at random and
    // could not be written into an expected string.
    QList<SSet> sets;
    QList<uint32_t> duplicates;
    ICustomProgressbar* bar = nullptr;
    // Runs inside DetectAllSender, before it returns. A test uses it to look at what exists only
    // during the detection, such as the progress bar, or to change what the detection will have
    // found.
    std::function<void()> onDetect;

    int GetSenderIPInfo(int i, SHwIPInfo& out) override {
        // A sender without an entry gives a default record, because QMap::value() adds nothing and
        // does not fail.
        out = ip.value(i);
        return 1;
    }
    // The address, mask and gateway arrive with the first octet highest, although GetSenderIPInfo
    // hands them out in record form. The dialog therefore has to swap the bytes between reading
    // and sending, and a missed swap shows up in the log as a reversed address.
    uint32_t SetSenderIPInfo(int i, uint8_t automatic, uint32_t a, uint32_t m,
                             uint32_t g) override {
        calls << QString("SetSenderIPInfo(%1,%2,%3,%4,%5)")
                     .arg(i)
                     .arg(automatic)
                     .arg(FromBox(a), FromBox(m), FromBox(g));
        return setIPResult;
    }
    int GetAllSenderIPAddrs(unsigned* out) override {
        // Writes as many values as known holds and checks no size, so the caller's buffer must
        // have room for them all.
        for (int k = 0; k < known.size(); ++k) out[k] = known[k];
        return known.size();
    }
    bool CurDeviceSetIsUSBLnk() override { return usb; }
    void SetSpecifyIPtoDetect(unsigned* ips, int n) override {
        QStringList out;
        // These addresses are in record form, unlike those of SetSenderIPInfo, hence FromRec.
        for (int k = 0; k < n; ++k) out << FromRec(ips[k]);
        calls << "SetSpecifyIPtoDetect(" + out.join(",") + ")";
    }
    uint32_t DeviceSetDiscovery(ICustomProgressbar* b, unsigned* out, int& n) override {
        // Logs the bar's value and the part of the range left to the discovery, with -1 for each
        // when there is no bar. "DeviceSetDiscovery(50,50-100)" means that the wait before it used
        // the first half.
        const SProgressWatcherEx2* w = b ? b->GetProgressWatcher() : nullptr;
        calls << QString("DeviceSetDiscovery(%1,%2-%3)")
                     .arg(b ? b->GetValue() : -1)
                     .arg(w ? w->rangeBegin : -1)
                     .arg(w ? w->rangeEnd : -1);
        n = duplicates.size();
        for (int k = 0; k < n; ++k) out[k] = duplicates[k];
        return 0;
    }
    int GetDeviceSetInfos(SHwDeviceSetInfo* out) override {
        // A null buffer is accepted and only the count is returned, so a caller can ask for the
        // size first.
        for (int k = 0; out && k < sets.size(); ++k) out[k].id = sets[k].id;
        return sets.size();
    }
    int SetNumber(const QUuid& id) const {
        for (int k = 0; k < sets.size(); ++k)
            if (sets[k].id == id) return k;
        return -1;
    }
    int GetDeviceSetIPs(QUuid id, unsigned* out) override {
        const int k = SetNumber(id);
        calls << QString("GetDeviceSetIPs(%1)").arg(k);
        // An unknown id gives k = -1, and QList::value() then returns an empty set, so the answer
        // is no addresses rather than an access out of range.
        const QList<uint32_t> ips = sets.value(k).ips;
        for (int j = 0; j < ips.size(); ++j) out[j] = ips[j];
        return ips.size();
    }
    uint32_t SetCurDeviceSet(QUuid id) override {
        calls << QString("SetCurDeviceSet(%1)").arg(SetNumber(id));
        return 0;
    }
    QMap<int, bool> bigBag;
    uint32_t mtuResult = 0;
    // A sender without an entry answers false, which the dialog shows as the standard frame.
    bool IsSendMethodBigBag(int i) override { return bigBag.value(i); }
    uint32_t SetMTU(int i, bool large) override {
        calls << QString("SetMTU(%1,%2)").arg(i).arg(large);
        return mtuResult;
    }
    QMap<int, int> delays;
    int GetVSyncDelay(int i) override { return delays.value(i); }
    uint32_t SetVSyncDelay(int i, uint32_t delay) override {
        calls << QString("SetVSyncDelay(%1,%2)").arg(i).arg(delay);
        return 0;
    }
    QMap<int, int> volumes;
    int GetHeadPhoneVolume(int i) override { return volumes.value(i); }
    // The log keeps both volume values, so a test notices if they differ. Targets() writes the
    // index list, or "all" when the request names no senders.
    uint32_t SetVolume(int* indexes, int count, int first, int second, bool save) override {
        calls << QString("SetVolume(%1,%2,%3,%4)")
                     .arg(Targets(indexes, count))
                     .arg(first)
                     .arg(second)
                     .arg(save);
        return 0;
    }
    // The audio source each sender reports; a refused source changes none.
    QMap<int, SSignalPosInfo> audio;
    bool refuseAudio = false;
    bool GetInputAudio(int i, SSignalPosInfo& out) override {
        // A sender without an entry cannot be read: the answer is false and out is left alone.
        // Removing an entry is how a test makes the source unreadable.
        if (!audio.contains(i)) return false;
        out = audio.value(i);
        return true;
    }
    uint32_t SetInputAudio(int* indexes, int count, SSignalPosInfo p, bool save) override {
        calls << QString("SetInputAudio(%1,%2.%3.%4.%5.%6,%7)")
                     .arg(Targets(indexes, count))
                     .arg(p.slotNum)
                     .arg(p.boardType)
                     .arg(p.boardIndex)
                     .arg(p.sourceType)
                     .arg(p.sourceIndex)
                     .arg(save);
        // Returns before anything is stored, so the next read-back still gives the old source. The
        // dialog's return to the old text depends on this.
        if (refuseAudio) return 0x80000008;
        const QList<int> targets =
            indexes ? QVector<int>(indexes, indexes + count).toList() : senders.keys();
        // Stores the source as a real sender would, so that reading it back after a successful
        // request confirms the choice. Without a list of indexes it goes to every sender of this
        // fake.
        for (int t : targets) audio[t] = p;
        return 0;
    }
    uint32_t DetectAllSender(ICustomProgressbar* b, bool clear) override {
        // The one-step detection. onDetect comes after the logging and before the result, so it
        // may still change detectResult.
        calls << QString("DetectAllSender(%1,%2)").arg(b ? "bar" : "null").arg(clear);
        if (onDetect) onDetect();
        return detectResult;
    }
    // With split, the detection in its two steps, each noting its thread.
    bool split = false;
    // Filled in by the two steps and compared with the GUI thread afterwards: the read has to run
    // elsewhere, the apply on the GUI thread.
    QThread* readThread = nullptr;
    QThread* applyThread = nullptr;
    bool heldInRead = false;
    bool readClear = false;
    SDetectRead DetectAllSenderRead(bool clear) override {
        SDetectRead read;
        if (!split) return read;
        readThread = QThread::currentThread();
        // Noted during the read itself, since the hold is released again by the time the click on
        // OK returns.
        heldInRead = GetRuntimeData()->IsProjectHeld();
        readClear = clear;
        read.result = detectResult;
        return read;
    }
    uint32_t DetectAllSenderApply(const SDetectRead& read, bool clear) override {
        // With split off, the base class handles the apply step, and the tests then find the
        // one-step DetectAllSender in the log. With split on nothing is logged here, so such an
        // entry would show that the one-step way was taken.
        if (!split) return CFakeSenderLogic::DetectAllSenderApply(read, clear);
        applyThread = QThread::currentThread();
        return read.result;
    }
};

class NetDialogs : public CControlFixture {
protected:
    void SetUp() override {
        CControlFixture::SetUp();
        // The base SetUp() runs first, so this assignment is the one that stands and the dialogs
        // talk to the recording logic.
        control::g_pSenderLogic = &net;
        // Notes each message box and answers it on the spot, so no test waits for a user.
        // Questions get the answer the test has set; plain messages get OK.
        CCustomMessageBox::SetShowHook([this](CCustomMessageBox* box) {
            boxes << box->Text();
            boxButtons << int(box->Buttons());
            box->Answer(box->IsQuestion() ? answer : CMB_Ok);
        });
        CCustomProgressbar::SetCreateHook([this](CCustomProgressbar* b) {
            bar = b;
            ++bars;
            // Clears the pointer when the bar is destroyed, so a test can check that the bar is
            // gone without touching a dead object. The counter stays, which tells a bar that came
            // and went from one never made.
            QObject::connect(b, &QObject::destroyed, [this] { bar = nullptr; });
        });
        // The pauses are noted as numbers, so a test can compare the count and length of the
        // steps.
        control::SetPauseHook([this](int ms) { pauses << ms; });
    }
    void TearDown() override {
        // The hook holds a pointer to this fixture and must not outlive it.
        CCustomProgressbar::SetCreateHook(nullptr);
        CControlFixture::TearDown();
    }
    // A project sender the module data and the logic both know.
    void Add(int count) {
        for (int i = 0; i < count; ++i) {
            AddSender();
            // The logic's record is made under the index the project has just given the new
            // sender. The two must agree, since the dialogs use one index for both.
            net.At(Project().GetSenderCount() - 1);
        }
    }
    // Sender 0 at 10.20.30.10/24, gateway 10.20.30.254, automatic address off.
    void Address() {
        // Only sender 0 gets an address. The second sender is there so that the project holds more
        // than the one being changed.
        Add(2);
        SHwIPInfo info;
        info.ipAddr = Rec(10, 20, 30, 10);
        info.subnetMask = Rec(255, 255, 255, 0);
        info.gateway = Rec(10, 20, 30, 254);
        net.ip[0] = info;
    }
    // The requests that change something, without the reads.
    QStringList Sends() const {
        QStringList out;
        for (const QString& c : net.calls)
            if (!c.startsWith("GetDeviceSetIPs")) out << c;
        return out;
    }
    static void Enter(CSettingIPAddrDlg& dlg, const QString& address, const QString& mask) {
        dlg.AddressEdit()->setText(address);
        dlg.MaskEdit()->setText(mask);
    }

    CNetSenderLogic net;
    StandardButton answer = CMB_Yes;
    QList<int> boxButtons;
    QList<int> pauses;
    // The progress dialog while it lives, and how many were made.
    CCustomProgressbar* bar = nullptr;
    int bars = 0;
};

// Whether the dialog closed, and how.
struct SClosed {
    bool closed = false;
    // Neither QDialog::Rejected (0) nor QDialog::Accepted (1), so a dialog that never closed
    // cannot be taken for a cancelled one.
    int result = -1;
    // The connection keeps a pointer to this object, so it must stay where it is and not be copied
    // while the dialog can still finish.
    explicit SClosed(QDialog& dlg) {
        QObject::connect(&dlg, &QDialog::finished, [this](int r) {
            closed = true;
            result = r;
        });
    }
};

// ---- the sender's address ----

TEST(SettingIPAddrMask, OnesAboveZeros) {
    struct SCase {
        uint32_t mask;
        bool valid;
    };
    // A mask passes when its ones run unbroken from the top bit. The two ends, no ones and all
    // ones, pass too. 0xFF00FF00 has a gap, 0x00FFFFFF starts with zeros, and 0xFFFFFF01 has a
    // single stray bit after the zeros.
    for (const SCase& c :
         {SCase{0xFFFFFF00u, true}, SCase{0xFFFFFFFCu, true}, SCase{0xFF00FF00u, false},
          SCase{0x00FFFFFFu, false}, SCase{0u, true}, SCase{0xFFFFFFFFu, true},
          SCase{0x80000000u, true}, SCase{0xFFFFFF01u, false}})
        EXPECT_EQ(CSettingIPAddrDlg::IsCorrectSubnet(c.mask), c.valid) << std::hex << c.mask;
    EXPECT_EQ(CSettingIPAddrDlg::SwapOrder(0x0A141E01u), 0x011E140Au);
}

TEST_F(NetDialogs, AddressOpensWithTheSendersSettingsAndSendsNothing) {
    Address();
    // Set before the dialog is made, since the boxes are filled at opening.
    net.ip[0].gateway = 0;
    CSettingIPAddrDlg dlg(0, parent.get());
    EXPECT_EQ(dlg.windowTitle(), "设置IP地址");
    EXPECT_EQ(dlg.size(), QSize(400, 275));
    EXPECT_EQ(dlg.AddressEdit()->text(), "10.20.30.10");
    EXPECT_EQ(dlg.MaskEdit()->text(), "255.255.255.0");
    // A zero value leaves its box empty.
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(dlg.GatewayEdit()->Part(i)->text().isEmpty()) << i;
    EXPECT_FALSE(dlg.AutoBox()->isChecked());
    EXPECT_TRUE(dlg.AddressEdit()->isEnabled());
    EXPECT_TRUE(net.calls.isEmpty());

    // OK without a change: rejected, nothing sent.
    SClosed closed(dlg);
    // Pressing OK compares the boxes with what was shown at opening. As they are equal the dialog
    // closes as rejected, so the caller does not take it for a new address.
    dlg.OkButton()->click();
    EXPECT_TRUE(closed.closed);
    EXPECT_EQ(closed.result, int(QDialog::Rejected));
    EXPECT_TRUE(net.calls.isEmpty());
    EXPECT_TRUE(boxes.isEmpty());
}

TEST_F(NetDialogs, AddressWithAutomaticOnOpensDisabled) {
    Address();
    net.ip[0].bAutoGetIP = 1;
    CSettingIPAddrDlg dlg(0, parent.get());
    EXPECT_TRUE(dlg.AutoBox()->isChecked());
    for (QWidget* w :
         std::initializer_list<QWidget*>{dlg.AddressEdit(), dlg.MaskEdit(), dlg.GatewayEdit()})
        EXPECT_FALSE(w->isEnabled());
    // The boxes are locked but still filled, so the user sees the address the sender has at
    // present.
    EXPECT_EQ(dlg.AddressEdit()->text(), "10.20.30.10");
}

TEST_F(NetDialogs, AddressRefusesBadEntriesAndStaysOpen) {
    Address();
    struct SCase {
        const char* address;
        const char* mask;
        const char* message;
    };
    const QString invalid = "输入的IP地址不合法，请输入合法的IP地址。";
    for (const SCase& c : {SCase{"10.20.30.0", "255.255.255.0", nullptr},
                           SCase{"10.20.30.255", "255.255.255.0", nullptr},
                           SCase{"10.20.255.255", "255.255.0.0", nullptr},
                           SCase{"10.20.30.1", "255.0.255.0", "请输入合法的子网掩码。"},
                           SCase{"10.20.30.1", "0.255.255.255", "请输入合法的子网掩码。"},
                           SCase{"0.1.2.3", "255.0.0.0", "IP地址不能以0开头。"},
                           // The network address of a /30: host part 0, last octet 4.
                           SCase{"10.20.30.4", "255.255.255.252", nullptr},
                           // 0x00FFFFFF, the largest address beginning with 0.
                           SCase{"0.255.255.255", "0.0.0.0", "IP地址不能以0开头。"}}) {
        boxes.clear();
        net.calls.clear();
        // A new dialog for each case, so no entry or state is left from the one before.
        CSettingIPAddrDlg dlg(0, parent.get());
        SClosed closed(dlg);
        Enter(dlg, c.address, c.mask);
        dlg.OkButton()->click();
        EXPECT_EQ(boxes, QStringList{c.message ? QString(c.message) : invalid}) << c.address;
        // A refusal leaves the dialog open, so the user can correct the entry instead of typing
        // everything again.
        EXPECT_FALSE(closed.closed) << c.address;
        EXPECT_TRUE(net.calls.isEmpty()) << c.address;
    }
}

TEST_F(NetDialogs, AddressSetWaitsFindsTheNewSetAndDetects) {
    Address();
    const QUuid first = QUuid::createUuid(), second = QUuid::createUuid();
    // The new address is in the second set only. Choosing set 1 thus proves that the dialog
    // searched by the new address; by the old one it would have stopped at set 0.
    net.sets = {{first, {Rec(10, 20, 30, 10)}}, {second, {Rec(10, 20, 30, 1)}}};
    QString label;
    void* owner = nullptr;
    net.onDetect = [&] {
        // The bar is gone by the time the click returns, so its text and owner have to be picked
        // up during the detection.
        label = bar ? bar->labelText() : QString();
        owner = bar ? bar->GetProgressWatcher()->pOwner : nullptr;
    };
    CSettingIPAddrDlg dlg(0, parent.get());
    SClosed closed(dlg);
    Enter(dlg, "10.20.30.1", "255.255.255.0");
    dlg.OkButton()->click();
    // The order counts: the address is set, the sets are searched anew, the set holding the new
    // address becomes current, and only then are its senders detected. The wait has used up the
    // whole bar, so the discovery gets 100-100.
    EXPECT_EQ(Sends(), (QStringList{"SetSenderIPInfo(0,0,10.20.30.1,255.255.255.0,10.20.30.254)",
                                    "DeviceSetDiscovery(100,100-100)", "SetCurDeviceSet(1)",
                                    "DetectAllSender(null,1)"}));
    // Both sets were searched, in order.
    EXPECT_EQ(net.calls.filter("GetDeviceSetIPs"),
              (QStringList{"GetDeviceSetIPs(0)", "GetDeviceSetIPs(1)"}));
    // About 6 s in 100 steps of 60 ms.
    EXPECT_EQ(pauses, QVector<int>(100, 60).toList());
    EXPECT_EQ(label, "保存中...");
    EXPECT_EQ(owner, &dlg);
    // Gone before the message.
    EXPECT_EQ(bars, 1);
    EXPECT_EQ(bar, nullptr);
    EXPECT_TRUE(GetRuntimeData()->GetChangeDeviceSet());
    EXPECT_EQ(boxes, QStringList{"设置成功。"});
    EXPECT_EQ(closed.result, int(QDialog::Accepted));
}

// A change of the gateway alone is a change: it is sent.
TEST_F(NetDialogs, AddressGatewayAloneIsAChange) {
    Address();
    // The address itself does not change, so the set that holds it is found again after the
    // discovery.
    net.sets = {{QUuid::createUuid(), {Rec(10, 20, 30, 10)}}};
    CSettingIPAddrDlg dlg(0, parent.get());
    SClosed closed(dlg);
    dlg.GatewayEdit()->setText("10.20.30.1");
    dlg.OkButton()->click();
    EXPECT_EQ(Sends().value(0), "SetSenderIPInfo(0,0,10.20.30.10,255.255.255.0,10.20.30.1)");
    EXPECT_EQ(closed.result, int(QDialog::Accepted));
}

TEST_F(NetDialogs, AddressSetNoSetHoldsItAndSenderGone) {
    Address();
    net.sets = {{QUuid::createUuid(), {Rec(10, 20, 30, 10)}}};
    // The sender goes offline in the detection, as if it had not come back under its new address.
    net.onDetect = [this] { net.At(0).online = false; };
    CSettingIPAddrDlg dlg(0, parent.get());
    SClosed closed(dlg);
    Enter(dlg, "10.20.30.1", "255.255.255.0");
    dlg.OkButton()->click();
    // The current set stays; the sender is not found after the setting, and
    // the dialog is still accepted.
    EXPECT_TRUE(net.calls.filter("SetCurDeviceSet").isEmpty());
    EXPECT_EQ(boxes, QStringList{"找不到主控。"});
    EXPECT_EQ(closed.result, int(QDialog::Accepted));
}

TEST_F(NetDialogs, AddressSendFailureStaysOpen) {
    Address();
    struct SCase {
        uint32_t result;
        const char* message;
    };
    for (const SCase& c :
         {SCase{0xE0831222, "找不到主控。"}, SCase{0x80000008, "设置IP地址失败。"}}) {
        boxes.clear();
        net.calls.clear();
        // The host's refreshes are cleared as well, because the check below compares the whole
        // list and would otherwise see the entry from the first case.
        host.refreshes.clear();
        net.setIPResult = c.result;
        CSettingIPAddrDlg dlg(0, parent.get());
        SClosed closed(dlg);
        Enter(dlg, "10.20.30.1", "255.255.255.0");
        dlg.OkButton()->click();
        EXPECT_EQ(boxes, QStringList{c.message});
        // A failed send still asks the host for one refresh, with this mask and without the
        // partial, relayed or layout options.
        EXPECT_EQ(host.Masks(), QList<uint32_t>{0x10000});
        EXPECT_FALSE(host.refreshes.value(0).partial || host.refreshes.value(0).relayed ||
                     host.refreshes.value(0).layout);
        // The only call is the failed setting itself. No wait bar, discovery or detection follows
        // it.
        EXPECT_EQ(net.calls.size(), 1) << c.message;
        EXPECT_FALSE(closed.closed);
        EXPECT_EQ(bars, 0);
    }
}

TEST_F(NetDialogs, AddressTakenByAnotherSender) {
    Address();
    // The list also contains the sender's own address, as the engine knows every sender. The
    // second block below relies on that.
    net.known = {Rec(10, 20, 30, 10), Rec(10, 20, 30, 11)};
    {
        CSettingIPAddrDlg dlg(0, parent.get());
        SClosed closed(dlg);
        Enter(dlg, "10.20.30.11", "255.255.255.0");
        dlg.OkButton()->click();
        EXPECT_EQ(boxes, QStringList{"设置的IP已存在。"});
        EXPECT_FALSE(closed.closed);
        EXPECT_TRUE(net.calls.isEmpty());
    }
    // The sender's own address with a new mask is no duplicate.
    {
        boxes.clear();
        CSettingIPAddrDlg dlg(0, parent.get());
        // Only the mask changes, so the address sent is one that is in the known list. It must
        // still go out, or a sender could never get a new mask.
        dlg.MaskEdit()->setText("255.255.0.0");
        dlg.OkButton()->click();
        EXPECT_EQ(Sends().value(0), "SetSenderIPInfo(0,0,10.20.30.10,255.255.0.0,10.20.30.254)");
    }
    // Over USB the engine's addresses are not searched.
    net.calls.clear();
    boxes.clear();
    net.usb = true;
    CSettingIPAddrDlg dlg(0, parent.get());
    Enter(dlg, "10.20.30.11", "255.255.255.0");
    dlg.OkButton()->click();
    EXPECT_EQ(Sends().value(0), "SetSenderIPInfo(0,0,10.20.30.11,255.255.255.0,10.20.30.254)");
}

TEST_F(NetDialogs, AddressSameAsThisComputerAsksFirst) {
    Address();
    GetConfigData()->UpdateErrorIPList();  // loopback is one of this computer's
    ASSERT_TRUE(GetConfigData()->IsSameLocalIP(0x7F000001u));
    for (StandardButton a : {CMB_Cancel, CMB_Ok}) {
        answer = a;
        boxes.clear();
        boxButtons.clear();
        net.calls.clear();
        CSettingIPAddrDlg dlg(0, parent.get());
        SClosed closed(dlg);
        Enter(dlg, "127.0.0.1", "255.0.0.0");
        dlg.OkButton()->click();
        // The loop reads boxes[0] next, so an empty list has to end the test here.
        ASSERT_FALSE(boxes.isEmpty());
        EXPECT_EQ(boxes[0],
                  "输入的IP地址和本机电脑的IP地址相同，会导致网络连接探测失败，是否继续?");
        EXPECT_EQ(boxButtons[0], int(CMB_Ok | CMB_Cancel));
        // After Cancel the question is the only box and nothing has been sent. After OK the
        // setting goes on and may bring further boxes, so only the first one and the first request
        // are compared.
        if (a == CMB_Cancel) {
            EXPECT_EQ(boxes.size(), 1);
            EXPECT_TRUE(net.calls.isEmpty());
            EXPECT_FALSE(closed.closed);
        } else {
            EXPECT_EQ(Sends().value(0), "SetSenderIPInfo(0,0,127.0.0.1,255.0.0.0,10.20.30.254)");
        }
    }
}

TEST_F(NetDialogs, AddressAutomaticAsksAndSendsWithoutChecks) {
    Address();
    answer = CMB_No;
    CSettingIPAddrDlg dlg(0, parent.get());
    // The click ticks the box before the question is answered. With No the tick has to be taken
    // back and the address boxes stay usable.
    dlg.AutoBox()->click();
    EXPECT_EQ(boxes, QStringList{"只有通过路由器才能自动获取IP, 是否继续设置为自动获取？"});
    EXPECT_EQ(boxButtons, QList<int>{int(CMB_Yes | CMB_No)});
    EXPECT_FALSE(dlg.AutoBox()->isChecked());
    EXPECT_TRUE(dlg.AddressEdit()->isEnabled());

    answer = CMB_Yes;
    boxes.clear();
    dlg.AutoBox()->click();
    EXPECT_TRUE(dlg.AutoBox()->isChecked());
    EXPECT_FALSE(dlg.AddressEdit()->isEnabled());
    EXPECT_FALSE(dlg.MaskEdit()->isEnabled());
    // Switching back asks nothing.
    dlg.AutoBox()->click();
    // The one box counted is the question from the tick above; taking the tick away has added
    // none.
    EXPECT_EQ(boxes.size(), 1);
    EXPECT_TRUE(dlg.AddressEdit()->isEnabled());
    dlg.AutoBox()->click();
    // The rest of the test needs automatic address on, so it stops here if the second tick did not
    // hold.
    ASSERT_TRUE(dlg.AutoBox()->isChecked());

    // Values no check would let through go out as they stand; with automatic
    // address on the setting counts as done even with the sender gone.
    net.At(0).online = false;
    boxes.clear();
    SClosed closed(dlg);
    // The boxes are disabled, but setting their text from code still works. The host part, the
    // mask and the leading 0 would each be refused with automatic address off.
    Enter(dlg, "0.1.2.0", "255.0.255.0");
    dlg.OkButton()->click();
    // The second value is 1, which marks the address as automatic, and the boxes' contents are
    // sent along unchanged.
    EXPECT_EQ(Sends().value(0), "SetSenderIPInfo(0,1,0.1.2.0,255.0.255.0,10.20.30.254)");
    EXPECT_EQ(boxes, QStringList{"设置成功。"});
    EXPECT_EQ(closed.result, int(QDialog::Accepted));
}

// Specified addresses on a star network: the sender's entry keeps its
// name under the new address, and the dialog follows the sender to the
// index the new address has after the detection.
class SpecifiedAddress : public NetDialogs {
protected:
    void SetUp() override {
        NetDialogs::SetUp();
        Address();
        GetConfigData()->SetDetectStrategy(enDsSpecifyIPAddr);
        GetConfigData()->AddSpecifiedIP("10.20.30.10", "Hall");
        GetConfigData()->AddSpecifiedIP("10.20.30.11", "Desk");
        set = QUuid::createUuid();
        // Before the change the sender is at index 0 of the set and Desk at index 1. The positions
        // matter, because the dialog finds its sender again by where its address stands.
        GetRuntimeData()->UpdateSetIPArray(set, {Rec(10, 20, 30, 10), Rec(10, 20, 30, 11)});
        GetRuntimeData()->SetCurrentDeviceSet(set);
        net.starNet = true;
        net.sets = {{set, {Rec(10, 20, 30, 11), Rec(10, 20, 30, 20)}}};
        net.onDetect = [this] {
            // The runtime's address list changes only while the detection runs. The dialog must
            // therefore look up its index after the detection; before it, the new address is not
            // in the list.
            GetRuntimeData()->UpdateSetIPArray(set, {Rec(10, 20, 30, 11), Rec(10, 20, 30, 20)});
        };
    }
    QStringList Entries() const {
        QStringList out;
        // The returned list is what the tests compare, with entries written as "address(name)".
        // The list passed in is there only because the call takes one.
        return GetConfigData()->GetSpecifiedIPs(out);
    }
    QUuid set;
};

TEST_F(SpecifiedAddress, EntryKeepsItsNameUnderTheNewAddress) {
    CSettingIPAddrDlg dlg(0, parent.get());
    SClosed closed(dlg);
    Enter(dlg, "10.20.30.20", "255.255.255.0");
    dlg.OkButton()->click();
    // The new address takes the old one's place at the front of the detection list, with the other
    // specified address still behind it. The specified list has to be handed over before the
    // discovery, which works from it.
    EXPECT_EQ(Sends(), (QStringList{"SetSenderIPInfo(0,0,10.20.30.20,255.255.255.0,10.20.30.254)",
                                    "SetSpecifyIPtoDetect(10.20.30.20,10.20.30.11)",
                                    "DeviceSetDiscovery(50,50-100)", "SetCurDeviceSet(0)",
                                    "DetectAllSender(null,1)"}));
    // The old entry is removed and the new one added at the end, so Desk now comes first. The name
    // Hall has moved along with the sender.
    EXPECT_EQ(Entries(), (QStringList{"10.20.30.11(Desk)", "10.20.30.20(Hall)"}));
    // 50 steps of 120 ms.
    EXPECT_EQ(pauses, QVector<int>(50, 120).toList());
    // The dialog was opened for sender 0 and now stands for sender 1, where the new address was
    // found.
    EXPECT_EQ(dlg.SenderIndex(), 1);
    EXPECT_EQ(boxes, QStringList{"设置成功。"});
    EXPECT_EQ(closed.result, int(QDialog::Accepted));
}

TEST_F(SpecifiedAddress, AnEntryWithoutNameStaysWithoutOne) {
    // The entries of the fixture are removed first, so the result can only come from the unnamed
    // one.
    GetConfigData()->DeleteAllSpecifiedIPs();
    GetConfigData()->AddSpecifiedIP("10.20.30.10", "");
    CSettingIPAddrDlg dlg(0, parent.get());
    Enter(dlg, "10.20.30.20", "255.255.255.0");
    dlg.OkButton()->click();
    EXPECT_EQ(Entries(), QStringList{"10.20.30.20()"});
}

TEST_F(SpecifiedAddress, AnAddressOfTheListIsTaken) {
    // The engine's list is not what counts with specified addresses.
    net.known = {Rec(10, 20, 30, 12)};
    CSettingIPAddrDlg dlg(0, parent.get());
    SClosed closed(dlg);
    Enter(dlg, "10.20.30.11", "255.255.255.0");
    dlg.OkButton()->click();
    // A different message from the one used when the engine's list has the address.
    EXPECT_EQ(boxes, QStringList{"主控的IP地址已被使用。"});
    EXPECT_TRUE(net.calls.isEmpty());
    EXPECT_FALSE(closed.closed);
    boxes.clear();
    // The refused dialog is still open and usable. The address now entered is in the engine's list
    // but not among the specified ones, and so it goes out.
    Enter(dlg, "10.20.30.12", "255.255.255.0");
    dlg.OkButton()->click();
    EXPECT_EQ(Sends().value(0), "SetSenderIPInfo(0,0,10.20.30.12,255.255.255.0,10.20.30.254)");
}

// ---- packet length and VSync delay ----

// Senders 0 and 1 selected; the first is offline when asked, so that the
// dialogs read and send for the first online one.
class PacketAndDelay : public NetDialogs {
protected:
    void SetUp() override {
        NetDialogs::SetUp();
        // The third sender stays unselected until a test chooses it while a dialog is already
        // open.
        Add(3);
        MakeTree();
        SelectSenders({0, 1});
    }
};

TEST_F(PacketAndDelay, PacketLengthShowsTheSendersChoice) {
    for (bool large : {false, true}) {
        // The two selected senders get opposite settings, so a dialog that read the offline sender
        // 0 would tick the wrong button.
        net.bigBag = {{0, !large}, {1, large}};
        net.At(0).online = false;
        CSetNetPacketLenDlg dlg(parent.get());
        EXPECT_EQ(dlg.windowTitle(), "网络包长(MTU)");
        EXPECT_EQ(dlg.size(), QSize(310, 135));
        EXPECT_EQ(dlg.StandardRadio()->text(), "标准帧(可以通过交换机)");
        EXPECT_EQ(dlg.LongRadio()->text(), "长帧(输出口带载过大)");
        EXPECT_EQ(dlg.LongRadio()->isChecked(), large);
        EXPECT_EQ(dlg.StandardRadio()->isChecked(), !large);
        EXPECT_TRUE(net.calls.isEmpty());
        // The two are one exclusive choice.
        (large ? dlg.StandardRadio() : dlg.LongRadio())->click();
        EXPECT_NE(dlg.LongRadio()->isChecked(), dlg.StandardRadio()->isChecked());
        // Set back so that the next pass starts from the same state as the first.
        net.At(0).online = true;
    }
}

TEST_F(PacketAndDelay, PacketLengthOkSendsAndDetects) {
    net.At(0).online = false;
    CSetNetPacketLenDlg dlg(parent.get());
    SClosed closed(dlg);
    dlg.LongRadio()->click();
    net.mtuResult = 0xE0830003;  // refused: not looked at
    dlg.OkButton()->click();
    // Sender 1 is asked because sender 0 is offline, and the second 1 stands for the long frame.
    // The detection follows even though the sender refused the setting.
    EXPECT_EQ(net.calls, (QStringList{"SetMTU(1,1)", "DetectAllSender(null,1)"}));
    EXPECT_TRUE(boxes.isEmpty());
    EXPECT_EQ(closed.result, int(QDialog::Accepted));
}

TEST_F(PacketAndDelay, PacketLengthOnMixedTypesStaysOpen) {
    net.detectResult = 0xE083122A;
    CSetNetPacketLenDlg dlg(parent.get());
    SClosed closed(dlg);
    dlg.OkButton()->click();
    // Both senders are online here, so the first one, sender 0, gets the request. Nothing was
    // clicked, so the value is the standard frame that the dialog opened with.
    EXPECT_EQ(net.calls, (QStringList{"SetMTU(0,0)", "DetectAllSender(null,1)"}));
    EXPECT_EQ(boxes, QStringList{"不支持不同类型的主控级联。"});
    EXPECT_FALSE(closed.closed);
    // Another failure closes it without a word.
    boxes.clear();
    // Of the detection's failures, the one for mixed types keeps the dialog open; this other code
    // lets the second OK close it.
    net.detectResult = 0xE0830001;
    dlg.OkButton()->click();
    EXPECT_TRUE(boxes.isEmpty());
    EXPECT_EQ(closed.result, int(QDialog::Accepted));
}

// The detection after OK waits on the network on a worker beside a bar,
// and the project takes what it read on the GUI thread; the dialog still
// acts on its result.
TEST_F(PacketAndDelay, PacketLengthDetectsBesideTheWindowAndKeepsItsResult) {
    struct SCase {
        uint32_t result;
        QStringList boxes;
        bool closed;
    };
    const SCase cases[] = {
        {0xE083122A, {"不支持不同类型的主控级联。"}, false},
        {0, {}, true},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.result);
        // Makes the fake answer the detection in its two steps, so that the thread of each can be
        // seen.
        net.split = true;
        net.detectResult = c.result;
        net.calls.clear();
        boxes.clear();
        {
            CSetNetPacketLenDlg dlg(parent.get());
            SClosed closed(dlg);
            dlg.OkButton()->click();
            EXPECT_NE(net.readThread, nullptr);
            EXPECT_NE(net.readThread, qApp->thread()) << "the network step runs on a worker";
            // The project has to be held while the worker reads, so that nothing changes it
            // underneath. The check after the apply makes sure that the hold is given up again.
            EXPECT_TRUE(net.heldInRead);
            EXPECT_TRUE(net.readClear);
            EXPECT_EQ(net.applyThread, qApp->thread());
            EXPECT_EQ(net.calls, QStringList{"SetMTU(0,0)"}) << "no detection in one step";
            EXPECT_FALSE(GetRuntimeData()->IsProjectHeld());
            EXPECT_EQ(boxes, c.boxes);
            // The result has crossed from the worker back to the dialog: mixed types still keep it
            // open, and 0 closes it.
            EXPECT_EQ(closed.closed, c.closed);
        }
    }
}

TEST_F(PacketAndDelay, PacketLengthCancelSendsNothing) {
    net.detectResult = 0xE083122A;
    CSetNetPacketLenDlg dlg(parent.get());
    SClosed closed(dlg);
    // A first OK that fails on mixed types leaves the dialog open. Cancel is thus tried after a
    // setting was already sent, and must not send another.
    dlg.OkButton()->click();
    net.calls.clear();
    dlg.CancelButton()->click();
    EXPECT_TRUE(closed.closed);
    EXPECT_EQ(closed.result, 0);
    EXPECT_TRUE(net.calls.isEmpty());
}

// The box is connected before the stored value is put in: a value other
// than 0 goes back to the sender at once, one above the limit as the limit.
TEST_F(PacketAndDelay, VSyncDelaySendsItsStartingValueBackWhenNotZero) {
    struct SCase {
        int stored;
        double shown;
        QStringList sent;
    };
    // The box starts at 0, and only a change of its value sends. 0 and -5 both end as 0, which is
    // no change, so nothing goes out. 20000 is first cut to 16000 and is then sent once.
    const SCase cases[] = {
        {0, 0, {}},
        {250, 250, {"SetVSyncDelay(1,250)"}},
        {16000, 16000, {"SetVSyncDelay(1,16000)"}},
        {20000, 16000, {"SetVSyncDelay(1,16000)"}},
        {-5, 0, {}},
    };
    for (const SCase& c : cases) {
        net.calls.clear();
        net.delays[1] = c.stored;
        // Makes sender 1 the one that is read and written, so its number appears in the expected
        // requests.
        net.At(0).online = false;
        CVSyncDelayDlg dlg(parent.get());
        EXPECT_EQ(dlg.windowTitle(), "VSync延迟设置");
        EXPECT_EQ(dlg.size(), QSize(250, 75));
        EXPECT_EQ(dlg.SpinBox()->value(), c.shown) << c.stored;
        EXPECT_EQ(dlg.SpinBox()->suffix(), "us");
        EXPECT_EQ(dlg.SpinBox()->decimals(), 0);
        EXPECT_EQ(net.calls, c.sent) << c.stored << " " << net.calls.join(";").toStdString();
    }
}

TEST_F(PacketAndDelay, VSyncDelaySendsEveryChange) {
    net.delays[0] = 40;
    CVSyncDelayDlg dlg(parent.get());
    // The stored 40 goes back at opening, as it is not 0. It is checked and cleared here, so the
    // typed values below stand alone.
    EXPECT_EQ(net.calls, QStringList{"SetVSyncDelay(0,40)"});
    net.calls.clear();
    // Typed digit by digit: each value on the way is sent.
    for (int v : {1, 12, 125}) dlg.SpinBox()->setValue(v);
    EXPECT_EQ(net.calls,
              (QStringList{"SetVSyncDelay(0,1)", "SetVSyncDelay(0,12)", "SetVSyncDelay(0,125)"}));
    // Above the limit only the limit goes out.
    net.calls.clear();
    dlg.SpinBox()->setValue(30000);
    // The number of requests is left open; what counts is that at least one goes out and that none
    // exceeds the limit.
    EXPECT_FALSE(net.calls.isEmpty());
    for (const QString& c : net.calls) EXPECT_EQ(c, "SetVSyncDelay(0,16000)");
    EXPECT_EQ(dlg.SpinBox()->value(), 16000.0);
    // The sender is asked for afresh at each send.
    net.calls.clear();
    // The selection changes under the open dialog. Sender 2 now gets the value, which shows that
    // the target is not fixed at opening.
    SelectSenders({2});
    dlg.SpinBox()->setValue(7);
    EXPECT_EQ(net.calls, QStringList{"SetVSyncDelay(2,7)"});
    // Nothing selected online: nothing sent.
    net.calls.clear();
    net.At(2).online = false;
    dlg.SpinBox()->setValue(8);
    EXPECT_TRUE(net.calls.isEmpty());
}

// ---- input audio ----

// The input names of a sending card by code.
class CAudioFeedstage : public CFakeFeedstageLogic {
public:
    QString GetVideoInputString(int k, int code) override {
        // The name contains the sender's index, so a list read from the wrong sender would differ
        // in every entry.
        return QString("S%1 code %2").arg(k).arg(code);
    }
};

class InputAudio : public NetDialogs {
protected:
    void SetUp() override {
        NetDialogs::SetUp();
        control::g_pFeedstageLogic = &feed;
        Add(3);
        MakeTree();
        SelectSenders({0, 1});
    }
    QStringList Entries(const CInputAudioDlg& dlg) const {
        QStringList out;
        for (QAction* a : dlg.SourceMenu()->actions()) out << a->text();
        return out;
    }
    // The board values come last and may be left out, but in the logged request they stand between
    // slot and source. Pos(2, 35, 3, 7, 1) is logged as 2.7.1.35.3.
    static SSignalPosInfo Pos(int slot, int type, int index, int boardType = 0,
                              int boardIndex = 0) {
        SSignalPosInfo p;
        p.slotNum = slot;
        p.boardType = boardType;
        p.boardIndex = boardIndex;
        p.sourceType = type;
        p.sourceIndex = index;
        return p;
    }
    void ProcessorInputs(int sender) {
        net.processorV = true;
        // The index is the type modulo 4, so 17 becomes In2.1.17 and 35 becomes In2.3.35. Types 16
        // and 34 are added as inputs the dialog has to leave out of its list.
        for (int type : {17, 16, 32, 33, 34, 35}) {
            SFakeInput in;
            in.pos = Pos(2, type, type % 4, 7, 1);
            feed.inputs[sender] << in;
        }
    }
    CAudioFeedstage feed;
};

TEST_F(InputAudio, SendingCardListsItsAudioInputs) {
    // Codes 16 to 23 and 48 to 55 carry audio.
    feed.allCodes = {16, 24, 48, 8, 55, 23, 80, 56, 15};
    net.At(0).online = false;  // sender 1 is read
    CInputAudioDlg dlg(parent.get());
    EXPECT_EQ(dlg.ReadingSender(), 1);
    EXPECT_EQ(dlg.windowTitle(), "音频设置");
    // The order is that of the sender's codes, not sorted: 23 comes after 55. The neighbours 15,
    // 24 and 56 are left out, which fixes both ends of the two ranges. The first and last entries
    // are the dialog's own.
    EXPECT_EQ(Entries(dlg), (QStringList{"自动选择", "S1 code 16", "S1 code 48", "S1 code 55",
                                         "S1 code 23", "音频输入"}));
    // One position for each menu entry, in the same order: four inputs and the two fixed entries.
    // ASSERT protects the access to index 5 below.
    ASSERT_EQ(dlg.Sources().size(), 6);
    EXPECT_EQ(dlg.Sources()[0].sourceType, 0);
    EXPECT_EQ(dlg.Sources()[5].sourceType, 240);
    EXPECT_EQ(dlg.SourceBox()->text(), "自动选择");
    EXPECT_TRUE(net.calls.isEmpty());
}

// The sender's list holds at most 32 codes: the 32nd is read, a 33rd is not.
TEST_F(InputAudio, AtMostThirtyTwoInputCodesAreRead) {
    // Thirty-one codes without audio fill the places before the limit, so 16 is the 32nd code and
    // 17 the 33rd. The limit counts all codes read, not just those that reach the menu.
    feed.allCodes = QVector<int>(31, 8).toList();
    feed.allCodes << 16 << 17;
    net.At(0).online = false;
    CInputAudioDlg dlg(parent.get());
    EXPECT_EQ(Entries(dlg), (QStringList{"自动选择", "S1 code 16", "音频输入"}));
}

TEST_F(InputAudio, VolumeRowAndHeight) {
    struct SCase {
        uint32_t type;
        bool processor;
        int height;
        bool audioEntry;
    };
    // The volume row accounts for the height: 115 with it, 89 without. The type that has no row
    // has no audio input entry either.
    for (const SCase& c : {SCase{0x20017, true, 89, false}, SCase{0x2001C, true, 115, true},
                           SCase{46, false, 115, true}}) {
        net.processorV = c.processor;
        net.At(0).type = c.type;
        net.At(1).type = c.type;
        // Shown as 9. A value other than 0 is needed here, as putting it into the box is a change
        // that could set off a request.
        net.volumes[0] = 6;
        net.calls.clear();
        CInputAudioDlg dlg(parent.get());
        EXPECT_EQ(dlg.height(), c.height) << std::hex << c.type;
        EXPECT_EQ(dlg.width(), 330);
        const bool row = c.height == 115;
        for (QWidget* w :
             std::initializer_list<QWidget*>{dlg.VolumeLabel(), dlg.Slider(), dlg.SpinBox()})
            EXPECT_EQ(w->isHidden(), !row) << std::hex << c.type;
        EXPECT_EQ(Entries(dlg).contains("音频输入"), c.audioEntry) << std::hex << c.type;
        // Opening sends nothing, whatever the volume shown.
        EXPECT_TRUE(net.calls.isEmpty()) << net.calls.join(";").toStdString();
    }
}

TEST_F(InputAudio, ShownVolumeIsFifteenLessTheDevices) {
    // The scale is turned round: device 0 is shown as 15, 5 as 10, and 15 as 0. The same
    // subtraction is made on reading and on sending.
    for (int device : {0, 5, 15}) {
        net.volumes[0] = device;
        net.calls.clear();
        CInputAudioDlg dlg(parent.get());
        EXPECT_EQ(dlg.Slider()->value(), 15 - device);
        EXPECT_EQ(dlg.SpinBox()->value(), double(15 - device));
        EXPECT_EQ(dlg.Slider()->maximum(), 15);
        // The reading sender's volume is not sent to every target on opening.
        EXPECT_TRUE(net.calls.isEmpty()) << device;
    }
}

TEST_F(InputAudio, VolumeChangesSendFifteenLessTheShown) {
    net.volumes[0] = 5;
    CInputAudioDlg dlg(parent.get());
    // The box starts at 10, so 15 is a change and sends 15 - 15 = 0. The slider at 3 then sends
    // 12. Each control moves the other, yet each change may send only one request.
    dlg.SpinBox()->setValue(15);
    EXPECT_EQ(dlg.Slider()->value(), 15);
    dlg.Slider()->setValue(3);
    EXPECT_EQ(dlg.SpinBox()->value(), 3.0);
    EXPECT_EQ(net.calls, (QStringList{"SetVolume([0,1],0,0,0)", "SetVolume([0,1],12,12,0)"}));
    net.calls.clear();
    Select({Node(EnAllProcessorNode, 0)});
    dlg.Slider()->setValue(0);
    EXPECT_EQ(net.calls, QStringList{"SetVolume(all,15,15,0)"});
    net.calls.clear();
    // A real selection is made first and then emptied, so the all-processors node from above is no
    // longer in force.
    SelectSenders({0});
    Select({});
    dlg.Slider()->setValue(9);
    EXPECT_TRUE(net.calls.isEmpty());
}

TEST_F(InputAudio, ProcessorSourcesMatchOnSlotTypeAndIndex) {
    ProcessorInputs(0);
    // Reported with another board than the list's: still the same input.
    net.audio[0] = Pos(2, 32, 0, 3, 9);
    CInputAudioDlg dlg(parent.get());
    EXPECT_EQ(Entries(dlg), (QStringList{"自动选择", "In2.1.17", "In2.0.32", "In2.1.33", "In2.3.35",
                                         "音频输入"}));
    EXPECT_EQ(dlg.SourceBox()->text(), "In2.0.32");
    EXPECT_TRUE(net.calls.isEmpty());

    // Nothing matches: the box keeps its text.
    net.audio[0] = Pos(5, 32, 0);
    dlg.SetInputAudioStatus();
    EXPECT_EQ(dlg.SourceBox()->text(), "In2.0.32");
    net.audio[0] = Pos(0, 240, 0);
    dlg.SetInputAudioStatus();
    EXPECT_EQ(dlg.SourceBox()->text(), "音频输入");
    net.audio.remove(0);  // not readable: unchanged
    dlg.SetInputAudioStatus();
    EXPECT_EQ(dlg.SourceBox()->text(), "音频输入");
}

TEST_F(InputAudio, ChosenSourceIsSentAndTheReportShown) {
    ProcessorInputs(0);
    net.audio[0] = Pos(0, 0, 0);
    CInputAudioDlg dlg(parent.get());
    EXPECT_EQ(dlg.SourceBox()->text(), "自动选择");
    // Kept for the whole test, so the menu entries must not be rebuilt when a source is chosen.
    // Entry 0 is the automatic choice, 1 to 4 are the inputs and 5 is the audio input.
    QList<QAction*> entries = dlg.SourceMenu()->actions();
    entries[4]->trigger();
    // The position sent is the list's own, board included, although the board plays no part in
    // matching.
    EXPECT_EQ(net.calls, QStringList{"SetInputAudio([0,1],2.7.1.35.3,1)"});
    EXPECT_EQ(dlg.SourceBox()->text(), "In2.3.35");
    // The audio input entry sends the last position.
    net.calls.clear();
    entries[5]->trigger();
    EXPECT_EQ(net.calls, QStringList{"SetInputAudio([0,1],0.0.0.240.0,1)"});
    EXPECT_EQ(dlg.SourceBox()->text(), "音频输入");
    EXPECT_TRUE(boxes.isEmpty());
    // Refused: the text goes back to what the sender reports, and the
    // refusal is said (it may come from a selected sender the box does not show).
    net.calls.clear();
    net.refuseAudio = true;
    // The fake stores nothing when it refuses, so sender 0 still reports the audio input chosen
    // before and the box returns to it.
    entries[1]->trigger();
    EXPECT_EQ(net.calls.size(), 1);
    EXPECT_EQ(dlg.SourceBox()->text(), "音频输入");
    EXPECT_EQ(boxes, QStringList{"设置失败。"});
    // All processors: to all senders.
    net.refuseAudio = false;
    net.calls.clear();
    Select({Node(EnAllProcessorNode, 0)});
    entries[0]->trigger();
    EXPECT_EQ(net.calls, QStringList{"SetInputAudio(all,0.0.0.0.0,1)"});
    EXPECT_EQ(dlg.SourceBox()->text(), "自动选择");
    // Nothing selected: nothing sent.
    net.calls.clear();
    SelectSenders({0});
    Select({});
    entries[2]->trigger();
    EXPECT_TRUE(net.calls.isEmpty());
}

TEST_F(InputAudio, NoAudioInputsAndNoOnlineSender) {
    net.At(0).online = false;
    net.At(1).online = false;
    // With neither selected sender online the dialog works with index -1, so the fake needs an
    // offline record under that number too.
    net.At(-1).online = false;
    net.audio[-1] = Pos(0, 240, 0);
    net.volumes[-1] = 4;
    CInputAudioDlg dlg(parent.get());
    EXPECT_EQ(dlg.ReadingSender(), -1);
    EXPECT_EQ(Entries(dlg), (QStringList{"自动选择", "音频输入"}));
    // Offline: the first entry's text stays, the volume row shows.
    EXPECT_EQ(dlg.SourceBox()->text(), "自动选择");
    EXPECT_EQ(dlg.height(), 115);
    EXPECT_EQ(dlg.Slider()->value(), 11);
    EXPECT_TRUE(net.calls.isEmpty());
}

TEST_F(InputAudio, TheYallorinsPictureHasNoVolumeRow) {
    // Pixels other than the dialog's background in the lower third: the
    // volume row, or nothing.
    auto drawnBelow = [this](uint32_t type) {
        // Only the types above 0x20000 used here are processors, so one number sets both values
        // and they cannot contradict each other.
        net.processorV = type > 0x20000;
        net.At(0).type = type;
        CInputAudioDlg dlg(parent.get());
        dlg.show();
        const QImage shot = dlg.grab().toImage();
        int drawn = 0;
        // Counts from two thirds of the height down: from row 59 at a height of 89, and from row
        // 76 at 115. A comparison adds 1 for each pixel that is not the background colour.
        for (int y = shot.height() * 2 / 3; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                drawn += shot.pixelColor(x, y) != QColor(0x282828);
        return std::make_pair(shot.height(), drawn);
    };
    const auto yallorin = drawnBelow(0x20017);
    EXPECT_EQ(yallorin.first, 89);
    // Not one pixel may differ, so a leftover part of a slider or label would be noticed even if
    // the height were right.
    EXPECT_EQ(yallorin.second, 0);
    const auto other = drawnBelow(0x2001C);
    EXPECT_EQ(other.first, 115);
    // A rough lower bound, as the exact number of pixels depends on the font and style in use.
    EXPECT_GT(other.second, 100);
}

}  // namespace
