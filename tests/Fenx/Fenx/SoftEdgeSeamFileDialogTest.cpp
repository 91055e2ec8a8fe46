// The advanced soft-edge page's seam file export, opened from its tool bar in
// demo mode: the processor choice it opens, its rows and its fit in both
// languages and window sizes.

#include <QAbstractButton>
#include <QCheckBox>
#include <QFileInfo>

#include "BlendlineGlobal.h"
#include "CustomMessageBox.h"
#include "ICaliBlendlineLogic.h"
#include "ImportExportPrcSelectDlg.h"
#include "WholeProgram.h"

namespace {

using namespace wholeprogram;

class SoftEdgeSeamFileDialog : public WholeProgram {
protected:
    void TearDown() override {
        blendline::SetPrcSelectRunner(nullptr);
        blendline::SetFileDialogRunner(nullptr);
        WholeProgram::TearDown();
    }
};

TEST_F(SoftEdgeSeamFileDialog, ExportOffersTheDetectedProcessorsAndFits) {
    SwitchPages(
        "SupportNormalBlendline=1\nShowNormalBlendline=0\nSupportBlendline=1\nShowBlendline=1\n");
    ASSERT_TRUE(m_host->StartDemoProject(21));
    ASSERT_TRUE(m_host->SwitchInterfaceType(enBlendlineDlg));
    QStringList problems, rows;
    int opened = 0;
    InEveryLanguageAndSize([&](const QString& at) {
        QAbstractButton* exportButton = nullptr;
        for (QAbstractButton* b : m_window->findChildren<QAbstractButton*>())
            if (b->isVisible() && b->isEnabled() &&
                (b->toolTip() == Tr("CToolBarBlendline", "导出（Ctrl+E）") ||
                 b->text() == Tr("CToolBarBlendline", "导出（Ctrl+E）")))
                exportButton = b;
        ASSERT_NE(exportButton, nullptr) << at.toStdString();
        blendline::SetPrcSelectRunner([&](CImportExportPrcSelectDlg& d) {
            ++opened;
            d.show();
            Settle();
            problems << Unfit(at + " processor choice", &d);
            QStringList row{d.windowTitle()};
            for (int i = 0; i < d.GetBoxCount(); ++i)
                row << QString("%1%2")
                           .arg(d.GetBox(i)->text())
                           .arg(d.GetBox(i)->isChecked() ? "+" : "-");
            rows << row.join(" ");
            return int(QDialog::Rejected);
        });
        exportButton->click();
        Settle();
    });
    EXPECT_EQ(opened, 4);
    EXPECT_TRUE(problems.isEmpty()) << problems.join("\n").toStdString();
    // Export mode: every detected processor offered and checked, the title
    // in the language shown.
    ASSERT_EQ(rows.size(), 4);
    EXPECT_FALSE(rows[0].contains("-")) << rows[0].toStdString();
    EXPECT_TRUE(rows[0].startsWith("选择导出主控 ")) << rows[0].toStdString();
    EXPECT_TRUE(rows[3].startsWith("Choose senders to export ")) << rows[3].toStdString();
}

// The seam file is read from the cards, which hold the seams as last saved:
// an export made while seam changes are unsaved says that they are not in
// the file (it said only "Exported.").
TEST_F(SoftEdgeSeamFileDialog, ExportWithUnsavedSeamChangesSaysTheyAreNotInTheFile) {
    SwitchPages(
        "SupportNormalBlendline=1\nShowNormalBlendline=0\nSupportBlendline=1\nShowBlendline=1\n");
    ASSERT_TRUE(m_host->StartDemoProject(21));
    ASSERT_TRUE(m_host->SwitchInterfaceType(enBlendlineDlg));
    m_window->show();
    Settle();
    QTemporaryDir dir;
    const QString path = dir.filePath("wall.seamCoef");
    // The choice is taken as a user takes it: every processor checked, OK.
    blendline::SetPrcSelectRunner([](CImportExportPrcSelectDlg& d) {
        for (QAbstractButton* b : d.findChildren<QAbstractButton*>())
            if (b->text() == Tr("CImportExportPrcSelectDlg", "确定")) b->click();
        return d.result();
    });
    blendline::SetFileDialogRunner([&](QWidget*, bool, const QString&, const QString&,
                                       const QString&, QString*) { return path; });
    QAbstractButton* exportButton = nullptr;
    for (QAbstractButton* b : m_window->findChildren<QAbstractButton*>())
        if (b->isVisible() && b->isEnabled() &&
            (b->toolTip() == Tr("CToolBarBlendline", "导出（Ctrl+E）") ||
             b->text() == Tr("CToolBarBlendline", "导出（Ctrl+E）")))
            exportButton = b;
    ASSERT_NE(exportButton, nullptr);
    auto press = [&] {
        QStringList texts;
        CCustomMessageBox::SetShowHook([&](CCustomMessageBox* box) {
            texts << box->Text();
            box->Answer(CMB_Ok);
        });
        fenxtest::WhileModal([&] { exportButton->click(); }, [](QWidget*) {});
        CCustomMessageBox::SetShowHook(nullptr);
        Settle();
        return texts;
    };
    ICaliBlendlineLogic* cali = blendline::g_pCaliBlendlineLogic;
    ASSERT_NE(cali, nullptr);
    cali->SetDataModified(false);
    EXPECT_EQ(press(), QStringList{Tr("CModuleOperationBlendline", "导出成功。")});
    ASSERT_TRUE(QFileInfo::exists(path));
    // A seam change the page has not saved yet.
    cali->SetDataModified(true);
    EXPECT_EQ(press(), QStringList{Tr("CModuleOperationBlendline",
                                      "导出成功。尚未“保存系数”的修缝调整不在文件中。")});
}

}  // namespace
