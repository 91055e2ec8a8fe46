#pragma once
// The wall the layout benchmarks put on the canvas: one sender whose ports
// hold 1,000 cabinets of 64 by 64 each, 25 columns a port, the ports side by
// side on the sender's canvas.
#include <QSize>

#include "Port.h"
#include "PortProject.h"
#include "ProjectData.h"
#include "Sender.h"

namespace fenxbench {

constexpr int kWallPerPort = 1000;
constexpr int kWallColumns = 25;

// Adds the sender of ports ports to the open project; the sender.
inline CSender* AddWall(CProjectData* project, int ports) {
    auto* s = new CSender;
    s->SetPortCount(ports);
    s->SetCanvasSize(QSize(kWallColumns * 64 * ports, kWallPerPort / kWallColumns * 64));
    project->AddSender(s);
    for (int port = 0; port < ports; ++port) {
        SAddTileInfo info;
        info.senderId = s->GetId();
        info.portIndex = port;
        info.x = port * kWallColumns * 64;
        info.columns = kWallColumns;
        info.rows = kWallPerPort / kWallColumns;
        info.tileWidth = info.tileHeight = 64;
        s->GetPort(port)->m_portProject.AddTile(info);
    }
    return s;
}

}  // namespace fenxbench
