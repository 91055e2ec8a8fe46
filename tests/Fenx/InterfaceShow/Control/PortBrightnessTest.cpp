// The port brightness dialog offscreen against a sender logic that holds one
// sender's group table: rows and size by sender type, the port lists, values
// read back, and what a slider drag sends for each device family.
#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QSlider>
#include <QTimer>

#include "ControlFixture.h"
#include "CustomComboBox.h"
#include "CustomSpinBox.h"
#include "PortBrightenessAdjDlg.h"
#include "RenameDlg.h"
#include "SelectPortDlg.h"
#include <QLineEdit>
#include <QMenu>
#include <cstring>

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
    QList<SSetPortGroupName> namesSent;
    QList<SSetPortGroupSelectPort> flagsSent;
    QList<SHwPortGroupInfo> tablesSent;
    uint32_t SetPortGroupName(int, SSetPortGroupName* names) override {
        calls << "SetPortGroupName";
        namesSent << *names;
        return 0;
    }
    uint32_t SetPortGroupPortFlag(int, SSetPortGroupSelectPort* flags) override {
        calls << "SetPortGroupPortFlag";
        flagsSent << *flags;
        return 0;
    }
    uint32_t SetPortGroupInfo(int, const SHwPortGroupInfo& info) override {
        calls << "SetPortGroupInfo";
        tablesSent << info;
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

// The sender selector: off with one sender in the project; with two, an
// entry switches to its sender after saving the one being left.
TEST_F(PortBrightness, SenderMenuSavesTheLeftSenderFirst) {
    MakeTree();
    Select({Node(EnAllProcessorNode, 0)});
    Project().SetCurrentSender(0);
    EXPECT_FALSE(Open()->GetSenderBox()->isEnabled()) << "one sender";
    AddSender()->SetPortCount(20);
    groups.At(1);
    tree->RefreshWindow();
    Select({Node(EnAllProcessorNode, 0)});
    Project().SetCurrentSender(0);
    auto dlg = Open();
    EXPECT_TRUE(dlg->GetSenderBox()->isEnabled());
    ASSERT_NE(dlg->GetSenderMenu(), nullptr);
    ASSERT_EQ(dlg->GetSenderMenu()->actions().size(), 2);
    dlg->GetSenderMenu()->actions()[1]->trigger();
    EXPECT_EQ(groups.calls, QStringList({"SetPortBrightness(20,1)", "DetectOneSender(1)"}));
    EXPECT_EQ(dlg->GetSenderIndex(), 1);
    EXPECT_TRUE(dlg->GetSenderBox()->text().startsWith("2."))
        << dlg->GetSenderBox()->text().toStdString();
}

// A port owned by a group beyond the rows (four rows for type 16) keeps its
// coefficient: only ports in none of the eight groups go back to 1.
TEST_F(PortBrightness, PortsOfGroupsBeyondTheRowsKeepTheirCoefficients) {
    groups.At(0).type = 16;
    groups.Own(0, {1});
    groups.Own(5, {3});
    groups.coef[2] = 0.3f;
    auto dlg = Open();
    ASSERT_EQ(dlg->GetGroupCount(), 4);
    dlg->GetSlider(0)->setValue(40);
    ASSERT_FALSE(groups.coefSent.isEmpty());
    EXPECT_FLOAT_EQ(groups.coefSent.last()[0], 0.4f);
    EXPECT_FLOAT_EQ(groups.coefSent.last()[2], 0.3f);
    EXPECT_FLOAT_EQ(groups.coefSent.last()[3], 1.0f);
}

// A port list too long for its row is elided, the whole list its tool tip.
TEST_F(PortBrightness, ALongPortListHasItsWholeTextAsToolTip) {
    groups.ports = 40;
    Project().GetSender(0)->SetPortCount(40);
    QList<int> odd;
    QStringList text;
    for (int port = 1; port <= 39; port += 2) {
        odd << port;
        text << QString::number(port);
    }
    groups.Own(0, odd);
    groups.Own(1, {2, 4});
    auto dlg = Open();
    EXPECT_NE(dlg->GetPortLabel(0)->text(), text.join(", "));
    EXPECT_EQ(dlg->GetPortLabel(0)->toolTip(), text.join(", "));
    EXPECT_EQ(dlg->GetPortLabel(1)->text(), "2, 4");
    EXPECT_TRUE(dlg->GetPortLabel(1)->toolTip().isEmpty());
}

// Renaming a group from its menu: a processor gets the GBK name record, a
// sender the whole table; the same name sends nothing.
TEST_F(PortBrightness, RenamingAGroup) {
    QString answer = QString::fromUtf8("右边");
    QStringList seen;
    control::SetDialogRunner([&](QDialog* d) {
        auto* rename = qobject_cast<CRenameDlg*>(d);
        if (!rename) return int(QDialog::Rejected);
        seen << rename->windowTitle() << rename->getEditString();
        rename->GetEdit()->setText(answer);
        return int(QDialog::Accepted);
    });
    groups.table.groups[1].groupName = "Left";
    for (bool v : {true, false}) {
        SCOPED_TRACE(v);
        groups.processorV = v;
        seen.clear();
        auto dlg = Open();
        dlg->GetGroupMenu(1)->actions()[0]->trigger();
        EXPECT_EQ(
            seen,
            (QStringList{QCoreApplication::translate("CPortBrightenessAdjDlg", "重命名"), "Left"}));
        EXPECT_EQ(dlg->GetGroupButton(1)->text(), answer);
        if (v) {
            ASSERT_EQ(groups.calls, QStringList{"SetPortGroupName"});
            const SSetPortGroupName& n = groups.namesSent.last();
            EXPECT_EQ(n.count, 1);
            EXPECT_EQ(n.entries[0].group, 1);
            const uint8_t want[32] = {211, 210, 177, 223};
            EXPECT_EQ(std::memcmp(n.entries[0].name, want, 32), 0);
        } else {
            ASSERT_EQ(groups.calls, QStringList{"SetPortGroupInfo"});
            EXPECT_EQ(groups.tablesSent.last().groups[1].groupName, answer);
            EXPECT_EQ(groups.tablesSent.last().groups[0].groupName, QString());
        }
        groups.calls.clear();
        answer = "Left";
        dlg->GetGroupMenu(1)->actions()[0]->trigger();
        EXPECT_TRUE(groups.calls.isEmpty()) << "the same name";
        answer = QString::fromUtf8("右边");
    }
}

// Choosing a group's ports: the dialog gets the group's mask and the taken
// ports; on OK a processor gets the one-group record, a sender the table.
TEST_F(PortBrightness, ChoosingAGroupsPorts) {
    groups.Own(2, {5, 6});
    control::SetDialogRunner([&](QDialog* d) {
        return qobject_cast<CSelectPortDlg*>(d) ? int(QDialog::Accepted) : int(QDialog::Rejected);
    });
    for (bool v : {true, false}) {
        SCOPED_TRACE(v);
        groups.processorV = v;
        auto dlg = Open();
        dlg->GetGroupMenu(2)->actions()[1]->trigger();
        if (v) {
            ASSERT_EQ(groups.calls, QStringList{"SetPortGroupPortFlag"});
            const SSetPortGroupSelectPort& f = groups.flagsSent.last();
            EXPECT_EQ(f.count, 1);
            EXPECT_EQ(f.entries[0].group, 2);
            EXPECT_EQ(f.entries[0].flags[0], 0x30);
        } else {
            ASSERT_EQ(groups.calls, QStringList{"SetPortGroupInfo"});
            EXPECT_EQ(groups.tablesSent.last().groups[2].portMask[0], 0x30);
        }
        EXPECT_EQ(dlg->GetPortLabel(2)->text(), "5, 6");
    }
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

// A processor's 50.5 % (5050) rounds half away from zero on the slider: 51,
// and so does 2.5 % (250): 3. The stored brightness follows the slider.
TEST_F(PortBrightness, HalfPercentsReadBackRoundAwayFromZero) {
    groups.processorV = true;
    groups.Own(0, {1});
    groups.Own(1, {2});
    groups.groupBright[0] = 5050;
    groups.groupBright[1] = 250;
    auto dlg = Open();
    EXPECT_EQ(dlg->GetSlider(0)->value(), 51);
    EXPECT_EQ(dlg->GetSlider(1)->value(), 3);
    EXPECT_EQ(dlg->GetValueBox(0)->value(), 51.0);
    EXPECT_EQ(dlg->GetValueBox(0)->text(), "51%");
    emit dlg->GetSlider(2)->sliderReleased();
    ASSERT_FALSE(groups.brightSent.isEmpty());
    EXPECT_EQ(groups.brightSent.last().entries[0].bright, 5100);
    EXPECT_EQ(groups.brightSent.last().entries[1].bright, 300);
}

// Typing in a value box moves the slider, which sends unsaved; finishing the
// edit sends once more and saves.
TEST_F(PortBrightness, FinishingAnEditSendsSaved) {
    groups.processorV = true;
    groups.Own(0, {1});
    auto dlg = Open();
    dlg->GetValueBox(0)->setValue(45);
    EXPECT_EQ(dlg->GetSlider(0)->value(), 45);
    EXPECT_EQ(groups.calls, QStringList{"SetPortGroupBright"});
    emit dlg->GetValueBox(0)->editingFinished();
    EXPECT_EQ(groups.calls,
              QStringList({"SetPortGroupBright", "SetPortGroupBright", "SaveParamToSender(0)"}));
    EXPECT_EQ(groups.brightSent.last().entries[0].bright, 4500);
    // A sender that is not a processor gets its coefficients with save.
    groups.processorV = false;
    auto other = Open();
    other->GetValueBox(0)->setValue(30);
    emit other->GetValueBox(0)->editingFinished();
    EXPECT_EQ(groups.calls, QStringList({"SetPortBrightness(20,0)", "SetPortBrightness(20,1)"}));
    EXPECT_FLOAT_EQ(groups.coefSent.last()[0], 0.3f);
}
