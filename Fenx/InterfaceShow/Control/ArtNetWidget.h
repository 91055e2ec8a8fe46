#pragma once
// The Art-Net and DMX page: which of brightness, colour, colour temperature
// and test mode the sender takes from DMX512 channels, on which channels
// and over which value ranges, and the Art-Net port address; one save
// writes it all to the device.
#include <QList>

#include "BaseWidget.h"
#include "ControlExport.h"

class CCustomSpinBox;
class CCustomSpinBoxEx;
class CCustomSwitchButton;
class QPushButton;
class QTableWidget;
struct SHwSenderDMX;

class CONTROL_EXPORT CArtNetWidget : public CBaseWidget {
    Q_OBJECT
public:
    explicit CArtNetWidget(QWidget* parent);

    void RefreshWindow() override;
    void SetControlStatus();
    void DealSwitchButtons(int row);
    void DealMaxMinValue(int row);
    void DealSaveButton();
    // The device record of the page's values for the current device set.
    void FillRecord(SHwSenderDMX& dmx) const;

    QTableWidget* AddressTable() const { return m_pAddress; }
    QTableWidget* ChannelTable() const { return m_pTable; }
    CCustomSpinBox* NetBox() const { return m_pNet; }
    CCustomSpinBox* SubNetBox() const { return m_pSubNet; }
    CCustomSpinBox* UniverseBox() const { return m_pUniverse; }
    CCustomSwitchButton* Switch(int i) const { return m_switches.value(i); }
    CCustomSpinBoxEx* ChannelBox(int i) const { return m_channels.value(i); }
    CCustomSpinBoxEx* MinBox(int i) const { return m_mins.value(i); }
    CCustomSpinBoxEx* MaxBox(int i) const { return m_maxs.value(i); }
    QPushButton* SaveButton() const { return m_pSave; }
    int SenderIndex() const { return m_nIndex; }

private:
    void InitControl();
    void InitAddressWidget();
    void InitTableWidget();
    void SetControlRect();
    void SetConnection();
    void EnableRow(int channel, bool on);
    bool Locked() const;

    int m_nIndex = 0;
    bool m_bDMX = false;
    QTableWidget* m_pAddress = nullptr;
    QTableWidget* m_pTable = nullptr;
    CCustomSpinBox* m_pNet = nullptr;
    CCustomSpinBox* m_pSubNet = nullptr;
    CCustomSpinBox* m_pUniverse = nullptr;
    QList<CCustomSwitchButton*> m_switches;
    QList<CCustomSpinBoxEx*> m_channels;
    QList<CCustomSpinBoxEx*> m_mins;
    QList<CCustomSpinBoxEx*> m_maxs;
    QPushButton* m_pSave = nullptr;
};
