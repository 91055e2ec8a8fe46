// The shared dialogs in English: no Chinese left and nothing cut off; the
// same dialogs without a translator keep their Chinese texts.
#include <QPushButton>

#include <functional>
#include <memory>

#include "BackgroundImageDlg.h"
#include "CustomAddProcessorDlg.h"
#include "DemoProjectConfigDlg.h"
#include "DialogFixture.h"
#include "EdidSetDlg.h"
#include "IPAddressCheck.h"
#include "InterfaceTexts.h"
#include "NullFeedstage.h"
#include "ResetCoefDlg.h"
#include "SetCanvasDlg.h"
#include "SetDepthRateDlg.h"
#include "SetIPOfflineDlg.h"

namespace {

// Supplies one EDID limit to the dialogs; what it doesn't override keeps the empty answers of the
// base class.
class CEdidFace : public CNullFeedstage {
public:
    bool GetEdidLimitInfo(int, int, CSenderEdidLimitData* out) override {
        out->maxWidth = 3840;
        out->maxHeight = 2160;
        // 2304000 is less than 3840 x 2160 = 8294400, so the largest width and height can't be
        // used together. Both listed sizes fit: 1920 x 1080 is 2073600 pixels.
        out->maxPixelCount = 2304000;
        out->sizeList = {QSize(1920, 1080), QSize(1280, 720)};
        return true;
    }
};

class DialogLanguage : public DialogTest {
protected:
    void SetUp() override {
        // The base fixture is set up first and torn down last, so the face and the waiter are set
        // and withdrawn while it is still up.
        DialogTest::SetUp();
        SetDialogFeedstage(&face);
        // The waiter returns at once, so a step that waits through it costs the test no time.
        CEdidSetDlg::SetStepWaiter([](int) {});
    }
    void TearDown() override {
        CEdidSetDlg::SetStepWaiter(nullptr);
        // The face is a member of this fixture and was handed over by address, so it is withdrawn
        // before the fixture goes away.
        SetDialogFeedstage(nullptr);
        DialogTest::TearDown();
    }
    CEdidFace face;
};

struct SDialog {
    const char* name;
    // Returns a new dialog without a parent; the caller owns it and must delete it.
    std::function<QWidget*()> make;
};

// The table is built once and holds functions, not dialogs, so each test creates its dialogs
// afresh under the language in force at that moment.
const std::vector<SDialog>& Dialogs() {
    static const std::vector<SDialog> dialogs = {
        {"background image", [] { return new CBackgroundImageDlg; }},
        {"custom senders", [] { return new CCustomAddProcessorDlg; }},
        {"demo project", [] { return new CDemoProjectConfigDlg; }},
        {"EDID", [] { return new CEdidSetDlg(nullptr, 16, false); }},
        {"reset calibration coefficients", [] { return new CResetCoefDlg(true); }},
        {"reset seam coefficients", [] { return new CResetCoefDlg(false); }},
        {"canvas size", [] { return new CSetCanvasDlg; }},
        {"frame rate and colour depth", [] { return new CSetDepthRateDlg; }},
        {"add IP addresses", [] { return new CSetIPOfflineDlg(0, 0, true, true); }},
        {"change IP address", [] { return new CSetIPOfflineDlg(0, 1, false, true); }},
    };
    return dialogs;
}

}  // namespace

TEST_F(DialogLanguage, EnglishDialogsShowNoChineseAndCutNothing) {
    // Must exist before the first dialog is made and live until the last one is checked.
    fenxtest::CEnglishInterface english;
    ASSERT_TRUE(english.Loaded()) << "Language/Fenx_en.qm beside the test";
    for (const SDialog& d : Dialogs()) {
        SCOPED_TRACE(d.name);
        std::unique_ptr<QWidget> dlg(d.make());
        // The dialog is shown and its events are handled before the search, so that the texts are
        // measured on widgets that have been laid out.
        dlg->show();
        QCoreApplication::processEvents();
        const auto chinese = fenxtest::ChineseTexts(dlg.get());
        EXPECT_TRUE(chinese.empty()) << fenxtest::Describe(chinese);
        const auto cut = fenxtest::CutTexts(dlg.get());
        EXPECT_TRUE(cut.empty()) << fenxtest::Describe(cut);
    }
}

// Also guards the English test: ChineseTexts must find something in each of these dialogs, so an
// empty result there can't come from a search that finds nothing.
TEST_F(DialogLanguage, WithoutTranslatorTheDialogsStayChinese) {
    for (const SDialog& d : Dialogs()) {
        SCOPED_TRACE(d.name);
        std::unique_ptr<QWidget> dlg(d.make());
        dlg->show();
        QCoreApplication::processEvents();
        EXPECT_FALSE(fenxtest::ChineseTexts(dlg.get()).empty());
    }
}

TEST_F(DialogLanguage, AddressRefusalsInBothLanguages) {
    struct SRow {
        uint32_t code;
        QString chinese, english;
    };
    // The last code has no text of its own here: it gets the general refusal, which differs from
    // the four above.
    const SRow rows[] = {
        {RC_IP_LISTED, "IP地址已被使用。", "The IP address is already in use."},
        {RC_IP_ZERO_FIRST, "IP地址不能以0开头。", "The IP address cannot start with 0."},
        {RC_IP_GATEWAY, "IP地址与默认网关相同。",
         "The IP address is the same as the default gateway."},
        {RC_IP_BROADCAST, "IP地址是广播地址。", "The IP address is a broadcast address."},
        {0x1234, "IP地址不合理。", "The IP address is not valid."},
    };
    // Runs before the translator exists. The same codes are asked again afterwards, so ErrorText
    // has to look up its text at each call and not keep the first one.
    for (const SRow& r : rows)
        EXPECT_EQ(IPAddressCheck::ErrorText(r.code).toStdString(), r.chinese.toStdString());
    fenxtest::CEnglishInterface english;
    ASSERT_TRUE(english.Loaded());
    for (const SRow& r : rows)
        EXPECT_EQ(IPAddressCheck::ErrorText(r.code).toStdString(), r.english.toStdString());
    EXPECT_EQ(IPAddressCheck::NameRefusedText().toStdString(),
              "The IP name cannot contain commas, brackets or line breaks.");
}
