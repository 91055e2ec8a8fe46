#pragma once
// The device manager's receiver layout for the engine's flat interface:
// loaded from a card or a file, filled from plain records, listed, saved to
// a file and sent to or saved in the cards.
#include <memory>

#include "IDeviceObjects.h"
#include "OstrelDeviceExport.h"

class CRcvLayout;
class IDeviceManager;

class OSTRELDEVICE_EXPORT CRcvLayoutManager : public IRcvLayoutManager {
public:
    explicit CRcvLayoutManager(IDeviceManager* owner);
    ~CRcvLayoutManager() override;
    CRcvLayoutManager(const CRcvLayoutManager&) = delete;
    CRcvLayoutManager& operator=(const CRcvLayoutManager&) = delete;

    uint32_t InitFromRcv(int sender, int port) override;
    bool InitFromFile(char* path) override;
    int GetRcvCount() override;
    bool GetRcvInfo(SLayoutReceiver* out, int& count) override;
    uint32_t Init(int portCount) override;
    bool SetSenderInfo(const SLayoutSenderPort* ports, int count) override;
    bool SetRcvInfo(const SLayoutReceiver* receivers, int count) override;
    uint32_t SaveToDevice(int senderCount, bool sendOnly) override;
    uint32_t SaveToFile(char* path) override;

    CRcvLayout* Layout() const { return m_pRcvLayout.get(); }

private:
    static std::unique_ptr<CRcvLayout> Fresh(int portCount);

    IDeviceManager* m_pDeviceManager;
    std::unique_ptr<CRcvLayout> m_pRcvLayout;
};
