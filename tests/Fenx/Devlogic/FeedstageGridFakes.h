/*
 * Answers a grid builder's queries from plain public fields, then turns rows of the resulting
 * SVSSidePanelInfo into simple lists that a test can compare with literals. A test fills the
 * fields before the builder runs, and their answers disregard the first argument, so one setup
 * serves whichever index is asked. Signals and refusals are looked up by source type alone, so two
 * inputs of the same type cannot differ in either.
 */
#pragma once
// A video-source logic for the side-panel grid builders: inputs, signals,
// refusals and boards set per test; type texts are "T" and the code in hex.
// Drawing kinds and switch groups come from the real logic.
#include <map>
#include <set>

#include "FeedstageLogic.h"
#include "NullFeedstageLogic.h"

struct CGridLogic : CNullFeedstageLogic {
    // Reached only by the three forwarding overrides; the fields below have no influence on its
    // answers.
    CFeedstageLogic real;
    std::vector<SSignalPosInfo> inputs;
    std::set<int> connected;  // source types with a signal
    std::set<int> refused;    // source types no new layer may take
    std::map<int, SBoardSignalInfo> boards;
    std::vector<unsigned char> listed;  // the sender's input number list
    bool nIn1 = false;
    std::vector<int> boardsAsked;

    int GetAccessibleInputSignalCount(int) override { return int(inputs.size()); }
    SSignalPosInfo GetAccessibleInputSignalType(int, int i) override {
        return i >= 0 && i < int(inputs.size()) ? inputs[size_t(i)] : SSignalPosInfo();
    }
    QString GetInputSignalTypeString(int, const SSignalPosInfo& p, bool) override {
        // Lowercase hex without a prefix: source type 161 gives "Ta1".
        return "T" + QString::number(p.sourceType, 16);
    }
    bool IsInputSignalConnected(int, const SSignalPosInfo& p) override {
        return connected.count(p.sourceType) != 0;
    }
    bool IsSupportInputSignalAddToNewLayer(int, const SSignalPosInfo& p, bool) override {
        // The set lists refusals, so left empty it accepts every type, whereas an empty connected
        // set means no signal anywhere.
        return refused.count(p.sourceType) == 0;
    }
    ESPSigSelDrawType GetInputVideoDrawType(unsigned char t) override {
        return real.GetInputVideoDrawType(t);
    }
    bool GetSwitchInputList(unsigned char n, std::vector<unsigned char>& m) override {
        return real.GetSwitchInputList(n, m);
    }
    unsigned char GetInputIsPartOfBoard(int index, unsigned char n) override {
        return real.GetInputIsPartOfBoard(index, n);
    }
    void GetSingleBoardInfo(int, SBoardSignalInfo& b, int k) override {
        // Recorded before the lookup, so numbers without a board and repeated questions show up
        // too, in call order.
        boardsAsked.push_back(k);
        if (boards.count(k))
            b = boards[k];
        else
            b.Init(4, "none");
    }
    bool GetInputNumberListForAll(int, unsigned char* out, int& count) override {
        count = int(listed.size());
        // The count is only written, not read as a capacity, so the caller's buffer must hold all
        // of listed.
        std::copy(listed.begin(), listed.end(), out);
        return true;
    }
    bool IsSupportNIn1Board(int) override { return nIn1; }
};

inline SBoardSignalInfo GridBoard(const QString& text, int type, std::vector<uint8_t> inputs,
                                  std::vector<bool> signal = {}, uint8_t switchState = 0) {
    SBoardSignalInfo b;
    b.Init(4, text);
    b.boardType = uint8_t(type);
    b.inputNumbers = inputs;
    // Keeps one flag per input: three inputs with {true} become true, false, false, and surplus
    // flags are dropped.
    signal.resize(inputs.size(), false);
    b.inputHasSignal = signal;
    b.switchState[0] = switchState;
    return b;
}

// One row of the grid, column by column.
inline std::vector<int> RowSources(const SVSSidePanelInfo& i, int r) {
    std::vector<int> v;
    for (const SSignalPosInfo& p : i.signalPos[r]) v.push_back(p.sourceType);
    return v;
}
inline std::vector<int> RowDraws(const SVSSidePanelInfo& i, int r) {
    return std::vector<int>(i.drawType[r].begin(), i.drawType[r].end());
}
inline QStringList RowTexts(const SVSSidePanelInfo& i, int r) {
    return QStringList(i.signalText[r]);
}
inline std::vector<bool> RowOnline(const SVSSidePanelInfo& i, int r) {
    return std::vector<bool>(i.signalOnline[r].begin(), i.signalOnline[r].end());
}
inline std::vector<bool> RowAddable(const SVSSidePanelInfo& i, int r) {
    return std::vector<bool>(i.signalAddable[r].begin(), i.signalAddable[r].end());
}
inline std::vector<int> RowCodes(const SVSSidePanelInfo& i, int r) {
    return std::vector<int>(i.hdmiDpCodes[r].begin(), i.hdmiDpCodes[r].end());
}
// Reads the same cells as RowSources, so equal positions in both results describe one cell.
inline std::vector<int> RowBoardIndex(const SVSSidePanelInfo& i, int r) {
    std::vector<int> v;
    for (const SSignalPosInfo& p : i.signalPos[r]) v.push_back(p.boardIndex);
    return v;
}
