#pragma once
// The sender's network settings: automatic address, IP address, mask and
// gateway, checked before they are sent; after a setting the dialog waits
// for the sender to take its new address, finds the device set that holds
// it and detects the senders again.
#include <cstdint>

#include "ControlExport.h"
#include "CustomDialog.h"

class CCustomIPEdit;
class QCheckBox;
class QLabel;
class QPushButton;

class CONTROL_EXPORT CSettingIPAddrDlg : public CCustomDialog {
    Q_OBJECT
public:
    CSettingIPAddrDlg(int senderIndex, QWidget* parent);

    // Whether the mask's ones are all above its zeros.
    static bool IsCorrectSubnet(uint32_t mask);
    // The other of the two address forms: the byte order reversed.
    static uint32_t SwapOrder(uint32_t address);

    void SetControlStatus();
    void CheckIPAddress();
    void DealConfirm();

    int SenderIndex() const { return m_nSenderIndex; }
    QCheckBox* AutoBox() const { return m_pAutoBox; }
    CCustomIPEdit* AddressEdit() const { return m_pAddress; }
    CCustomIPEdit* MaskEdit() const { return m_pMask; }
    CCustomIPEdit* GatewayEdit() const { return m_pGateway; }
    QPushButton* OkButton() const { return m_pOk; }
    QPushButton* CancelButton() const { return m_pCancel; }

private:
    void InitControl();
    void SetControlRect();
    void SetConnection();
    void OnAutoClicked(bool checked);
    void EnableAddressRows();
    // Shows the message of the first check the entered values fail.
    bool PassesChecks(uint32_t address, uint32_t mask);
    void SendAndRedetect(uint32_t address, uint32_t mask, uint32_t gateway);

    QCheckBox* m_pAutoBox = nullptr;
    QLabel* m_pAddressLabel = nullptr;
    QLabel* m_pMaskLabel = nullptr;
    QLabel* m_pGatewayLabel = nullptr;
    CCustomIPEdit* m_pAddress = nullptr;
    CCustomIPEdit* m_pMask = nullptr;
    CCustomIPEdit* m_pGateway = nullptr;
    QPushButton* m_pOk = nullptr;
    QPushButton* m_pCancel = nullptr;

    int m_nSenderIndex = -1;
    bool m_bAutoGetIP = false;
    // As read at opening, first octet in the least significant byte.
    uint32_t m_nIPAddr = 0;
    uint32_t m_nSubnetMask = 0;
    uint32_t m_nGateway = 0;
    uint32_t m_nCurIPAddr = 0;
};
