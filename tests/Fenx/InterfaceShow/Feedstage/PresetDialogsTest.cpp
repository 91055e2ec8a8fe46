// The save-preset, recall-preset and save-scene dialogs against fakes of the
// two logic interfaces.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextCodec>
#include <memory>

#include "InterfaceTexts.h"
#include "CustomComboBox.h"
#include "CustomMessageBox.h"
#include "FeedstageTestEnv.h"
#include "ProcessorVDefine.h"
#include "ResultCode.h"
#include "SceneSaveDlg.h"
#include "VideoRecallPresetDlg.h"
#include "VideoSavePresetDlg.h"

namespace {

// Drives three dialogs without any device, by setting state, clicking and reading back what was
// sent and said. Two fakes answer from plain public fields and log what the dialogs call, and the
// fixture puts them behind the global logic pointers the dialogs use. A test fills those fields
// before it builds a dialog, because names, sizes and warnings are checked straight after
// construction. The message boxes never wait for a user: a hook notes their text and answers for
// the test, so a whole save or load runs inside one click().
class CPresetSender : public CFakeSenderLogic {
public:
    bool moreThan16 = false;
    // The two forms show which one a dialog asked for: preset 9 reads "10-P" when numbered and
    // "P10" when not.
    QString GetSenderPresetName(int, int preset, bool numbered, int) override {
        return numbered ? QString("%1-P").arg(preset + 1) : QString("P%1").arg(preset + 1);
    }
    bool IsSupportMoreThan16Scenes(int) override { return moreThan16; }
    uint32_t unread = 0;
    uint32_t GetUnreadParts(int) override { return unread; }
    // Logged in this fake's own list, apart from the preset calls, so a test can count it but not
    // see its order among them.
    uint32_t SaveParamToSender(int) override {
        calls << "saveParam";
        return 0;
    }
};

// Holds the presets a test pretends are stored and records what the dialogs send. The result
// fields start at 0, which the dialogs take as success; a test sets another value to make that
// step fail.
class CPresetLogic : public CFakeFeedstageLogic {
public:
    QList<int> validPresets;
    // A position without an entry is its own scene number, so tests list entries just where the
    // two should differ.
    QMap<int, int> sceneNumbers;  // position -> scene number
    int maxCount = 16;
    int sceneCount = 0;
    uint32_t saveResult = 0;
    uint32_t renameResult = 0;
    QList<QByteArray> renamed;
    QList<int> loaded;
    QList<SVSavePresetScene> namedSaves;

    bool IsPresetValid(int, int n) override { return validPresets.contains(n); }
    int GetPresetSceneMaxCount(int) override { return maxCount; }
    int GetPresetSceneCount(int, std::vector<int>& list) override {
        // The list gets as many entries as the returned count, all zero; the tests using it depend
        // on the count alone.
        list.assign(size_t(sceneCount), 0);
        return sceneCount;
    }
    int GetPresetSceneNumber(int, int i) override { return sceneNumbers.value(i, i); }
    bool GetPresetColorBright(int, int) override { return false; }
    // Logged before the result is returned, so a refused save still appears in calls and shows
    // where the sequence stopped.
    uint32_t SaveAsPersetParam(int, int n) override {
        calls << QString("save %1").arg(n);
        return saveResult;
    }
    uint32_t SetPresetEnableColor(int, int n, bool on) override {
        calls << QString("color %1 %2").arg(n).arg(on);
        return 0;
    }
    uint32_t RenamePresetParamName(int, int n, char* name, bool) override {
        calls << QString("rename %1").arg(n);
        // Copies the text up to its zero byte, because the pointer is the caller's buffer and the
        // test reads the name after the click has returned.
        renamed << QByteArray(name);  // the buffers end in a zero byte
        return renameResult;
    }
    uint32_t SavePresetSceneWithName(int, SVSavePresetScene* r) override {
        namedSaves << *r;
        return 0;
    }
    uint32_t LoadPresetParam(int* s, int count, int* presets) override {
        // Flattens the two arrays into pairs of sender and preset: preset 6 on sender 0 is logged
        // as 0, 6.
        for (int i = 0; i < count; ++i) loaded << s[i] << presets[i];
        return 0;
    }
};

// Installs the fakes, answers the message boxes and gathers their texts in messages, oldest first.
class PresetDialogsTest : public FeedstageTest {
protected:
    void SetUp() override {
        FeedstageTest::SetUp();
        // Set after the base SetUp, so that these fakes are the ones in place when a test builds
        // its dialog.
        feedstage::g_pSenderLogic = &presetSender;
        feedstage::g_pFeedstageLogic = &presets;
        GetProjectData()->SetCurrentSender(0);
        // The hook reads answer when a box appears, not when it is installed, so a test can change
        // the reply between two clicks.
        CCustomMessageBox::SetShowHook([this](CCustomMessageBox* box) {
            messages << box->Text();
            box->Answer(answer);
        });
        // Waits return at once, so the tests do not spend the time the code would sleep.
        feedstage::SetSleepFn([](int) {});
    }
    void TearDown() override {
        // The hook captured this fixture, so it must be gone before the fixture is destroyed.
        CCustomMessageBox::SetShowHook(nullptr);
        FeedstageTest::TearDown();
    }
    CPresetSender presetSender;
    CPresetLogic presets;
    QStringList messages;
    StandardButton answer = CMB_Ok;
};

TEST_F(PresetDialogsTest, SavePresetHoldsTheNameUnder48LocalBytes) {
    QString name = "old";
    unsigned char color = 0;
    // Presets count from 0 here and from 1 on screen: index 2 is captioned 3.
    CVideoSavePresetDlg dlg(&name, 2, &color);
    EXPECT_EQ(dlg.Caption()->text(), "预置3");
    EXPECT_EQ(dlg.NameEdit()->text(), "old");
    EXPECT_FALSE(dlg.ColorBox()->isVisibleTo(&dlg));  // model 17 keeps no colour
    EXPECT_EQ(dlg.height(), 115);
    const QString fits(47, 'a');
    dlg.NameEdit()->setText(fits);
    EXPECT_EQ(dlg.NameEdit()->text(), fits);
    // Another letter tells a refused edit from a shortened one: 47 bytes and the zero byte fill
    // 48, so the 48 letters are turned down whole and the former text returns.
    dlg.NameEdit()->setText(QString(48, 'b'));
    EXPECT_EQ(dlg.NameEdit()->text(), fits);
    dlg.OkButton()->click();
    EXPECT_EQ(name, fits);
    // Without processor mode the name goes out before the save; in processor mode the save comes
    // first.
    EXPECT_EQ(presets.calls, (QStringList{"rename 2", "save 2"}));
    EXPECT_EQ(presets.renamed[0], QByteArray(47, 'a'));
    EXPECT_EQ(messages, QStringList{"保存成功。"});
    EXPECT_EQ(dlg.result(), 1);
}

// A sender that did not take the name keeps the preset under its old one:
// the save is told failed, not saved.
TEST_F(PresetDialogsTest, SavePresetWhoseNameTheSenderRefusedIsToldFailed) {
    presets.renameResult = 0xE0831524u;
    QString name = "old";
    unsigned char color = 0;
    CVideoSavePresetDlg dlg(&name, 2, &color);
    dlg.NameEdit()->setText("Evening show");
    dlg.OkButton()->click();
    // The rename comes first and fails, so no save follows it.
    EXPECT_EQ(presets.calls, QStringList{"rename 2"});
    EXPECT_EQ(messages, QStringList{"保存失败。"});
}

TEST_F(PresetDialogsTest, SavePresetColourStateWritesBack) {
    presetSender.typeCode[0] = 35;
    QString name = "n";
    unsigned char color = 2;
    CVideoSavePresetDlg dlg(&name, 0, &color);
    ASSERT_TRUE(dlg.ColorBox()->isVisibleTo(&dlg));
    EXPECT_EQ(dlg.height(), 149);
    EXPECT_EQ(dlg.ColorBox()->checkState(), Qt::PartiallyChecked);
    // The stored values are not Qt's own: Qt numbers PartiallyChecked 1 and Checked 2, while here
    // checked is 1 and partial is 2, so a plain cast would swap them. The box starts partial, so
    // starting with Checked makes every step a real change of state.
    for (auto [state, value] :
         {std::pair{Qt::Checked, 1}, {Qt::Unchecked, 0}, {Qt::PartiallyChecked, 2}}) {
        dlg.ColorBox()->setCheckState(state);
        EXPECT_EQ(color, value);
    }
    dlg.NameEdit()->clear();
    dlg.OkButton()->click();
    EXPECT_EQ(messages, QStringList{"预置名不能为空。"});
    EXPECT_TRUE(presets.calls.isEmpty());
}

TEST_F(PresetDialogsTest, ProcessorSaveAsksBeforeOverwriting) {
    presetSender.v = true;
    presets.validPresets = {4};
    QString name;
    CVideoSavePresetDlg dlg(&name, 4, nullptr);
    // The name passed in is empty; preset 4 is stored, so its own name is shown.
    EXPECT_EQ(dlg.NameEdit()->text(), "P5");
    EXPECT_TRUE(dlg.Warning()->isVisibleTo(&dlg));
    answer = CMB_No;
    dlg.OkButton()->click();
    EXPECT_EQ(messages, QStringList{"是否覆盖预置场景？"});
    EXPECT_TRUE(presets.calls.isEmpty());
    dlg.SelectScene(5);
    EXPECT_EQ(dlg.NameEdit()->text(), "预置场景6");
    EXPECT_FALSE(dlg.Warning()->isVisibleTo(&dlg));
    {
        // The proposed name is one text in English too.
        fenxtest::CEnglishInterface english;
        ASSERT_TRUE(english.Loaded());
        // Going to the stored scene and back makes the dialog propose the name afresh, in the
        // language now in force.
        dlg.SelectScene(4);
        dlg.SelectScene(5);
        EXPECT_EQ(dlg.NameEdit()->text(), "Preset scene 6");
    }
    dlg.SelectScene(4);
    dlg.SelectScene(5);
    EXPECT_EQ(dlg.NameEdit()->text(), "预置场景6");
    dlg.OkButton()->click();
    // The answer is still No, so these calls also prove that a free scene is saved without the
    // overwrite question.
    EXPECT_EQ(presets.calls, (QStringList{"save 5", "color 5 0", "rename 5"}));
    EXPECT_EQ(presetSender.calls.count("saveParam"), 1);
}

TEST_F(PresetDialogsTest, RecallSizesByStoredPresetsAndLoadsOnClick) {
    {
        CVideoRecallPresetDlg none;
        EXPECT_EQ(none.size(), QSize(420, 51));
        EXPECT_TRUE(none.EmptyLabel()->isVisibleTo(&none));
    }
    presets.validPresets = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    {
        CVideoRecallPresetDlg all;
        EXPECT_EQ(all.size(), QSize(420, 268));
    }
    presets.validPresets = {1, 6, 9};
    CVideoRecallPresetDlg three;
    EXPECT_EQ(three.size(), QSize(420, 82));
    ASSERT_EQ(three.Buttons().size(), 3);
    // Buttons are packed without gaps for empty presets: the third belongs to preset 9, shown as
    // 10, and the second, clicked next, to preset 6.
    EXPECT_EQ(three.Buttons()[2]->toolTip(), "10-P");
    three.Buttons()[1]->click();
    EXPECT_EQ(presets.loaded, (QList<int>{0, 6}));
    ASSERT_EQ(host.refreshes.size(), 1);
    EXPECT_EQ(host.refreshes[0].mask, 0x14800u) << "side panel, main view and tree";
}

// No preset shown is said as it is: none stored, the sender offline, or
// its presets unread; in both languages, the text whole in the dialog.
TEST_F(PresetDialogsTest, RecallWithoutPresetsSaysWhy) {
    const struct {
        const char* name;
        bool offline;
        uint32_t unread;
        const char* text;
        const char* english;
    } cases[] = {
        {"none stored", false, 0, "不存在预置项。", "There are no presets."},
        {"offline", true, 0, "当前主控不在线。", "The current sender is not online."},
        {"unread", false, ISenderLogic::kUnreadPresets, "未能读取当前主控的预置项，请重新探测。",
         "The presets of the current sender could not be read; detect again."},
        {"offline and unread", true, ISenderLogic::kUnreadPresets, "当前主控不在线。",
         "The current sender is not online."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        presetSender.offline = c.offline ? QList<int>{0} : QList<int>{};
        presetSender.unread = c.unread;
        for (const bool english : {false, true}) {
            // Declared before the dialog, so the English texts outlast it within this round and
            // are dropped before the next.
            std::unique_ptr<fenxtest::CEnglishInterface> language;
            if (english) {
                language = std::make_unique<fenxtest::CEnglishInterface>();
                ASSERT_TRUE(language->Loaded());
            }
            CVideoRecallPresetDlg dlg;
            // The dialog must really be shown: isVisible() is false for a child of a hidden
            // window.
            dlg.show();
            EXPECT_EQ(dlg.size(), QSize(420, 51));
            EXPECT_EQ(dlg.EmptyLabel()->text(), english ? QString(c.english) : QString(c.text));
            EXPECT_TRUE(dlg.EmptyLabel()->isVisible());
            EXPECT_GE(dlg.EmptyLabel()->width(), dlg.EmptyLabel()->sizeHint().width())
                << "the text is cut";
        }
    }
    presetSender.offline.clear();
    presetSender.unread = 0;
}

// The eighth model keeps the colour too; processor mode counts 64 bytes,
// moves out-of-range numbers to 1, grows by 30 for its warning and passes
// the tick to the colour and rename calls.
TEST_F(PresetDialogsTest, SavePresetModelsLimitsAndProcessorColour) {
    presetSender.typeCode[0] = 73;
    QString name = "n";
    unsigned char color = 1;
    {
        CVideoSavePresetDlg dlg(&name, 0, &color);
        EXPECT_TRUE(dlg.ColorBox()->isVisibleTo(&dlg));
    }
    presetSender.typeCode[0] = 17;
    presetSender.v = true;
    presets.validPresets = {0};
    CVideoSavePresetDlg dlg(&name, 200, nullptr);
    EXPECT_EQ(dlg.NameEdit()->text(), "P1") << "preset 200 becomes 0";
    EXPECT_EQ(dlg.height(), 115 + 30);
    // Scene 3 is not stored, so the warning goes and the height falls back from 145 to 115.
    dlg.SelectScene(3);
    EXPECT_EQ(dlg.height(), 115);
    const QString fits(63, 'a');
    dlg.NameEdit()->setText(fits);
    dlg.NameEdit()->setText(QString(64, 'b'));
    EXPECT_EQ(dlg.NameEdit()->text(), fits);
    dlg.ColorBox()->setCheckState(Qt::Checked);
    dlg.OkButton()->click();
    EXPECT_EQ(presets.calls, (QStringList{"save 3", "color 3 1", "rename 3"}));
    EXPECT_EQ(presets.renamed[0], QByteArray(63, 'a'));
}

TEST_F(PresetDialogsTest, SceneSaveAutomaticNumberingWhenAllNumbersAreUsed) {
    presetSender.moreThan16 = true;
    presets.maxCount = 128;
    // All 128 numbers are taken, so automatic numbering has none left to give.
    presets.sceneCount = 128;
    CSceneSaveDlg dlg;
    EXPECT_TRUE(dlg.Warning()->isVisibleTo(&dlg));
    EXPECT_EQ(dlg.Warning()->text(), "预置场景编号已满");
    EXPECT_FALSE(dlg.ConfirmButton()->isEnabled());
    EXPECT_FALSE(dlg.NumberBox()->isVisibleTo(&dlg));
}

TEST_F(PresetDialogsTest, SceneSaveSendsANameCutOnACharacterBoundary) {
    presetSender.moreThan16 = true;
    presets.maxCount = 128;
    presets.sceneCount = 3;
    presets.screenGroup = 2;
    CSceneSaveDlg dlg;
    EXPECT_TRUE(dlg.ConfirmButton()->isEnabled());
    // One ASCII letter then 2-byte characters: a cut at 64 would split one.
    const QString name = "a" + QString(40, QChar(0x4E2D));
    dlg.NameEdit()->setText(name);
    dlg.ColorBox()->setChecked(true);
    dlg.ConfirmButton()->click();
    ASSERT_EQ(presets.namedSaves.size(), 1);
    const SVSavePresetScene& r = presets.namedSaves[0];
    EXPECT_EQ(r.groupIndex, 2);
    EXPECT_EQ(r.saveFlag, 1);
    // Takes all 64 raw bytes, since building from the pointer alone would stop at the first zero
    // and hide the end of the field.
    const QByteArray sent(r.name, 64);
    EXPECT_EQ(sent.at(63), '\0');
    // The name is 1 + 40 * 2 = 81 bytes in GBK. The first 63 are the letter and 31 whole
    // characters, which leaves byte 63 for the zero.
    const QByteArray gbk = QTextCodec::codecForName("GBK")->fromUnicode(name).left(63);
    EXPECT_EQ(sent.left(63), gbk);
    // Unlike the save-preset dialog, which ends with 1, this one still has result 0 after its save
    // went through.
    EXPECT_EQ(dlg.result(), 0);
}

TEST_F(PresetDialogsTest, SceneSaveNumberedDropsOutOfRangeScenesAndAsksToOverwrite) {
    presets.maxCount = 16;
    presets.validPresets = {0, 1, 2};
    presets.sceneNumbers = {{0, 0}, {1, 40}, {2, 2}};  // 40 is outside 0..15
    CSceneSaveDlg dlg;
    EXPECT_TRUE(dlg.EntryValid(0));
    EXPECT_FALSE(dlg.EntryValid(1));
    EXPECT_TRUE(dlg.EntryValid(2));
    // Position 1 reports scene 40 and is dropped, which leaves number 1 as the lowest free one; it
    // is selected and named with 2.
    EXPECT_EQ(dlg.Selected(), 1);
    EXPECT_EQ(dlg.NameEdit()->text(), "预置场景2");
    dlg.SelectEntry(2);
    EXPECT_TRUE(dlg.Warning()->isVisibleTo(&dlg));
    EXPECT_EQ(dlg.NameEdit()->text(), "P3");
    answer = CMB_No;
    dlg.ConfirmButton()->click();
    EXPECT_TRUE(presets.calls.isEmpty());
    answer = CMB_Yes;
    presets.saveResult = 5;
    dlg.ConfirmButton()->click();
    EXPECT_EQ(presets.calls, (QStringList{"save 2"}));  // the first failure ends it
    // The last message is compared because the overwrite questions were gathered before it.
    EXPECT_EQ(messages.last(), "保存失败！");
}

// A processor silent after the scene settings (which have no reply): both
// save dialogs say the save could not be confirmed, not that it failed or
// succeeded.
TEST_F(PresetDialogsTest, ASaveThatCouldNotBeConfirmedSaysSo) {
    presetSender.v = true;
    presets.saveResult = RC_SAVE_UNCONFIRMED;
    const QString unconfirmed = "写入后主控1没有应答，无法确认已保存。";
    {
        QString name;
        // No preset is stored, so no overwrite question joins the list and the one message is the
        // outcome of the save.
        CVideoSavePresetDlg dlg(&name, 5, nullptr);
        dlg.OkButton()->click();
        EXPECT_EQ(messages, QStringList{unconfirmed});
    }
    messages.clear();
    CSceneSaveDlg dlg;
    dlg.ConfirmButton()->click();
    EXPECT_EQ(messages, QStringList{unconfirmed});
    // Another failure beside it is a failure.
    messages.clear();
    // The save still answers unconfirmed. The rename is sent all the same, and its definite
    // failure decides the message.
    presets.renameResult = 5;
    QString name;
    CVideoSavePresetDlg failed(&name, 5, nullptr);
    failed.OkButton()->click();
    EXPECT_EQ(messages, QStringList{"保存失败。"});
}

}  // namespace
