/*
 * Holds the state of one screen group in plain records owned by CScreenGroupInfo. The Set methods
 * for replies take records of fixed size, while SetSimulativeInfo and SetSimulativeInfoEx take the
 * parameter records of settings operations and write into the same members. Outputs, layers and
 * scenes are lists of separately owned records, with one mutex for each list; the other settings
 * are direct members handed out by const reference. A scene is a snapshot of the layers, cutting
 * lines and colour, copied out of the current state on saving and back into it on loading. Code
 * that needs both the scene and the layer lock takes the scene lock first.
 */
#pragma once
// One screen group of a video processor: its name, EDID, logo, subtitle,
// colour (with exact colour and HDR), canvas, cutting and split lines,
// scene list and cycle, signal backup, 3D, other settings and screen state,
// picture paths and progress, its outputs, its layers in stacking order and
// its 128 preset scenes. Values named only by their place in the reply are
// kept and handed out unchanged.
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "HwProcessorVParts.h"
#include "ProcessorVDefine.h"
#include "ProcessorVEdidInfo.h"
#include "ProcessorVReplies.h"

// Separate types keep replies apart even where their sizes agree. The cutting and split lines are
// both 136 and the two layer records both 29, yet the compiler refuses one where a Set method
// expects the other.
struct SGroupNamePackage : SProcessorVReplyRecord<65> {};
struct SGroupEDIDPackage : SProcessorVReplyRecord<11> {};
struct SScreenGroupLogoPackage : SProcessorVReplyRecord<6> {};
struct SGroupSubtitlePackage : SProcessorVReplyRecord<1114> {};
struct SGroupColorPackage : SProcessorVReplyRecord<24> {};
struct SGroupExactColorPackage : SProcessorVReplyRecord<144> {};
struct SGroupHdrPackage : SProcessorVReplyRecord<3> {};
struct SGroupSplicePackage : SProcessorVReplyRecord<13> {};
struct SGroupCuttingLinePackage : SProcessorVReplyRecord<136> {};
struct SScreenStateInfoPackage : SProcessorVReplyRecord<14> {};
// Laid out as the cutting lines: the second list follows the first.
struct SVSHGroupVideoOutSpiltLinePackage : SProcessorVReplyRecord<136> {};
// The 17-byte head and room for the 8 entries of 10 bytes the model holds.
struct SVSH3DInfoPackage : SProcessorVReplyRecord<17 + 8 * 10> {};
// The 5-byte head and room for the 26 marks of 6 bytes the model holds.
struct SVSHSignalBackUpPackage : SProcessorVReplyRecord<5 + 26 * 6> {};
struct SVSHScreenGroupOtherPackage : SProcessorVReplyRecord<62> {};
struct SVSHGroupFilePathInfoPackage : SProcessorVReplyRecord<264> {};
struct SVSHGroupPicSendProgressPackage : SProcessorVReplyRecord<8> {};
struct SGroupOutputNamePackage : SProcessorVReplyRecord<66> {};
struct SGroupOutputCoordinatePackage : SProcessorVReplyRecord<24> {};
struct SGroupLayerPackage : SProcessorVReplyRecord<29> {};
struct SSceneContentPackage : SProcessorVReplyRecord<29> {};
struct SPresetSceneCountPackage : SProcessorVReplyRecord<259> {};
struct SPresetSceneNamePackage : SProcessorVReplyRecord<70> {};
struct SVSHSceneCycleContent : SProcessorVReplyRecord<272> {};

struct SGroupNameInfo {
    uint32_t groupNumber;
    // May lack a closing zero, since the demo copies all 64 bytes as they come; readers must stop
    // at 64.
    char name[64];
};

struct SGroupLogoInfo {
    uint32_t groupNumber;
    bool bShown;
    uint16_t x;
    uint16_t y;
};

// The demo fills this in three independent steps: style, font and text in one, the area in another
// and the switch in a third. Each step leaves the fields of the other two as they were.
struct SGroupSubtitleInfo {
    uint32_t groupNumber;
    bool bShown;
    uint16_t area[5];
    bool bStyle[3];
    char fontName[64];
    uint16_t value1;
    uint16_t value2;
    uint16_t value3;
    bool bExtra;
    char text[1024];
};

// Contains no pointers, so one assignment copies everything, exact colour and HDR included. Saving
// and loading a scene rely on this, and a plain field added here travels with the scene without
// more code.
struct SGroupColorInfo {
    uint32_t groupNumber;
    uint16_t brightness;
    bool bColorTempOn;
    bool bLowBrightOn;
    uint16_t colorTemp;  // kelvin
    uint16_t redGain;
    uint16_t greenGain;
    uint16_t blueGain;
    uint16_t tone;
    uint16_t brightCompensation;
    uint16_t saturation;
    uint16_t contrast;
    // Exact colour.
    bool bExactColorOn;
    uint32_t outColorSpaceMode;
    uint8_t customColor[32];
    uint8_t lcpColorMode;
    uint8_t lcpMeasured[48];
    uint8_t lcbColorMode;
    uint8_t lcbStandardSpace;
    uint16_t lcbLuminance;
    uint8_t lcbMeasured[48];
    // HDR.
    uint32_t hdrMode;
    bool bHdrDynamicCali;
};

// The demo sets the canvas size and the output counts by different operations, and neither resets
// the other's fields.
struct SGroupSpliceInfo {
    uint32_t groupNumber;
    uint32_t canvasWidth;
    uint32_t canvasHeight;
    uint32_t outputCount;
    bool bSplice;
    uint32_t spliceCount1;
    uint32_t spliceCount2;
    uint32_t unused[7];
};

struct SGroupCuttingLineInfo {
    uint32_t groupNumber;
    bool bShown;
    // How many entries of list1 are in use. The demo copies the whole array whatever the count, so
    // readers must stop here and not look for an end mark.
    uint32_t count1;
    uint32_t count2;
    uint16_t list1[32];  // x positions
    uint16_t list2[32];  // y positions
};

struct SGroupSplitLineInfo {
    uint32_t groupNumber;
    bool bShown;
    uint32_t value1;  // lines of the first list
    uint32_t value2;  // lines of the second list
    // These are 32 bits wide where the cutting lines use 16, so the lists of the two records
    // cannot be copied into each other as raw bytes.
    uint32_t positions[32];
    uint32_t positions2[32];
};

struct SGroupSceneCountInfo {
    uint32_t groupNumber;
    uint16_t count;  // at most the 128 the list holds
    uint16_t scenes[128];
};

struct SGroupSignalBackUpInfo {
    uint32_t groupNumber;
    uint32_t value;
    uint32_t count;  // at most 26
    sVideoMark entries[26];
};

struct SGroup3DInfo {
    uint32_t groupNumber;
    bool bFlag1;
    bool bFlag2;
    uint32_t value1;
    uint32_t value2;
    uint32_t value3;
    uint32_t value4;
    uint32_t count;  // at most 8
    sVideoMark entries[8];
};

struct SGroupOtherInfo {
    uint32_t groupNumber;
    bool bFlag1;
    uint32_t value1;
    bool bFlag2;
    uint32_t value2;
    bool bOption[7];
    uint32_t value3;
    uint32_t value4;
    uint8_t byte1;
    uint8_t byte2;
    bool bScreenOn;
    float value5;
    bool bScreenLocked;
    uint32_t testMode;
    uint32_t testRed;
    uint32_t testGreen;
    uint32_t testBlue;
};

struct SGroupFilePathInfo {
    char path1[128];
    char path2[128];
};

struct SGroupPicSendProgress {
    uint16_t kind;
    bool bFlag0;
    bool bFlag1;
    uint32_t progress;
};

// The physical output's video mark as the group records keep it.
struct SGroupVideoMark {
    uint32_t boardType;
    uint32_t boardIndex;
    uint32_t sourceType;
    uint32_t slotNum;
    uint32_t sourceIndex;
};

struct SGroupOutputInfo {
    uint32_t groupNumber;
    uint32_t outputIndex;
    char name[64];
    // A second pair of numbers beside groupNumber and outputIndex. Naming an output writes the
    // first pair, while placing it or giving it a signal writes this one, so the pairs can differ
    // until both kinds of setting have arrived.
    uint32_t coordGroupNumber;
    uint32_t coordOutputIndex;
    SGroupVideoMark mark;
    uint32_t x;
    uint32_t y;
    uint32_t width;
    uint32_t height;
};

// The coordinate part of an output record.
struct SGroupOutputCoordinate {
    uint32_t groupNumber;
    uint32_t outputIndex;
    SGroupVideoMark mark;
    uint32_t x;
    uint32_t y;
    uint32_t width;
    uint32_t height;
};

// Has no default values, so create it with empty braces or parentheses; a bare new would leave the
// numbers undefined. Copying one gives a fully independent layer, which is what scene saving and
// loading need.
struct SLayerInfo {
    uint32_t groupNumber;
    uint32_t layerIndex;  // its position in the list
    SGroupVideoMark mark;
    bool bFlag[3];
    uint16_t value1;
    uint16_t value2;
    uint32_t x;
    uint32_t y;
    uint32_t width;
    uint32_t height;
    // Set by an operation of its own, so moving or resizing the window above does not disturb this
    // rectangle.
    uint32_t origX;
    uint32_t origY;
    uint32_t origWidth;
    uint32_t origHeight;
};

// Owns its layers through unique_ptr and therefore cannot be copied as a whole. Code that
// duplicates a scene has to copy the layers one by one.
struct SSceneInfo {
    // Set to 1 by saving and to 0 by deleting. Loading in the demo does nothing while it is 0,
    // even if the scene has a name.
    uint8_t bValid = 0;
    uint8_t bColorBright = 0;
    uint16_t sceneIndex = 0;
    char name[64] = {};
    std::vector<std::unique_ptr<SLayerInfo>> layers;
    SGroupCuttingLineInfo cuttingLine{};
    SGroupColorInfo color{};
};

class CScreenGroupInfo {
public:
    CScreenGroupInfo();
    virtual ~CScreenGroupInfo();
    // The mutexes and the owning lists rule out a member-by-member copy in any case; pass the
    // group by reference or pointer.
    CScreenGroupInfo(const CScreenGroupInfo&) = delete;
    CScreenGroupInfo& operator=(const CScreenGroupInfo&) = delete;

    uint32_t SetScreenGroupName(const SGroupNamePackage& r);
    uint32_t SetScreenGroupEDID(const SGroupEDIDPackage& r);
    uint32_t SetScreenGroupLogo(const SScreenGroupLogoPackage& r);
    uint32_t SetScreenGroupSubtitle(const SGroupSubtitlePackage& r);
    uint32_t SetScreenGroupColor(const SGroupColorPackage& r);
    uint32_t SetScreenGroupExactColor(const SGroupExactColorPackage& r);
    uint32_t SetScreenGroupHdr(const SGroupHdrPackage& r);
    uint32_t SetScreenGroupOutputSplice(const SGroupSplicePackage& r);
    uint32_t SetScreenGroupCuttingLineInfo(const SGroupCuttingLinePackage& r);
    uint32_t SetScreenStateInfo(const SScreenStateInfoPackage& r);
    uint32_t SetScreenGroupVideoOutSpiltLineInfo(const SVSHGroupVideoOutSpiltLinePackage& r);
    uint32_t SetScreenGroup3DInfo(const SVSH3DInfoPackage& r);
    uint32_t SetScreenGroupBackUp(const SVSHSignalBackUpPackage& r);
    uint32_t SetScreenGroupOtherInfo(const SVSHScreenGroupOtherPackage& r);
    uint32_t SetFilePathInfo(const SVSHGroupFilePathInfoPackage& r);
    uint32_t SetPicSendProgress(const SVSHGroupPicSendProgressPackage& r);
    uint32_t SetScreenGroupOutputName(const SGroupOutputNamePackage& r);
    uint32_t SetScreenGroupOutputCoordinate(const SGroupOutputCoordinatePackage& r);
    uint32_t SetScreenGroupLayerInfo(const SGroupLayerPackage& r);
    uint32_t SetPresetSceneCount(const SPresetSceneCountPackage& r);
    uint32_t SetScreenGroupSceneName(const SPresetSceneNamePackage& r);
    uint32_t SetSceneCycleInfo(const SVSHSceneCycleContent& r);
    uint32_t SetGroupSceneLayer(const SSceneContentPackage& r, int scene);

    void CreatSplicePortObject(int count);
    uint32_t ClearOutputInfoObject();
    uint32_t ClearLayerInfoObject();
    uint32_t ClearPresetSceneInfoObject();
    // Callers index m_layers directly after RC_OK, so success has to mean that the slot exists and
    // holds a layer. A negative or too large index must come back as an error.
    uint32_t InsertLayerInfoToVector(int index);
    void ChangeLayerOrder(int index, int kind);
    void LayerSortUp();
    void CreatePresetSceneInfoObject();
    uint32_t CreateSceneLayerObject(int scene, int count);
    void ClearSceneLayerObject(int scene);

    int GetOutputCount() const { return int(m_outputs.size()); }
    int GetLayerCount() const { return int(m_layers.size()); }
    int GetSceneCount() const { return int(m_scenes.size()); }
    const SLayerInfo* GetLayerInfo(int i) const;
    const SGroupOutputInfo* GetOutputNameInfo(int i) const;
    SGroupOutputCoordinate GetOutputCoordinate(int i, bool* found = nullptr) const;
    const SSceneInfo* GetSceneNameInfo(int i) const;
    const SGroupCuttingLineInfo* GetSCuttingLineInfo(int i) const;
    const SGroupColorInfo* GetColorInfo(int i) const;
    int GetSceneLayerCount(int i) const;
    const SLayerInfo* GetSceneLayerInfo(int i, int j) const;
    bool IsEffectiveScene(int i) const;
    bool IsPresetColorBright(int i) const;

    // This and the getters below return the live member and take no lock. The reference shows
    // later changes and ends with the group object, so copy the record if a stable value is
    // needed.
    const SGroupNameInfo& Name() const { return m_name; }
    const SGroupEDIDInfo& EDID() const { return m_edid; }
    const SGroupLogoInfo& Logo() const { return m_logo; }
    const SGroupSubtitleInfo& Subtitle() const { return m_subtitle; }
    const SGroupColorInfo& Color() const { return m_color; }
    const SGroupSpliceInfo& Splice() const { return m_splice; }
    const SGroupCuttingLineInfo& CuttingLine() const { return m_cuttingLine; }
    const SGroupSplitLineInfo& SplitLine() const { return m_splitLine; }
    const SGroupSceneCountInfo& SceneCount() const { return m_sceneCount; }
    const SGroupSceneCycleInfo& SceneCycle() const { return m_sceneCycle; }
    const SGroupSignalBackUpInfo& SignalBackup() const { return m_signalBackup; }
    const SGroup3DInfo& ThreeD() const { return m_3d; }
    const SGroupOtherInfo& Other() const { return m_other; }
    const SGroupFilePathInfo& FilePath() const { return m_filePath; }
    // The mask keeps any kind inside the two entries: 0 and 2 give the first, 1 and 3 the second.
    const SGroupPicSendProgress& PicProgress(int kind) const { return m_picProgress[kind & 1]; }

    // The demo processor's group 0.
    void SimulativeScreenGroupInfo_Initialize();
    // A setting of the demo processor, applied to the model; record is the
    // settings operation's parameter record.
    uint32_t SetSimulativeInfo(int opCode, const char* record);
    // The layer source and the output signal, with the source's video mark.
    uint32_t SetSimulativeInfoEx(int opCode, const char* record, const sVideoMark* mark);

    // Equals the capacity of SGroupSceneCountInfo::scenes, so change both together. Indexes must
    // also stay below 255, which the demo's delete operation takes to mean all scenes.
    static constexpr int kScenes = 128;

private:
    static void FillLayer(SLayerInfo& l, const uint8_t* b);

    uint8_t m_groupNumber = 0;
    uint8_t m_demoLayerCount = 0;
    SGroupNameInfo m_name{};
    SGroupEDIDInfo m_edid{};
    SGroupLogoInfo m_logo{};
    SGroupSubtitleInfo m_subtitle{};
    SGroupColorInfo m_color{};
    SGroupSpliceInfo m_splice{};
    SGroupCuttingLineInfo m_cuttingLine{};
    SGroupSplitLineInfo m_splitLine{};
    SGroupSceneCountInfo m_sceneCount{};
    SGroupSceneCycleInfo m_sceneCycle{};
    SGroupSignalBackUpInfo m_signalBackup{};
    SGroup3DInfo m_3d{};
    SGroupOtherInfo m_other{};
    SGroupFilePathInfo m_filePath{};
    SGroupPicSendProgress m_picProgress[2]{};
    // A slot must not be null here: the demo checks the index and then uses the record without
    // testing the pointer.
    std::vector<std::unique_ptr<SGroupOutputInfo>> m_outputs;
    // The order is the stacking order, and layerIndex repeats the position, so erasing or moving
    // an entry calls for renumbering. A layer's address survives growth of the vector but not its
    // own deletion or the loading of a scene.
    std::vector<std::unique_ptr<SLayerInfo>> m_layers;
    std::vector<std::unique_ptr<SSceneInfo>> m_scenes;
    mutable std::mutex m_outputLock;
    // Guards the list and its layers, not the cutting lines or colour. It is not recursive, so a
    // method holding it must not call another that locks it. Mutable lets const methods lock it.
    mutable std::mutex m_layerLock;
    // Taken before m_layerLock when both are needed, as saving and loading do; the reverse order
    // elsewhere could deadlock with them.
    mutable std::mutex m_sceneLock;

public:
    // Test seam: whether the layer lock is free now.
    bool IsLayerLockFree() const {
        // Must not be called by a thread that already holds the lock, as try_lock is then
        // undefined. It may also fail now and then on a free mutex, and a true result can be out
        // of date at once.
        if (!m_layerLock.try_lock()) return false;
        m_layerLock.unlock();
        return true;
    }
};
