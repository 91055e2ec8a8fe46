/*
 * Fills the side panel's grid of six rows and six columns with the inputs of one sender: position,
 * text, draw type, signal state and whether the input can go on a new layer.
 * GetSidePanelSignalShowInfo chooses a builder by sender type, which writes either a plain list of
 * inputs or one row per board. A board row has its label in column 0, signals in columns 1 to 4
 * and a tail in column 5. Board builders set the shape first, because the counts are derived from
 * its rows, and need the sender's cached record for the cells. The static helpers keep no state,
 * and the logic's own builders call them too, so a change to one shows in both.
 */
#include "FeedstageSignalShow.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "DevlogicGlobal.h"
#include "FeedstageLogic.h"
#include "FeedstageRecords.h"
#include "FeedstageSource.h"
#include "VideoLayerLimit.h"
#include "SendCardTypeDefine.h"

namespace {

constexpr int kGrid = SVSSidePanelInfo::kGrid;
// Six rows of five cells.
constexpr int kPlainCells = kGrid * 5;

CFeedstageSource& Src() {
    return *CFeedstageSource::Get();
}

bool InRange(int v, int lo, int hi) {
    return v >= lo && v <= hi;
}

bool IsHdmiOrDp(int c) {
    return InRange(c, 0x10, 0x13) || InRange(c, 0x30, 0x33);
}

// DVI inputs have two separate code ranges, 1 to 12 and 0x90 to 0x93, and both have to be tested.
bool IsDvi(int c) {
    return InRange(c, 1, 12) || InRange(c, 0x90, 0x93);
}

// CodedCell and Label rely on this to ignore a cell outside the grid instead of writing past the
// arrays.
bool InGrid(int r, int c) {
    return r >= 0 && r < kGrid && c >= 0 && c < kGrid;
}

// The record positions that hold a board, in row order.
std::vector<int> PresentBoards(const SNewSenderCardInfo& z) {
    // A record with no inputs is an empty slot. It is left out, but the others keep their
    // positions: input counts of 4, 0, 4 give {0, 2}.
    std::vector<int> rows;
    for (int i = 0; i < ZRec::BoardCount(z); ++i)
        if (ZRec::Board(z, i).inputCount != 0) rows.push_back(i);
    return rows;
}

void Shape(SVSSidePanelInfo& info, bool single, bool named, int rows) {
    info.bSingleBoard = single;
    info.bSubBoardNames = named;
    info.nRowCount = rows;
}

// Must run after Shape, since it reads the row count. Three rows give 12 signals and 18 cells, the
// label and tail of each row included in the latter.
void BoardCounts(SVSSidePanelInfo& info) {
    info.nSignalCount = info.nRowCount * 4;
    info.nCellCount = info.nRowCount * 6;
}

}  // namespace

// Without a logic of its own the object takes the global one. That can be null as well, so the
// public builders test m_logic before they go on.
CFeedstageSignalShow::CFeedstageSignalShow(int index, IFeedstageLogic* logic)
    : m_index(index), m_logic(logic ? logic : g_pFeedstageLogic) {}

// Dereferences without a test; callers check m_logic first.
IFeedstageLogic& CFeedstageSignalShow::Logic() {
    return *m_logic;
}

// Looks the record up anew on each call and may return null.
const SNewSenderCardInfo* CFeedstageSignalShow::Record() {
    return Src().ZRecord(Src().SenderId(m_index));
}

CFeedstageSignalShow::Connected CFeedstageSignalShow::ByLogic() {
    // The logic pointer and the index are copied into the returned function, so it does not depend
    // on this object staying alive.
    IFeedstageLogic* logic = &Logic();
    const int index = m_index;
    return
        [logic, index](const SSignalPosInfo& p) { return logic->IsInputSignalConnected(index, p); };
}

// The fields not named here, slot and source index, keep the defaults of SSignalPosInfo.
SSignalPosInfo CFeedstageSignalShow::Pos(int boardIndex, int sourceType, int boardType) {
    SSignalPosInfo p;
    p.boardIndex = boardIndex;
    p.sourceType = sourceType;
    p.boardType = boardType;
    return p;
}

// Draw type and text both follow from the position's source code, so a caller that needs another
// symbol must set drawType afterwards. signalAddable is not written; builders set it in a step of
// their own.
void CFeedstageSignalShow::CodedCell(IFeedstageLogic& logic, int index, SVSSidePanelInfo& info,
                                     int r, int c, const SSignalPosInfo& pos, bool connected) {
    if (!InGrid(r, c)) return;
    info.signalPos[r][c] = pos;
    info.drawType[r][c] = logic.GetInputVideoDrawType(uint8_t(pos.sourceType));
    info.signalText[r][c] = logic.GetInputSignalTypeString(index, pos, false);
    info.signalOnline[r][c] = connected;
}

// Writes type and text alone. Position and signal state of the cell stay as they were, so a label
// can be replaced by a later call without other effects.
void CFeedstageSignalShow::Label(SVSSidePanelInfo& info, int r, int c, ESPSigSelDrawType type,
                                 const QString& text) {
    if (!InGrid(r, c)) return;
    info.drawType[r][c] = type;
    info.signalText[r][c] = text;
}

// Draws the two fixed SDI inputs 0x20 and 0x21 in columns 2 and 3, with a blank cell on either
// side. Whether they can be added to a layer is left to a later AddablePass.
void CFeedstageSignalShow::MainBoardRow(IFeedstageLogic& logic, int index, SVSSidePanelInfo& info,
                                        const Connected& connected) {
    Label(info, 0, 0, eSpDraw_Label, QCoreApplication::translate("CFeedstageSignalShow", "主板"));
    for (int c : {1, 4}) {
        info.drawType[0][c] = eSpDraw_Empty;
        // The position is written for blank cells too, because AddablePass reads all four signal
        // columns of a row.
        info.signalPos[0][c] = Pos(0, 0xFF);
        info.signalOnline[0][c] = false;
    }
    for (int c : {2, 3}) {
        const SSignalPosInfo p = Pos(0, c == 2 ? 0x20 : 0x21);
        info.signalPos[0][c] = p;
        info.drawType[0][c] = eSpDraw_SDI;
        info.signalText[0][c] = logic.GetInputSignalTypeString(index, p, false);
        info.signalOnline[0][c] = connected(p);
    }
    Label(info, 0, 5, eSpDraw_TailLabel, "SDI");
}

// Writes the members of a switch group from place 1 on, because place 0 is kept for the code in
// use. Places beyond the members found are not cleared.
void CFeedstageSignalShow::SwitchCodes(IFeedstageLogic& logic, int, SVSSidePanelInfo& info, int r,
                                       unsigned char code) {
    if (r < 0 || r >= kGrid) return;
    std::vector<unsigned char> members;
    logic.GetSwitchInputList(code, members);
    // The bound leaves room for five members beside place 0; more are dropped.
    for (size_t k = 0; k < members.size() && k + 1 < size_t(kGrid); ++k)
        info.hdmiDpCodes[r][int(k) + 1] = members[k];
}

// Asks the logic about the position stored in columns 1 to 4 of each row, so it must run after the
// cells are filled. It overwrites any earlier answer, including those of blank cells.
void CFeedstageSignalShow::AddablePass(IFeedstageLogic& logic, int index, SVSSidePanelInfo& info,
                                       int rows) {
    for (int r = 0; r < std::min(rows, kGrid); ++r)
        for (int c = 1; c <= 4; ++c)
            info.signalAddable[r][c] =
                logic.IsSupportInputSignalAddToNewLayer(index, info.signalPos[r][c], true);
}

// Matches the old protocol's board descriptors with the record's input list. Descriptors are taken
// in order while rows are filled from the bottom up, and a cursor moves over the inputs by as many
// as each board uses. With three rows, the first descriptor goes to row 2 and the next to row 1.
void CFeedstageSignalShow::OskarelSubBoards(IFeedstageLogic& logic, int index,
                                            SVSSidePanelInfo& info, const SNewSenderCardInfo& z,
                                            const Connected& connected, bool allowSwitch,
                                            int sdiLast) {
    const int rows = std::clamp(info.nRowCount, 0, kGrid);
    for (int r = 1; r < rows; ++r) {
        Label(info, r, 0, eSpDraw_Label,
              QCoreApplication::translate("CFeedstageSignalShow", "子板%1").arg(r));
        Label(info, r, 5, eSpDraw_TailLabel,
              QCoreApplication::translate("CFeedstageSignalShow", "未连接"));
    }
    // The cursor starts at the first input behind the main board's two SDI inputs, and stays at 0
    // if there is none.
    int cursor = 0;
    for (int k = 0; k < ZRec::kInputs; ++k) {
        const uint8_t c = ZRec::InputNumber(z, k);
        if (c != 0 && c != 0x20 && c != 0x21 && c <= 195) {
            cursor = k;
            break;
        }
    }
    const int descriptors = ZRec::OldBoardCount(z);
    const bool hdmiDp = ZRec::HdmiDpBoard(z);
    int row = rows - 1;
    // row and cursor are captured by reference, so a branch must draw its cells before it moves
    // either of them.
    auto coded = [&](int c, int entry) {
        const SSignalPosInfo p = Pos(row, ZRec::InputNumber(z, entry));
        CodedCell(logic, index, info, row, c, p, connected(p));
    };
    auto four = [&] {
        // Near the end of the list cursor + u can pass the last entry; InputNumber then returns 0.
        for (int u = 0; u < 4; ++u) coded(1 + u, cursor + u);
    };
    for (int e = 0; e < descriptors; ++e) {
        // Stops when the inputs or the rows run out, so surplus descriptors are not drawn.
        if (cursor > 31 || row < 0 || row >= rows) break;
        const int t = ZRec::OldBoardType(z, e);
        const uint8_t k = ZRec::InputNumber(z, cursor);
        if (InRange(t, 1, 4)) {
            four();
            // The cursor still points at the board's first input here, and the text is taken from
            // its fourth.
            Label(info, row, 5, eSpDraw_TailLabel,
                  CVideoLayerLimit::GetBoardText(ZRec::InputNumber(z, cursor + 3)));
            cursor += 4;
            --row;
        } else if (IsHdmiOrDp(t)) {
            if (IsHdmiOrDp(k) && hdmiDp && allowSwitch) {
                // The record has one entry for the pair, and both connectors are derived from it:
                // 0x12 gives HDMI 0x12 and DP 0x32. That is why the cursor moves by one for two
                // cells.
                const SSignalPosInfo h = Pos(row, k & ~0x20), d = Pos(row, k | 0x20);
                CodedCell(logic, index, info, row, 2, h, connected(h));
                CodedCell(logic, index, info, row, 3, d, connected(d));
                info.drawType[row][5] = eSpDraw_HdmiDp;
                info.hdmiDpCodes[row][0] = k;
                SwitchCodes(logic, index, info, row, logic.GetInputIsPartOfBoard(index, k));
                cursor += 1;
            } else if (IsHdmiOrDp(k) && hdmiDp) {
                coded(2, cursor);
                // Zero in place 0 goes with a row that offers no switch.
                info.hdmiDpCodes[row][0] = 0;
                Label(info, row, 5, eSpDraw_TailLabel, CVideoLayerLimit::GetBoardText(k));
                cursor += 1;
            } else if (IsHdmiOrDp(k)) {
                coded(2, cursor);
                Label(info, row, 5, eSpDraw_TailLabel, "HDMI");
                cursor += 1;
            }
            // The row is used up even when the input at the cursor does not fit the descriptor. It
            // then keeps the unconnected mark and the cursor stays for the next board.
            --row;
        } else if (InRange(t, 0x20, sdiLast)) {
            // Two SDI descriptors in a row describe one board of four inputs. They share a single
            // row, and the second is skipped below so that it does not claim another.
            const bool pair =
                e + 1 < descriptors && InRange(ZRec::OldBoardType(z, e + 1), 0x20, sdiLast);
            if (pair && InRange(k, 0x22, 0x2F)) {
                four();
                Label(info, row, 5, eSpDraw_TailLabel, CVideoLayerLimit::GetBoardText(k));
                cursor += 4;
            }
            if (pair) ++e;
            --row;
        } else if (t == 0x80 || t == 0x81) {
            if (IsDvi(k)) {
                coded(2, cursor);
                coded(3, cursor + 1);
                cursor += 2;
            }
            Label(info, row, 5, eSpDraw_TailLabel, "DVI x 2");
            --row;
        } else if (InRange(t, 0x70, 0x73)) {
            // The same descriptor types cover two kinds of board, told apart by the input at the
            // cursor: DVI means four inputs, HDMI means two.
            if (IsDvi(k)) {
                four();
                Label(info, row, 5, eSpDraw_TailLabel, "4 IN 1");
                cursor += 4;
            } else if (InRange(k, 0x10, 0x13)) {
                coded(2, cursor);
                coded(3, cursor + 1);
                Label(info, row, 5, eSpDraw_TailLabel, "2 IN 1");
                cursor += 2;
            }
            --row;
        }
    }
}

// Draws boards of the current protocol, where a grid row is also the board's record position. Cell
// contents come from GetSingleBoardInfo; the record itself supplies presence and type.
// withBoardType puts the type into the positions, and switchDetails adds the switch codes and
// limits what can be added.
void CFeedstageSignalShow::ListedBoardRows(IFeedstageLogic& logic, int index,
                                           SVSSidePanelInfo& info, const SNewSenderCardInfo& z,
                                           bool withBoardType, bool switchDetails) {
    const int rows = std::clamp(info.nRowCount, 0, kGrid);
    for (int r = 0; r < rows; ++r) {
        QString title = QString::number(r + 1);
        if (info.bSubBoardNames)
            title = r == 0 ? QCoreApplication::translate("CFeedstageSignalShow", "主板")
                           : QCoreApplication::translate("CFeedstageSignalShow", "子板%1").arg(r);
        Label(info, r, 0, eSpDraw_Label, title);
    }
    const std::vector<int> present = PresentBoards(z);
    const bool hdmiDp = ZRec::HdmiDpBoard(z);
    unsigned char all[32] = {};
    int allCount = 0;
    bool allRead = false;
    // A board is numbered by its record, as the board queries and the device
    // layers number it, also behind an empty slot.
    for (int r = 0; r < rows; ++r) {
        if (std::find(present.begin(), present.end(), r) == present.end()) {
            // Just the draw type is changed here, so a cell's other fields keep what they held
            // before.
            for (int c = 1; c <= 4; ++c) info.drawType[r][c] = eSpDraw_Empty;
            Label(info, r, 5, eSpDraw_TailLabel,
                  QCoreApplication::translate("CFeedstageSignalShow", "未连接"));
            continue;
        }
        SBoardSignalInfo board;
        logic.GetSingleBoardInfo(index, board, r);
        // A board may report fewer than four inputs. Padding with 0xFF and false lets the loop
        // below read all four places, and longer lists are cut to four.
        board.inputNumbers.resize(4, 0xFF);
        board.inputHasSignal.resize(4, false);
        board.switchState.resize(1, 0);
        const int type = ZRec::Board(z, r).type;
        const bool switched = switchDetails && hdmiDp && board.switchState[0] != 0;
        // The sender's full input list is needed by switched boards only, so it is read at the
        // first one and kept for the rest.
        if (switched && !allRead) {
            logic.GetInputNumberListForAll(index, all, allCount);
            // The count bounds the search in the array below and must not exceed its 32 places.
            allCount = std::clamp(allCount, 0, 32);
            allRead = true;
        }
        for (int c = 1; c <= 4; ++c) {
            const uint8_t code = board.inputNumbers[size_t(c - 1)];
            const SSignalPosInfo p = Pos(r, code, withBoardType ? type : 0);
            CodedCell(logic, index, info, r, c, p, board.inputHasSignal[size_t(c - 1)]);
            bool addable = logic.IsSupportInputSignalAddToNewLayer(index, p, true);
            // A switched board offers only the connectors the sender lists.
            if (switched)
                addable = addable && std::find(all, all + allCount, code) != all + allCount;
            info.signalAddable[r][c] = addable;
        }
        // Clearing the two low bits maps 0x10 to 0x13 onto 0x10 and 0x30 to 0x33 onto 0x30, so one
        // comparison covers each range; 0x14 stays outside.
        const int group = type & ~3;
        if ((group == 0x10 || group == 0x30) && hdmiDp)
            Label(info, r, 5, eSpDraw_HdmiDp, "HDMI/DP");
        else
            Label(info, r, 5, eSpDraw_TailLabel, board.boardText);
        if (switchDetails) {
            const uint8_t s = board.switchState[0];
            // Place 0 is written for any state, also zero. Partner codes follow only when the
            // state is an HDMI or DP code.
            info.hdmiDpCodes[r][0] = s;
            if (IsHdmiOrDp(s))
                SwitchCodes(logic, index, info, r, logic.GetInputIsPartOfBoard(index, s));
        }
    }
}

// ---------------------------------------------------------------- models

bool CFeedstageSignalShow::IsPlainListModel(int type) {
    // Their builders (GetInfoForRostavel and the like) are this one list.
    static const int kTypes[] = {
        SEND_CARD_TYPE_Rostavel,      SEND_CARD_TYPE_Aldrevo,     SEND_CARD_TYPE_Delphrin,
        SEND_CARD_TYPE_Eskaron,       SEND_CARD_TYPE_Zembrol,     SEND_CARD_TYPE_Tambrelis,
        SEND_CARD_TYPE_Casselin,      SEND_CARD_TYPE_Abrevane,    SEND_CARD_TYPE_Grendolin,
        SEND_CARD_TYPE_Hestramor,     SEND_CARD_TYPE_Ivorlane,    SEND_CARD_TYPE_Borrivan,
        SEND_CARD_TYPE_Folvesta,      SEND_CARD_TYPE_Mordavel,    SEND_CARD_TYPE_Lorvenne,
        SEND_CARD_TYPE_KaldrinPro,    SEND_CARD_TYPE_Mystrel,     SEND_CARD_TYPE_Jessamor,
        SEND_CARD_TYPE_KaldrinPro_U,  SEND_CARD_TYPE_RostavelNEW, SEND_CARD_TYPE_Dravenor,
        SEND_CARD_TYPE_KaldrinPro_VBO};
    return std::find(std::begin(kTypes), std::end(kTypes), type) != std::end(kTypes);
}

void CFeedstageSignalShow::GetInfoForSelvadon(SVSSidePanelInfo& info) {
    // The shape has to be set first, as Get4KHDBodrdInfo derives its counts from these two rows.
    Shape(info, false, false, 2);
    Get4KHDBodrdInfo(info);
}

// The models that share the plain list are tested before the switch, which sends the rest to a
// builder of their own. A video processor, or a missing logic, leaves info as the caller passed
// it.
void CFeedstageSignalShow::GetSidePanelSignalShowInfo(SVSSidePanelInfo& info) {
    if (!m_logic) return;  // the library is not up
    if (Src().IsProcessorV()) return;
    const int type = Src().SenderType(m_index);
    if (IsPlainListModel(type)) {
        info.bSingleBoard = true;
        GetSingleBoardInfo(info);
        return;
    }
    switch (type) {
        case SEND_CARD_TYPE_Verrandel:
        case SEND_CARD_TYPE_ZaberdinPro:
            GetInfoForVerrandel(info);
            return;
        case SEND_CARD_TYPE_Jorrimac:
            GetInfoForJorrimac(info);
            return;
        case SEND_CARD_TYPE_Oskarel:
        case SEND_CARD_TYPE_Pemberlin:
        case SEND_CARD_TYPE_Quintrel:
        case SEND_CARD_TYPE_ZaberdinLite:
            GetInfoForOskarel(info);
            return;
        case SEND_CARD_TYPE_VerrandelPRO:
        case SEND_CARD_TYPE_Corvellin:
            GetInfoForVerrandelPRO(info);
            return;
        case SEND_CARD_TYPE_OskarelPRO:
            GetInfoForOskarelPRO(info);
            return;
        case SEND_CARD_TYPE_Selvadon:
            GetInfoForSelvadon(info);
            return;
        case SEND_CARD_TYPE_Rammoren:
            GetInfoForRammoren(info);
            return;
        case SEND_CARD_TYPE_Kesterval:
            GetInfoForKesterval(info);
            return;
        case SEND_CARD_TYPE_VerrandelPRO_G2:
            GetInfoForVerrandelPRO_G2(info);
            return;
        default:
            std::printf("video source side panel no data\n");
            std::fflush(stdout);
            return;
    }
}

void CFeedstageSignalShow::GetSingleBoardInfo(SVSSidePanelInfo& info) {
    if (!m_logic) return;  // the library is not up
    IFeedstageLogic& logic = Logic();
    info.nRowCount = 1;
    const int n = logic.GetAccessibleInputSignalCount(m_index);
    // The grid shows the first thirty inputs.
    info.nSignalCount = info.nCellCount = std::min(n, kPlainCells);
    // Five inputs go in a row from column 0 on, as a plain list has no label column. Input 7 lands
    // in row 1, column 2.
    for (int i = 0; i < std::min(n, kPlainCells); ++i) {
        const SSignalPosInfo p = logic.GetAccessibleInputSignalType(m_index, i);
        const int r = i / 5, c = i % 5;
        CodedCell(logic, m_index, info, r, c, p, logic.IsInputSignalConnected(m_index, p));
        info.signalAddable[r][c] = logic.IsSupportInputSignalAddToNewLayer(m_index, p, true);
    }
}

void CFeedstageSignalShow::Get4KHDBodrdInfo(SVSSidePanelInfo& info) {
    if (!m_logic) return;  // the library is not up
    IFeedstageLogic& logic = Logic();
    // The record serves as a condition only: the layout is fixed, and texts and states come from
    // the logic.
    if (!Record()) return;
    BoardCounts(info);
    Label(info, 0, 0, eSpDraw_Label, "4K");
    Label(info, 1, 0, eSpDraw_Label, "HD");
    // Sources and draw types run in parallel, four to a row. Entry 6 is source 0x01, drawn as DVI
    // in row 1, column 3.
    static const int kSources[8] = {0xFF, 0x10, 0x30, 0xFF, 0x11, 0x12, 0x01, 0x02};
    static const ESPSigSelDrawType kDraw[8] = {eSpDraw_Empty, eSpDraw_HDMI, eSpDraw_DP,
                                               eSpDraw_Empty, eSpDraw_HDMI, eSpDraw_HDMI,
                                               eSpDraw_DVI,   eSpDraw_DVI};
    for (int i = 0; i < std::min(info.nSignalCount, 8); ++i) {
        const int r = i / 4, c = i % 4 + 1;
        const SSignalPosInfo p = Pos(i / 4, kSources[i]);
        info.signalPos[r][c] = p;
        info.drawType[r][c] = kDraw[i];
        // A blank cell is marked offline without asking the logic, and its text is left alone.
        if (kSources[i] == 0xFF) {
            info.signalOnline[r][c] = false;
            continue;
        }
        info.signalText[r][c] = logic.GetInputSignalTypeString(m_index, p, false);
        info.signalOnline[r][c] = logic.IsInputSignalConnected(m_index, p);
    }
    Label(info, 0, 5, eSpDraw_TailLabel, "");
    Label(info, 1, 5, eSpDraw_TailLabel, "");
    AddablePass(logic, m_index, info, info.nRowCount);
}

// Row 0 shows the main board and row 1 the one sub-board, whose kind is read from the first input
// behind the main board's. The shape is set before the record is checked, so without a record the
// panel still gets its two rows.
void CFeedstageSignalShow::GetInfoForJorrimac(SVSSidePanelInfo& info) {
    if (!m_logic) return;  // the library is not up
    IFeedstageLogic& logic = Logic();
    Shape(info, false, true, 2);
    const SNewSenderCardInfo* z = Record();
    if (!z) return;
    BoardCounts(info);
    const Connected connected = ByLogic();
    MainBoardRow(logic, m_index, info, connected);
    Label(info, 1, 0, eSpDraw_Label, QCoreApplication::translate("CFeedstageSignalShow", "子板"));
    // Stands for a missing sub-board; the branches below replace it when they recognise an input.
    Label(info, 1, 5, eSpDraw_TailLabel,
          QCoreApplication::translate("CFeedstageSignalShow", "未连接"));
    SBoardSignalInfo sub;
    logic.GetSingleBoardInfo(m_index, sub, 1);
    int p = -1;
    // Ends at the first entry that is neither unused nor one of the main board's codes 0x20 and
    // 0x21. If there is none, p stays -1 and row 1 keeps its placeholder.
    for (int k = 0; k < ZRec::kInputs && p < 0; ++k) {
        const uint8_t c = ZRec::InputNumber(*z, k);
        if (c != 0 && c != 0x20 && c != 0x21 && c != 0xFF) p = k;
    }
    if (p >= 0) {
        const uint8_t k = ZRec::InputNumber(*z, p);
        auto coded = [&](int c, int code) {
            const SSignalPosInfo pos = Pos(1, code);
            CodedCell(logic, m_index, info, 1, c, pos, connected(pos));
        };
        if (InRange(k, 1, 4) || InRange(k, 0x22, 0x25)) {
            for (int u = 0; u < 4; ++u) coded(1 + u, ZRec::InputNumber(*z, p + u));
            // The tail's draw type is already set by the placeholder, so replacing the text is
            // enough.
            info.signalText[1][5] = sub.boardText;
        } else if (IsHdmiOrDp(k) && ZRec::HdmiDpBoard(*z)) {
            // Either connector in use gives the same two cells: 0x10 and 0x30 both lead to HDMI
            // 0x10 and DP 0x30.
            coded(2, k & ~0x20);
            coded(3, k | 0x20);
            info.drawType[1][5] = eSpDraw_HdmiDp;
            SwitchCodes(logic, m_index, info, 1, logic.GetInputIsPartOfBoard(m_index, k));
        } else if (IsHdmiOrDp(k)) {
            coded(2, k);
            Label(info, 1, 5, eSpDraw_TailLabel, "HDMI");
        }
    }
    AddablePass(logic, m_index, info, 2);
}

void CFeedstageSignalShow::GetInfoForOskarel(SVSSidePanelInfo& info) {
    if (!m_logic) return;  // the library is not up
    IFeedstageLogic& logic = Logic();
    Shape(info, false, true, 3);
    const SNewSenderCardInfo* z = Record();
    if (!z) return;
    BoardCounts(info);
    const Connected connected = ByLogic();
    MainBoardRow(logic, m_index, info, connected);
    // This builder allows switching and counts descriptor types 0x20 to 0x26 as SDI. The pass
    // after it needs the positions stored here.
    OskarelSubBoards(logic, m_index, info, *z, connected, true, 0x26);
    AddablePass(logic, m_index, info, 3);
}

void CFeedstageSignalShow::GetInfoForOskarelPRO(SVSSidePanelInfo& info) {
    if (!m_logic) return;  // the library is not up
    Shape(info, false, true, 3);
    const SNewSenderCardInfo* z = Record();
    if (!z) return;
    BoardCounts(info);
    // On this model the positions carry the board type, and a switched board offers just the
    // connectors the sender lists.
    ListedBoardRows(Logic(), m_index, info, *z, true, true);
}

void CFeedstageSignalShow::GetInfoForVerrandelPRO_G2(SVSSidePanelInfo& info) {
    if (!m_logic) return;  // the library is not up
    Shape(info, false, false, 4);
    const SNewSenderCardInfo* z = Record();
    if (!z) return;
    BoardCounts(info);
    // With both options off, positions carry no board type, no switch codes are written, and
    // whether an input can be added is the logic's answer alone.
    ListedBoardRows(Logic(), m_index, info, *z, false, false);
}

// Numbers four rows by board record and treats each by board type: groups of four SDI inputs,
// boards 0x70 to 0x7B, HDMI/DP pairs, and others as plain cells. A row without a board is marked
// unconnected.
void CFeedstageSignalShow::GetInfoForVerrandelPRO(SVSSidePanelInfo& info) {
    if (!m_logic) return;  // the library is not up
    IFeedstageLogic& logic = Logic();
    Shape(info, false, false, 4);
    const SNewSenderCardInfo* z = Record();
    if (!z) return;
    BoardCounts(info);
    const std::vector<int> present = PresentBoards(*z);
    const bool hdmiDp = ZRec::HdmiDpBoard(*z);
    // Boards are numbered by their record (see ListedBoardRows).
    for (int r = 0; r < info.nRowCount; ++r) {
        Label(info, r, 0, eSpDraw_Label, QString::number(r + 1));
        if (std::find(present.begin(), present.end(), r) == present.end()) {
            for (int c = 1; c <= 4; ++c) info.drawType[r][c] = eSpDraw_Empty;
            Label(info, r, 5, eSpDraw_TailLabel,
                  QCoreApplication::translate("CFeedstageSignalShow", "未连接"));
            continue;
        }
        SBoardSignalInfo board;
        logic.GetSingleBoardInfo(m_index, board, r);
        board.inputNumbers.resize(4, 0xFF);
        board.inputHasSignal.resize(4, false);
        board.switchState.resize(1, 0);
        const ZRec::SBoard rec = ZRec::Board(*z, r);
        const int t = rec.type;
        const uint8_t first = rec.inputNumbers[0];
        // Fills a cell and its addable state in one go. The signal state comes from the board's
        // own report when fromBoard is set, otherwise from the logic, which is asked about the
        // full position.
        auto cell = [&](int c, int code, int boardType, bool fromBoard) {
            const SSignalPosInfo p = Pos(r, code, boardType);
            const bool on = fromBoard ? bool(board.inputHasSignal[size_t(c - 1)])
                                      : logic.IsInputSignalConnected(m_index, p);
            CodedCell(logic, m_index, info, r, c, p, on);
            info.signalAddable[r][c] = logic.IsSupportInputSignalAddToNewLayer(m_index, p, true);
        };
        if (InRange(t, 0x88, 0x8B)) {
            for (int c = 1; c <= 4; ++c) {
                // Each type stands for the next four SDI codes: t = 0x89 gives 0x24 to 0x27.
                cell(c, 0x20 + 4 * (t - 0x88) + (c - 1), 0, false);
                info.drawType[r][c] = eSpDraw_SDI;
            }
            // 0x88 is 136, so the four types are numbered 1 to 4, and 0x89 shows as "2-SDIx4".
            Label(info, r, 5, eSpDraw_TailLabel, QString::number(t - 135) + "-SDIx4");
            info.rowIsGroup[r] = true;
            // The group's own code lies 32 below the board type, 0x69 for 0x89. It is the code the
            // layer question below is asked with.
            info.rowGroupType[r] = t - 32;
            const bool addable =
                logic.IsSupportInputSignalAddToNewLayer(m_index, Pos(r, t - 32), true);
            // Replaces the answers that cell gave for the single inputs, so the four cells of a
            // group agree.
            for (int c = 1; c <= 4; ++c) info.signalAddable[r][c] = addable;
        } else if (InRange(t, 0x70, 0x7B)) {
            for (int c = 1; c <= 4; ++c) cell(c, board.inputNumbers[size_t(c - 1)], t, true);
            Label(info, r, 5, eSpDraw_TailLabel, board.boardText);
        } else if (hdmiDp &&
                   (IsHdmiOrDp(t) || (t == 0 && rec.inputCount == 1 && IsHdmiOrDp(first)))) {
            const uint8_t inUse = board.switchState[0];
            // Places 1 and 2 of the board's list are the HDMI and DP connectors. They go to
            // columns 2 and 3, and the outer columns are not touched.
            for (int c = 2; c <= 3; ++c) {
                const int code = board.inputNumbers[size_t(c - 1)];
                cell(c, code, 0, false);
                // Of the pair, just the connector in use can go on a layer.
                info.signalAddable[r][c] = info.signalAddable[r][c] && code == inUse;
            }
            Label(info, r, 5, eSpDraw_HdmiDp, "HDMI/DP");
            info.hdmiDpCodes[r][0] = inUse;
            if (IsHdmiOrDp(inUse))
                SwitchCodes(logic, m_index, info, r, logic.GetInputIsPartOfBoard(m_index, inUse));
        } else {
            for (int c = 1; c <= 4; ++c) cell(c, board.inputNumbers[size_t(c - 1)], 0, false);
            Label(info, r, 5, eSpDraw_TailLabel, board.boardText);
        }
    }
}

// Builds three rows: the main board's SDI inputs, a sub-board with HDMI codes, and a sub-board of
// four DVI or SDI inputs. Rows 1 and 2 are written only if the record lists matching inputs. The
// record is checked before the shape is set, so without one info stays untouched.
void CFeedstageSignalShow::GetInfoForVerrandel(SVSSidePanelInfo& info) {
    if (!m_logic) return;  // the library is not up
    IFeedstageLogic& logic = Logic();
    const SNewSenderCardInfo* z = Record();
    if (!z) return;
    Shape(info, false, true, 3);
    BoardCounts(info);
    const Connected connected = ByLogic();
    // Unlike CodedCell, this takes the draw type from the caller, as the connector is known from
    // the layout.
    auto cell = [&](int r, int c, const SSignalPosInfo& p, ESPSigSelDrawType type) {
        info.signalPos[r][c] = p;
        info.drawType[r][c] = type;
        info.signalText[r][c] = logic.GetInputSignalTypeString(m_index, p, false);
        info.signalOnline[r][c] = connected(p);
    };
    Label(info, 0, 0, eSpDraw_Label, QCoreApplication::translate("CFeedstageSignalShow", "主板"));
    for (int c : {2, 3}) {
        const SSignalPosInfo p = Pos(0, c == 2 ? 0x20 : 0x21);
        cell(0, c, p, eSpDraw_SDI);
        info.signalAddable[0][c] = logic.IsSupportInputSignalAddToNewLayer(m_index, p, true);
    }
    Label(info, 0, 5, eSpDraw_TailLabel, "SDI");

    // Returns the first input number that matches under the mask, or -1, so the result tests
    // presence and also gives the code.
    auto listed = [&](int mask, int value) -> int {
        for (int k = 0; k < ZRec::kInputs; ++k)
            if ((ZRec::InputNumber(*z, k) & mask) == value) return ZRec::InputNumber(*z, k);
        return -1;
    };
    // The mask ignores bit 0x20 and the three low bits, so 0x10 to 0x17 and 0x30 to 0x37 all
    // match. One test thus finds the board with either connector in use.
    if (listed(0xD8, 0x10) >= 0) {
        Label(info, 1, 0, eSpDraw_Label,
              QCoreApplication::translate("CFeedstageSignalShow", "子板1"));
        if (ZRec::HdmiDpBoard(*z)) {
            // The narrower mask accepts 0x10 to 0x13 and 0x30 to 0x33. If DP is in use, found is
            // 0x30 and only the DP cell can be added to a layer.
            const int found = listed(0xDC, 0x10);
            const uint8_t inUse = uint8_t(found < 0 ? 0 : found);
            const SSignalPosInfo h = Pos(1, 0x10), d = Pos(1, 0x30);
            cell(1, 2, h, eSpDraw_HDMI);
            cell(1, 3, d, eSpDraw_DP);
            info.drawType[1][5] = eSpDraw_HdmiDp;
            info.hdmiDpCodes[1][0] = inUse;
            SwitchCodes(logic, m_index, info, 1, inUse);
            info.signalAddable[1][2] =
                logic.IsSupportInputSignalAddToNewLayer(m_index, h, true) && inUse == 0x10;
            info.signalAddable[1][3] =
                logic.IsSupportInputSignalAddToNewLayer(m_index, d, true) && inUse == 0x30;
        } else if (logic.IsSupportNIn1Board(m_index)) {
            SBoardSignalInfo board;
            // The loop breaks at the first board of a matching type and leaves its data in board
            // for the cells below.
            for (int b = 0; b < 3; ++b) {
                logic.GetSingleBoardInfo(m_index, board, b);
                if (InRange(board.boardType, 0x70, 0x7B)) break;
            }
            board.inputNumbers.resize(4, 0xFF);
            board.inputHasSignal.resize(4, false);
            for (int c = 1; c <= 4; ++c) {
                const SSignalPosInfo p = Pos(0, board.inputNumbers[size_t(c - 1)]);
                CodedCell(logic, m_index, info, 1, c, p, board.inputHasSignal[size_t(c - 1)]);
                info.signalAddable[1][c] =
                    logic.IsSupportInputSignalAddToNewLayer(m_index, p, true);
            }
            Label(info, 1, 5, eSpDraw_TailLabel, board.boardText);
        } else {
            const SSignalPosInfo h = Pos(1, 0x10);
            cell(1, 2, h, eSpDraw_HDMI);
            info.signalAddable[1][2] = logic.IsSupportInputSignalAddToNewLayer(m_index, h, true);
            Label(info, 1, 5, eSpDraw_TailLabel, "HDMI");
        }
    }

    int quad = 0;
    // The first entry from either range decides the kind of the second sub-board, 0x50 for DVI and
    // 0x60 for SDI, and ends the search.
    for (int k = 0; k < ZRec::kInputs && quad == 0; ++k) {
        const uint8_t c = ZRec::InputNumber(*z, k);
        if (InRange(c, 1, 4)) quad = 0x50;
        if (InRange(c, 0x22, 0x25)) quad = 0x60;
    }
    if (quad == 0) return;
    const bool dvi = quad == 0x50;
    Label(info, 2, 0, eSpDraw_Label, QCoreApplication::translate("CFeedstageSignalShow", "子板2"));
    // Asked once with the group code, because the four inputs go on a layer as one; every cell of
    // the row gets the same answer.
    const bool addable = logic.IsSupportInputSignalAddToNewLayer(m_index, Pos(2, quad), true);
    for (int c = 1; c <= 4; ++c) {
        // The DVI cells get codes 1 to 4 and the SDI cells 0x22 to 0x25, for example 0x21 + 1 in
        // column 1.
        cell(2, c, Pos(2, (dvi ? 0 : 0x21) + c), dvi ? eSpDraw_DVI : eSpDraw_SDI);
        info.signalAddable[2][c] = addable;
    }
    Label(info, 2, 5, eSpDraw_TailLabel, dvi ? "DVIx4" : "SDIx4");
    // Marks the row as one group and keeps the code that stands for all four inputs.
    info.rowIsGroup[2] = true;
    info.rowGroupType[2] = quad;
}
