// Per-board and per-group reply records of a video processor: the bytes are
// taken as each record in turn and handed to a board of every class and to
// a screen group, after a board-source record made from the first bytes.
#include <cstdint>
#include <vector>

#include "BoardInfo.h"
#include "ScreenGroupInfo.h"

namespace {

// Reinterprets one input as many record types and passes them to the setters of boards and a
// screen group. As makes a single record from the start of the bytes it is given, and List makes a
// run of them; Board uses both to fill one board, and the entry point calls it for three board
// classes before it turns to the group. Since every record starts from the same bytes, one input
// byte means something different to each setter, and a few leading bytes also choose counts and
// indexes.
template <typename R>
R As(const uint8_t* data, size_t size) {
    R r;
    r.Assign(data, size);
    return r;
}

// Steps through the bytes by the record's kSize, handing each record all the bytes that remain,
// not just its own share. With a kSize of 8 and 20 bytes, records start at 0, 8 and 16, and the
// last is given only 4 bytes. Empty input gives an empty list.
template <typename R>
std::vector<R> List(const uint8_t* data, size_t size) {
    std::vector<R> list;
    // The cap of 300 records bounds the work on a long input with small records.
    for (size_t at = 0; at < size && list.size() < 300; at += R::kSize)
        list.push_back(As<R>(data + at, size - at));
    return list;
}

void Board(CBoardInfo& b, const uint8_t* d, size_t n) {
    SFeedstageCountPackage sources;
    // Below two bytes the record stays as constructed; with five, two fill the head and three
    // become entries.
    if (n >= 2) {
        sources.head[0] = d[0];
        sources.head[1] = d[1];
        sources.entries.assign(d + 2, d + n);
    }
    // Comes first, so the input setters below run on a board that has already taken its sources.
    b.CreateFeedstageObject(sources);
    b.SetInputVideoName(As<SInputVideoNamePackage>(d, n));
    b.SetInputVideoSignal(As<SInputVideoSignalPackage>(d, n));
    b.SetInputVideoClip(As<SInputVideoClipPackage>(d, n));
    b.SetInputVideoEDID(As<SInputVideoEDIDPackage>(d, n));
    b.SetInputVideoSubtitle(As<SInputVideoSubtitlePackage>(d, n));
    b.SetInputVideoLogoCoordinate(As<SInputVideoLogoPackage>(d, n));
    b.SetInputVideoColor(As<SInputVideoColorPackage>(d, n));
    b.SetInputVideoBalanced(As<SInputVideoBalancePackage>(d, n));
    b.SetInputVideo14WayColor(As<SInputVideo14WayColorPackage>(d, n));
    b.SetInputVideoColorCurve(As<SInputVideoColorCurvePackage>(d, n));
    b.SetInputVieo3DLUT(As<SInputVideo3DLUTPackage>(d, n));
    b.SetOutputVideoSignal(As<SOutputVideoSignalPackage>(d, n));
    b.SetOutputVideoName(As<SOutputVideoNamePackage>(d, n));
    const auto versions = List<SProgramVersionPackage>(d, n);
    b.SetVersionInfo(versions.data(), int(versions.size()));
    b.SetBoardBasicInfo(As<SBoardBasicInfoPackage>(d, n));
    const auto chips = List<SSChipInfoPackage>(d, n);
    b.SetChipInfo(chips.data(), int(chips.size()));
    b.SetBoardSerdesCount(As<SBoardErrorRateBoardInfoHeader>(d, n));
    const auto rates = List<SBoardErrorRateInfoPackage>(d, n);
    b.SetBoardErrorRateInfo(rates.data(), int(rates.size()));
    b.SetBoardNetworkCommunicationInfo(As<SBoardNetworkCommunicationPackage>(d, n));
    COutputNetPortInfo* ports = b.GetOutputNetPortInfo();
    const auto basic = List<SNetPortBasicInfoPackage>(d, n);
    ports->SetNetPortBasicInfo(basic.data(), int(basic.size()));
    const auto areas = List<SNetPortControlAreaPackage>(d, n);
    ports->SetNetPortControlArea(areas.data(), int(areas.size()));
    const auto fibres = List<SFiberPortStatusPackage>(d, n);
    ports->SetFiberPortInfo(fibres.data(), int(fibres.size()));
    const auto loop = List<SFiberOutputVideoInfoPackage>(d, n);
    // The header record and the list overlap: both are read from offset 0.
    ports->SetFiberVideoLoop(As<SFiberVideoLoopInfoPackage>(d, n), loop.data(), int(loop.size()));
    b.GetBoardVideoCount();
    b.GetOutputBoardFiberPortCount();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const enumBoardClass classes[] = {enBoardClass1, enBoardClassInput, enBoardClassOutput};
    for (enumBoardClass k : classes) {
        SBoardMark mark;
        mark.boardClass = k;
        mark.boardType = size ? data[0] : 0;
        // A new board for each class, so nothing carries over from the class before.
        CBoardInfo board(mark);
        Board(board, data, size);
        board.ClearBoardInfo();
    }
    CScreenGroupInfo g;
    // The count is 0 to 7, and 0 for empty input.
    g.CreatSplicePortObject(size ? data[0] % 8 : 0);
    g.SetScreenGroupName(As<SGroupNamePackage>(data, size));
    g.SetScreenGroupEDID(As<SGroupEDIDPackage>(data, size));
    g.SetScreenGroupLogo(As<SScreenGroupLogoPackage>(data, size));
    g.SetScreenGroupSubtitle(As<SGroupSubtitlePackage>(data, size));
    g.SetScreenGroupExactColor(As<SGroupExactColorPackage>(data, size));
    g.SetScreenGroupHdr(As<SGroupHdrPackage>(data, size));
    g.SetScreenGroupColor(As<SGroupColorPackage>(data, size));
    g.SetScreenGroupOutputSplice(As<SGroupSplicePackage>(data, size));
    g.SetScreenGroupCuttingLineInfo(As<SGroupCuttingLinePackage>(data, size));
    g.SetScreenStateInfo(As<SScreenStateInfoPackage>(data, size));
    g.SetScreenGroupVideoOutSpiltLineInfo(As<SVSHGroupVideoOutSpiltLinePackage>(data, size));
    g.SetScreenGroup3DInfo(As<SVSH3DInfoPackage>(data, size));
    g.SetScreenGroupBackUp(As<SVSHSignalBackUpPackage>(data, size));
    g.SetScreenGroupOtherInfo(As<SVSHScreenGroupOtherPackage>(data, size));
    g.SetFilePathInfo(As<SVSHGroupFilePathInfoPackage>(data, size));
    g.SetPicSendProgress(As<SVSHGroupPicSendProgressPackage>(data, size));
    g.SetScreenGroupOutputName(As<SGroupOutputNamePackage>(data, size));
    g.SetScreenGroupOutputCoordinate(As<SGroupOutputCoordinatePackage>(data, size));
    for (const auto& layer : List<SGroupLayerPackage>(data, size)) g.SetScreenGroupLayerInfo(layer);
    g.SetPresetSceneCount(As<SPresetSceneCountPackage>(data, size));
    g.SetScreenGroupSceneName(As<SPresetSceneNamePackage>(data, size));
    g.SetSceneCycleInfo(As<SVSHSceneCycleContent>(data, size));
    const int scene = size > 1 ? data[1] : 0;
    g.CreateSceneLayerObject(scene, size > 2 ? data[2] % 16 : 0);
    // Uses the scene number just created, so the content record is aimed at that scene.
    g.SetGroupSceneLayer(As<SSceneContentPackage>(data, size), scene);
    // The one byte gives both arguments: 77 yields 77 % 8 = 5 and 77 / 8 % 6 = 3. The first ranges
    // over 0 to 7, the second over 0 to 5, and they may be equal.
    if (size > 3) g.ChangeLayerOrder(data[3] % 8, data[3] / 8 % 6);
    return 0;
}
