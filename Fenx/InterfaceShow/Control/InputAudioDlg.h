#pragma once
// Where the selected senders take their audio from (automatic choice, the
// embedded audio of a video input or the separate audio input) and their
// volume; every change is sent at once. The dialog reads from the first
// selected online sender, taken when it opens.
#include <QVector>

#include "ControlExport.h"
#include "CustomDialog.h"
#include "SenderParam.h"

class CCustomComboBox;
class CCustomSpinBox;
class QLabel;
class QMenu;
class QSlider;

class CONTROL_EXPORT CInputAudioDlg : public CCustomDialog {
    Q_OBJECT
public:
    explicit CInputAudioDlg(QWidget* parent);

    // Source type of the separate audio input.
    static constexpr int kAudioInput = 240;
    static constexpr int kMaxVolume = 15;

    void InitControl();
    void InitControlConnect();
    void UpdateInputAudio(int senderIndex);
    void SetInputAudioStatus();
    void SetVolumeControlStatus();
    void OnComboSeled(int sourceIndex);
    void SendData();

    int ReadingSender() const { return m_nSenderIndex; }
    const QVector<SSignalPosInfo>& Sources() const { return m_sources; }
    CCustomComboBox* SourceBox() const { return m_pSource; }
    QMenu* SourceMenu() const { return m_pMenu; }
    QLabel* VolumeLabel() const { return m_pVolumeLabel; }
    QSlider* Slider() const { return m_pSlider; }
    CCustomSpinBox* SpinBox() const { return m_pSpin; }

private:
    // The name of a video input of the list, as the menu shows it.
    QString SourceName(int sourceIndex) const;
    // The targets' count: -1 for all senders (a null list), 0 for none.
    int Targets(QVector<int>& list) const;

    int m_nSenderIndex = -1;
    QVector<SSignalPosInfo> m_sources;
    QLabel* m_pSourceLabel = nullptr;
    CCustomComboBox* m_pSource = nullptr;
    QMenu* m_pMenu = nullptr;
    QLabel* m_pVolumeLabel = nullptr;
    QSlider* m_pSlider = nullptr;
    CCustomSpinBox* m_pSpin = nullptr;
};
