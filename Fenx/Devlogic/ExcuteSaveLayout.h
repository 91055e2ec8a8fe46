#pragma once
// Layout save of senders whose model has fixed backup ports: each port p is
// written twice, as p and as its backup p + N with the receivers in reverse
// order, after one combined question about what the checks found.
#include <QList>
#include <QRect>
#include <QString>
#include <cstdint>
#include <memory>

#include "DevlogicExport.h"
#include "ResultCode.h"
#include "TileSet.h"

class CLayoutProject;
class CRcvLayout;
class CReceiverLogic;
class ICustomProgressbar;

struct SNetPortError {
    QList<int> first, second, third;
    void Clear() {
        first.clear();
        second.clear();
        third.clear();
    }
    bool IsEmpty() const { return first.isEmpty(); }
};

class DEVLOGIC_EXPORT CExcuteSaveLayout {
public:
    CExcuteSaveLayout(CReceiverLogic& logic, const CLayoutProject& project, int sender, int port,
                      bool save, bool detect, bool portChecks, ICustomProgressbar* bar);
    virtual ~CExcuteSaveLayout();
    CExcuteSaveLayout(const CExcuteSaveLayout&) = delete;
    CExcuteSaveLayout& operator=(const CExcuteSaveLayout&) = delete;

    bool Excute() { return SaveLayout(); }
    bool SaveLayout();
    // The answer of the last save: the hand-over's code (cards that did not
    // keep it are the caller's to name), else 0x80000008 for a refusal.
    uint32_t Result() const { return m_result; }
    QString GetErrorText();
    static void GetErrorIndexStr(const QList<int>& list, QString& out);
    QString GetErrorStr() const { return m_detectError; }
    bool DetectSender(int sender);
    bool DetectPort(int sender, int port);

private:
    void GetOutViewWarning(int sender);
    bool GetTileSetData(int sender, int port);
    void GetTilePortError(int sender, int port);
    void GetTileLowLayError(int sender, int port);
    void GetNoReceiver(int sender, int port);
    void SavePortControl(int sender, int port);
    QRect WorkingBound(bool moving) const;
    static QString PortGroups(const SNetPortError& e, bool blankBeforeLast = false);

    CReceiverLogic& m_logic;
    const CLayoutProject& m_project;
    bool m_bSave, m_bDetect, m_bPortChecks;
    int m_sender, m_port, m_portCount;
    ICustomProgressbar* m_pBar;
    CTileSet m_tiles;  // numbered cabinets of the last port read, not owned
    int m_tileSender = -1, m_tilePort = -1;
    std::unique_ptr<CRcvLayout> m_pLayout;
    int m_frameRate = 60;
    int m_partner = -1;
    SNetPortError m_outView, m_count, m_lowDelay, m_portLoad, m_noReceiver;
    QString m_question;
    QString m_detectError;
    uint32_t m_result = RC_GENERAL_FAILURE;
};
