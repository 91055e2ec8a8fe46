#pragma once
// The video-source page's shared data: its own copy of every sender's
// layers, the queue of changes the send thread hands to the device, the
// reference lines and small state the page's areas share. One instance, made
// while the library loads and deleted when it unloads.
#include <QList>
#include <QMap>
#include <QMutex>
#include <QSet>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QUuid>
#include <cstdint>
#include <variant>

#include "FeedstageDefine.h"
#include "FeedstageExport.h"
#include "RuntimeData.h"
#include "SenderLogicDefine.h"

// One layer as the page keeps it. The signal fields are an input position
// with source index before source type; records are converted by name.
struct SLocalLayerInfo {
    int layerIndex = 0;
    int slotNum = 0;
    int boardType = 0;
    int boardIndex = 0;
    int sourceIndex = 0;
    int sourceType = 0;  // 0: no signal
    int x = 0, y = 0;
    int width = 0, height = 0;
    bool bMax = false;
    bool bKeepWH = false;
    bool bLocked = false;
    float transparency = 0.0f;  // 0 opaque; the device value is 1 - transparency
    int preMaxX = 0, preMaxY = 0, preMaxWidth = 0, preMaxHeight = 0;
    bool bSplitLineMax = false;
    int preSplitMaxX = 0, preSplitMaxY = 0, preSplitMaxWidth = 0, preSplitMaxHeight = 0;

    SSignalPosInfo Signal() const;
    void SetSignal(const SSignalPosInfo& signal);
    QRect Rect() const { return QRect(x, y, width, height); }
};

// The selected reference line of a sender, by direction and position.
struct SSelectSplitLineInfo {
    bool bSelected = false;
    bool bHori = false;
    int32_t pos = -1;
};

// Records of the queue's kinds.
struct SSendLayerPos {
    int sender = 0, layer = 0, x = 0, y = 0, width = 0, height = 0;
    bool locked = false, keepWH = false;
};
struct SSendLayerSignal {
    int sender = 0, layer = 0, slotNum = 0, boardType = 0, boardIndex = 0, sourceIndex = 0,
        sourceType = 0;
};
struct SSendLayerAlpha {
    int sender = 0, layer = 0;
    float opacity = 0.0f;
};
struct SSendFinish {
    int sender = 0;
    unsigned refreshMask = 0;
};
struct SSendCut {
    int sender = 0;
    SSenderVideoAndClipInfo crop;
};
struct SSendPictureAdj {
    int sender = 0;
    SHwPictureAdjust adjust;
};
struct SSendFadeEnable {
    int sender = 0;
    bool enable = false;
};
struct SSendFadeTime {
    int sender = 0;
    float seconds = 0.0f;
    bool alsoEnable = false;
};
struct SSendBlackFadeTime {
    int sender = 0;
    float seconds = 0.0f;
    bool always = true;
};
struct SSendSaveParam {
    int sender = 0;
};

// One queued change; the record travels with the item.
struct SDataToSend {
    enum EKind {
        kLayerPos = 1,
        kLayerSignal,
        kLayerAlpha,
        kFinish,
        kCut,
        kPictureAdj,
        kFadeEnable,
        kFadeTime,
        kBlackFadeTime,
        kSaveParam,
    };
    int type = 0;
    std::variant<std::monostate, SSendLayerPos, SSendLayerSignal, SSendLayerAlpha, SSendFinish,
                 SSendCut, SSendPictureAdj, SSendFadeEnable, SSendFadeTime, SSendBlackFadeTime,
                 SSendSaveParam>
        pData;

    template <class T>
    static SDataToSend Make(int kind, const T& record) {
        SDataToSend item;
        item.type = kind;
        item.pData = record;
        return item;
    }
    template <class T>
    const T* Get() const {
        return std::get_if<T>(&pData);
    }
};

class FEEDSTAGE_EXPORT CModuleDataFeedstage : public QObject {
    Q_OBJECT
public:
    CModuleDataFeedstage();
    ~CModuleDataFeedstage() override;

    static CModuleDataFeedstage* m_instance;

    // Send queue.
    void AddDataToSend(const SDataToSend& item, bool keep, int n);
    void FinishOperation(int sender, unsigned refreshMask, bool timed, int keep, bool throttle);
    void CutInputSignal(int sender, SSenderVideoAndClipInfo& crop, bool throttle);
    void SaveParameterToSender(int sender);
    void SetFadeEnable(int sender, bool enable);
    void SetFadeTime(int sender, float seconds, bool alsoEnable);
    void SetBlackFadeTime(int sender, float seconds);
    void SetPictureAdj(int sender, SHwPictureAdjust adjust, bool keep);
    bool GetDataToSend(SDataToSend& item);
    bool IsHasDataToSend();
    int GetDataToSendCount();
    void RemoveAllData(int n);
    void RemoveAllCutData();
    // While the worker runs and an item is queued or being sent, the local
    // windows are newer than the device record: a reload then is held and
    // runs once the worker is done (RunHeldReloads).
    void SetSendWorkerRunning(bool on);
    void DoneWithData();
    bool IsSendingData();
    // The reloads held while the worker sent; true when any ran.
    bool RunHeldReloads();
    void AddInnerRefresh(int bits) { m_innerRefresh = bits; }
    void InnerRefreshReset() { m_innerRefresh = 0; }
    int GetInnerRefresh() const { return m_innerRefresh; }

    // Local layers, nothing queued.
    SLocalLayerInfo GetLocalLayerInfo(int sender, int layer) const;
    void SetLocalLayerInfo(int sender, int layer, SLocalLayerInfo& info);
    void SetLocalLayerSignalType(int sender, int layer, SSignalPosInfo signal);
    void SetLocalLayerPosition(int sender, int layer, QRect rect);
    void SetLocalLayerToMax(int sender, int layer, bool max, QRect rect);
    void SetLocalLayerAspectRatio(int sender, int layer, bool keep);
    void SetLocalLayerAlpha(int sender, int layer, float transparency);
    void SetLocalLayerLocked(int sender, int layer, bool locked);
    void InsertLocalLayer(int sender, int layer, SLocalLayerInfo& info);
    void DeleteLocalLayer(int sender, int layer, bool select);
    void DeleteAllLocalLayer(int sender);
    int GetLocalLayerCount(int sender) const;
    int FindLocalLayerBySigType(int sender, unsigned char type) const;
    bool IsTopLayer(int sender, int layer) const;
    bool HasLocalLayerList(int sender) const { return m_mapLocalLayer.contains(sender); }
    int GetCurSelectLayer(int sender) const;
    void SetCurSelectLayer(int sender, int layer);
    void UpdateSenderLayerInfos(int sender);
    void UpdateAllSendersLayerInfos();
    // The sender's canvas, or on the Yallorin processor in bypass with one
    // layer that layer's size; invalid when there is no such sender.
    QSize GetEffectiveCanvasSize(int sender) const;

    // Local layers and device.
    void SetLayerPosition(int sender, int layer, QRect rect, bool throttle);
    void SetLayerSignalType(int sender, int layer, SSignalPosInfo signal);
    void SetLayerAlpha(int sender, int layer, float transparency);
    void SetLayerAspectRatio(int sender, int layer, bool keep);
    void SetLayerToLocked(int sender, int layer, bool locked);
    void SetLayerToMax(int sender, int layer, bool max);
    void DeleteOneLayer(int sender, int layer);
    void DeleteAllLayer(int sender);
    int SendAllLayerData(int sender);
    bool DealOutOfCanvasLayer(int sender);
    void SetLayerLockInfo(int, int, bool) {}

    // Shared page state.
    void SetShowRect(QRect rect);
    QRect GetShowRect() const { return m_showRect; }
    void SetCutCanvasSize(QSize size) { m_cutCanvasSize = size; }
    QSize GetCutCanvasSize() const { return m_cutCanvasSize; }
    void SetPresetViewSelSender(int sender) { m_presetViewSender = sender; }
    int GetPresetViewSelSender() const { return m_presetViewSender; }
    void SetPresetViewSelSceneIndex(int index) { m_presetViewScene = index; }
    int GetPresetViewSelSceneIndex() const { return m_presetViewScene; }
    void SetLoadPresetSync(bool on) { m_bLoadPresetSync = on; }
    bool GetLoadPresetSync() const { return m_bLoadPresetSync; }
    bool SetSignalOpType(EOpDirection direction);
    EOpDirection GetSignalOpType() const { return m_signalOpType; }
    void SetDragSignalAddLayer(SSignalPosInfo signal) { m_dragSignal = signal; }
    bool IsDragSignalAddLayer(SSignalPosInfo& signal) const;
    void SetMousePtToGlobal(QPoint pt) { m_mouseGlobal = pt; }
    QPoint GetMousePtToGlobal() const { return m_mouseGlobal; }
    void SetDragAddLayerRect(QRect rect) { m_dragAddRect = rect; }
    QRect GetDragAddLayerRect() const { return m_dragAddRect; }
    void SetLayerPosChanging(bool on) { m_bLayerPosChanging = on; }
    bool IsLayerPosChanging() const { return m_bLayerPosChanging; }
    void SetOutPressIndex(int index) { m_outPressIndex = index; }
    int GetOutPressIndex() const { return m_outPressIndex; }
    void SetEnableShowLowDelay(bool showLowDelay, bool activeDetect);
    bool IsActiveDetectTimer() const { return m_bActiveDetect; }
    void SetSelSenderIndex(QList<int> senders) { m_selSenders = senders; }
    QList<int> GetSelSenderIndex() const { return m_selSenders; }
    void GetOnlineSelSenderIndex(QList<int>& out) const;
    bool IsShowLowDelayEnable(int sender, int layer) const;
    static QString FloatToStringFrequency(float rate);

    // Reference lines.
    void ChangeLocalSplitLineShow(int s, int idx);
    void ChangeSplitLineShow(int s, int idx);
    void SendSplitLineInfo(int s, int idx);
    // Refuses a position already held in that direction and a line past the
    // record's room; the public forms answer whether the line was taken.
    bool AddLocalSplitLine(int s, int idx, bool bHori, int position);
    bool AddSplitLine(int s, int idx, bool bHori, int position);
    void DeleteLocalSplitLine(int s, int idx, bool bHori, int k);
    bool DeleteSplitLine(int s, int idx, bool bHori, int k);
    // Refuses a position another line of that direction holds.
    bool MoveLocalSplitLine(int s, int idx, bool bHori, int k, int position);
    bool MoveSplitLine(int s, int idx, bool bHori, int k, int position);
    void ResetLocalSplitLine(int s, int idx, int rows, int columns);
    void ResetSplitLine(int s, int idx, int rows, int columns);
    void DeleteAllLocalSplitLine(int s, int idx);
    bool DeleteAllSplitLine(int s, int idx);
    bool DealOutOfCanvasSplitLine(int s);
    bool GetSplitLineCount(int s, int idx, int& hori, int& vert) const;
    uint16_t GetSplitLinePosition(int s, int idx, bool bHori, int k) const;
    bool IsSplitLineShow(int s, int idx) const;
    bool IsSupportAddNewSplitLine(int s, int idx, bool bHori) const;
    bool IsAddNewSplitLine(bool& bHori) const;
    void SetAddingNewSplitLine(bool adding, bool bHori);
    bool GetSelectSplitLine(int s, int idx, bool& bHori, int& position) const;
    void SetSelectSplitLine(int s, int idx, bool bHori, int position);
    QRect GetSplitLineRectByMousePos(int s, int idx, int x, int y) const;
    bool IsLayerSplitLineMaxValid(int s, int idx, int layer);
    bool IsLayerSplitLineMinValid(int s, int layer) const;
    void SetLayerSplitLineMinInvalid(int s, int layer);
    void SetLayerToSplitLineMax(int s, int idx, int layer, bool bMax);

    // Snapping of a moving or new layer rectangle.
    bool AttractionCalc(int layer, QRect& rect);

signals:
    void NewDataSend();

private:
    void Append(const SDataToSend& item);
    QList<SLocalLayerInfo>* Layers(int sender);
    const QList<SLocalLayerInfo>* Layers(int sender) const;
    void QueueLayerSignal(int sender, int layer, const SSignalPosInfo& signal);
    SHwSenderSpiltLineData* SplitRecord(int s, int idx);
    const SHwSenderSpiltLineData* SplitRecord(int s, int idx) const;
    void SplitSendSteps(int s, int idx);
    QList<QRect> SplitCells(int s, int idx) const;
    QRect SplitCellUnion(int s, int idx, const QRect& layerRect) const;

    QList<SDataToSend> m_sendQueue;
    QMutex m_mutex;
    bool m_bWorkerOn = false;  // guarded by m_mutex
    bool m_bTaken = false;     // an item is being sent; guarded by m_mutex
    QSet<int> m_heldReloads;   // interface thread only
    QRect m_showRect;
    QSize m_cutCanvasSize{-1, -1};
    int m_presetViewSender = -1;
    int m_presetViewScene = 0;
    QList<int> m_selSenders;
    EOpDirection m_signalOpType = eod_inValid;
    QMap<QUuid, int> m_mapCurLayer;
    SSignalPosInfo m_dragSignal;
    QPoint m_mouseGlobal{0, 0};
    QRect m_dragAddRect;
    QMap<int, QList<SLocalLayerInfo>> m_mapLocalLayer;
    QMap<int, QList<SHwSenderSpiltLineData>> m_mapSplitLine;
    QMap<int, QList<SSelectSplitLineInfo>> m_mapSelectSplitLine;
    bool m_bAddingNewSplitLine = false;
    bool m_bAddingHori = false;
    bool m_bLayerPosChanging = false;
    int m_outPressIndex = -1;
    int m_innerRefresh = 0;
    int64_t m_finishStamp = 0;
    int64_t m_positionStamp = 0;
    bool m_bLoadPresetSync = false;
    bool m_bShowLowDelay = true;
    bool m_bActiveDetect = false;

    class Garbo {
    public:
        ~Garbo();
    };
    static Garbo interGarbo;
};

namespace feedstage {
extern FEEDSTAGE_EXPORT CModuleDataFeedstage* g_pModuleDataFeedstage;
}
