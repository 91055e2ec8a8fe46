#pragma once
// Tool bar above a processor tree: add, rename, delete, the input's crop and
// EDID (on pages that offer them) and detect.
#include <QVariant>
#include <QWidget>

#include "OstrelControlExport.h"

class CToolButton;
class QMenu;

class OSTRELCONTROL_EXPORT CProcessorTreeToolBar : public QWidget {
    Q_OBJECT
public:
    explicit CProcessorTreeToolBar(QWidget* parent = nullptr);

    void SetBanHotkeys(bool ban);
    // Disables the editing buttons (add, rename, delete).
    void SetBtnReadOnly(bool readOnly);
    // The detect button shows that a detection runs and cannot be pressed.
    void SetDetecting(bool detecting);
    bool IsDetecting() const { return m_bDetecting; }
    void SetLanguage();

    CToolButton* AddButton() const { return m_pAdd; }
    CToolButton* RenameButton() const { return m_pRename; }
    CToolButton* DeleteButton() const { return m_pDelete; }
    CToolButton* DetectButton() const { return m_pDetect; }
    CToolButton* CutButton() const { return m_pCut; }
    CToolButton* EdidButton() const { return m_pEdid; }
    // Only a page whose tree holds inputs shows the crop and EDID buttons.
    void SetSignalButtonsVisible(bool visible);

public slots:
    // An STreeControlShow: the five commands allowed. Any other value keeps
    // add, rename and delete and refuses crop and EDID.
    void updateControlStatus(QVariant status);

signals:
    // -2 add a group, 1 or 2 add that many senders, -1 custom count.
    void AddNodes(int count);
    void RenameNode();
    void DeleteNodes();
    void DetectSender();
    void SignalCut();
    void SignalEdidSet();

private:
    void ApplyEnables();

    CToolButton* m_pAdd = nullptr;
    CToolButton* m_pRename = nullptr;
    CToolButton* m_pDelete = nullptr;
    CToolButton* m_pDetect = nullptr;
    CToolButton* m_pCut = nullptr;
    CToolButton* m_pEdid = nullptr;
    QMenu* m_pAddMenu = nullptr;
    bool m_bReadOnly = false;
    bool m_bDetecting = false;
    bool m_bBanHotkeys = false;
    bool m_bAddAllowed = true;
    bool m_bRenameAllowed = true;
    bool m_bDeleteAllowed = true;
    bool m_bCutAllowed = false;
    bool m_bEdidAllowed = false;
};
