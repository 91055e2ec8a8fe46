#pragma once
// The project as the connection save reads it: the open project itself on
// the GUI thread, or a copy of its senders taken when a real-time request is
// queued, so that the worker never reads cabinets the GUI is editing.
#include <QSize>
#include <QUuid>
#include <memory>
#include <vector>

#include "DevlogicExport.h"

class CSender;
class CTileSet;

class DEVLOGIC_EXPORT CLayoutProject {
public:
    // The open project, read as it stands.
    static std::unique_ptr<CLayoutProject> Live();
    // A copy of the open project's senders and of the layout page's state.
    static std::unique_ptr<CLayoutProject> Snapshot();
    ~CLayoutProject();
    CLayoutProject(const CLayoutProject&) = delete;
    CLayoutProject& operator=(const CLayoutProject&) = delete;

    bool IsCopy() const { return !m_copies.empty() || m_bCopy; }
    int GetSenderCount() const;
    CSender* GetSender(int index) const;
    int GetScIndexByID(const QUuid& id) const;
    bool MatchSrcBackup(int sender, int port, int& pairSender, int& pairPort, bool& isBackup) const;
    int CurSender() const { return m_curSender; }
    int CurPort() const { return m_curPort; }
    bool SelTileMoved(QSize* offset) const;
    // The port's cabinets, or a backup port's source cabinets, normalised
    // (connection numbers of their cards set); null when there is none.
    CTileSet* PortTilesOrSource(int sender, int port) const;

private:
    CLayoutProject() = default;
    bool m_bCopy = false;
    std::vector<std::unique_ptr<CSender>> m_copies;
    int m_curSender = -1;
    int m_curPort = 0;
    bool m_bMoved = false;
    QSize m_moveOffset;
};
