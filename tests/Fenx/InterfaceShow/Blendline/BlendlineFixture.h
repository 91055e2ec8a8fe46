#pragma once
// The data library started as the program starts it, the soft-edge
// library's globals pointing at it and at fakes of the logic interfaces, the
// seams answering for the user, and helpers that fill the project.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QWidget>
#include <memory>

#include "BlendlineFakes.h"
#include "BlendlineGlobal.h"
#include "ConfigData.h"
#include "CustomMessageBox.h"
#include "DesignBackground.h"
#include "FenxData.h"
#include "ModuleDataBlendline.h"
#include "Port.h"
#include "ProjectData.h"
#include "RecordingPageHost.h"
#include "RuntimeData.h"
#include "Sender.h"
#include "Tile.h"
#include "TileSet.h"

namespace blendlinetest {

using CRecordingHost = CRecordingPageHost;

constexpr int kPage = enBlendlineDlg;

class CBlendlineFixture : public ::testing::Test {
protected:
    void SetUp() override {
        QuarvelindData_Init();
        using namespace blendline;
        g_pProjectData = GetProjectData();
        g_pConstantData = GetConstantData();
        g_pConfigData = GetConfigData();
        g_pRuntimeData = GetRuntimeData();
        g_pMonitorData = GetMonitorData();
        g_pSenderLogic = &sender;
        g_pReceiverLogic = &receiver;
        g_pCaliBlendlineLogic = &cali;
        g_pAdvancedBlendlineLogic = &advanced;
        g_pMonitorLogic = &monitor;
        g_pIQuarvelindLabel = &host;
        advanced.senders = &sender;
        advanced.receivers = &receiver;
        GetRuntimeData()->SetCurInterfaceDlg(enBlendlineDlg);
        SetWaitFn([this](int ms) { waits << ms; });
        SetMenuRunner([this](QMenu* menu, const QPoint&) -> QAction* {
            menus << QStringList();
            for (QAction* a : menu->actions())
                if (!a->isSeparator()) menus.last() << a->text();
            for (QAction* a : menu->actions())
                if (!a->isSeparator() && a->text() == menuChoice) return a;
            return nullptr;
        });
        CCustomMessageBox::SetShowHook([this](CCustomMessageBox* box) {
            messages << box->Text();
            box->Answer(box->IsQuestion() ? questionAnswer : CMB_Ok);
        });
        // The module data lives as long as the library: each case starts it
        // from its initial values.
        CModuleDataBlendline& d = *g_pModuleDataBlendline;
        d.m_bSectionStartActive = true;
        d.m_bSelectByReceiver = false;
        d.m_bMouseInCurveWnd = false;
        d.m_bShowCrossLine = false;
        d.m_crossLinePos = QPointF(0, 0);
        d.m_seamSelLevel = 1;
        d.m_moduleOperation.m_bBusy = false;
    }
    void TearDown() override {
        using namespace blendline;
        CCustomMessageBox::SetShowHook(nullptr);
        SetWaitFn(nullptr);
        SetMenuRunner(nullptr);
        SetAddProcessorRunner(nullptr);
        SetIPOfflineRunner(nullptr);
        SetLayerSource({});
        SetFileDialogRunner(nullptr);
        SetPrcSelectRunner(nullptr);
        g_pSenderLogic = nullptr;
        g_pReceiverLogic = nullptr;
        g_pCaliBlendlineLogic = nullptr;
        g_pAdvancedBlendlineLogic = nullptr;
        g_pMonitorLogic = nullptr;
        g_pIQuarvelindLabel = nullptr;
        g_pProjectData = nullptr;
        g_pConstantData = nullptr;
        g_pConfigData = nullptr;
        g_pRuntimeData = nullptr;
        g_pMonitorData = nullptr;
        QuarvelindData_Release();
    }

    CProjectData& Project() { return *GetProjectData(); }
    CRuntimeData& Runtime() { return *GetRuntimeData(); }
    CDesignBackground& Back() { return *GetRuntimeData()->GetDesignBackground(); }
    CModuleDataBlendline& Data() { return *g_pModuleDataBlendline; }

    // Feature switches as the settings file gives them; the normal page needs
    // its support switch as well as its show switch.
    void ShowPages(bool normal, bool advanced) {
        ASSERT_TRUE(dir.isValid());
        // A new file each time: the settings reader caches a path it has read.
        const QString path = dir.filePath(QString("ui%1.ini").arg(++iniFiles));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QString("[Config]\nSupportNormalBlendline=1\nSupportBlendline=1\n"
                        "ShowNormalBlendline=%1\nShowBlendline=%2\n")
                    .arg(normal ? 1 : 0)
                    .arg(advanced ? 1 : 0)
                    .toUtf8());
        f.close();
        ASSERT_TRUE(GetConfigData()->Load_UI(path));
    }

    // The tree's remembered node (the root unless a case says otherwise).
    void RememberNode(PrcTreeNodeType kind, int index = 0) {
        SNodeSelect node = Runtime().GetCurSelectNode();
        node.nodeType = kind;
        node.nodeGroupIndex = index;
        node.nodeSenderIndex = index;
        Runtime().SetCurSelectNode(node);
    }

    CSender* AddSender(int ports = 4) {
        auto* s = new CSender;
        s->SetId(QUuid::createUuid());
        s->SetPortCount(ports);
        Project().AddSender(s);
        return s;
    }
    void AddSenders(int n) {
        while (Project().GetSenderCount() < n) AddSender();
    }
    // A cabinet on a port, owned by the port's tile set, connected when the
    // connection number is not negative.
    CTile* AddTile(CSender* s, int port, int x, int y, int w, int h, int connection = 0) {
        auto* t = new CTile;
        t->SetSenderId(s->GetId());
        t->SetPortIndex(port);
        t->SetWidth(w);
        t->SetHeight(h);
        t->SetX(x);
        t->SetY(y);
        CTileSet* set = s->GetPort(port)->m_portProject.GetTileSet();
        set->AddTile(t);
        if (connection >= 0) t->SetConnectionIndex(connection, set);
        return t;
    }
    // Columns x rows of cabinets of one size on port 0, numbered row by row.
    void AddGrid(CSender* s, int columns, int rows, int size) {
        int n = 0;
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c) AddTile(s, 0, c * size, r * size, size, size, n++);
    }

    QTemporaryDir dir;
    int iniFiles = 0;
    CFakeSenderLogic sender;
    CFakeReceiverLogic receiver;
    CFakeCaliLogic cali;
    CFakeAdvancedLogic advanced;
    CFakeMonitorLogic monitor;
    CRecordingHost host;
    QList<int> waits;
    QStringList messages;
    QList<QStringList> menus;
    QString menuChoice;
    StandardButton questionAnswer = CMB_Yes;
};

}  // namespace blendlinetest
