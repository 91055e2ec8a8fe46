// The device-information page and its IP-list dialog in English: no Chinese
// left and nothing cut off; without a translator the page stays Chinese.
#include <QApplication>
#include <QPushButton>

#include "IPListSetDlg.h"
#include "InterfaceTexts.h"
#include "Statusboard.h"
#include "StatusboardTestEnv.h"

namespace {

class PageLanguage : public StatusboardTest {
protected:
    void SetUp() override {
        StatusboardTest::SetUp();
        AddSenders(1);
        GetConfigData()->AddSpecifiedIP("10.0.0.30", "hall");
    }
    // The page at its usual size, with the texts of every window it showed:
    // the page itself, then the IP-list dialog its button opens.
    std::vector<std::vector<fenxtest::SShownText>> Shown(
        std::function<std::vector<fenxtest::SShownText>(QWidget*)> texts) {
        CStatusboard page(nullptr);
        page.resize(1200, 600);
        page.show();
        QApplication::processEvents();
        std::vector<std::vector<fenxtest::SShownText>> out{texts(&page)};
        bool opened = false;
        fenxtest::WhileModal([&] { page.EditIPList(); },
                             [&](QWidget* w) {
                                 opened = qobject_cast<CIPListSetDlg*>(w) != nullptr;
                                 out.push_back(texts(w));
                             });
        EXPECT_TRUE(opened) << "the IP-list dialog";
        return out;
    }
};

TEST_F(PageLanguage, EnglishShowsNoChineseAndCutsNothing) {
    fenxtest::CEnglishInterface english;
    ASSERT_TRUE(english.Loaded()) << "Language/Fenx_en.qm beside the test";
    for (const auto& found : Shown([](QWidget* w) { return fenxtest::ChineseTexts(w); }))
        EXPECT_TRUE(found.empty()) << fenxtest::Describe(found);
    for (const auto& found : Shown([](QWidget* w) { return fenxtest::CutTexts(w); }))
        EXPECT_TRUE(found.empty()) << fenxtest::Describe(found);
}

TEST_F(PageLanguage, WithoutTranslatorThePageStaysChinese) {
    for (const auto& found : Shown([](QWidget* w) { return fenxtest::ChineseTexts(w); }))
        EXPECT_FALSE(found.empty());
}

}  // namespace
