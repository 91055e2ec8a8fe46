// Senders: defaults, ports, canvas, offset, layout queries and the two
// parameter blocks chosen by device class.
#include "ProjectTestSupport.h"
#include "Sender.h"
#include "TileGroup.h"

namespace {

// Each test builds its own CSender objects and checks them through their setters and getters,
// reaching into public members where a getter would hide which block or port holds a value. Within
// a test the steps build on one another: ports, tiles and the device class set early on decide
// what later calls return, so reordering them changes the expected results. The tests that concern
// parameter blocks switch the class on one sender and read again, because the same getter then
// answers from a different block.
class SenderTest : public DataLibraryTest {};

TEST_F(SenderTest, NewSenderDefaults) {
    CSender s;
    EXPECT_EQ(s.GetPortCount(), 160);
    EXPECT_EQ(s.GetCanvasSize(), QSize(1920, 1080));
    EXPECT_EQ(s.GetDeviceClass(), 2);
    EXPECT_EQ(s.GetSignalFreq(), 60);
    EXPECT_EQ(s.GetColorDepth(), 8);
    EXPECT_FALSE(s.GetId().isNull());
    // The two-point QRect constructor takes the bottom-right corner, so this is position (-1, -1)
    // with width -3 - (-1) + 1 = -1 and the same height, an invalid rectangle that marks the area
    // as unset.
    EXPECT_EQ(s.GetMonitorRenderArea(), QRect(QPoint(-1, -1), QPoint(-3, -3)));
    EXPECT_EQ(s.m_bkImgAlpha, 127);
    EXPECT_TRUE(s.IsExportConfig());
    // The port colour table, row i for port i modulo 20, alpha 204.
    const char* table[20] = {"#CC5E10", "#3EA348", "#498BD9", "#906597", "#A86464",
                             "#5BA384", "#3E6CA2", "#953EA3", "#B06F4B", "#297A57",
                             "#D59473", "#FF55FF", "#1559A7", "#5C2782", "#EBC164",
                             "#78A236", "#6E6D95", "#5403C0", "#4F47A2", "#8BA6A4"};
    // The samples cover both ends of the table and the wrap: port 20 takes row 0 again, port 45
    // row 5 and port 159 row 19.
    for (int i : {0, 1, 9, 19, 20, 45, 159}) {
        QColor expected(table[i % 20]);
        // QColor equality includes alpha, so the opaque table colour has to be given the port
        // alpha before the comparison.
        expected.setAlpha(204);
        EXPECT_EQ(s.GetPort(i)->m_portColor, expected) << i;
        EXPECT_EQ(s.GetPort(i)->m_senderId, s.GetId());
        EXPECT_EQ(s.GetPort(i)->m_portIndex, i);
    }
    // A new sender id has to reach the ports as well, since each port keeps its own copy of it;
    // port 77 stands for the rest.
    const QUuid id = QUuid::createUuid();
    s.SetId(id);
    EXPECT_EQ(s.GetPort(77)->m_senderId, id);
}

TEST_F(SenderTest, PortCountsCanvasAndRecentPort) {
    // The rows run in order on one sender, so an expected value can depend on the row before.
    // Setting 0 turns the default 160 into 4, whereas -2 and 161 leave the 26 stored just before
    // them.
    struct CountCase {
        int set, result;
    } counts[] = {{0, 4}, {7, 4}, {160, 160}, {26, 26}, {-2, 26}, {161, 26}, {2, 2}};
    CSender s;
    for (const CountCase& c : counts) {
        s.SetPortCount(c.set);
        EXPECT_EQ(s.GetPortCount(), c.result) << c.set;
    }
    // Width may run from 64 to 32768 and height from 64 to 16384, ends included. One side out of
    // range replaces the whole size with 1920x1080 and does not keep the previous one: 100x63
    // comes after a stored 64x64 and still yields the default.
    struct CanvasCase {
        QSize set, stored;
    } canvases[] = {{{63, 1080}, {1920, 1080}},   {{32769, 100}, {1920, 1080}},
                    {{100, 16385}, {1920, 1080}}, {{32768, 16384}, {32768, 16384}},
                    {{64, 64}, {64, 64}},         {{100, 63}, {1920, 1080}}};
    for (const CanvasCase& c : canvases) {
        s.SetCanvasSize(c.set);
        EXPECT_EQ(s.GetCanvasSize(), c.stored) << c.set.width() << "x" << c.set.height();
    }
    // The port count is 2 here, so these null results come from the fixed range 0 to 159 and not
    // from the count.
    EXPECT_EQ(s.GetPort(160), nullptr);
    EXPECT_EQ(s.GetPort(-1), nullptr);
    s.SetPortCount(4);
    EXPECT_FALSE(s.SetRecentPortIndex(-1));
    EXPECT_FALSE(s.SetRecentPortIndex(160));
    EXPECT_TRUE(s.SetRecentPortIndex(159));  // the count is not consulted
    EXPECT_EQ(s.GetCurPort(), s.GetPort(159));
    // Choosing the index that is already current also counts as success.
    EXPECT_TRUE(s.SetRecentPortIndex(159));
}

TEST_F(SenderTest, OffsetIsClampedToTheLayout) {
    CSender s;
    s.SetOffset(QSize(-50, 10));
    EXPECT_EQ(s.GetOffset(), QSize(-50, 10));  // no tiles: unchanged
    CTile* t = MakeTile(20, 0, 10, 10);
    s.GetPort(1)->m_portProject.GetTileSet()->AddTile(t);
    // The layout's left edge is at x = 20, so the offset can move it left by 20 at most: -50
    // becomes -20. The positive y is not limited.
    EXPECT_EQ(s.GetOffset(), QSize(-20, 10));
    // The limited value is also what the member now holds, so the original -50 is gone and would
    // not come back if the tile were removed.
    EXPECT_EQ(s.m_offset, QSize(-20, 10));

    // Tiles on a port beyond the count are ignored by the bound.
    s.GetPort(7)->m_portProject.GetTileSet()->AddTile(MakeTile(500, 500, 10, 10));
    // A count of 4 covers ports 0 to 3, which leaves the tile on port 7 out; a count of 8 brings
    // it in without touching the tile.
    s.SetPortCount(4);
    EXPECT_EQ(s.GetBound(), QRect(20, 0, 10, 10));
    s.SetPortCount(8);
    // The bound is the union of both tiles, from the top-left of the first to the inclusive
    // bottom-right of the second: 500 + 10 - 1 = 509 on each axis.
    EXPECT_EQ(s.GetBound(), QRect(QPoint(20, 0), QPoint(509, 509)));
    CSender empty;
    // Without tiles the result equals a default QRect, whose width and height are both 0.
    EXPECT_EQ(empty.GetBound(), QRect(QPoint(0, 0), QPoint(-1, -1)));
}

TEST_F(SenderTest, CopiesAndBackupQueries) {
    CSender a;
    a.SetSenderName("A");
    a.SetIndex(4);
    a.SetDeviceClass(4);
    a.GetPort(2)->m_portProject.GetTileSet()->AddTile(MakeTile(1, 2, 3, 4));
    // The port names its own sender as the backup source, which is the case the self flag further
    // down has to recognise.
    a.GetPort(2)->SetBeBackupDest(a.GetId(), 0);
    CSender b;
    b.SetIndex(9);
    b.CopySender(a);
    // The index is the receiver's own and survives the copy, while the id is taken over, so two
    // senders share one id afterwards.
    EXPECT_EQ(b.m_index, 9);
    EXPECT_EQ(b.GetId(), a.GetId());
    EXPECT_EQ(b.GetSenderName(), QString("A"));
    EXPECT_EQ(b.GetDeviceClass(), 4);
    EXPECT_EQ(b.GetPort(2)->m_portProject.GetTileSet()->GetCount(), 1);
    // Tiles are duplicated and not shared: the counts match but the pointers must differ,
    // otherwise an edit in one sender would show up in the other.
    EXPECT_NE(b.GetPort(2)->m_portProject.GetTileSet()->GetTile(0),
              a.GetPort(2)->m_portProject.GetTileSet()->GetTile(0));

    CSender c;
    // The layout copy brings over the ports' tiles but neither the name nor the id, so the
    // receiver remains a separate sender.
    c.LayoutCopy(a);
    EXPECT_TRUE(c.GetSenderName().isEmpty());
    EXPECT_NE(c.GetId(), a.GetId());
    EXPECT_EQ(c.GetPort(2)->m_portProject.GetTileSet()->GetCount(), 1);

    EXPECT_TRUE(a.HaveBkPorts());
    EXPECT_TRUE(a.ExistBackupDest(nullptr));
    bool self = false;
    EXPECT_TRUE(a.ExistBackupDest(&self));
    EXPECT_TRUE(self);
    a.SetPortCount(2);
    // The flag is preset to true to show that a search without a hit does not write to it. Callers
    // must therefore look at the return value before they read the flag.
    self = true;
    EXPECT_FALSE(a.ExistBackupDest(&self));  // port 2 is beyond the count
    EXPECT_TRUE(self);
}

// Every member the copy takes, each set away from its default; the monitor
// reset; the backup flag of a backup from another sender; the offset's y
// clamp; two selected tiles on two ports.
TEST_F(SenderTest, CopyTakesEveryMemberAndTheSmallerQueries) {
    CSender a;
    a.SetSignalFreq(50);
    a.SetColorDepth(10);
    a.SetCanvasSize(QSize(3840, 2160));
    a.m_printName = "print";
    a.m_bPrintName = true;
    a.SetPortCount(16);
    a.m_groupId = QUuid::createUuid();
    a.SetOffset(QSize(7, 8));
    a.SetRecentPortIndex(5);
    a.m_bkImgAlpha = 9;
    a.m_bBkImgShow = true;
    a.m_bBkImgStretch = true;
    a.SetNetSenderIP(0x0A01A8C0u);
    a.SetMonitorRenderArea(QRect(1, 2, 3, 4));
    a.SetMonitorRenderRelativePos(6);
    a.SetMonitorRcvOffsetPt(QPoint(5, 6));
    a.SetMultiNetPortInfo(true, 3, 4);
    a.SetProcessorType(0x20004);
    a.SetExportConfig(false);
    a.m_supportOptions.flags[36] = true;
    CSender b;
    b.CopySender(a);
    EXPECT_EQ(b.GetSignalFreq(), 50);
    EXPECT_EQ(b.GetColorDepth(), 10);
    EXPECT_EQ(b.GetCanvasSize(), QSize(3840, 2160));
    EXPECT_EQ(b.m_printName, QString("print"));
    EXPECT_TRUE(b.m_bPrintName);
    EXPECT_EQ(b.GetPortCount(), 16);
    EXPECT_EQ(b.m_groupId, a.m_groupId);
    // The member is compared directly because the getter may limit the offset to the layout and so
    // hide what was copied.
    EXPECT_EQ(b.m_offset, QSize(7, 8));
    EXPECT_EQ(b.GetRecentPortIndex(), 5);
    EXPECT_EQ(b.m_bkImgAlpha, 9);
    EXPECT_TRUE(b.m_bBkImgShow);
    EXPECT_TRUE(b.m_bBkImgStretch);
    EXPECT_EQ(b.GetNetSenderIP(), 0x0A01A8C0u);
    EXPECT_EQ(b.GetMonitorRenderArea(), QRect(1, 2, 3, 4));
    EXPECT_EQ(b.GetMonitorRenderRelativePos(), 6);
    EXPECT_EQ(b.GetMonitorRcvOffsetPt(), QPoint(5, 6));
    bool on = false;
    int first = 0, second = 0;
    b.GetMultiNetPortInfo(on, first, second);
    EXPECT_TRUE(on);
    EXPECT_EQ(first, 3);
    EXPECT_EQ(second, 4);
    EXPECT_EQ(b.GetProcessorType(), 0x20004);
    EXPECT_FALSE(b.IsExportConfig());
    EXPECT_TRUE(b.m_supportOptions.flags[36]);

    // The argument decides whether the relative position is reset too: false leaves it at 6, true
    // puts it back to 2. Area and receiver offset are reset even with false.
    b.ResetMonitorRenderParam(false);
    EXPECT_EQ(b.GetMonitorRenderArea(), QRect(QPoint(-1, -1), QPoint(-3, -3)));
    EXPECT_EQ(b.GetMonitorRcvOffsetPt(), QPoint(-1, -1));
    EXPECT_EQ(b.GetMonitorRenderRelativePos(), 6);
    b.ResetMonitorRenderParam(true);
    EXPECT_EQ(b.GetMonitorRenderRelativePos(), 2);

    CSender c;
    c.GetPort(1)->SetBeBackupDest(a.GetId(), 0);
    // Starting from true proves that a hit from a foreign sender actively writes false.
    bool self = true;
    EXPECT_TRUE(c.ExistBackupDest(&self));
    EXPECT_FALSE(self);

    // The tile's top edge is at y = 10, so -30 is limited to -10, the vertical counterpart of the
    // x limit.
    c.SetOffset(QSize(0, -30));
    c.GetPort(0)->m_portProject.GetTileSet()->AddTile(MakeTile(0, 10, 10, 10));
    EXPECT_EQ(c.GetOffset(), QSize(0, -10));

    CTile* left = MakeTile(0, 0, 10, 10);
    // The port index is set on the tile by hand to match the port it is added to below, because
    // the selection query compares tiles by port.
    left->SetPortIndex(0);
    left->SetSelected(true, enLayoutDesignDlg, -1);
    CTile* right = MakeTile(10, 0, 10, 10);
    right->SetPortIndex(1);
    right->SetSelected(true, enLayoutDesignDlg, -1);
    CSender d;
    d.GetPort(0)->m_portProject.GetTileSet()->AddTile(left);
    d.GetPort(1)->m_portProject.GetTileSet()->AddTile(right);
    EXPECT_TRUE(d.IsSelectMultiPortTile(-1));
    // With one of the two deselected, the remaining selection lies on a single port and the query
    // turns false.
    right->SetSelected(false, enLayoutDesignDlg, -1);
    EXPECT_FALSE(d.IsSelectMultiPortTile(-1));
}

TEST_F(SenderTest, LayoutQueriesOverThePorts) {
    CSender s;
    CTileGroup* g = new CTileGroup;
    s.GetPort(0)->m_portProject.GetTileGroupSet()->AddGroup(g, false);
    CTile* a = MakeTile(0, 0, 10, 10);
    CTile* b = MakeTile(10, 0, 10, 10);
    a->SetGroupId(g->GetID());
    b->SetGroupId(g->GetID());
    b->SetPortIndex(0);
    a->SetPortIndex(0);
    s.GetPort(0)->m_portProject.GetTileSet()->AddTile(a);
    s.GetPort(0)->m_portProject.GetTileSet()->AddTile(b);
    CTile* c = MakeTile(30, 0, 10, 10);
    c->SetPortIndex(1);
    s.GetPort(1)->m_portProject.GetTileSet()->AddTile(c);

    // The collecting call gathers tiles from both ports, two from port 0 and one from port 1.
    CTileSet all;
    EXPECT_TRUE(s.GetTileSet(all));
    EXPECT_EQ(all.GetCount(), 3);
    CTileSet inGroup;
    EXPECT_TRUE(s.GetAllTileSetInGroup(inGroup, g->GetID()));
    EXPECT_EQ(inGroup.GetCount(), 2);
    QList<QUuid> ids;
    // This set holds only one of the group's two tiles. The group id is still found through that
    // tile, but the next call drops it from the list, as the other member is outside the set.
    CTileSet one;
    one.AddTile(a);
    EXPECT_TRUE(s.GetAllGroupsFromTileSet(ids, one));
    EXPECT_EQ(ids, (QList<QUuid>{g->GetID()}));
    EXPECT_TRUE(s.RemoveGroupWhenTileOut(ids, one));
    EXPECT_TRUE(ids.isEmpty());

    EXPECT_FALSE(s.IsSelectMultiPortTile(-1));
    a->SetSelected(true, enLayoutDesignDlg, -1);
    // The argument is taken as one more port beside those of the selected tiles. With only a tile
    // on port 0 selected, -1 adds nothing and 0 adds the same port, so both give false, while 1
    // makes a second port and gives true.
    EXPECT_FALSE(s.IsSelectMultiPortTile(-1));
    EXPECT_FALSE(s.IsSelectMultiPortTile(0));
    EXPECT_TRUE(s.IsSelectMultiPortTile(1));
    c->SetSelected(true, enLayoutDesignDlg, -1);
    EXPECT_TRUE(s.IsSelectMultiPortTile(-1));
    CTileGroupSet groups;
    EXPECT_TRUE(s.GetTileGroupSet(groups));
    EXPECT_EQ(groups.GetDirectCount(), 1);
}

TEST_F(SenderTest, BlockFollowsTheDeviceClass) {
    CSender s;
    struct Read {
        int brightness, colorTemp, hue, satu, comp, contrast;
        QColor color;
        bool picAdj;
        int transMode, videoSet;
    };
    // The sender is captured by reference, so each call reads the block that belongs to the class
    // set at that moment.
    auto read = [&s]() {
        return Read{s.GetBrightness(),  s.GetColorTempValue(),  s.GetHueValue(),
                    s.GetSatuValue(),   s.GetBrightCompValue(), s.GetContrastValue(),
                    s.GetCurColorRGB(), s.IsPicAdjEnable(),     s.GetColorSpaceTransMode(),
                    s.GetVideoSetInfo()};
    };
    Read z = read();
    EXPECT_EQ(z.brightness, 100);
    EXPECT_EQ(z.colorTemp, 6500);
    EXPECT_EQ(z.hue, 3000);
    EXPECT_EQ(z.satu, 100);
    EXPECT_EQ(z.comp, 30);
    EXPECT_EQ(z.contrast, 100);
    EXPECT_EQ(z.color, QColor(255, 255, 255));
    EXPECT_FALSE(z.picAdj);
    EXPECT_EQ(z.transMode, 0);
    // Class 4 answers from the other block, whose defaults are mostly zero, with -1 for the two
    // mode values and picture adjustment reported as enabled.
    s.SetDeviceClass(4);
    Read v = read();
    EXPECT_EQ(v.brightness, 0);
    EXPECT_EQ(v.colorTemp, 0);
    EXPECT_EQ(v.hue, 0);
    EXPECT_EQ(v.color, QColor(0, 0, 0));
    EXPECT_TRUE(v.picAdj);
    EXPECT_EQ(v.transMode, -1);
    EXPECT_EQ(v.videoSet, -1);
    s.SetBrightness(55);
    // For class 4 this switch cannot be turned off; the getter keeps answering true.
    s.SetPicAdjEnable(false);
    EXPECT_TRUE(s.IsPicAdjEnable());
    s.SetDeviceClass(2);  // values of the other block stay put
    EXPECT_EQ(s.GetBrightness(), 100);
    s.SetDeviceClass(4);
    EXPECT_EQ(s.GetBrightness(), 55);

    // For these classes the three setters change nothing that the getters report, and no error is
    // signalled. Class 8 below does keep the low-latency value.
    for (int cls : {1, 4}) {
        s.SetDeviceClass(cls);
        s.SetLowLatencyBoard(3);
        s.SetNetPortConfig(2);
        s.SetGostravinchange(true);
        EXPECT_EQ(s.GetLowLatencyBoard(), 0) << cls;
        EXPECT_EQ(s.GetNetPortConfig(), 0) << cls;
        EXPECT_FALSE(s.IsGostravinchange()) << cls;
    }
    s.SetDeviceClass(8);
    s.SetLowLatencyBoard(3);
    EXPECT_EQ(s.GetLowLatencyBoard(), 3);

    s.SetDeviceClass(4);
    s.SetFadeTime(7);  // class 4 sets both blocks
    EXPECT_EQ(s.m_processorVParam.fadeTime, 7);
    EXPECT_EQ(s.m_processorZParam.fadeTime, 7);
    // Outside class 4 the fade time goes to the Z block alone: 9 is stored there while the V block
    // keeps 7.
    s.SetDeviceClass(2);
    s.SetFadeTime(9);
    EXPECT_EQ(s.m_processorVParam.fadeTime, 7);
    EXPECT_EQ(s.GetFadeTime(), 9);
    EXPECT_TRUE(s.SetInputAudio(1));
    s.SetDeviceClass(4);
    EXPECT_FALSE(s.SetInputAudio(1));
    EXPECT_EQ(s.GetInputAudio(), 0);
    s.SetBlackoutFadeTime(1.5f);
    EXPECT_FLOAT_EQ(s.GetBlackoutFadeTime(), 1.5f);
    // The 1.5 was set under class 4; class 2 reads 0 and does not pick up the other block's value.
    s.SetDeviceClass(2);
    EXPECT_FLOAT_EQ(s.GetBlackoutFadeTime(), 0.f);
}

TEST_F(SenderTest, ExactColourOnTheSenderBlock) {
    CSender s;
    SExactColorParam p;
    p.bExactColor = true;
    // Only the low byte survives: 0x1203 reads back as 0x03.
    p.colorMode = 0x1203;  // held in 8 bits
    p.colorTransform = 5;
    p.hdrStatus = 2;  // not stored by the set
    p.primaries[3].luminance = 800;
    s.SetExactColorInfo(p);
    EXPECT_EQ(s.GetColorSpaceTransMode(), 5);
    EXPECT_EQ(s.GetHDRStatus(), 0);
    // The HDR status has its own setter on this block, so the 3 read back below comes from here
    // and not from the 2 in the record.
    s.SetHDRStatus(3);
    s.SetHDRDynamicCali(true);
    SExactColorParam out;
    s.GetExactColorInfo(out);
    EXPECT_TRUE(out.bExactColor);
    EXPECT_EQ(out.colorMode, 0x03);
    EXPECT_EQ(out.hdrStatus, 3);
    EXPECT_TRUE(out.bHdrDynamicCali);
    EXPECT_FLOAT_EQ(out.primaries[3].luminance, 800);
    s.SetDeviceClass(4);
    s.SetHDRStatus(4);  // ignored for class 4
    EXPECT_EQ(s.GetHDRStatus(), 0);
    // The same record that lost its HDR status under class 2 now delivers the 2, although the
    // separate setter had no effect just before.
    s.SetExactColorInfo(p);
    EXPECT_EQ(s.GetHDRStatus(), 2);  // whole record on the processor block
}

TEST_F(SenderTest, LayerWindowsOnTheSenderBlock) {
    CSender s;
    // 0x06 has bits 1 and 2 set, which the getter spreads over flags[1] and flags[2].
    s.m_processorZParam.layers[3].flags = 0x06;
    s.m_processorZParam.layers[3].alpha = 0.5f;
    s.m_processorZParam.layers[3].inputNumber = 12;
    SLayerWndParam layers[LAYER_WND_COUNT];
    // The 99 is a marker: if the getter wrote beyond the layers the block holds, it would be
    // overwritten.
    layers[40].sourceType = 99;
    s.GetLayerInfo(layers);
    EXPECT_EQ(layers[3].layerIndex, 3);
    EXPECT_EQ(layers[3].sourceType, 12);
    // The block keeps alpha as a fraction and the caller sees percent, so 0.5 reads as 50 and, on
    // the way back, 25 is stored as 0.25.
    EXPECT_EQ(layers[3].alpha, 50);
    EXPECT_EQ(layers[3].flags[1], 1);
    EXPECT_EQ(layers[3].flags[2], 1);
    EXPECT_EQ(layers[40].sourceType, 99);  // entries 32 to 63 untouched
    layers[3].alpha = 25;
    layers[3].rect = QRect(1, 2, 3, 4);
    s.SetLayerInfo(layers);
    EXPECT_FLOAT_EQ(s.m_processorZParam.layers[3].alpha, 0.25f);
    EXPECT_EQ(s.m_processorZParam.layers[3].flags, 0x06);  // both written back
    EXPECT_EQ(s.m_processorZParam.layers[3].rect, QRect(1, 2, 3, 4));

    // Each flag is one bit, read and written: bit 1 is flags[1], bit 2 flags[2].
    const struct {
        uint8_t byte;
        int first, second;
    } bits[] = {{0x02, 1, 0}, {0x04, 0, 1}, {0x00, 0, 0}};
    for (int i = 0; i < 3; ++i) s.m_processorZParam.layers[i].flags = bits[i].byte;
    s.GetLayerInfo(layers);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(layers[i].flags[1], bits[i].first) << i;
        EXPECT_EQ(layers[i].flags[2], bits[i].second) << i;
    }
    // Each pair goes back into the byte of the layer after it.
    for (int i = 0; i < 3; ++i) {
        // Shifting the pairs by one layer makes every byte change. Layer 1 goes from 0x04 to 0x02,
        // so a setter that only added bits would leave 0x06 there, and one that wrote nothing
        // would leave 0x04.
        layers[(i + 1) % 3].flags[1] = uint8_t(bits[i].first);
        layers[(i + 1) % 3].flags[2] = uint8_t(bits[i].second);
    }
    s.SetLayerInfo(layers);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(s.m_processorZParam.layers[(i + 1) % 3].flags, bits[i].byte) << i;
}

static SInputVideoColorCubeParam Cube(int slot, int source) {
    SInputVideoColorCubeParam c;
    c.pos.slotNumber = slot;
    c.pos.sourceIndex = source;
    return c;
}

TEST_F(SenderTest, ColourCubeListsFindAndClaim) {
    CSender s;
    // These classes refuse the switch, and the Z block's flag must stay off as well.
    for (int cls : {1, 8}) {
        s.SetDeviceClass(cls);
        EXPECT_FALSE(s.SetColorCubeEnable(true, 1, 0)) << cls;
        EXPECT_FALSE(s.m_processorZParam.bColorCubeEnable);
    }
    s.SetDeviceClass(2);
    EXPECT_TRUE(s.SetColorCubeEnable(true, 77, 3));  // one switch for every input
    EXPECT_TRUE(s.GetColorCubeEnable(1, 1));

    s.SetDeviceClass(4);
    // A record with slot 0 and source 0 counts as free, so this list has one used record and one
    // that can be claimed.
    s.SetProcessorColorCubeInfo({Cube(3, 1), Cube(0, 0)});
    EXPECT_TRUE(s.SetColorCubeEnable(true, 5, 2));  // claims the free record
    EXPECT_EQ(s.m_processorVParam.colorCubes[1].pos.slotNumber, 5);
    EXPECT_EQ(s.m_processorVParam.colorCubes[1].pos.sourceIndex, 2);
    EXPECT_TRUE(s.GetColorCubeEnable(5, 2));
    // Slot and source must both match; source 3 does not find the record claimed for source 2.
    EXPECT_FALSE(s.GetColorCubeEnable(5, 3));
    // Both records are now in use, so the claim fails and the list does not grow to make room.
    EXPECT_FALSE(s.SetColorCubeEnable(true, 6, 1));  // nothing free
    EXPECT_EQ(s.m_processorVParam.colorCubes.size(), 2);
    // The last two arguments name the input, slot 3 and source 1, and the first two pick the value
    // inside its record. Reading for an input without a record gives 0.
    EXPECT_TRUE(s.SetColorCubeParam(1, 2, 0.75f, 3, 1));
    EXPECT_FLOAT_EQ(s.GetColorCubeParam(1, 2, 3, 1), 0.75f);
    EXPECT_FLOAT_EQ(s.GetColorCubeParam(1, 2, 9, 9), 0.f);
    EXPECT_FLOAT_EQ(s.GetColorCubeGamma(3), -1.0f);
    QList<SInputVideoColorCubeParam> out;
    EXPECT_TRUE(s.GetProcessorColorCubeInfo(out));
    EXPECT_EQ(out.size(), 2);

    s.SetDeviceClass(2);
    EXPECT_FALSE(s.GetProcessorColorCubeInfo(out));
    QList<SInputVideoColorCubeParam> z;
    // Slot 9 sits at index 4, the fifth record. It is given a gamma of 2.2 so that the 0 read
    // below can only mean it was not found.
    for (int slot : {1, 2, 3, 4, 9}) z.append(Cube(slot, 0));
    z[4].gamma = 2.2f;
    s.SetColorCubeParams(z);
    EXPECT_FLOAT_EQ(s.GetColorCubeGamma(9), 0.0f);  // only the first four are searched
    EXPECT_FALSE(s.SetColorCubeGamma(1.8f, 9));
    EXPECT_TRUE(s.SetColorCubeGamma(1.8f, 4));
    EXPECT_FLOAT_EQ(s.GetColorCubeGamma(4), 1.8f);
}

// The source index stays at its default, and the tests address these records with source 0.
static SInputVideoColorCurveParam Curve(int slot) {
    SInputVideoColorCurveParam c;
    c.pos.slotNumber = slot;
    return c;
}

// A stored point count above 20 would make the getter read past the points.
TEST_F(SenderTest, ColourCurvePointsStayWithinTwenty) {
    CSender s;
    s.SetProcessorColorCurveInfo({Curve(2), Curve(3)});
    QList<QPointF> points;
    // 25 points exceed the limit of 20 by five; the surplus is dropped and the call still
    // succeeds.
    for (int i = 0; i < 25; ++i) points.append(QPointF(i, i * 2));
    EXPECT_TRUE(s.SetColorCurveAdjPoint(1, points, 2, 0));
    EXPECT_EQ(s.m_processorZParam.colorCurves[0].curves[1].count, 20);
    // The list starts with a stale point, so a size of exactly 20 shows that the getter replaces
    // the content and does not append.
    QList<QPointF> back{QPointF(-1, -1)};
    EXPECT_TRUE(s.GetColorCurveAdjPoint(1, back, 2, 0));
    ASSERT_EQ(back.size(), 20);
    EXPECT_EQ(back[19], QPointF(19, 38));
    // No record has slot 8, so both calls fail and the caller's list keeps its 20 points.
    EXPECT_FALSE(s.SetColorCurveAdjPoint(1, points, 8, 0));
    EXPECT_FALSE(s.GetColorCurveAdjPoint(1, back, 8, 0));
    EXPECT_EQ(back.size(), 20);
    // A curve number that does not exist on a known input is no failure: the call succeeds and
    // empties the list.
    EXPECT_TRUE(s.GetColorCurveAdjPoint(7, back, 2, 0));
    EXPECT_TRUE(back.isEmpty());

    s.SetColorCurveLock(true, 3, 0);
    EXPECT_TRUE(s.GetColorCurveLock(3, 0));
    EXPECT_FALSE(s.GetColorCurveLock(2, 0));
    s.SetColorCurveIsAllSignal(true);
    // No record has slot 99. That slot 2 is locked afterwards shows that the input is ignored
    // while the switch is on.
    s.SetColorCurveLock(true, 99, 0);  // all records while the all-signal switch is on
    EXPECT_TRUE(s.GetColorCurveLock(2, 0));

    s.SetDeviceClass(8);
    QList<SInputVideoColorCurveParam> out;
    EXPECT_FALSE(s.GetColorCurveParams(out));
    // A refused set must leave the stored list as it was, which the size of 2 confirms.
    EXPECT_FALSE(s.SetColorCurveParams({}));
    EXPECT_EQ(s.m_processorZParam.colorCurves.size(), 2);
}

TEST_F(SenderTest, LutRecordsAndBalanceList) {
    CSender s;
    SInputVideo3DLUTParam lut;
    lut.pos.slotNumber = 4;
    // The second record keeps its default position and so is the free one that the request for
    // slot 9 claims later.
    s.Set3DLUTData({lut, SInputVideo3DLUTParam()});
    EXPECT_TRUE(s.Set3DLUTEnable(true, 7, 0));  // Z: unknown input is not an error
    EXPECT_FALSE(s.Get3DLUTEnable(7, 0));
    EXPECT_TRUE(s.Set3DLUTEnable(true, 4, 0));
    EXPECT_TRUE(s.Set3DLutStrength(0.5f, 4, 0));
    EXPECT_TRUE(s.Set3DLUTFileName("cube.lut", 4, 0));
    EXPECT_TRUE(s.Set3DLUTFileTitle("Warm", 4, 0));
    // The pointer leads into the stored record, so writes through it change the sender directly,
    // and the reset below is visible through the same pointer.
    SInputVideo3DLUTParam* data = s.Get3DLUTData(4, 0);
    ASSERT_NE(data, nullptr);
    data->table16[100] = 7;
    data->tableF[100] = 3.f;
    EXPECT_TRUE(s.Reset3DLUTData(4, 0));
    EXPECT_FALSE(s.Get3DLUTEnable(4, 0));
    EXPECT_FLOAT_EQ(s.Get3DLUTStrength(4, 0), 0.f);
    EXPECT_TRUE(s.Get3DLUTFileName(4, 0).isEmpty());
    EXPECT_TRUE(s.Get3DLUTFileTitle(4, 0).isEmpty());
    EXPECT_EQ(data->table16[100], 0);
    EXPECT_FLOAT_EQ(data->tableF[100], 3.f);  // the float table keeps its values
    SInputVideo3DLUTParam* claimed = s.Get3DLUTData(9, 5);
    ASSERT_NE(claimed, nullptr);
    EXPECT_EQ(claimed->pos.slotNumber, 9);
    EXPECT_EQ(claimed->pos.sourceIndex, 0);  // the claim writes the slot only
    // Under class 4 an unknown input is an error for the LUT switch, and the data request gives
    // null as that block's list is empty here. Callers have to check the pointer.
    s.SetDeviceClass(4);
    EXPECT_FALSE(s.Set3DLUTEnable(true, 7, 0));
    EXPECT_EQ(s.Get3DLUTData(1, 1), nullptr);

    s.SetDeviceClass(2);
    s.SetSenderBalancedSetting({SenderBalanced{1, 2}});
    QList<SenderBalanced> out;
    EXPECT_TRUE(s.GetSenderBalancedSetting(out));
    // The getter does not clear the caller's list, so the one stored record appears twice after
    // two calls.
    EXPECT_TRUE(s.GetSenderBalancedSetting(out));
    EXPECT_EQ(out.size(), 2);  // appended twice
    s.SetDeviceClass(1);
    EXPECT_FALSE(s.GetSenderBalancedSetting(out));
}

TEST_F(SenderTest, BlockCopyRules) {
    CSender a;
    a.SetDeviceClass(4);
    a.SetBrightness(40);
    // Under class 4 this reaches both blocks, yet the copy does not carry it over: the receiver's
    // V block stays at 0.
    a.SetFadeTime(3);
    a.SetOriginalCanvaWidth(800);
    a.SetLowLatency(true);
    a.SetDeviceMode(2);
    a.SetProcessorColorCurveInfo({Curve(1)});
    a.Set3DLUTData({SInputVideo3DLUTParam()});
    a.SetProcessorColorCubeInfo({Cube(1, 1)});
    // The Z block is filled through the member because the setters of a class 4 sender address the
    // V block.
    a.m_processorZParam.bColorCubeEnable = true;
    a.m_processorZParam.brightness = 77;
    a.m_processorZParam.peakBrightness.sharpen = 5;
    a.m_processorZParam.selSubBoardIndex = 6;

    CSender b;
    b.SetProcessorColorCurveInfo({});
    // Two curves against the source's one make the result readable: a copied list would have size
    // 1, an untouched one keeps size 2.
    b.m_processorVParam.colorCurves = {Curve(5), Curve(6)};
    b.CopySender(a);
    const SProcessorVParam& v = b.m_processorVParam;
    EXPECT_EQ(v.brightness, 40);
    EXPECT_EQ(v.colorCubes.size(), 1);
    EXPECT_EQ(v.fadeTime, 0);
    EXPECT_EQ(v.originalCanvasWidth, 0);
    EXPECT_FALSE(v.bLowLatency);
    EXPECT_EQ(v.deviceMode, 0);
    EXPECT_EQ(v.colorCurves.size(), 2);  // curve and LUT lists are left alone
    EXPECT_TRUE(v.luts3D.isEmpty());
    const SProcessorZParam& z = b.m_processorZParam;
    // Both blocks take part in the copy, whichever one the device class selects, but a few Z
    // members are skipped and keep their defaults.
    EXPECT_EQ(z.brightness, 77);
    EXPECT_FALSE(z.bColorCubeEnable);
    EXPECT_EQ(z.peakBrightness.sharpen, 0);
    EXPECT_EQ(z.selSubBoardIndex, 0);
}

TEST_F(SenderTest, PeakBrightnessKeepsTheBlockSwitch) {
    CSender s;
    s.SetDynamicBrightnessEnabled(true);
    SSenderPeakBrightness rec;
    // The record disagrees with the block on purpose. The coefficients are taken from it, but the
    // block's own switch wins, so the record serves as input and output.
    rec.bDynamicBrightness = false;
    rec.coef[3] = 1.25f;
    s.SetPeakBrightnessCoefTable(rec);
    EXPECT_TRUE(rec.bDynamicBrightness);  // written back into the caller's record
    SSenderPeakBrightness out;
    EXPECT_TRUE(s.GetPeakBrightnessCoef(out));
    EXPECT_FLOAT_EQ(out.coef[3], 1.25f);
    EXPECT_TRUE(s.GetDynamicBrightnessEnabled());
    s.SetDeviceClass(4);
    EXPECT_FALSE(s.GetPeakBrightnessCoef(out));
    EXPECT_FALSE(s.GetDynamicBrightnessEnabled());
}

// The input table is searched in order by input number; the setter answers
// whether the class has the table, also for a number it does not hold.
TEST_F(SenderTest, InputRangeOverTheInputTable) {
    CSender s;
    s.SetDeviceClass(2);
    SenderVideoInfo info;
    info.entries[0].inputNumber = 7;
    // Two entries share number 12, which lets the test see that the search stops at index 5 and
    // never reaches index 6.
    info.entries[5].inputNumber = 12;
    info.entries[6].inputNumber = 12;
    ASSERT_TRUE(s.SetSenderVideoInfo(&info));

    EXPECT_TRUE(s.SetInputRange(12, true));
    EXPECT_TRUE(s.GetInputRange(12));
    EXPECT_FALSE(s.GetInputRange(7));
    EXPECT_TRUE(s.SetInputRange(99, true));  // not in the table: nothing stored
    EXPECT_FALSE(s.GetInputRange(99));
    SenderVideoInfo out;
    ASSERT_TRUE(s.GetSenderVideoInfo(&out));
    EXPECT_TRUE(out.entries[5].bRange);
    EXPECT_FALSE(out.entries[6].bRange);  // only the first match is set
    EXPECT_FALSE(out.entries[0].bRange);

    s.SetDeviceClass(4);
    EXPECT_FALSE(s.GetInputRange(12));
    // Input 7 is used because its range is still off. A write that slipped through under class 4
    // would show as true once the class is back at 2.
    EXPECT_FALSE(s.SetInputRange(7, true));
    EXPECT_FALSE(s.GetSenderVideoInfo(&out));
    s.SetDeviceClass(2);
    EXPECT_FALSE(s.GetInputRange(7));  // the class-4 set stored nothing
}

}  // namespace
