#pragma once
// Brings a receiver layout to the hardware: the card-area and output-offset
// packs sent live, each card's area and offsets in its EEPROM, a copy of the
// connection image in every card's flash, the senders' port areas and
// connection tables, and finally the senders' save. One writer serves one
// request on the worker thread of the layout operation.
#include <cstdint>
#include <functional>
#include <array>
#include <vector>

#include "Buffer.h"
#include "HwCommonDef.h"
#include "OstrelDeviceExport.h"
#include "RcvLayout.h"
#include "SendAndSaveRcvLayout.h"

class CDeviceInfo;
class CProcessorOP;
class CProcessorSOP;
class CProcessorSInfo;
class CProcessorZOP;
class CProcessorZInfo;
class CReceiverOP;
class CSendControl;
class IProcessorInfo;
class IProcessorVInfo;
class IProcessorVOP;
class IReceiverInfo;
class IProgressNotify;
struct SProgressWatcherEx2;

// One receiver place to write: its rectangle relative to the port origin
// (right and bottom exclusive) and its output-offset block in two halves.
struct SRcvConnectionRecord {
    int sender = 0;
    uint8_t port = 0;
    int position = 0;
    uint16_t left = 0;
    uint16_t top = 0;
    uint16_t right = 64;
    uint16_t bottom = 64;
    uint16_t reserved = 0;
    uint8_t offsetsFirst[32] = {};
    uint8_t offsetsSecond[32] = {};
    // False for a place of the chain that no receiver holds.
    bool held = true;
};

// A port whose cascade count the writer set for one request.
struct sScAndPortIndex {
    int sender;
    int port;
};

class OSTRELDEVICE_EXPORT CRcvLayoutSendAndWriter {
public:
    CRcvLayoutSendAndWriter(CProcessorOP* processorOP, CReceiverOP* receiverOP,
                            CDeviceInfo* deviceInfo);
    explicit CRcvLayoutSendAndWriter(CRcvLayout* layout);
    ~CRcvLayoutSendAndWriter();
    CRcvLayoutSendAndWriter(const CRcvLayoutSendAndWriter&) = delete;
    CRcvLayoutSendAndWriter& operator=(const CRcvLayoutSendAndWriter&) = delete;

    // senderCount: senders whose connection tables are written (0 none).
    uint32_t SendOrSave(CRcvLayout* pRcvLayout, SProgressWatcherEx2* pWatcher, int senderCount,
                        bool bReserved, bool bSendOnly, bool bSendRealTimePacks);

    // ---- card-area and output-offset packs ----
    uint32_t GetCardAreaParamPacks(CRcvLayout* layout, std::vector<CSendControl*>& packs,
                                   int yOffset, bool withOutputOffsets);
    uint32_t GetCardAreaPacksEx(CRcvLayout* layout, SCardAreaPack* packs, unsigned* count,
                                int yOffset, uint8_t sender, uint8_t port, bool relativeToPort);
    uint32_t GetCardAreaPacksForMultScreen(CRcvLayout* layout, SCardAreaPack* packs,
                                           unsigned* count, int yOffset, uint8_t sender,
                                           uint8_t port, bool relativeToPort);
    uint32_t GetOutputOffsetPack(CRcvLayout* layout, SOutputOffset* packs, uint16_t* count,
                                 bool allValid, int sender, int port);
    void RecalScrnMulti(std::vector<sScAndPortIndex>& ports);
    void ResetScrnMult(int sender, int port, int detected, int inLayout,
                       std::vector<sScAndPortIndex>& ports);
    void RecovScrnMulti(std::vector<sScAndPortIndex>& ports);

    // ---- sender port areas and connection tables ----
    uint32_t SendSenderCardArea(bool unused);
    uint32_t SaveSenderCardArea(bool unused);
    uint32_t DoWriteConnectionToSender(int sender);
    // The sender's records in layout blocks of at most 128 cards, one port
    // a block; the backup records go last first.
    uint32_t SendConnectionRecords(int sender, const SRcvConnectionRecord* records, int count,
                                   bool lastFirst);
    uint32_t DoWriteConnectionToNewSender(int sender);
    uint32_t GetPortAreaAfterChange(SRect* out, int sender, int port);
    uint32_t GetIsNeedChangePortArea(bool* out, int sender, SRect rect);
    // Checks a caller may run before saving; nothing in the sequence calls them.
    uint32_t CheckSenderPortArea();
    uint32_t CheckHasRcvConnectedInEnd(bool reportMissing);
    int CalMaxArea(int sender);
    void GetMaxRightAndBottom(int sender, int* maxRight, int* maxBottom);

    // ---- steps of the sequence ----
    uint32_t CalculateRcvCount();
    uint32_t PrepareData();
    void CalculateTime();
    void NotifyProgress(bool force);
    uint32_t SendRealTimePacks();
    uint32_t DoWriteConnectionToEeprom();
    // Both EEPROM blocks of every record, the first blocks of all cards
    // before the second ones, then the cards reload; the backup records go
    // last first.
    uint32_t WriteConnectionRecords(const SRcvConnectionRecord* records, int count, bool lastFirst);
    // A port whose chain has a place no record fills: its place 0 record
    // goes to card 0 alone, as the broadcast would leave the gap's card
    // with card 0's area.
    bool HasGap(int sender, int port) const;
    // RC_LAYOUT_CARDS_NOT_WHOLE when two records in use name one card of a
    // port, or one names a card the chains drop (outside 0 .. count - 1).
    uint32_t CheckEveryCardPlaced() const;
    // Reads each held record's two EEPROM blocks back from its card (one
    // read) and lists the cards that do not hold them in the layout.
    void ConfirmConnectionRecords(bool backups);
    // The progress share of that read-back: a record's weight per card.
    float ReadBackTime() const;
    uint32_t WriteBackUpConncetion();

    // ---- backup paths ----
    uint32_t SavePortBackup();
    uint32_t PrepareDataForBackup();
    uint32_t DoWriteConnectionToEepromForBackup();
    uint32_t WriteBackUpConncetionForBackup();
    uint32_t DoWriteConnectionToSenderForBackup(int sender);
    uint32_t DoWriteConnectionToNewSenderForBackup(int sender);
    uint32_t GetRealTimePacks();
    uint32_t GetRealTimePacksForBackup();
    uint32_t GetCardAreaParamPacksForBackup(CRcvLayout* layout, std::vector<CSendControl*>& packs,
                                            int yOffset, bool withOutputOffsets);
    uint32_t GetCardAreaPacksExForBackup(CRcvLayout* layout, SCardAreaPack* packs, unsigned* count,
                                         int yOffset, uint8_t sender, uint8_t port,
                                         bool relativeToPort);
    uint32_t GetCardAreaPacksBackupForMultScreen(CRcvLayout* layout, SCardAreaPack* packs,
                                                 unsigned* count, int yOffset, uint8_t sender,
                                                 uint8_t port, bool relativeToPort);
    // A type-52 sender with several receivers on sender 0: the request runs
    // on a copy with one sender per receiver, owned by the writer.
    void InitForradinRcvLayout(CRcvLayout* previous, CRcvLayout* layout);
    uint32_t GetOutputOffsetPackForBackup(CRcvLayout* layout, SOutputOffset* packs, uint16_t* count,
                                          bool allValid, int sender, int port);

    // ---- model-specific paths ----
    // Z senders whose upper half of ports backs up the lower half.
    uint32_t DoSendSaveCorvellin(int senderCount, bool reserved);
    uint32_t SavePortBackupCorvellin();
    uint32_t PrepareDataCorvellin();
    uint32_t PrepareDataForCorvellinBackup();
    uint32_t SendCorvellinCardArea(bool unused);
    uint32_t DoSendCorvellinCardArea(bool unused, int sender, int backupSourceSender,
                                     SenderPortRcvList* list);
    uint32_t GetCardAreaParamPacksForBackupForCorvellin(CRcvLayout* layout,
                                                        std::vector<CSendControl*>& packs,
                                                        int yOffset, bool withOutputOffsets);
    uint32_t GetCorvellinRealTimePacksForBackup();
    // Video processors whose backup ports start at port 80.
    uint32_t DoSendSaveXantrel_7U(int senderCount, bool reserved);
    uint32_t PrepareDataXantrel_7U();
    uint32_t PrepareDataForXantrel_7UBackup();
    uint32_t GetCardAreaParamPacksForBackupForXantrel_7U(CRcvLayout* layout,
                                                         std::vector<CSendControl*>& packs,
                                                         int yOffset, bool withOutputOffsets);
    uint32_t GetXantrel_7URealTimePacksForBackup();
    // The video processor's port control areas and connection tables.
    uint32_t SendProcessorCardArea(bool unused);
    uint32_t DoWriteConnectionToProcessor(int sender);
    uint32_t DoWriteConnectionToProcessorForBackup(int sender);
    // Whether a path applies; nothing in the sequence asks.
    bool IsSaveVerrandelProLayout();
    // Sets m_bHasPortBackup for the processor type whose backup is fixed.
    bool IsSaveXantrel_7ULayout();
    bool IsForradinSenderQuickLayout(CRcvLayout* layout);

    int GetPortCount();
    uint32_t GetScType();

    int m_nErrSender = -1;
    int m_nErrPort = -1;

protected:
    uint32_t DoSendSave(int senderCount);
    // The identifier of a sender index: converted on a star-network link.
    unsigned SenderID(int index) const;
    int PortCountOf(int index);
    uint32_t BuildLayoutImage();
    // Area rule of the S and Z card areas, as left, top, right, bottom.
    SRect PortAreaRule(int sender, int port, const SRect& previous);
    SRect ManualOrBound(int sender, int port, const SRect& previous);
    // Port origin of records and packs relative to the port.
    void PortOrigin(CRcvLayout* layout, int sender, int port, bool manual, int64_t& ox,
                    int64_t& oy);
    // One card-area entry list for a port, in chain order.
    void AreaEntries(CRcvLayout* layout, int sender, int port, int yOffset, bool relative,
                     std::vector<uint8_t>& entries);
    static unsigned FillAreaPacks(const std::vector<uint8_t>& entries, SCardAreaPack* packs,
                                  unsigned capacity);
    // One card-area entry list for a port, last receiver first.
    void BackupAreaEntries(CRcvLayout* layout, int sender, int port, int yOffset, bool relative,
                           std::vector<uint8_t>& entries);
    // Where the backup copy of (sender, port) goes; false when nowhere.
    bool BackupTarget(int sender, int port, int& outSender, int& outPort);
    // The Z backup-port mask of a sender with portCount ports.
    uint64_t ZPortBackupMask(int sender, int portCount);
    // The area packs and output-offset packs of (sender, port) read from
    // the far end, addressed to (toSender, toPort).
    void AppendBackupPacks(CRcvLayout* layout, std::vector<CSendControl*>& packs, int yOffset,
                           bool withOutputOffsets, int sender, int port, int toSender, int toPort);
    // Main records; the mirrored-Z path keeps backup senders and reads their
    // source sender's port records.
    uint32_t PrepareRecords(bool mirrored);
    // The records of one sender, forwards or last first, in blocks of 128 per
    // port: entry for each record the block has room for (its place in the
    // block), flush at each change of port and at the end (the entries
    // filled, the port's last position).
    uint32_t WalkPortBlocks(int sender, const SRcvConnectionRecord* records, int count,
                            bool lastFirst,
                            const std::function<void(const SRcvConnectionRecord&, int)>& entry,
                            const std::function<uint32_t(int, int, int)>& flush);
    // The Z connection blocks of one sender from the given records, visited
    // forwards or last first.
    uint32_t WriteZBlocks(int sender, const SRcvConnectionRecord* records, int count,
                          bool lastFirst);
    // The video-processor connection blocks of one sender; paced: the pause
    // and progress after each block of the main table.
    uint32_t WriteVBlocks(int sender, const SRcvConnectionRecord* records, int count,
                          bool lastFirst, bool paced);
    // The large video processors; twoFibreBoards: the type whose ports have
    // a backup without flags.
    bool IsXantrel7UType(bool* twoFibreBoards = nullptr);
    uint32_t SavePortBackupProcessor();
    // The processors' save and the wait while they store.
    uint32_t SaveProcessorSettings();
    // Backup packs of the paths whose backup ports are the sender's own
    // ports from offset on.
    uint32_t MirroredBackupPacks(CRcvLayout* layout, std::vector<CSendControl*>& packs, int yOffset,
                                 bool withOutputOffsets, int offset);
    // Whether any port of the sender's lists holds a receiver.
    static bool HasReceivers(const SenderPortRcvList& list) {
        for (const std::vector<int>& v : list.rcvList)
            if (!v.empty()) return true;
        return false;
    }
    // The estimate, the first progress and the live packs, as every path
    // starts sending.
    uint32_t StartSending();
    // What the cards keep: EEPROM passes and the flash copy of the image,
    // with their backup variants when backups.
    uint32_t WriteCards(bool backups);
    // Connection tables of every target sender, as the paths choose them.
    uint32_t WriteSenderTables(int senderCount, EnPrcClass c);
    // One chain's backup records, positions counted from its far end.
    void AppendBackupRecords(std::vector<SRcvConnectionRecord>& out, int sender, int port,
                             int64_t ox, int64_t oy, int m, const std::vector<int>& chain);
    // The per-sender chains of m_pRcvLayout, for the checks run outside a request.
    void EnsureLists();

    // Pauses and the monotonic clock; tests count the pauses instead.
    std::function<void(unsigned)> m_sleep;
    // The EEPROM read of the read-back (the receiver operations' unless set).
    std::function<uint64_t(uint32_t, int, int, uint32_t, uint32_t, uint8_t*)> m_readEeprom;
    // The read-back's time for one card: its record read twice, each at an
    // EEPROM read's pause and reply time-out (20 + 500 ms).
    static constexpr int64_t kCardReadBackBudgetMs = 2 * (20 + 500);
    // A record's EEPROM blocks: 42 bytes at 2, 32 at 146; one read of 176
    // bytes from 2 holds both.
    static constexpr uint32_t kRecordFirstAddress = 2;
    static constexpr uint32_t kRecordSecondAddress = 146;
    static constexpr uint32_t kRecordSpan = kRecordSecondAddress + 32 - kRecordFirstAddress;
    // Cards ({sender, port, card}) whose EEPROM record did not read back.
    std::vector<std::array<int, 3>> m_unconfirmed;
    std::function<int64_t()> m_clock;

    bool m_bStarNetLink = false;
    bool m_bRcvCountOver = false;
    IProgressNotify* m_pWatcherCallback = nullptr;
    int m_nProgressStart = 0;
    int m_nProgressEnd = 100;
    bool m_bSendOnly = false;
    bool m_bSendRealTimePacks = true;
    int64_t m_nLastNotifyMs = 0;
    bool m_bManualPortArea = false;
    bool m_bHasPortBackup = false;
    CRcvLayout* m_pRcvLayout = nullptr;
    CRcvLayout* m_pOwnedLayout = nullptr;
    SRcvConnectionRecord* m_pConnRecords = nullptr;
    int m_nConnCount = 0;
    SRcvConnectionRecord* m_pBackupConnRecords = nullptr;
    int m_nBackupConnCount = 0;
    int m_nUsedPortCount = 0;
    CBuffer m_layoutImage;
    int m_nFlashEraseWaitMs = 3000;
    int m_nBlockPauseMs = 10;
    int m_nPacketPauseMs = 5;
    int m_nPackWeight = 20;
    int m_nRecordWeight = 20;
    int m_nSenderSaveWaitMs = 1000;
    std::vector<CSendControl*> m_vecRealTimePacks;
    float m_fTotalTime = 0;
    // The confirmation's share of the progress, beyond the estimate.
    float m_fReadBackTime = 0;
    float m_fElapsed = 0;
    std::vector<SenderPortRcvCount> m_vecPortRcvCounts;
    std::vector<SenderPortRcvList*> m_vecPortRcvLists;
    CDeviceInfo* m_pDeviceInfo = nullptr;
    CProcessorOP* m_pProcessorOP = nullptr;
    IProcessorInfo* m_pProcessorInfo = nullptr;
    CReceiverOP* m_pReceiverOP = nullptr;
    IReceiverInfo* m_pReceiverInfo = nullptr;
    CProcessorSOP* m_pSenderSOP = nullptr;
    CProcessorSInfo* m_pSenderSInfo = nullptr;
    CProcessorZOP* m_pSenderZOP = nullptr;
    CProcessorZInfo* m_pSenderZInfo = nullptr;
    // The set is one of the large video processors; settled per request.
    bool m_bLargeProcessor = false;
    IProcessorVOP* m_pProcessorVOP = nullptr;
    IProcessorVInfo* m_pProcessorVInfo = nullptr;
};
