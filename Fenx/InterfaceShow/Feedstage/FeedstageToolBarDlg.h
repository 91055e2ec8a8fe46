/*
 * Declares the tool bar widget, which keeps its buttons and its separators in two lists and hands
 * them out by position, next to direct pointers for the zoom box, the label and the menus. The
 * pointers start as null, so an accessor can return null before the controls exist. Split-line
 * requests and layer changes go out as signals, which leaves the receivers free to be wired up
 * elsewhere.
 */
#pragma once
// The tool bar above the video-source canvas: windows, reference lines, the
// output when a signal fails, presets, picture and output settings, the
// canvas mode and the zoom.
#include <QList>
#include <QWidget>

#include "FeedstageDefine.h"
#include "FeedstageExport.h"

class CCustomComboBox;
class CCustomLabel;
class QAbstractButton;
class QButtonGroup;
class QFrame;
class QHBoxLayout;
class QMenu;

class FEEDSTAGE_EXPORT CFeedstageToolBarDlg : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 37;
    static constexpr int kButtonCount = 11;
    // With kButtonCount at 11 the button positions run from 0 to 10, so 11 is the first action
    // number that no button uses.
    enum { eZoomAction = 11 };

    explicit CFeedstageToolBarDlg(QWidget* parent = nullptr);

    void InitControl();
    void SetControlState();
    void RefreshWindow();
    void SetLanguage(bool refresh);
    void ActionSlots(int index);
    void DeleteLayer();
    void DeleteAllLayer();
    void DoScale();
    // The body is empty, so a call has no effect on the button.
    void SetShortCutKey(QAbstractButton*, int) {}
    void SetToolTipText(QAbstractButton* button, int index);

    // The drop-down menus, refilled before they show.
    void OpenAddlayerMenu();
    void OpenSpiltLineMenu();
    void OpenSignalBackupMenu();
    void OpenPresetMenu();
    void AddLayer(SSignalPosInfo input);
    void SetSplitLineShow(bool);
    void SplitlineLayoutSet();
    void ChangeSelectedSplitlinePos();
    void DeleteSelectedSplitline();
    void DeleteAllSplitline();
    void SignalBackupSelected(int mode);
    void SaveToPreset(int slot);
    void ReCallPreset();
    void SaveScene();
    void SceneManage();

    // QList::value returns a null pointer for a position outside the list, so Button(-1) gives
    // nullptr instead of failing; callers have to check the result.
    QAbstractButton* Button(int index) const { return m_buttons.value(index); }
    QFrame* Separator(int index) const { return m_separators.value(index); }
    CCustomComboBox* ZoomBox() const { return m_pZoom; }
    QMenu* ZoomMenu() const { return m_pZoomMenu; }
    CCustomLabel* ModelLabel() const { return m_pModel; }
    QMenu* AddLayerMenu() const { return m_pAddMenu; }
    QMenu* SplitLineMenu() const { return m_pLineMenu; }
    QMenu* SignalBackupMenu() const { return m_pBackupMenu; }
    QMenu* PresetMenu() const { return m_pPresetMenu; }

signals:
    void AddHoriSplitLine();
    void AddVertSplitLine();
    void CloseAddSplitLine();
    void ClearSelectSplitLine();
    void SelectLayerChanged();

private:
    void AddSperator();
    QMenu* NewMenu(int widthStep);
    int Sender() const;

    QHBoxLayout* m_pLayout = nullptr;
    CCustomLabel* m_pLeftImage = nullptr;
    QList<QAbstractButton*> m_buttons;
    QList<QFrame*> m_separators;
    CCustomComboBox* m_pZoom = nullptr;
    QMenu* m_pZoomMenu = nullptr;
    CCustomLabel* m_pModel = nullptr;
    QButtonGroup* m_pModeGroup = nullptr;
    QMenu* m_pAddMenu = nullptr;
    QMenu* m_pLineMenu = nullptr;
    QMenu* m_pBackupMenu = nullptr;
    QMenu* m_pPresetMenu = nullptr;
};
