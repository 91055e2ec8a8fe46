#pragma once
// Joins two inputs of a processor into one input mosaic: the first input,
// its partner from the logic, side by side or stacked, and the size of one
// signal; OK writes the processor's grouping record.
#include "CustomDialog.h"
#include "FeedstageExport.h"
#include "HwProcessorVParts.h"

class CCustomComboBox;
class CCustomLabel;
class CCustomSpinBox;
class CMosaicView;
class QMenu;
class QPushButton;
class QToolButton;
struct SSignalPosInfo;

class FEEDSTAGE_EXPORT CVideoMosaicDlg : public CCustomDialog {
    Q_OBJECT
public:
    explicit CVideoMosaicDlg(QWidget* parent = nullptr);

    // The tree's mosaic command for a processor: refused while it is
    // offline; re-reads the boards and refreshes the page afterwards.
    static int Open(QWidget* parent, int sender);

    // One signal holds at most this many pixels (2048 x 1080).
    static constexpr int kMaxSignalPixels = 2211840;

    // The grouping record's figures, as the processor lays them out.
    struct SFigures {
        uint32_t totalWidth = 0, totalHeight = 0, signalWidth = 0, signalHeight = 0;
        int rowCount = 0, columnCount = 0;
    };
    static SFigures FiguresOf(const SInputVideoGrouping& g);
    static void SetFigures(SInputVideoGrouping& g, const SFigures& f);
    static QRect RectOf(const SGroupingInterface& in);
    static void SetRect(SGroupingInterface& in, const QRect& r);

    void InitControl();
    void SetControlRect();
    void SetControlStatus();
    void SetConnection();

    QToolButton* Button2x1() const { return m_pBtn2x1; }
    QToolButton* Button1x2() const { return m_pBtn1x2; }
    CCustomSpinBox* WidthSpin() const { return m_pWidthSpin; }
    CCustomSpinBox* HeightSpin() const { return m_pHeightSpin; }
    CCustomComboBox* SignalCombo() const { return m_pSignalCombo; }
    QMenu* SignalMenu() const { return m_pMenu; }
    CMosaicView* MosaicView() const { return m_pMosaicView; }
    CCustomLabel* TotalSizeLabel() const { return m_pTotalSizeLabel; }
    QPushButton* OkButton() const { return m_pOkBtn; }

private:
    void OnSize(bool width);
    void OnSignalChosen(const SSignalPosInfo& candidate);
    void RefreshTotal();
    void Save();

    QToolButton* m_pBtn2x1 = nullptr;
    QToolButton* m_pBtn1x2 = nullptr;
    CCustomSpinBox* m_pWidthSpin = nullptr;
    CCustomSpinBox* m_pHeightSpin = nullptr;
    CCustomComboBox* m_pSignalCombo = nullptr;
    QMenu* m_pMenu = nullptr;
    CMosaicView* m_pMosaicView = nullptr;
    CCustomLabel* m_pTotalSizeLabel = nullptr;
    QPushButton* m_pOkBtn = nullptr;
    SInputVideoGrouping m_groupingInfo;  // zero until read
    int m_lastHeight = 64;
    int m_lastWidth = 64;
};
