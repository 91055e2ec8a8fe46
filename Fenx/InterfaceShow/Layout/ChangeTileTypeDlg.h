#pragma once
// Picks another cabinet type for the selected cabinets of the current port:
// the cabinets' size, the library's types in a drop-down menu (and the way
// into the type manager), the chosen type's size; OK registers the type's
// parameter file in the project and closes with 1.
#include <QSize>

#include "CustomDialog.h"
#include "LayoutExport.h"

class CCustomComboBox;
class CProduct;
class QAction;
class QLabel;
class QMenu;
class QPushButton;

class LAYOUT_EXPORT CChangeTileTypeDlg : public CCustomDialog {
    Q_OBJECT
public:
    explicit CChangeTileTypeDlg(QWidget* parent);

    void ComboBoxSelect(QAction* action);
    // 1 OK, 2 cancel.
    void ButtonClicked(int id);

    // Owned by the library; null until a type is chosen.
    CProduct* GetProduct() const { return m_pProduct; }
    QSize GetCabinetSize() const { return m_cabinetSize; }
    QMenu* Menu() const { return m_pMenu; }
    CCustomComboBox* TypeButton() const { return m_pCombo; }
    QLabel* CabinetSizeLabel() const { return m_pSizeLabel; }
    QLabel* TypeSizeLabel() const { return m_pTypeSizeLabel; }

private:
    void FillMenu();

    QSize m_cabinetSize{-1, -1};
    CProduct* m_pProduct = nullptr;
    QLabel* m_pSizeLabel = nullptr;
    QLabel* m_pTypeSizeLabel = nullptr;
    CCustomComboBox* m_pCombo = nullptr;
    QMenu* m_pMenu = nullptr;
    QAction* m_pManage = nullptr;
    QPushButton* m_pOk = nullptr;
    QPushButton* m_pCancel = nullptr;
};
