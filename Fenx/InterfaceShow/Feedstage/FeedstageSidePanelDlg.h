/*
 * Declares a panel widget that works from one shared record, m_info. RefreshSignalArea fetches
 * that record and sets button states from it, while UpdateSignalSelArea creates the grid's widgets
 * from what the record already holds. The two walk the cells in the same order, so the grid has to
 * be rebuilt when the record's layout changes, or states land on the wrong buttons. User choices
 * arrive in the On... slots, go on to the logic and data modules, and are reported to the outside
 * through two signals.
 */
#pragma once
// The video-source page's side panel: VSync lock, the signal grid with its
// input buttons, HDMI/DP switches and direct output, the fade groups, the
// sub-picture opacity and the selected window's position and size.
#include <QList>
#include <QPair>
#include <QRect>
#include <QWidget>

#include "FeedstageDefine.h"
#include "FeedstageExport.h"

#include "CustomLabel.h"
#include "CustomLayerItem.h"

class CCustomComboBox;
class CCustomLabel;
class CCustomScrollArea;
class CCustomSpinBox;
class CFeedstageSelectWidget;
class CRowSignalWidget;
class QAction;
class QButtonGroup;
class QCheckBox;
class QGridLayout;
class QGroupBox;
class QLayout;
class QMenu;
class QPushButton;
class QSlider;
class QToolButton;
class QVBoxLayout;

class FEEDSTAGE_EXPORT CFeedstageSidePanelDlg : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 462;
    static constexpr int kFoldedWidth = 18;
    // The values serve as indexes into m_pWndBox and as bit numbers in m_typedBoxes, so they must
    // start at 0 without gaps. A further value needs a larger array.
    enum EWndBox { eX = 0, eY, eWidth, eHeight };

    explicit CFeedstageSidePanelDlg(QWidget* parent = nullptr);
    ~CFeedstageSidePanelDlg() override;

    // Returns the live record, not a snapshot: RefreshSignalArea overwrites it in place. Copy it
    // first when old and new contents are to be compared.
    const SVSSidePanelInfo& Info() const { return m_info; }

    // Whether two records describe the same signal-selection grid; what
    // only changes the buttons' states is left out.
    static bool IsSignalSelInfoEqual(const SVSSidePanelInfo& a, const SVSSidePanelInfo& b);
    // Style of an input button: a folder gives the fold-bar buttons' style,
    // else the picture comes from the draw type and the look from the
    // states (addable, switchable, the selected window's own input).
    static QString GetBtnStyleSheet(int type, const QString& folder, bool enabled, bool switchable,
                                    bool current);
    static QString InputButtonStyle(const QString& folder, bool enabled, bool switchable,
                                    bool current);
    static void DeleteAllitemsOfLayout(QLayout* layout);

    void UpdateFadeTransArea();
    void UpdateControlVisible();
    void SetWndFoldExpand(bool fold);
    void GetOnlineAndReadOnlyStatus();
    // Builds from the present m_info and fetches nothing, so the record must be filled beforehand.
    // New input buttons start as neither switchable nor current until RefreshSignalArea has run.
    void UpdateSignalSelArea();
    // Lighter than RefreshSignalArea: it passes on the online flags already in m_info and leaves
    // styles, addable states and group rows alone.
    void UpdateSignalSelBtnStatus();
    void UpdateSignalSelHDMIDPMenuSel();
    void UpdateDirectOutputList();
    void WndEditFinished(EWndBox box);

    // Parts for unattended checks.
    bool IsFolded() const { return m_bFolded; }
    QToolButton* ExpandButton() const { return m_pExpand; }
    QToolButton* CollapseButton() const { return m_pCollapse; }
    QGroupBox* VSyncGroup() const { return m_pVSyncGroup; }
    QGroupBox* SignalGroup() const { return m_pSignalGroup; }
    QGroupBox* FadeTimeGroup() const { return m_pFadeTimeGroup; }
    QGroupBox* FadeGroup() const { return m_pFadeGroup; }
    QGroupBox* BlackFadeGroup() const { return m_pBlackGroup; }
    QGroupBox* OpacityGroup() const { return m_pOpacityGroup; }
    QGroupBox* WndGroup() const { return m_pWndGroup; }
    CCustomComboBox* LockSourceBox() const { return m_pLockBox; }
    CCustomComboBox* FrameRateBox() const { return m_pRateBox; }
    QMenu* LockSourceMenu() const { return m_pLockMenu; }
    QMenu* FrameRateMenu() const { return m_pRateMenu; }
    CCustomLabel* CurrentLockLabel() const { return m_pCurLock; }
    QWidget* FrameRateLabel() const { return m_pRateLabel; }
    QSlider* FadeTimeSlider() const { return m_pFadeSlider; }
    CCustomSpinBox* FadeTimeSpin() const { return m_pFadeSpin; }
    CCustomComboBox* FadeTimeBox() const { return m_pFadeBox; }
    QCheckBox* FadeCheck() const { return m_pFadeCheck; }
    CCustomComboBox* DurationBox() const { return m_pDurationBox; }
    QSlider* DurationSlider() const { return m_pDurationSlider; }
    CCustomSpinBox* DurationSpin() const { return m_pDurationSpin; }
    CCustomComboBox* BlackFadeBox() const { return m_pBlackBox; }
    QSlider* BlackFadeSlider() const { return m_pBlackSlider; }
    CCustomSpinBox* BlackFadeSpin() const { return m_pBlackSpin; }
    QMenu* FadeTimeMenu() const { return m_pFadeMenu; }
    QMenu* DurationMenu() const { return m_pDurationMenu; }
    QMenu* BlackFadeMenu() const { return m_pBlackMenu; }
    QSlider* OpacitySlider() const { return m_pOpacitySlider; }
    CCustomSpinBox* OpacitySpin() const { return m_pOpacitySpin; }
    CCustomLabel* WndTitle() const { return m_pWndTitle; }
    // The index is not checked, so b must be one of the four EWndBox values.
    CCustomSpinBox* WndBox(EWndBox b) const { return m_pWndBox[b]; }
    QCheckBox* KeepAspectBox() const { return m_pKeepAspect; }
    QPushButton* OneToOneButton() const { return m_pOneToOne; }
    CCustomLabel* WarningLabel() const { return m_pWarning; }
    // The button, its menu, the input buttons, the group rows and the switch boxes are deleted and
    // created anew by UpdateSignalSelArea. Don't keep these pointers across a rebuild.
    QPushButton* DirectOutputButton() const { return m_pDirectBtn; }
    QMenu* DirectOutputMenu() const { return m_pDirectMenu; }
    QGridLayout* SignalGrid() const { return m_pSignalGrid; }
    const QList<CFeedstageSelectWidget*>& InputButtons() const { return m_inputButtons; }
    // Holds one entry per grid row, with a null pointer for a row that is not a group, so check an
    // entry before using it.
    const QList<CRowSignalWidget*>& GroupRows() const { return m_groupRows; }
    // The int is the grid row, which is also the index into m_info.hdmiDpCodes.
    const QList<QPair<CCustomComboBox*, int>>& SwitchBoxes() const { return m_switchBoxes; }

public slots:
    void RefreshWindow();
    void RefreshSignalArea();
    void RefreshWndInfoArea();
    void RefreshOthersWnd();
    void UpdateVSyncLockArea();
    void OnGenLockComboBoxSelect(QAction* action);
    void OnVSyncComboBoxSelect(QAction* action);
    // Takes the position by value, so a refresh of m_info during the call cannot change it.
    void OnDirectOutputSelect(SSignalPosInfo pos);
    void OnHdmiDpComboBoxSelect(QAction* action);
    void OnPreserveAspectCheckBoxChecked(int state);
    void OnOneToOneButtonClick();
    void WndDataChange(int what);
    void SetVSyncLockValue();
    void SendTransparentInfo(float transparency);

signals:
    // Passed on from the input buttons and group rows, and also emitted by OnDirectOutputSelect
    // once layer 0 is the selected one.
    void SelectLayerChanged();
    // OnDirectOutputSelect emits this as its last step with a null item, so receivers must not
    // dereference the pointer unchecked.
    void DirectOutputSelected(int action, CCustomLayerItem* item);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Trace(const char* area) const;
    void RefreshWhole();
    int Sender() const;
    uint32_t Model() const;
    void InitControl();
    void InitVSyncGroup();
    void InitFadeGroups();
    void InitWndGroup();
    void InitControlStatus();
    void SetControlConnect();
    void ConnectWndControls();
    void ConnectFadeControls();
    QGroupBox* NewGroup(const QString& title, const QString& style);
    QSize Bounds() const;
    int LinkedPartner(int sel) const;
    void SetAspectRanges(bool on, int sel);
    // Gives the divisor that turns a running cell number into row and column. Code that walks the
    // cells has to use it, since the value depends on m_info.
    int Columns() const;
    // A size change the position throttle dropped is sent again once the
    // throttle's window has passed, so the last change of a burst arrives.
    void ScheduleTrailingSize(const QRect& rect, int sender, int layer);
    void SendTrailingSize();

    bool m_bFolded = false;
    bool m_bRebuildSignalArea = false;
    bool m_bRefreshing = false;
    bool m_bEditing = false;
    // Boxes (bit per EWndBox) the user has typed into since they last
    // finished editing; a refresh leaves such a box alone while it has focus.
    int m_typedBoxes = 0;
    bool m_bTrailPending = false;  // a dropped size change waits to be sent
    bool m_bTrailScheduled = false;
    // SendTrailingSize takes no arguments, so the rectangle is stored together with the sender and
    // layer it was meant for.
    QRect m_trailRect;
    int m_trailSender = -1;
    int m_trailLayer = -1;
    bool m_bOnline = false;
    // Clears the addable and switchable states in RefreshSignalArea and disables the HDMI/DP boxes
    // and the direct output button. The mark of the current input stays.
    bool m_bReadOnly = false;
    bool m_bFadeWriting = false;
    // True while an HDMI/DP switch runs; OnHdmiDpComboBoxSelect ignores further choices until it
    // is cleared.
    bool m_bBusy = false;
    bool m_bWhole = false;  // inside a full refresh or the construction
    // The widget lists below mirror this record by position, so its cell layout and the built grid
    // must stay in step.
    SVSSidePanelInfo m_info;
    QString m_cellLabelStyle;
    QString m_groupStyleA;
    QString m_groupStyleB;
    QString m_sliderStyle;

    CCustomScrollArea* m_pScroll = nullptr;
    QWidget* m_pContent = nullptr;
    QVBoxLayout* m_pMainLayout = nullptr;
    QToolButton* m_pExpand = nullptr;
    CCustomLabel* m_pFoldBar = nullptr;
    QToolButton* m_pCollapse = nullptr;
    QGroupBox* m_pVSyncGroup = nullptr;
    QGroupBox* m_pSignalGroup = nullptr;
    QGroupBox* m_pFadeTimeGroup = nullptr;
    QGroupBox* m_pFadeGroup = nullptr;
    QGroupBox* m_pBlackGroup = nullptr;
    QGroupBox* m_pOpacityGroup = nullptr;
    QGroupBox* m_pWndGroup = nullptr;

    CCustomComboBox* m_pLockBox = nullptr;
    CCustomComboBox* m_pRateBox = nullptr;
    QMenu* m_pLockMenu = nullptr;
    QMenu* m_pRateMenu = nullptr;
    CCustomLabel* m_pCurLock = nullptr;
    CCustomLabel* m_pRateLabel = nullptr;

    QSlider* m_pFadeSlider = nullptr;
    CCustomSpinBox* m_pFadeSpin = nullptr;
    CCustomComboBox* m_pFadeBox = nullptr;
    QCheckBox* m_pFadeCheck = nullptr;
    CCustomComboBox* m_pDurationBox = nullptr;
    QSlider* m_pDurationSlider = nullptr;
    CCustomSpinBox* m_pDurationSpin = nullptr;
    CCustomComboBox* m_pBlackBox = nullptr;
    QSlider* m_pBlackSlider = nullptr;
    CCustomSpinBox* m_pBlackSpin = nullptr;
    QMenu* m_pFadeMenu = nullptr;
    QMenu* m_pDurationMenu = nullptr;
    QMenu* m_pBlackMenu = nullptr;
    QSlider* m_pOpacitySlider = nullptr;
    CCustomSpinBox* m_pOpacitySpin = nullptr;

    CCustomLabel* m_pWndTitle = nullptr;
    CCustomSpinBox* m_pWndBox[4] = {};
    QCheckBox* m_pKeepAspect = nullptr;
    QPushButton* m_pOneToOne = nullptr;
    CCustomLabel* m_pWarning = nullptr;

    // Signal grid.
    QGridLayout* m_pSignalGrid = nullptr;
    QButtonGroup* m_pButtonGroup = nullptr;
    CCustomLabel* m_pHeader = nullptr;
    QPushButton* m_pDirectBtn = nullptr;
    // A child of m_pDirectBtn that dies with it, so the pointer is reset whenever the button is
    // deleted.
    QMenu* m_pDirectMenu = nullptr;
    // Each cell is the parent of the label, button or box inside it. Delete those first, because
    // deleting a cell takes its children along.
    QList<QWidget*> m_cells;
    QList<CCustomLabel*> m_labels;
    QList<CRowSignalWidget*> m_groupRows;
    // Has no gaps for labels or group rows: the refresh methods find a button by counting the
    // input cells outside groups.
    QList<CFeedstageSelectWidget*> m_inputButtons;
    QList<QPair<CCustomComboBox*, int>> m_switchBoxes;
    // Runs parallel to m_switchBoxes, entry by entry. The menus have the panel as parent, so
    // deleting the cells does not remove them.
    QList<QMenu*> m_switchMenus;
    // Only borrowed pointers: a layout is deleted with its cell, so this list is cleared and never
    // deleted through.
    QList<QVBoxLayout*> m_cellLayouts;
};
