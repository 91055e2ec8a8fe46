// The advanced colour tab offscreen: the selector's items and lazily made
// pages, the grading target menus of a Z sender and of a video processor,
// and the colour cube page's stores, sends, saves and files.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QToolButton>
#include <cmath>

#include "AdvColorAdjWidget.h"
#include "AdvColorItemBtn.h"
#include "ColorCube.h"
#include "ColorCubeFile.h"
#include "ConfigData.h"
#include "ControlFixture.h"
#include "CoordSystemWidget.h"
#include "CustomComboBox.h"
#include "CustomImageButton.h"
#include "CustomLabel.h"
#include "CustomLineEdit.h"
#include "CustomSwitchButton.h"
#include "GradingTargetMenu.h"
#include "SliderModule.h"

using namespace controltest;

namespace {

constexpr int kZClass = 2;
constexpr int kVClass = 4;

class AdvColour : public CControlFixture {
protected:
    void SetUp() override {
        CControlFixture::SetUp();
        AnswerBoxesAndFileDialogs();
    }
    // A Z sender with free colour cube records and the given sub-boards.
    CSender* AddZ(const QList<int>& boards) {
        sender.senderZ = true;
        CSender* s = AddSender();
        s->SetDeviceClass(kZClass);
        s->SetColorCubeParams(QList<SInputVideoColorCubeParam>() << Records(12));
        sender.subBoards[Project().GetSenderCount() - 1] = boards;
        return s;
    }
    CSender* AddV() {
        sender.processorV = true;
        CSender* s = AddSender();
        s->SetDeviceClass(kVClass);
        s->SetColorCubeParams(QList<SInputVideoColorCubeParam>() << Records(12));
        return s;
    }
    static QList<SInputVideoColorCubeParam> Records(int n) {
        QList<SInputVideoColorCubeParam> list;
        for (int i = 0; i < n; ++i) list << SInputVideoColorCubeParam();
        return list;
    }
    static SFakeInput Input(int slot, int board, int sourceType, int sourceIndex) {
        SFakeInput in;
        in.pos = {slot, board, 0, sourceType, sourceIndex};
        return in;
    }
    // The page of the first selected sender, refreshed once.
    CColorCube* MakeCube() {
        MakeTree();
        SelectSenders({0});
        cube = new CColorCube(parent.get());
        cube->RefreshWindow();
        return cube;
    }
    static QStringList Texts(QMenu* menu) {
        QStringList out;
        if (menu)
            for (QAction* a : menu->actions()) out << a->text();
        return out;
    }
    // The 42 values of the last Z record sent, as the wire's 16-bit words.
    QList<int> SentValues() {
        QList<int> out;
        if (sender.cubes.isEmpty()) return out;
        const SHWColorCube& c = sender.cubes.last();
        for (int i = 0; i < 42; ++i) out << int16_t(c.data[2 * i] | (c.data[2 * i + 1] << 8));
        return out;
    }

    CColorCube* cube = nullptr;
};

// ---- selector ----

class AdvSelector : public AdvColour {
protected:
    CAdvColorAdjWidget* Make() {
        AddZ({113});
        MakeTree();
        SelectSenders({0});
        parent->show();
        selector = new CAdvColorAdjWidget(parent.get());
        selector->show();
        return selector;
    }
    CAdvColorAdjWidget* selector = nullptr;
};

TEST_F(AdvSelector, OffersExactColourAloneWithoutSwitches) {
    Make();
    EXPECT_EQ(selector->size(), QSize(1160, 650));
    selector->RefreshWindow();
    EXPECT_TRUE(selector->Button(0)->isVisible());
    for (int i = 1; i < 4; ++i) {
        EXPECT_FALSE(selector->Button(i)->isVisible()) << i;
        EXPECT_EQ(selector->Page(i), nullptr) << i;
    }
    EXPECT_TRUE(selector->Button(0)->isChecked());
    EXPECT_TRUE(selector->Button(0)->Indicator()->isVisible());
    EXPECT_TRUE(selector->Page(0)->isVisible());
    EXPECT_EQ(selector->Button(3)->TextLabel()->text(), "3D LUT");
}

// The cube page comes with its switch, shows on a click, and when the
// switch goes off the exact colour item takes over; the page is kept.
TEST_F(AdvSelector, SwitchingTheCheckedItemOffChecksExactColour) {
    Make();
    sender.At(0).flags = {"IsSupportColorCube"};
    selector->RefreshWindow();
    ASSERT_NE(selector->Page(1), nullptr);
    CBaseWidget* page = selector->Page(1);
    EXPECT_NE(dynamic_cast<CColorCube*>(page), nullptr);
    EXPECT_FALSE(page->isVisible());
    selector->Button(1)->click();
    EXPECT_TRUE(page->isVisible());
    EXPECT_FALSE(selector->Page(0)->isVisible());
    EXPECT_FALSE(selector->Button(0)->Indicator()->isVisible());
    sender.At(0).flags.clear();
    selector->RefreshWindow();
    EXPECT_TRUE(selector->Button(0)->isChecked());
    EXPECT_EQ(selector->Page(1), page);
    EXPECT_FALSE(page->isVisible());
    EXPECT_TRUE(selector->Page(0)->isVisible());
}

TEST_F(AdvSelector, RefreshKeepsOneSeparatorAndAHiddenTabShowsNoPage) {
    Make();
    sender.At(0).flags = {"IsSupportColorCube"};
    for (int i = 0; i < 3; ++i) selector->RefreshWindow();
    EXPECT_EQ(selector->findChildren<QFrame*>("Line").size(), 1);
    selector->Button(1)->click();
    selector->hide();
    selector->RefreshWindow();
    EXPECT_TRUE(selector->Button(0)->isChecked());
    EXPECT_TRUE(selector->Page(0)->isHidden());
    EXPECT_TRUE(selector->Page(1)->isHidden());
}

// The four items in their order, each checkable, 190 by 56 at least, with
// its icon; an item whose icon file is missing keeps bar and text only.
TEST_F(AdvSelector, ItemsCarryTheirTextsAndIcons) {
    Make();
    const char* texts[4] = {"精确颜色管理", "颜色魔方", "颜色曲线", "3D LUT"};
    for (int i = 0; i < 4; ++i) {
        CAdvColorItemBtn* b = selector->Button(i);
        EXPECT_EQ(b->TextLabel()->text(), texts[i]) << i;
        EXPECT_TRUE(b->isCheckable()) << i;
        EXPECT_EQ(b->height(), 56) << i;
        EXPECT_GE(b->width(), 190) << i;
        EXPECT_EQ(b->isChecked(), i == 0) << i;
        ASSERT_NE(b->Icon(), nullptr) << i;
        EXPECT_EQ(b->Icon()->size(), QSize(28, 28)) << i;
        EXPECT_EQ(b->Indicator()->size(), QSize(2, 23)) << i;
    }
    EXPECT_NE(
        selector->Button(1)->Icon()->styleSheet().indexOf(":/Control/AdvColorAdj/ColorCube.svg"),
        -1);
    CAdvColorItemBtn plain("X", ":/Control/AdvColorAdj/none.svg", nullptr);
    EXPECT_EQ(plain.Icon(), nullptr);
    EXPECT_EQ(plain.TextLabel()->text(), "X");
    EXPECT_TRUE(plain.Indicator()->isHidden());
    plain.setChecked(true);
    EXPECT_FALSE(plain.Indicator()->isHidden());
}

// ---- target menus ----

TEST_F(AdvColour, ZBoardNamesDifferOnTheCubePage) {
    AddZ({113, 5, 117, 121});
    MakeCube();
    EXPECT_EQ(Texts(cube->Targets()->BoardMenu()), (QStringList{"2IN1-2", "Invalid", "3IN1-2"}));
    // The stored board was not listed: the first listed one is stored.
    EXPECT_EQ(Project().GetSender(0)->GetSelSubBoardIndex(), 113);
    EXPECT_EQ(Project().GetSender(0)->GetSelSubBoardType(), 113);
    CCustomComboBox board(parent.get());
    CCustomComboBox source(parent.get());
    for (auto kind : {CGradingTargetMenu::en3DLUTPage, CGradingTargetMenu::enColorCurvePage}) {
        CGradingTargetMenu menus(kind, &board, &source, parent.get());
        menus.UpdateBoarderMenu();
        EXPECT_EQ(Texts(menus.BoardMenu()), (QStringList{"4IN1-2", "Invalid", "3IN1-2"}));
    }
}

// Slot 3 holds two inputs: the entry takes the later one's board; a board
// the video-source logic cannot place is numbered by its source index.
TEST_F(AdvColour, ProcessorBoardsOnePerSlot) {
    AddV();
    feedstage.inputs[0] = {Input(5, 17, 1, 0), Input(3, 17, 1, 0), Input(3, 27, 1, 2),
                           Input(7, 99, 1, 0)};
    feedstage.boardSeq[CFakeFeedstageLogic::Input(0, 5, 0, 1)] = 1;
    MakeCube();
    EXPECT_EQ(Texts(cube->Targets()->BoardMenu()), (QStringList{"3-HDMI x 2", "2-HDMI x 4"}));
    EXPECT_EQ(cube->GetSubBoardName(33, 0), "Invalid");
    EXPECT_EQ(Project().GetSender(0)->GetSelSubBoardIndex(), 3);
}

// A refresh selects the stored board in its menu, so that its triggering
// keeps the stored board and input rather than the first board's.
TEST_F(AdvColour, RefreshSelectsTheStoredProcessorBoard) {
    CSender* s = AddV();
    feedstage.inputs[0] = {Input(3, 17, 1, 0), Input(5, 19, 2, 4), Input(5, 19, 2, 6)};
    s->SetSelSubBoardIndex(5, 19);
    s->SetSelFeedstageIndex(6, 2);
    MakeCube();
    EXPECT_EQ(cube->BoardCombo()->GetCurrentIndex(), 1);
    EXPECT_EQ(cube->SourceCombo()->GetCurrentIndex(), 1);
    int index = -1;
    int type = -1;
    s->GetSelFeedstageIndex(index, type);
    EXPECT_EQ(s->GetSelSubBoardIndex(), 5);
    EXPECT_EQ(index, 6);
    EXPECT_EQ(type, 2);
}

TEST_F(AdvColour, ChoosingABoardStoresItsFirstInputUnlessTheStoredOneIsOnIt) {
    CSender* s = AddV();
    feedstage.inputs[0] = {Input(3, 17, 1, 0), Input(3, 17, 1, 1), Input(5, 19, 2, 4),
                           Input(5, 19, 2, 6)};
    s->SetSelSubBoardIndex(3, 17);
    s->SetSelFeedstageIndex(1, 1);
    MakeCube();
    EXPECT_EQ(Texts(cube->Targets()->SourceMenu()), (QStringList{"In3.0.1", "In3.1.1"}));
    EXPECT_EQ(cube->SourceCombo()->GetCurrentIndex(), 1);
    int index = -1;
    int type = -1;
    s->GetSelFeedstageIndex(index, type);
    EXPECT_EQ(index, 1);
    cube->Targets()->BoardMenu()->actions()[1]->trigger();
    s->GetSelFeedstageIndex(index, type);
    EXPECT_EQ(s->GetSelSubBoardIndex(), 5);
    EXPECT_EQ(index, 4);
    EXPECT_EQ(type, 2);
    EXPECT_EQ(Texts(cube->Targets()->SourceMenu()), (QStringList{"In5.4.2", "In5.6.2"}));
    EXPECT_EQ(cube->SourceCombo()->GetCurrentIndex(), 0);
    EXPECT_TRUE(cube->SourceCombo()->isVisibleTo(cube));
}

// An ST 2110 input of source type 32 ends the signal list: on the cube page
// within the stored board, on the curves page anywhere in the list.
TEST_F(AdvColour, St2110InputEndsTheSignalList) {
    CSender* s = AddV();
    feedstage.inputs[0] = {Input(9, 45, 32, 0), Input(3, 45, 1, 0), Input(3, 45, 1, 1),
                           Input(3, 45, 32, 2), Input(3, 45, 1, 3)};
    s->SetSelSubBoardIndex(3, 45);
    MakeCube();
    EXPECT_EQ(Texts(cube->Targets()->SourceMenu()), (QStringList{"In3.0.1", "In3.1.1"}));
    CCustomComboBox board(parent.get());
    CCustomComboBox source(parent.get());
    CGradingTargetMenu curves(CGradingTargetMenu::enColorCurvePage, &board, &source, parent.get());
    curves.UpdateSourceMenu();
    EXPECT_TRUE(Texts(curves.SourceMenu()).isEmpty());
}

// Choosing what is already stored: the cube page stores and refreshes
// every time; the 3D LUT page skips a processor board or signal already
// stored; the curves page skips those and a Z board already stored too.
TEST_F(AdvColour, ChoosingTheStoredTargetAgainRefreshesByPage) {
    struct SRow {
        CGradingTargetMenu::EPage page;
        int zBoard;
    } rows[] = {{CGradingTargetMenu::enColorCubePage, 1},
                {CGradingTargetMenu::en3DLUTPage, 1},
                {CGradingTargetMenu::enColorCurvePage, 0}};
    CSender* z = AddZ({113, 121});
    z->SetSelSubBoardIndex(121, 121);
    MakeTree();
    for (const SRow& r : rows) {
        CCustomComboBox board(parent.get());
        CCustomComboBox source(parent.get());
        CGradingTargetMenu menus(r.page, &board, &source, parent.get());
        int refreshes = 0;
        menus.statusRefresh = [&] { ++refreshes; };
        menus.UpdateBoarderMenu();
        refreshes = 0;
        menus.BoardMenu()->actions()[1]->trigger();  // 121, the stored one
        EXPECT_EQ(refreshes, r.zBoard) << r.page;
        EXPECT_EQ(z->GetSelSubBoardIndex(), 121) << r.page;
    }
}

TEST_F(AdvColour, ChoosingTheStoredProcessorTargetAgainRefreshesByPage) {
    struct SRow {
        CGradingTargetMenu::EPage page;
        int board, signal;
    } rows[] = {{CGradingTargetMenu::enColorCubePage, 2, 1},  // the rebuilt signal menu's too
                {CGradingTargetMenu::en3DLUTPage, 0, 0},
                {CGradingTargetMenu::enColorCurvePage, 0, 0}};
    CSender* v = AddV();
    feedstage.inputs[0] = {Input(3, 17, 1, 0), Input(5, 19, 2, 4)};
    MakeTree();
    for (const SRow& r : rows) {
        v->SetSelSubBoardIndex(5, 19);
        v->SetSelFeedstageIndex(4, 2);
        CCustomComboBox board(parent.get());
        CCustomComboBox source(parent.get());
        CGradingTargetMenu menus(r.page, &board, &source, parent.get());
        int refreshes = 0;
        menus.statusRefresh = [&] { ++refreshes; };
        menus.UpdateBoarderMenu();
        menus.UpdateSourceMenu();
        refreshes = 0;
        menus.BoardMenu()->actions()[1]->trigger();  // slot 5, the stored one
        EXPECT_EQ(refreshes, r.board) << r.page;
        refreshes = 0;
        ASSERT_EQ(menus.SourceMenu()->actions().size(), 1) << r.page;
        menus.SourceMenu()->actions()[0]->trigger();  // input 4 of type 2, stored
        EXPECT_EQ(refreshes, r.signal) << r.page;
        int index = -1, type = -1;
        v->GetSelFeedstageIndex(index, type);
        EXPECT_EQ(QList<int>({v->GetSelSubBoardIndex(), index, type}), QList<int>({5, 4, 2}));
    }
}

// A menu built for a sender that has since left the project changes no
// record, not even that of the sender now at its index.
TEST_F(AdvColour, MenuOfASenderThatLeftReachesNoRecord) {
    AddZ({113, 121});
    CSender* next = AddZ({113, 121});
    next->SetSelSubBoardIndex(113, 113);
    MakeCube();
    QMenu* stale = cube->Targets()->BoardMenu();
    ASSERT_EQ(stale->actions().size(), 2);
    Project().DeleteSender(Project().GetSender(0)->GetId());
    ASSERT_EQ(Project().GetSender(0), next);
    stale->actions()[1]->trigger();
    EXPECT_EQ(next->GetSelSubBoardIndex(), 113);
}

// ---- colour cube page ----

TEST(ColorCubeWire, TenthsRoundHalfAwayFromZero) {
    const struct {
        float value;
        int wire;
    } cases[] = {{12.25f, 123}, {-12.25f, -123}, {0.04f, 0},      {0.05f, 1}, {-0.05f, -1},
                 {180.f, 1800}, {1e6f, 32767},   {-1e6f, -32768}, {NAN, 0}};
    for (const auto& c : cases) EXPECT_EQ(CColorCube::ToWire(c.value), c.wire) << c.value;
}

// A refresh shows the current sector's stored values on its rows (through
// the coordinate widgets) and the white and black values, and sends nothing.
TEST_F(AdvColour, RefreshShowsTheStoredValuesWithoutSending) {
    CSender* s = AddZ({113});
    s->SetColorCubeEnable(true, 0, 0);
    s->SetColorCubeParam(2, 0, 45.5f, 113, 0);
    s->SetColorCubeParam(2, 1, -20.f, 113, 0);
    s->SetColorCubeParam(2, 2, 12.3f, 113, 0);
    s->SetColorCubeParam(0, 1, 7.5f, 113, 0);
    s->SetColorCubeParam(1, 2, -3.f, 113, 0);
    MakeCube();
    const int hsv[3] = {455, -200, 123};
    const char* const texts[3] = {"45.5°", "-20.0%", "12.3%"};
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(cube->HSVModule()->m_sliderList[k]->value(), hsv[k]) << k;
        EXPECT_EQ(cube->HSVModule()->m_editList[k]->text(), QString::fromUtf8(texts[k])) << k;
    }
    EXPECT_EQ(cube->WhiteModule()->m_sliderList[1]->value(), 75);
    EXPECT_EQ(cube->BlackModule()->m_sliderList[2]->value(), -30);
    EXPECT_TRUE(sender.cubes.isEmpty());
}

TEST_F(AdvColour, HueSliderOfSectorThreeStoresSendsAndMovesItsPoint) {
    CSender* s = AddZ({113});
    s->SetColorCubeEnable(true, 0, 0);
    MakeCube();
    cube->SectorButton(3)->click();
    EXPECT_EQ(cube->CurrentSector(), 3);
    EXPECT_EQ(cube->Coord(1)->CheckedID(), 3);
    sender.cubes.clear();
    cube->HSVModule()->m_sliderList[0]->setValue(455);
    EXPECT_FLOAT_EQ(s->GetColorCubeParam(5, 0, 113, 0), 45.5f);
    ASSERT_EQ(sender.cubes.size(), 1);
    EXPECT_EQ(SentValues()[15], 455);
    EXPECT_EQ(sender.cubes[0].enable, 1);
    EXPECT_EQ(sender.cubes[0].reserved0, 1);
    EXPECT_EQ(sender.cubes[0].selector, 113);
    EXPECT_FLOAT_EQ(cube->Coord(0)->Value(3), 45.5f);
    EXPECT_EQ(cube->HSVModule()->m_editList[0]->text(), "45.5°");
    EXPECT_EQ(sender.calls.filter("SaveParamToSender").size(), 0);
}

// A drag on a coordinate widget sets the row's slider to the value x 10
// cut toward zero: point 3 moved from y 51 to 56 (the mouse at 61) is
// -4 x 180 / 40.5 = -17.78 on the hue widget and -4 x 100 / 40.5 = -9.88 on
// the saturation widget, so the sliders take -177 and -98 and the project
// and the wire hold -17.7 and -9.8, not -17.8 and -9.9.
TEST_F(AdvColour, CoordinateDragStoresTheValueCutToTenths) {
    CSender* s = AddZ({113});
    s->SetColorCubeEnable(true, 0, 0);
    MakeCube();
    parent->show();
    cube->show();
    cube->SectorButton(3)->click();
    const int sliders[2] = {-177, -98};
    const float stored[2] = {-17.7f, -9.8f};
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        CCoordSystemWidget* coord = cube->Coord(k);
        const QPoint centre = coord->Point(3)->geometry().center();
        ASSERT_EQ(centre.y(), 51);
        auto send = [coord](QEvent::Type type, QPoint pos, Qt::MouseButton button,
                            Qt::MouseButtons held) {
            QMouseEvent e(type, pos, coord->mapToGlobal(pos), button, held, Qt::NoModifier);
            QApplication::sendEvent(coord, &e);
        };
        send(QEvent::MouseButtonPress, centre, Qt::LeftButton, Qt::LeftButton);
        send(QEvent::MouseMove, centre + QPoint(0, 10), Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, centre + QPoint(0, 10), Qt::LeftButton, Qt::NoButton);
        EXPECT_EQ(cube->HSVModule()->m_sliderList[k]->value(), sliders[k]);
        EXPECT_FLOAT_EQ(s->GetColorCubeParam(5, k, 113, 0), stored[k]);
        EXPECT_EQ(SentValues()[15 + k], sliders[k]);
    }
}

// Choosing a sector sends its three unchanged values, and the hue groove
// centres on the sector's colour.
TEST_F(AdvColour, ChoosingASectorSendsThreeTimesAndRecolours) {
    CSender* s = AddZ({113});
    s->SetColorCubeEnable(true, 0, 0);
    s->SetColorCubeParam(6, 1, 20.f, 113, 0);
    MakeCube();
    sender.cubes.clear();
    cube->SectorButton(4)->click();
    EXPECT_EQ(sender.cubes.size(), 3);
    EXPECT_EQ(SentValues()[19], 200);  // row 6, column 1
    EXPECT_EQ(cube->HSVModule()->m_sliderList[1]->value(), 200);
    EXPECT_TRUE(cube->UpdateSliderLinearGradient(0).startsWith("stop:0.5 rgb(0,255,0), "));
    EXPECT_EQ(cube->UpdateSliderLinearGradient(1), "stop:1 rgb(200,200,200), stop:0 rgb(0,255,0)");
}

// The colour bar under the hue row shows the groove's stops from left to
// right: the current sector's colour at the middle (6/12) and, 1/12 to its
// right, the colour eight entries on (sector 8: cobalt after blue). Pixel
// 15 of 30 samples at 15.5 / 30, a fifth of the way to that next stop.
TEST_F(AdvColour, HueBarCentresOnTheCurrentSectorsColour) {
    CSender* s = AddZ({113});
    s->SetColorCubeEnable(true, 0, 0);
    MakeCube();
    parent->show();
    auto centre = [&] {
        CCustomLabel* bar = cube->HSVModule()->m_barLabelList[0];
        bar->ensurePolished();
        return bar->grab().toImage().pixelColor(15, 1);
    };
    auto expect = [&](QColor own, QColor next) {
        const double t = (15.5 / 30 - 0.5) * 12;
        const QColor c = centre();
        EXPECT_NEAR(c.red(), own.red() + (next.red() - own.red()) * t, 6) << c.name().toStdString();
        EXPECT_NEAR(c.green(), own.green() + (next.green() - own.green()) * t, 6);
        EXPECT_NEAR(c.blue(), own.blue() + (next.blue() - own.blue()) * t, 6);
    };
    expect(QColor(255, 0, 0), QColor(255, 0, 0));  // sector 0: red, then red again
    cube->SectorButton(8)->click();
    expect(QColor(0, 0, 255), QColor(0, 128, 255));
}

TEST_F(AdvColour, ApplyToAllSignalsSendsBoardAllAndCopiesToEverySubBoard) {
    CSender* s = AddZ({113, 121, 5});
    s->SetColorCubeEnable(true, 0, 0);
    s->SetColorCubeParam(0, 2, -12.5f, 113, 0);
    MakeCube();
    sender.cubes.clear();
    cube->AllSignalBox()->click();
    EXPECT_TRUE(s->GetColorCubeIsAllSignal());
    ASSERT_EQ(sender.cubes.size(), 1);
    EXPECT_EQ(sender.cubes[0].selector, 255);
    EXPECT_EQ(SentValues()[2], -125);
    EXPECT_FLOAT_EQ(s->GetColorCubeParam(0, 2, 121, 0), -12.5f);
    EXPECT_FLOAT_EQ(s->GetColorCubeParam(0, 2, 5, 0), 0.f);
    // A failed send copies nothing.
    s->SetColorCubeParam(0, 2, 7.f, 113, 0);
    sender.cubeResult = 0x80000001;
    cube->DoColorCubeSave(false, false);
    EXPECT_FLOAT_EQ(s->GetColorCubeParam(0, 2, 121, 0), -12.5f);
}

// The Z record: switch, a fixed 1, the board, the fixed 16-bit 250, then
// the 42 values in tenths rounded half away from zero (12.25 travels as 123,
// -12.25 as -123); the processor record carries its slot and source.
TEST_F(AdvColour, CubeRecordsCarryTheirFixedFieldsAndRoundHalfAway) {
    CSender* s = AddZ({113});
    s->SetColorCubeEnable(true, 0, 0);
    s->SetColorCubeParam(0, 0, 12.25f, 113, 0);
    s->SetColorCubeParam(13, 2, -12.25f, 113, 0);
    MakeCube();
    sender.cubes.clear();
    ASSERT_EQ(cube->DoColorCubeSave(false, false), 0u);
    ASSERT_EQ(sender.cubes.size(), 1);
    const SHWColorCube& c = sender.cubes[0];
    EXPECT_EQ(c.enable, 1);
    EXPECT_EQ(c.reserved0, 1);
    EXPECT_EQ(c.selector, 113);
    const uint8_t fixed[3] = {0, 250, 0};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(c.reserved1[i], fixed[i]) << i;
    EXPECT_EQ(SentValues()[0], 123);
    EXPECT_EQ(SentValues()[41], -123);
}

TEST_F(AdvColour, ProcessorCubeRecordRoundsHalfAwayAtItsTarget) {
    CSender* s = AddV();
    feedstage.inputs[0] = {Input(3, 17, 1, 2)};
    s->SetSelSubBoardIndex(3, 17);
    s->SetSelFeedstageIndex(2, 1);
    s->SetColorCubeParam(1, 1, -12.25f, 3, 2);
    // Sector 1: the refresh re-stores only the current sector's values.
    s->SetColorCubeParam(3, 0, 12.25f, 3, 2);
    MakeCube();
    feedstage.cubeParams.clear();
    ASSERT_EQ(cube->DoColorCubeSave(false, false), 0u);
    ASSERT_EQ(feedstage.cubeParams.size(), 1);
    const S14WayColorParam& p = feedstage.cubeParams.last();
    EXPECT_EQ(p.slotNum, 3);
    EXPECT_EQ(p.videoIndex, 2);
    EXPECT_FALSE(p.toAllSignal);
    EXPECT_EQ(int16_t(p.values[4]), -123);
    EXPECT_EQ(int16_t(p.values[9]), 123);
    EXPECT_FALSE(feedstage.cubeSwitches.last().enable);
    EXPECT_FALSE(feedstage.cubeSwitches.last().toAllSignal);
}

TEST_F(AdvColour, SaveReportsAndSaveToAllReachesEverySender) {
    CSender* s = AddZ({113});
    CSender* other = AddZ({114});
    s->SetColorCubeEnable(true, 0, 0);
    s->SetColorCubeParam(3, 0, 30.f, 113, 0);
    MakeCube();
    sender.calls.clear();
    cube->SaveButton()->defaultAction()->trigger();
    EXPECT_EQ(sender.calls, (QStringList{"SetSenderColorCubeInfo(0)", "SaveParamToSender(0)"}));
    EXPECT_EQ(boxes, QStringList{"保存成功"});
    sender.calls.clear();
    cube->SaveMenu()->actions()[1]->trigger();
    EXPECT_EQ(sender.calls, (QStringList{"SetSenderColorCubeInfo(-1)", "SaveParamToSender(-1)"}));
    EXPECT_EQ(sender.cubes.last().selector, 255);
    EXPECT_TRUE(other->GetColorCubeEnable(0, 0));
    EXPECT_FLOAT_EQ(other->GetColorCubeParam(3, 0, 114, 0), 30.f);
    sender.saveResult = 0x80000002;
    cube->SaveMenu()->actions()[0]->trigger();
    EXPECT_EQ(boxes.last(), "保存失败");
}

TEST_F(AdvColour, ARefusedSendIsAFailedSave) {
    AddZ({113});
    MakeCube();
    sender.calls.clear();
    sender.cubeResult = 0x80000001;
    EXPECT_EQ(cube->DoColorCubeSave(true, false), 0x80000001u);
    EXPECT_EQ(boxes, QStringList{"保存失败"});
    EXPECT_EQ(sender.calls, QStringList{"SetSenderColorCubeInfo(0)"});
}

// Before the first refresh: sector 0 chosen, every slider at its upper
// bound, the hue widget spanning 180 and the other two 100.
TEST_F(AdvColour, ACubePageBeforeItsFirstRefresh) {
    AddZ({113});
    cube = new CColorCube(parent.get());
    EXPECT_EQ(cube->CurrentSector(), 0);
    EXPECT_TRUE(cube->SectorButton(0)->isChecked());
    EXPECT_FALSE(cube->SectorButton(1)->isChecked());
    const int bounds[3] = {1800, 1000, 1000};
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(cube->HSVModule()->m_sliderList[k]->value(), bounds[k]);
        EXPECT_EQ(cube->HSVModule()->m_sliderList[k]->minimum(), -bounds[k]);
        EXPECT_EQ(cube->WhiteModule()->m_sliderList[k]->value(), 1000);
        EXPECT_EQ(cube->BlackModule()->m_sliderList[k]->value(), 1000);
    }
    EXPECT_EQ(cube->Coord(0)->m_nRange, 180);
    EXPECT_EQ(cube->Coord(1)->m_nRange, 100);
    EXPECT_EQ(cube->Coord(2)->m_nRange, 100);
    EXPECT_TRUE(sender.cubes.isEmpty());
}

TEST_F(AdvColour, SaveWithoutASenderFails) {
    cube = new CColorCube(parent.get());
    EXPECT_EQ(cube->DoColorCubeSave(true, false), 0x80000008u);
    EXPECT_EQ(boxes, QStringList{"保存失败"});
    EXPECT_TRUE(sender.calls.isEmpty());
}

TEST_F(AdvColour, ResetZeroesAllValuesKeepsTheSwitchAndSendsOnce) {
    CSender* s = AddZ({113});
    s->SetColorCubeEnable(true, 0, 0);
    s->SetColorCubeParam(1, 1, 9.f, 113, 0);
    s->SetColorCubeParam(13, 2, -9.f, 113, 0);
    MakeCube();
    sender.cubes.clear();
    cube->ResetButton()->click();
    EXPECT_EQ(sender.cubes.size(), 1);
    EXPECT_EQ(SentValues(), QList<int>(QVector<int>(42, 0).toList()));
    EXPECT_TRUE(s->GetColorCubeEnable(0, 0));
}

// Export then import of the same file: values back to one decimal, the
// switch from "Open", one live send and nothing kept in the device.
TEST_F(AdvColour, ExportThenImportRestoresToOneDecimal) {
    CSender* s = AddZ({113});
    s->SetColorCubeEnable(true, 0, 0);
    s->SetColorCubeParam(0, 0, -12.54f, 113, 0);
    s->SetColorCubeParam(9, 2, 33.36f, 113, 0);
    MakeCube();
    QTemporaryDir dir;
    filePath = dir.filePath("x.ccd");
    cube->ExportButton()->click();
    ASSERT_EQ(dialogs.size(), 1);
    EXPECT_EQ(dialogs[0], "1|导出颜色魔方|new.ccd|Parameter(*.ccd)");
    s->SetColorCubeParam(0, 0, 0.f, 113, 0);
    s->SetColorCubeParam(9, 2, 0.f, 113, 0);
    s->SetColorCubeEnable(false, 0, 0);
    sender.calls.clear();
    cube->ImportButton()->click();
    EXPECT_EQ(dialogs[1], "0|导入颜色魔方文件||*.ccd");
    EXPECT_TRUE(s->GetColorCubeEnable(0, 0));
    EXPECT_FLOAT_EQ(s->GetColorCubeParam(0, 0, 113, 0), -12.5f);
    EXPECT_NEAR(s->GetColorCubeParam(9, 2, 113, 0), 33.4f, 1e-5);
    EXPECT_EQ(sender.calls, QStringList{"SetSenderColorCubeInfo(0)"});
    // A cancelled dialog changes nothing.
    filePath.clear();
    cube->ImportButton()->click();
    EXPECT_EQ(sender.calls.size(), 1);
}

// A refused file is said with the reader's reason and changes and sends
// nothing: GBK bytes (C4 E3) under a UTF-8 declaration on line 2, a file that
// is gone, and a document without a root element.
TEST_F(AdvColour, ARefusedFileSaysWhyAndChangesNothing) {
    CSender* s = AddZ({113});
    s->SetColorCubeEnable(true, 0, 0);
    s->SetColorCubeParam(0, 0, 7.f, 113, 0);
    MakeCube();
    QTemporaryDir dir;
    const QString gbk = dir.filePath("gbk.ccd");
    QFile f(gbk);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ColorCubeValue><Open>\xc4\xe3</Open>"
        "<R>1;2;3</R></ColorCubeValue>");
    f.close();
    const struct {
        QString path, message;
    } cases[] = {
        {gbk, "导入失败。第2行：文件中有不属于其声明编码的文字。"},
        {dir.filePath("gone.ccd"), "导入失败。无法读取该文件。"},
    };
    for (const auto& c : cases) {
        boxes.clear();
        sender.calls.clear();
        filePath = c.path;
        cube->ImportButton()->click();
        EXPECT_EQ(boxes, QStringList{c.message});
        EXPECT_TRUE(sender.calls.isEmpty());
        EXPECT_FLOAT_EQ(s->GetColorCubeParam(0, 0, 113, 0), 7.f);
    }
    QString reason;
    SColorCubeFileData data;
    EXPECT_FALSE(
        CColorCubeFile::Parse(QByteArray(CColorCubeFile::kMaxFileBytes + 1, ' '), data, &reason));
    EXPECT_EQ(reason, "该文件不是颜色魔方文件。");
}

// A video processor's input gets the switch record and the values with the
// stored slot and source; with apply to all, every listed input that has a
// record takes them.
TEST_F(AdvColour, ProcessorInputGetsSwitchAndValues) {
    CSender* s = AddV();
    feedstage.inputs[0] = {Input(3, 17, 1, 2), Input(4, 19, 1, 0), Input(6, 99, 1, 0)};
    s->SetSelSubBoardIndex(3, 17);
    s->SetSelFeedstageIndex(2, 1);
    s->SetColorCubeEnable(true, 3, 2);
    s->SetColorCubeParam(0, 0, 5.f, 4, 0);
    s->SetColorCubeParam(0, 0, 5.f, 6, 0);
    MakeCube();
    feedstage.calls.clear();
    cube->WhiteModule()->m_sliderList[1]->setValue(-300);
    EXPECT_FLOAT_EQ(s->GetColorCubeParam(0, 1, 3, 2), -30.f);
    EXPECT_EQ(feedstage.calls,
              (QStringList{"SetInputVideo14WayOnOff(0)", "SetInputVideo14WayParam(0,0)"}));
    EXPECT_EQ(feedstage.cubeSwitches.last().slotNum, 3);
    EXPECT_EQ(feedstage.cubeSwitches.last().videoIndex, 2);
    EXPECT_EQ(feedstage.cubeSwitches.last().enable, 1);
    EXPECT_EQ(int16_t(feedstage.cubeParams.last().values[1]), -300);
    EXPECT_EQ(cube->SignalLabel()->text(), "In3.2.1");
    EXPECT_EQ(cube->WhiteModule()->m_editList[1]->text(), "-30.0%");
    cube->AllSignalBox()->click();
    EXPECT_TRUE(feedstage.cubeParams.last().toAllSignal);
    EXPECT_FLOAT_EQ(s->GetColorCubeParam(0, 1, 4, 0), -30.f);
    EXPECT_FLOAT_EQ(s->GetColorCubeParam(0, 0, 4, 0), 0.f);
    EXPECT_TRUE(s->GetColorCubeEnable(4, 0));
    EXPECT_FLOAT_EQ(s->GetColorCubeParam(0, 1, 6, 0), 0.f);
    EXPECT_FLOAT_EQ(s->GetColorCubeParam(0, 0, 6, 0), 5.f);
}

// With the switch off or the page locked the grading controls are off.
TEST_F(AdvColour, SwitchEnablesTheControls) {
    CSender* s = AddZ({113});
    MakeCube();
    EXPECT_FALSE(cube->SectorButton(0)->isEnabled());
    EXPECT_FALSE(cube->SaveButton()->isEnabled());
    EXPECT_TRUE(cube->BoardCombo()->isEnabled());
    EXPECT_EQ(cube->SignalLabel()->text(), "全部信号");
    sender.cubes.clear();
    emit cube->Switch()->checked(true);
    EXPECT_TRUE(s->GetColorCubeEnable(0, 0));
    EXPECT_TRUE(cube->SectorButton(0)->isEnabled());
    EXPECT_TRUE(cube->HSVModule()->isEnabled());
    ASSERT_EQ(sender.cubes.size(), 1);
    EXPECT_EQ(sender.cubes[0].enable, 1);
    // A read-only page offers nothing to change, not even the target.
    GetConfigData()->SetInterfaceReadOnly(enSenderControlDlg, true);
    cube->SetControlStatus();
    EXPECT_FALSE(cube->SectorButton(0)->isEnabled());
    EXPECT_FALSE(cube->BoardCombo()->isEnabled());
    EXPECT_FALSE(cube->SignalLabel()->isEnabled());
    GetConfigData()->SetInterfaceReadOnly(enSenderControlDlg, false);
}

}  // namespace
