#pragma once
// Tool bar over the control page's main view: the setting tabs of a single
// online sender with a sliding underline, and the first online sender's
// model name at the right end.
#include <QList>
#include <QVector>
#include <QWidget>

#include "ControlExport.h"

class CCustomLabel;
class CCustomToolButton;
class QPropertyAnimation;

class CONTROL_EXPORT CControlToolBar : public QWidget {
    Q_OBJECT
public:
    explicit CControlToolBar(QWidget* parent);

    void RefreshWindow();
    void UpdateLabelBtn();
    void UpdateProcessorText();
    void UpdateIdentifyLabel();

    int GetCurrentTab() const { return m_nCurTab; }
    CCustomToolButton* GetTabButton(int tab) const { return m_buttons.value(tab); }
    CCustomLabel* GetProcessorLabel() const { return m_pProcessorLabel; }
    CCustomLabel* GetUnderline() const { return m_pUnderline; }
    QPropertyAnimation* GetAnimation() const { return m_pAnimation; }
    bool IsUnderlineIdle() const { return m_bIdle; }
    // The underline's place under a button.
    static QRect UnderlineRect(const QRect& button, int height);

signals:
    void ShowSettingWidget(int id);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void InitControl();
    void InitStyle();
    void SetControlRect();
    void setConnection();
    void TabClicked(int tab);
    void SlideEnded();
    void MakeCurrent(int tab);
    void PlaceUnderline();

    QVector<CCustomToolButton*> m_buttons;
    CCustomLabel* m_pProcessorLabel = nullptr;
    CCustomToolButton* m_pCurButton = nullptr;
    CCustomLabel* m_pUnderline = nullptr;
    int m_nCurTab = 0;
    QPropertyAnimation* m_pAnimation = nullptr;
    QList<int> m_selection;
    bool m_bIdle = true;
};
