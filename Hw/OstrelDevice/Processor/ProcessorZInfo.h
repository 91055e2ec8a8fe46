#pragma once
// Information of the Z-family senders of a set: one record per detected
// sender, filled from the typed blocks of its detection answer.
#include <string>
#include <vector>

#include "AES.h"
#include "ProcessorInfo.h"
#include "ProcessorZDefine.h"

class CProcessorZInfo : public CProcessorInfo, public IProcessorZInfo {
public:
    explicit CProcessorZInfo(SCreateSetInfo& info);
    ~CProcessorZInfo() override;

    IProcessorZInfo* GetProcessorZInfo() override { return this; }
    bool IsConnectedByIndex(int index) override { return GetSenderZInfoByIndex(index) != nullptr; }
    bool IsConnectedByID(unsigned int) override { return false; }
    bool IsLayoutMapFromProcessor(unsigned int id) override;
    int GetProcessorCount() override { return int(m_senderInfos.size()); }
    int GetMaxPortCount() override { return 44; }
    int GetPortCountByIndex(int index, bool allPorts) override;
    int GetPortCountByID(unsigned int id) override;
    bool IsPortConnectRcvsByIndex(int index, int port) override;
    double GetPortUsePercent(unsigned int id, int width, int height) override;
    bool GetSenderTypeName(unsigned int id, char* buffer, int& length) override;
    bool GetSenderTypeVersionDesp(unsigned int id, char* buffer, int& length) override;
    SPortArea GetPortArea(unsigned int id, int port) override;

    int GetIndexByID(unsigned int id) override;
    unsigned int GetIDByIndex(int index) override;
    bool IsPortConnectRcvsByID(unsigned int id, int port) override;
    bool IsPortDisableByIndex(int, int) override { return false; }
    bool IsPortDisableByID(unsigned int, int) override { return false; }
    void GetPortAreaByID(unsigned int id, int port, SRect& rect) override;
    bool IsSupportEncrpt(unsigned int value) override;

    virtual void AddSenderZInfo(SNewSenderCardInfo* info);
    virtual void DeleteAllSenderZInfo();
    // For tests: called by DeleteAllSenderZInfo between freeing the records
    // and emptying the list, when a reader that takes no lock would get a
    // freed record.
    static void SetFreeSeam(void (*seam)());
    SNewSenderCardInfo* GetSenderZInfoByIndex(int index) override;
    SNewSenderCardInfo* GetSenderZInfoByID(unsigned int id) override;
    // The Z face's port count: the ports of one output, as the layout uses them.
    int GetPortCountByIndex(int index) override { return GetPortCountByIndex(index, false); }
    bool IsSupportDP(unsigned int value) override { return (value >> 20) & 1; }
    uint8_t GetRealTimeBright(unsigned int id) override;
    bool IsColorTempEnabled(unsigned int id) override;
    int GetColorTempture(unsigned int id) override;
    int GetTestMode(unsigned int id) override;
    bool GetSenderName(unsigned int id, char* buffer, int& length) override;
    bool GetSenderTypeNameCString(unsigned int id, uint8_t type, char* buffer,
                                  int& length) override;
    bool GetSenderTypeVersionDespNoSenderName(unsigned int id, char* buffer, int& length) override;
    bool IsScreenLocked(unsigned int id) override;
    bool IsEnableBetterGray(unsigned int id) override;
    virtual bool IsMarrowindCustomGestrin(unsigned int id);

    // Takes ownership; a record of the same ID is replaced, the list sorted.
    void AddNewSenderInfo(SNewSenderCardInfo* info);
    void DeleteSenderInfo(unsigned int id);
    void SortByIndex();
    int GetMaxInputRate(unsigned int id);
    // The version text, with or without the model name in front and the
    // program versions behind; empty for an unknown sender.
    void GetSenderTypeVersionDespEx(std::string& text, unsigned int id, bool withModelName,
                                    bool withoutDetails);
    // The labels of the sender's programs, by output slot; a null array
    // leaves its labels out. False for an unknown sender.
    bool GetSenderTypeVersionDetail(unsigned int id, std::string* mainFpga, std::string* backFpga,
                                    std::string* hdmiFpga, std::string* dviFpga,
                                    std::string* sdiFpga, std::string* dviHdmiFpga,
                                    std::string* doubleDviFpga, std::string* fourInOneFpga,
                                    std::string* threeInOneFpga, std::string* boards,
                                    std::string* mainArm, std::string* hdmiArm,
                                    std::string* network, std::string* fibreFpga);
    int GetSelfGeneratedFrame(unsigned int id);

    // Fills the record from the general-information answer (the reply
    // without its 4-byte head): 0, or 0xE0830013 for a malformed or empty
    // answer, which leaves the record unchanged.
    static uint32_t InitFromDetectBack(const unsigned char* answer, unsigned int length,
                                       SNewSenderCardInfo* info);
    // Derives the board views of the record (board protocol, boards of the
    // current protocol, inputs in use, HDMI/DP switch flag) from its
    // sub-board list, input list and status word 0.
    static void FillBoardViews(SNewSenderCardInfo& info);
    // Fills the sender-specific fields of an existing record from the
    // answer to a specific detection; the lock block is decrypted with the
    // processor key when the sender supports encryption.
    uint32_t InitNewSenderSpecifyInfo(const unsigned char* answer, unsigned int length,
                                      SNewSenderCardInfo* info);
    // Carries the sender-specific fields kept across detections; 0x80000008
    // for a null record.
    static uint32_t CopyNewSenderSpecifyInfo(SNewSenderCardInfo* dest,
                                             const SNewSenderCardInfo* src);

private:
    // The model name of a type for one record (custom and variant names).
    bool TypeNameOf(const SNewSenderCardInfo* r, uint8_t type, char* buffer, int& length);

    std::vector<SNewSenderCardInfo*> m_senderInfos;
    CAES* m_pAES;
};
