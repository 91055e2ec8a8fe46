/*
 * Declares a dialog that works on two values held by its caller, a name string and a
 * colour-brightness byte, both reached through raw pointers. Handlers for the buttons, the name
 * text, the check box and the scene choice share one state: the preset number, the flags and a
 * table of 128 scenes. Accessors hand out the child widgets and the number without changing that
 * state.
 */
#pragma once
// Saves the current output of the current sender as a numbered preset; on a
// video-processor set, as one of its 128 preset scenes.
#include "CustomDialog.h"
#include "FeedstageExport.h"

class CCustomComboBox;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

class FEEDSTAGE_EXPORT CVideoSavePresetDlg : public CCustomDialog {
    Q_OBJECT
public:
    CVideoSavePresetDlg(QString* name, int preset, unsigned char* colorBright,
                        QWidget* parent = nullptr);

    void OnOkPushButtonClicked();
    void OnCancelPushButtonClicked() { done(0); }
    void OnPresetNameEditTextChanged(const QString& text);
    void OnSaveColorBrightCheckBoxClick(int state);
    void SelectScene(int preset);

    QLineEdit* NameEdit() const { return m_pName; }
    QCheckBox* ColorBox() const { return m_pColor; }
    QLabel* Warning() const { return m_pWarning; }
    QLabel* Caption() const { return m_pCaption; }
    QPushButton* OkButton() const { return m_pOk; }
    int Preset() const { return m_nPreset; }

private:
    struct SScene {
        int number = -1;
        bool valid = false;
        QString name;
    };
    void InitSceneInfo();
    void InitControl();
    void InitControlConnect();
    void SetSceneEditName();
    void UpdateHeight();
    int Sender() const;

    bool m_bProcessor = false;
    bool m_bWarning = false;
    int m_nPreset = 0;
    bool m_bColorEnable = false;
    // Neither caller pointer has a default value, so a constructor must set both.
    QString* m_pCallerName;
    unsigned char* m_pCallerColor;
    QString m_strAccepted;
    // Indexes run from 0 to 127. An entry nobody has filled has number -1 and valid false, so test
    // valid before using its name.
    SScene m_scenes[128];
    QLabel* m_pCaption = nullptr;
    CCustomComboBox* m_pNumber = nullptr;
    QMenu* m_pMenu = nullptr;
    QLabel* m_pNameLabel = nullptr;
    QLineEdit* m_pName = nullptr;
    QCheckBox* m_pColor = nullptr;
    QLabel* m_pWarning = nullptr;
    QPushButton* m_pOk = nullptr;
    QPushButton* m_pCancel = nullptr;
};
