#pragma once
// The command and reply record of one exchange with a sending device. The
// link's thread fills it while the caller waits, so every call takes the
// record's mutex.
#include <cstdint>
#include <mutex>
#include <vector>

#include "HwDeviceDefine.h"

struct SCheckData {
    uint8_t nOffset;
    uint8_t nValue;
};

// One received reply block as the links hand it over.
struct SReceiveData {
    uint16_t nLen;
    uint8_t data[65536];
};

using EnUnpackType = int32_t;

class CSendCmdReceiveData {
public:
    CSendCmdReceiveData();
    ~CSendCmdReceiveData();
    CSendCmdReceiveData(const CSendCmdReceiveData&) = delete;
    CSendCmdReceiveData& operator=(const CSendCmdReceiveData&) = delete;

    void SetToDefault();
    void SetSendData(const unsigned char* data, unsigned int len);
    unsigned char* GetSendData();
    unsigned int GetSendDataLen();
    void SetHasRetData(bool has);
    bool HasRetData();
    void SetOpType(EnOperator op);
    EnOperator GetOpType();
    void SetPrcClass(EnPrcClass c);
    EnPrcClass GetPrcClass();
    void SetPrcSubClass(EnPrcSubClass c);
    EnPrcSubClass GetPrcSubClass();
    void SetPrcType(uint8_t t);
    uint8_t GetPrcType();
    void SetHasAnsFrame(bool has, int len);
    bool GetHasAnsFrame();
    int GetAnsFrameLen();
    void SetUnpackType(EnUnpackType t);
    EnUnpackType GetUnpackType();
    void AddCheckData(const SCheckData& check);
    void GetCheckDatas(std::vector<SCheckData*>& out);
    void AddNeedFrameCountLength(int count, int length);
    bool GetFrameCountLength(int& count, int& length);
    void SetRetHRESULT(uint64_t rc);
    uint64_t GetRetHRESULT();
    void SetTimeOut(unsigned int ms);
    unsigned int GetTimeOut();

    // Stores a copy of the block's valid bytes only.
    void AddReceiveData(const SReceiveData* block);
    void AddReceiveData(const unsigned char* data, unsigned int len);
    int GetReceiveFrameCount();
    unsigned int GetAllReceiveDataLen();
    unsigned int GetReceiveDataLen(int index);
    unsigned char* GetReceiveData(int index);
    // Copies the blocks back to back; limit -1 means no limit.
    unsigned int GetAllReceiveData(unsigned char* buffer, int limit);
    void DeleteReceiveData(int index);
    bool RemoveFront4Byte();
    bool RemoveFront8Byte();
    bool RemoveFront9Byte();

private:
    void ClearLocked();
    bool RemoveFront(unsigned int n);

    std::vector<unsigned char> m_sendData;
    std::vector<std::vector<unsigned char>*> m_receiveDatas;
    std::vector<SCheckData*> m_checkDatas;
    std::mutex m_mutex;
    bool m_bHasRetData;
    EnUnpackType m_unpackType;
    uint64_t m_retHRESULT;
    bool m_bNeedFrameCountLength;
    int32_t m_nNeedFrameCount;
    int32_t m_nNeedFrameLength;
    uint32_t m_nTimeOut;
    EnOperator m_opType;
    EnPrcClass m_prcClass;
    EnPrcSubClass m_prcSubClass;
    uint8_t m_prcType;
    bool m_bHasAnsFrame;
    int32_t m_nAnsFrameLen;
};
