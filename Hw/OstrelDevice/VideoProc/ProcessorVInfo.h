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

class CProcessorVAnalyzer;

class CProcessorVInfo : public CProcessorInfo, public IProcessorVInfo {
public:
    explicit CProcessorVInfo(SCreateSetInfo& info);
    ~CProcessorVInfo() override;

    // IProcessorInfo and the base's further slots.
    IProcessorVInfo* GetProcessorVInfo() override { return this; }
    void DeleteAllProcessorInfo() override { DeleteAllProcessorVInfo(); }
    bool IsConnectedByIndex(int index) override;
    bool IsConnectedByID(unsigned int id) override;
    bool IsLayoutMapFromProcessor(unsigned int id) override;
    int GetProcessorCount() override { return int(m_mapProcessorInfo.size()); }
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
    SProcessorVInfo* GetProcessVInfoByID(unsigned int id) override;
    uint8_t GetCurrentGroupIndex(unsigned int id) override;

    // Board type text of a slot, as the pages name the boards.
    static void GetProcessorType(int boardType, int slot, char* text, int& length);
    bool IsScreenLocked(unsigned int id, int group);
    bool AddProcessorInfo(unsigned int id);
    // A demo processor under a new ID; 0xE0830259 for an ID already held.
    uint32_t DemoDevice_Init(unsigned int id, int type);
    void DeleteAllProcessorVInfo();
    CHwProcessorInfo* GetProcessorInfo(unsigned int id) const;
    CHwProcessorInfo* GetFirstProcessorInfo() const;
    CProcessorVAnalyzer* GetProcessorVAnalyzer() const { return m_processorVAnalyzer.get(); }
    bool GetTypeNameAndMainVersion(unsigned int id, char* text, int& length);
    const SVRegularLockInfo* GetEncryptInfo(unsigned int id) const;
    const SVRegularBasicInfo* GetProcessorBasicInfo(unsigned int id) const;

    // A text into the caller's buffer: cut to length (no terminator) or
    // zero-filled to it; length becomes the text's full length.
    static void PutText(const std::string& text, char* buffer, int& length);

private:
    std::map<unsigned int, std::unique_ptr<CHwProcessorInfo>> m_mapProcessorInfo;
    std::unique_ptr<CProcessorVAnalyzer> m_processorVAnalyzer;
};
