/*
 * RefreshWindow reads the values into the controls and SendData writes them out, with
 * SignalSendData as the link from an edit to a send. The getters hand out child widgets that the
 * panel keeps owning, and an index outside the lists yields null.
 */
#pragma once
// Colour panel of the general tab: the white balance of the selected
// senders or of a processor input, as a colour temperature or as red, green
// and blue gains, with three presets of gains.
#include <QColor>
#include <QList>

#include "BaseWidget.h"

class CCustomLabel;
class CCustomSpinBox;
class QAction;
class QCheckBox;
class QFrame;
class QMenu;
class QPushButton;
class QSlider;

class CONTROL_EXPORT CColorAdjWidget : public CBaseWidget {
    Q_OBJECT
public:
    explicit CColorAdjWidget(QWidget* parent);
    void RefreshWindow() override;
    // Gains run from 0 to 255 and temperature from 2000 to 10000, with 0 standing for none.
    void SendData(int temperature, int red, int green, int blue, bool save, bool resetTemp);
    void SetControlRect();
    void SetMenu();

    QCheckBox* GetModeBox() const { return m_pMode; }
    QSlider* GetColourSlider(int c) const { return m_rgbSliders.value(c); }
    CCustomSpinBox* GetColourBox(int c) const { return m_rgbBoxes.value(c); }
    QSlider* GetTempSlider() const { return m_pTempSlider; }
    CCustomSpinBox* GetTempBox() const { return m_pTempBox; }
    QPushButton* GetPresetButton(int i) const { return m_presetButtons.value(i); }
    QPushButton* GetMenuButton() const { return m_pMenuButton; }
    QPushButton* GetDefaultButton() const { return m_pDefault; }
    QAction* GetSaveAction(int i) const { return m_saveActions.value(i); }
    QAction* GetRenameAction(int i) const { return m_renameActions.value(i); }
    // An index outside 0 to 2 gives an invalid colour.
    QColor GetPresetColour(int i) const { return m_presets.value(i); }

signals:
    // The panel listens to this itself; emitting it is what leads to SendData.
    void SignalSendData(bool useTemperature, bool save, bool resetTemp);

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    void InitControl();
    void InitStyle();
    void SetConnection();
    void ModeClicked(bool checked);
    void DefaultClicked();
    void RenamePreset(int i);
    bool ModeOn() const;
    void ShowGroups(bool rgb, bool presets, bool temperature);

    QCheckBox* m_pMode = nullptr;
    QList<QSlider*> m_rgbSliders;
    QList<CCustomSpinBox*> m_rgbBoxes;
    QList<QPushButton*> m_presetButtons;
    QPushButton* m_pMenuButton = nullptr;
    QMenu* m_pMenu = nullptr;
    QList<QAction*> m_renameActions;
    QList<QAction*> m_saveActions;
    QSlider* m_pTempSlider = nullptr;
    CCustomSpinBox* m_pTempBox = nullptr;
    QList<QFrame*> m_ticks;
    QList<CCustomLabel*> m_tickLabels;
    QPushButton* m_pDefault = nullptr;
    // White means a gain of 255 on each channel, so an untouched preset restores full gains.
    QList<QColor> m_presets{Qt::white, Qt::white, Qt::white};
    // True while RefreshWindow fills the controls; the edit handlers and SendData return early on
    // it.
    bool m_bRefreshing = false;
};
