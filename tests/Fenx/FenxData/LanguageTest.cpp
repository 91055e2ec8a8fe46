// Texts the data library shows or hands on: the Chinese source texts
// without a translator, their English with the program's translation.
#include <QPushButton>
#include <QStringList>

#include <functional>

#include "CustomMessageBox.h"
#include "InterfaceTexts.h"
#include "ProjectTestSupport.h"

namespace {

class DataTexts : public DataLibraryTest {
public:
    using DataLibraryTest::MakeTile;
    void SetUp() override {
        DataLibraryTest::SetUp();
        CCustomMessageBox::SetShowHook([this](CCustomMessageBox* box) {
            shown << box->Text();
            box->Answer(box->IsQuestion() ? CMB_No : CMB_Ok);
        });
        for (int i = 0; i < 3; ++i) P()->AddSender(new CSender);
    }
    void TearDown() override {
        CCustomMessageBox::SetShowHook(nullptr);
        DataLibraryTest::TearDown();
    }
    static CProjectData* P() { return GetProjectData(); }
    static CSender* S(int i) { return P()->GetSender(i); }
    // The text of the one box deleting sender `index` shows.
    QString DeleteText(int index) {
        shown.clear();
        P()->DeleteSender(index, true, true, false, nullptr);
        return shown.join("|");
    }
    QStringList shown;
};

struct SText {
    const char* what;
    std::function<QString(DataTexts&)> make;
    QString chinese;
    QString english;
};

const std::vector<SText>& Rows() {
    static const std::vector<SText> rows = {
        {"deleting a sender", [](DataTexts& t) { return t.DeleteText(2); },
         "您确定要删除选择的主控吗？", "Are you sure you want to delete the selected sender?"},
        {"deleting a sender with a locked port",
         [](DataTexts& t) {
             t.S(0)->GetPort(0)->m_portProject.GetTileSet()->AddTile(t.MakeTile(0, 0, 10, 10));
             t.S(0)->GetPort(1)->SetFlagLock(true);
             return t.DeleteText(0);
         },
         "主控存在输出口被锁住，您确定要删除选择的主控吗？",
         "The sender has locked output ports. Are you sure you want to delete the selected "
         "sender?"},
        {"deleting a sender another one backs up",
         [](DataTexts& t) {
             t.S(0)->GetPort(0)->m_portProject.GetTileSet()->AddTile(t.MakeTile(0, 0, 10, 10));
             t.S(1)->GetPort(0)->SetBeBackupDest(t.S(0)->GetId(), 0);
             return t.DeleteText(0);
         },
         "选择的主控存在备份主控，请先取消备份。",
         "The selected sender has a backup sender. Cancel the backup first."},
        {"deleting a backup sender",
         [](DataTexts& t) {
             t.S(1)->GetPort(0)->SetBeBackupDest(t.S(0)->GetId(), 0);
             return t.DeleteText(1);
         },
         "选择主控为备份主控，请先取消备份。",
         "The selected sender is a backup sender. Cancel the backup first."},
        {"port description", [](DataTexts& t) { return t.P()->GetPortDescription(1, 2); },
         "主控 2(Processor 2),输出口 3 ", "Sender 2(Processor 2), output port 3 "},
    };
    return rows;
}

void Expect(DataTexts& fixture, bool english) {
    for (const SText& row : Rows()) {
        SCOPED_TRACE(row.what);
        fixture.TearDown();
        fixture.SetUp();
        EXPECT_EQ(row.make(fixture).toStdString(),
                  (english ? row.english : row.chinese).toStdString());
    }
}

}  // namespace

TEST_F(DataTexts, ChineseSourcesWithoutTranslator) {
    Expect(*this, false);
}

TEST_F(DataTexts, EnglishWithTheProgramsTranslation) {
    fenxtest::CEnglishInterface english;
    ASSERT_TRUE(english.Loaded()) << "Language/Fenx_en.qm beside the test";
    Expect(*this, true);
}
