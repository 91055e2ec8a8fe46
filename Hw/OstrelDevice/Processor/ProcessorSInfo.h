#pragma once
// Information of the S-family senders of a set: one record per detected
// sender, filled from its detect reply, kept in ascending order of ID.
#include <vector>

#include "ProcessorInfo.h"
#include "ProcessorSDefine.h"

class CProcessorSInfo : public CProcessorInfo, public IProcessorSInfo {
public:
    explicit CProcessorSInfo(SCreateSetInfo& info);
    ~CProcessorSInfo() override;

    IProcessorSInfo* GetProcessorSInfo() override { return this; }
    bool IsConnectedByIndex(int index) override;
    bool IsConnectedByID(unsigned int id) override;
    bool IsLayoutMapFromProcessor(unsigned int id) override;
    int GetProcessorCount() override { return int(m_senderInfos.size()); }
    int GetMaxPortCount() override { return 8; }
    int GetPortCountByIndex(int index, bool all) override;
    int GetPortCountByID(unsigned int id) override;
    // Every port of a listed sender may have cards; a sender not listed has none.
    bool IsPortConnectRcvsByIndex(int index, int) override {
        return GetSenderSInfoByIndex(index) != nullptr;
    }
    double GetPortUsePercent(unsigned int id, int width, int height) override;
    bool GetSenderTypeName(unsigned int id, char* buffer, int& length) override;
    bool GetSenderTypeVersionDesp(unsigned int id, char* buffer, int& length) override;
    SPortArea GetPortArea(unsigned int id, int port) override;

    int GetIndexByID(unsigned int id) override;
    unsigned int GetIDByIndex(int index) override;
    bool IsPortConnectRcvsByID(unsigned int id, int) override {
        return GetSenderSInfoByID(id) != nullptr;
    }
    void GetPortAreaByID(unsigned int id, int port, SRect& rect) override;

    SSenderCardInfo* GetSenderSInfoByIndex(int index) override;
    SSenderCardInfo* GetSenderSInfoByID(unsigned int id) override;
    bool IsEnableBetterGray(unsigned int id) override;
    int GetRealTimeBright(unsigned int id) override;
    float GetBrightness(unsigned int id) override;
    bool IsColorTempEnabled(unsigned int id) override;
    int GetColorTempture(unsigned int id) override;
    SSenderTypeVersion GetSenderTypeVersion(unsigned int id) override;
    bool IsScreenLocked(unsigned int id) override;
    // Takes ownership; a record of the same ID is replaced in place.
    virtual void AddSenderSInfo(SSenderCardInfo* info);
    virtual void DeleteAllSenderSInfo();
    virtual void DeleteSenderInfo(unsigned int id);

    void SortByIndex();
    // Fills every field but the ID from a detect reply of at least
    // kDetectBackSize bytes.
    static void InitFromDetectBack(const unsigned char* reply, SSenderCardInfo* info);
    // Copies the model name of a type code, without a terminating zero, into
    // a buffer of length bytes; length becomes the name's length.
    static bool _GetSenderTypeNameEx(uint8_t type, char* buffer, int& length);

    static constexpr unsigned kDetectBackSize = 512;

private:
    std::vector<SSenderCardInfo*> m_senderInfos;
};
