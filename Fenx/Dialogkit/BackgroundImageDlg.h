#pragma once
// The picture behind the current sender's canvas: shown or not, which file,
// its own size or stretched, and its transparency. Every change applies to
// the sender at once; the picture is copied under the sender's own name.
#include <QString>
#include <functional>

#include "CustomDialog.h"
#include "DialogkitExport.h"

class CCustomComboBox;
class CCustomSwitchButton;
class QDoubleSpinBox;
class QPushButton;
class QSlider;

class DIALOGKIT_EXPORT CBackgroundImageDlg : public CCustomDialog {
    Q_OBJECT
public:
    explicit CBackgroundImageDlg(QWidget* parent = nullptr);

    void InitControl();
    void RefreshWindow();
    void RefreshView(bool full);
    void ActionSlots(int action);

    // Transparency in percent shown for an alpha, and the alpha stored for it.
    static int TransparencyOf(int alpha);
    static int AlphaOf(int transparency);

    // Seam for unattended runs: picks the picture file instead of the file
    // dialog; an empty answer is a cancel.
    using FileChooser = std::function<QString(QWidget* parent)>;
    static void SetFileChooser(FileChooser chooser);

    QString GetPicturePath() const { return m_strPath; }

private:
    QString m_strPath;
    bool m_bShow = false;
    int m_nAlpha = 255;
    bool m_bStretch = false;
    bool m_bRefreshing = false;
    CCustomSwitchButton* m_pSwitch = nullptr;
    QPushButton* m_pChoose = nullptr;
    CCustomComboBox* m_pFit = nullptr;
    QSlider* m_pSlider = nullptr;
    QDoubleSpinBox* m_pSpin = nullptr;
};
