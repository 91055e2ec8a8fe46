// The advanced soft-edge page's seam file export, opened from its tool bar in
// demo mode: the processor choice it opens, its rows and its fit in both
// languages and window sizes.

#include <QAbstractButton>
#include <QCheckBox>

#include "BlendlineGlobal.h"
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

}  // namespace
