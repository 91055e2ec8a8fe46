#pragma once
// Bar above the seam view: import and export of seam coefficient files,
// seam or cabinet picking, section mode, the normal and the view-move mouse
// mode, the zoom box and the model of the first online sender.
#include <QList>
#include <QWidget>

#include "BlendlineExport.h"

class CCustomComboBox;
class CCustomLabel;
class QButtonGroup;
class QFrame;
class QToolButton;

class BLENDLINE_EXPORT CToolBarBlendline : public QWidget {
    Q_OBJECT
public:
    explicit CToolBarBlendline(QWidget* parent);

    void RefreshWindow();
    QToolButton* Button(int i) const { return m_buttons.value(i); }
    CCustomComboBox* ZoomBox() const { return m_pZoom; }
    CCustomLabel* ModelLabel() const { return m_pModel; }
    // The zoom box's percentage applied to the view, top left kept.
    void SetZoomFromCombo();

private slots:
    void ActionSlots(int i);

private:
    void InitControl();

    QList<QToolButton*> m_buttons;
    QList<QFrame*> m_separators;
    CCustomComboBox* m_pZoom = nullptr;
    QButtonGroup* m_pMouseGroup = nullptr;
    QButtonGroup* m_pPickGroup = nullptr;
    CCustomLabel* m_pModel = nullptr;
};
