// The cabinet information dialog: which cabinets a scope takes, how types
// are told apart (custom cabinets by size), and the seven fields worked out
// by hand from the types' records.
#include <QLineEdit>

#include "CabinetInfoDlg.h"
#include "ConstantData.h"
#include "ToolBarFixture.h"

using namespace layouttest;

namespace {

class CabinetInfo : public CToolBarFixture {
protected:
    static QString T(const char* text) { return Tr("CCabinetInfoDlg", text); }
    // A cabinet of a type on a port of the current sender.
    CTile* Cabinet(CSender* s, int port, int x, int w, int h, const SMD5& type,
                   bool selected = false) {
        CTile* t = AddTile(s, port, x, 0, w, h, selected);
        t->SetType(type);
        return t;
    }
    // The library type with its cabinet record.
    CProduct* Typed(const QString& name, char type, const SHwCabinetInfo& info) {
        CProduct* p = AddProduct(name, type, 9000 + type, QSize(info.width, info.height));
        rcv.infos[p->GetParamPath()] = info;
        return p;
    }
    static QStringList Texts(const CCabinetInfoDlg& dlg) {
        QStringList out;
        for (QLineEdit* e : dlg.Fields()) out << e->text();
        return out;
    }
    const QString dash = " - ";
};

TEST_F(CabinetInfo, NothingInScopeShowsDashesInEveryField) {
    CSender* s = Open();
    Cabinet(s, 0, 0, 64, 64, MD5_CUSTOM);  // on the port but not selected
    CCabinetInfoDlg selected(-1, nullptr);
    EXPECT_EQ(selected.windowTitle(), T("箱体信息"));
    EXPECT_EQ(selected.size(), QSize(381, 325));
    EXPECT_EQ(selected.GetTotalCount(), 0);
    EXPECT_EQ(Texts(selected), QStringList(QVector<QString>(7, dash).toList()));
    CCabinetInfoDlg none(-2, nullptr);
    EXPECT_EQ(Texts(none), QStringList(QVector<QString>(7, dash).toList()));
    // Count, size, voltage, power and weight are shown disabled; type and
    // resolution stay enabled for their tool tips, but cannot be typed in.
    const QList<QLineEdit*> f = selected.Fields();
    for (int i : {0, 3, 4, 5, 6}) EXPECT_FALSE(f[i]->isEnabled()) << i;
    for (int i : {1, 2}) EXPECT_TRUE(f[i]->isEnabled() && f[i]->isReadOnly()) << i;
}

TEST_F(CabinetInfo, TenCabinetsOfOneTypeAddUpPowerAndWeight) {
    CSender* s = Open();
    Typed("P10", 'a', {64, 64, 1.5f, 40.0f, 500.0f, 250.0f, 4.2f, 5.0f});
    for (int i = 0; i < 10; ++i) Cabinet(s, 0, i * 64, 64, 64, Type('a'), i < 3);
    CCabinetInfoDlg port(0, nullptr);
    EXPECT_EQ(Texts(port), (QStringList{"10", "P10", "64 × 64", "500.00mm × 250.00mm",
                                        "4.20V ~ 5.00V", "400.00W", "15.00Kg"}));
    EXPECT_EQ(port.Fields()[1]->toolTip(), QString("P10"));
    // Only the three selected ones.
    CCabinetInfoDlg selected(-1, nullptr);
    EXPECT_EQ(Texts(selected)[0], QString("3"));
    EXPECT_EQ(Texts(selected)[5], QString("120.00W"));
    EXPECT_EQ(Texts(selected)[6], QString("4.50Kg"));
}

TEST_F(CabinetInfo, TwoTypesListBothAndLeaveTheVoltageOpen) {
    CSender* s = Open();
    Typed("A", 'a', {64, 64, 1.0f, 10.0f, 500.0f, 500.0f, 4.0f, 5.0f});
    Typed("B", 'b', {128, 128, 2.0f, 30.0f, 500.0f, 500.0f, 4.0f, 5.0f});
    Cabinet(s, 0, 0, 64, 64, Type('a'));
    Cabinet(s, 0, 64, 128, 128, Type('b'));
    Cabinet(s, 0, 192, 64, 64, Type('a'));
    CCabinetInfoDlg dlg(0, nullptr);
    // 2 x 10 W + 30 W; 2 x 1 kg + 2 kg; the two types share their size.
    EXPECT_EQ(Texts(dlg), (QStringList{"3", T("多种类型 (") + "1.A; 2.B; )", "64×64; 128×128; ",
                                       "500.00mm × 500.00mm", dash, "50.00W", "4.00Kg"}));
    EXPECT_EQ(dlg.Fields()[1]->toolTip(), QString("1.A(64×64)\r\n2.B(128×128)"));
    EXPECT_EQ(dlg.Fields()[2]->toolTip(), QString("64×64; 128×128; "));
    ASSERT_EQ(dlg.GetTypeList().size(), 2);
    EXPECT_EQ(dlg.GetTypeList()[0].count, 2);
}

// The limits of each field: a voltage with one end at 0, a power per
// cabinet above 2^31 and a weight of exactly 2^31 on one type; two types
// whose voltages differ leave the size open.
TEST_F(CabinetInfo, ValuesAtAndPastTheirLimits) {
    CSender* s = Open();
    Typed("P", 'a', {64, 64, 2147483648.0f, 3.0e9f, 500.0f, 250.0f, 4.2f, 0.0f});
    Cabinet(s, 0, 0, 64, 64, Type('a'));
    {
        CCabinetInfoDlg dlg(0, nullptr);
        EXPECT_EQ(Texts(dlg), (QStringList{"1", "P", "64 × 64", "500.00mm × 250.00mm", dash, dash,
                                           "2147483648.00Kg"}));
    }
    Typed("B", 'b', {64, 64, 1.0f, 10.0f, 500.0f, 500.0f, 4.0f, 5.0f});
    Typed("C", 'c', {64, 64, 1.0f, 10.0f, 500.0f, 500.0f, 4.0f, 6.0f});
    s->SetRecentPortIndex(1);
    Cabinet(s, 1, 0, 64, 64, Type('b'));
    Cabinet(s, 1, 64, 64, 64, Type('c'));
    CCabinetInfoDlg dlg(1, nullptr);
    const QStringList texts = Texts(dlg);
    ASSERT_EQ(texts.size(), 7);
    EXPECT_EQ(texts.mid(3), (QStringList{dash, dash, "20.00W", "2.00Kg"}));
}

TEST_F(CabinetInfo, CustomCabinetsAreToldApartBySize) {
    CSender* s = Open();
    Cabinet(s, 0, 0, 64, 64, MD5_CUSTOM);
    Cabinet(s, 0, 64, 128, 128, MD5_CUSTOM);
    Cabinet(s, 0, 192, 64, 64, MD5_CUSTOM);
    CCabinetInfoDlg dlg(0, nullptr);
    const QString custom = T("自定义");
    EXPECT_EQ(Texts(dlg),
              (QStringList{"3", T("多种类型 (") + "1." + custom + "; 2." + custom + "; )",
                           "64×64; 128×128; ", dash, dash, dash, dash}));
    ASSERT_EQ(dlg.GetTypeList().size(), 2);
    EXPECT_EQ(dlg.GetTypeList()[0].count, 2);
    EXPECT_EQ(dlg.GetTypeList()[1].count, 1);
    EXPECT_EQ(dlg.GetTypeList()[0].typeId, MD5_CUSTOM);
}

// Cabinets without a type are entered as custom: three of 64 x 64 are one
// entry of three, not three entries.
TEST_F(CabinetInfo, CabinetsWithoutATypeCountAsCustom) {
    CSender* s = Open();
    for (int i = 0; i < 3; ++i) Cabinet(s, 0, i * 64, 64, 64, MD5_NULL);
    CCabinetInfoDlg dlg(0, nullptr);
    ASSERT_EQ(dlg.GetTypeList().size(), 1);
    EXPECT_EQ(dlg.GetTypeList()[0].typeId, MD5_CUSTOM);
    EXPECT_EQ(dlg.GetTypeList()[0].count, 3);
    EXPECT_EQ(Texts(dlg), (QStringList{"3", T("自定义"), "64 × 64", dash, dash, dash, dash}));
}

// After a library type of 64 x 64, the first custom 64 x 64 cabinet gets an
// entry of its own; the next ones are counted into the first entry of their
// size, the library type's.
TEST_F(CabinetInfo, LaterCustomCabinetsJoinTheFirstEntryOfTheirSize) {
    CSender* s = Open();
    Typed("Lib", 'a', {64, 64, 1.0f, 10.0f, 0, 0, 0, 0});
    Cabinet(s, 0, 0, 64, 64, Type('a'));
    for (int i = 1; i <= 3; ++i) Cabinet(s, 0, i * 64, 64, 64, MD5_CUSTOM);
    CCabinetInfoDlg dlg(0, nullptr);
    ASSERT_EQ(dlg.GetTypeList().size(), 2);
    EXPECT_EQ(dlg.GetTypeList()[0].name, QString("Lib"));
    EXPECT_EQ(dlg.GetTypeList()[0].count, 3);
    EXPECT_EQ(dlg.GetTypeList()[1].name, T("自定义"));
    EXPECT_EQ(dlg.GetTypeList()[1].count, 1);
}

TEST_F(CabinetInfo, ATypeKnownOnlyToTheProjectIsNamedByItsFile) {
    CSender* s = Open();
    AddEntry("OnlyHere", 'c');
    rcv.infos[CConstantData::GetProjectParamFileTemp() + "OnlyHere.rcvbp"] = {
        32, 16, 0.5f, 8.0f, 320.0f, 160.0f, 3.5f, 5.5f};
    // A type neither the library nor the project knows keeps the cabinet's
    // own size.
    Cabinet(s, 1, 0, 40, 20, Type('d'));
    Cabinet(s, 0, 0, 32, 16, Type('c'));
    Cabinet(s, 0, 32, 32, 16, Type('c'));
    CCabinetInfoDlg port(0, nullptr);
    EXPECT_EQ(Texts(port), (QStringList{"2", "OnlyHere", "32 × 16", "320.00mm × 160.00mm",
                                        "3.50V ~ 5.50V", "16.00W", "1.00Kg"}));
    // Every port of the sender.
    CCabinetInfoDlg sender(255, nullptr);
    ASSERT_EQ(sender.GetTypeList().size(), 2);
    EXPECT_EQ(sender.GetTotalCount(), 3);
    EXPECT_EQ(sender.GetTypeList()[1].width, 40);
    EXPECT_EQ(sender.GetTypeList()[1].height, 20);
    EXPECT_EQ(Texts(sender)[3], dash);  // the second type has no size
}

// A project entry whose name would lead out of the project's folder names
// no file: its record is not read.
TEST_F(CabinetInfo, AnEntryNameOutsideTheProjectFolderReadsNoFile) {
    CSender* s = Open();
    AddEntry("../Out", 'e', false);
    rcv.infos[CConstantData::GetProjectParamFileTemp() + "../Out.rcvbp"] = {
        32, 16, 0.5f, 8.0f, 320.0f, 160.0f, 3.5f, 5.5f};
    Cabinet(s, 0, 0, 10, 10, Type('e'));
    CCabinetInfoDlg dlg(0, nullptr);
    EXPECT_EQ(Texts(dlg), (QStringList{"1", "../Out", "10 × 10", dash, dash, dash, dash}));
}

}  // namespace
