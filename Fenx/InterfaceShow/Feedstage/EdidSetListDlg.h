#pragma once
// Chooses the signal format one processor input offers (or the output
// format of the current screen group): the processor's current format, the
// built-in ones for the model and input, and the user's, with add, edit and
// delete of the user's formats. Save writes the chosen one to the input, or
// in output mode hands it to the caller.
#include "CustomDialog.h"
#include "EdidData.h"
#include "FeedstageExport.h"

class CEdidConfig;
class CCustomLabel;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

class FEEDSTAGE_EXPORT CEdidSetListDlg : public CCustomDialog {
    Q_OBJECT
public:
    CEdidSetListDlg(int slotNum, int sourceIndex, bool outputFormat, QWidget* parent = nullptr);
    ~CEdidSetListDlg() override;

    // False, out untouched, while the processor's own format is selected.
    bool GetSelectEdidConfig(SEdidData& out);

    void LoadData();
    void InitControl();
    void InitControlConnect();
    void SetControlStatus();
    void UpdateTreeInfo();
    void UpdateBtnStatus();
    void UpdateRightWidget();
    void AddNewEdid();
    void EditEdid();
    void DeleteSelectEdid();
    void ItemChanged();
    void SaveEdid();

    // Frame rate in hundredths of a hertz for the device.
    static int DeviceRate(const SEdidData& d);

    CEdidConfig* Store() const { return m_pEdidConfig; }
    QTreeWidget* List() const { return m_pList; }
    QToolButton* AddButton() const { return m_pAdd; }
    QToolButton* DeleteButton() const { return m_pDelete; }
    QToolButton* EditButton() const { return m_pEdit; }
    QPushButton* SaveButton() const { return m_pSave; }
    QPushButton* CancelButton() const { return m_pCancel; }
    // Value fields: 0 name, 1 width, 2 height, 3 rate, 4 depth, 5 standard,
    // 6/7 front porch, 8/9 sync width, 10/11 polarity, 12/13 back porch,
    // 14/15 totals, 16 pixel clock.
    QLineEdit* Field(int which) const;
    QCheckBox* FormatBox(int which) const;
    CCustomLabel* FormatLabel() const { return m_pFormatLabel; }

private:
    int CurrentSender() const;
    void FillCurrentFromInput(SEdidData& d);
    void FillCurrentFromGroup(SEdidData& d);
    void ApplyTiming(SEdidData& d, int standard, int customTiming);
    bool IsFormatShown() const;

    int m_nSlotNum;
    int m_nSourceIndex;
    bool m_bOutputFormat;
    CEdidConfig* m_pEdidConfig = nullptr;
    SEdidData m_edidData;
    QTreeWidgetItem* m_pCurItem = nullptr;
    bool m_bFormatPlaced = false;

    QToolButton* m_pAdd = nullptr;
    QToolButton* m_pDelete = nullptr;
    QToolButton* m_pEdit = nullptr;
    CCustomLabel* m_pTitle = nullptr;
    QTreeWidget* m_pList = nullptr;
    QLineEdit* m_pFields[17] = {};
    CCustomLabel* m_pFormatLabel = nullptr;
    QCheckBox* m_pFormats[4] = {};
    QList<QWidget*> m_timingGroup;
    QPushButton* m_pSave = nullptr;
    QPushButton* m_pCancel = nullptr;
};
