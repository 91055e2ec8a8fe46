#pragma once
// The built-in demo device set: one sender of the project's demo model, held
// in a Z record, or one video processor. The setters write into these
// records in demo mode, so the demo answers what was set until the next load.
#include <cstdint>

#include "DevlogicExport.h"
#include "HwSenderInfo.h"
#include "ProcessorZDefine.h"

class DEVLOGIC_EXPORT CDemoSenderData {
public:
    CDemoSenderData();
    ~CDemoSenderData();
    CDemoSenderData(const CDemoSenderData&) = delete;
    CDemoSenderData& operator=(const CDemoSenderData&) = delete;

    void Init();
    // Loads the model the project names; an unknown model changes nothing.
    void SetToDefault();
    void SetToGestrin();
    void SetToOskarelPRO();
    void SetToRostavel();
    void SetToVerrandel();
    void SetToVerrandelPRO();
    void SetToYarrowin();

    SNewSenderCardInfo* GetNewSenderInfo() { return &m_sender; }
    // Null before the first video-processor model.
    SProcessorVInfo* GetVerSenderInfo() { return m_processor; }
    void DeleteAllSenderInfo() {}

    int GetSenderCount() const { return 1; }
    // 4 for the demo video processor, else 2.
    int GetSenderClass() const;
    bool IsNewSender() const { return !IsV(); }
    bool IsNewKaldrinPRO() const { return true; }
    bool IsSenderOnline(int) const { return true; }

private:
    bool IsV() const;
    // The fields the five sending-device models share.
    static void SetCommon(SNewSenderCardInfo& r, uint32_t type);

    SNewSenderCardInfo m_sender;
    SProcessorVInfo* m_processor = nullptr;
};
