// The port brightness dialog offscreen against a sender logic that holds one
// sender's group table: rows and size by sender type, the port lists, values
// read back, and what a slider drag sends for each device family.
#include <QCheckBox>
#include <QLabel>
#include <QSlider>
#include <QTimer>

#include "ControlFixture.h"
#include "CustomComboBox.h"
#include "CustomSpinBox.h"
#include "PortBrightenessAdjDlg.h"

using namespace controltest;

namespace {

// Sender 0's groups, coefficients and switch, and the calls that change them.
class CGroupSenderLogic : public CFakeSenderLogic {
public:
    int ports = 20;
    uint32_t detectResult = 0;
    bool enabled = true;
    SHwPortGroupInfo table;
    QMap<int, uint16_t> groupBright;
    QMap<int, float> coef;
    QList<SSetPortGroupBright> brightSent;
    QList<QVector<float>> coefSent;

    // Puts the 1-based ports into the group's mask.
    void Own(int group, const QList<int>& list) {
        for (int port : list) table.groups[group].portMask[(port - 1) / 8] |= 1 << ((port - 1) % 8);
    }
    bool InGroup(int group, int p) const {
        return group >= 0 && group < 8 && p >= 0 && p < 256 &&
               (table.groups[group].portMask[p / 8] >> (p % 8)) & 1;
    }

    int GetPortCount(int) override { return ports; }
    uint32_t DetectOneSender(int i) override {
        calls << QString("DetectOneSender(%1)").arg(i);
        return detectResult;
    }
    bool GetPortGroupInfo(int, SHwPortGroupInfo& out) override {
        out = table;
        return true;
    }
    bool IsPortCheckedInGroup(int, int group, int port) override { return InGroup(group, port); }
    bool GetAllCheckedPort(int, unsigned char* flags) override {
        for (int p = 0; p < 160; ++p)
            for (int g = 0; g < 8; ++g)
                if (InGroup(g, p)) flags[p] = 1;
        return true;
    }
    float GetSenderPortBrightCoef(int, int port) override { return coef.value(port, 1.0f); }
    bool GetEnablePortBright(int) override { return enabled; }
    uint16_t GetPortGroupBright(int, int group) override { return groupBright.value(group); }
    uint32_t SetPortGroupBright(int, SSetPortGroupBright* bright) override {
        calls << "SetPortGroupBright";
        brightSent << *bright;
        return 0;
    }
    uint32_t SetPortBrightness(int, float* c, int count, bool save) override {
        calls << QString("SetPortBrightness(%1,%2)").arg(count).arg(save);
        coefSent << QVector<float>(c, c + count);
        return 0;
    }
    uint32_t enableResult = 0;
    uint32_t SetPortGroupEnable(int, SVSetPortGroupEnable* e) override {
        calls << QString("SetPortGroupEnable(%1)").arg(e->enable);
        if (enableResult == 0) enabled = e->enable != 0;
        return enableResult;
    }
};

class PortBrightness : public CControlFixture {
protected:
    void SetUp() override {
        CControlFixture::SetUp();
        control::g_pSenderLogic = &groups;
        AddSender()->SetPortCount(20);
        groups.At(0);
        Project().SetCurrentSender(0);
    }
    std::unique_ptr<CPortBrightenessAdjDlg> Open() {
        auto dlg = std::make_unique<CPortBrightenessAdjDlg>(nullptr);
        groups.calls.clear();
        return dlg;
    }
    CGroupSenderLogic groups;
};

// Masks of 1-based ports, with the text a reader of the row expects.
TEST(PortListText, JoinsRunsOfThreeOrMore) {
    const struct {
        QList<int> ports;
        int count;
        const char* text;
    } cases[] = {
        {{1, 2, 3, 4, 6, 7}, 20, "1-4, 6, 7"},
        {{1, 2, 3, 5, 6}, 20, "1-3, 5, 6"},
        {{18, 19, 20}, 20, "18-20"},
        {{18, 19, 20, 21}, 20, "18-20"},  // ports past the sender's count are left out
        {{19, 20}, 20, "19, 20"},
        {{19, 20, 21}, 20, "19, 20"},  // a run needs three ports within the count
        {{}, 20, ""},
    };
    for (const auto& c : cases) {
        unsigned char mask[32] = {};
        for (int port : c.ports) mask[(port - 1) / 8] |= 1 << ((port - 1) % 8);
        EXPECT_EQ(CPortBrightenessAdjDlg::PortListText(mask, c.count), QString(c.text));
    }
}

// Rows by the sender's type code and port count, and the height that follows.
TEST_F(PortBrightness, RowsAndSizeFollowTheSenderType) {
    const struct {
        uint32_t type;
        int ports;
        int rows;
    } cases[] = {
        {16, 20, 4}, {63, 20, 4}, {0x20017, 20, 5}, {0x20013, 7, 6}, {5, 7, 4}, {5, 20, 8},
    };
    for (const auto& c : cases) {
        groups.At(0).type = c.type;
        groups.ports = c.ports;
        auto dlg = Open();
        EXPECT_EQ(dlg->GetGroupCount(), c.rows) << c.type;
        EXPECT_EQ(dlg->size(), QSize(700, c.rows * 40 + 50)) << c.type;
        EXPECT_TRUE(dlg->GetSlider(c.rows - 1));
        EXPECT_FALSE(dlg->GetSlider(c.rows));
    }
    groups.At(0).type = 16;
    EXPECT_EQ(Open()->size(), QSize(700, 210));
    groups.At(0).type = 5;
    groups.ports = 20;
    EXPECT_EQ(Open()->size(), QSize(700, 370));
}

TEST_F(PortBrightness, ShowsPortListsAndNames) {
    groups.Own(0, {1, 2, 3, 4, 6, 7});
    groups.Own(1, {9, 10, 11, 13, 14});
    groups.table.groups[1].groupName = "Left";
    auto dlg = Open();
    EXPECT_EQ(dlg->GetPortLabel(0)->text(), "1-4, 6, 7");
    EXPECT_EQ(dlg->GetPortLabel(1)->text(), "9-11, 13, 14");
    EXPECT_EQ(dlg->GetGroupButton(0)->text(), "Group 1");
    EXPECT_EQ(dlg->GetGroupButton(1)->text(), "Left");
    EXPECT_TRUE(dlg->GetSenderBox()->text().startsWith("1.("))
        << dlg->GetSenderBox()->text().toStdString();
    // Only rows that own a port in use can be changed.
    EXPECT_TRUE(dlg->GetSlider(0)->isEnabled());
    EXPECT_FALSE(dlg->GetSlider(2)->isEnabled());
    EXPECT_FALSE(dlg->GetValueBox(2)->isEnabled());
    EXPECT_TRUE(dlg->GetGroupButton(2)->isEnabled());
    EXPECT_TRUE(groups.calls.isEmpty()) << "opening sends nothing";
}

// A processor's group brightness in hundredths of a percent: 5000 reads as 50;
// every step sends unsaved, the release once more and then saves.
TEST_F(PortBrightness, ProcessorGroupBrightness) {
    groups.processorV = true;
    groups.Own(0, {1, 2});
    groups.groupBright[0] = 5000;
    auto dlg = Open();
    EXPECT_EQ(dlg->GetSlider(0)->value(), 50);
    EXPECT_EQ(dlg->GetValueBox(0)->value(), 50.0);
    EXPECT_FALSE(groups.calls.contains("DetectOneSender(0)"));
    dlg->GetSlider(0)->setValue(59);
    dlg->GetSlider(0)->setValue(60);
    emit dlg->GetSlider(0)->sliderReleased();
    EXPECT_EQ(groups.calls, QStringList({"SetPortGroupBright", "SetPortGroupBright",
                                         "SetPortGroupBright", "SaveParamToSender(0)"}));
    ASSERT_EQ(groups.brightSent.size(), 3);
    EXPECT_EQ(groups.brightSent[0].entries[0].bright, 5900);
    const SSetPortGroupBright& last = groups.brightSent[2];
    EXPECT_EQ(last.count, 8);
    EXPECT_EQ(last.entries[0].group, 0);
    EXPECT_EQ(last.entries[0].bright, 6000);
    EXPECT_EQ(last.entries[7].group, 7);
}

// Other senders get one coefficient per port: the group's ports take the
// value, ports in no group go back to 1, as many as the sender has ports.
TEST_F(PortBrightness, SenderCoefficientsPerPort) {
    groups.Own(0, {1, 2});
    groups.Own(2, {5, 6, 7});
    groups.coef[0] = 0.57f;
    groups.coef[1] = 0.57f;
    groups.coef[9] = 0.2f;  // in no group
    auto dlg = Open();
    EXPECT_EQ(dlg->GetSlider(0)->value(), 57);
    EXPECT_EQ(dlg->GetSlider(1)->value(), 100) << "a group without ports reads 1";
    dlg->GetSlider(2)->setValue(40);
    emit dlg->GetSlider(2)->sliderReleased();
    EXPECT_EQ(groups.calls, QStringList({"SetPortBrightness(20,0)", "SetPortBrightness(20,1)"}));
    const QVector<float>& c = groups.coefSent.last();
    ASSERT_EQ(c.size(), 20);
    for (int p : {4, 5, 6}) EXPECT_FLOAT_EQ(c[p], 0.4f) << p;
    EXPECT_FLOAT_EQ(c[0], 0.57f);
    EXPECT_FLOAT_EQ(c[9], 1.0f);
    EXPECT_FLOAT_EQ(c[19], 1.0f);
}

TEST_F(PortBrightness, SwitchOffDisablesRowsAndTheBoxTurnsItOn) {
    groups.processorV = true;
    groups.enabled = false;
    groups.Own(0, {1});
    auto dlg = Open();
    EXPECT_FALSE(dlg->GetEnableBox()->isHidden());
    EXPECT_FALSE(dlg->GetEnableBox()->isChecked());
    EXPECT_FALSE(dlg->GetSlider(0)->isEnabled());
    EXPECT_FALSE(dlg->GetGroupButton(0)->isEnabled());
    dlg->GetEnableBox()->click();
    EXPECT_EQ(groups.calls, QStringList({"SetPortGroupEnable(1)"}));
    EXPECT_TRUE(dlg->GetEnableBox()->isChecked());
    EXPECT_TRUE(dlg->GetSlider(0)->isEnabled());
    EXPECT_FALSE(dlg->GetSlider(1)->isEnabled());
}

TEST_F(PortBrightness, FailedDetectionEndsTheRunAtOnce) {
    groups.detectResult = 0x1234;
    auto dlg = Open();
    // A dialog that stayed would block here; the guard closes it after a while.
    QTimer::singleShot(2000, dlg.get(), [&] { dlg->done(99); });
    EXPECT_EQ(dlg->exec(), int(QDialog::Rejected));
    dlg->GetSlider(0)->setValue(30);
    EXPECT_TRUE(groups.calls.isEmpty()) << groups.calls.join(";").toStdString();
}

}  // namespace

TEST_F(PortBrightness, ARefusedSwitchIsReportedAndNotShownAsOn) {
    groups.processorV = true;
    groups.enabled = false;
    groups.Own(0, {1});
    groups.enableResult = 0xE0830999u;
    AnswerBoxesAndFileDialogs();
    auto dlg = Open();
    dlg->GetEnableBox()->click();
    EXPECT_EQ(groups.calls, QStringList({"SetPortGroupEnable(1)"}));
    EXPECT_FALSE(dlg->GetEnableBox()->isChecked());
    EXPECT_FALSE(dlg->GetSlider(0)->isEnabled());
    EXPECT_EQ(boxes, QStringList({"设置失败。"}));
}
