#pragma once
// Shared set-up of the project-object tests: a started data library, and
// small builders for cabinets and cabinet types.
#include <gtest/gtest.h>

#include "ConfigData.h"
#include "FenxData.h"
#include "Product.h"
#include "ProductDirectory.h"
#include "ProductDirectorySet.h"
#include "ProjectData.h"
#include "RuntimeData.h"
#include "Tile.h"
#include "TileSet.h"

class DataLibraryTest : public ::testing::Test {
protected:
    void SetUp() override { QuarvelindData_Init(); }
    void TearDown() override { QuarvelindData_Release(); }

    static SMD5 Md5(char c) {
        SMD5 m;
        for (int i = 0; i < 32; ++i) m.Md5[i] = c;
        return m;
    }

    // Registers a cabinet type in the product directory.
    static CProduct* AddProduct(const SMD5& md5, bool multi, bool multiSet,
                                const QString& path = QString()) {
        CProduct* p = new CProduct;
        p->SetMd5(md5);
        if (multiSet) p->SetMulti(multi);
        p->SetParamPath(path);
        GetRuntimeData()->GetProductDirectorySet()->GetProductDirectory()->AddProduct(p);
        return p;
    }

    static CTile* MakeTile(int x, int y, int w, int h) {
        CTile* t = new CTile;
        t->SetWidth(w);
        t->SetHeight(h);
        t->SetX(x);
        t->SetY(y);
        return t;
    }

    // A project with one sender; returns it.
    static CSender* OneSender() {
        CSender* s = new CSender;
        GetProjectData()->AddSender(s);
        GetProjectData()->SetCurrentSender(0);
        return s;
    }

    // Puts a cabinet on a port of a sender of the open project.
    static CTile* PlaceTile(CSender* s, int port, int x, int y, int w, int h) {
        CTile* t = MakeTile(x, y, w, h);
        t->SetSenderId(s->GetId());
        t->SetPortIndex(port);
        s->GetPort(port)->m_portProject.GetTileSet()->AddTile(t);
        return t;
    }
};
