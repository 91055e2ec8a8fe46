/*
 * Runs tests against the real data library, while the logic pointers in namespace control lead to
 * recording fakes that the fixture owns. SetUp starts the data and binds the globals, and TearDown
 * destroys the widgets before it clears the globals and releases the data. A test then takes
 * MakeTree or MakePage, adds senders, and either selects nodes or writes the selection itself.
 * What the code under test did is read back from the fakes' call lists and from the recorded boxes
 * and dialogs.
 */
#pragma once
// The data library started as the program starts it, the control library's
// globals pointing at it and at the fakes, and either a tree of its own for
// the module data or the whole page made through its entry.
#include <gtest/gtest.h>

#include <QWidget>
#include <memory>

#include "Control.h"
#include "ControlFakes.h"
#include "ControlGlobal.h"
#include "ControlTreeView.h"
#include "CustomMessageBox.h"
#include "CustomProgressbar.h"
#include "FenxData.h"
#include "ModuleDataControl.h"
#include "ProcessorTreeWidget.h"
#include "ProcessorTreeWidgetItem.h"
#include "ProjectData.h"
#include "RuntimeData.h"
#include "Sender.h"

namespace controltest {

class CControlFixture : public ::testing::Test {
protected:
    void SetUp() override {
        QuarvelindData_Init();
        GetRuntimeData()->SetCurInterfaceDlg(enSenderControlDlg);
        Bind();
        // Set apart from Bind because Control_Init stores the host it is given, and a later Bind
        // must not undo that.
        control::g_pIQuarvelindLabel = &host;
        host.parent = parent.get();
        parent->resize(1600, 900);
    }
    void TearDown() override {
        // The tree goes before its parent: a Qt parent deletes its children, so the other order
        // would delete the tree twice. Both go while the globals and the data still stand, as
        // widget destructors may reach for them.
        tree.reset();
        parent.reset();
        // The hooks may capture this fixture or a test's locals, so they must not outlive the
        // test.
        CCustomMessageBox::SetShowHook(nullptr);
        control::g_pIQuarvelindLabel = nullptr;
        control::g_pSenderLogic = nullptr;
        control::g_pReceiverLogic = nullptr;
        control::g_pCaliBlendlineLogic = nullptr;
        control::g_pAdvBlendlineLogic = nullptr;
        control::g_pColorBrightLogic = nullptr;
        control::SetPauseHook(nullptr);
        control::SetDialogRunner(nullptr);
        control::SetFileDialogRunner(nullptr);
        control::g_pFeedstageLogic = nullptr;
        control::g_pMonitorLogic = nullptr;
        control::g_pProjectData = nullptr;
        control::g_pConstantData = nullptr;
        control::g_pConfigData = nullptr;
        control::g_pRuntimeData = nullptr;
        control::g_pMonitorData = nullptr;
        QuarvelindData_Release();
    }
    void Bind() {
        control::g_pProjectData = GetProjectData();
        control::g_pConstantData = GetConstantData();
        control::g_pConfigData = GetConfigData();
        control::g_pRuntimeData = GetRuntimeData();
        control::g_pMonitorData = GetMonitorData();
        control::g_pSenderLogic = &sender;
        control::g_pReceiverLogic = &receiver;
        control::g_pCaliBlendlineLogic = &cali;
        control::g_pAdvBlendlineLogic = &advBlendline;
        control::g_pColorBrightLogic = &colorBright;
        control::g_pFeedstageLogic = &feedstage;
        control::g_pMonitorLogic = &monitor;
    }
    CControl* MakePage() {
        IFenxLabel* face = nullptr;
        if (!Control_Init(&host, &face)) return nullptr;
        // The first Control_Init fetches the globals itself, so the fakes have to be put back
        // before the page is used.
        Bind();
        page = dynamic_cast<CControl*>(face);
        return page;
    }
    // A tree of the test's own, which the module data reads the selection from.
    CControlTreeView* MakeTree() {
        tree = std::make_unique<CControlTreeView>(parent.get());
        CModuleDataControl::m_pInstance->SetTreeView(tree.get());
        tree->RefreshWindow();
        return tree.get();
    }

    // Message boxes answer Ok and file dialogs answer filePath; both are
    // recorded, the dialogs as "save|caption|folder's last part|filter".
    void AnswerBoxesAndFileDialogs() {
        CCustomMessageBox::SetShowHook([this](CCustomMessageBox* box) {
            boxes << box->Text();
            box->Answer(CMB_Ok);
        });
        control::SetFileDialogRunner([this](QWidget*, bool save, const QString& caption,
                                            const QString& dir, const QString& filter) {
            // A save into "/work/out" is recorded as "1|caption|out|filter"; a folder ending in a
            // slash would give an empty third part. The last three texts go in with one arg call,
            // so a percent mark inside a caption is not taken for a placeholder.
            dialogs << QString("%1|%2|%3|%4").arg(save).arg(caption, dir.section('/', -1), filter);
            return filePath;
        });
    }

    CProjectData& Project() { return *GetProjectData(); }
    CModuleDataControl& Data() { return *CModuleDataControl::m_pInstance; }
    CSender* AddSender(const QUuid& group = QUuid()) {
        auto* s = new CSender;
        // The count before the add is the new sender's index: 0 for the first, 1 for the second.
        // The fake's entry is then reached under the same number, so sender.At(i) and project
        // sender i belong together.
        s->SetIndex(Project().GetSenderCount());
        s->m_groupId = group;
        Project().AddSender(s);
        sender.At(Project().GetSenderCount() - 1);
        return s;
    }
    QUuid AddGroup(const QString& name) {
        Project().AddGroupInfo(name);
        return Project().GetSenderGroupID(Project().GetSenderGroupCount() - 1);
    }
    // Null until MakeTree has run, also when MakePage was used, so Nodes, Node and Select need
    // MakeTree first.
    CProcessorTreeWidget* Widget() const { return tree ? tree->GetTreeWidget() : nullptr; }
    // Every node of the tree, root first, in display order.
    QList<CProcessorTreeWidgetItem*> Nodes() const { return Widget()->AllNodes(); }
    // The index is ignored for the root. The first match in display order wins, and nullptr comes
    // back when there is none, which must not be passed on to Select.
    CProcessorTreeWidgetItem* Node(int kind, int index) const {
        for (CProcessorTreeWidgetItem* n : Nodes())
            if (n->GetNodeType() == kind &&
                (kind == EnAllProcessorNode || n->GetNodeIndex() == index))
                return n;
        return nullptr;
    }
    // Selects exactly the given nodes, as a click (or a ctrl-click) would.
    void Select(const QList<CProcessorTreeWidgetItem*>& nodes) {
        Widget()->clearSelection();
        for (CProcessorTreeWidgetItem* n : nodes) n->setSelected(true);
    }
    void SelectSenders(const QList<int>& indexes) {
        QList<CProcessorTreeWidgetItem*> nodes;
        for (int i : indexes) nodes << Node(EnProcessorNode, i);
        Select(nodes);
    }

    CFakeSenderLogic sender;
    // Declared before the four fakes built on it, since members are constructed in declaration
    // order. Sharing one log keeps the order of calls across those fakes.
    SCallLog rcvLog;
    CFakeReceiverLogic receiver{rcvLog};
    CFakeCaliBlendlineLogic cali{rcvLog};
    CFakeAdvBlendlineLogic advBlendline{rcvLog};
    CFakeColorBrightLogic colorBright{rcvLog};
    CFakeFeedstageLogic feedstage;
    CRecordingMonitorLogic monitor;
    CRecordingHost host;
    std::unique_ptr<QWidget> parent = std::make_unique<QWidget>();
    std::unique_ptr<CControlTreeView> tree;
    // Not owned here: the page is a child of parent and is deleted with it.
    CControl* page = nullptr;
    QStringList boxes;
    QStringList dialogs;
    QString filePath;
};

}  // namespace controltest
