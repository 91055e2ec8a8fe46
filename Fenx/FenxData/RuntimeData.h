/*
 * Holds the session state that the pages, the canvas tools and the detection code share: the
 * current page, the selected senders and tree nodes, a drag or rotation in progress, and the
 * address lists of the device sets. Page and sub-page changes go through one private template,
 * which also ends a canvas operation under way. Holds on the project nest as a counter, and the
 * release that brings it back to zero runs a callback. The detection queue and the mail log each
 * have a mutex, and a few flags and the mail counter are atomic; the other fields have no lock of
 * their own.
 */
#pragma once
// State that exists only while the program runs and is never written to a
// file. Owns the product directory, the design background and the undo record.
#include <QList>
#include <QUuid>
#include <cstdint>

#include "FenxDataExport.h"
#include <QMap>
#include <QMutex>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <atomic>
#include <bitset>
#include <deque>
#include <functional>
#include <vector>

#include "InterfaceEnumDefine.h"
// The tree node kinds are the widget library's, shared by the stored selection.
#include "ProcessorTreeDefine.h"
#include "MD5.h"
#include "Tile.h"
#include "TileSet.h"

using BYTE = uint8_t;

enum EDesignSubDlg : int32_t {
    enSingleSenderLayout = 0,
    enSenderTypeInfo = 1,
    enBackupSenders = 2,
    enMultiSendersLayout = 3,
};
enum EFeedstageSubDlg : int32_t {
    enSingleSenderView = 0,
    enCutSetDlgView = 1,
    enSignalOutputSetView = 2,
    enSenderPresetView = 3,
};
// One type serves both the calibration and the blend-line page. Each page keeps its own field of
// it, so choosing the multi-processor view on one leaves the other as it was.
enum ESubViewDlg : int32_t {
    enSingleProcessorView = 0,
    enMultiProcessorsView = 1,
};
// CRuntimeData stores a single value of this type, so two special operations can't be recorded at
// the same time. eSot_Normal is the resting value.
enum EnSpecialOpType : int32_t {
    eSot_Normal = 0,
    eSot_DragAddCabinet = 1,
    eSot_SingleCabinet = 2,
    eSot_ViewMove = 3,
    eSot_ManualNumber = 4,
    eSot_Demarcate = 5,
    eSot_Rotate = 6,
    eSot_MultiCabinetExchange = 7,
    eSot_StaticEnableEdit = 8,
};
enum EnCursorSpecialType : int32_t {
    emst_Arrow = 0,
    emst_HandOpen = 1,
    emst_HandClose = 2,
    emst_Finger = 3,
    emst_Pen = 4,
    emst_Exchange = 5,
    emst_RotateBegin = 6,
    emst_RotateCenter = 7,
    emst_Rotating = 8,
    emst_DragAddCabinet = 9,
    emst_DirectionLTRB = 10,
    emst_DirectionRTLB = 11,
    emst_DirectionLR = 12,
    emst_DirectionTB = 13,
    emst_DirectionALL = 14,
    emst_TextEdit = 15,
};
// The values 0 to 8 follow a three by three grid read row by row, as row * 3 + column:
// eod_RightTop is 0 * 3 + 2 = 2 and eod_Bottom is 2 * 3 + 1 = 7. The centre would be 4, which has
// no name here; eod_Inside is 9 instead. Keep the numbers if code computes a direction from a row
// and a column.
enum EOpDirection : int32_t {
    eod_LeftTop = 0,
    eod_Top = 1,
    eod_RightTop = 2,
    eod_Left = 3,
    eod_Right = 5,
    eod_LeftBottom = 6,
    eod_Bottom = 7,
    eod_RightBottom = 8,
    eod_Inside = 9,
    eod_InsideMax = 10,
    eod_OutSide = 11,
    eod_max = 12,
    eod_lock = 13,
    eod_close = 14,
    // The starting value of the stored drag direction, so that no real edge or corner seems to be
    // held before a drag begins.
    eod_inValid = 15,
};
// Tags the one size kept in SSelTileChanging. Since there is a single status, a move and a count
// change exclude each other.
enum ESelTileChanging : int32_t {
    estc_Changing_NULL = 0,
    estc_Changing_Move = 1,
    estc_Changing_Count = 2,
};

// Sender indexes that fit a selection run from 0 to 255; std::bitset::set and test throw
// std::out_of_range for an index of 256 or more.
constexpr int SENDER_SELECT_BITS = 256;

// Selected senders of one page. selectSender mirrors the first 64 senders
// for callers that work with a 64-bit mask; senders keeps all 256.
struct SSenderSelectInfo {
    EInterfaceDlg dlg = enDeviceInfoDlg;
    // Sender n is bit n, so sender 5 is the value 32. Sender 63 falls on the sign bit and makes
    // the mask negative, so test a mask with != 0, not > 0. Build a bit by shifting a 64-bit one,
    // as a plain int is too narrow from sender 32 on.
    int64_t selectSender = 0;
    // The full selection. Whatever changes a bit below 64 here must change selectSender too, or
    // the two views of one page disagree.
    std::bitset<SENDER_SELECT_BITS> senders;
};
using SenderSelectArray = QList<SSenderSelectInfo>;

// The defaults describe a canvas of 1920 by 1080 with four ports. CRuntimeData hands out a pointer
// to its single copy, so edits stay for the next reader until something resets them.
struct SNewParameter {
    QSize canvasSize{1920, 1080};
    int portCount = 4;
    int signalFreq = 60;
    int colorDp = 8;
};

struct SImpExpPrepareInfo {
    bool bSpecifyIP = false;
    std::vector<int> onlineIndex;
};

// One shape serves two separate records. The sorting accessors carry only the sender, the port and
// the switch; the demarcation accessors also carry rcvIndex and demarcateBorder.
struct SEeprom {
    bool enable = false;
    bool demarcateBorder = true;
    int senderIndex = 0;
    int portIndex = 0;
    int rcvIndex = 0;
};

struct SNodePosition {
    int senderIndex = 0;
    int signalIndex = 0;
    // QMap needs this strict order for its keys. The sender decides first: (1, 5) comes before (2,
    // 0), and (1, 2) before (1, 5). Two positions count as the same key when neither is less, so a
    // field added to the struct must be compared here as well, or different nodes would share one
    // expand state.
    bool operator<(const SNodePosition& o) const {
        return senderIndex != o.senderIndex ? senderIndex < o.senderIndex
                                            : signalIndex < o.signalIndex;
    }
};

// Every field starts at -1, so an untouched record can be told from one that names index 0.
struct SSelInputVideoInfo {
    int slotNum = -1;
    int boardType = -1;
    int boardIndex = -1;
    int sourceType = -1;
    int sourceIndex = -1;
};

struct SNodeSelect {
    PrcTreeNodeType nodeType = EnProcessorNode;
    int nodeGroupIndex = 0;
    int nodeSenderIndex = 0;
    int nodeFiberIndex = 0;
    int nodePortIndex = 0;
    // Starts at -1, unlike the indexes above, so a node without a signal isn't taken for the first
    // signal.
    int nodeSignalIndex = -1;
    SSelInputVideoInfo nodeSignalInfo;
};

// Hold mtx for the deque and for bNeedRefresh alike, since both belong to the exchange between the
// two threads. A QMutex can't be copied, which makes this struct, and any class holding it,
// non-copyable too.
struct SNeedOneDetect {
    std::deque<int> qScIndexs;
    QMutex mtx;
    bool bNeedRefresh = false;
};

// additionSize has a meaning only together with status, so read the status first and ignore the
// size while it is estc_Changing_NULL.
struct SSelTileChanging {
    ESelTileChanging status = estc_Changing_NULL;
    QSize additionSize{0, 0};
    int countType = 0;
};

// Progress of adding cabinets by dragging. bValid and bDown are separate because a cabinet type
// can be chosen before the button is pressed; until then the two points hold nothing of use.
struct SAddTileDrage {
    bool bValid = false;
    SMD5 tileID;
    QSize tileSize{0, 0};
    bool bDown = false;
    // The latest point of the drag. downWholePt keeps the point of the press, and the two together
    // give the dragged span.
    QPoint curWholePt;
    QPoint downWholePt;
    QSize tileCount{0, 0};
    // What the drag spans, also past the 1,024 cabinets that tileCount keeps.
    QSize draggedCount{0, 0};
    bool bVertical = false;
    uint8_t connectionType = 0;
};

struct SCurRotateInfo {
    CTileSet m_CurRotateTileSet;
    // A plain pointer: the struct neither creates nor deletes what it points to, so the parameter
    // must outlive its use here or be set back to null.
    SRotateParam* m_CurRotateParam = nullptr;
    double m_NewAngle = 0;
};

using DWORD = uint32_t;

// Only pointers to these classes appear in this header, so declaring them is enough. Code that
// deletes or uses the objects must include the full definitions, since deleting an incomplete type
// would skip its destructor.
class CProductDirectorySet;
class CSender;
class CDesignBackground;
class CProjectUndoRedo;

// Address list of one device set, first octet in the least significant byte.
struct SDeviceSetIP {
    QUuid id;
    // Octets a, b, c, d in written order are stored as a | b << 8 | c << 16 | d << 24. Sorting the
    // numbers therefore orders them by the last octet first.
    QList<DWORD> ipArray;
};
using DeviceSetsIPArray = QList<SDeviceSetIP*>;

class FENXDATA_EXPORT CRuntimeData {
public:
    CRuntimeData();
    ~CRuntimeData();
    // A copy would hold the same three owned pointers and delete them a second time. The mutexes
    // and atomics can't be copied either.
    CRuntimeData(const CRuntimeData&) = delete;
    CRuntimeData& operator=(const CRuntimeData&) = delete;

    // The object is lent: it stays owned by CRuntimeData and the caller must not delete it. The
    // same holds for the next two getters.
    CProductDirectorySet* GetProductDirectorySet() { return m_pProductDirectorySet; }
    CDesignBackground* GetDesignBackground() { return m_pBackgroundData; }
    CProjectUndoRedo* GetUndoRedoInfo() { return m_pProjectUndoRedo; }

    // Pages and sub-pages; a change ends a special canvas operation.
    bool SetCurInterfaceDlg(EInterfaceDlg dlg);
    EInterfaceDlg GetCurInterfaceDlg() const { return m_curDlg; }
    bool SetDesignSubDlg(EDesignSubDlg sub);
    EDesignSubDlg GetDesignSubDlg() const { return m_curDesignSubDlg; }
    bool SetFeedstageSubDlg(EFeedstageSubDlg sub);
    EFeedstageSubDlg GetFeedstageSubDlg() const { return m_feedstageSubDlg; }
    bool SetCalibrationSubDlg(ESubViewDlg sub);
    ESubViewDlg GetCalibrationSubDlg() const { return m_calibrationSubDlg; }
    bool SetBlendlineSubDlg(ESubViewDlg sub);
    ESubViewDlg GetBlendlineSubDlg() const { return m_blendlineSubDlg; }
    // The calibration and soft-edge pages may draw every sender at the
    // origin (one sender looked at on its own); the project keeps, and the
    // layout page shows and saves, the offsets the user set.
    void SetSendersAtOrigin(EInterfaceDlg page, bool on);
    bool GetSendersAtOrigin(EInterfaceDlg page) const;
    // The offset the page draws the sender with: (0, 0) while the page draws
    // the senders at the origin, the sender's own offset otherwise (and
    // without run-time data).
    static QSize PageOffset(const CRuntimeData* runtime, EInterfaceDlg page, CSender* sender);

    // Flags and values
    bool GetFullScreen() const { return m_bFullScreen; }
    void SetFullScreen(bool on) { m_bFullScreen = on; }
    bool GetMarkCustomTile() const { return m_bMarkCustomTile; }
    void SetMarkCustomTile(bool on) { m_bMarkCustomTile = on; }
    bool GetIsNeedScalingTip() const { return m_bNeedScalingTip; }
    void SetIsNeedScalingTip(bool on) { m_bNeedScalingTip = on; }
    bool GetBackupInfoChange() const { return m_bBackupInfoChange; }
    void SetBackupInfoChange(bool on) { m_bBackupInfoChange = on; }
    bool GetClearBackupSet() const { return m_bClearBackupSet; }
    void SetClearBackupSet(bool on) { m_bClearBackupSet = on; }
    bool GetModifyColorTempCheck() const { return m_bModifyColorTempCheck; }
    void SetModifyColorTempCheck(bool on) { m_bModifyColorTempCheck = on; }
    bool GetChangeDeviceSet() const { return m_bChangeDeviceSet; }
    void SetChangeDeviceSet(bool on) { m_bChangeDeviceSet = on; }
    // An atomic load, so the flag can be read on one thread while another sets it. The plain flags
    // around it don't offer this.
    bool GetPreStartMonitor() const { return m_bPreStartMoitor.load(); }
    void SetPreStartMonitor(bool on) { m_bPreStartMoitor.store(on); }
    bool IsGotScreenInfo() const { return m_bHasGotScreenInfo; }
    void SetGotScreenInfo(bool on) { m_bHasGotScreenInfo = on; }
    bool GetStopAutoDetect() const { return m_bStopAutoDetect.load(); }
    void SetStopAutoDetect(bool on) { m_bStopAutoDetect.store(on); }
    // Taken while a save, an open or the stepped canvas build runs beside the
    // event loop (GUI thread): calls queued meanwhile leave the project alone
    // and apply their change once the last hold is given back, when the
    // release callback runs.
    void HoldProject() { ++m_projectHolds; }
    // Holds nest. With two taken, the first release goes from 2 to 1 and does nothing more, and
    // the second goes from 1 to 0 and runs the callback. A release without a hold is ignored, so
    // the counter can't become negative and swallow a later hold. The count is already 0 when the
    // callback runs, so IsProjectHeld() is false inside it, and it runs within the caller's own
    // call.
    void ReleaseProject() {
        if (m_projectHolds > 0 && --m_projectHolds == 0 && m_onProjectReleased)
            m_onProjectReleased();
    }
    bool IsProjectHeld() const { return m_projectHolds > 0; }
    // There is one callback, and a new one replaces the old. An empty function switches the notice
    // off, because ReleaseProject tests it before the call.
    void SetProjectReleased(std::function<void()> callback) {
        m_onProjectReleased = std::move(callback);
    }
    // Set while an opened project's pages are built under the open's bar:
    // the layout canvas then lets the event loop run between ports (user
    // input waits, as under the bar).
    bool GetCanvasBuildInSteps() const { return m_bCanvasBuildInSteps; }
    void SetCanvasBuildInSteps(bool on) { m_bCanvasBuildInSteps = on; }
    bool GetUpdateLayer() const { return m_bUpdateLayer; }
    void SetUpdateLayer(bool on) { m_bUpdateLayer = on; }
    bool IsLayerCantOp() const { return m_bLayerCantOperate; }
    void SetLayerCantOp(bool on) { m_bLayerCantOperate = on; }
    bool GetOpenPrjRefresh() const { return m_bOpenPrjRefresh; }
    void SetOpenPrjRefresh(bool on) { m_bOpenPrjRefresh = on; }
    int GetRotateShowPoint() const { return m_rotateShowPoint; }
    void SetRotateShowPoint(int v) { m_rotateShowPoint = v; }
    bool IsEnableStapling() const { return m_bStapling; }
    void SetEnableStapling(bool on) { m_bStapling = on; }
    bool IsShowVideoArea() const { return m_bShowVideoArea; }
    void SetShowVideoArea(bool on) { m_bShowVideoArea = on; }
    bool IsEnablePrintBack() const { return m_bPrintBack; }
    void SetIsEnablePrintBack(bool on) { m_bPrintBack = on; }
    bool IsEnableWaterMark() const { return m_bEnableWaterMark; }
    void SetIsEnableWaterMark(bool on) { m_bEnableWaterMark = on; }
    QString GetWaterMarkContent() const { return m_waterMarkContent; }
    void SetWaterMarkContent(const QString& text) { m_waterMarkContent = text; }
    QString GetMonitorLastLog() const;
    void SetMonitorLastLog(const QString& text);
    int GetSelNodeScIndex() const { return m_nodeSenderIndex; }
    void SetSelNodeScIndex(int index) { m_nodeSenderIndex = index; }
    SSelInputVideoInfo GetSelInputInfo() const { return m_nodeSignalInfo; }
    void SetSelInputInfo(const SSelInputVideoInfo& info) { m_nodeSignalInfo = info; }
    void SetControlHasSignalNode(bool on) { m_bControlHasSignal = on; }

    bool GetAddGroupId(QUuid& out) const;
    void SetAddGroupId(bool adding, QUuid group);
    void SetImpExpPrepareInfo(const SImpExpPrepareInfo& info) { m_preImpExpInfo = info; }
    bool GetImpExpPrepareInfo(SImpExpPrepareInfo& out) const;
    bool GetEepromSort(int& sender, int& port, bool& enable) const;
    void SetEepromSort(int sender, int port, bool enable);
    bool GetEepromDemarcate(int& sender, int& port, int& receiver, bool& enable,
                            bool& border) const;
    void SetEepromDemarcate(int sender, int port, int receiver, bool enable, bool border);
    // Points at the member itself, not at a copy: a change made through it takes effect at once,
    // without a matching setter.
    SNewParameter* GetNewPrjTmpParam() { return &m_newPjParameter; }
    int GetSelInputIndex() const;
    void SetSelInputIndex(int index) { m_nodeSignalIndex = index; }
    int GetSenderCountLimit(bool specified) const;
    void ResetMonitorMailInfo();
    // An atomic increment, so counts added from several threads at once aren't lost.
    void AddMonitorMailCount() { ++m_mailCount; }
    int GetMonitorMailCount() const { return m_mailCount.load(); }

    // Sender selection per page (senders 0 to 255).
    void SetSenderSelected(EInterfaceDlg page, int index);
    void SetSenderDisselected(EInterfaceDlg page, int index);
    void SetAllDisselected(EInterfaceDlg page);
    bool IsSenderSelected(EInterfaceDlg page, int index) const;
    int GetSelectSenderCount(EInterfaceDlg page) const;
    // For callers that keep a 64-bit mask of the first 64 senders.
    void SetSenderSelectMask(EInterfaceDlg page, int64_t mask);
    int64_t GetSenderSelectMask(EInterfaceDlg page) const;
    bool IsTileSelectedForBlendline(int page) const;
    bool CancelAllSelectForBlendline(int page);
    bool SelectAllRecvBySenderFlag(int page);

    // Sender index and device identifier
    int GetSenderIndexbyID(DWORD id, bool notSpecified) const;
    DWORD GetSenderIDbyIndexForNotSpecifyIP(int index) const;
    int GetSenderIndexbyIDForNotSpecifyIP(DWORD id) const;

    // Processor trees
    SNodeSelect GetCurSelectNode() const;
    void SetCurSelectNode(const SNodeSelect& node);
    bool GetProcessorExpand(int sender);
    // operator[] adds the entry when the sender has none yet, so no earlier registration is
    // needed.
    void SetProcessorExpand(int sender, bool on) { m_mProcessorExpand[sender] = on; }
    bool GetDeviceProExpand(int a, int b);
    void SetDeviceProExpand(int a, int b, bool on);
    bool GetProcessorSignalExpand(int sender, int signal) const;
    void SetProcessorSignalExpand(int sender, int signal, bool on);

    // One-off detection queue, shared with the automatic-detection thread.
    void AddNeedOneDetectIdx(int index, bool refresh);
    int GetNeedOneDetectIdx();
    bool IsNeedOneDetect();
    bool IsAfterOneDetectNeedRefresh();
    void ClearAfterOneDetectNeedRefresh();

    // Canvas operations
    bool SetSpecialOpType(EnSpecialOpType type);
    EnSpecialOpType GetSpecialOpType() const { return m_specialOpType; }
    bool SetCursorType(EnCursorSpecialType type);
    EnCursorSpecialType GetCursorType() const { return m_cursorType; }
    bool SetDragDirection(EOpDirection direction);
    bool GetDragDirection(EOpDirection* direction) const;
    bool SetCabinetCountChanging(bool on, QSize size);
    bool GetCabinetCountChanging(QSize* size) const;
    bool SetSelTileMoved(bool on, QSize offset);
    bool GetSelTileMoved(QSize* offset) const;
    bool SetAddTileDrageValid(bool valid, SMD5 type, QSize size);
    bool SetAddTileDrageDown(bool down, QPoint press);
    bool SetAddTileDrageDownMove(QPoint current, float scale);
    bool GetAddTileDrageInfo(SMD5& type, QSize& size, QPoint& press, QPoint& current, QSize& count,
                             BYTE& connectionType) const;
    bool GetAddTileDrageStartPt(QPoint& point);
    bool GetAddTileDrageValid() const { return m_addTileDrage.bValid; }
    // The cabinets the drag spans (columns, rows), before the port's limit.
    QSize GetAddTileDraggedCount() const { return m_addTileDrage.draggedCount; }
    void GetCurRotateParam(SRotateParam* param, double* angle) const;
    void GetRotateParam(CTileSet* tiles, SRotateParam& out) const;
    bool IsInSameGroupAndALLGroupSelect(CTileSet* tiles) const;
    void GetCurSelectTiles(CTileSet* out) const;
    void SetCurRotateParam(SRotateParam* param, CTileSet tiles, double angle);
    void SetCurrentRotateParamAfterLbuttonUp(SRotateParam* base, CTileSet tiles, double delta);

    // Address lists of the device sets found by the last discovery.
    void SetCurrentDeviceSet(QUuid id) { m_curDeviceSetID = id; }
    void UpdateSetIPArray(QUuid set, const QList<DWORD>& addresses);
    void GetSetIPArray(QUuid set, QList<DWORD>& out) const;
    void GetCurSetSenderIPArray(QList<DWORD>& out) const;
    // Takes a snapshot of the current set's addresses into m_ipArray. SetCurrentDeviceSet changes
    // only the identifier, so call this after it, or the snapshot still belongs to the previous
    // set.
    void UpdateIPArray() { GetCurSetSenderIPArray(m_ipArray); }
    void DeleteAllIPArray();
    // Device identifier of a sender index (its address for network senders).
    DWORD GetSenderIDbyIndex(int index, bool notSpecified) const;

private:
    void EndSpecialOperation();
    // Moving to another page or sub-page ends any special operation under way.
    template <class T>
    bool SwitchPage(T& current, T next);
    SSenderSelectInfo* SelectEntry(EInterfaceDlg page);
    const SSenderSelectInfo* SelectEntry(EInterfaceDlg page) const;

    EInterfaceDlg m_curDlg = enDeviceInfoDlg;
    EDesignSubDlg m_curDesignSubDlg = enSingleSenderLayout;
    EFeedstageSubDlg m_feedstageSubDlg = enSingleSenderView;
    ESubViewDlg m_calibrationSubDlg = enSingleProcessorView;
    ESubViewDlg m_blendlineSubDlg = enSingleProcessorView;
    // Only the calibration and the soft-edge page have such a flag, each its own, so switching one
    // leaves the other page's drawing alone.
    bool m_caliAtOrigin = false;
    bool m_blendAtOrigin = false;
    SenderSelectArray m_dlgSenderSelectInfos;
    bool m_bStapling = false;
    bool m_bShowVideoArea = true;
    bool m_bPrintBack = false;
    bool m_bEnableWaterMark = false;
    QString m_waterMarkContent;
    SNewParameter m_newPjParameter;
    int m_rotateShowPoint = 0;
    bool m_bHasGotScreenInfo = false;
    bool m_bNeedScalingTip = false;
    bool m_bBackupInfoChange = false;
    bool m_bClearBackupSet = true;
    bool m_bVideoCutDlgOpen = false;
    bool m_bModifyColorTempCheck = false;
    bool m_bOpenPrjRefresh = false;
    bool m_bAddSender = false;
    bool m_bChangeDeviceSet = false;
    QUuid m_groupId;
    QMap<int, bool> m_mProcessorExpand;
    QMap<QString, bool> m_mDeviceProExpand;
    SImpExpPrepareInfo m_preImpExpInfo;
    SSelTileChanging m_selTileChanging;
    SAddTileDrage m_addTileDrage;
    SCurRotateInfo m_RotateInfo;
    SEeprom m_dataEepromSort;
    SEeprom m_dataEepromDemarcate;
    bool m_bMarkCustomTile = false;
    EnSpecialOpType m_specialOpType = eSot_Normal;
    EnCursorSpecialType m_cursorType = emst_Arrow;
    EOpDirection m_dragDirection = eod_inValid;
    QMap<SNodePosition, bool> m_signalNodeExpand;
    // One node kind for each page, so an index must be below enInterfaceCount. The group, sender,
    // fiber, port and signal indexes that follow exist once and are shared by the pages.
    PrcTreeNodeType m_interfaceCurNode[enInterfaceCount];
    int m_nodeGroupIndex = 0;
    int m_nodeSenderIndex = 0;
    int m_nodeFiberIndex = 0;
    int m_nodePortIndex = 0;
    int m_nodeSignalIndex = -1;
    SSelInputVideoInfo m_nodeSignalInfo;
    bool m_bControlHasSignal = false;
    // Mutable so that the const getter of the last log text can lock it. A QString must not be
    // read while another thread assigns it.
    mutable QMutex m_mailLogMutex;
    QString m_lastMailLogStr;
    std::atomic<int> m_mailCount{0};
    std::atomic<bool> m_bStopAutoDetect{false};
    // A plain int, unlike the atomic counter above, so take and release holds on one thread only.
    int m_projectHolds = 0;
    std::function<void()> m_onProjectReleased;
    SNeedOneDetect m_needOneDetect;
    bool m_bUpdateLayer = false;
    bool m_bCanvasBuildInSteps = false;
    bool m_bLayerCantOperate = false;
    bool m_bFullScreen = false;
    std::atomic<bool> m_bPreStartMoitor{false};
    CProductDirectorySet* m_pProductDirectorySet = nullptr;
    CDesignBackground* m_pBackgroundData = nullptr;
    CProjectUndoRedo* m_pProjectUndoRedo = nullptr;
    QUuid m_curDeviceSetID;
    // The list holds pointers, and clearing a QList of pointers doesn't delete what they point to.
    // The entries have to be deleted before the list is emptied.
    DeviceSetsIPArray m_setsIPArray;
    QList<DWORD> m_ipArray;
};
