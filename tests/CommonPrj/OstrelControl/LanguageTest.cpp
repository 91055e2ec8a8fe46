// The shared widgets in English: no Chinese left and nothing cut off; the
// same widgets without a translator keep their Chinese texts.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>

#include <functional>
#include <memory>

#include "CustomMessageBox.h"
#include "CustomProgressbar.h"
#include "GlobalTipsInfo.h"
#include "InterfaceTexts.h"
#include "ProcessorTreeToolBar.h"

namespace {

using Texts = std::vector<fenxtest::SShownText>;
using Look = std::function<Texts(QWidget*)>;

// What `look` finds on a message box with the given buttons while it shows.
Texts OnBox(QFlags<StandardButton> buttons, const Look& look) {
    Texts found;
    CCustomMessageBox::SetShowHook([&](CCustomMessageBox* box) {
        found = look(box);
        box->Answer(CMB_Cancel);
    });
    CCustomMessageBox::question(nullptr, "Text", buttons, CMB_Cancel);
    CCustomMessageBox::SetShowHook(nullptr);
    return found;
}

// What `look` finds on a widget shown at its own size.
Texts OnWidget(QWidget* w, const Look& look) {
    std::unique_ptr<QWidget> owned(w);
    w->show();
    QApplication::processEvents();
    return look(w);
}

struct SWidget {
    const char* name;
    std::function<Texts(const Look&)> shown;
};

const std::vector<SWidget>& Widgets() {
    static const std::vector<SWidget> widgets = {
        {"question box", [](const Look& l) { return OnBox(CMB_YesNo, l); }},
        {"confirmation box", [](const Look& l) { return OnBox(CMB_OKCancel, l); }},
        {"fibre-mode tip", [](const Look& l) { return OnWidget(new CGlobalTipsInfo, l); }},
        {"progress with cancel",
         [](const Look& l) { return OnWidget(new CCustomProgressbar(nullptr, true), l); }},
        {"sender tree tool bar",
         [](const Look& l) { return OnWidget(new CProcessorTreeToolBar, l); }},
    };
    return widgets;
}

}  // namespace

TEST(WidgetLanguage, EnglishShowsNoChineseAndCutsNothing) {
    fenxtest::CEnglishInterface english;
    ASSERT_TRUE(english.Loaded()) << "Language/Fenx_en.qm beside the test";
    for (const SWidget& w : Widgets()) {
        SCOPED_TRACE(w.name);
        const Texts chinese = w.shown([](QWidget* x) { return fenxtest::ChineseTexts(x); });
        EXPECT_TRUE(chinese.empty()) << fenxtest::Describe(chinese);
        const Texts cut = w.shown([](QWidget* x) { return fenxtest::CutTexts(x); });
        EXPECT_TRUE(cut.empty()) << fenxtest::Describe(cut);
    }
}

TEST(WidgetLanguage, WithoutTranslatorTheWidgetsStayChinese) {
    for (const SWidget& w : Widgets()) {
        SCOPED_TRACE(w.name);
        EXPECT_FALSE(w.shown([](QWidget* x) { return fenxtest::ChineseTexts(x); }).empty());
    }
}
