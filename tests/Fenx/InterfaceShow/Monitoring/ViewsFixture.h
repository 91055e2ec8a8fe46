#pragma once
// The monitoring views' cases: senders with cabinets whose cards are
// numbered on their ports, warnings keyed by the sender index (its device
// identity in the demo project), and a fresh module state per case.
#include <QApplication>
#include <QWheelEvent>

#include "ModuleDataMonitoring.h"
#include "MonitoringFixture.h"
#include "Port.h"
#include "Tile.h"
#include "TileSet.h"

namespace monitoringtest {

class CViewsFixture : public CMonitoringFixture {
protected:
    void SetUp() override {
        CMonitoringFixture::SetUp();
        CModuleDataMonitoring* m = CModuleDataMonitoring::m_instance;
        saved = m->GetCurrentMonitorShow();
        m->SetShowLineInfo(SShowLineInfo());
        m->ClearLinePoint();
        m->SetAllRcvPoints({});
        ResetFibers();
    }
    void TearDown() override {
        CModuleDataMonitoring* m = CModuleDataMonitoring::m_instance;
        m->ClearLinePoint();
        m->SetAllRcvPoints({});
        m->SetShowLineInfo(SShowLineInfo());
        ResetFibers();
        m->SetCurrentMonitorShow(saved);
        CMonitoringFixture::TearDown();
    }
    // Back to "no fibre chosen yet".
    static void ResetFibers() { CModuleDataMonitoring::m_instance->ResetShowFiberIndex(); }
    // A cabinet holding card number `card` of the port.
    CTile* PlaceCard(CSender* s, int port, int card, int x, int y, int w, int h) {
        auto* t = new CTile;
        t->SetSenderId(s->GetId());
        t->SetPortIndex(port);
        t->SetX(x);
        t->SetY(y);
        t->SetWidth(w);
        t->SetHeight(h);
        t->SetBeginRcvCnnt(card);
        s->GetPort(port)->m_portProject.GetTileSet()->AddTile(t);
        return t;
    }
    uint32_t Address(int sender) {
        CMonitorDetectData d;
        GetMonitorData()->GetDetectData(d);
        return GetRuntimeData()->GetSenderIDbyIndex(sender, d.IsStarLink());
    }
    void SetView(ERenderType type) {
        CModuleDataMonitoring::m_instance->SetCurrentMonitorShow({erp_SingleSender, type});
    }
    static void Wheel(QWidget* w, int delta, Qt::KeyboardModifiers mods) {
        const QPointF at(w->width() / 2.0, w->height() / 2.0);
        QWheelEvent e(at, w->mapToGlobal(at.toPoint()), QPoint(), QPoint(0, delta), Qt::NoButton,
                      mods, Qt::NoScrollPhase, false);
        QApplication::sendEvent(w, &e);
    }

    SMonitorShow saved;
};

}  // namespace monitoringtest
