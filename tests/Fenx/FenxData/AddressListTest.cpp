// Recent projects, "SpecifiedIPs.txt" and the address checks.
#include <gtest/gtest.h>

#include <vector>

#include <QHostAddress>

#include "ConfigData.h"
#include "ConstantData.h"
#include "FenxData.h"
#include "RuntimeData.h"
#include "SettingsTestUtil.h"

using namespace settingstest;

namespace {

// The folder and file name are joined without a separator, so SysConfigDir() has to end in one.
// The cases that use the program's global settings expect their saves at this same path.
QString IpFile() {
    return SysConfigDir() + "SpecifiedIPs.txt";
}

unsigned Number(const char* dotted) {
    return QHostAddress(QString(dotted)).toIPv4Address();
}

// Returns the entries in their present order, each as "address(name)" with empty brackets when
// there is no name.
QStringList List(const CConfigData& c) {
    QStringList out;
    return c.GetSpecifiedIPs(out);
}

}  // namespace

TEST(RecentProjects, KeepsTheLastFiveAndMovesARepeat) {
    const QString xml = SysConfigDir() + "SystemConfig.xml";
    CConfigData config;
    config.Load(xml);
    QStringList paths;
    for (int i = 0; i < 6; ++i) {
        paths << Home() + QString("/p%1.prj").arg(i);
        // The file has to exist: looking up a record whose file is gone removes the record, as the
        // p3 step below relies on.
        Put(paths.last(), "p");
        config.AddProjectRecord(paths.last());
    }
    // Six paths went into a list of five, so the oldest, p0, fell out and p1 to p5 moved down to
    // the indexes 0 to 4.
    EXPECT_EQ(config.GetProjectRecordCount(), 5);
    EXPECT_EQ(config.GetProjectRecordPath(0), paths[1]);
    EXPECT_EQ(config.GetProjectRecordPath(4), paths[5]);

    // With the file gone, its reappearance would betray a save. The repeat turns the order p1 p2
    // p3 p4 p5 into p1 p3 p4 p5 p2.
    QFile::remove(xml);
    config.AddProjectRecord(paths[2]);  // moves to the end, writes nothing
    EXPECT_FALSE(QFileInfo::exists(xml));
    EXPECT_EQ(config.GetProjectRecordPath(4), paths[2]);
    EXPECT_EQ(config.GetProjectRecordPath(0), paths[1]);
    EXPECT_EQ(config.GetProjectRecordFileName(4), "p2.prj");

    // The latest-project path is not recorded. A count of 5 alone can't show that, as a full list
    // stays at 5; the next step does. Had the path been added, p1 would have dropped out and p3
    // would sit at 0 instead of 1.
    config.AddProjectRecord(CConstantData::GetLatestProjectDir());
    EXPECT_EQ(config.GetProjectRecordCount(), 5);

    // The lookup itself changes the list: the first call for index 1 finds p3 missing, returns an
    // empty path and drops the record, so the same index gives p4 the next time. The order of
    // these lines therefore matters.
    QFile::remove(paths[3]);
    EXPECT_EQ(config.GetProjectRecordPath(1), "");  // p3 sits at 1 after the move
    EXPECT_EQ(config.GetProjectRecordCount(), 4);
    EXPECT_EQ(config.GetProjectRecordPath(1), paths[4]);
    EXPECT_EQ(config.GetProjectRecordPath(-1), "");
    EXPECT_EQ(config.GetProjectRecordPath(9), "");
}

TEST(RecentProjects, FileNameFromPath) {
    struct Row {
        QString path, name;
    } rows[] = {
        {"D:\\projects\\hall.prj", "hall.prj"},
        {"/home/u/hall.prj", "hall.prj"},
        {"hall.prj", "hall.prj"},
        {"C:/data\\set/hall.prj", "set/hall.prj"},  // the last backslash wins
        {"", ""},
    };
    for (Row& r : rows) {
        // The call rewrites its argument as well as returning the name, so it works on a copy and
        // the row keeps the full path for the failure message.
        QString path = r.path;
        EXPECT_EQ(CConfigData::FilePathToFileName(path), r.name) << r.path.toStdString();
        EXPECT_EQ(path, r.name);
    }
}

TEST(SpecifiedAddresses, FileIsReadCheckedAndSortedByAddress) {
    Put(IpFile(),
        "192.0.2.20,Hall A\n192.0.2.3\n192.0.2.20,Copy\n,192.0.2.5\n192.0.2.0,x\n0.1.2.3\ntext\n"
        "192.0.2.255,y\n127.0.0.1,self\n255.255.255.255\n198.51.100.4,Hall A, left\n"
        "192.0.2.9,a(b)c\n10.0.0.7,\r\n192.0.2.100,\xe5\x8c\x97\xe5\x8e\x85\n");
    CConfigData config;
    EXPECT_TRUE(config.LoadSpecifiedIP(IpFile()));
    EXPECT_EQ(List(config),
              QStringList({"10.0.0.7()", "192.0.2.3()", "192.0.2.9(a(b)c)", "192.0.2.20(Hall A)",
                           QString::fromUtf8("192.0.2.100(北厅)"), "198.51.100.4(Hall A, left)"}));
    // An entry without a name is shown under a made-up one, "IP" and the last octet, while
    // GetSpecifiedIPOriginal leaves the brackets empty.
    EXPECT_EQ(config.GetSpecifiedIPWithName(1), "192.0.2.3(IP3)");
    EXPECT_EQ(config.GetSpecifiedIPWithName(3), "192.0.2.20(Hall A)");
    EXPECT_EQ(config.GetSpecifiedIPWithName(6), "");
    EXPECT_EQ(config.GetSpecifiedIPOriginal(1), "192.0.2.3()");

    config.AddSpecifiedIP("192.0.2.1", "new");  // appended unchecked, unsorted
    EXPECT_EQ(List(config).last(), "192.0.2.1(new)");
    config.SpecifiedIPsSave();
    // A name holding ")" is written back whole.
    EXPECT_EQ(Get(IpFile()), QByteArray("10.0.0.7,\n192.0.2.1,new\n192.0.2.3,\n192.0.2.9,a(b)c\n"
                                        "192.0.2.20,Hall A\n192.0.2.100,\xe5\x8c\x97\xe5\x8e\x85\n"
                                        "198.51.100.4,Hall A, left\n"));
    CConfigData again;
    EXPECT_TRUE(again.LoadSpecifiedIP(IpFile()));
    EXPECT_EQ(List(again), List(config));

    CConfigData none;
    EXPECT_FALSE(none.LoadSpecifiedIP(Home() + "/missing/SpecifiedIPs.txt"));
    EXPECT_TRUE(List(none).isEmpty());
}

TEST(SpecifiedAddresses, EditingAndAddressWords) {
    CConfigData config;
    config.LoadSpecifiedIP(IpFile());  // missing: the path is still kept
    config.AddSpecifiedIP("192.0.2.7", "x");
    config.AddSpecifiedIP("192.0.2.8", "");
    unsigned words[4] = {0, 0, 0, 0};
    // A null array asks for the count alone.
    EXPECT_EQ(config.GetSpecifiedIPDWORD(nullptr), 2);
    EXPECT_EQ(config.GetSpecifiedIPDWORD(words), 2);
    EXPECT_EQ(words[0], 0x070200C0u);  // first octet in the least significant byte
    EXPECT_EQ(words[1], 0x080200C0u);
    EXPECT_EQ(words[2], 0u);
    // This check takes the form Number() gives. The list's own word for the same address,
    // 0x080200C0, is a different address here and is not found.
    EXPECT_TRUE(config.IsIPExistInList(Number("192.0.2.8")));
    EXPECT_FALSE(config.IsIPExistInList(0x080200C0u));

    // Callers keep room for 256 words: a longer list (a hand-edited file)
    // once wrote past their array.
    CConfigData many;
    // 250 addresses per third octet keep the last octet within 1 to 250. For i = 255 that gives
    // 255 / 250 = 1 and 255 % 250 + 1 = 6, so 10.0.1.6.
    for (int i = 0; i < 300; ++i)
        many.AddSpecifiedIP(QString("10.0.%1.%2").arg(i / 250).arg(i % 250 + 1), "");
    // One word more than the limit, filled with a marker: room[256] must still hold it after the
    // call.
    std::vector<unsigned> room(257, 0xDEADBEEFu);
    EXPECT_EQ(many.GetSpecifiedIPDWORD(room.data()), 256);
    EXPECT_EQ(many.GetSpecifiedIPDWORD(nullptr), 256);
    EXPECT_EQ(room[0], 0x0100000Au);    // 10.0.0.1
    EXPECT_EQ(room[255], 0x0601000Au);  // entry 255 is 10.0.1.6
    EXPECT_EQ(room[256], 0xDEADBEEFu);

    QList<unsigned> found{0x080200C0u, 0x01020304u};
    QList<unsigned> unconnected{99};
    config.GetAllUnconnectedIPs(found, unconnected);
    EXPECT_EQ(unconnected, QList<unsigned>({0x070200C0u}));

    config.ExchangeSpecifiedIPs(0, 1);
    EXPECT_EQ(config.GetSpecifiedIPOriginal(0), "192.0.2.8()");
    config.ExchangeSpecifiedIPs(0, 5);  // refused
    EXPECT_EQ(config.GetSpecifiedIPOriginal(0), "192.0.2.8()");
    config.SetSpecifiedIPWithIndex(0, "192.0.2.50", "renamed");  // saves, sorted
    EXPECT_EQ(Get(IpFile()), QByteArray("192.0.2.7,x\n192.0.2.50,renamed\n"));
    config.SetSpecifiedIPWithIndex(7, "192.0.2.51", "no");
    // Unlike IsIPExistInList, this takes the word with the first octet lowest.
    config.DeleteSpecifiedIPByIP(0x070200C0u);
    EXPECT_EQ(List(config), QStringList({"192.0.2.50(renamed)"}));
    config.DeleteSpecifiedIP(3);
    config.DeleteSpecifiedIP(0);
    EXPECT_TRUE(List(config).isEmpty());
    config.AddSpecifiedIP("192.0.2.60", "");
    config.DeleteAllSpecifiedIPs();
    EXPECT_TRUE(List(config).isEmpty());

    struct Row {
        QStringList a, b;
        bool changed;
    } rows[] = {
        {{"a", "b"}, {"b", "a"}, false},
        {{"a", "a"}, {"a", "b"}, false},
        {{"a"}, {"a", "b"}, true},
        {{"a", "c"}, {"a", "b"}, true},
        {{}, {}, false},
    };
    for (Row& r : rows) EXPECT_EQ(CConfigData::IsSpecifiedIPsChanged(r.a, r.b), r.changed);
}

TEST(SpecifiedAddresses, CurrentDeviceSetEntries) {
    QuarvelindData_Init();
    CConfigData* config = GetConfigData();
    config->AddSpecifiedIP("192.0.2.7", "seven");
    config->AddSpecifiedIP("192.0.2.8", "eight");
    const QUuid set = QUuid::createUuid();
    GetRuntimeData()->UpdateSetIPArray(set, {0x080200C0u, 0x090200C0u});
    EXPECT_EQ(config->GetCurSetSpecifiedIPWithIndex(0), "");  // no current set yet
    GetRuntimeData()->SetCurrentDeviceSet(set);
    EXPECT_EQ(config->GetCurSetSpecifiedIPWithIndex(0), "192.0.2.8(eight)");
    EXPECT_EQ(config->GetCurSetSpecifiedIPWithIndex(1), "");  // not specified
    EXPECT_EQ(config->GetCurSetSpecifiedIPWithIndex(2), "");
    config->SetCurSetSpecifiedIPWithIndex(0, "192.0.2.80", "moved");
    EXPECT_EQ(Get(IpFile()), QByteArray("192.0.2.7,seven\n192.0.2.80,moved\n"));
    QuarvelindData_Release();
}

TEST(SpecifiedAddresses, ChecksInTheirOrder) {
    CConfigData config;  // no local addresses gathered: only the fixed checks
    config.AddSpecifiedIP("192.0.2.9", "");
    // Adding does not check the address, which lets a bad one into the list to tell the order of
    // the two checks apart.
    config.AddSpecifiedIP("192.0.2.0", "listed with a bad last octet");
    struct Row {
        const char* address;
        bool skipList;
        unsigned code;  // 0: accepted
    } rows[] = {
        {"127.0.0.1", false, 0xE0832000u},
        {"192.0.2.9", false, 0xE0832001u},
        {"192.0.2.9", true, 0},
        {"192.0.2.0", false, 0xE0832001u},  // the list check comes before the octet check
        {"192.0.2.0", true, 0xE0832005u},
        {"0.1.2.3", false, 0xE0832002u},
        {"255.255.255.255", false, 0xE0832004u},
        {"10.0.0.255", false, 0xE0832005u},
        {"10.0.0.1", false, 0},
        {"198.51.100.77", false, 0},
    };
    for (const Row& r : rows) {
        // The preset value shows that the code is written only on a refusal.
        unsigned code = 0x12345678u;
        const bool refused = config.IsIPHasError(Number(r.address), &code, r.skipList);
        EXPECT_EQ(refused, r.code != 0) << r.address;
        EXPECT_EQ(code, r.code != 0 ? r.code : 0x12345678u) << r.address;
        EXPECT_EQ(config.IsIPHasError(Number(r.address), nullptr, r.skipList), refused);
    }
}

// The computer's own addresses come from the interface list, without a
// host-name look-up.
TEST(SpecifiedAddresses, LocalAddressAndPresumedGateway) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    ASSERT_EQ(fenxtest::RunCommand("ip addr add 192.0.2.50/24 dev lo 2>&1"), 0);
    CConfigData config;
    // Gathers the interface addresses anew, so it has to follow the "ip addr add" above.
    config.UpdateErrorIPList();
    EXPECT_TRUE(config.IsSameLocalIP(Number("192.0.2.50")));
    EXPECT_TRUE(config.IsSameLocalIP(Number("127.0.0.1")));
    unsigned code = 0;
    EXPECT_TRUE(config.IsIPHasError(Number("192.0.2.50"), &code, false));
    EXPECT_EQ(code, 0xE0832000u);
    EXPECT_TRUE(config.IsIPHasError(Number("192.0.2.1"), &code, false));
    EXPECT_EQ(code, 0xE0832003u);
    EXPECT_FALSE(config.IsIPHasError(Number("192.0.2.51"), &code, false));
    fenxtest::RunCommand("ip addr del 192.0.2.50/24 dev lo 2>&1");
}

// A failed write leaves the previous address file whole.
TEST(SpecifiedAddresses, FailedWriteKeepsThePreviousFile) {
    QByteArray lines;
    for (int i = 1; i < 200; ++i) lines += "10.0.1." + QByteArray::number(i) + ",name\n";
    Put(IpFile(), lines);
    CConfigData config;
    ASSERT_TRUE(config.LoadSpecifiedIP(IpFile()));
    config.AddSpecifiedIP("10.0.2.1", "one more");
    {
        // The list needs about 3000 bytes, so the write must fail at 512. The limit ends with this
        // block.
        SFileSizeLimit limit(512);
        config.SpecifiedIPsSave();
    }
    EXPECT_EQ(Get(IpFile()).size(), lines.size());
    EXPECT_EQ(Get(IpFile()), lines);
}

// A long hand-made file loaded in square time (every line re-parsed the whole
// list to find duplicates); it must load quickly and keep the rules.
TEST(SpecifiedAddresses, LongFileLoadsQuicklyWithDuplicatesDropped) {
    QByteArray lines;
    for (int i = 40000; i >= 1; --i)  // 10.a.b.c with c from 1 to 200, descending
        lines += QByteArray("10.") + QByteArray::number((i - 1) / 40000) + '.' +
                 QByteArray::number((i - 1) / 200) + '.' + QByteArray::number((i - 1) % 200 + 1) +
                 ",n" + QByteArray::number(i) + '\n';
    lines += "10.0.0.1,again\n10.0.0.0,bad\n";
    Put(IpFile(), lines);
    CConfigData config;
    // In square time this takes minutes, past the case's time-out.
    ASSERT_TRUE(config.LoadSpecifiedIP(IpFile()));
    QStringList list;
    config.GetSpecifiedIPs(list);
    ASSERT_EQ(list.size(), 40000);
    EXPECT_EQ(list.first(), "10.0.0.1(n1)");  // the repeat at the end is dropped
    EXPECT_EQ(list.at(200), "10.0.1.1(n201)");
    EXPECT_EQ(list.last(), "10.0.199.200(n40000)");
}
