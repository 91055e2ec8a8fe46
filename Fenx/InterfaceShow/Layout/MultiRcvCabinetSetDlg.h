/*
 * Holds the state that the wizard's pages share: the grid size, the routing order and the
 * fixed-direction flag, together with the widgets that show them. LayoutSelect and mousePressEvent
 * change the order, RefreshRectView then asks for a repaint, and paintEvent draws cells and links
 * afresh through DrawLineArea. CalcDrawRect has to run after the grid size changes and before
 * CellRects is used, because the cells are measured from m_drawRect. An order saved with an edited
 * cabinet must pass SavedOrderFits before it replaces the current one.
 */
#pragma once
// Three-page wizard that defines (or edits) a cabinet type holding several
// receiving cards of one single-receiver type: the type and the card grid,
// the routing order through the grid, then name, weight, power and voltage.
// Confirming writes "<name>.rcvbp" through the receiver logic.
#include <QColor>
#include <QList>
#include <QRect>
#include <QString>
#include <cstdint>

#include "CustomDialog.h"
#include "LayoutExport.h"
#include "MD5.h"

class QLabel;
class QLineEdit;
class QMenu;
class QPainter;
class QPushButton;
class QToolButton;
class QWidget;
class CCustomComboBox;
class CCustomGroupBox;
class CCustomLabel;
class CCustomSwitchButton;
class CProduct;
class CProductDirectory;
struct SHwRcvInCabinetInfo;

class LAYOUT_EXPORT CMultiRcvCabinetSetDlg : public CCustomDialog {
    Q_OBJECT
public:
    // Buttons 0 to 3 serve a 2 x 2 grid without fixed direction, 4 to 11 the fixed-direction
    // layouts. ApplyTopology has one table entry per button, so the count and that table change
    // together.
    static constexpr int kTopologyButtons = 12;

    CMultiRcvCabinetSetDlg(QWidget* parent, const QString& targetFolder);

    void InitProduct(const QString& path);
    QString GetFilePath() const { return m_strFilePath; }
    QString GetTypeName() const { return m_strTypeName; }

    void TravelLoad(CProductDirectory& folder, QMenu& menu, QWidget* parent, bool showMulti,
                    bool showSingle);
    static bool IsExistProduct(CProductDirectory& folder);
    void CalcDrawRect(int columns, int rows);
    static void SetToolTipText(QToolButton* button, int kind, int index);
    void RefreshRectView();
    void DrawLineArea(QPainter& painter);

    // What the pages show, for the page's owner and its tests.
    int Step() const { return m_nStep; }
    // May hold fewer entries than the grid has cells, after a clear or while a 2 x 2 grid is still
    // being clicked together.
    QList<int> RoutingOrder() const { return m_order; }
    QRect DrawRect() const { return m_drawRect; }
    bool IsFixedDirection() const { return m_bFixed; }
    // Cell rectangles in the drawing area, index column x rows + row.
    QList<QRect> CellRects() const;
    CCustomLabel* DrawArea() const { return m_pDrawArea; }
    CCustomComboBox* ModelButton() const { return m_pModelBtn; }
    CCustomComboBox* ArrangeButton() const { return m_pArrangeBtn; }
    QMenu* ModelMenu() const { return m_pModelMenu; }
    QToolButton* ClearButton() const { return m_pClearBtn; }
    QToolButton* TopologyButton(int i) const { return m_pTopologyBtn[i]; }
    CCustomSwitchButton* FixedSwitch() const { return m_pFixedSwitch; }
    QLabel* TopologyLabel() const;
    QLineEdit* NameEdit() const { return m_pNameEdit; }
    QLineEdit* WeightEdit() const { return m_pWeightEdit; }
    QLineEdit* PowerEdit() const { return m_pPowerEdit; }
    QLineEdit* LowVoltageEdit() const { return m_pLowEdit; }
    QLineEdit* HighVoltageEdit() const { return m_pHighEdit; }
    QPushButton* PreviousButton() const { return m_pPrevBtn; }
    QPushButton* NextButton() const { return m_pNextBtn; }

public slots:
    void ComboBoxSelect(int id, int type);
    // Id 3 flips the fixed-direction switch, 4 clears the order, 5 applies buttons 0 to 3 and 6
    // applies buttons 4 to 11. Other pairs are ignored.
    void LayoutSelect(int id, int type);
    void ButtonClicked(int type);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void InitControl();
    void InitStyle();
    void InitControlConnect();
    void SetControlRect();
    void RefreshWindow();
    void ShowRoutingPage();
    void Browse();
    void ShowChosen();
    bool CheckRepeatType();
    QString MakeRcvBpFile();
    bool CopyInto(const QString& source, const QString& target) const;
    bool IsTypeInUse(const SMD5& md5) const;
    void RemoveEditedEntry();
    bool SavedOrderFits() const;
    void ApplyTopology(int button);

    int m_nStep = 0;
    // One flag per page. ShowRoutingPage clears entry 1, so that a 2 x 2 grid takes the saved
    // order once and later visits keep the user's clicks.
    bool m_bFirstShown[3] = {true, true, true};
    QColor m_cellFill{0xFC, 0x78, 0x00};
    QColor m_cellLine{0xFC, 0xC4, 0x08};
    QColor m_linkColour{0xFB, 0xE4, 0x0B};
    // Both corners are inclusive, so this is 420 x 210, the size for the default grid of two
    // columns and one row.
    QRect m_drawRect{QPoint(0, 0), QPoint(419, 209)};
    QString m_strFilePath;
    CProduct* m_pChosen = nullptr;
    bool m_bFixed = false;
    uint8_t m_nColumns = 2;
    uint8_t m_nRows = 1;
    // The position is the step in the route, the value the cell as column x rows + row. On a 2 x 2
    // grid {0, 2, 3, 1} goes top left, top right, bottom right, bottom left.
    QList<int> m_order;
    QString m_strTypeName;
    QString m_strRecordedRcvFile;
    QString m_strRecordedRcvFileCheck;
    float m_fWeight = 0, m_fPower = 0, m_fLowVoltage = 0, m_fHighVoltage = 0;
    QString m_strEditedPath;
    // Has room for ten cells; SavedOrderFits refuses a larger grid before it reads from here.
    uint8_t m_savedOrder[10] = {};
    uint8_t m_nSavedColumns = 0;
    uint8_t m_nSavedRows = 0;
    QString m_strTargetFolder;

    CCustomGroupBox* m_pInfoBox = nullptr;
    CCustomGroupBox* m_pBasicBox = nullptr;
    QWidget* m_pRoutingPanel = nullptr;
    CCustomLabel* m_pModelLabel = nullptr;
    CCustomLabel* m_pCountLabel = nullptr;
    CCustomComboBox* m_pModelBtn = nullptr;
    CCustomComboBox* m_pArrangeBtn = nullptr;
    QMenu* m_pModelMenu = nullptr;
    QMenu* m_pArrangeMenu = nullptr;
    CCustomLabel* m_pTopologyLabel = nullptr;
    CCustomLabel* m_pFixedLabel = nullptr;
    CCustomSwitchButton* m_pFixedSwitch = nullptr;
    QToolButton* m_pClearBtn = nullptr;
    QToolButton* m_pTopologyBtn[kTopologyButtons] = {};
    CCustomLabel* m_pDrawArea = nullptr;
    CCustomLabel* m_pBasicLabels[5] = {};
    CCustomLabel* m_pTildeLabel = nullptr;
    QLineEdit* m_pNameEdit = nullptr;
    QLineEdit* m_pWeightEdit = nullptr;
    QLineEdit* m_pPowerEdit = nullptr;
    QLineEdit* m_pLowEdit = nullptr;
    QLineEdit* m_pHighEdit = nullptr;
    QPushButton* m_pPrevBtn = nullptr;
    QPushButton* m_pNextBtn = nullptr;
    QPushButton* m_pCancelBtn = nullptr;
};
