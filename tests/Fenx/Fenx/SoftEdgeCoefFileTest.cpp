// The normal soft-edge page's coefficient file, exported and imported from
// its tool bar in the whole program, with the calibration page's library
// loaded beside it as in the program: the calibration page has a manager of
// the same class name, and a call that binds to its copy exports nothing and
// marks no card.

#include <QAbstractButton>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>

#include "BlendlineGlobal.h"
#include "BlendlineViewArea.h"
#include "ICaliBlendlineLogic.h"
#include "ProjectData.h"
#include "Sender.h"
#include "Tile.h"
#include "TileSet.h"
#include "WholeProgram.h"

namespace {

using namespace wholeprogram;

QAbstractButton* Button(const QWidget* root, const QString& text) {
    for (QAbstractButton* b : root->findChildren<QAbstractButton*>())
        if (b->isVisible() && b->isEnabled() && (b->text() == text || b->toolTip() == text))
            return b;
    return nullptr;
}

QString Shown(const QWidget* root) {
    QStringList all;
    for (QAbstractButton* b : root->findChildren<QAbstractButton*>())
        if (b->isVisible())
            all << QString("%1[%2|%3]%4")
                       .arg(b->metaObject()->className(), b->text(), b->toolTip())
                       .arg(b->isEnabled() ? "" : " off");
    return all.join('\n');
}

class SoftEdgeCoefFile : public WholeProgram {
protected:
    void TearDown() override {
        blendline::SetFileDialogRunner(nullptr);
        blendline::SetMenuRunner(nullptr);
        WholeProgram::TearDown();
    }
    // Runs what the user does (a click, a key, a menu entry), answering
    // every message with OK; the messages' texts.
    QStringList Press(const std::function<void()>& press) {
        QStringList texts;
        CCustomMessageBox::SetShowHook([&](CCustomMessageBox* box) {
            texts << box->Text();
            box->Answer(CMB_Ok);
        });
        // Any other window that opens is closed, so that a wrong path shows
        // as a failed expectation rather than a wait.
        fenxtest::WhileModal(press, [](QWidget*) {});
        CCustomMessageBox::SetShowHook(nullptr);
        Settle();
        return texts;
    }
};

// A new user's demo: the calibration page off, the normal soft-edge
// page on, its screen read or not. The logic's working set and the kind of
// file it takes.
class SoftEdgeCoefFileOpen : public SoftEdgeCoefFile {
protected:
    void Open(bool readScreen) {
        SwitchPages("SupportNormalBlendline=1\nShowNormalBlendline=1\n");
        ASSERT_TRUE(m_host->StartDemoProject(21));
        m_window->resize(kSizes[0]);
        m_window->show();
        ASSERT_TRUE(m_host->SwitchInterfaceType(enBlendlineDlg));
        Settle();
        if (readScreen) {
            QAbstractButton* read =
                Button(m_window.get(), Tr("CSidePanelNormalBlendlineDlg", "获取屏幕信息"));
            ASSERT_NE(read, nullptr) << Shown(m_window.get()).toStdString();
            Press([read] { read->click(); });
        }
        logic = blendline::g_pCaliBlendlineLogic;
        ASSERT_NE(logic, nullptr);
        kind = logic->GetChroma() ? "9wCoef" : "3wCoef";
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath("edge." + kind);
        blendline::SetFileDialogRunner([this](QWidget*, bool save, const QString& caption,
                                              const QString&, const QString& filter,
                                              QString* selected) {
            captions << caption;
            if (selected) *selected = filter;
            return save || QFileInfo::exists(path) ? path : QString();
        });
    }
    QAbstractButton* ToolButton(const char* text) {
        return Button(m_window.get(), Tr("CToolBarBlendline", text));
    }

    ICaliBlendlineLogic* logic = nullptr;
    QString kind;
    QTemporaryDir dir;
    QString path;
    QStringList captions;
};

QByteArray Read(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The tool bar's Export, its key and the canvas menu's entry each ask for
// the file and write the working set there.
TEST_F(SoftEdgeCoefFileOpen, ExportWritesTheWorkingSetToTheChosenFile) {
    ASSERT_NO_FATAL_FAILURE(Open(true));
    // The same set written by the logic itself.
    const QString direct = dir.filePath("direct." + kind);
    ASSERT_EQ(logic->ExportFile(direct, kind, true), 0u);
    const QByteArray expected = Read(direct);
    ASSERT_FALSE(expected.isEmpty());

    QAbstractButton* button = ToolButton("导出（Ctrl+E）");
    ASSERT_NE(button, nullptr) << Shown(m_window.get()).toStdString();
    auto* canvas = m_window->findChild<CBlendlineViewArea*>();
    ASSERT_NE(canvas, nullptr);
    QStringList entries;
    blendline::SetMenuRunner([&](QMenu* menu, const QPoint&) -> QAction* {
        for (QAction* a : menu->actions()) {
            entries << a->text();
            if (a->text() == Tr("CBlendlineViewArea", "导出...") && a->isEnabled()) return a;
        }
        return nullptr;
    });
    const struct {
        const char* way;
        std::function<void()> press;
    } ways[] = {
        {"tool bar", [button] { button->click(); }},
        {"key",
         [this, button] {
             // The key presses the button, which clicks once its press has
             // shown.
             QSignalSpy clicked(button, &QAbstractButton::clicked);
             QApplication::setActiveWindow(m_window.get());
             QTest::keyClick(m_window->windowHandle(), Qt::Key_E, Qt::ControlModifier);
             EXPECT_TRUE(QTest::qWaitFor([&] { return !clicked.isEmpty(); }, 10000));
         }},
        {"canvas menu",
         [canvas] {
             const QPoint centre = canvas->viewport()->rect().center();
             QTest::mousePress(canvas->viewport(), Qt::RightButton, Qt::NoModifier, centre);
             QTest::mouseRelease(canvas->viewport(), Qt::RightButton, Qt::NoModifier, centre);
         }},
    };
    for (const auto& w : ways) {
        QFile::remove(path);
        captions.clear();
        entries.clear();
        EXPECT_EQ(Press(w.press), QStringList{Tr("CImportExportManage", "导出成功。")}) << w.way;
        EXPECT_EQ(captions, QStringList{Tr("CImportExportManage", "导出...")}) << w.way;
        EXPECT_EQ(Read(path), expected) << w.way << " " << entries.join('|').toStdString();
    }
}

// A seam changed on the page and not yet saved is not in the coefficient
// file: the export says so rather than report a plain success (the file
// read back is the set as it was before the change).
TEST_F(SoftEdgeCoefFileOpen, ExportSaysUnsavedSeamChangesAreNotInTheFile) {
    ASSERT_NO_FATAL_FAILURE(Open(true));
    QAbstractButton* button = ToolButton("导出（Ctrl+E）");
    ASSERT_NE(button, nullptr) << Shown(m_window.get()).toStdString();
    EXPECT_EQ(Press([button] { button->click(); }),
              QStringList{Tr("CImportExportManage", "导出成功。")});
    const QByteArray before = Read(path);
    ASSERT_FALSE(before.isEmpty());

    // The seam between the first two columns of cabinets, lowered to 50 %.
    CSender* sender = GetProjectData()->GetCurrentSender();
    ASSERT_NE(sender, nullptr);
    CTileSet tiles;
    sender->GetTileSet(tiles);
    ASSERT_GT(tiles.GetCount(), 1);
    const int seam = tiles.GetTile(0)->GetBound().right() + 1;
    ASSERT_TRUE(logic->SetWholeLineToSel(true, seam, enBlendlineDlg, false));
    logic->CurEdgeValueSet(0.5f);
    ASSERT_TRUE(logic->IsDataModified());
    EXPECT_EQ(
        Press([button] { button->click(); }),
        QStringList{Tr("CImportExportManage", "导出成功。尚未“保存系数”的修缝调整不在文件中。")});
    EXPECT_EQ(Read(path), before);
}

// The tool bar's Import reads the file and marks each card of the current
// processor that the file's area touches.
TEST_F(SoftEdgeCoefFileOpen, ImportMarksTheCardsTheFileTouches) {
    ASSERT_NO_FATAL_FAILURE(Open(true));
    ASSERT_EQ(logic->ExportFile(path, kind, true), 0u);
    // The file holds the whole working set, which is the current
    // processor's screen: every card of the processor, on each of its
    // ports, is touched.
    CSender* sender = GetProjectData()->GetCurrentSender();
    ASSERT_NE(sender, nullptr);
    CTileSet tiles;
    sender->GetTileSet(tiles);
    const int cards = tiles.GetRcvCount();
    ASSERT_GT(cards, 0);

    const int before = logic->GetModifiedRcvCount();
    QAbstractButton* button = ToolButton("导入（Ctrl+I）");
    ASSERT_NE(button, nullptr) << Shown(m_window.get()).toStdString();
    EXPECT_EQ(Press([button] { button->click(); }),
              QStringList{Tr("CImportExportManage", "导入成功。")});
    EXPECT_EQ(captions, QStringList{Tr("CImportExportManage", "导入...")});
    EXPECT_EQ(logic->GetModifiedRcvCount() - before, cards);
}

// Regression: before the screen was read there is no working set, and the
// export answered success without writing a file.
TEST_F(SoftEdgeCoefFileOpen, ExportBeforeTheScreenIsReadFails) {
    ASSERT_NO_FATAL_FAILURE(Open(false));
    QAbstractButton* button = ToolButton("导出（Ctrl+E）");
    ASSERT_NE(button, nullptr) << Shown(m_window.get()).toStdString();
    EXPECT_EQ(Press([button] { button->click(); }),
              QStringList{Tr("CImportExportManage", "导出失败。")});
    EXPECT_EQ(captions, QStringList{Tr("CImportExportManage", "导出...")});
    EXPECT_FALSE(QFileInfo::exists(path));
}

}  // namespace
