#pragma once
// Input source panel of the general tab: automatic, HDMI or DVI for the
// selected senders, and the EDID dialog for the first online one.
#include <functional>

#include "BaseWidget.h"

class QButtonGroup;
class QPushButton;
class QRadioButton;

class CONTROL_EXPORT CFeedstageWidget : public CBaseWidget {
    Q_OBJECT
public:
    explicit CFeedstageWidget(QWidget* parent);
    void RefreshWindow() override;

    // Seam for the modal EDID dialog: runs it for the input code and
    // returns its result, with whether the EDID was set. The default
    // builds the shared dialog and runs it.
    using EdidRunner = std::function<int(QWidget* parent, int inputCode, bool& success)>;
    static void SetEdidRunner(EdidRunner runner);

    QRadioButton* GetSourceButton(int id) const;
    QPushButton* GetEdidButton() const { return m_pEdid; }

public slots:
    void OnRadioBtnChecked(int nID);
    void OnEDIDBtnClicked();

private:
    void InitControl();
    void SetControlRect();
    void SetConnection();

    QButtonGroup* m_pGroup = nullptr;
    QRadioButton* m_pAuto = nullptr;
    QRadioButton* m_pHdmi = nullptr;
    QRadioButton* m_pDvi = nullptr;
    QPushButton* m_pEdid = nullptr;
    QString m_buttonStyle;
};
