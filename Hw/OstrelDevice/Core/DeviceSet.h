#pragma once
// One device set: a group of sending devices reached one way, with its
// input and output, information holder and operation holder.
#include "IDeviceSet.h"

struct SCreateSetInfo;
class CDeviceSetIO;
class CDeviceInfo;
class CDeviceOP;

class CDeviceSet : public IDeviceSet {
public:
    explicit CDeviceSet(SCreateSetInfo& info);
    ~CDeviceSet() override;
    CDeviceSet(const CDeviceSet&) = delete;
    CDeviceSet& operator=(const CDeviceSet&) = delete;

    GUID GetID() override { return m_id; }
    EnPrcSetCnntType GetPrcSetCnntType() override;
    EnPrcClass GetPrcClass() override;
    EnPrcSubClass GetPrcSubClass() override;
    uint32_t GetPrcType() override;
    int GetIPAddrs(unsigned int* addrs) override;
    bool IsChainIOValid() override;
    IDeviceInfo* GetDeviceInfo() override;
    IDeviceOP* GetDeviceOP() override;

    CDeviceSetIO* GetDeviceSetIO() { return m_pDeviceSetIO; }
    CDeviceInfo* GetDeviceInfoHolder() { return m_pDeviceInfo; }
    // Sort rank: the linkage nibble, except that a play box attached over
    // USB networking ranks with the USB sets.
    int Rank();
    static bool CompareLess(CDeviceSet* a, CDeviceSet* b);

private:
    GUID m_id;
    CDeviceSetIO* m_pDeviceSetIO;
    CDeviceInfo* m_pDeviceInfo;
    CDeviceOP* m_pDeviceOP;
};

// A new random (version 4) UUID.
GUID NewRandomGUID();
