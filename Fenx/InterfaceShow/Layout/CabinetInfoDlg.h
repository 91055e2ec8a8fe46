#pragma once
// Summary of a set of cabinets: how many, of which types, their resolution,
// size and voltage, and the total power and weight. Collected once, when the
// dialog is built.
#include <QList>
#include <QString>

#include "CustomDialog.h"
#include "LayoutExport.h"
#include "MD5.h"

class CTile;
class CTileSet;
class QLineEdit;

class LAYOUT_EXPORT CCabinetInfoDlg : public CCustomDialog {
    Q_OBJECT
public:
    // One cabinet type of the summary; the eight values from width to
    // maximum voltage are the record of the type's parameter file.
    struct SProductInfo {
        SMD5 typeId;
        QString name;
        int width = 0;
        int height = 0;
        float weight = 0;
        float power = 0;
        float physicalWidth = 0;
        float physicalHeight = 0;
        float voltageMin = 0;
        float voltageMax = 0;
        int count = 1;
    };

    // scope: 255 every port of the current sender, -1 the selected cabinets
    // of the current port, 0 and above the whole current port, below -1
    // nothing.
    CCabinetInfoDlg(int scope, QWidget* parent);

    bool GetCabinetInfo();
    bool GetCabinetInfoFromTileSet(CTileSet tiles);
    bool AddTypeInfo(CTile* tile);
    void ShowCabinetInfo();
    // 7 accepts; other ids do nothing.
    void ButtonClicked(int id);

    int GetTotalCount() const { return m_nTotalCount; }
    const QList<SProductInfo>& GetTypeList() const { return m_typeList; }
    // The seven fields in order: count, type, resolution, size, voltage,
    // total power, total weight.
    QList<QLineEdit*> Fields() const { return m_fields; }

private:
    void InitControl();
    void InitStyle();
    void SetControlRect();

    int m_nScope = -2;
    int m_nTotalCount = 0;
    QList<SProductInfo> m_typeList;
    QList<class QLabel*> m_labels;
    QList<QLineEdit*> m_fields;
    class QPushButton* m_pOk = nullptr;
};
