/*
 * Gives tests a running data library and a colour-adjustment page whose surroundings are under
 * their control. SetUp starts the library and then aims the page's globals at the fakes that the
 * fixture holds; MakePage runs the real entry function and aims them again. A test builds its
 * project with AddSender and AddTile, fills the fakes' maps and flags by index or by
 * "sender/port/card" key, and drives the page. What comes out is read from the fakes' text lists,
 * the host's refreshes and the collected message texts. TearDown deletes the page while the fakes
 * still live, clears the globals that point at them and releases the library last.
 */
#pragma once
// The data library started as the program starts it, the colour-adjustment
// library's globals pointing at it and at recording fakes of the logic
// interfaces and the host, and helpers that put senders, cabinets and
// read-back records into place.
#include <gtest/gtest.h>

#include <QMap>
#include <QMutex>
#include <QProgressBar>
#include <QSet>
#include <QStringList>
#include <QWidget>
#include <cstring>
#include <functional>
#include <memory>

#include "ColorBrightLogic.h"
#include "ConfigData.h"
#include "CustomMessageBox.h"
#include "CustomProgressbar.h"
#include "FenxData.h"
#include "Huecraft.h"
#include "HuecraftGlobal.h"
#include "HwReceiverParamDefine.h"
#include "Lxy.h"
#include "ModuleDataHuecraft.h"
#include "NullColorBrightLogic.h"
#include "NullMonitorLogic.h"
#include "NullReceiverLogic.h"
#include "NullSenderLogic.h"
#include "Port.h"
#include "RecordingPageHost.h"
#include "ProjectData.h"
#include "RuntimeData.h"
#include "Sender.h"
#include "Tile.h"
#include "TileSet.h"

namespace huecrafttest {

// The interface under which selection and read-only state are kept here. SetUp makes it the
// current one, and AddTile marks cabinets selected under the same value, so the page finds them.
constexpr EInterfaceDlg kPage = enColorBrightDlg;

// Key(0, 1, 2) gives "0/1/2". The maps, the sets and the recorded calls share this form, so a test
// can use one key for setup and for checking.
inline QString Key(int s, int p, int r) {
    return QString("%1/%2/%3").arg(s).arg(p).arg(r);
}

// The defaults describe a sender that is online, not fibre and accepts a mode switch. An index
// without an entry reads as this record too.
struct SFakeSender {
    bool online = true;
    bool fibre = false;
    // Returned by SetDeviceMode; anything but 0 counts as a refusal.
    uint32_t modeResult = 0;
    QString name;
    uint32_t type = 0;
    bool bypass = false;
    uint32_t unreadParts = 0;  // what the last detection left unread
};

class CFakeSenderLogic : public CNullSenderLogic {
public:
    // Sparse on purpose: a test enters only the senders that differ from the defaults, whatever
    // number of senders the project has.
    QMap<int, SFakeSender> senders;
    QStringList calls;
    QString typeName;
    bool star = false;
    // At inserts a missing entry and returns a reference for writing. Rec, used by the queries,
    // returns a copy and inserts nothing, so asking about a sender leaves the map unchanged.
    SFakeSender& At(int i) { return senders[i]; }
    SFakeSender Rec(int i) const { return senders.value(i); }

    bool IsSenderOnline(int i) override { return Rec(i).online; }
    uint32_t GetUnreadParts(int i) override { return Rec(i).unreadParts; }
    bool IsSenderToFiber(int i) override { return Rec(i).fibre; }
    uint32_t GetSenderTypeValue(int i) override { return Rec(i).type; }
    bool IsSenderByPass(int i) override { return Rec(i).bypass; }
    QString GetShowSenderName(int i, bool) override {
        // An unnamed sender is counted from one: index 1 shows as "Sender 2".
        return Rec(i).name.isEmpty() ? QString("Sender %1").arg(i + 1) : Rec(i).name;
    }
    QString GetSenderTypeName(int, bool) override { return typeName; }
    bool rename = true;
    bool IsSupportSenderRename(int) override { return rename; }
    // Test patterns, exact colour and the hardware's ports.
    QSet<int> noTestMode, exact;
    bool cmy = true;
    bool fixedBackup = false;
    QMap<int, int> testMode, portCount;
    QMap<int, SHwCustomerRGB> customRgb;
    // The set lists the exceptions, so a sender supports test mode until its index is put in.
    bool IsSupportTestMode(int i) override { return !noTestMode.contains(i); }
    bool IsSupportTestPatternCMY(int) override { return cmy; }
    int GetTestmode(int i) override { return testMode.value(i); }
    bool GetCustomTestRGB(int i, SHwCustomerRGB& out) override {
        // Without an entry, out keeps what the caller had in it.
        if (!customRgb.contains(i)) return false;
        out = customRgb[i];
        return true;
    }
    bool IsExactColorEnable(int i) override { return exact.contains(i); }
    // Four ports when nothing is set, the same number AddSender gives by default.
    int GetPortCount(int i) override { return portCount.value(i, 4); }
    QMap<QString, QPoint> offsets;  // "sender/port"
    QPoint GetPortOffset(int i, int p) override {
        return offsets.value(QString("%1/%2").arg(i).arg(p));
    }
    bool IsSupportFixedBackUp(int, int) override { return fixedBackup; }
    // What the hardware reports, apart from the project: AddSender leaves it as it is, so it stays
    // 0 until a test sets it.
    int detected = 0;
    int GetSenderCount() override { return detected; }
    bool CurDeviceSetIsStarNetLnk() override { return star; }
    uint32_t SetDeviceMode(int i, uint8_t mode) override {
        // Recorded before the result is looked up, so a refused switch still shows in the list and
        // a test can see that nothing followed it.
        calls << QString("SetDeviceMode(%1,%2)").arg(i).arg(mode);
        return Rec(i).modeResult;
    }
    uint32_t SaveParamToSender(int i) override {
        calls << QString("SaveParamToSender(%1)").arg(i);
        return 0;
    }
    uint32_t DetectAllSender(ICustomProgressbar*, bool flag) override {
        // The flag prints as 0 or 1, which lets tests tell "DetectAllSender(0)" from
        // "DetectAllSender(1)".
        calls << QString("DetectAllSender(%1)").arg(flag);
        return 0;
    }
    void UpDateDataSenderToProject() override { calls << "UpDateDataSenderToProject"; }
    uint32_t SetSenderName(int i, QString name) override {
        calls << QString("SetSenderName(%1,%2)").arg(i).arg(name);
        return 0;
    }
};

class CFakeReceiverLogic : public CNullReceiverLogic {
public:
    QSet<QString> gamut;  // cards that support the adjustment
    QStringList asked;
    QStringList calls;
    QMap<QString, int> counts;  // "sender/port" (-1 for all) to detected cards
    QMap<QString, QRect> areas;
    uint32_t detectResult = 0;
    // Sums or looks up, depending on which argument is negative. With counts {"0/0": 3, "0/1": 2,
    // "1/-1": 4}, sender -1 gives 5, (0, -1) gives 3 + 2 = 5, (1, -1) gives the stored 4, and (1,
    // 0) gives 0 because no such entry exists.
    int GetRcvCount(int s, int p) override {
        if (s < 0) {
            int total = 0;
            for (auto it = counts.begin(); it != counts.end(); ++it) {
                // Entries for a whole sender are left out, or cards entered both by port and by
                // sender would count twice.
                if (!it.key().endsWith("/-1")) total += it.value();
            }
            return total;
        }
        // A stored "/-1" entry wins over the sum of the ports, so a test can give a sender's total
        // without listing its ports.
        if (p < 0 && !counts.contains(QString("%1/-1").arg(s))) {
            int total = 0;
            for (auto it = counts.begin(); it != counts.end(); ++it) {
                // The slash belongs to the prefix: without it sender 1 would also take in the keys
                // of sender 10.
                if (it.key().startsWith(QString("%1/").arg(s))) total += it.value();
            }
            return total;
        }
        return counts.value(QString("%1/%2").arg(s).arg(p));
    }
    QRect GetRcvControlArea(int s, int p, int r) override { return areas.value(Key(s, p, r)); }
    uint32_t DetectPortReceiver(int s, int p, ICustomProgressbar*) override {
        calls << QString("DetectPortReceiver(%1,%2)").arg(s).arg(p);
        return detectResult;
    }
    uint32_t ReadbackConnection(int s, int p, IAskRet* ask) override {
        calls << QString("ReadbackConnection(%1,%2)").arg(s).arg(p);
        // The callback gets the ask interface, so a test can put questions to the page in the
        // middle of a read-back.
        if (onReadback) onReadback(s, ask);
        return 0;
    }
    std::function<void(int, IAskRet*)> onReadback;
    // Also asked from the simple dialog's send task.
    bool IsRcvSupportGamut(int s, int p, int r) override {
        // Covers asked and the lookup in gamut, as the send task and the test's thread may both be
        // in here.
        QMutexLocker lock(&mutex);
        asked << Key(s, p, r);
        return gamut.contains(Key(s, p, r));
    }
    // A test that reads asked while a send task still runs has to hold this too.
    QMutex mutex;
};

class CFakeColorBrightLogic : public CNullColorBrightLogic {
public:
    // Frees whatever the list holds at the end; a pointer taken out of the list by other code has
    // to be deleted there.
    ~CFakeColorBrightLogic() override { qDeleteAll(originals); }
    QList<SColourGamutOriginal*> originals;
    QMap<QString, SColourGamutCoef> coefs;
    QMap<QString, CLxy> brights;
    QMap<QString, QVector<float>> tens;
    QStringList calls;

    // A record as the logic keeps it: L, x, y of red, green, blue, white.
    void AddOriginal(uint32_t id, int port, int rcv, const float (&v)[12]) {
        auto* o = new SColourGamutOriginal;
        // The head holds the id in bytes 0 to 3, the port in byte 4 and the card number in bytes 6
        // and 7; byte 5 isn't written here. The copies use the machine's byte order: on a
        // little-endian one, card 258 is stored as 02 01.
        std::memcpy(o->head, &id, 4);
        o->head[4] = uint8_t(port);
        const uint16_t r16 = uint16_t(rcv);
        std::memcpy(o->head + 6, &r16, 2);
        // v is a reference to an array, so sizeof gives all twelve floats; with a plain pointer
        // parameter it would give the size of the pointer.
        std::memcpy(o->values, v, sizeof(v));
        originals << o;
    }
    void AddCoef(int s, int p, int r, bool enabled) {
        // A second call for the same card replaces its record. The record narrows the port to 8
        // bits and the card to 16, while the key keeps the full numbers.
        SColourGamutCoef c;
        c.senderID = uint32_t(s);
        c.port = uint8_t(p);
        c.rcv = uint16_t(r);
        c.enabled = enabled ? 1 : 0;
        coefs[Key(s, p, r)] = c;
    }
    // Hands out the list itself, so records that the code under test adds or removes are seen by
    // the test.
    QList<SColourGamutOriginal*>* GetGamutOriginalArr() override { return &originals; }
    // Null when the card has no record. Otherwise the pointer leads into coefs: writes through it
    // show up in the map, and it ends with the entry.
    SColourGamutCoef* GetGamutCoeff(int s, int p, int r) override {
        auto it = coefs.find(Key(s, p, r));
        return it == coefs.end() ? nullptr : &it.value();
    }
    bool GetBrightRGB(int s, int p, int r, CLxy* out) override {
        calls << "GetBrightRGB(" + Key(s, p, r) + ")";
        if (!brights.contains(Key(s, p, r))) return false;
        *out = brights[Key(s, p, r)];
        return true;
    }
    // Runs on every read of a card's stored set, before it answers.
    std::function<void()> onGetCoeff;
    bool GetCoeff(int s, int p, int r, float* out) override {
        calls << "GetCoeff(" + Key(s, p, r) + ")";
        // Called before the lookup, so a hook can change or remove the stored set and this very
        // read already answers accordingly.
        if (onGetCoeff) onGetCoeff();
        if (!tens.contains(Key(s, p, r))) return false;
        // Needs room for ten floats in out and at least ten values in the stored set.
        for (int i = 0; i < 10; ++i) out[i] = tens[Key(s, p, r)][i];
        return true;
    }
    bool SelectSameBatch() override {
        calls << "SelectSameBatch";
        return true;
    }

    // The page's state queries and its commands on the cards, recorded with
    // the progress share each long read had.
    bool tileSelected = false, adjOn = false, adjOff = false, unsupported = false;
    bool oneBatch = false;
    CLxy presets[4];
    bool presetValid[4] = {};
    QSet<QString> failing;  // cards whose writes fail
    QStringList ranges;
    // Runs while the side panel reads its state, in the middle of its refresh.
    std::function<void()> onTileQuery;
    bool HasTileSelected() override {
        // Runs before the flag is read, so the hook can still change the answer.
        if (onTileQuery) onTileQuery();
        return tileSelected;
    }
    bool GetSelectedRecvEnableAdjStaus(bool& on, bool& off, bool& unsup) override {
        on = adjOn;
        off = adjOff;
        unsup = unsupported;
        return true;
    }
    bool AllSelectedInOneBatch() override { return oneBatch; }
    CLxy* GetDefaultValue(int n) override {
        if (n < 0 || n > 3) return nullptr;
        // A preset whose flag is off gets these values at each request, so a test that fills one
        // sets its presetValid entry as well.
        if (!presetValid[n]) presets[n].Setxy(3, 0.0f, 0.0f, false);
        return &presets[n];
    }
    void Release() override { calls << "Release"; }
    uint32_t SetColorGamutAdjEnable(int s, int p, int r, bool on) override {
        calls << QString("Enable(%1,%2)").arg(Key(s, p, r)).arg(on);
        // Here 0 means success and a nonzero code failure; SaveHWBrightRGB and SaveGamutCoefData
        // answer for the same set with false for failure.
        return failing.contains(Key(s, p, r)) ? 0xE0831221u : 0u;
    }
    uint32_t SetGamutCoefZero(int s, int p, int r) override {
        calls << "Zero(" + Key(s, p, r) + ")";
        return failing.contains(Key(s, p, r)) ? 0xE0831221u : 0u;
    }
    uint32_t SetGamutTestMode(int s, int mode, int colour) override {
        calls << QString("TestMode(%1,%2,%3)").arg(s).arg(mode).arg(colour);
        return 0;
    }
    bool SaveHWBrightRGB(int s, int p, int r, CLxy*) override {
        calls << "SaveBright(" + Key(s, p, r) + ")";
        return !failing.contains(Key(s, p, r));
    }
    // Sends come from the simple dialog's task: card and first value.
    bool SendGamutCoef(int s, int p, int r, float* v) override {
        int n = 0;
        {
            QMutexLocker lock(&sendMutex);
            sends << QString("%1=%2").arg(Key(s, p, r)).arg(double(v[0]));
            // Keeps all nine coefficients of the newest send, while the text holds only the first,
            // such as "0/0/1=0.5".
            lastSet.assign(v, v + 9);
            // The number of sends including this one, so onSend gets 1 for the first and a test
            // can act after a chosen send.
            n = sends.size();
        }
        // Outside the lock, because the hook may call Sends or LastSet, and those would wait
        // forever on a mutex this thread still held.
        if (onSend) onSend(n);
        return true;
    }
    QStringList Sends() {
        // Returns a copy made under the lock, so the test's thread can look while the task goes on
        // sending.
        QMutexLocker lock(&sendMutex);
        return sends;
    }
    std::vector<float> LastSet() {
        QMutexLocker lock(&sendMutex);
        return lastSet;
    }
    QMutex sendMutex;
    QStringList sends;
    // The nine coefficients of the last send.
    std::vector<float> lastSet;
    std::function<void(int)> onSend;
    bool SaveGamutCoefData(int s, int p, int r, float*) override {
        calls << "SaveCoef(" + Key(s, p, r) + ")";
        return !failing.contains(Key(s, p, r));
    }
    bool LoadRcvFlashBase(int s, int p, int r) override {
        calls << QString("Load(%1,%2,%3)").arg(s).arg(p).arg(r);
        return true;
    }
    uint32_t ReadHWGamutOriginal(int s, int, int, ICustomProgressbar* bar) override {
        // Needs a bar with a watcher, whose range is the share of progress given to this read.
        // Sender 0 with the share 10 to 50 is logged as "O0:10-50"; coefficient reads start with C
        // instead.
        const SProgressWatcherEx2* w = bar->GetProgressWatcher();
        ranges << QString("O%1:%2-%3").arg(s).arg(w->rangeBegin).arg(w->rangeEnd);
        return 0;
    }
    uint32_t ReadHWGamutCoeff(int s, int, int, ICustomProgressbar* bar) override {
        const SProgressWatcherEx2* w = bar->GetProgressWatcher();
        ranges << QString("C%1:%2-%3").arg(s).arg(w->rangeBegin).arg(w->rangeEnd);
        return 0;
    }
};

using CRecordingHost = CRecordingPageHost;

// The values each progress dialog showed, one list per dialog.
struct SProgressLog {
    SProgressLog() {
        CCustomProgressbar::SetCreateHook([this](CCustomProgressbar* bar) {
            // The list is added before the inner bar is looked for, so bars matches the order of
            // the dialogs even when one has no progress bar.
            bars << QList<int>();
            // The handler keeps the index, as a reference to the inner list could go stale when a
            // later dialog makes bars grow.
            const int index = bars.size() - 1;
            auto* inner = bar->findChild<QProgressBar*>();
            if (!inner) return;
            // valueChanged fires on changes only, so a value set twice in a row appears once. The
            // connection lasts as long as the dialog's bar, so the log has to outlive the dialogs
            // it watches.
            QObject::connect(inner, &QProgressBar::valueChanged,
                             [this, index](int v) { bars[index] << v; });
        });
    }
    // The hook is a single global one: a second log replaces the first one's, so use one log at a
    // time.
    ~SProgressLog() { CCustomProgressbar::SetCreateHook(nullptr); }
    QList<QList<int>> bars;
};

class CHuecraftFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // Has to come first, since the run-time, project and config data used below are fetched
        // from the library.
        QuarvelindData_Init();
        GetRuntimeData()->SetCurInterfaceDlg(kPage);
        PointGlobals();
        // The trace is shared by all tests in the process, so entries of an earlier test have to
        // go.
        huecraft::PaneTrace().clear();
        // Replaces the pause with nothing, so tests don't wait.
        huecraft::SetPauseHook([](int) {});
        CCustomMessageBox::SetShowHook([this](CCustomMessageBox* box) {
            messages << box->Text();
            // Answers at once, so no box blocks a test: a question gets the fixture's answer, any
            // other box OK.
            box->Answer(box->IsQuestion() ? answer : CMB_Ok);
        });
    }
    void TearDown() override {
        // Goes before the parent and while the fakes are still reachable. A deleted child widget
        // leaves its parent's list, so parent.reset() doesn't delete it a second time.
        delete huecraft::g_pLabelHuecraft;
        parent.reset();
        huecraft::SetMenuRunner(nullptr);
        huecraft::SetFileRunners(nullptr, nullptr);
        huecraft::SetAddSendersRunners(nullptr, nullptr);
        huecraft::SetPauseHook(nullptr);
        CCustomMessageBox::SetShowHook(nullptr);
        using namespace huecraft;
        // The fakes are members of this fixture and die after TearDown, so the globals must not
        // keep their addresses for the next test.
        g_pIQuarvelindLabel = nullptr;
        g_pProjectData = nullptr;
        g_pConstantData = nullptr;
        g_pConfigData = nullptr;
        g_pRuntimeData = nullptr;
        g_pMonitorData = nullptr;
        g_pSenderLogic = nullptr;
        g_pReceiverLogic = nullptr;
        g_pColorBrightLogic = nullptr;
        g_pMonitorLogic = nullptr;
        // Last, as the page and the data pointers cleared above rely on the library.
        QuarvelindData_Release();
    }
    // Needs a started library. It can be called again at any time and then fetches the data
    // pointers and the module instance afresh.
    void PointGlobals() {
        using namespace huecraft;
        g_pIQuarvelindLabel = &host;
        g_pModuleDataHuecraft = CModuleDataHuecraft::m_instance;
        g_pProjectData = GetProjectData();
        g_pConstantData = GetConstantData();
        g_pConfigData = GetConfigData();
        g_pRuntimeData = GetRuntimeData();
        g_pMonitorData = GetMonitorData();
        g_pSenderLogic = &sender;
        g_pReceiverLogic = &receiver;
        g_pColorBrightLogic = &bright;
        g_pMonitorLogic = &monitor;
    }
    // The page through its entry, with the fakes put back in place after it.
    CHuecraft* MakePage() {
        // The entry takes the page's parent widget from the host, so this has to be set before the
        // call.
        host.parent = parent.get();
        IFenxLabel* face = nullptr;
        // A refusal gives null, which is why tests check MakePage with ASSERT_NE before using the
        // page.
        if (!Huecraft_Init(&host, &face)) return nullptr;
        PointGlobals();
        page = dynamic_cast<CHuecraft*>(face);
        return page;
    }

    CProjectData& Project() { return *GetProjectData(); }
    CRuntimeData& Runtime() { return *GetRuntimeData(); }
    CSender* AddSender(int ports = 4) {
        auto* s = new CSender;
        s->SetPortCount(ports);
        // From here on the project holds the sender; the returned pointer is for setting it up,
        // and nothing in the fixture deletes it. The new sender's index is the former sender
        // count.
        Project().AddSender(s);
        return s;
    }
    // A cabinet on a port holding `cards` receiving cards from connection
    // number `first` on.
    CTile* AddTile(CSender* s, int port, QRect r, int first, int cards = 1, bool selected = false) {
        auto* t = new CTile;
        t->SetSenderId(s->GetId());
        t->SetPortIndex(port);
        t->SetX(r.x());
        t->SetY(r.y());
        t->SetWidth(r.width());
        t->SetHeight(r.height());
        // One card keeps the cabinet's default layout; three cards give a row of 3 by 1.
        if (cards > 1) t->SetMultiRcvsSize(QSize(cards, 1));
        CTileSet* set = s->GetPort(port)->m_portProject.GetTileSet();
        set->AddTile(t);
        t->SetConnectionIndex(first, set);
        t->SetBeginRcvCnnt(first);
        t->SetSelected(selected, kPage, -1);
        return t;
    }

    // The fakes are members, so they still exist when TearDown deletes the page that calls them.
    CFakeSenderLogic sender;
    CFakeReceiverLogic receiver;
    CFakeColorBrightLogic bright;
    CNullMonitorLogic monitor;
    CRecordingHost host;
    std::unique_ptr<QWidget> parent = std::make_unique<QWidget>();
    CHuecraft* page = nullptr;
    QStringList messages;
    // The reply to question boxes. A test that wants a refusal sets CMB_No before the step that
    // asks.
    StandardButton answer = CMB_Yes;
};

}  // namespace huecrafttest
