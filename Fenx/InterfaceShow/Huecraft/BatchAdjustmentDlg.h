#pragma once
// The multi-batch adjustment dialog: the selected receiving cards sorted into
// batches of equal original primaries, their gamuts and one common target on
// the chromaticity chart, the target typed, dragged or computed, and each
// batch's coefficients written into its cards.
#include <QList>

#include "BatchInfoManagement.h"
#include "CustomDialog.h"
#include "HuecraftExport.h"

class CCustomProgressbar;
class CChromaGamutInterpolation;
class CChromaticityDlgWnd;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class HUECRAFT_EXPORT CBatchAdjustmentDlg : public CCustomDialog {
    Q_OBJECT
public:
    static constexpr int kTargetKey = 2147483647;

    explicit CBatchAdjustmentDlg(QWidget* parent);
    ~CBatchAdjustmentDlg() override;

    CBatchInfoManagement& Management() { return m_batchManagement; }
    CChromaticityDlgWnd* GetChart() const { return m_pChromaWnd; }
    QListWidget* GetBatchList() const { return m_pBatchList; }
    QDoubleSpinBox* GetSpinBox(int i) const { return m_spinBoxes.value(i); }
    QLineEdit* GetLineEdit(int i) const { return m_lineEdits.value(i); }
    bool IsEditError(int i) const { return i >= 0 && i < 9 && m_bEditError[i]; }
    int CurrentBatch() const { return m_nCurBatch; }

public slots:
    void EditSlots(int index);
    void PushButtonSlots(int button);
    void ChangeWndPosition(int group, int point, bool& accepted);
    void ItemChange();

private:
    void GetBatchInfo();
    void InitControl();
    void SetControlRect();
    void SetControlConnect();
    void SetOriginalValue();
    void SetDestValue();
    void RefreshCIEWnd();
    void RefreshControl();
    // The detection before it runs beside bar when one is given.
    uint32_t SaveData(SBatchInfo* batch, int sender, int port, int receiver,
                      CCustomProgressbar* bar = nullptr);
    void TargetPointsToChart();
    void ClearErrors();

    bool m_bUpdating = false;
    bool m_bEditError[9] = {};
    int m_nCurBatch = 0;
    CChromaGamutInterpolation* m_pCIEPolygon = nullptr;
    CBatchInfoManagement m_batchManagement;
    CChromaticityDlgWnd* m_pChromaWnd = nullptr;
    QList<QLineEdit*> m_lineEdits;
    QList<QDoubleSpinBox*> m_spinBoxes;
    QList<QLabel*> m_labels;
    QListWidget* m_pBatchList = nullptr;
    QPushButton* m_pAutoCalcBtn = nullptr;
    QPushButton* m_pSaveBtn = nullptr;
};
