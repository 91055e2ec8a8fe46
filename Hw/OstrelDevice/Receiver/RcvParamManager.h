#pragma once
// The device manager's receiving-card parameter model for the engine's flat
// interface: loaded from a file or read back from a card, a few display
// values, saved to a file.
#include <memory>

#include "IDeviceObjects.h"
#include "OstrelDeviceExport.h"

class CHWParamRcvGeneral;
class IDeviceManager;

class OSTRELDEVICE_EXPORT CRcvParamManager : public IRcvParamManager {
public:
    explicit CRcvParamManager(IDeviceManager* owner);
    ~CRcvParamManager() override;
    CRcvParamManager(const CRcvParamManager&) = delete;
    CRcvParamManager& operator=(const CRcvParamManager&) = delete;

    uint32_t InitRcvParamByFile(const char* path) override;
    uint32_t InitRcvParamByRead(unsigned int sender, int port, int receiver) override;
    uint32_t SaveRcvParamToFile(char* path) override;
    uint32_t GetRcvParam_ChipType(char* buffer, int size) override;
    uint32_t GetRcvParam_DecodingType(char* buffer, int size) override;
    int GetRcvParam_ScanCount() override;
    int GetRcvParam_Width() override;
    int GetRcvParam_Height() override;
    double GetRcvParam_Dclk() override;
    int GetRcvParam_Refresh() override;
    int GetRcvParam_GrayValue() override;
    float GetRcvParam_Brightness() override;

    CHWParamRcvGeneral* Model() const { return m_pRcvParam.get(); }

private:
    IDeviceManager* m_pDeviceManager;
    std::unique_ptr<CHWParamRcvGeneral> m_pRcvParam;
};
