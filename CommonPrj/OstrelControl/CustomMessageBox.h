#pragma once
// The one message box of the system.
#include <QDialog>
#include <QString>
#include <functional>

#include "OstrelControlExport.h"
#include "StandardButton.h"

class QLabel;
class QTimer;

class OSTRELCONTROL_EXPORT CCustomMessageBox : public QDialog {
    Q_OBJECT
public:
    // Shows a modal information box; CMB_Cancel at once when the text is empty
    // or another box is open. autoCloseSeconds closes it with the default.
    static StandardButton information(QWidget* parent, const QString& text,
                                      QFlags<StandardButton> buttons = CMB_Ok,
                                      StandardButton defaultButton = CMB_Ok,
                                      int autoCloseSeconds = 2147483647);
    static StandardButton question(QWidget* parent, const QString& text,
                                   QFlags<StandardButton> buttons = CMB_YesNo,
                                   StandardButton defaultButton = CMB_Cancel);
    // Information box whose text is already in the interface language.
    static StandardButton informationLanguage(QWidget* parent, const QString& text,
                                              QFlags<StandardButton> buttons = CMB_Ok,
                                              StandardButton defaultButton = CMB_Ok,
                                              int autoCloseSeconds = 2147483647);

    // Seam for unattended runs: when set, a box about to be shown calls it with
    // itself once it is visible; the hook may press a button with Answer.
    using ShowHook = std::function<void(CCustomMessageBox*)>;
    static void SetShowHook(ShowHook hook);
    static bool IsBoxOpen();

    void Answer(StandardButton button);
    QString Text() const;
    QFlags<StandardButton> Buttons() const { return m_buttons; }
    bool IsQuestion() const { return m_bQuestion; }

private:
    CCustomMessageBox(QWidget* parent, const QString& text, QFlags<StandardButton> buttons,
                      StandardButton defaultButton, bool question);
    static StandardButton Run(QWidget* parent, const QString& text, QFlags<StandardButton> buttons,
                              StandardButton defaultButton, int autoCloseSeconds, bool question,
                              bool translate);
    void InitControl();

    QLabel* m_pText = nullptr;
    QFlags<StandardButton> m_buttons;
    StandardButton m_defaultButton;
    StandardButton m_result = CMB_Cancel;
    bool m_bQuestion = false;
};
