#pragma once
// Joins DVI inputs of a Lorvenne Pro processor into one mosaic (1x2, 2x1
// over dual link, 2x2 over single link) and sets the signal format those
// inputs offer; confirm writes the grouping when it changed, then the
// format to every input of the mosaic when it changed or the mosaic grew.
#include <QMap>

#include "CustomDialog.h"
#include "EdidData.h"
#include "FeedstageExport.h"
#include "HwProcessorVParts.h"

class CCustomComboBox;
class CCustomSpinBox;
class CEdidConfig;
class CMosaicView;
class QAction;
class QLabel;
class QPushButton;
class QToolButton;

// Whether two groupings differ in any field the processor keeps, entries
// included.
FEEDSTAGE_EXPORT bool operator!=(const SInputVideoGrouping& a, const SInputVideoGrouping& b);

class FEEDSTAGE_EXPORT CVideoMosaicLorvenneProDlg : public CCustomDialog {
    Q_OBJECT
public:
    explicit CVideoMosaicLorvenneProDlg(QWidget* parent = nullptr);
    ~CVideoMosaicLorvenneProDlg() override;

    void InitControl();
    void SetControlRect();
    void ControlDataInit();
    void SetControlStatus(bool init);
    void SetConnection();
    QString GetTextByID(int id) const;

    QLabel* Label(int id) const { return m_mapLabel.value(id); }
    QToolButton* ToolButton(int id) const { return m_mapToolButton.value(id); }
    CMosaicView* MosaicView() const { return m_mapMosaicView.value(8); }
    CCustomComboBox* ComboBox(int id) const { return m_mapComboBox.value(id); }
    CCustomSpinBox* SpinBox(int id) const { return m_mapSpinBox.value(id); }
    QPushButton* PushButton(int id) const { return m_mapPushButton.value(id); }
    QAction* Action(int id) const { return m_mapAction.value(id); }
    const SEdidData& EdidData() const { return m_edidData; }

private:
    void OnPreset(int id);
    void OnArrangement(int rows, int columns);
    void OnField(int id, double value);
    void Recalculate();
    void Save();

    QMap<int, QLabel*> m_mapLabel;
    QMap<int, QToolButton*> m_mapToolButton;
    QMap<int, CMosaicView*> m_mapMosaicView;
    QMap<int, CCustomComboBox*> m_mapComboBox;
    QMap<int, CCustomSpinBox*> m_mapSpinBox;
    QMap<int, QPushButton*> m_mapPushButton;
    QMap<int, QAction*> m_mapAction;
    SInputVideoGrouping m_oriGrouping;
    SInputVideoGrouping m_curGrouping;
    int m_nOriWidth = 0;
    int m_nOriHeight = 0;
    int m_nOriRate = 0;
    int m_nCurWidth = 0;
    int m_nCurHeight = 0;
    int m_nCurRate = 0;
    SEdidData m_edidData;
    CEdidConfig* m_edidConfig = nullptr;
};
