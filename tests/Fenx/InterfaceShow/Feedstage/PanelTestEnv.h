/*
 * Lets a case script what the two logic interfaces answer and read back what was asked of them.
 * PanelTest owns one fake for each and points the global logic pointers at them, so code that goes
 * through those pointers reaches the fakes. A case sets public fields before it acts; getters
 * return them, while setters such as SetSignalBackup append their argument to a list and return 0.
 * Nothing here empties those lists, so a case that checks a second action clears them first.
 */
#pragma once
// Fixture of the tool bar and side panel tests: the page fakes grown by what
// these panes ask of the logic (support flags, inputs that may start a
// window, lock sources, fades, the HDMI/DP switch), the interface lock, and
// the dialogs and message boxes answered by the case.
#include <QDialog>
#include <QSet>

#include "CustomMessageBox.h"
#include "FeedstageTestEnv.h"

class CPanelFeedstageLogic : public CFakeFeedstageLogic {
public:
    SVSToolBarSupInfo sup{true, true, true, true, true, true};
    int maxLayers = 4;
    bool canAdd = true;
    QSet<int> refused;  // input codes that may not start a window
    QList<int> backup;  // signal-failure modes sent
    int genLock = 0;
    QList<unsigned> vsync;  // internal rates sent
    int fadeMs = 0;
    bool fadeOn = true;
    QList<int> switched;  // HDMI/DP codes sent
    bool connected = true;
    QSize numberSize{1920, 1080};
    bool cutted = false;
    int resetFor = -2;  // layer of the last switchable refill
    QMap<int, QString> pureNames;
    QList<int> newLayers;  // layers marked new
    std::function<void(SVSSidePanelInfo&, int)> switchable;

    void GetToolBarSupInfo(int, SVSToolBarSupInfo& out) override { out = sup; }
    // Turning the mark off leaves no trace: on and then off for layer 2 still leaves 2 in
    // newLayers.
    void SetIsNewLayer(int, int layer, bool on) override {
        if (on) newLayers << layer;
    }
    int GetMaxLayerCount(int) override { return maxLayers; }
    bool IsLayerCanAdd(int) override { return canAdd; }
    // Only sourceType decides: with refused = {5}, input code 5 is refused on every boardType.
    bool IsSupportInputSignalAddToNewLayer(int, const SSignalPosInfo& p, bool) override {
        return !refused.contains(p.sourceType);
    }
    uint32_t SetSignalBackup(int, unsigned char mode) override {
        backup << mode;
        return 0;
    }
    int GetGenLockInputNumber(int) override { return genLock; }
    // The rate is recorded but not fed back: CPanelSenderLogic still reports its own vsyncFreq
    // until the case changes it.
    uint32_t SetInternalVsyncFreq(unsigned int v, bool, int) override {
        vsync << v;
        return 0;
    }
    int GetSenderFadingTime(int) override { return fadeMs; }
    bool GetSenderFadeEnable(int) override { return fadeOn; }
    uint32_t SetSwitchHDMIDP(int, unsigned char code) override {
        switched << code;
        return 0;
    }
    bool IsInputSignalConnected(int, const SSignalPosInfo&) override { return connected; }
    QSize GetInputNumberSize(int, unsigned char) override { return numberSize; }
    bool IsInputSignalCutted(int, const SSignalPosInfo&) override { return cutted; }
    // Fills two fields and leaves the others as the caller passed them. It succeeds whatever
    // cutted says, so the two can be set to disagree.
    bool GetInputSignalCutInfo(int, const SSignalPosInfo&, SSenderVideoAndClipInfo& c) override {
        c.cutWidth = 640;
        c.bCutOn = 1;
        return true;
    }
    QList<SSenderVideoAndClipInfo> cutsSent;
    uint32_t SetSenderCut(int s, SSenderVideoAndClipInfo& c) override {
        // Copied before the base call, which takes a non-const reference, so the list holds the
        // caller's values.
        cutsSent << c;
        return CFakeFeedstageLogic::SetSenderCut(s, c);
    }
    void ResetSignalStatusForSelectLayer(int, SVSSidePanelInfo* info, int layer) override {
        resetFor = layer;
        // switchable is empty unless a case sets it, and calling an empty std::function throws.
        if (switchable && info) switchable(*info, layer);
    }
    QString GetPureInputSignalTypeString(int, const SSignalPosInfo& p) override {
        return pureNames.value(p.sourceType);
    }
};

class CPanelSenderLogic : public CFakeSenderLogic {
public:
    QString typeName = "Z6";
    int signalBackup = 0;
    bool zeroDelay = true;
    uint32_t vsyncFreq = 60000;
    int curLock = 0;
    float blackFade = 0.0f;
    bool fixedLeftTop = false;
    QList<bool> lowLatency;
    int detectAll = 0;
    QString GetSenderTypeName(int, bool) override { return typeName; }
    int GetFirstONScIndex() override { return 0; }
    uint8_t GetSignalBackup(int) override { return uint8_t(signalBackup); }
    // The preset index is zero-based and the name one-based: preset 2 gives "3 P" when numbered,
    // otherwise "P3".
    QString GetSenderPresetName(int, int preset, bool numbered, int) override {
        return QString(numbered ? "%1 P" : "P%1").arg(preset + 1);
    }
    bool IsZeroDelayEnable(int) override { return zeroDelay; }
    uint32_t GetInternalVsyncFreq(int) override { return vsyncFreq; }
    uint8_t GetCurVSyncLock(int) override { return uint8_t(curLock); }
    float GetBlackFadeTime(int) override { return blackFade; }
    bool IsLayerFixedLeftTop(int) override { return fixedLeftTop; }
    uint32_t SetLowLatency(int*, int, bool on, bool) override {
        lowLatency << on;
        return 0;
    }
    uint32_t DetectAllSender(ICustomProgressbar*, bool) override {
        ++detectAll;
        return 0;
    }
};

class PanelTest : public FeedstageTest {
protected:
    void SetUp() override {
        FeedstageTest::SetUp();
        // Set after the base SetUp so that these pointers stay in force; cases therefore configure
        // panelLogic and panelSender, not the inherited logic and sender.
        feedstage::g_pFeedstageLogic = &panelLogic;
        feedstage::g_pSenderLogic = &panelSender;
        GetProjectData()->SetCurrentSender(0);
        Select(EnProcessorNode);
        CCustomMessageBox::SetShowHook([this](CCustomMessageBox* box) {
            boxes << box->Text();
            // answer is read when the box shows, so a case can change it between two boxes.
            box->Answer(answer);
        });
        // The dialog is not executed: its class name is logged and dialogResult returned, so
        // dialogs count as cancelled unless a case sets QDialog::Accepted.
        feedstage::SetDialogRunner([this](QDialog* d) {
            dialogs << d->metaObject()->className();
            return dialogResult;
        });
    }
    void TearDown() override {
        // The hook captures this fixture, which is destroyed after the case, so it must not stay
        // installed.
        CCustomMessageBox::SetShowHook(nullptr);
        // These flags live outside the fixture; resetting them here lets a case call Lock(true)
        // without undoing it.
        GetConfigData()->SetInterfaceReadOnly(enFeedstageDlg, false);
        GetProjectData()->SetDemoModeEnable(false);
        FeedstageTest::TearDown();
    }
    static void Lock(bool on) { GetConfigData()->SetInterfaceReadOnly(enFeedstageDlg, on); }
    static SSignalPosInfo Input(int code, int boardType = 0) {
        SSignalPosInfo p;
        p.sourceType = code;
        p.boardType = boardType;
        return p;
    }

    CPanelFeedstageLogic panelLogic;
    CPanelSenderLogic panelSender;
    QStringList boxes;
    StandardButton answer = CMB_Yes;
    QStringList dialogs;
    int dialogResult = QDialog::Rejected;
};
