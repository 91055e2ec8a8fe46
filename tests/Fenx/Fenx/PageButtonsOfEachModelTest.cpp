// The other demo models' pages: every button of a tool bar or side panel
// that opens a window, clicked and measured in both languages at both
// sizes (the first model's are measured with the menus' dialogs).
#include "WholeProgram.h"

#include "ProjectData.h"

namespace {

using namespace wholeprogram;

class PageButtonsOfEachModel : public WholeProgram, public ::testing::WithParamInterface<int> {};

TEST_P(PageButtonsOfEachModel, EveryWindowTheyOpenFits) {
    CMissingPictures pictures;
    const int model = GetParam();
    ASSERT_TRUE(m_host->StartDemoProject(model));
    QStringList problems, seen;
    InEveryLanguageAndSize([&](const QString& at) {
        ASSERT_TRUE(GetProjectData()->GetDemoModeEnable()) << at.toStdString();
        MeasurePageButtons(QString("model %1 %2").arg(model).arg(at), problems, seen);
    });
    seen.removeDuplicates();
    // The pages' windows were reached, not only a few.
    for (const char* dialog : {"CTileTypeManageDlg", "CNetPortAreaDlg", "CSetTableauDlg",
                               "CMonitorSettingDlg", "CQueryLogDlg"})
        EXPECT_TRUE(seen.contains(dialog)) << dialog << " in " << seen.join(' ').toStdString();
    EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
    QStringList missing = CMissingPictures::Taken();
    missing.removeDuplicates();
    EXPECT_TRUE(missing.isEmpty()) << missing.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Models, PageButtonsOfEachModel, ::testing::Values(16, 17, 35, 46, 0x20002),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Model" + std::to_string(info.param);
                         });

}  // namespace
