#pragma once
// The function cards found behind a set's senders, one record per card, in
// the order detection added them, and the readers of the cards' answers.
#include <cstdint>
#include <vector>

#include "IDeviceObjects.h"
#include "OstrelDeviceExport.h"

class OSTRELDEVICE_EXPORT CFuncCardInfo : public IFuncCardInfo {
public:
    CFuncCardInfo() = default;
    CFuncCardInfo(const CFuncCardInfo&) = delete;
    CFuncCardInfo& operator=(const CFuncCardInfo&) = delete;

    SNewFuncCardInfo* GetFuncCardInfo(int position) override;
    SNewFuncCardInfo* GetFuncCardInfoByIndex(int sender, int port, int card) override;
    int GetFuncCardCount() override { return int(m_funcCardInfos.size()); }
    ~CFuncCardInfo() override;

    void DeleteAllFuncCardInfo() override;
    bool DeleteFunCardInfo(uint32_t sender, uint32_t port, uint32_t card) override;

    // Takes the record; a card already listed is replaced. False for null.
    bool AddFunCardInfo(SNewFuncCardInfo* info);

    // ---- readers of the cards' answers, safe on any bytes ----
    // Fills a zeroed record from a detect answer frame F (the reply after
    // the link's head); bytes past `length` read as zero.
    static void InitFromDetectBack(const unsigned char* frame, uint32_t length, uint32_t sender,
                                   uint8_t port, uint32_t card, SNewFuncCardInfo& info);
    // The 176-byte timing block: its first byte picks one of the four tables.
    static void InitFcmTimingDetectBack(const unsigned char* block, uint32_t length,
                                        SNewFuncCardInfo& info);
    // The 452-byte name block: the names are its bytes 4 to 451.
    static void InitFcmNameDetectBack(const unsigned char* block, uint32_t length,
                                      SNewFuncCardInfo& info);

private:
    std::vector<SNewFuncCardInfo*> m_funcCardInfos;
};
