/*
 * Declares a dialog that edits one output-mapping model while holding a second one of the same
 * type beside it. The dialog owns both models and the operation object, and that object keeps a
 * bare pointer to the model it works on. The getters lend out the models and widgets without
 * passing on ownership, so the pointers they return must not outlive the dialog.
 */
#pragma once
// The signal-output page of a video processor: places its output ports on
// the output canvas, sets the canvas, its split and the output format all
// ports share, and writes them to the processor's current screen group.
#include <QList>
#include <memory>

#include "CustomDialog.h"
#include "EdidData.h"
#include "FeedstageExport.h"

class CCustomComboBox;
class CCustomLabel;
class CCustomSpinBox;
class CCustomTableWidget;
class CFeedstageScaleDlg;
class CVideoOutSetData;
class CVideoOutSetOperation;
class CVideoOutSetView;
class QLineEdit;
class QMenu;
class QPushButton;
class QToolButton;
// Declared but not defined here, so a caller of BuildEdidRecord, which returns it by value, must
// include its full definition.
struct SVSetGrounpEDID;

// Any field but where the format came from; a NaN rate or clock differs.
FEEDSTAGE_EXPORT bool operator!=(const SEdidData& a, const SEdidData& b);

class FEEDSTAGE_EXPORT CVideoOutSetDlg : public CCustomDialog {
    Q_OBJECT
public:
    explicit CVideoOutSetDlg(QWidget* parent = nullptr);
    // Declared without a body here because the unique_ptr members point to types that are only
    // forward declared. The body belongs where those types are complete.
    ~CVideoOutSetDlg() override;

    void RefreshData();
    void SetControlStatus(int mask);
    bool IsDataCorrect();
    bool SendOutPortData();
    bool SendEdidData();
    void DoSave();

    void BtnClicked(int index);
    void ChangeCanvas();
    void FormatEdit();
    void ChangeCanvasBySplit();
    void OutSplitComboSelect(int index);
    void XChanging();
    void YChanging();

    // Static, so the text can be fetched without a dialog instance.
    static QString GetStyleSheet(int index);
    static QString GetToolTip(int index);
    // The output-format record the processor takes.
    static SVSetGrounpEDID BuildEdidRecord(int group, const SEdidData& format);

    // For unattended checks.
    CVideoOutSetData* Model() const { return m_pData.get(); }
    CVideoOutSetData* SavedModel() const { return m_pSaved.get(); }
    CVideoOutSetOperation* Operation() const { return m_pOperation.get(); }
    CVideoOutSetView* View() const { return m_pView; }
    CCustomTableWidget* Table() const { return m_pTable; }
    // QList::value gives a null pointer for an index outside the list, so callers can probe any
    // index but must check the result.
    QToolButton* ToolButton(int i) const { return m_tools.value(i); }
    QLineEdit* CanvasField() const { return m_pCanvasSize; }
    QLineEdit* FormatField() const { return m_pFormat; }
    CCustomComboBox* SplitCombo() const { return m_pSplitCombo; }
    QPushButton* CanvasBySplitButton() const { return m_pBySplit; }
    CCustomSpinBox* XBox() const { return m_pX; }
    CCustomSpinBox* YBox() const { return m_pY; }
    QPushButton* SaveButton() const { return m_pSave; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void InitControl();
    void InitData();
    void ConnectSignals();
    void Regenerate(int mask);
    bool CheckPorts(bool outCanvas);
    void StartChanging(bool x);

    // Members are destroyed in reverse order, so the operation goes before the models. Keep it
    // declared after them, since it holds a raw pointer to its model.
    std::unique_ptr<CVideoOutSetData> m_pData;
    std::unique_ptr<CVideoOutSetData> m_pSaved;
    std::unique_ptr<CVideoOutSetOperation> m_pOperation;
    bool m_bCopied = false;
    bool m_bUpdatingStart = false;
    bool m_bInX = false;
    bool m_bInY = false;

    QList<QToolButton*> m_tools;
    // The widget pointers start null, so a getter called before its widget is created returns
    // null.
    QLineEdit* m_pCanvasSize = nullptr;
    QPushButton* m_pModifyCanvas = nullptr;
    CFeedstageScaleDlg* m_pHRuler = nullptr;
    CFeedstageScaleDlg* m_pVRuler = nullptr;
    CVideoOutSetView* m_pView = nullptr;
    QLineEdit* m_pFormat = nullptr;
    QPushButton* m_pEditFormat = nullptr;
    CCustomComboBox* m_pSplitCombo = nullptr;
    QMenu* m_pSplitMenu = nullptr;
    QPushButton* m_pBySplit = nullptr;
    CCustomTableWidget* m_pTable = nullptr;
    CCustomLabel* m_pHint = nullptr;
    CCustomSpinBox* m_pX = nullptr;
    CCustomSpinBox* m_pY = nullptr;
    QPushButton* m_pSave = nullptr;
};
