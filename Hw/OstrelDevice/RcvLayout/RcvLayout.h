#pragma once
// The receiver layout: which receiving card sits where behind each sender
// and output port (its place in the port's chain and the rectangle of the
// picture it shows), and per sender a table of its output ports with their
// areas, backup relations and show counts. A layout is either a grid of
// columns by rows (simple style) or a free list of receivers (complex).
#include <cstddef>
#include <cstdint>
#include <array>
#include <vector>

#include "IModify.h"
#include "IRcvMaxSize.h"
#include "OstrelDeviceExport.h"
#include "HwCommonDef.h"

#pragma pack(push, 1)
// One receiver, 95 bytes.
struct SRcvRegionData {
    int16_t cardIndex;  // place in the chain of its sender port, from 0
    uint8_t flags;      // bit 0 inited, 1 selected, 2 no use, 3 output offset, 4 marked
    uint16_t senderIndex;
    uint16_t portIndex;
    uint16_t x;
    uint16_t y;
    uint16_t width;
    uint16_t height;
    uint8_t outOffset[64];  // sent to the card as it stands when bit 3 is set
    uint8_t reserved[16];
    SRcvRegionData();
};

// A receiver with the set of fields SetRcvRegionInfo applies.
struct SRcvRegionEx : SRcvRegionData {
    uint32_t mask;  // 0x01 x, 0x02 y, 0x04 width, 0x08 height, 0x10 card index,
                    // 0x20 inited, 0x40 no use, 0x80 marked
    SRcvRegionEx() : mask(0) {}
};

struct SRcvShowRect {
    uint16_t x;
    uint16_t y;
    uint16_t width;
    uint16_t height;
};

// One output port of a sender, 28 bytes.
struct SSenderPortInfo {
    int32_t x;
    int32_t y;
    int32_t width;
    int32_t height;
    uint8_t backupSrcSender;  // 0xFF none
    uint8_t backupSrcPort;    // 0xFF with a sender: the whole sender is backed up
    uint8_t multiCntShow;     // how many times the port's chain is shown
    uint8_t reserved[9];
    SSenderPortInfo();
};

struct SSenderInfoV2 {
    uint16_t portCount;  // ports in use, at most 160
    uint8_t reserved[30];
    SSenderPortInfo port[160];
    SSenderInfoV2();
};

// The sender record of the older layout image.
struct SSenderInfo {
    SSenderPortInfo port[16];
    uint8_t tail[32];
    SSenderInfo();
};
static_assert(sizeof(SRcvRegionData) == 95, "receiver record is 95 bytes");
static_assert(sizeof(SRcvRegionEx) == 99, "masked receiver record is 99 bytes");
static_assert(sizeof(SSenderPortInfo) == 28, "port record is 28 bytes");
static_assert(sizeof(SSenderInfoV2) == 32 + 160 * 28, "sender entry holds 160 ports");

// A receiver or a filler while a free list is turned into a grid.
struct SRegionEx {
    int32_t cardIndex;
    int32_t x;
    int32_t y;
    int32_t width;
    int32_t height;
    int32_t row;
    int32_t col;
    uint8_t bVoid;
    SRegionEx() : cardIndex(0), x(0), y(0), width(0), height(0), row(-1), col(-1), bVoid(0) {}
};
#pragma pack(pop)

struct SenderPortRcvCount {
    uint32_t senderIndex;
    uint32_t rcvCount[160];
};

// Per port the chain: entry k is the record position of card index k, or
// NO_RECEIVER where no receiver holds that place.
struct SenderPortRcvList {
    uint32_t senderIndex;
    std::vector<int> rcvList[160];
};

class OSTRELDEVICE_EXPORT CRcvLayout : public IModify, public IRcvMaxSize {
public:
    enum {
        FLAG_INITED = 0x01,
        FLAG_SELECTED = 0x02,
        FLAG_NO_USE = 0x04,
        FLAG_OUT_OFFSET = 0x08,
        FLAG_MARKED = 0x10
    };
    enum { MAX_RECEIVERS = 9999, MAX_GRID = 2048, MAX_SENDERS = 255, PORT_COUNT = 160 };
    // A place in a port's chain that no receiver holds.
    enum { NO_RECEIVER = -1 };
    static const uint8_t rcvConnectionFileTag[16];
    static const uint8_t rcvConnectionFileTagEx[16];

    explicit CRcvLayout(IModify* modify = nullptr);
    CRcvLayout(const CRcvLayout& other);
    CRcvLayout& operator=(const CRcvLayout& other);

    bool IsModified() override;
    void SetModified(bool modified) override;
    ~CRcvLayout() override;
    int GetRcvMaxWidth() override;
    int GetRcvMaxHeight() override;

    void Reset();
    uint16_t GetValidRcvMaxWidth() const;
    uint16_t GetValidRcvMaxHeight() const;

    // Style and grid.
    bool IsSimpleStyle() const { return m_bSimpleStyle; }
    void SetSimpleStyle(bool simple);
    uint16_t GetColCount() const { return m_colCount; }
    uint16_t GetRowCount() const { return m_rowCount; }
    // 0 done; 1 too large a grid (above 2048 columns or rows, or above 9999
    // cells), 2 (3) the first row's widths (column's heights) would pass
    // 0xFFFF, 4 complex style; refused sizes change nothing.
    int ChangeColRowCount(int cols, int rows);
    bool AddCol();
    bool AddRow();
    bool InsertCol(int col);
    bool InsertRow(int row);
    bool RemoveCol(int col);
    bool RemoveRow(int row);
    bool RemoveCol();
    bool RemoveRow();
    int ReCalSimpleTopLeft();
    void SetXOffset(unsigned short offset);
    void SetYOffset(unsigned short offset);
    int GetXOffset() const { return 0; }
    int GetYOffset() const { return 0; }
    uint16_t GetValidRcvMinX(int, int) const { return 0; }
    uint16_t GetValidRcvMinY(int, int) const { return 0; }

    // Receiver list (complex style).
    bool ChangeTotalCount(unsigned short count);
    bool AddRegion2Right(unsigned short count);
    bool Remove();
    bool Remove(int index);
    void MoveInitedRcvToPrev();
    void GetRidOfVoidCard();
    int GetMaxRcvIndex(int port) const;

    // Receiver records. Null (false) outside the list or the grid.
    SRcvRegionData* GetRcvRegion(int index);
    SRcvRegionData* GetRcvRegion(int col, int row);
    bool GetRcvRegion(unsigned short index, SRcvRegionData& out) const;
    bool GetRcvRegion(unsigned short col, unsigned short row, SRcvRegionData& out) const;
    bool SetRcvRegion(unsigned short index, const SRcvRegionData& region);
    bool SetRcvRegion(unsigned short col, unsigned short row, const SRcvRegionData& region);
    bool GetRcvShowRect(unsigned short index, SRcvShowRect& rect) const;
    bool GetRcvShowRect(unsigned short col, unsigned short row, SRcvShowRect& rect) const;
    bool SetRcvRegionInfo(int index, SRcvRegionEx& info, bool applyToLine);
    bool SetRcvRegionWidth(unsigned short index, int width, bool applyToColumn);
    bool SetRcvRegionHeight(unsigned short index, int height, bool applyToRow);

    // Flags.
    bool IsInited(unsigned short index) const;
    bool IsInited(unsigned short col, unsigned short row) const;
    bool IsNoUse(unsigned short index) const;
    bool IsNoUse(unsigned short col, unsigned short row) const;
    bool IsRcvRegionSelected(unsigned short index) const;
    bool IsRcvRegionSelected(unsigned short col, unsigned short row) const;
    bool IsRcvRegionOutOffset(unsigned short index) const;
    bool IsRcvRegionOutOffset(unsigned short col, unsigned short row) const;
    void SelectRcvRegion(unsigned short index, bool select);
    void SelectRcvRegion(unsigned short col, unsigned short row, bool select);
    void SetIsInited(unsigned short index, bool inited);
    void SetIsInited(unsigned short col, unsigned short row, bool inited);
    void SetNoUse(unsigned short index, bool noUse);
    void ResetIndex();

    // Selection.
    void SelectAll();
    bool SelectNone();
    uint16_t GetSelectedCount() const;
    uint16_t GetNoUseCount() const;
    uint16_t GetOutOffsetCount() const;
    uint16_t GetValidMarkedCount() const;
    uint16_t GetFirstSelect() const;
    int GetFirstSelect(int sender, int port) const;
    uint16_t GetTopLeftSelect() const;
    bool GetSelectedRcvRegionInfo(SRcvRegionEx& info) const;
    void SetLastSelIndex(int index);
    bool RemoveSel();

    // Sender table and the current sender and port.
    bool ChangeSenderInfoV2(unsigned short count);
    void ClearSenderInfoV2();
    int GetMaxPortIndex() const;
    int GetMaxShowScIndex() const;
    void SetCurSender(int sender) { m_curSender = sender; }
    void SetCurPort(int port) { m_curPort = port; }
    int GetCurSender() const { return m_curSender; }
    int GetCurPort() const { return m_curPort; }

    // Counts.
    uint16_t GetTotalCount() const { return static_cast<uint16_t>(m_pRcvRegion.size()); }
    uint16_t GetValidRcvCount() const;
    uint16_t GetInitedCount() const;
    uint16_t GetValidRcvCount(int sender, int port) const;
    uint16_t GetInitedCount(int sender, int port) const;
    uint16_t GetCurPortRcvCount() const;
    uint16_t GetCurSenderRcvCount() const;
    uint16_t GetSenderRcvCount(int sender) const;
    uint16_t GetInitedSenderCount() const;
    uint16_t GetInitedPortCount(int sender) const;

    // Lists.
    void GetInitedSenderList(std::vector<int>& list) const;
    void GetInitedPortList(int sender, std::vector<int>& list) const;
    void GetInitedSenderPortRcvList(int sender, int port, std::vector<int>& list) const;
    void GetInitedSenderPortRcvList(std::vector<SenderPortRcvList*>& lists) const;
    void GetInitedSenderPortRcvCount(std::vector<SenderPortRcvCount>& counts) const;
    void GetInitedSenderPortRcvCountEx(std::vector<SenderPortRcvCount>& counts) const;
    int GetSameColOrRowRcvList(int a, int b, std::vector<int>& list) const;
    bool IsInSameColOrRow(int a, int b) const;

    // Bounds.
    SRect GetBound() const;
    SRect GetBoundEx() const;
    SRect GetInitedBound() const;
    SRect GetInitedSenderBound(int sender) const;
    SRect GetInitedPortBound(int sender, int port) const;

    // Finds.
    int FindByCardIndexInCurPort(int card) const;
    int FindByCardIndex(int sender, int port, int card) const;
    SRcvRegionData* GetRcvRgnData(int sender, int port, int card);
    int GetCurPortLastOne() const;
    int GetCurPortMaxInitedIndex() const;
    int GetMaxInitedIndex(int sender, int port) const;
    int GetMaxscIndex() const;
    bool GetValidRcvRegion(unsigned short n, SRcvRegionData& out) const;
    bool GetValidRcvRegion(int sender, int port, unsigned short n, SRcvRegionData& out) const;
    bool GetValidRcvShowRect(unsigned short n, SRcvShowRect& rect) const;
    bool GetValidRcvShowRect(int sender, int port, unsigned short n, SRcvShowRect& rect) const;

    // Predicates over the records or listed record positions.
    bool IsAllSelected() const;
    bool IsAllUninit() const;
    bool IsAllInited(const std::vector<int>& list) const;
    bool IsAllNoUse(const std::vector<int>& list) const;
    bool IsAllInUse(const std::vector<int>& list) const;

    // Backup lookups.
    int GetBackupSrcSender(int sender) const;
    int GetBackupSrcPort(int sender, int port) const;
    int GetBackupDestSender(int sender) const;
    int GetBackupDestPort(int sender, int port) const;
    bool GetBackupSrcSendAndPort(int sender, int port, int* srcSender, int* srcPort) const;

    // Sender table and selection accessors.
    SSenderPortInfo* GetSenderInfo(int sender, int port);
    bool GetSenderInfo(int sender, int port, SSenderPortInfo& out) const;
    SSenderInfoV2* GetSenderInfoV2(unsigned short sender);
    uint16_t GetTotalSenderInfoCount() const { return m_totalSenderInfoCount; }
    int GetPortCount(int sender) const;
    int GetPortMultiCntShow(int sender, int port) const;
    uint32_t GetSenderIDByIndex(int index) const;
    bool GetAutoCalPortArea() const { return m_layoutHead[1] != 0; }
    void GetLastSelColRow(int& col, int& row) const;
    uint16_t GetLastSelIndex() const { return m_lastSelIndex; }
    void GetSelectedRectRegion(int& topRow, int& leftCol, int& bottomRow, int& rightCol) const;

    // Editing by sender and port.
    bool InitRcv(unsigned short index, int width, int height, bool followBackup);
    bool InitRcv(unsigned short col, unsigned short row, int width, int height, bool followBackup);
    bool AddRcvToCurPort(int count);
    bool AddBatchRcvToCurPort(int rows, int cols, int x, int y, int width, int height, int order);
    bool InsertBatchRcvToCurPort(int before, int rows, int cols, int x, int y, int width,
                                 int height, int order);
    void RemoveRcvFromCurPort(int count);
    void RemoveRcvFromCurSender(int count);
    bool DeleteCurPort();
    bool DeletePort(int sender, int port);
    bool DeleteAllPort();
    void ResetNoUse();
    bool SetSelectedRcvRegionInfo(SRcvRegionEx& info, bool applyToLine);
    bool SetSelectedRcvRegionStartX(int step);
    bool SetSelectedRcvRegionStartY(int step);
    bool SetRcvRegionWidth(unsigned short col, unsigned short row, int width, bool wholeColumn);
    bool SetRcvRegionHeight(unsigned short col, unsigned short row, int height, bool wholeRow);
    bool SetRcvRegionStartX(unsigned short index, int x);
    bool SetRcvRegionStartY(unsigned short index, int y);
    void SetLastSelColRow(int col, int row);
    void SelectCol(int col);
    void SelectRow(int row);
    bool SelectCurPort();
    bool SelectPort(int sender, int port);
    bool SelectRcvByRect(const SRect& rect);
    bool SelectedRcvHorizontalSort();
    bool SelectedRcvVerticalSort();
    bool SelectedRcvTopAlign();
    bool SelectedRcvBottomAlign();
    bool SelectedRcvLeftAlign();
    bool SelectedRcvRightAlign();
    void RoundAreaByModuleSize(int moduleWidth, int moduleHeight);
    void ReArraneByIndex();

    // Sender port table and backups.
    bool SetBackupPort(int sender, int srcPort, int backupPort);
    bool SetBackupSender(int srcSender, int backupSender);
    void CancelBackupBySrc(int sender, int port);
    void CancelBackupByDest(int sender, int port);
    void CancelBackupBySrcSender(int sender);
    void CancelBackupByDestSender(int sender);
    void CancleAllBackupInfo();
    bool SetSenderInfo(int sender, int port, const SSenderPortInfo& info);
    void ChangeSenderPort(unsigned short portCount);
    void SetSenderIndexIPList(const std::vector<uint32_t>& list);
    // Cards ({sender, port, card}) whose connection record in EEPROM did
    // not read back as the latest save wrote it; the save fills the list.
    void SetUnconfirmedRcvs(std::vector<std::array<int, 3>> cards) {
        m_unconfirmedRcvs = std::move(cards);
    }
    const std::vector<std::array<int, 3>>& GetUnconfirmedRcvs() const { return m_unconfirmedRcvs; }
    void ClearInvalidSenderInfoV2();
    void SetPortMultiCntShow(int sender, int port, int count);
    void ClearPortMultiCntShow();
    void ClearPortMultiCntShow(int sender, int port);
    void ClearSendMuliCntShow(int sender);
    void SetAutoCalPortArea(bool autoCal);
    void ResetRealForradinLayout();

    // Images. The body is the layout itself; the payload is the body in a
    // block with its header; the container adds the kind identifier, the
    // lengths and the CRC. The receiver parameter set embeds the bare
    // compressed payload.
    uint32_t GetSaveNeedBufLen() const;
    uint32_t SaveToBuffer(uint8_t* buffer, int) const;
    uint32_t GetFileLength(bool withContainer) const;
    uint32_t SaveToBufferEx(uint8_t* buffer, int& length, bool withContainer);
    // The same for a caller that keeps the capacity: the bytes after the
    // compressed payload are left as they are.
    uint32_t SaveToBufferEx(uint8_t* buffer, uint32_t length, int withContainer);
    // The most receiver records an image can carry beside this layout's
    // sender entries, port count and output-offset blocks (the block length
    // has 16 bits); 0 when these alone leave no room.
    int GetImageRecordLimit() const;
    uint32_t SaveToFile(const char* path);
    // A refused image leaves the layout as it was.
    uint32_t LoadFromBufferEx(const uint8_t* buffer, uint32_t length);
    uint32_t LoadFromFile(const char* path);
    // Body readers: the bytes used, or -1; a failure may leave the layout
    // partly loaded.
    int LoadFromBufferV2(const uint8_t* body, int length, unsigned version);
    int LoadFromBuffer(const uint8_t* body, int length, unsigned version);
    bool Complex2SimpleStyle(unsigned short* rows, unsigned short* cols);

private:
    static bool InUse(const SRcvRegionData& r) {
        return (r.flags & (FLAG_INITED | FLAG_NO_USE)) == FLAG_INITED;
    }
    static bool IsPortValue(uint8_t port) { return port < PORT_COUNT; }
    bool IsSender(int sender) const { return sender >= 0 && sender < m_totalSenderInfoCount; }
    static bool IsPort(int port) { return port >= 0 && port < PORT_COUNT; }
    const SSenderPortInfo* PortRecord(int sender, int port) const;
    const SRcvRegionData* Cell(int col, int row) const;
    int CellIndex(int col, int row) const;
    void ClearRecords();
    bool Resize(unsigned short count, bool moveInUseFirst);
    bool MakeRoomFor(int count);
    int PortSwapTarget(int sender, int port) const;
    void ShowPosition(size_t index, uint16_t& x, uint16_t& y) const;
    SRect BoundOf(bool (*take)(const SRcvRegionData&, int, int), int sender, int port) const;
    bool SortSelected(bool horizontal);
    void CancelWhere(bool (*match)(const SSenderPortInfo&, int, int), int a, int b);
    bool HasSource(int sender, int port) const;

    int ReadRecords(const uint8_t* p, int length, int at, uint32_t count, unsigned version,
                    bool legacy);
    uint32_t BuildPayload(std::vector<uint8_t>& packed, uint32_t& payloadLength) const;

    IModify* m_pModify;
    uint8_t m_layoutHead[64];
    std::vector<SSenderInfoV2> m_pSenderInfo;
    uint16_t m_totalSenderInfoCount;
    bool m_bModified;
    bool m_bSimpleStyle;
    uint16_t m_colCount;
    uint16_t m_rowCount;
    std::vector<SRcvRegionData> m_pRcvRegion;
    uint16_t m_xOffset;
    uint16_t m_yOffset;
    int m_curSender;
    int m_curPort;
    uint16_t m_lastSelCol;
    uint16_t m_lastSelRow;
    uint16_t m_lastSelIndex;
    std::vector<uint32_t> m_senderIPList;
    std::vector<std::array<int, 3>> m_unconfirmedRcvs;
};
