#pragma once
// Page state of the colour-adjustment module through which its widgets find
// each other: the view container, the tree, whether the cabinets' original
// colours are known, the tool bar's modes and the zoom fitting.
#include <QList>

#include "HuecraftExport.h"

class CHuecraftTreeDlg;
class CHuecraftViewDlg;

enum EToolBarOpreationType : int {
    eTbo_Normal = 1,
    eTbo_ViewMove = 2,
};

class HUECRAFT_EXPORT CModuleDataHuecraft {
public:
    CModuleDataHuecraft() = default;
    CModuleDataHuecraft(const CModuleDataHuecraft&) = delete;
    CModuleDataHuecraft& operator=(const CModuleDataHuecraft&) = delete;

    // 1 normal pointer mode, 2 hand mode; anything else does nothing.
    bool ToolBarOperation(EToolBarOpreationType op);
    // The tree's selected senders; false with an empty list without a tree.
    bool GetSelSenderArray(QList<int>& list);
    // Fits the view's zoom to the current sender's content.
    void AutoSetScale();

    CHuecraftViewDlg* m_pViewDlg = nullptr;
    CHuecraftTreeDlg* m_pTreeDlg = nullptr;
    bool m_bOriginalKnown = false;

    static CModuleDataHuecraft* m_instance;

private:
    class Garbo {
    public:
        ~Garbo();
    };
    static Garbo interGarbo;
};
