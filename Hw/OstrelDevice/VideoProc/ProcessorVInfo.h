/*
 * Keeps hardware models in a map keyed by processor ID and answers questions by finding the model
 * first, then narrowing by slot, video, port, group, scene or layer. The same object serves
 * callers through two base interfaces, some of whose calls take a position and others an ID. The
 * map and the analyzer are owned here and handed out only as raw pointers, so deleting the models
 * ends the life of pointers still held elsewhere. Text results travel in a caller's buffer with an
 * in-out length: PutText with "ABCDE" and length 3 leaves "ABC" and sets length to 5, so length
 * must be set back to the buffer size before the next call.
 */
#pragma once
// The information service of a video-processor set: one model per
// processor ID, the reply parser that fills them, and the answers about a
// processor that the operations and the logic layer ask.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "HwProcessorInfo.h"
#include "ProcessorInfo.h"

// A declaration is enough here because the analyzer is held and returned only by pointer. Code
// that calls into it must include its full definition.
class CProcessorVAnalyzer;

// With two bases, the IProcessorVInfo part may sit at another address than the CProcessorInfo
// part. GetProcessorVInfo lets the compiler adjust the pointer, which a reinterpreting cast
// between the two would not do. The unique_ptr members also make the class non-copyable.
class CProcessorVInfo : public CProcessorInfo, public IProcessorVInfo {
public:
    explicit CProcessorVInfo(SCreateSetInfo& info);
    // Must be defined where CProcessorVAnalyzer is a complete type, since destroying the
    // unique_ptr deletes it. Defaulting the destructor in this header would break that for
    // includers that see only the forward declaration.
    ~CProcessorVInfo() override;

    // IProcessorInfo and the base's further slots.
    IProcessorVInfo* GetProcessorVInfo() override { return this; }
    // Forwards to the class's own clean-up, so a call through the base and a direct call take the
    // same path; change the behaviour there, not here.
    void DeleteAllProcessorInfo() override { DeleteAllProcessorVInfo(); }
    // An index is a signed position and an ID an unsigned key, but the compiler converts one to
    // the other silently. With 32-bit integers, an index of -1 passed as an ID becomes 4294967295,
    // which is simply looked up as another key.
    bool IsConnectedByIndex(int index) override;
    bool IsConnectedByID(unsigned int id) override;
    bool IsLayoutMapFromProcessor(unsigned int id) override;
    // Counts the models held at this moment, demo ones included. The cast narrows size_t to the
    // int the interface asks for.
    int GetProcessorCount() override { return int(m_mapProcessorInfo.size()); }
    // A fixed ceiling that does not depend on which processors are held; the port count of one
    // processor comes from the calls that take an index or ID.
    int GetMaxPortCount() override { return 80; }
    int GetPortCountByIndex(int index, bool all) override;
    int GetPortCountByID(unsigned int id) override;
    bool IsPortConnectRcvsByIndex(int index, int port) override;
    double GetPortUsePercent(unsigned int id, int width, int height) override;
    bool GetSenderTypeName(unsigned int id, char* text, int& length) override;
    bool GetSenderTypeVersionDesp(unsigned int id, char* text, int& length) override;
    SPortArea GetPortArea(unsigned int id, int port) override;
    int GetIndexByID(unsigned int id) override;
    unsigned int GetIDByIndex(int index) override;
    bool IsPortConnectRcvsByID(unsigned int id, int port) override;
    void GetPortAreaByID(unsigned int id, int port, SRect& area) override;
    bool IsSupportEncrpt(unsigned int id) override;

    // IProcessorVInfo: the copy-outs into the logic layer's record.
    bool GetProcessVInfoByIndex(int index, SProcessorVInfo* info, int part) override;
    bool GetProcessVInfoByID(unsigned int id, SProcessorVInfo* info, int part) override;
    // Differs from the overload above only in its parameters: this one returns a pointer, while
    // the other fills a record the caller supplies and reports success as a bool.
    SProcessorVInfo* GetProcessVInfoByID(unsigned int id) override;
    uint8_t GetCurrentGroupIndex(unsigned int id) override;

    // Board type text of a slot, as the pages name the boards.
    static void GetProcessorType(int boardType, int slot, char* text, int& length);
    bool IsScreenLocked(unsigned int id, int group);
    bool AddProcessorInfo(unsigned int id);
    // A demo processor under a new ID; 0xE0830259 for an ID already held.
    uint32_t DemoDevice_Init(unsigned int id, int type);
    // Demo settings handed to the processor's model: 0xE0830259 for a
    // processor the service does not hold, 0 otherwise.
    uint32_t SetDemoDeviceInfo(unsigned int id, int opCode, char* record, bool flag);
    // The record is passed as plain bytes without a length, so its layout and size have to be
    // agreed through the operation code and the call used.
    uint32_t SetDemoDeviceInputBoardInfo(unsigned int id, int opCode, int slot, char* record);
    uint32_t SetDemoDeviceOutputBoardInfo(unsigned int id, int opCode, int slot, char* record);
    uint32_t SetDemoDeviceOutputNetPortInfo(unsigned int id, int opCode, int port, char* record);
    // The control areas of several ports, each to its port's demo model.
    uint32_t SetDemoDeviceOutputMultiNetPortInfo(unsigned int id, int opCode, char* record);
    uint32_t SetDemoDeviceGroupInfo(unsigned int id, int opCode, int group, char* record);
    void DeleteAllProcessorVInfo();
    // The result is mutable although the method is const, because constness of the service does
    // not reach through the owning pointer. Callers can therefore change a model, but must not
    // delete it.
    CHwProcessorInfo* GetProcessorInfo(unsigned int id) const;
    CHwProcessorInfo* GetFirstProcessorInfo() const;
    // Ownership stays with the service, so the pointer must not be deleted or kept beyond the
    // service's life.
    CProcessorVAnalyzer* GetProcessorVAnalyzer() const { return m_processorVAnalyzer.get(); }
    bool GetTypeNameAndMainVersion(unsigned int id, char* text, int& length);
    const SVRegularLockInfo* GetEncryptInfo(unsigned int id) const;
    const SVRegularBasicInfo* GetProcessorBasicInfo(unsigned int id) const;
    // By processor ID: the model's answer, or a neutral value (0, false,
    // null) for a processor the service does not hold.
    const SVRegularDiscovery* GetProcessorCommInfo(unsigned int id) const;
    // Do not keep these pointers across a deletion of the models, and test for null before
    // reading.
    const SVRegularSimpleInfo* GetProcessorSimpleInfo(unsigned int id) const;
    const SVRegularNetInfo* GetProcessorNetInfo(unsigned int id) const;
    const SVRegularVSyncInfo* GetVSyncInfo(unsigned int id) const;
    const SVRegularAudioInfo* GetAudioInfo(unsigned int id) const;
    uint32_t GetProcessorIP(unsigned int id) const;
    uint8_t GetProcessorStatus(unsigned int id) const;
    bool IsSimulativeProcessor(unsigned int id) const;
    const CDeviceOtherInfo* GetProcessorOtherInfo(unsigned int id) const;
    // A result of 0 does not prove that the processor exists and has none, since an ID that is not
    // held gives 0 too. The other counts below share this ambiguity.
    int GetTransceiverCount(unsigned int id) const;
    int64_t GetTransceiverErrorPack(unsigned int id, int index) const;
    const SVRegularPortGroup* GetPortGroupInfo(unsigned int id) const;
    int GetScreenGroupCount(unsigned int id) const;
    const SScreenGroupIndexInfo* GetScreenGroupIndexInfo(unsigned int id) const;
    bool IsEffectiveBoard(unsigned int id, int slot) const;
    uint32_t GetBoardSlotNumIndex(unsigned int id, int* slots, int* count, int boardClass) const;
    int GetBoardVideoCount(unsigned int id, int slot) const;
    const SBoardMark* GetBoardMark(unsigned int id, int slot) const;
    int GetFPGAVersionCount(unsigned int id, int slot) const;
    const SVersionInfo* GetFPGAVersionInfo(unsigned int id, int slot, int index) const;
    int GetARMVersionCount(unsigned int id, int slot) const;
    const SVersionInfo* GetARMVersionInfo(unsigned int id, int slot, int index) const;
    int GetChipCount(unsigned int id, int slot) const;
    const SChipInfo* GetChipInfo(unsigned int id, int slot, int index) const;
    const SInputVideoNameInfo* GetInputVideoName(unsigned int id, int slot, int video) const;
    const SInputVideoSignalInfo* GetInputVideoSignalInfo(unsigned int id, int slot,
                                                         int video) const;
    const SInputVideoClipInfo* GetInputVideoClipInfo(unsigned int id, int slot, int video) const;
    const SInputVideoEDIDInfo* GetInputVideoEDIDInfo(unsigned int id, int slot, int video) const;
    const SInputVideoSubtitleInfo* GetInputVideoSubtitleInfo(unsigned int id, int slot,
                                                             int video) const;
    const SInputVideoLogoInfo* GetInputVideoLogoInfo(unsigned int id, int slot, int video) const;
    const SInputVideoColorInfo* GetInputVideoColorInfo(unsigned int id, int slot, int video) const;
    const SOutputVideoSignal* GetOutputVideoSignalInfo(unsigned int id, int slot, int video) const;
    const SOutputVideoName* GetOutputVideoNameInfo(unsigned int id, int slot, int video) const;
    const sVideoMark* GetInputVideoProtocolIndex(unsigned int id, int slot, int video) const;
    const sVideoMark* GetOutputVideoProtocolIndex(unsigned int id, int slot, int video) const;
    // No slot is passed, unlike the video queries, so the port number alone must single out the
    // port within the processor.
    const SNetPortInfo* GetNetPortInfoByAbsPortIndex(unsigned int id, int port) const;
    const SFiberPortInfo* GetFiberPortInfoByAbsFirberIndex(unsigned int id, int fibre) const;
    bool IsPortCnntRcv(unsigned int id, int port) const;
    const SGroupNameInfo* GetScreenGroupNameInfo(unsigned int id, int group) const;
    const SGroupEDIDInfo* GetScreenGroupEDIDInfo(unsigned int id, int group) const;
    const SGroupLogoInfo* GetScreenGroupLogoInfo(unsigned int id, int group) const;
    const SGroupSubtitleInfo* GetScreenGroupSubtitleInfo(unsigned int id, int group) const;
    const SGroupColorInfo* GetScreenGroupColorInfo(unsigned int id, int group) const;
    const SGroupOtherInfo* GetScreenStateInfo(unsigned int id, int group) const;
    const SGroupSpliceInfo* GetScreenGroupOutputSpliceInfo(unsigned int id, int group) const;
    const SGroupSignalBackUpInfo* GetScreenGroupSignalBackUpInfo(unsigned int id, int group) const;
    const SGroup3DInfo* GetScreenGroup3DInfo(unsigned int id, int group) const;
    const SGroupCuttingLineInfo* GetScreenGroupSplitLineInfo(unsigned int id, int group) const;
    const SLayerInfo* GetScreenGroupLayerInfo(unsigned int id, int group, int layer) const;
    const SGroupOutputInfo* GetScreenGroupOutputNameInfo(unsigned int id, int group,
                                                         int output) const;
    bool IsEffectiveScene(unsigned int id, int group, int scene) const;
    const SSceneInfo* GetScreenGroupSceneNameInfo(unsigned int id, int group, int scene) const;
    // The scene number is what separates this from the group's own layer query; the same layer
    // number can give different answers in the two.
    const SLayerInfo* GetScreenGroupSceneLayerInfo(unsigned int id, int group, int scene,
                                                   int layer) const;
    const SGroupSceneCountInfo* GetSceneCountInfo(unsigned int id, int group) const;
    int32_t GetScreenGroupLayerCount(unsigned int id, int group) const;
    int32_t GetScreenGroupOutputCount(unsigned int id, int group) const;
    int32_t GetScreenGroupSceneCount(unsigned int id, int group) const;
    int32_t GetScreenGroupSceneLayerCount(unsigned int id, int group, int scene) const;
    // Fills a caller's structure instead of returning a pointer, so the bool must be checked
    // before the coordinates are used; it is false for a processor that is not held.
    bool GetScreenGroupOutputCoordinateInfo(unsigned int id, int group, int output,
                                            SGroupOutputCoordinate& out) const;

    // A text into the caller's buffer: cut to length (no terminator) or
    // zero-filled to it; length becomes the text's full length.
    static void PutText(const std::string& text, char* buffer, int& length);

private:
    // Sole owner of the models: erasing an entry destroys its model. Each ID occurs once, and
    // iteration follows ascending ID, not the order of adding. With IDs 3 and 7 held, adding 5
    // moves 7 from position 1 to position 2, so a position is not a lasting handle.
    std::map<unsigned int, std::unique_ptr<CHwProcessorInfo>> m_mapProcessorInfo;
    // Declared after the map, so it is destroyed before it when the members are torn down;
    // swapping the two declarations would reverse that order.
    std::unique_ptr<CProcessorVAnalyzer> m_processorVAnalyzer;
};
