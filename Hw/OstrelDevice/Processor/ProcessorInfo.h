#pragma once
// Base of the processor-information objects: the set's class and play-box
// details, and the answers of a class that does not override a query.
#include <algorithm>
#include <cstdint>

#include "DeviceRecord.h"
#include "HwCommonDef.h"
#include "IDeviceObjects.h"

class CProcessorInfo : public IProcessorInfo {
public:
    explicit CProcessorInfo(SCreateSetInfo& info);
    CProcessorInfo(const CProcessorInfo&) = delete;
    CProcessorInfo& operator=(const CProcessorInfo&) = delete;

    IProcessorSInfo* GetProcessorSInfo() override { return nullptr; }
    IProcessorZInfo* GetProcessorZInfo() override { return nullptr; }
    IProcessorVInfo* GetProcessorVInfo() override { return nullptr; }
    void DeleteAllProcessorInfo() override;
    bool IsConnectedByIndex(int index) override = 0;
    bool IsConnectedByID(unsigned int id) override = 0;
    bool IsLayoutMapFromProcessor(unsigned int id) override = 0;
    int GetProcessorCount() override { return 0; }
    int GetMaxPortCount() override = 0;
    int GetPortCountByIndex(int index, bool all) override = 0;
    int GetPortCountByID(unsigned int) override { return 0; }
    bool IsPortConnectRcvsByIndex(int, int) override { return false; }
    double GetPortUsePercent(unsigned int id, int width, int height) override = 0;
    bool GetSenderTypeName(unsigned int id, char* buffer, int& length) override = 0;
    bool GetSenderTypeVersionDesp(unsigned int id, char* buffer, int& length) override = 0;
    SPortArea GetPortArea(unsigned int id, int port) override = 0;
    bool GetPlayboxIsUSBConnected() override;
    bool GetPlayBoxSerial(char* buffer, int size) override;
    bool GetPlayBoxIPAddr(char* buffer, int size) override;
    bool GetPlayBoxType(char* buffer, int size) override;
    bool GetPlayBoxName(char* buffer, int size) override;
    bool GetPlayBoxVersion(char* buffer, int size) override;
    unsigned int GetPlayBoxVersion() override;
    int GetPlayBoxPortCount() override;

    ~CProcessorInfo() override = default;
    int GetIndexByID(unsigned int) override { return 0; }
    unsigned int GetIDByIndex(int) override { return 0; }
    bool IsPortConnectRcvsByID(unsigned int, int) override { return false; }
    virtual bool IsPortDisableByIndex(int, int) { return false; }
    virtual bool IsPortDisableByID(unsigned int, int) { return false; }
    virtual void GetPortAreaByID(unsigned int id, int port, SRect& rect);
    virtual bool IsSupportEncrpt(unsigned int) { return false; }
    virtual int GetTestModeByID(unsigned int) { return 0; }

    // Output ports of a play box by its exact model text; 0 for any other.
    static int PlayBoxPortCountOf(const char* model);

protected:
    // The play-box record when the set is a play box, else null.
    const SPlayBoxDiscoveryInfo* PlayBox() const;

    SCreateSetInfo m_setInfo;               // head only; its pointers are cleared
    SPlayBoxDiscoveryInfo* m_pPlayBoxInfo;  // borrowed from the set's information
};
