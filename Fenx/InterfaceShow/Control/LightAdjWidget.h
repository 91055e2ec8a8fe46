#pragma once
// Brightness panel of the general tab: a slider with a value box, four
// quick values the user can redefine, and the port brightness button; with
// a processor input selected it sets that input's brightness.
#include <QColor>
#include <QDomElement>
#include <QList>
#include <QString>
#include <cstdint>

#include "BaseWidget.h"

class CCustomSpinBox;
class QAction;
class QMenu;
class QPushButton;
class QSlider;

class CONTROL_EXPORT CLightAdjWidget : public CBaseWidget {
    Q_OBJECT
public:
    explicit CLightAdjWidget(QWidget* parent);
    void RefreshWindow() override;

    void SendData(int value, bool save);
    static void setSVGProperty(QDomElement& element, QString tag, QString attribute, QString value);
    static QByteArray changSVG(QString path, QColor colour, double opacity);
    static QString rgb2HexStr(QColor colour);

    QSlider* GetSlider() const { return m_pSlider; }
    CCustomSpinBox* GetValueBox() const { return m_pValueBox; }
    QPushButton* GetQuickButton(int i) const { return m_quickButtons.value(i); }
    QAction* GetResetAction() const { return m_pReset; }
    QAction* GetConvertAction(int i) const { return m_convertActions.value(i); }
    QPushButton* GetPortButton() const { return m_pPortButton; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void InitControl();
    void InitStyle();
    void SetControlRect();
    void SetConnection();
    void UpdateActionTexts();
    void RecolourIcon(int value);
    uint32_t Send(int value, bool save, QList<int>& senders);
    static QString SendFailedText(const QList<int>& senders, uint32_t code);

    QSlider* m_pSlider = nullptr;
    CCustomSpinBox* m_pValueBox = nullptr;
    QList<QPushButton*> m_quickButtons;
    QList<int> m_quickValues{25, 50, 75, 100};
    QPushButton* m_pMenuButton = nullptr;
    QMenu* m_pMenu = nullptr;
    QAction* m_pReset = nullptr;
    QList<QAction*> m_convertActions;
    QPushButton* m_pPortButton = nullptr;
    // Every move sends: a failure is told once, not per step. The last one
    // told stands until a send succeeds; one during a drag waits for its
    // release.
    QString m_toldFailure;
    QString m_dragFailure;
};
