#pragma once
// "保存箱体参数": writes one cabinet type's receiving-card parameters with a
// chosen gamma to the receiving cards of the selection, the current port,
// the current sender or all senders, after checking that the project's
// cabinets match the cards the senders report.
#include <QList>
#include <QString>
#include <cstdint>

#include "CustomDialog.h"
#include "LayoutExport.h"
#include "MD5.h"

class QDoubleSpinBox;
class QPushButton;
class QSlider;
class CCustomComboBox;
class CCustomGroupBox;
class CCustomLabel;
class CCustomProgressbar;
class CSender;
class CTile;
class CTileSet;

enum ESendTileRange {
    enSendSelected = 0,
    enSendCurPort = 1,
    enSendCurSender = 2,
    enSendAllSender = 3
};

class LAYOUT_EXPORT CSaveRcvParameterDlg : public CCustomDialog {
    Q_OBJECT
public:
    static constexpr uint32_t kMismatch = 0xE0832008;
    static constexpr uint32_t kCancelled = 0xE083101E;
    static constexpr uint32_t kFailure = 0x80000008;

    CSaveRcvParameterDlg(const QString& path, QWidget* parent, ESendTileRange range);
    ~CSaveRcvParameterDlg() override;

    QString GetTypeName(int index) const;
    void RefreshTypeAndGamma();
    bool ErrorCheck();
    uint32_t DoSaveSeleted();
    uint32_t DoSaveCurPort();
    uint32_t DoSaveCurSender();
    uint32_t DoSaveAllSender();
    void ButtonClicked(int button);

    QList<SMD5> Types() const { return m_types; }
    QList<float> Gammas() const { return m_gammas; }
    int CurrentIndex() const { return m_nCurrent; }
    void SetCurrentIndex(int index);
    QSlider* Slider() const { return m_pSlider; }
    QDoubleSpinBox* SpinBox() const { return m_pSpinBox; }
    CCustomLabel* Notice() const { return m_pNotice; }
    CCustomComboBox* TypeButton() const { return m_pTypeBtn; }

private:
    void InitControl();
    void InitStyle();
    void GetValueFromParamFile();
    void InitControlConnect();
    void SetControlRect();
    // The chosen type's file, stored as the dialog's path; false without one.
    bool ChosenFile();
    bool Connected(int sender, int port, const CTile* tile) const;
    uint32_t Write(int sender, int port, QList<int> receivers);
    void OpenProgress();
    // Connection indexes (cards of multi-receiver cabinets) of the set's
    // cabinets of the chosen type.
    QList<int> ChosenReceivers(const CTileSet& tiles, bool cardsOfMulti) const;
    bool HasChosen() const { return m_nCurrent >= 0 && m_nCurrent < m_types.size(); }

    QString m_strPath;
    bool m_bCustom = false;
    ESendTileRange m_range;
    QList<SMD5> m_types;
    QList<float> m_gammas;
    QList<bool> m_custom;
    int m_nCurrent = 0;
    CCustomProgressbar* m_pProgress = nullptr;
    CCustomLabel* m_pModelLabel = nullptr;
    CCustomComboBox* m_pTypeBtn = nullptr;
    CCustomGroupBox* m_pGammaBox = nullptr;
    QSlider* m_pSlider = nullptr;
    QDoubleSpinBox* m_pSpinBox = nullptr;
    CCustomLabel* m_pNotice = nullptr;
    QPushButton* m_pSaveBtn = nullptr;
    CCustomLabel* m_pModelRow = nullptr;
    CCustomLabel* m_pButtonRow = nullptr;
};
