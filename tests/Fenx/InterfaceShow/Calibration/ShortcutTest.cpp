// The page's operation dispatcher: hot keys and keys driven through QTest,
// the arrow-key moves, the tool-bar operations and the import and export
// menus.
#include <QKeyEvent>
#include <QMenu>
#include <QTest>
#include <QToolButton>

#include "CoefFileFakes.h"
#include "BlockImportExportDlg.h"
#include "ConfigData.h"
#include "ImportExportManage.h"
#include "RegionSelectDlg.h"
#include "RuntimeData.h"
#include "ShortCutkeyOPCalibration.h"

namespace calitest {
namespace {

using calibration::CImportExportManage;

class CKeySenderLogic : public CCaliSenderLogic {
public:
    QMap<int, int> brightness;
    QStringList set;
    int GetSenderBrightness(int i) override { return brightness.value(i); }
    uint32_t SetBrightness(int* indexes, int count, int percent, bool save) override {
        set << QString("%1,%2,%3,%4").arg(indexes[0]).arg(count).arg(percent).arg(save);
        return 0;
    }
};

// A widget that hands its keys to the dispatcher, as the edit views do.
class CKeyTarget : public QWidget {
public:
    CShortCutkeyOPCalibration* op = nullptr;
    QList<bool> used;

protected:
    void keyPressEvent(QKeyEvent* e) override { used << op->ShortcutExecution(e, this); }
};

class CalibrationKeys : public CCoefFileFixture {
protected:
    void SetUp() override {
        CCoefFileFixture::SetUp();
        keys.senders = cs.senders;
        calibration::g_pSenderLogic = &keys;
        GetRuntimeData()->SetCurInterfaceDlg(enCalibrationDlg);
        GetRuntimeData()->SetCalibrationSubDlg(enSingleProcessorView);
        GetRuntimeData()->SetGotScreenInfo(true);
        target.op = &op;
    }
    void TearDown() override {
        GetRuntimeData()->SetGotScreenInfo(false);
        CCoefFileFixture::TearDown();
    }
    // Two cabinets side by side and one below the first, one card each.
    void ThreeCabinets() {
        CSender* s = NewSender(1);
        keys.senders = cs.senders;
        Project().SetCurrentSender(0);
        a = Card(s, 0, 0, 0, 64, 64, 0);
        b = Card(s, 0, 64, 0, 64, 64, 1);
        c = Card(s, 0, 0, 64, 64, 64, 2);
    }
    bool Press(int key, Qt::KeyboardModifiers m = Qt::NoModifier) {
        target.used.clear();
        QTest::keyClick(&target, Qt::Key(key), m);
        return !target.used.isEmpty() && target.used.last();
    }
    bool Selected(CTile* t) { return t->IsSelected(enCalibrationDlg); }

    CKeySenderLogic keys;
    CShortCutkeyOPCalibration op;
    CKeyTarget target;
    CTile* a = nullptr;
    CTile* b = nullptr;
    CTile* c = nullptr;
};

TEST_F(CalibrationKeys, HotKeyValuesAndTheirDefaults) {
    EXPECT_EQ(CConfigData::MakeHotkeyVal(true, false, false, 'A'), 65601);
    EXPECT_EQ(CConfigData::MakeHotkeyVal(true, false, true, 'A'), 65601 + 131072);
    EXPECT_EQ(CConfigData::MakeHotkeyVal(true, true, false, 'A'), 65601 + 262144);
    HotKeys all[HOTKEY_COUNT];
    ASSERT_TRUE(GetConfigData()->GetHotkey(all, HOTKEY_COUNT));
    const int defaults[] = {107, 109, 65, 68, 38, 40, 37, 39, 33, 34};
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(all[10 + i].hotKeyValues, defaults[i]) << i;
        EXPECT_EQ(all[10 + i].operation, 10 + i) << i;
    }
}

TEST_F(CalibrationKeys, PageUpAndDownStepTheSendersBrightnessByFive) {
    ThreeCabinets();
    keys.brightness[0] = 97;
    EXPECT_TRUE(Press(Qt::Key_PageUp));
    keys.brightness[0] = 4;
    EXPECT_TRUE(Press(Qt::Key_PageDown));
    keys.brightness[0] = 50;
    EXPECT_TRUE(Press(Qt::Key_PageUp));
    EXPECT_EQ(keys.set, QStringList({"0,1,100,1", "0,1,0,1", "0,1,55,1"}));
    // Without senders the key is still used.
    keys.senders.clear();
    keys.set.clear();
    EXPECT_TRUE(Press(Qt::Key_PageDown));
    EXPECT_TRUE(keys.set.isEmpty());
}

TEST_F(CalibrationKeys, StepKeysChangeTheShownComponentAndMarkTheCardsChanged) {
    ThreeCabinets();
    files.rectSel = QRect(QPoint(0, 0), QPoint(63, 63));
    struct SStep {
        int key;
        Qt::KeyboardModifiers mods;
        const char* step;
        bool marks;
    };
    const QList<SStep> table = {
        {Qt::Key_Plus, Qt::ShiftModifier, "1,6", true},  // "+" typed on the main keyboard
        {Qt::Key_Plus, Qt::KeypadModifier, "1,6", true},
        {Qt::Key_Minus, Qt::NoModifier, "1,14", true},
        {Qt::Key_Plus, Qt::ControlModifier, "5,4", false},
        {Qt::Key_Minus, Qt::ControlModifier, "5,12", false},
        {Qt::Key_A, Qt::NoModifier, "5,4", false},
        {Qt::Key_D, Qt::NoModifier, "5,12", false},
    };
    // The selection (0, 0)-(63, 63) moved by one reaches (64, 64): the card
    // of each of the three cabinets.
    const QList<unsigned int> all = {CaliCardKey(0, 0, 0), CaliCardKey(0, 0, 1),
                                     CaliCardKey(0, 0, 2)};
    for (const SStep& s : table) {
        SCOPED_TRACE(s.step);
        files.steps.clear();
        files.modified.clear();
        host.refreshes.clear();
        EXPECT_TRUE(Press(s.key, s.mods));
        EXPECT_EQ(files.steps, QStringList{s.step});
        EXPECT_EQ(files.modified, s.marks ? all : QList<unsigned int>{});
        EXPECT_EQ(host.Masks(), QList<uint32_t>{0x4800});
    }
    // A step that changed nothing marks nothing.
    files.stepResult = false;
    files.modified.clear();
    EXPECT_TRUE(Press(Qt::Key_Minus));
    EXPECT_TRUE(files.modified.isEmpty());
    // Other keys and combinations are passed on.
    EXPECT_FALSE(Press(Qt::Key_Q));
    EXPECT_FALSE(Press(Qt::Key_Plus, Qt::AltModifier | Qt::ShiftModifier));
}

TEST_F(CalibrationKeys, ArrowsMoveTheSelectionToTheNeighbour) {
    ThreeCabinets();
    a->SetSelected(true, enCalibrationDlg, -1);
    EXPECT_TRUE(Press(Qt::Key_Right));
    EXPECT_FALSE(Selected(a));
    EXPECT_TRUE(Selected(b));
    EXPECT_EQ(files.rectSel, QRect(QPoint(65, 1), QPoint(128, 64)));
    // Down from b: nothing below it in its columns, so the nearest below.
    EXPECT_TRUE(Press(Qt::Key_Down));
    EXPECT_TRUE(Selected(c));
    EXPECT_FALSE(Selected(b));
    // Left of the leftmost column: nothing changes, the key is used.
    EXPECT_TRUE(Press(Qt::Key_Left));
    EXPECT_TRUE(Selected(c));
    // Two cabinets selected: the key is passed on.
    a->SetSelected(true, enCalibrationDlg, -1);
    EXPECT_FALSE(Press(Qt::Key_Up));

    // Module mode moves between modules of one module size.
    files.moduleMode = true;
    files.moduleSize = QSize(32, 32);
    files.moduleRects = {QRect(32, 0, 32, 32)};
    files.selectedModules = {SModuleRectInfo{}};
    EXPECT_TRUE(Press(Qt::Key_Right));
    EXPECT_EQ(files.moduleRects, QList<QRect>{QRect(64, 0, 32, 32)});
    EXPECT_TRUE(files.selectedModules.isEmpty());
    EXPECT_TRUE(Press(Qt::Key_Down));
    EXPECT_EQ(files.moduleRects, QList<QRect>{QRect(64, 32, 32, 32)});
    // A zero module size gives no modules to move to.
    files.moduleSize = QSize(0, 0);
    EXPECT_TRUE(Press(Qt::Key_Left));
    EXPECT_EQ(files.moduleRects, QList<QRect>{QRect(64, 32, 32, 32)});
    files.moduleRects.clear();
    EXPECT_FALSE(Press(Qt::Key_Left));
}

TEST_F(CalibrationKeys, TiesInTheBandGoToTheUpperCell) {
    CSender* s = NewSender(1);
    Project().SetCurrentSender(0);
    CTile* right = Card(s, 0, 64, 32, 64, 64, 0);
    CTile* upper = Card(s, 0, 0, 0, 64, 64, 1);
    Card(s, 0, 0, 64, 64, 64, 2);
    QRect cell;
    EXPECT_EQ(op.GetDirectionTile(right->GetBound(), Qt::Key_Left, cell), upper);
    EXPECT_EQ(cell, upper->GetBound());
    EXPECT_EQ(op.GetDirectionTile(upper->GetBound(), Qt::Key_Up, cell), nullptr);
    EXPECT_EQ(cell, QRect());
}

TEST_F(CalibrationKeys, ControlKeysRunTheToolBarOperations) {
    ThreeCabinets();
    EXPECT_TRUE(Press(Qt::Key_R, Qt::ControlModifier));
    EXPECT_EQ(files.showType, 1);
    EXPECT_TRUE(Press(Qt::Key_R, Qt::ControlModifier));
    EXPECT_EQ(files.showType, 0);
    files.pcSimulate = true;
    EXPECT_TRUE(Press(Qt::Key_W, Qt::ControlModifier));
    EXPECT_TRUE(Press(Qt::Key_W, Qt::ControlModifier));
    EXPECT_EQ(files.showType, 4);
    EXPECT_TRUE(Press(Qt::Key_E, Qt::ControlModifier));
    EXPECT_FALSE(Press(Qt::Key_Q, Qt::ControlModifier));
    // Ctrl+P edits by point, Ctrl+T by receiving card.
    a->SetSelected(true, enCalibrationDlg, -1);
    EXPECT_TRUE(Press(Qt::Key_P, Qt::ControlModifier));
    EXPECT_EQ(CModuleDataCalibration::m_instance->m_nEditMode, 0);
    EXPECT_FALSE(Selected(a));
    EXPECT_TRUE(Press(Qt::Key_A, Qt::ControlModifier));
    EXPECT_EQ(files.rectSel, QRect(QPoint(0, 0), QPoint(1919, 1079)));
    EXPECT_TRUE(Press(Qt::Key_T, Qt::ControlModifier));
    EXPECT_EQ(CModuleDataCalibration::m_instance->m_nEditMode, 1);
    EXPECT_TRUE(files.Calls().contains("ClearCopiedCoef"));
    // Without screen information, or in the whole-screen view, no key is used.
    GetRuntimeData()->SetGotScreenInfo(false);
    EXPECT_FALSE(Press(Qt::Key_R, Qt::ControlModifier));
    EXPECT_FALSE(Press(Qt::Key_Plus, Qt::NoModifier));
    GetRuntimeData()->SetGotScreenInfo(true);
    GetRuntimeData()->SetCalibrationSubDlg(enMultiProcessorsView);
    EXPECT_FALSE(Press(Qt::Key_R, Qt::ControlModifier));
}

TEST_F(CalibrationKeys, PasteByReceiverNeedsASelection) {
    ThreeCabinets();
    files.canPaste = true;
    files.rectSel = QRect();
    EXPECT_TRUE(op.ToolBarOperation(eTbo_Paste, nullptr));
    EXPECT_FALSE(files.Calls().contains("PasteCoef(0,0)"));
    EXPECT_TRUE(host.refreshes.isEmpty());
    files.rectSel = QRect(QPoint(64, 0), QPoint(127, 63));
    EXPECT_TRUE(op.ToolBarOperation(eTbo_Paste, nullptr));
    EXPECT_TRUE(files.Calls().contains("PasteCoef(64,0)"));
    EXPECT_EQ(files.modified, QList<unsigned int>{CaliCardKey(0, 0, 1)});
    EXPECT_EQ(host.Masks(), QList<uint32_t>{0xA0800});
}

// Each port numbers its cards from 0: a card behind the second port is
// marked with that port and its own number.
TEST_F(CalibrationKeys, PasteMarksTheCardsOfEveryPortItMeets) {
    CSender* s = NewSender(2);
    keys.senders = cs.senders;
    Project().SetCurrentSender(0);
    Card(s, 0, 0, 0, 64, 64, 0);
    Card(s, 1, 64, 0, 64, 64, 0);
    Card(s, 1, 128, 0, 64, 64, 1);
    files.canPaste = true;
    files.rectSel = QRect(QPoint(64, 0), QPoint(127, 63));
    EXPECT_TRUE(op.ToolBarOperation(eTbo_Paste, nullptr));
    EXPECT_EQ(files.modified, QList<unsigned int>{CaliCardKey(0, 1, 0)});
    files.modified.clear();
    files.rectSel = QRect(QPoint(32, 0), QPoint(191, 63));
    EXPECT_TRUE(op.ToolBarOperation(eTbo_Paste, nullptr));
    EXPECT_EQ(files.modified, QList<unsigned int>({CaliCardKey(0, 0, 0), CaliCardKey(0, 1, 0),
                                                   CaliCardKey(0, 1, 1)}));
}

TEST_F(CalibrationKeys, MenusOfferTheirEntriesAndRunThem) {
    ThreeCabinets();
    QToolButton button;
    op.OpenImportPopMenu(&button);
    ASSERT_NE(button.menu(), nullptr);
    QStringList texts;
    for (QAction* a : button.menu()->actions()) texts << a->text();
    EXPECT_EQ(texts, QStringList({"导入", "导入到指定位置", "分块导入..."}));
    cards.AddCard(0, 0, 0, QRect(0, 0, 64, 64));
    op.OpenImportPopMenu(&button);
    QMenu* menu = button.menu();
    ASSERT_EQ(menu->actions().size(), 4);
    EXPECT_EQ(menu->actions()[2]->text(), "按箱体导入");
    QStringList entries;
    for (QAction* a : menu->actions()[2]->menu()->actions()) entries << a->text();
    EXPECT_EQ(entries,
              QStringList({"常规校正系数...", "Radiant校正系数...", "颜色空间校正系数..."}));

    // Whole import with a text file: cancelled, nothing counts as changed.
    QAction* txt = menu->actions()[0]->menu()->actions()[1];
    txt->trigger();
    EXPECT_EQ(opens, QStringList{Tr("CImportExportManage", "导入...") + "|*.txt"});
    EXPECT_FALSE(files.dataModified);
    // Imported: the data counts as changed and the panes are redrawn.
    files.fileSize = QSize(64, 64);
    openAnswers = QStringList{MakeFile("f.3wCoef")};
    host.refreshes.clear();
    button.menu()->actions()[0]->menu()->actions()[0]->trigger();
    EXPECT_TRUE(files.dataModified);
    EXPECT_TRUE(host.Masks().contains(0x2D000));
    EXPECT_EQ(host.Masks().last(), 0x1000u);

    files.chroma = true;
    op.OpenExportPopMenu(&button);
    texts.clear();
    for (QAction* a : button.menu()->actions()) texts << a->text();
    EXPECT_EQ(texts, QStringList({"全部导出...", "导出区域...", "按箱体导出", "分块导出..."}));
    entries.clear();
    for (QAction* a : button.menu()->actions()[2]->menu()->actions()) entries << a->text();
    EXPECT_EQ(entries, QStringList({"9wCoef", "9fCoef"}));
    saveAnswers = QStringList{dir.filePath("all.9wCoef")};
    button.menu()->actions()[0]->trigger();
    EXPECT_FALSE(files.dataModified);
    EXPECT_TRUE(files.Calls().contains("ExportFile(" + dir.filePath("all.9wCoef") + ",9wCoef,0)"));
}

TEST_F(CalibrationKeys, EveryMenuEntryReachesItsOperation) {
    ThreeCabinets();
    cards.AddCard(0, 0, 0, QRect(0, 0, 64, 64));
    QToolButton button;
    auto entry = [&](bool import, int index, int sub) {
        import ? op.OpenImportPopMenu(&button) : op.OpenExportPopMenu(&button);
        QAction* a = button.menu()->actions()[index];
        return sub < 0 ? a : a->menu()->actions()[sub];
    };
    // 1220: the region dialog is dismissed, which counts as done.
    OnDialog<CRegionSelectDlg>(nullptr, false);
    entry(true, 1, 2)->trigger();
    EXPECT_TRUE(opens.isEmpty());
    EXPECT_TRUE(files.dataModified);
    // 1232: the folder dialog is cancelled; nothing counts as changed.
    files.dataModified = false;
    entry(true, 2, 2)->trigger();
    EXPECT_EQ(folders, QStringList{Tr("CImportExportManage", "导入...")});
    EXPECT_FALSE(files.dataModified);
    // 1200: the block dialog, after which the data always counts as changed.
    bool blocks = false;
    OnDialog<CBlockImportExportDlg>([&](CBlockImportExportDlg* d) { blocks = d->ImportButton(0); });
    entry(true, 3, -1)->trigger();
    EXPECT_TRUE(blocks);
    EXPECT_TRUE(files.dataModified);
    // Export 1201, 1211 and 1203.
    OnDialog<CRegionSelectDlg>(nullptr, false);
    entry(false, 1, -1)->trigger();
    EXPECT_TRUE(saves.isEmpty());
    folders.clear();
    entry(false, 2, 1)->trigger();
    EXPECT_EQ(folders, QStringList{Tr("CImportExportManage", "导出...")});
    blocks = false;
    OnDialog<CBlockImportExportDlg>([&](CBlockImportExportDlg* d) { blocks = d->ExportButton(1); });
    entry(false, 3, -1)->trigger();
    EXPECT_TRUE(blocks);
}

}  // namespace
}  // namespace calitest

namespace calitest {
namespace {

// Select all by modules takes every cabinet from its corner to one column
// and one row past it; the typed region is shown counting from 1 and
// stored counting from 0.
TEST_F(CalibrationKeys, SelectAllByModulesAndTheTypedRegion) {
    ThreeCabinets();
    files.moduleMode = true;
    EXPECT_TRUE(op.SelectAll());
    EXPECT_EQ(files.moduleRects, QList<QRect>({QRect(QPoint(0, 0), QPoint(64, 64)),
                                               QRect(QPoint(64, 0), QPoint(128, 64)),
                                               QRect(QPoint(0, 64), QPoint(64, 128))}));
    EXPECT_EQ(host.Masks().last(), 0x25800u);

    files.rectSel = QRect(QPoint(9, 19), QPoint(28, 38));
    QRect preset;
    OnDialog<CRegionSelectDlg>([&preset](CRegionSelectDlg* d) {
        preset = d->GetSelectRegion();
        d->SetSelRect(QRect(QPoint(101, 51), QPoint(110, 60)));
    });
    EXPECT_TRUE(op.ToolBarOperation(eTbo_SelectRegion, nullptr));
    EXPECT_EQ(preset, QRect(QPoint(10, 20), QPoint(29, 39)));
    EXPECT_EQ(files.rectSel, QRect(QPoint(100, 50), QPoint(109, 59)));
}

// Edit by point while moving the view drops back to normal first; under
// another special operation the selection goes but the mode stays. Edit
// by receiving card again does nothing.
TEST_F(CalibrationKeys, EditModeSwitchesAndTheSpecialOperation) {
    ThreeCabinets();
    GetRuntimeData()->SetSpecialOpType(eSot_ViewMove);
    EXPECT_TRUE(op.ToolBarOperation(eTbo_EditByPoint, nullptr));
    EXPECT_EQ(GetRuntimeData()->GetSpecialOpType(), eSot_Normal);
    EXPECT_EQ(CModuleDataCalibration::m_instance->m_nEditMode, 0);

    CModuleDataCalibration::m_instance->m_nEditMode = 1;
    GetRuntimeData()->SetSpecialOpType(eSot_Rotate);
    files.rectSel = QRect(0, 0, 10, 10);
    files.moduleRects = {QRect(0, 0, 8, 8)};
    EXPECT_TRUE(op.ToolBarOperation(eTbo_EditByPoint, nullptr));
    EXPECT_EQ(files.rectSel, QRect());
    EXPECT_TRUE(files.moduleRects.isEmpty());
    EXPECT_EQ(CModuleDataCalibration::m_instance->m_nEditMode, 1);
    GetRuntimeData()->SetSpecialOpType(eSot_Normal);

    files.calls.clear();
    host.refreshes.clear();
    EXPECT_TRUE(op.ToolBarOperation(eTbo_EditByReceiver, nullptr));
    EXPECT_FALSE(files.Calls().contains("ClearCopiedCoef"));
    EXPECT_TRUE(host.refreshes.isEmpty());
}

}  // namespace
}  // namespace calitest
