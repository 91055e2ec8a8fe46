// The original-value dialog: its values from the selection, the checks of
// typed values against the set's rules and the spectral locus, the presets
// and the writes into the cards.
#include <QAction>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include "ChromaticityDlgWnd.h"
#include "ConstantData.h"
#include "HuecraftFixture.h"
#include "OriginalValueDlg.h"
#include "SidePanelHuecraftDlg.h"

namespace huecrafttest {
namespace {

class OriginalDlg : public CHuecraftFixture {
protected:
    void SetUp() override {
        CHuecraftFixture::SetUp();
        a = AddSender();
        b = AddSender();
        Runtime().SetAllDisselected(kPage);
        Runtime().SetSenderSelected(kPage, 0);
        Runtime().SetSenderSelected(kPage, 1);
        AddTile(a, 0, QRect(0, 0, 64, 64), 0, 1, true);
        AddTile(b, 0, QRect(0, 0, 64, 64), 0, 1, true);
        receiver.gamut << Key(0, 0, 0) << Key(1, 0, 0);
        CLxy card;
        card.SetLxy(0, 200.0f, 0.68f, 0.31f);
        card.SetLxy(1, 600.0f, 0.17f, 0.72f);
        card.SetLxy(2, 60.0f, 0.14f, 0.05f);
        bright.brights[Key(0, 0, 0)] = card;
    }
    void TearDown() override {
        dlg.reset();
        huecraft::SetDialogRunner(nullptr);
        CHuecraftFixture::TearDown();
    }
    COriginalValueDlg& Make() {
        dlg = std::make_unique<COriginalValueDlg>(nullptr);
        bright.calls.clear();
        return *dlg;
    }
    static QStringList Texts(QMenu* menu) {
        QStringList out;
        for (QAction* act : menu->actions()) out << act->text();
        return out;
    }
    QStringList Writes() const { return bright.calls.filter("SaveBright"); }

    CSender* a = nullptr;
    CSender* b = nullptr;
    std::unique_ptr<COriginalValueDlg> dlg;
};

TEST_F(OriginalDlg, ShowsTheFirstSelectedCardWithItsWhite) {
    COriginalValueDlg& d = Make();
    EXPECT_EQ(d.size(), QSize(700, 450));
    EXPECT_EQ(d.windowTitle(), "原始颜色和亮度");
    EXPECT_DOUBLE_EQ(d.GetSpinBox(0)->value(), 200.0);
    EXPECT_NEAR(d.GetSpinBox(5)->value(), 0.72, 1e-6);
    // White: the three primaries summed, L = 860.
    EXPECT_EQ(d.GetWhiteEdit(0)->text(), "860");
    SChromaGroupInfo* g = d.GetChart()->GetChromaGroupByIndex(0);
    ASSERT_NE(g, nullptr);
    EXPECT_FLOAT_EQ(g->fGreenY, 0.72f);
    EXPECT_FLOAT_EQ(g->fWhiteX, d.Values().GetLxy(3).m_coord.x());
    // Black solid lines of width 1 through the three corners, all marked.
    EXPECT_TRUE(g->bCustomColor);
    EXPECT_EQ(QList<int>({g->cRed, g->cGreen, g->cBlue, g->nPenStyle}), QList<int>({0, 0, 0, 1}));
    EXPECT_FLOAT_EQ(g->fLineWidth, 1.0f);
    EXPECT_TRUE(g->bShowRed && g->bShowGreen && g->bShowBlue && g->bShowWhite && g->bRGBMode);
    EXPECT_FALSE(g->bRedEditable || g->bGreenEditable || g->bBlueEditable || g->bWhiteEditable);
    // Visible and listed in the legend without a name.
    EXPECT_TRUE(g->bVisible);
    EXPECT_TRUE(g->bShowNote);
    EXPECT_TRUE(g->strNote.isEmpty());
    for (int i = 0; i < 9; ++i) EXPECT_FALSE(d.IsEditError(i));
}

// Without a gamut-capable selected card the dialog starts from the colour
// defaults: red 244, 0.687, 0.3128; green 584, 0.188, 0.711; blue 55, 0.137,
// 0.051; white L 244 + 584 + 55 = 883.
TEST_F(OriginalDlg, WithoutACardTheDefaultsAreShown) {
    receiver.gamut.clear();
    COriginalValueDlg& d = Make();
    const double want[9] = {244, 0.687, 0.3128, 584, 0.188, 0.711, 55, 0.137, 0.051};
    for (int i = 0; i < 9; ++i) EXPECT_NEAR(d.GetSpinBox(i)->value(), want[i], 1e-6) << i;
    EXPECT_EQ(d.GetWhiteEdit(0)->text(), "883");
    EXPECT_TRUE(bright.calls.filter("GetBright").isEmpty()) << bright.calls.join(" ").toStdString();
}

// Only its second card of a multi-card cabinet selected: that card gives the
// values, not the first one of the cabinet.
TEST_F(OriginalDlg, TheSelectedCardOfAMultiCardCabinetGivesTheValues) {
    CTile* multi = AddTile(a, 1, QRect(0, 64, 128, 64), 0, 2);
    multi->SetBeMultiRcvsTile(true);
    multi->SetSelected(true, kPage, 1);
    CTileSet all;
    a->GetTileSet(all);
    all.GetTile(0)->SetSelected(false, kPage, -1);
    receiver.gamut << Key(0, 1, 0) << Key(0, 1, 1);
    CLxy first = bright.brights[Key(0, 0, 0)], second = first;
    first.SetL(0, 111.0f);
    second.SetL(0, 222.0f);
    bright.brights[Key(0, 1, 0)] = first;
    bright.brights[Key(0, 1, 1)] = second;
    COriginalValueDlg& d = Make();
    EXPECT_DOUBLE_EQ(d.GetSpinBox(0)->value(), 222.0);
}

// Values the boxes cannot show or the locus refuses arrive unflagged from a
// card, a preset or a file: the refresh marks them, the saves refuse them,
// and a file that does not load changes nothing.
TEST_F(OriginalDlg, RefusedValuesFromACardAPresetOrAFile) {
    CLxy card = bright.brights[Key(0, 0, 0)];
    card.m_r.m_lumi = 0;  // shown as 1 by the box, kept as 0
    bright.brights[Key(0, 0, 0)] = card;
    COriginalValueDlg& d = Make();
    EXPECT_DOUBLE_EQ(d.GetSpinBox(0)->value(), 1.0);
    EXPECT_FALSE(d.IsEditError(0));
    d.ToolButtonSlots(0, 3);
    EXPECT_EQ(messages, QStringList({"保存失败。"}));
    EXPECT_FALSE(QFile::exists(CConstantData::GetGamutDir() + "LXY/GamutAdjOriValue3.lxy"));
    EXPECT_NE(bright.presets[2].GetLxy(0).m_coord.x(), 0.68f);
    messages.clear();
    d.ToolButtonSlots(2, 0);
    EXPECT_EQ(messages, QStringList({"存在不合理参数。"}));
    EXPECT_TRUE(Writes().isEmpty());

    // A preset whose green passes the rules but lies off the locus.
    bright.presets[0] = bright.brights[Key(0, 0, 0)];
    bright.presets[0].SetLxy(0, 200.0f, 0.68f, 0.31f);
    bright.presets[0].Setxy(1, 0.05f, 0.05f, true);
    bright.presets[0].CalWhiteLxy();
    ASSERT_EQ(bright.presets[0].IsValid(), 0u);
    d.ToolButtonSlots(1, 1);
    EXPECT_TRUE(d.IsEditError(4));
    EXPECT_TRUE(d.IsEditError(5));
    EXPECT_FALSE(d.IsEditError(3));

    QTemporaryDir dir;
    const QString path = dir.filePath("bad.lxy");
    QFile bad(path);
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("not a colour file");
    bad.close();
    huecraft::SetFileRunners([&](QWidget*, const QString&, const QString&,
                                 const QString&) { return QStringList({path}); },
                             nullptr);
    messages.clear();
    d.PushButtonSlots(0);
    EXPECT_EQ(messages, QStringList({"导入失败。"}));
    EXPECT_FLOAT_EQ(d.Values().GetLxy(1).m_coord.x(), 0.05f);
}

// A selected sender without a selected card adds no pass (the list is not
// written again for it); the message follows the last pass, which fails
// when the second sender's card does.
TEST_F(OriginalDlg, ASenderWithoutCardsAddsNoPassAndTheLastPassDecides) {
    CSender* c = AddSender();
    AddTile(c, 0, QRect(0, 0, 64, 64), 0, 1, false);
    receiver.gamut << Key(2, 0, 0);
    Runtime().SetSenderSelected(kPage, 2);
    COriginalValueDlg& d = Make();
    d.ToolButtonSlots(2, 1);
    EXPECT_EQ(Writes(),
              QStringList({"SaveBright(0/0/0)", "SaveBright(0/0/0)", "SaveBright(1/0/0)"}));
    EXPECT_EQ(messages, QStringList({"保存成功。"}));

    bright.failing << Key(1, 0, 0);
    messages.clear();
    d.ToolButtonSlots(2, 1);
    EXPECT_EQ(messages, QStringList({"保存失败。"}));
}

TEST_F(OriginalDlg, ControlsAndMenus) {
    COriginalValueDlg& d = Make();
    struct Box {
        double lo, hi, step;
        int decimals;
    } rows[3] = {{1, 9999, 1, 0}, {0, 0.8, 0.0001, 4}, {0, 0.9, 0.0001, 4}};
    for (int i = 0; i < 9; ++i) {
        const QDoubleSpinBox* box = d.GetSpinBox(i);
        const Box& r = rows[i % 3];
        EXPECT_DOUBLE_EQ(box->minimum(), r.lo) << i;
        EXPECT_DOUBLE_EQ(box->maximum(), r.hi) << i;
        EXPECT_DOUBLE_EQ(box->singleStep(), r.step) << i;
        EXPECT_EQ(box->decimals(), r.decimals) << i;
        EXPECT_EQ(box->size(), QSize(66, 24)) << i;
    }
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(d.GetWhiteEdit(i)->isEnabled()) << i;
        EXPECT_EQ(d.GetWhiteEdit(i)->size(), QSize(66, 24)) << i;
    }
    EXPECT_EQ(d.GetChart()->size(), QSize(380, 430));
    QStringList pushes;
    for (QPushButton* p : d.findChildren<QPushButton*>()) {
        pushes << p->text();
        // 56 for the file buttons, or what their text needs.
        EXPECT_GE(p->width(), p->text() == "设置默认值" ? 130 : 56) << p->text().toStdString();
        EXPECT_EQ(p->height(), 24) << p->text().toStdString();
    }
    EXPECT_EQ(pushes, QStringList({"导入...", "导出...", "设置默认值"}));
    QStringList tools;
    for (QToolButton* t : d.findChildren<QToolButton*>()) {
        if (t->text().isEmpty()) continue;
        tools << t->text();
        EXPECT_EQ(t->popupMode(), QToolButton::MenuButtonPopup) << t->text().toStdString();
        EXPECT_EQ(t->size(), QSize(130, 24)) << t->text().toStdString();
        EXPECT_GE(t->menu()->minimumWidth(), 130) << t->text().toStdString();
    }
    EXPECT_EQ(tools, QStringList({"保存为预置", "加载预置", "保存到接收卡"}));
    const QStringList presets = {"原始值1", "原始值2", "原始值3", "原始值4"};
    EXPECT_EQ(Texts(d.GetMenu(0)), presets);
    EXPECT_EQ(Texts(d.GetMenu(1)), presets);
    EXPECT_EQ(Texts(d.GetMenu(2)), QStringList({"保存到当前选择", "保存到所有"}));

    d.show();
    // The main part of the load button opens its menu too.
    QTimer::singleShot(0, [&] {
        tools.clear();
        if (d.GetMenu(1)->isVisible()) tools << "open";
        d.GetMenu(1)->hide();
    });
    d.findChildren<QToolButton*>()[1]->click();
    EXPECT_EQ(tools, QStringList({"open"}));
    d.GetMenu(1)->popup(d.mapToGlobal(QPoint(10, 10)));
    ASSERT_TRUE(d.GetMenu(1)->isVisible());
    d.close();
    EXPECT_FALSE(d.GetMenu(1)->isVisible());
}

TEST_F(OriginalDlg, OffLocusAndRefusedValuesMarkTheirPairAndBlockTheSave) {
    COriginalValueDlg& d = Make();
    d.GetSpinBox(4)->setValue(0.05);  // green x
    const QString white = d.GetWhiteEdit(1)->text();
    d.GetSpinBox(5)->setValue(0.05);  // green y: inside the rules, outside the locus
    EXPECT_TRUE(d.IsEditError(4));
    EXPECT_TRUE(d.IsEditError(5));
    EXPECT_EQ(d.GetWhiteEdit(1)->text(), white);
    d.ToolButtonSlots(2, 0);
    EXPECT_EQ(messages, QStringList({"存在不合理参数。"}));
    EXPECT_TRUE(Writes().isEmpty());

    // Green back inside; then red y 0.35 with x 0.68 passes x + y = 1.
    d.GetSpinBox(5)->setValue(0.72);
    d.GetSpinBox(4)->setValue(0.17);
    EXPECT_FALSE(d.IsEditError(4));
    EXPECT_FALSE(d.IsEditError(5));
    d.GetSpinBox(2)->setValue(0.35);
    EXPECT_TRUE(d.IsEditError(1));
    EXPECT_TRUE(d.IsEditError(2));
    d.GetSpinBox(2)->setValue(0.31);
    EXPECT_FALSE(d.IsEditError(1));
    EXPECT_FALSE(d.IsEditError(2));
    EXPECT_FLOAT_EQ(d.Values().GetLxy(1).m_coord.x(), 0.17f);
}

// The white follows the primaries after a typed luminance, an imported file
// (whatever white it holds) and the default values.
TEST_F(OriginalDlg, TheWhiteIsRecomputedAfterEditsImportsAndDefaults) {
    COriginalValueDlg& d = Make();
    d.GetSpinBox(0)->setValue(300);  // red 300: white 300 + 600 + 60
    EXPECT_EQ(d.GetWhiteEdit(0)->text(), "960");

    QTemporaryDir dir;
    const QString path = dir.filePath("odd.lxy");
    CLxy file;  // the defaults, with a white of its own
    ASSERT_EQ(file.SetLxy(3, 5, 0.3f, 0.3f), 0u);
    ASSERT_EQ(file.SaveToFile(path.toStdWString()), 0u);
    huecraft::SetFileRunners(
        [&](QWidget*, const QString& title, const QString& folder, const QString& filter) {
            EXPECT_EQ(title, "导入");
            // The colour folder, made when it was missing.
            EXPECT_EQ(QDir::cleanPath(folder),
                      QDir::cleanPath(CConstantData::GetGamutDir() + "/LXY"));
            EXPECT_TRUE(QDir(folder).exists());
            EXPECT_EQ(filter, "Parameter(*.lxy)");
            return QStringList({path});
        },
        nullptr);
    d.PushButtonSlots(0);
    EXPECT_DOUBLE_EQ(d.GetSpinBox(0)->value(), 244.0);
    EXPECT_EQ(d.GetWhiteEdit(0)->text(), "883");  // 244 + 584 + 55

    d.GetSpinBox(3)->setValue(100);
    d.PushButtonSlots(2);
    EXPECT_DOUBLE_EQ(d.GetSpinBox(3)->value(), 584.0);
    EXPECT_EQ(d.GetWhiteEdit(0)->text(), "883");
    EXPECT_TRUE(messages.isEmpty());
}

// Export proposes new.lxy in the colour folder; the file holds the values,
// a folder that does not exist fails, a cancelled dialog says nothing.
TEST_F(OriginalDlg, ExportWritesTheValuesOrSaysItFailed) {
    COriginalValueDlg& d = Make();
    QTemporaryDir dir;
    QString answer = dir.filePath("out.lxy");
    huecraft::SetFileRunners(nullptr, [&](QWidget*, const QString& title, const QString& proposed,
                                          const QString& filter) {
        EXPECT_EQ(title, "导出");
        EXPECT_EQ(QDir::cleanPath(proposed),
                  QDir::cleanPath(CConstantData::GetGamutDir() + "/LXY/new.lxy"));
        EXPECT_EQ(filter, "Parameter(*.lxy)");
        return answer;
    });
    d.PushButtonSlots(1);
    EXPECT_EQ(messages, QStringList({"导出成功。"}));
    CLxy back;
    ASSERT_EQ(back.LoadFromFile(answer.toStdWString()), 0u);
    EXPECT_FLOAT_EQ(back.GetLxy(1).m_lumi, 600.0f);
    EXPECT_FLOAT_EQ(back.GetLxy(2).m_coord.y(), 0.05f);

    answer = dir.filePath("missing/out.lxy");
    messages.clear();
    d.PushButtonSlots(1);
    EXPECT_EQ(messages, QStringList({"导出失败。"}));
    answer.clear();
    messages.clear();
    d.PushButtonSlots(1);
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(OriginalDlg, PresetsAreSavedToTheirFileAndOfferedForLoading) {
    bright.presetValid[0] = true;
    COriginalValueDlg& d = Make();
    EXPECT_EQ(Texts(d.GetMenu(0)), QStringList({"原始值1", "原始值2", "原始值3", "原始值4"}));
    QList<bool> enabled;
    for (QAction* act : d.GetMenu(1)->actions()) enabled << act->isEnabled();
    EXPECT_EQ(enabled, QList<bool>({true, false, false, false}));

    d.ToolButtonSlots(0, 2);
    EXPECT_EQ(messages, QStringList({"保存成功。"}));
    const QString file = CConstantData::GetGamutDir() + "LXY/GamutAdjOriValue2.lxy";
    CLxy back;
    ASSERT_EQ(back.LoadFromFile(file.toStdWString()), 0u);
    EXPECT_FLOAT_EQ(back.GetLxy(0).m_coord.x(), 0.68f);
    EXPECT_FLOAT_EQ(bright.presets[1].GetLxy(1).m_lumi, 600.0f);
    EXPECT_TRUE(d.GetMenu(1)->actions()[1]->isEnabled());

    // Loading a preset brings its own white.
    bright.presets[0].SetDefault();
    d.ToolButtonSlots(1, 1);
    EXPECT_DOUBLE_EQ(d.GetSpinBox(0)->value(), 244.0);
}

TEST_F(OriginalDlg, CardsAreWrittenPassByPass) {
    COriginalValueDlg& d = Make();
    SProgressLog log;
    d.ToolButtonSlots(2, 0);
    EXPECT_EQ(Writes(),
              QStringList({"SaveBright(0/0/0)", "SaveBright(0/0/0)", "SaveBright(1/0/0)"}));
    EXPECT_TRUE(bright.calls.contains("Load(-1,-1,-1)"));
    EXPECT_EQ(messages, QStringList({"保存成功。"}));
    ASSERT_EQ(log.bars.size(), 1);
    // Sender 0 fills 1..50, sender 1 50..100.
    EXPECT_EQ(log.bars[0], QList<int>({2, 5, 48, 75, 98, 100}));

    // A multi-card cabinet with its second card selected: only that card,
    // but every card with "save to all".
    CTile* multi = AddTile(a, 1, QRect(0, 64, 128, 64), 0, 2);
    multi->SetBeMultiRcvsTile(true);
    multi->SetSelected(true, kPage, 1);
    receiver.gamut << Key(0, 1, 0) << Key(0, 1, 1);
    Runtime().SetAllDisselected(kPage);
    Runtime().SetSenderSelected(kPage, 0);
    CTileSet all;
    a->GetTileSet(all);
    all.GetTile(0)->SetSelected(false, kPage, -1);
    bright.calls.clear();
    messages.clear();
    d.ToolButtonSlots(2, 1);
    EXPECT_EQ(Writes(), QStringList({"SaveBright(0/1/1)"}));
    bright.calls.clear();
    d.ToolButtonSlots(2, 2);
    EXPECT_EQ(Writes(),
              QStringList({"SaveBright(0/0/0)", "SaveBright(0/1/0)", "SaveBright(0/1/1)"}));

    // Nothing to write: failure.
    receiver.gamut.clear();
    messages.clear();
    d.ToolButtonSlots(2, 0);
    EXPECT_EQ(messages, QStringList({"保存失败。"}));
}

TEST_F(OriginalDlg, TheSidePanelOpensItAndRefreshesPanelAndView) {
    ASSERT_NE(MakePage(), nullptr);
    QStringList opened;
    huecraft::SetDialogRunner([&](QDialog* d) {
        opened << d->windowTitle();
        return 0;
    });
    host.refreshes.clear();
    page->GetSidePanel()->OtherSlots(1, 0);
    EXPECT_EQ(opened, QStringList({"原始颜色和亮度"}));
    EXPECT_EQ(host.Masks(), QList<uint32_t>({0x4800}));
}

}  // namespace
}  // namespace huecrafttest
