// The soft-edge module data: the two mode setters, the tree forwarding and
// the zoom fitted to the content of the single- and multi-processor views.
#include "BlendlineFixture.h"

namespace blendlinetest {
namespace {

class ModuleDataBlendlineTest : public CBlendlineFixture {
protected:
    // Client rectangle of the view record the current view uses.
    void SetClient(int record, int w, int h) { Back().SetClientRect(record, QRect(0, 0, w, h)); }
};

TEST_F(ModuleDataBlendlineTest, ModeSettersReportOnlyAChange) {
    struct SCase {
        const char* name;
        bool (CModuleDataBlendline::*set)(bool);
        bool (CModuleDataBlendline::*get)() const;
        bool initial;
    };
    const SCase cases[] = {
        {"select by receiver", &CModuleDataBlendline::SetSelectByReceiver,
         &CModuleDataBlendline::IsSelectByReceiver, false},
        {"section start", &CModuleDataBlendline::SetSectionStartActive,
         &CModuleDataBlendline::IsSectionStartActive, true},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ((Data().*c.get)(), c.initial);
        EXPECT_TRUE((Data().*c.set)(!c.initial));
        EXPECT_FALSE((Data().*c.set)(!c.initial));
        EXPECT_EQ((Data().*c.get)(), !c.initial);
        EXPECT_TRUE((Data().*c.set)(c.initial));
    }
}

TEST_F(ModuleDataBlendlineTest, NoTreeGivesFalseAndAnEmptyList) {
    ASSERT_EQ(Data().m_pTreeDlg, nullptr);
    QList<int> list{3, 4};
    EXPECT_FALSE(Data().GetSelSenderArray(list));
    EXPECT_TRUE(list.isEmpty());
    // Without a view dialog a point stays as it is.
    QPoint p(12, 34);
    Data().ViewMapToScene(p);
    EXPECT_EQ(p, QPoint(12, 34));
}

TEST_F(ModuleDataBlendlineTest, MultiViewWithNothingSelectedFitsFullHd) {
    AddSender();
    AddGrid(Project().GetSender(0), 4, 1, 1000);  // 4000 wide, not selected
    Runtime().SetBlendlineSubDlg(enMultiProcessorsView);
    Runtime().SetAllDisselected(enBlendlineDlg);
    // Client 1001 x 601: the largest zoom with 1001 > 1920 z + 20 and
    // 601 > 1080 z + 20 is 0.51 (0.52 needs 1018.4).
    SetClient(3, 1001, 601);
    Data().AdaptiveScaling();
    EXPECT_FLOAT_EQ(Back().GetViewScaling(nullptr), 0.51f);
    ASSERT_EQ(host.Masks(), QList<uint32_t>{0x9000});

    // Selected, the 4000-pixel processor widens the content: 981 / 4000.
    host.refreshes.clear();
    Runtime().SetSenderSelected(enBlendlineDlg, 0);
    Data().AdaptiveScaling();
    EXPECT_FLOAT_EQ(Back().GetViewScaling(nullptr), 0.24f);
}

// The multi view places each processor at its layout offset, so the content
// reaches to bound plus offset, not to the bound alone.
TEST_F(ModuleDataBlendlineTest, MultiViewContentReachesTheLayoutOffset) {
    CSender* s = AddSender();
    AddTile(s, 0, 0, 0, 1000, 1000);  // bound right and bottom 999
    Runtime().SetBlendlineSubDlg(enMultiProcessorsView);
    Runtime().SetAllDisselected(enBlendlineDlg);
    Runtime().SetSenderSelected(enBlendlineDlg, 0);
    SetClient(3, 1001, 601);
    struct SCase {
        QSize offset;
        float zoom;
    };
    const SCase cases[] = {
        {QSize(2000, 0), 0.32f},  // 2999 x 1080: 981 / 2999 = 0.327
        {QSize(0, 1500), 0.23f},  // 1920 x 2499: 581 / 2499 = 0.232
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.offset.width());
        s->SetOffset(c.offset);
        Data().AdaptiveScaling();
        EXPECT_FLOAT_EQ(Back().GetViewScaling(nullptr), c.zoom);
    }
}

TEST_F(ModuleDataBlendlineTest, SingleViewOfABypassProcessorFitsItsLayer) {
    CSender* s = AddSender();
    AddTile(s, 0, 0, 0, 100, 100);
    Project().SetCurrentSender(0);
    // Client 2000 x 1200: the canvas of 1920 x 1080 fits at 1.00, a layer of
    // 3840 x 2160 at 0.51 (1980 / 3840 = 0.5156, 1180 / 2160 = 0.546).
    SetClient(2, 2000, 1200);
    struct SCase {
        const char* name;
        uint32_t type;
        bool bypass;
        int layers;
        float zoom;
    };
    const SCase cases[] = {
        {"the processor in bypass with one layer", 0x20017, true, 1, 0.51f},
        {"not in bypass", 0x20017, false, 1, 1.0f},
        {"two layers", 0x20017, true, 2, 1.0f},
        {"another model", 0x20009, true, 1, 1.0f},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        Back().SetViewScaling(0.3f, QPoint(-1, -1));
        sender.type[0] = c.type;
        sender.bypass.clear();
        if (c.bypass) sender.bypass << 0;
        blendline::SetLayerSource({[&c](int) { return c.layers; },
                                   [](int, int layer, QSize& size) {
                                       if (layer != 0) return false;
                                       size = QSize(3840, 2160);
                                       return true;
                                   }});
        Data().AdaptiveScaling();
        EXPECT_FLOAT_EQ(Back().GetViewScaling(nullptr), c.zoom);
    }
}

TEST_F(ModuleDataBlendlineTest, SingleViewTakesTheTileBoundWhereLarger) {
    CSender* s = AddSender();
    AddGrid(s, 5, 1, 1000);
    Project().SetCurrentSender(0);
    SetClient(2, 2000, 1200);
    Data().AdaptiveScaling();
    // Content 4999 x 1080: 1980 / 4999 = 0.396.
    EXPECT_FLOAT_EQ(Back().GetViewScaling(nullptr), 0.39f);
}

TEST_F(ModuleDataBlendlineTest, SingleViewWithoutCurrentSenderDoesNothing) {
    ASSERT_EQ(Project().GetSenderCount(), 0);
    SetClient(2, 2000, 1200);
    Back().SetViewScaling(0.3f, QPoint(-1, -1));
    Data().AdaptiveScaling();
    EXPECT_FLOAT_EQ(Back().GetViewScaling(nullptr), 0.3f);
    EXPECT_TRUE(host.refreshes.isEmpty());
}

}  // namespace
}  // namespace blendlinetest
