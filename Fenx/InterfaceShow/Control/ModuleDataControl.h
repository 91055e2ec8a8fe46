#pragma once
// Data singleton of the control page: the tree's selection, the capability
// predicates that decide which panels, tabs and buttons exist for it, and
// the refresh of the page's twelve panels by group. Every answer is read
// afresh from the tree, the run-time state and the logic layer.
#include <QList>
#include <QVector>

#include "ControlExport.h"

class CBaseWidget;
class CControlTreeView;

// The HDR page kind of a sender: which layout the HDR page takes.
enum EHDRLabel {
    HDR_LABEL_NONE = 0,         // no HDR page, or the senders disagree
    HDR_LABEL_EXACT_COLOR = 1,  // exact colour management
    HDR_LABEL_NEW_BOARD = 2,    // conversion, with the new main board
    HDR_LABEL_OLD_BOARD = 3,    // conversion, without it
};

class CONTROL_EXPORT CModuleDataControl {
public:
    static CModuleDataControl* m_pInstance;

    void SetTreeView(CControlTreeView* tree) { m_pTreeView = tree; }
    CControlTreeView* GetTreeView() const { return m_pTreeView; }

    // Selection.
    bool GetSelSenderArray(QList<int>& list, int& onlineCount);
    bool GetSelSenderArray(QList<int>& list);
    int GetSelFirstOnScIndex(QList<int>& list, int& onlineCount);
    int GetSelFirstOnScIndex();
    int GetSelSenderCount();
    bool HasSelSenderOnline();
    // The senders a change goes to: count -1 (and no indexes) for the
    // all-senders node, otherwise the selected senders, at most 255.
    int GetSendTargets(QVector<int>& indexes);
    // Controls are editable: a selected sender is online and the page is
    // not locked.
    bool IsEditable();

    // Panels and refresh.
    void SetControlWidgets(QList<CBaseWidget*> widgets);
    const QList<CBaseWidget*>& GetControlWidgets() const { return m_widgets; }
    void RefreshGeneralSetView();
    void RefreshHDRView();
    void Refresh3DView();
    void RefreshAdvanceView();
    void RefreshArtNetView();
    void RefreshExactColorView();
    void RefreshFrameRemmaping();

    // Capability predicates.
    bool IsShowBetterGray();
    bool IsShowZeroLatency();
    bool IsShowGostravinChangeStatus();
    bool IsShowFiberOutput();
    bool IsShowSyncSource();
    bool IsShowSignalAbnormal();
    bool IsShowFeedstageWidget();
    bool IsShowEdidSetButton();
    bool IsShowNetPkgLenButton();
    bool IsShowNetworkSetButton();
    bool IsShowVsyncDelayButton();
    bool IsShowScreenColorAndBrtButton();
    bool IsShowColorSpaceButton();
    bool IsShow3DLUTButton();
    bool IsShowFrameRemappingButton();
    bool IsShowSplitNetPort();
    bool IsShowLowLatencyBoard();
    bool IsShowColorCubeLabel();
    bool IsShowColorCurveLabel();
    bool IsShowInputAudioButton();
    bool IsShowVirtualPix();
    bool IsShowPrcWorkMode();
    bool IsShowFiberWorkMode();
    bool IsShowPeakBrightness();
    bool IsShowVSyncMultiFreqButton();
    bool IsSupportColorTempFLag();
    bool IsShowLightAdjWidget();
    bool IsShowColorAdjWidget();
    bool IsShowPictureAdjWidget();
    bool IsShowTestModeWidget();
    bool IsShowFreezeBlackWidget();
    bool IsShowInputRange();
    bool IsShowLowLatency();
    bool IsShowRecoverFactoryButton();
    EHDRLabel HDRLabelSelected(int senderIndex);
    EHDRLabel HDRLabelSelect();

    class CGarbo {
    public:
        ~CGarbo();
    };

private:
    template <class F>
    bool AnyOnline(F feature);
    template <class F>
    bool SingleOnline(F feature);
    template <class F>
    bool AllOnline(F feature, bool inputTest = true);
    void RefreshAt(int position);

    QList<CBaseWidget*> m_widgets;
    CControlTreeView* m_pTreeView = nullptr;
};
