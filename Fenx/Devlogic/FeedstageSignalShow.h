#pragma once
// Fills the signal-selection grid of the video-source side panel for the
// model of one sender: a plain list of inputs, or one row per input board
// with a title, four signal cells and a trailing label or HDMI/DP switch.
// It reads the cached Z-family record and asks the logic for everything
// else; an instance lives on the caller's stack for one fill.
#include <QString>
#include <functional>

#include "DevlogicExport.h"
#include "FeedstageDefine.h"

class IFeedstageLogic;
struct SNewSenderCardInfo;

class DEVLOGIC_EXPORT CFeedstageSignalShow {
public:
    // logic: the logic asked; null asks the library's.
    explicit CFeedstageSignalShow(int index, IFeedstageLogic* logic = nullptr);

    void GetSidePanelSignalShowInfo(SVSSidePanelInfo& info);

    void GetSingleBoardInfo(SVSSidePanelInfo& info);
    void Get4KHDBodrdInfo(SVSSidePanelInfo& info);
    void GetInfoForJorrimac(SVSSidePanelInfo& info);
    void GetInfoForOskarel(SVSSidePanelInfo& info);
    void GetInfoForPemberlin(SVSSidePanelInfo& info) { GetInfoForOskarel(info); }
    void GetInfoForQuintrel(SVSSidePanelInfo& info) { GetInfoForOskarel(info); }
    void GetInfoForZaberdinLite(SVSSidePanelInfo& info) { GetInfoForOskarel(info); }
    void GetInfoForOskarelPRO(SVSSidePanelInfo& info);
    void GetInfoForVerrandelPRO(SVSSidePanelInfo& info);
    void GetInfoForCorvellin(SVSSidePanelInfo& info) { GetInfoForVerrandelPRO(info); }
    void GetInfoForVerrandelPRO_G2(SVSSidePanelInfo& info);
    void GetInfoForVerrandel(SVSSidePanelInfo& info);
    void GetInfoForZaberdinPro(SVSSidePanelInfo& info) { GetInfoForVerrandel(info); }
    // The 4K/HD board grid of two columns.
    void GetInfoForSelvadon(SVSSidePanelInfo& info);
    void GetInfoForRammoren(SVSSidePanelInfo& info) { GetInfoForSelvadon(info); }
    void GetInfoForKesterval(SVSSidePanelInfo& info) { GetInfoForSelvadon(info); }

    // Models whose grid is one plain list of inputs.
    static bool IsPlainListModel(int type);
    // Grid pieces shared with the logic's own builders.
    using Connected = std::function<bool(const SSignalPosInfo&)>;
    static SSignalPosInfo Pos(int boardIndex, int sourceType, int boardType = 0);
    // A signal cell of an input: position, drawing kind, type text, signal.
    static void CodedCell(IFeedstageLogic& logic, int index, SVSSidePanelInfo& info, int r, int c,
                          const SSignalPosInfo& pos, bool connected);
    static void Label(SVSSidePanelInfo& info, int r, int c, ESPSigSelDrawType type,
                      const QString& text);
    // The two-SDI main board in row 0.
    static void MainBoardRow(IFeedstageLogic& logic, int index, SVSSidePanelInfo& info,
                             const Connected& connected);
    // Row r of the switch codes from column 1: the members of code's group.
    static void SwitchCodes(IFeedstageLogic& logic, int index, SVSSidePanelInfo& info, int r,
                            unsigned char code);
    // The add-to-layer flags of the signal cells of the first rows.
    static void AddablePass(IFeedstageLogic& logic, int index, SVSSidePanelInfo& info, int rows);
    // The sub-board rows of the Oskarel family from the old board list,
    // filled from the bottom row up.
    static void OskarelSubBoards(IFeedstageLogic& logic, int index, SVSSidePanelInfo& info,
                                 const SNewSenderCardInfo& z, const Connected& connected,
                                 bool allowSwitch, int sdiLast);
    // The board rows from the sender's own board list: titles, cells,
    // trailing cells; positions carry the record's board type when
    // withBoardType is set. switchDetails: a switched board offers only the
    // inputs the sender lists, and its switch codes are written.
    static void ListedBoardRows(IFeedstageLogic& logic, int index, SVSSidePanelInfo& info,
                                const SNewSenderCardInfo& z, bool withBoardType,
                                bool switchDetails);

private:
    IFeedstageLogic& Logic();
    const SNewSenderCardInfo* Record();
    Connected ByLogic();

    int m_index;
    IFeedstageLogic* m_logic;
};
