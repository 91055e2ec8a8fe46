// The logic's own builders of the side panel's signal-selection grid: a
// plain list of inputs, or the board rows of a Z-family sender.
#include <QCoreApplication>
#include <algorithm>

#include "FeedstageLogic.h"
#include "FeedstageRecords.h"
#include "FeedstageSignalShow.h"
#include "FeedstageSource.h"
#include "VideoLayerLimit.h"
#include "SendCardTypeDefine.h"

namespace {

using Show = CFeedstageSignalShow;
constexpr int kGrid = SVSSidePanelInfo::kGrid;
constexpr int kPlainCells = kGrid * 5;

CFeedstageSource& Src() {
    return *CFeedstageSource::Get();
}

bool InRange(int v, int lo, int hi) {
    return v >= lo && v <= hi;
}

// An HDMI code and its DP partner differ in bit 0x20 alone, so 0x11 and 0x31 are the two
// connectors of one pair. The builders below go from one to the other by clearing or setting that
// bit.
bool IsHdmiOrDp(int c) {
    return InRange(c, 0x10, 0x13) || InRange(c, 0x30, 0x33);
}

// The result can be null, so a caller must check it or pass it to Presence, which accepts null.
const SNewSenderCardInfo* ZOf(int index) {
    return Src().ZRecord(Src().SenderId(index));
}

// A signal on an input as the record's input table reports it.
Show::Connected Presence(const SNewSenderCardInfo* z) {
    // The test looks at the source type alone, so board and slot of the position play no part. A
    // null record makes every input read as having no signal. The record is held by pointer and
    // must outlive the returned function.
    return [z](const SSignalPosInfo& p) {
        return z && CVideoLayerLimit::IsInputNumberHasSource(p.sourceType, z);
    };
}

}  // namespace

// The caller must set bSingleBoard beforehand, and nRowCount as well for board rows, because both
// are read before anything is written. The list branch reads the accessible inputs one by one; the
// other derives the counts from the rows and hands over to a builder chosen by sender type.
void CFeedstageLogic::GetSidePanelSigSelDrawInfo(int index, SVSSidePanelInfo& info) {
    FEEDSTAGE_LOGIC_GUARD;
    const int type = Src().SenderType(index);
    if (info.bSingleBoard) {
        const int n = GetAccessibleInputSignalCount(index);
        // The grid shows the first thirty inputs.
        info.nSignalCount = info.nCellCount = std::min(n, kPlainCells);
        info.nRowCount = info.nSignalCount / 5;
        if (n <= 0) return;
        // s walks the inputs and c the cells, and they part ways at a DVI group. With six inputs
        // whose first is DVI, cell 0 takes inputs 0 to 3, and cells 1 and 2 take inputs 4 and 5.
        for (int s = 0, c = 0; s < n && c < kPlainCells; ++c) {
            SSignalPosInfo p = GetAccessibleInputSignalType(index, s);
            const bool connected = IsInputSignalConnected(index, p);
            const int r = c / 5, col = c % 5;
            if ((type == SEND_CARD_TYPE_Verrandel || type == SEND_CARD_TYPE_ZaberdinPro) &&
                p.sourceType == 1) {
                // The four DVI inputs of a group show as one cell.
                p.sourceType = 0x50;
                // The position now carries the group code 0x50, so the layer question below is
                // asked for the whole group. The online state was read before the change and is
                // that of the group's first input.
                info.signalPos[r][col] = p;
                info.signalOnline[r][col] = connected;
                info.signalAddable[r][col] = IsSupportInputSignalAddToNewLayer(index, p, true);
                info.drawType[r][col] = GetInputVideoDrawType(0x50);
                info.signalText[r][col] = "DVIx4";
                s += 4;
                continue;
            }
            Show::CodedCell(*this, index, info, r, col, p, connected);
            info.signalAddable[r][col] = IsSupportInputSignalAddToNewLayer(index, p, true);
            s += 1;
        }
        return;
    }
    const SNewSenderCardInfo* z = ZOf(index);
    if (!Src().IsSenderZ() || !z) return;
    // The row count bounds the grid indexes used later, so it is clamped before the counts are
    // derived. Three rows give 12 signals and 18 cells, since a row has a label, four signals and
    // a tail.
    info.nRowCount = std::clamp(info.nRowCount, 0, kGrid);
    info.nSignalCount = info.nRowCount * 4;
    info.nCellCount = info.nRowCount * 6;
    switch (type) {
        case SEND_CARD_TYPE_Jorrimac:
        case SEND_CARD_TYPE_Oskarel:
        case SEND_CARD_TYPE_Pemberlin:
        case SEND_CARD_TYPE_Quintrel:
        case SEND_CARD_TYPE_ZaberdinLite:
            GetJorrimacOskarelSidePanelSigSelInfo(index, info);
            return;
        case SEND_CARD_TYPE_Selvadon:
        case SEND_CARD_TYPE_Rammoren:
        case SEND_CARD_TYPE_Kesterval:
            GetSelvadonSidePanelSigSelInfo(index, info);
            return;
        case SEND_CARD_TYPE_Verrandel:
        case SEND_CARD_TYPE_ZaberdinPro:
            return;
        default:
            Show::ListedBoardRows(*this, index, info, *z, false, true);
            return;
    }
}

// Fills row 0 alone and leaves signalAddable as it was. Without a record the row is still drawn,
// with its inputs offline.
void CFeedstageLogic::GetVerrandelSignalShowInfo(int index, SVSSidePanelInfo& info) {
    FEEDSTAGE_LOGIC_GUARD;
    Show::MainBoardRow(*this, index, info, Presence(ZOf(index)));
}

void CFeedstageLogic::GetJorrimacOskarelSidePanelSigSelInfo(int index, SVSSidePanelInfo& info) {
    FEEDSTAGE_LOGIC_GUARD;
    const int rows = info.nRowCount;
    Show::MainBoardRow(*this, index, info, Presence(ZOf(index)));
    const int type = Src().SenderType(index);
    if (type == SEND_CARD_TYPE_Jorrimac)
        GetNotFixedBoardSigSelInfoForJorrimac(index, info, true);
    else if (type == SEND_CARD_TYPE_Oskarel || type == SEND_CARD_TYPE_Pemberlin ||
             type == SEND_CARD_TYPE_Quintrel || type == SEND_CARD_TYPE_ZaberdinLite)
        GetNotFixedBoardSigSelInfoForOskarel(index, info, true);
    // This has to come last: it judges the positions that the main-board and sub-board steps have
    // stored in signalPos.
    Show::AddablePass(*this, index, info, rows);
}

// Finds the first input that does not belong to the main board and draws row 1 from its code. With
// allowSwitch false, an HDMI/DP board shows just the connector in use and no switch.
void CFeedstageLogic::GetNotFixedBoardSigSelInfoForJorrimac(int index, SVSSidePanelInfo& info,
                                                            bool allowSwitch) {
    FEEDSTAGE_LOGIC_GUARD;
    const SNewSenderCardInfo* z = ZOf(index);
    if (!z) return;
    const int rows = std::clamp(info.nRowCount, 0, kGrid);
    // Placeholders go in first, so a row for which no board is found keeps its label and the
    // unconnected mark. Row 0 belongs to the main board and is skipped.
    for (int r = 1; r < rows; ++r) {
        Show::Label(info, r, 0, eSpDraw_Label,
                    QCoreApplication::translate("CFeedstageSignalShow", "子板%1").arg(r));
        Show::Label(info, r, 5, eSpDraw_TailLabel,
                    QCoreApplication::translate("CFeedstageSignalShow", "未连接"));
    }
    int p = -1;
    // Skips unused entries and the main board's SDI codes 0x20 and 0x21. For the entries 0x20,
    // 0x21, 0x11 the search stops with p = 2.
    for (int k = 0; k < ZRec::kInputs && p < 0; ++k) {
        const uint8_t c = ZRec::InputNumber(*z, k);
        if (c != 0 && c != 0x20 && c != 0x21 && c != 0xFF) p = k;
    }
    if (p < 0) return;
    const Show::Connected connected = Presence(z);
    auto coded = [&](int c, int code) {
        const SSignalPosInfo pos = Show::Pos(1, code);
        Show::CodedCell(*this, index, info, 1, c, pos, connected(pos));
    };
    const uint8_t k = ZRec::InputNumber(*z, p);
    if (IsHdmiOrDp(k)) {
        if (!ZRec::HdmiDpBoard(*z)) {
            coded(2, k);
            Show::Label(info, 1, 5, eSpDraw_TailLabel, "HDMI");
        } else if (!allowSwitch) {
            coded(2, k);
            Show::Label(info, 1, 5, eSpDraw_TailLabel, CVideoLayerLimit::GetBoardText(k));
            info.hdmiDpCodes[1][0] = 0;
        } else {
            // Place 0 holds the code in use; SwitchCodes writes from place 1 on and does not
            // disturb it.
            info.hdmiDpCodes[1][0] = k;
            // Both connectors are drawn whichever one is in use: k = 0x31 gives HDMI 0x11 in
            // column 2 and DP 0x31 in column 3.
            coded(2, k & ~0x20);
            coded(3, k | 0x20);
            info.drawType[1][5] = eSpDraw_HdmiDp;
            Show::SwitchCodes(*this, index, info, 1, GetInputIsPartOfBoard(index, k));
        }
    } else if (InRange(k, 1, 4) || InRange(k, 0x22, 0x25)) {
        // p + u may run past the table, in which case InputNumber returns 0 instead of reading
        // beyond it.
        for (int u = 0; u < 4; ++u) coded(1 + u, ZRec::InputNumber(*z, p + u));
    }
}

void CFeedstageLogic::GetNotFixedBoardSigSelInfoForOskarel(int index, SVSSidePanelInfo& info,
                                                           bool allowSwitch) {
    FEEDSTAGE_LOGIC_GUARD;
    const SNewSenderCardInfo* z = ZOf(index);
    if (!z) return;
    // Descriptor types 0x20 to 0x27 count as SDI boards here, and signals are read from the
    // record's input table.
    Show::OskarelSubBoards(*this, index, info, *z, Presence(z), allowSwitch, 0x27);
}

void CFeedstageLogic::GetSelvadonSidePanelSigSelInfo(int index, SVSSidePanelInfo& info) {
    FEEDSTAGE_LOGIC_GUARD;
    const SNewSenderCardInfo* z = ZOf(index);
    if (!z) return;
    static const ESPSigSelDrawType kDraw[2][6] = {
        {eSpDraw_Label, eSpDraw_Empty, eSpDraw_HDMI, eSpDraw_DP, eSpDraw_Empty, eSpDraw_TailLabel},
        {eSpDraw_Label, eSpDraw_HDMI, eSpDraw_HDMI, eSpDraw_DVI, eSpDraw_DVI, eSpDraw_TailLabel}};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 6; ++c) info.drawType[r][c] = kDraw[r][c];
    // Sources in row order, four to a row, with 0xFF for a cell without input. Entry 5, for
    // example, puts source 0x12 in row 1, column 2.
    static const int kSources[8] = {0xFF, 0x10, 0x30, 0xFF, 0x11, 0x12, 0x01, 0x02};
    // Two boards of four cells.
    for (int i = 0; i < std::min(info.nSignalCount, 8); ++i)
        info.signalPos[i / 4][1 + i % 4] = Show::Pos(i / 4, kSources[i]);
    info.signalText[0][0] = "4K";
    info.signalText[1][0] = "HD";
    info.signalText[0][5] = info.signalText[1][5] = "";
    // These two cells carry no input, so they are cleared by hand and left out of the live pass
    // below.
    for (int c : {1, 4}) info.signalOnline[0][c] = info.signalAddable[0][c] = false;
    const Show::Connected connected = Presence(z);
    for (auto rc : {std::make_pair(0, 2), std::make_pair(0, 3), std::make_pair(1, 1),
                    std::make_pair(1, 2), std::make_pair(1, 3), std::make_pair(1, 4)}) {
        const SSignalPosInfo& p = info.signalPos[rc.first][rc.second];
        info.signalText[rc.first][rc.second] = GetInputSignalTypeString(index, p, false);
        info.signalOnline[rc.first][rc.second] = connected(p);
        info.signalAddable[rc.first][rc.second] = IsSupportInputSignalAddToNewLayer(index, p, true);
    }
}
