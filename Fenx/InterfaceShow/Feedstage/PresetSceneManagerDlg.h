/*
 * Declares a dialog that holds one scene sheet through a unique_ptr, plus the tree and preview
 * widgets, which take a plain sheet pointer in their constructors and keep it. A sheet handed to
 * either widget must therefore stay alive for as long as the widget may use it. The dialog also
 * keeps plain pointers to its controls and to the cycle thread, and the public accessors lend
 * these out without passing ownership.
 */
#pragma once
// Manages the preset scenes stored in a video processor: lists, renames,
// deletes and loads them, previews the selected one and drives the
// processor's scene cycle.
#include <QGraphicsView>
#include <QList>
#include <QTreeWidget>
#include <cstdint>
#include <memory>

#include "CustomDialog.h"
#include "FeedstageExport.h"
#include "SceneCallPreviewWndData.h"

class CCustomLabel;
class CCustomSpinBoxEx;
class CSceneCallSheetData;
class CSceneCycleDetectThread;
class QCheckBox;
class QGraphicsScene;
class QLineEdit;
class QPushButton;
class QToolButton;

// The scene tree: tracks whether the pointer is on a row's column-2 picture.
class FEEDSTAGE_EXPORT CCustomTreeWidget : public QTreeWidget {
    Q_OBJECT
public:
    CCustomTreeWidget(CSceneCallSheetData* sheet, QWidget* parent = nullptr);
    bool MouseAtColumn2Pic() const { return m_bAtPic; }
    // The remembered row is a plain pointer that does not notice when its item is deleted. Forget
    // it before the tree's items are cleared or removed, or a later comparison or access would use
    // a dead item.
    void ClearRecord() { m_pLast = nullptr; }
    void HoverAt(const QPoint& pos, Qt::KeyboardModifiers mods);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    CSceneCallSheetData* m_pSheet;
    bool m_bAtPic = false;
    QTreeWidgetItem* m_pLast = nullptr;
};

// The selected scene's windows on the processor's canvas.
class FEEDSTAGE_EXPORT CPresetManagerPreView : public QGraphicsView {
public:
    CPresetManagerPreView(QWidget* parent, CSceneCallSheetData* sheet);
    void UpdateItems();
    void GetDataFromVs();
    // The reference points into this view, so it is valid only while the view lives, and its
    // contents can change under a caller who keeps it.
    const CSceneCallPreviewWndData& Windows() const { return m_windows; }

protected:
    // The empty body stops QGraphicsView from scrolling on the wheel. Wheel events arrive
    // accepted, so the parent widget does not scroll either.
    void wheelEvent(QWheelEvent*) override {}

private:
    QGraphicsScene* m_pScene;
    CSceneCallSheetData* m_pSheet;
    CSceneCallPreviewWndData m_windows;
};

class FEEDSTAGE_EXPORT CPresetSceneManagerDlg : public CCustomDialog {
    Q_OBJECT
public:
    explicit CPresetSceneManagerDlg(QWidget* parent = nullptr);
    // Has to be defined where CSceneCallSheetData is a complete type, because the unique_ptr
    // member deletes it and this header only forward-declares it.
    ~CPresetSceneManagerDlg() override;

    void RenameSelectItem();
    void DeleteSelectItem();
    void DeleteAllItems();
    void EnterCycleState();
    void ExchangeCycle();
    void SetAllSelected(bool checked);
    void ValueChange(int value);
    void UpdateSheetSelectStatus();
    void ItemClicked(QTreeWidgetItem* item, int column);

    CSceneCallSheetData* Sheet() const { return m_pSheet.get(); }
    CCustomTreeWidget* Tree() const { return m_pTree; }
    CPresetManagerPreView* Preview() const { return m_pPreview; }
    // QList::value gives null for an index outside the list instead of asserting, so check the
    // result when the index is not known to be valid.
    QToolButton* Tool(int i) const {
        return m_tools.value(i);
    }  // rename, delete, delete all, cycle
    QPushButton* StartButton() const { return m_pStart; }
    QCheckBox* SelectAllBox() const { return m_pSelectAll; }
    CCustomSpinBoxEx* IntervalBox() const { return m_pInterval; }
    QLineEdit* IntervalShow() const { return m_pIntervalShow; }
    CSceneCycleDetectThread* Thread() const { return m_pThread; }
    int SelectedRow() const { return m_nSelected; }
    int CheckedRows() const { return m_nChecked; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void LoadData();
    void InitControl();
    void InitControlConnect();
    void SetControlStatus();
    void SetItemStatus(QTreeWidgetItem* item, int row);
    void UpdateSelectAllState();
    void SendCycleList();
    void ItemSelectChanged();
    void ItemDataChanged(QTreeWidgetItem* item, int column);
    void Finish();
    void TellUnconfirmed(uint32_t rc);
    void ConfirmChange();
    int Sender() const;
    int Group() const;
    void StartThread();
    void StopThread();

    // Members are destroyed before the QWidget base class deletes child widgets, so a child's
    // teardown code must not reach for this sheet.
    std::unique_ptr<CSceneCallSheetData> m_pSheet;
    int m_nSelected = 0;
    // A QTreeWidget deletes the items it holds. Pointers kept here to such items must be dropped
    // whenever the tree is cleared.
    QList<QTreeWidgetItem*> m_items;
    int m_nChecked = 0;
    CSceneCycleDetectThread* m_pThread = nullptr;
    bool m_bChanging = false;
    // An interval sent whose change has not been asked about yet.
    bool m_bIntervalUnconfirmed = false;
    QString m_strAccepted;

    QList<QToolButton*> m_tools;
    QCheckBox* m_pSelectAll = nullptr;
    CCustomLabel* m_pHeaders[3] = {};
    CCustomTreeWidget* m_pTree = nullptr;
    CPresetManagerPreView* m_pPreview = nullptr;
    QLineEdit* m_pIntervalShow = nullptr;
    CCustomSpinBoxEx* m_pInterval = nullptr;
    QPushButton* m_pStart = nullptr;
    QWidget* m_pBottom = nullptr;
};
