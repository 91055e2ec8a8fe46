// Inputs and picture settings of video processors, against a fake of the
// cached record and a processor view that records what it is sent.
#include <gtest/gtest.h>

#include <QColor>
#include <QTextCodec>
#include <cstring>

#include "FakeEngine.h"
#include "FeedstageFakes.h"
#include "FeedstageLogic.h"
#include "FeedstageVop.h"
#include "Sender.h"

namespace {

using devlogictest::CFakeDeviceManager;
using devlogictest::CFakeDeviceSet;

// Tests fill the cached processor records held by src, call the logic through face, then check
// three things: the returned code or text, the commands vop recorded, and the record afterwards.
// gtest builds a new fixture for each test, so records, steps and injected refusals do not carry
// over from one test to the next.
class FeedstageProcessorTest : public ::testing::Test {
protected:
    CFakeFeedstageSource src;
    CFeedstageLogic logic;
    IFeedstageLogic& face = logic;
    CFakeDeviceManager manager;
    CRecordingVOP vop;
    void SetUp() override {
        // Class 4 is the device class these calls accept. Tests that switch it to 2 expect empty
        // text, an emptied list or 0x80000008, while GetInputRange then answers true.
        src.prcClass = 4;
        src.manager = &manager;
        CFakeDeviceSet& set = manager.AddSet();
        set.prc.prcClass = 4;
        // Commands meant for the device land in vop, which notes their order and values. Setting
        // its result or failStep makes it refuse, so the tests can see what happens to the cache
        // after a failure.
        set.op.prc.vopOverride = &vop;
    }
    // Board b of class 4 with the inputs (slot, source index, source type).
    static SVInputEntry& Input(SProcessorVInfo& v, int b, int slot, int sourceIndex,
                               int sourceType) {
        // The index is not checked, so board b must already exist in the record. Each call also
        // rewrites boardIndex, so inputs added to one board should share a slot.
        SBoardInfo& board = v.boards[b];
        board.present = 1;
        board.boardClass = 4;
        board.boardIndex = slot;
        SVInputEntry e;
        e.present = 1;
        e.inUse = 1;
        e.slotNum = slot;
        e.sourceIndex = sourceIndex;
        e.signalType = uint8_t(sourceType);
        board.inputs.push_back(e);
        // Use the returned reference before adding another input to the same board, because
        // growing the list may move its entries.
        return board.inputs.back();
    }
};

TEST_F(FeedstageProcessorTest, FormatTextFollowsTheSignalRecord) {
    SInputVideoSignalInfo s;
    s.connected = 1;
    s.interlaced = 1;
    s.width = 1920;
    s.height = 1080;
    // Rates are in hundredths of a hertz and are printed without trailing zeros: 5000 reads "50Hz"
    // and 5994 reads "59.94Hz".
    s.frameRate = 5000;
    s.bitDepth = 10;
    s.colorFormat = 2;
    s.hdr = 1;
    EXPECT_EQ(face.GetProcessorInputFormat(s, true, true, true),
              "1920x1080i@50Hz,10bit,YCbCr422,HDR");
    // The three flags switch colour format, bit depth and HDR, in that order, whereas the text
    // puts depth before colour. Here only the second is set, so just "10bit" follows the rate.
    EXPECT_EQ(face.GetProcessorInputFormat(s, false, true, false), "1920x1080i@50Hz,10bit");
    EXPECT_EQ(face.GetProcessorInputFormat(s, true, false, false), "1920x1080i@50Hz,YCbCr422");
    s.interlaced = 0;
    s.frameRate = 5994;
    s.bitDepth = 9;  // no text for a depth the device does not name
    s.colorFormat = 0;
    s.hdr = 0;
    EXPECT_EQ(face.GetProcessorInputFormat(s, true, true, true), "1920x1080@59.94Hz,RGB");
    s.connected = 0;
    EXPECT_EQ(face.GetProcessorInputFormat(s, true, true, true), "");
    // The signal is connected again on the next line, so the empty text that follows comes from
    // the device class alone.
    src.prcClass = 2;
    s.connected = 1;
    EXPECT_EQ(face.GetProcessorInputFormat(s, true, true, true), "");
}

TEST_F(FeedstageProcessorTest, FormatOfAnInputAndOfAMosaic) {
    SProcessorVInfo& v = src.V(0, 0x20017);
    SVInputEntry& e = Input(v, 0, 3, 0, 32);
    e.connected = 1;
    e.width = 3840;
    e.height = 2160;
    e.rate100 = 6000;
    EXPECT_EQ(face.GetProcessorInputFormat(0, 3, 0, 32, false, false, false), "3840x2160@60Hz");
    // No input has source index 1, and an input that is not found gives empty text rather than
    // that of another input in the slot.
    EXPECT_EQ(face.GetProcessorInputFormat(0, 3, 1, 32, false, false, false), "");
    // Type 37 is a mosaic. Its text is built from the members of its grouping, so being connected
    // is not enough to give it one.
    Input(v, 1, 4, 0, 37).connected = 1;
    EXPECT_EQ(face.GetProcessorInputFormat(0, 4, 0, 37, true, true, true), "");  // no grouping
    SInputVideoGrouping g;
    SGroupingInterface m;
    m.mark.slotNum = 3;
    m.mark.sourceType = 32;
    // The same member is listed twice on purpose: repeated members are not merged, and the names
    // are joined with a dash.
    g.interfaces = {m, m};
    v.groupings.push_back(g);
    SSignalPosInfo member;
    member.slotNum = 3;
    member.sourceType = 32;
    // The expected text is built from the member's own type name, so this test fixes how names are
    // joined and not how one is spelled.
    const QString name = face.GetInputSignalTypeString(0, member, false);
    ASSERT_FALSE(name.isEmpty());
    EXPECT_EQ(face.GetProcessorInputFormat(0, 4, 0, 37, true, true, true), name + "-" + name);
}

TEST_F(FeedstageProcessorTest, TypeNamesByModel) {
    // No inputs are added here, so the numbers come from the arguments and the model. For 0x30001,
    // board 1 with source index 2 gives "2-SDI3": both are counted from one, and without the
    // prefix "SDI3" is left. For 0x20017, HDMI source index 5 gives 5 - 3 = 2.
    const struct {
        int type, board, sourceIndex, sourceType;
        bool prefix;
        const char* name;
    } rows[] = {
        {0x2000B, 0, 0, 32, true, "HDMI2.0"},       // Trevassin
        {0x20013, 1, 2, 34, true, "SDI"},           // Quarrin: kind alone
        {0x20013, 1, 2, 40, true, ""},              // Quarrin: no kind
        {0x30001, 1, 2, 40, true, "unknow video"},  // any other model
        {0x30001, 1, 2, 34, true, "2-SDI3"},
        {0x30001, 1, 2, 34, false, "SDI3"},
        {0x30001, 0, 4, 36, true, "1-ST2110"},
        {0x20017, 0, 0, 18, true, "SDI"},  // Yallorin
        {0x20017, 0, 5, 17, true, "HDMI2"},
        {0x20017, 0, 0, 32, true, "HDMI1(2.0)"},
        {0x2001F, 0, 5, 17, true, "HDMI2"},  // Umbrevan: source index - 3
        {0x2001C, 0, 0, 33, true, "DP1.2"},
        {0x2001D, 0, 0, 33, true, "DP"},
        {0x2001D, 0, 0, 37, true, "MOSAIC"},
    };
    for (const auto& r : rows) {
        src.V(0, r.type);
        EXPECT_EQ(face.GetProcessorInputTypeName(0, r.board, r.sourceIndex, r.sourceType, false,
                                                 r.prefix),
                  r.name)
            << std::hex << r.type << std::dec << " " << r.sourceType;
    }
}

// Each processor numbers its inputs from its own first one of a kind; a base
// fixed by whichever processor was named first misnumbered the others.
TEST_F(FeedstageProcessorTest, NumberingBasesBelongToTheProcessorAsked) {
    SProcessorVInfo& a = src.V(0, 0x2001D);
    Input(a, 0, 2, 4, 16);
    Input(a, 0, 2, 5, 16);
    Input(a, 1, 3, 8, 38);
    SProcessorVInfo& b = src.V(1, 0x2001D);
    Input(b, 0, 1, 0, 16);
    Input(b, 0, 1, 1, 16);
    SProcessorVInfo& c = src.V(2, 0x2001C);  // LorvennePro counts DVI from 3
    Input(c, 0, 1, 6, 16);
    Input(c, 0, 1, 7, 16);
    // The order of the questions matters: processor 0, then 1, then 0 again, so a base remembered
    // from an earlier call would show. Processor 0 has its first DVI at source index 4, so 5 gives
    // 5 - 4 + 1 = 2.
    EXPECT_EQ(face.GetProcessorInputTypeName(0, 0, 5, 16, false, false), "DVI2");
    EXPECT_EQ(face.GetProcessorInputTypeName(1, 0, 0, 16, false, false), "DVI1");
    EXPECT_EQ(face.GetProcessorInputTypeName(1, 0, 1, 16, false, false), "DVI2");
    EXPECT_EQ(face.GetProcessorInputTypeName(0, 0, 4, 16, false, false), "DVI1");
    // The fibre input lies on board 1 but the call passes board 0, so the base is not tied to the
    // board named: 8 - 8 + 1 = 1.
    EXPECT_EQ(face.GetProcessorInputTypeName(0, 0, 8, 38, false, false), "Fiber1");
    // The first DVI input of this processor has source index 6, so the number is 6 - 6 + 3 = 3,
    // and index 7 gives 4.
    EXPECT_EQ(face.GetProcessorInputTypeName(2, 0, 6, 16, false, false), "DVI3");
    EXPECT_EQ(face.GetProcessorInputTypeName(2, 0, 7, 16, false, false), "DVI4");
}

TEST_F(FeedstageProcessorTest, InputListSortsByModelAndKeepsScanOrderWithinARank) {
    SProcessorVInfo& v = src.V(0, 0x20017);  // Yallorin
    Input(v, 0, 1, 0, 16);
    Input(v, 0, 1, 1, 32);
    Input(v, 1, 2, 0, 37);
    Input(v, 1, 2, 1, 20);
    Input(v, 1, 2, 2, 17);
    Input(v, 1, 2, 3, 17).inUse = 0;  // not offered, even with a signal
    v.boards[1].inputs.back().connected = 1;
    // The list starts with three blank entries to show that the call replaces its content instead
    // of appending to it.
    std::vector<SSignalPosInfo> list(3);
    ASSERT_TRUE(face.GetProcessorInputNumberList(0, list));
    std::vector<int> types;
    for (const SSignalPosInfo& p : list) types.push_back(p.sourceType);
    // Rank goes by source type across all boards, so two inputs of board 1 come before those of
    // board 0. The second input of type 17 is missing because it is not in use.
    EXPECT_EQ(types, (std::vector<int>{20, 32, 17, 16, 37}));
    EXPECT_EQ(list[0].slotNum, 2);
    EXPECT_EQ(list[0].sourceIndex, 1);

    // LorvennePro: two HDMI 2.0 inputs keep their board order; ten inputs per board.
    SProcessorVInfo& w = src.V(1, 0x2001C);
    Input(w, 0, 5, 0, 16);
    Input(w, 0, 5, 1, 32);
    // Board 0 now holds twelve inputs, of which the first ten count: one of type 16, one of type
    // 32 and eight of type 33. With the single input of board 1 the list has 10 + 1 = 11 entries.
    for (int i = 2; i < 12; ++i) Input(w, 0, 5, i, 33);
    Input(w, 1, 6, 0, 32);
    ASSERT_TRUE(face.GetProcessorInputNumberList(1, list));
    ASSERT_EQ(list.size(), 11u);  // inputs 10 and 11 of board 0 are beyond the record
    EXPECT_EQ(list[0].slotNum, 5);
    EXPECT_EQ(list[1].slotNum, 6);
    EXPECT_EQ(list[2].sourceType, 33);
    EXPECT_EQ(list.back().sourceType, 16);

    src.prcClass = 2;
    // On failure the list is emptied too, so the eleven entries of the last call cannot be taken
    // for an answer.
    EXPECT_FALSE(face.GetProcessorInputNumberList(1, list));
    EXPECT_TRUE(list.empty());
}

TEST_F(FeedstageProcessorTest, FibreLoopMembers) {
    SProcessorVInfo& v = src.V(0, 0x2001D);
    // Loops are searched only on boards below boardCount, so the count must be 3 for board 2 to be
    // seen.
    v.boardCount = 3;
    v.boards[2].present = 1;
    v.boards[2].boardClass = 5;
    SVFiberEntry loop(7);
    sVideoMark m;
    m.slotNum = 4;
    m.sourceType = 17;
    m.sourceIndex = 2;
    loop.loopMembers = {m};
    v.boards[2].fibers.push_back(loop);
    std::vector<SSignalPosInfo> list(2);
    EXPECT_TRUE(face.GetInputNumberListFromFiberVideoLoop(0, 9, list));
    EXPECT_EQ(list.size(), 2u);  // no such loop: the caller's list stays
    EXPECT_TRUE(face.GetInputNumberListFromFiberVideoLoop(0, 7, list));
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].slotNum, 4);
    EXPECT_EQ(list[0].sourceType, 17);
    EXPECT_EQ(list[0].sourceIndex, 2);
    v.boardCount = 2;  // the board lies beyond the count
    // Cleared by hand because a search that finds nothing leaves the list alone, and the member
    // found before would still be in it.
    list.clear();
    // The result is true even when no loop is found, so a caller has to look at the list to tell
    // the two cases apart.
    EXPECT_TRUE(face.GetInputNumberListFromFiberVideoLoop(0, 7, list));
    EXPECT_TRUE(list.empty());
}

TEST_F(FeedstageProcessorTest, RenameSendsAndStoresSixtyFourBytes) {
    // The rename relies on Qt's GBK codec. Checking for it first makes a Qt build without it fail
    // here with a clear cause.
    ASSERT_NE(QTextCodec::codecForName("GBK"), nullptr);
    SProcessorVInfo& v = src.V(0, 0x2001D);
    Input(v, 0, 2, 1, 17);
    // Seventy characters are more than the 64-byte name field holds, so the last six are cut.
    const QString name(70, QChar('n'));
    EXPECT_EQ(face.SetInputSignalName(0, 2, 1, 17, name), 0u);
    ASSERT_EQ(vop.names.size(), 1u);
    EXPECT_EQ(vop.names[0].slotNum, 2);
    EXPECT_EQ(vop.names[0].videoIndex, 1);
    // The name fills the field with no room for a closing zero, so it is compared by length and
    // must not be read as a C string.
    EXPECT_EQ(std::string(vop.names[0].name, 64), std::string(64, 'n'));
    EXPECT_EQ(vop.saves, 1);
    EXPECT_EQ(std::string(v.boards[0].inputs[0].name, 64), std::string(64, 'n'));
    EXPECT_EQ(face.GetProcessorInputName(0, 2, 1, 17), QString(64, QChar('n')));

    vop.result = 0xE0830999u;  // refused: nothing saved, the cache keeps its name
    EXPECT_EQ(face.SetInputSignalName(0, 2, 1, 17, "B"), 0xE0830999u);
    EXPECT_EQ(vop.saves, 1);
    EXPECT_EQ(face.GetProcessorInputName(0, 2, 1, 17), QString(64, QChar('n')));

    // vop is still set to refuse, so the success below shows that the demo device is never asked.
    // The two recorded names are the first rename and the refused one, while the cache does take
    // "Cam".
    src.demo = true;
    EXPECT_EQ(face.SetInputSignalName(0, 2, 1, 17, "Cam"), 0u);
    EXPECT_EQ(vop.names.size(), 2u);
    EXPECT_EQ(face.GetProcessorInputName(0, 2, 1, 17), "Cam");
}

TEST_F(FeedstageProcessorTest, OutputNames) {
    // Board and port are both counted from one: board 9, type 160, port 3 gives "10-DVI4". A type
    // with no output name, such as 5, gives empty text.
    const struct {
        int board, type, port;
        const char* name;
    } rows[] = {
        {0, 161, 1, "1-HDMI2"}, {0, 160, 0, "1-DVI1"}, {2, 5, 0, ""}, {9, 160, 3, "10-DVI4"}};
    for (const auto& r : rows) EXPECT_EQ(face.GetOutVideoName(r.board, r.type, r.port), r.name);
}

TEST_F(FeedstageProcessorTest, ColourGainsTravelInTenThousandths) {
    SProcessorVInfo& v = src.V(0, 0x2001D);
    Input(v, 0, 1, 0, 17);
    EXPECT_EQ(face.SetInputColorTempRGB(0, 1, 0, 17, 9300, false, QColor(128, 255, 0), true), 0u);
    EXPECT_EQ(vop.steps,
              (std::vector<std::string>{"switch", "temperature", "red", "green", "blue", "save"}));
    // The values follow the order of the steps: switch off, temperature, then the gains. A gain is
    // byte x 10000 / 255 with the fraction dropped, so 128 gives 5019 and 255 gives 10000.
    EXPECT_EQ(vop.values, (std::vector<int>{0, 9300, 5019, 10000, 0}));
    SHwColorTemp t;
    ASSERT_TRUE(face.GetInputColorTemp(0, 1, 0, 17, t));
    EXPECT_EQ(t.bEnable, 0);
    EXPECT_EQ(t.colorTemp, 6500);  // off: the neutral temperature is kept
    EXPECT_EQ(t.gainR, 128);
    EXPECT_EQ(t.gainG, 255);
    EXPECT_EQ(t.gainB, 0);
    // Slot and source index match an input but the type does not. All three must agree for an
    // input to be found.
    EXPECT_FALSE(face.GetInputColorTemp(0, 1, 0, 18, t));

    // The green gain is refused: blue is not sent, nothing saved, the cache kept.
    vop.steps.clear();
    vop.failStep = "green";
    EXPECT_EQ(face.SetInputColorTempRGB(0, 1, 0, 17, 5000, true, QColor(1, 2, 3), true),
              0xE0830999u);
    // The device has already taken the new temperature and red gain, and no command puts them
    // back, so after a refusal it can differ from the cache.
    EXPECT_EQ(vop.steps, (std::vector<std::string>{"switch", "temperature", "red", "green"}));
    ASSERT_TRUE(face.GetInputColorTemp(0, 1, 0, 17, t));
    EXPECT_EQ(t.gainR, 128);
}

TEST_F(FeedstageProcessorTest, PictureAdjustAndBrightness) {
    SProcessorVInfo& v = src.V(0, 0x2001D);
    Input(v, 0, 1, 0, 17);
    SHwPictureAdjust a;
    a.hue = -0.5f;
    a.saturation = 1.25f;
    a.brightComp = -3;
    a.contrast = 0.8f;
    EXPECT_EQ(face.SetInputPictureAdj(0, 1, 0, 17, a, false), 0u);
    EXPECT_EQ(vop.steps, (std::vector<std::string>{"hue", "saturation", "luma", "contrast"}));
    // Hue travels in 1/1024 steps (-0.5 x 1024 = -512), saturation and contrast in hundredths
    // (1.25 gives 125), and the brightness compensation unchanged. With save false, no "save" step
    // follows.
    EXPECT_EQ(vop.values, (std::vector<int>{-512, 125, -3, 80}));
    SHwPictureAdjust back;
    ASSERT_TRUE(face.GetInputPictureAdjust(0, 1, 0, 17, back));
    EXPECT_EQ(back.bEnable, 1);
    EXPECT_FLOAT_EQ(back.hue, -0.5f);
    EXPECT_FLOAT_EQ(back.saturation, 1.25f);
    EXPECT_EQ(back.brightComp, -3);
    EXPECT_FLOAT_EQ(back.contrast, 0.8f);

    // The saturation is refused: the device took the hue, the cache did not.
    vop.steps.clear();
    vop.failStep = "saturation";
    a.hue = 0.25f;
    EXPECT_EQ(face.SetInputPictureAdj(0, 1, 0, 17, a, true), 0xE0830999u);
    EXPECT_EQ(vop.steps, (std::vector<std::string>{"hue", "saturation"}));
    ASSERT_TRUE(face.GetInputPictureAdjust(0, 1, 0, 17, back));
    EXPECT_FLOAT_EQ(back.hue, -0.5f);

    vop.failStep.clear();
    vop.steps.clear();
    vop.values.clear();
    // The caller speaks in whole units while the command and the cache hold hundredths: 37 is sent
    // and kept as 3700, and read back as 37.
    EXPECT_EQ(face.SetInputBrightness(0, 1, 0, 17, 37, true), 0u);
    EXPECT_EQ(vop.values, (std::vector<int>{3700}));
    EXPECT_EQ(v.boards[0].inputs[0].brightness, 3700);
    EXPECT_EQ(face.GetInputBrightness(0, 1, 0, 17), 37);
    EXPECT_EQ(vop.steps.back(), "save");
}

// What is set on an input reaches the project's record of it, which the
// processor file exports, with the project update's units: brightness and
// saturation in hundredths, gains in ten-thousandths of their byte.
TEST_F(FeedstageProcessorTest, InputColourSettingsReachTheProjectRecord) {
    SProcessorVInfo& v = src.V(0, 0x2001D);
    Input(v, 0, 1, 0, 17);
    Input(v, 1, 2, 0, 32);
    CSender sender;
    sender.SetDeviceClass(4);
    SInputVideoParam mine, other;
    // A project record belongs to an input when slot, index on the card and source type all match,
    // so these three mirror the values given to Input above.
    mine.videoCardSlot = 1;
    mine.videoIndexOnCard = 0;
    mine.sourceType = 17;
    mine.name = "kept";
    other.videoCardSlot = 2;
    other.videoIndexOnCard = 0;
    other.sourceType = 32;
    other.brightness = 1234;
    sender.SetInputVideoInfo({mine, other});
    // The fake keeps a plain pointer to this local sender, so the entry must be erased before the
    // test body ends.
    src.project[0] = &sender;

    EXPECT_EQ(face.SetInputBrightness(0, 1, 0, 17, 50, true), 0u);
    // Save is false here, yet the project record is still updated: it follows what the device
    // accepted, not what was stored on it. With the switch on, the temperature 4000 is kept as
    // given.
    EXPECT_EQ(face.SetInputColorTempRGB(0, 1, 0, 17, 4000, true, QColor(128, 255, 0), false), 0u);
    SHwPictureAdjust a;
    a.hue = -0.5f;
    a.saturation = 30.0f;
    a.brightComp = -3;
    a.contrast = 80.0f;
    EXPECT_EQ(face.SetInputPictureAdj(0, 1, 0, 17, a, false), 0u);
    QList<SInputVideoParam> list;
    sender.GetInputVideoInfo(list);
    ASSERT_EQ(list.size(), 2);
    // Only the colour fields are written into the matching record. Its name, set by the project,
    // stays.
    EXPECT_EQ(list[0].name, "kept");
    EXPECT_EQ(list[0].brightness, 5000);
    EXPECT_TRUE(list[0].bBrightColorEnable);
    EXPECT_EQ(list[0].colorTemperature, 4000);
    // 128 travels as 5019 and reads back as the byte 128: 128 x 10000 / 255.
    EXPECT_EQ(list[0].red, 5019);
    EXPECT_EQ(list[0].green, 10000);
    EXPECT_EQ(list[0].blue, 0);
    EXPECT_EQ(list[0].hue, -512);
    EXPECT_EQ(list[0].saturation, 3000);
    EXPECT_EQ(list[0].brightnessCompensation, -3);
    EXPECT_EQ(list[0].contrast, 8000);
    EXPECT_EQ(list[1].brightness, 1234) << "another input's record stays";

    // A refused change leaves the project's record as it was.
    vop.failStep = "brightness";
    EXPECT_NE(face.SetInputBrightness(0, 1, 0, 17, 20, true), 0u);
    sender.GetInputVideoInfo(list);
    EXPECT_EQ(list[0].brightness, 5000);

    // A project without the input's record takes the processor's inputs.
    vop.failStep.clear();
    // With the list empty, a change on slot 2 brings in both inputs of the processor. Slot 1
    // arrives with 5000 from the cache, left by the earlier accepted change, and slot 2 with its
    // new 70 x 100 = 7000.
    sender.SetInputVideoInfo({});
    EXPECT_EQ(face.SetInputBrightness(0, 2, 0, 32, 70, false), 0u);
    sender.GetInputVideoInfo(list);
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list[0].videoCardSlot, 1);
    EXPECT_EQ(list[0].brightness, 5000);
    EXPECT_EQ(list[1].videoCardSlot, 2);
    EXPECT_EQ(list[1].brightness, 7000);
    // The sender is destroyed when the test body ends, before the fixture, so its pointer must not
    // stay behind in src.
    src.project.erase(0);
}

TEST_F(FeedstageProcessorTest, RangeAndLowDelay) {
    SProcessorVInfo& v = src.V(0, 0x2001D);
    Input(v, 0, 1, 0, 17);
    EXPECT_EQ(face.SetInputRange(0, 1, 0, 17, true), 0u);
    EXPECT_EQ(face.SetInputLowDelay(0, 1, 0, 17, true), 0u);
    // Each setter sends its own save directly after its command; the two are not gathered into
    // one.
    EXPECT_EQ(vop.steps, (std::vector<std::string>{"range", "save", "lowdelay", "save"}));
    EXPECT_TRUE(face.GetInputRange(0, 1, 0, 17));
    EXPECT_TRUE(face.GetInputLowDelay(0, 1, 0, 17));
    // Only the model changes. The low delay flag set above is still in the record, so the false
    // answer comes from the model.
    src.types[0] = 0x20017;  // Yallorin reports no low delay
    EXPECT_FALSE(face.GetInputLowDelay(0, 1, 0, 17));
    src.prcClass = 2;
    EXPECT_TRUE(face.GetInputRange(0, 1, 0, 17));
    // The getter returns a signed int and reports an unsuitable device class through the same
    // value, so it is cast back to compare it with the unsigned code. A caller must not take this
    // negative number for a brightness.
    EXPECT_EQ(uint32_t(face.GetInputBrightness(0, 1, 0, 17)), 0x80000008u);
    EXPECT_EQ(face.SetInputRange(0, 1, 0, 17, false), 0x80000008u);
}

// Named-input models count each kind from the processor's first input of it.
TEST_F(FeedstageProcessorTest, NamedModelsNumberEachKindFromOne) {
    // The kinds start at different source indexes, so each needs its own base: HDMI at 2 makes
    // index 3 number 2, and DL-DVI at 6 makes index 7 number 2.
    SProcessorVInfo& n = src.V(0, 0x2001D);  // Nestrovan
    Input(n, 0, 1, 2, 17);
    Input(n, 0, 1, 3, 17);
    Input(n, 0, 1, 6, 22);
    Input(n, 0, 1, 7, 22);
    Input(n, 1, 2, 8, 38);
    SProcessorVInfo& y = src.V(1, 0x20017);  // Yallorin
    // On this model the number after the dash does the counting: index 3 gives 3 - 3 + 1 = 1 and
    // index 4 gives 2.
    Input(y, 1, 2, 3, 38);
    Input(y, 1, 2, 4, 38);
    const struct {
        int index, sourceIndex, sourceType;
        const char* name;
    } rows[] = {
        {0, 2, 17, "HDMI1"},  {0, 3, 17, "HDMI2"},    {0, 6, 22, "DL-DVI1"},  {0, 7, 22, "DL-DVI2"},
        {0, 8, 38, "Fiber1"}, {1, 3, 38, "Fiber1-1"}, {1, 4, 38, "Fiber1-2"},
    };
    // The prefix is asked for in every row, yet these models' names carry no leading board number.
    for (const auto& r : rows)
        EXPECT_EQ(
            face.GetProcessorInputTypeName(r.index, 0, r.sourceIndex, r.sourceType, false, true),
            r.name)
            << r.index << " " << r.sourceType << " " << r.sourceIndex;
}

// A board record the processor did not report valid offers no inputs and no loops.
TEST_F(FeedstageProcessorTest, BoardsNotDetectedOfferNothing) {
    SProcessorVInfo& v = src.V(0, 0x2001D);
    Input(v, 0, 1, 0, 17);
    Input(v, 1, 2, 0, 16);
    // Input marks the board present, so the flag has to be cleared afterwards. The input itself
    // stays in use, which leaves the board flag as the one reason it is not offered.
    v.boards[0].present = 0;
    std::vector<SSignalPosInfo> list;
    ASSERT_TRUE(face.GetProcessorInputNumberList(0, list));
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].slotNum, 2);

    v.boardCount = 3;
    v.boards[2].present = 0;
    v.boards[2].boardClass = 5;
    SVFiberEntry loop(7);
    sVideoMark m;
    m.slotNum = 4;
    loop.loopMembers = {m};
    v.boards[2].fibers.push_back(loop);
    // Two blank entries serve as a marker: a size still at 2 means the list was not touched, while
    // finding the loop would make it 1.
    list.assign(2, SSignalPosInfo());
    EXPECT_TRUE(face.GetInputNumberListFromFiberVideoLoop(0, 7, list));
    EXPECT_EQ(list.size(), 2u);
    // Nothing else changes between the two calls, so the loop now being found is due to this flag
    // alone.
    v.boards[2].present = 1;
    EXPECT_TRUE(face.GetInputNumberListFromFiberVideoLoop(0, 7, list));
    EXPECT_EQ(list.size(), 1u);
}

// Five models never report low delay, whatever the input's flag says.
TEST_F(FeedstageProcessorTest, LowDelayIsNotReportedOnFiveModels) {
    for (int type : {0x20009, 0x2000A, 0x20013, 0x20017, 0x2001C}) {
        SProcessorVInfo& v = src.V(0, type);
        Input(v, 0, 1, 0, 17).lowDelay = 1;
        EXPECT_FALSE(face.GetInputLowDelay(0, 1, 0, 17)) << std::hex << type;
    }
    // The counter-check: with the same flag on another model the answer is true, so the refusals
    // above come from the model and not from a flag that was never read.
    SProcessorVInfo& v = src.V(0, 0x2000B);
    Input(v, 0, 1, 0, 17).lowDelay = 1;
    EXPECT_TRUE(face.GetInputLowDelay(0, 1, 0, 17));
}

}  // namespace
