#pragma once
// A stand-in for what the video-source logic reads of the library: class,
// online senders, model codes and cached records, set per test.
#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "FeedstageSource.h"
#include "HwProcessorVInfo.h"
#include "ProcessorSDefine.h"
#include "ProcessorZInfo.h"
#include "ProcessorZDefine.h"

class CFakeFeedstageSource : public CFeedstageSource {
public:
    bool demo = false;
    int prcClass = 2;
    int senders = 3;
    int current = 0;
    std::set<int> offline;
    std::map<int, int> types;  // by index
    std::map<unsigned, std::unique_ptr<SNewSenderCardInfo>> z;
    std::unique_ptr<SProcessorVInfo> v;
    IDeviceManager* manager = nullptr;

    CFakeFeedstageSource() { Set(this); }
    ~CFakeFeedstageSource() override { Set(nullptr); }

    // A zeroed Z record of a model for the sender at an index.
    SNewSenderCardInfo& Z(int index, int type) {
        auto& r = z[SenderId(index)];
        r.reset(new SNewSenderCardInfo());
        r->senderType = uint32_t(type);
        types[index] = type;
        return *r;
    }

    bool IsDemo() override { return demo; }
    bool IsSenderS() override { return !demo && prcClass == 1; }
    bool IsSenderZ() override { return prcClass == 2; }
    bool IsProcessorV() override { return prcClass == 4; }
    bool IsSenderOnline(int i) override { return i >= 0 && i < senders && !offline.count(i); }
    int SenderType(int i) override { return types.count(i) ? types[i] : -1; }
    QString typeName;  // the model name of every sender
    QString SenderTypeName(int) override { return typeName; }
    bool threeD = false;
    bool bypass = false;  // the sender shows one input unscaled
    bool IsSenderByPass(int) override { return bypass; }
    bool keepLock = false;  // the sender keeps its layers' lock flags
    bool IsSupportLayerKeepLockInfo(int) override { return keepLock; }
    bool Sender3DEnabled(int) override { return threeD; }
    uint8_t OutputColorDepth(int) override { return 0; }
    bool Is5GNetPort(int) override { return false; }
    int FirstOnlineIndex() override { return current; }
    bool IsSupportBalanceSettings(int, int) override { return false; }
    unsigned int SenderId(int i) override { return unsigned(100 + i); }
    unsigned int ZRecordId(int i) override { return SenderId(i); }
    SNewSenderCardInfo* ZRecord(unsigned int id) override {
        auto it = z.find(id);
        return it == z.end() ? nullptr : it->second.get();
    }
    // Records by device ID; any other ID gets v.
    std::map<unsigned, std::unique_ptr<SProcessorVInfo>> vById;
    SProcessorVInfo& V(int index, int type) {
        auto& r = vById[SenderId(index)];
        r.reset(new SProcessorVInfo());
        r->processorType = type;
        types[index] = type;
        return *r;
    }
    SProcessorVInfo* VRecord(unsigned int id) override {
        auto it = vById.find(id);
        return it != vById.end() ? it->second.get() : v.get();
    }
    std::vector<long long> sleeps;       // microseconds asked for
    std::unique_ptr<SSenderCardInfo> s;  // the S record of every index
    SSenderCardInfo* SRecord(int) override { return s.get(); }
    std::vector<std::pair<int, bool>> signalInfoAsked;
    QString InputSignalInfo(int index, bool brief) override {
        signalInfoAsked.emplace_back(index, brief);
        return "1920x1080@60Hz";
    }
    int SenderCount() override { return senders; }
    int CurSenderIndex() override { return current; }
    std::map<int, CSender*> project;  // the project's senders by index
    CSender* ProjectSender(int i) override { return project.count(i) ? project[i] : nullptr; }
    IDeviceManager* DeviceManager() override { return manager; }
    bool moreThan16Scenes = false;
    bool splitLine = true;
    bool IsSupportMoreThan16Scenes(int) override { return moreThan16Scenes; }
    bool IsSupportSplitLine(int) override { return splitLine; }
    // Run in place of the pause, on the thread that pauses.
    std::function<void()> duringSleep;
    void SleepMicroseconds(long long us) override {
        sleeps.push_back(us);
        if (duringSleep) duringSleep();
    }
    // What the tool bar asks of the sender logic.
    bool pictureAdj = false, signalBackup = false, videoOut = false, fixedLayers = false,
         presetScene = false;
    uint8_t deviceMode = 0;
    int deviceModeAsked = 0;
    bool IsSupportPictureAdj(int) override { return pictureAdj; }
    bool IsSupportSignalBackup(int) override { return signalBackup; }
    bool IsVideoOutProcessor(int) override { return videoOut; }
    bool IsLayerFixedPosition(int) override { return fixedLayers; }
    bool IsSupportPresetScene(int) override { return presetScene; }
    uint8_t DeviceMode(int) override {
        ++deviceModeAsked;
        return deviceMode;
    }
    std::vector<int> detections;  // one-off detections queued, by index
    void AddNeedOneDetect(int i) override { detections.push_back(i); }
    // Saves asked for: the ID lists, and the code answered.
    std::vector<std::vector<unsigned>> saves;
    uint32_t saveResult = 0;
    uint32_t SaveParamToSenders(unsigned int* ids, int count) override {
        saves.emplace_back(ids, ids + count);
        return saveResult;
    }
};

// One input entry of a Z record: its number and whether a signal is present.
// The sender lists it, so it is also among the inputs in use.
inline void ZInput(SNewSenderCardInfo& r, int k, uint8_t number, bool signal = true) {
    r.inputs[k].inputBoard = number;
    r.inputs[k].inputValid = signal ? 1 : 0;
    r.activeInputs[k] = number;
    r.activeInputCount = uint8_t(std::max<int>(r.activeInputCount, k + 1));
}

// A sub-board entry, and the board views the engine derives from it.
inline void ZBoard(SNewSenderCardInfo& r, int k, uint16_t type,
                   std::initializer_list<uint8_t> inputs) {
    r.subBoards[k].boardType = type;
    r.subBoards[k].boardSignal = uint8_t(inputs.size());
    int j = 0;
    for (uint8_t c : inputs) r.subBoards[k].boardInputs[j++] = c;
    r.subBoardCount = uint16_t(std::max<int>(r.subBoardCount, k + 1));
    // Only the board list is derived here; the rest stays as the test set it.
    const uint8_t active = r.activeInputCount, flag = r.bHdmiDpBoard;
    uint8_t listed[sizeof r.activeInputs] = {};
    std::memcpy(listed, r.activeInputs, sizeof listed);
    CProcessorZInfo::FillBoardViews(r);
    r.activeInputCount = active;
    std::memcpy(r.activeInputs, listed, sizeof listed);
    r.bHdmiDpBoard = flag;
}
