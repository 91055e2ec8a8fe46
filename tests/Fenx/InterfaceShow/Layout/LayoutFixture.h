#pragma once
// The data library started as the program starts it, the layout library's
// globals pointing at it and at fakes of the logic interfaces, and helpers
// that put senders and cabinets into the project.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "ConfigData.h"
#include "FakeLogic.h"
#include "FenxData.h"
#include "LayoutGlobal.h"
#include "LayoutGlobals.h"
#include "ModuleDataLayout.h"
#include "Port.h"
#include "ProjectData.h"
#include "RuntimeData.h"
#include "Sender.h"
#include "Tile.h"
#include "TileGroup.h"

namespace layouttest {

constexpr int kPage = enLayoutDesignDlg;

class CLayoutFixture : public ::testing::Test {
protected:
    void SetUp() override { OpenLayoutGlobals(&sender, &receiver, &monitor, &host); }
    void TearDown() override { CloseLayoutGlobals(); }

    CModuleDataLayout& Data() { return *CModuleDataLayout::m_instance; }
    CProjectData& Project() { return *GetProjectData(); }

    CSender* AddSender(int ports) {
        auto* s = new CSender;
        s->SetPortCount(ports);
        Project().AddSender(s);
        sender.At(Project().GetSenderCount() - 1).ports = ports;
        return s;
    }
    CSender* SenderAt(int i) { return Project().GetSender(i); }

    // A cabinet on a port of a sender, owned by the port's tile set.
    CTile* AddTile(CSender* s, int port, int x, int y, int w, int h, bool selected = false,
                   int connection = -1) {
        auto* t = new CTile;
        t->SetSenderId(s->GetId());
        t->SetPortIndex(port);
        t->SetWidth(w);
        t->SetHeight(h);
        t->SetX(x);
        t->SetY(y);
        t->SetSelected(selected, kPage, -1);
        CTileSet* set = s->GetPort(port)->m_portProject.GetTileSet();
        set->AddTile(t);
        if (connection >= 0) t->SetConnectionIndex(connection, set);
        return t;
    }
    // Two one-pixel cabinets at opposite corners: the port's bound is w x h.
    void FillBound(CSender* s, int port, int w, int h) {
        AddTile(s, port, 0, 0, 1, 1);
        if (w > 1 || h > 1) AddTile(s, port, w - 1, h - 1, 1, 1);
    }
    // Settings read from an ini file, as the program reads them at start;
    // each time a new file, since Qt's settings cache takes a rewrite of the
    // same size within one tick of the file clock for the file it read.
    void LoadUiSettings(const QString& lines) {
        ASSERT_TRUE(dir.isValid());
        static int files = 0;
        const QString path = dir.filePath(QString("ui-%1.ini").arg(++files));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(("[Config]\n" + lines).toUtf8());
        f.close();
        ASSERT_TRUE(GetConfigData()->Load_UI(path));
    }
    CTileSet& Tiles(CSender* s, int port) { return *s->GetPort(port)->m_portProject.GetTileSet(); }
    CTileGroupSet& Groups(CSender* s, int port) {
        return *s->GetPort(port)->m_portProject.GetTileGroupSet();
    }

    CFakeSenderLogic sender;
    CFakeReceiverLogic receiver;
    CFakeMonitorLogic monitor;
    CRecordingHost host;
    QTemporaryDir dir;
};

}  // namespace layouttest
