#pragma once
// Base of every settings panel and page of the control page: a rounded dark
// background, an icon or an on/off switch with a title in the title band,
// and a content area below it. Titled panels are 350 by 250; plain pages
// take their size and background from their owner.
#include <QRect>
#include <QString>
#include <QWidget>

#include "ControlExport.h"

class CCustomLabel;
class CCustomSwitchButton;

class CONTROL_EXPORT CBaseWidget : public QWidget {
    Q_OBJECT
public:
    CBaseWidget(QString iconPath, QString title, QWidget* parent, bool withSwitch);
    explicit CBaseWidget(QWidget* parent);

    int heightForWidth(int w) const override;
    // Reads the panel's state back and decides its visibility.
    virtual void RefreshWindow() {}

    void setBtnOpen(bool open);
    bool isBtnOpen() const;
    void SetBtnEnable(bool enable);
    void SetWidgetText(QString text);
    int getStartX() const;
    int getStartY() const;
    // The rectangle carries four radii: top-left = left, top-right = top,
    // bottom-right = width, bottom-left = height.
    void setBackGroundColor(QColor colour, int borderWidth, QRect radii);

    CCustomLabel* GetBackground() const { return m_pBackground; }
    CCustomLabel* GetIconLabel() const { return m_pIcon; }
    CCustomLabel* GetTitleLabel() const { return m_pTitle; }
    QWidget* GetContent() const { return m_pContent; }
    CCustomSwitchButton* GetSwitch() const { return m_pSwitch; }

signals:
    void ButtonChecked(bool checked);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void CreateChildren();
    void LayOut();

    CCustomLabel* m_pBackground = nullptr;
    CCustomLabel* m_pIcon = nullptr;
    CCustomLabel* m_pTitle = nullptr;
    QWidget* m_pContent = nullptr;
    CCustomSwitchButton* m_pSwitch = nullptr;
};
