#pragma once
// Page state the soft-edge widgets share and that belongs to no one widget:
// the active end of a seam section, cabinet or seam picking, the pointer over
// the curve window and the guide cross lines, the seam selection level, the
// operations object and the two widgets others must reach. One instance,
// made while the library loads and deleted when it unloads.
#include <QList>
#include <QPoint>
#include <QPointF>

#include "BlendlineExport.h"
#include "ModuleOperationBlendline.h"

class CBlendlineTreeDlg;
class CBlendlineViewDlg;

class BLENDLINE_EXPORT CModuleDataBlendline {
public:
    CModuleDataBlendline() = default;
    CModuleDataBlendline(const CModuleDataBlendline&) = delete;
    CModuleDataBlendline& operator=(const CModuleDataBlendline&) = delete;

    bool IsSectionStartActive() const { return m_bSectionStartActive; }
    // The setters of the two modes answer whether the value changed.
    bool SetSectionStartActive(bool on);
    bool IsSelectByReceiver() const { return m_bSelectByReceiver; }
    bool SetSelectByReceiver(bool on);
    bool IsMouseInCurveWnd() const { return m_bMouseInCurveWnd; }
    void SetMouseInCurveWnd(bool on) { m_bMouseInCurveWnd = on; }
    bool IsShowCrossLine() const { return m_bShowCrossLine; }
    void SetShowCrossLine(bool on) { m_bShowCrossLine = on; }
    QPointF GetCrossLinePos() const { return m_crossLinePos; }
    void SetCrossLinePos(QPointF pos) { m_crossLinePos = pos; }
    int GetSeamSelLevel() const { return m_seamSelLevel; }
    void SetSeamSelLevel(int level) { m_seamSelLevel = level; }

    // Fits the zoom of the current view to its content.
    void AdaptiveScaling();
    // Viewport pixels of the current view to its scene, rounded; unchanged
    // while there is no view dialog.
    void ViewMapToScene(QPoint& point);
    // The processors the tree's selection stands for; false and an empty
    // list while there is no tree.
    bool GetSelSenderArray(QList<int>& out);

    bool m_bSectionStartActive = true;
    bool m_bSelectByReceiver = false;
    bool m_bMouseInCurveWnd = false;
    bool m_bShowCrossLine = false;
    QPointF m_crossLinePos{0, 0};
    int m_seamSelLevel = 1;
    CModuleOperationBlendline m_moduleOperation;
    // The normal side panel's reading of the screen, kept for a panel built
    // again (after a language switch) so that it goes on where it was.
    struct SNormalPanelState {
        const void* sender = nullptr;
        bool moduleMode = false;
        int correctState = -1;
        int lowGreyState = 0;
        bool coefFromModule = false;
        bool protectModuleCoef = true;
        bool sameAcrossSenders = false;
        bool hasTiles = false;
    };
    SNormalPanelState m_normalPanel;
    // Set once by the widgets themselves; not owned.
    CBlendlineViewDlg* m_pViewDlg = nullptr;
    CBlendlineTreeDlg* m_pTreeDlg = nullptr;
};

extern BLENDLINE_EXPORT CModuleDataBlendline* g_pModuleDataBlendline;
