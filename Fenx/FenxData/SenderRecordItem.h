#pragma once
// One undo snapshot of a sender's port layouts with the operation it followed.
#include <QUuid>
#include <cstdint>
#include <memory>
#include <vector>

#include "FenxDataExport.h"

class CSender;
class CPort;
class CTile;

class FENXDATA_EXPORT CSenderRecordItem {
public:
    enum VIEW_OPERATION_TYPE : uint32_t {
        Operation_Type_unknown = 0,
        Operation_Type_Add_Tiles = 1,
        Operation_Type_Connection_Manual = 2,
        Operation_Type_Connection_Auto = 3,
        Operation_Type_Change_Amount = 4,
        Operation_Type_Change_Group_Shape = 5,
        Operation_Type_Change_Tile_Size = 6,
        Operation_Type_Change_Tile_Type = 7,
        Operation_Type_Move_Tiles = 8,
        Operation_Type_Move_View = 9,
        Operation_Type_Backup_Port = 10,
        Operation_Type_Cancel_BackedPort = 11,
        Operation_Type_Tiles_Group = 12,
        Operation_Type_Tiles_UnGroup = 13,
        Operation_Type_Tiles_Cut = 14,
        Operation_Type_Tiles_Copy = 15,
        Operation_Type_Tiles_Paste = 16,
        Operation_Type_Tiles_Delete = 17,
        Operation_Type_Clear_Connection = 18,
        Operation_Type_Import_Sender_Data = 19,
        Operation_Type_Import_Port_Data = 20,
        Operation_Type_Readback_Connection = 21,
        Operation_Type_Open_Project = 22,
        Operation_Type_Create_New_Project = 23,
        Operation_Type_AfterRotate = 24,
        Operation_Type_MoveRotateCenter = 25,
        Operation_Type_Count = 26,
    };

    CSenderRecordItem();
    // The snapshot keeps what undo restores (identity, port count, current
    // port and the 160 port slots), not the sender's other members nor its
    // parameter blocks, so a long history stays small.
    explicit CSenderRecordItem(CSender* sender);
    // As above, sharing with the previous snapshot every port slot the sender
    // has not changed since (copy on write: shared slots are never changed),
    // so that a step costs what it changed.
    CSenderRecordItem(CSender* sender, const CSenderRecordItem* previous);
    explicit CSenderRecordItem(bool owner);
    CSenderRecordItem(const CSenderRecordItem&) = delete;
    CSenderRecordItem& operator=(const CSenderRecordItem&) = delete;
    virtual ~CSenderRecordItem();

    void Release();
    bool Bind(CSender* sender);
    QUuid GetGuid() const;
    bool SetOwner(bool owner);
    CSenderRecordItem* Clone() const;
    bool CopyFrom(CSenderRecordItem* other);
    bool DataCopy(CSender* sender);
    bool BeSameAs(CSenderRecordItem* other) const;
    bool BeDataSameAs(CSender* sender) const;
    int GetUndoRedoStepPort() const;

    // Whether the record holds a sender copy or a snapshot of one.
    bool HasSender() const { return m_pSender || m_bSnapshot; }
    int GetPortCount() const;
    // Port slot i of the held copy or snapshot; null outside 0..159 or when
    // the record holds nothing. Two snapshots that share a slot give the same
    // pointer. A snapshot's port is put together on first request.
    const CPort* GetPort(int i) const;
    // What undo puts back into a live port from slot i (`CPort::UndoRedoCopy`),
    // without putting the slot's port together; false when there is no slot.
    bool RestorePort(int i, CPort& target) const;
    // An estimate of the heap this record holds that `other` does not share
    // with it (all of it when other is null). Snapshots share only with the
    // record they were made from, slot by slot, so a history's heap is the
    // sum of each record's bytes not shared with the one before it.
    size_t BytesNotSharedWith(const CSenderRecordItem* other) const;

    // A full sender copy, held by records that are made empty or bound to a
    // sender through the generic operations; a snapshot of a sender instead
    // holds only what undo restores, below.
    CSender* m_pSender = nullptr;
    bool m_bOwner = true;
    VIEW_OPERATION_TYPE m_type = Operation_Type_unknown;

    // A port as a snapshot keeps it: the port without its cabinets, and the
    // cabinets in a two-level tree of shared chunks, so that a step that
    // changes one cabinet copies that cabinet, its chunk and the two small
    // arrays above it, whatever the port's size (copy on write: nothing a
    // snapshot shares is ever changed).
    static const int m_ciChunkSize = 16;
    struct STileChunk {
        std::vector<std::shared_ptr<const CTile>> tiles;
    };
    struct STileBranch {
        std::vector<std::shared_ptr<const STileChunk>> chunks;
    };
    struct SPortSnap {
        std::shared_ptr<const CPort> header;
        std::vector<std::shared_ptr<const STileBranch>> branches;
        int tileCount = 0;
        mutable std::shared_ptr<const CPort> whole;  // put together by GetPort
        const CTile* Tile(int j) const;
    };
    static std::shared_ptr<const SPortSnap> MakeSnap(
        const CPort& port, const std::shared_ptr<const SPortSnap>& before);
    static bool SameSnap(const SPortSnap& a, const SPortSnap& b);

private:
    void TakeSnapshot(const CSender& sender, const CSenderRecordItem* previous);
    void DropSnapshot();

    // The 160 slots in ten groups of sixteen: a step that changes one port
    // makes that port's snapshot and copies the pointers of its group.
    static const int m_ciGroupSize = 16;
    struct SPortGroup {
        std::shared_ptr<const SPortSnap> ports[m_ciGroupSize];
    };
    std::shared_ptr<const SPortSnap>& Slot(int i);
    const SPortSnap* Snap(int i) const;

    bool m_bSnapshot = false;
    QUuid m_id;
    int m_portCount = 0;
    int m_recentPortIndex = 0;
    std::shared_ptr<SPortGroup> m_groups[160 / m_ciGroupSize];
};
