// Fixed folders, port colours, brightness levels, file digests, colour texts
// and the edition switches.
#include <gtest/gtest.h>

#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <random>

#include "ConstantData.h"
#include "CustomizeConfigData.h"
#include "MD5.h"
#include "SettingsTestUtil.h"

using namespace settingstest;

// The getters run one after another against a documents folder that no longer holds Fenx, so a
// folder found afterwards was made by the call just tested. Paths are compared as whole strings,
// and the closing slash is part of the contract: the first four folders end in one,
// BackgroundImage does not.
TEST(ConstantFolders, EachGetterNamesAndCreatesItsPlace) {
    struct Row {
        const char* what;
        QString (*get)();
        QString expected;  // below the documents folder
        // Given without a closing slash. For a getter that returns a file path, this is the folder
        // that holds the file.
        QString createdFolder;
    };
    const QString docs = Home() + "/Documents";
    const Row rows[] = {
        {"SysConfig", &CConstantData::GetSysConfigDir, "/Fenx/SysConfig/", "/Fenx/SysConfig"},
        {"Gamut", &CConstantData::GetGamutDir, "/Fenx/Gamut/", "/Fenx/Gamut"},
        {"ProjectTemp", &CConstantData::GetProjectParamFileTemp, "/Fenx/ProjectTemp/",
         "/Fenx/ProjectTemp"},
        {"MonitoringRecord", &CConstantData::GetMonitoringRecordPath, "/Fenx/MonitoringRecord/",
         "/Fenx/MonitoringRecord"},
        {"BackgroundImage", &CConstantData::GetBKImagePath, "/Fenx/BackgroundImage",
         "/Fenx/BackgroundImage"},
        {"thirdparty", &CConstantData::GetThirdPartyInfoTextPath, "/Fenx/SysConfig/thirdparty.txt",
         "/Fenx/SysConfig"},
        {"log without settings is English", &CConstantData::GetLogPath,
         "/Fenx/SysConfig/ReleaseNotesEN.txt", "/Fenx/SysConfig"},
    };
    for (const Row& r : rows) {
        // Several rows share SysConfig. Without this removal a later row would pass on the folder
        // left by an earlier one.
        QDir(docs + "/Fenx").removeRecursively();
        EXPECT_EQ(r.get(), docs + r.expected) << r.what;
        EXPECT_TRUE(QFileInfo(docs + r.createdFolder).isDir()) << r.what;
    }
    // A file getter makes the folder that holds the file, never the file.
    EXPECT_FALSE(QFileInfo::exists(docs + "/Fenx/SysConfig/thirdparty.txt"));
    EXPECT_FALSE(QFileInfo::exists(docs + "/Fenx/SysConfig/ReleaseNotesEN.txt"));

    // The last row has just made SysConfig again, so it must go before the check that
    // GetLatestProjectDir() only builds a path.
    QDir(docs + "/Fenx").removeRecursively();
    EXPECT_EQ(CConstantData::GetLatestProjectDir(), docs + "/Fenx/SysConfig/LatestProject.prj");
    EXPECT_FALSE(QFileInfo::exists(docs + "/Fenx"));  // creates nothing
}

TEST(ConstantFolders, TemporaryFolderIsMadeAndCleared) {
    // Comes before the first request for the path, because the expected folder lies in tmp below
    // Home().
    PrivateTempDir();
    const QString tmp = Home() + "/tmp/Fenx";
    EXPECT_EQ(CConstantData::GetTmpFilePath(), tmp);
    EXPECT_TRUE(QFileInfo(tmp).isDir());
    // A file one level down makes the folder non-empty, so clearing it has to work recursively.
    Put(tmp + "/SaveProject/card.prj", "x");
    CConstantData::ClearTmpFilePath();
    EXPECT_FALSE(QFileInfo::exists(tmp));
}

// Indexes count from 0 and picture names from 1, so index 2 gives Sender_3.png. A negative index
// gives Layout.png. The short form keeps its leading slash, so it can be appended directly to the
// folder, which has none at its end.
TEST(ConstantServices, SenderBackgroundNames) {
    const QString folder = Home() + "/Documents/Fenx/BackgroundImage";
    struct Row {
        int index;
        bool withFolder;
        QString expected;
    } rows[] = {
        {2, false, "/Sender_3.png"},         {0, false, "/Sender_1.png"},
        {0, true, folder + "/Sender_1.png"}, {-1, true, folder + "/Layout.png"},
        {-5, false, "/Layout.png"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(CConstantData::GetSenderBKImgName(r.index, r.withFolder), r.expected) << r.index;
}

// The two laws meet at 0 and 100 percent and differ between. For 50 percent the linear law gives
// 127.5, which rounds up to 128; cutting off the fraction would give 127. The other law gives 255
// * 0.758 = 193.3, hence 193.
TEST(ConstantServices, BrightnessFromPercentInBothLaws) {
    // Linear: round(p * 255 / 100); otherwise round(255 * powf(p / 100, 0.4)),
    // worked with python3 and the C library's powf.
    struct Row {
        int percent;
        int linear;
        int gamma;
    } rows[] = {
        {0, 0, 0},      {1, 3, 40},     {2, 5, 53},     {5, 13, 77},
        {10, 26, 102},  {25, 64, 146},  {33, 84, 164},  {50, 128, 193},
        {66, 168, 216}, {75, 191, 227}, {99, 252, 254}, {100, 255, 255},
    };
    for (const Row& r : rows) {
        // The flag chooses the law: true is linear, false the power curve.
        EXPECT_EQ(CConstantData::GetBightnessFromPercent(r.percent, true), r.linear) << r.percent;
        EXPECT_EQ(CConstantData::GetBightnessFromPercent(r.percent, false), r.gamma) << r.percent;
    }
}

TEST(ConstantServices, PortColourTable) {
    const char* table[20] = {"#cc5e10", "#3ea348", "#498bd9", "#906597", "#a86464",
                             "#5ba384", "#3e6ca2", "#953ea3", "#b06f4b", "#297a57",
                             "#d59473", "#ff55ff", "#1559a7", "#5c2782", "#ebc164",
                             "#78a236", "#6e6d95", "#5403c0", "#4f47a2", "#8ba6a4"};
    // 160 ports run through the 20 colours eight times, so port 20 has the colour of port 0 again.
    for (int port = 0; port < 160; ++port) {
        const QColor c = CConstantData::GetColorByPort(port);
        EXPECT_EQ(c.name(), table[port % 20]) << port;
        // QColor::name() leaves alpha out by default, so opacity needs its own check.
        EXPECT_EQ(c.alpha(), 255) << port;
    }
    // Negative ports follow the C++ remainder, which keeps the sign: -20 % 20 is 0 and gives the
    // first colour, while -1, -19 and -21 leave a negative remainder and get a colour outside the
    // table.
    struct Row {
        int port;
        const char* expected;
    } odd[] = {
        {20, "#cc5e10"}, {-1, "#416496"}, {-19, "#416496"}, {-20, "#cc5e10"}, {-21, "#416496"}};
    for (const Row& r : odd) EXPECT_EQ(CConstantData::GetColorByPort(r.port).name(), r.expected);
    EXPECT_EQ(CConstantData::GetTileLineColor(), QColor(250, 250, 13, 255));
}

// The text is the 32-bit ARGB word read as a signed number. Opaque red is 0xFFFF0000, or
// 4294901760; less 2^32 that is -65536. An alpha of 128 or more sets the top bit and makes the
// text negative, while alpha 0x78 stays positive.
TEST(ConstantServices, ColourTextIsTheSignedArgbWord) {
    struct Row {
        QColor colour;
        const char* text;
    } rows[] = {
        {QColor(255, 0, 0), "-65536"},                   // 0xFFFF0000
        {QColor(0, 0, 0, 0), "0"},                       // transparent black
        {QColor(0, 0, 255, 0), "255"},                   // 0x000000FF
        {QColor(255, 255, 255, 0), "16777215"},          // 0x00FFFFFF
        {QColor(255, 255, 255), "-1"},                   // 0xFFFFFFFF
        {QColor(0x12, 0x34, 0x56, 0x78), "2014458966"},  // 0x78123456
        {QColor(0xCC, 0x5E, 0x10), "-3383792"},          // 0xFFCC5E10
    };
    for (const Row& r : rows) {
        EXPECT_EQ(CConstantData::GetColortoQString(r.colour), r.text);
        // Reading the text back must restore all four channels, alpha included.
        EXPECT_EQ(CConstantData::GetColorFromQString(r.text).rgba(), r.colour.rgba()) << r.text;
    }
    // Text that cannot be read gives the word 0, the same as transparent black. 4294967295 is
    // refused because it exceeds the signed 32-bit maximum of 2147483647, and "12x" is not cut
    // down to 12.
    for (const char* bad : {"abc", "", "4294967295", "12x"})
        EXPECT_EQ(CConstantData::GetColorFromQString(bad).rgba(), 0u) << bad;
}

TEST(ConstantServices, FileDigestEqualsMd5sum) {
    const QString docs = Home() + "/Documents";
    const QString empty = Home() + "/empty.bin";
    const QString big = Home() + "/big.bin";
    Put(empty, QByteArray());
    // The odd 123 bytes keep the length from being a multiple of 64 or of any larger power of two,
    // so block-wise reading ends on a short block.
    QByteArray bytes(5 * 1024 * 1024 + 123, '\0');
    // A fixed seed gives the same bytes on each run, so a failure can be repeated.
    std::mt19937 gen(7);
    for (char& b : bytes) b = static_cast<char>(gen());
    Put(big, bytes);
    // A user's own file named like the old scratch file is left alone.
    Put(docs + "/tmpfile", "the user's notes");

    for (const QString& path : {empty, big}) {
        const SMD5 md5 = CConstantData::GetMD5FromFile(path);
        EXPECT_EQ(std::string(md5.Md5, 32), Md5sum(path)) << path.toStdString();
        // The 32 hex digits are followed by a terminating zero, so the array needs room for 33
        // characters.
        EXPECT_EQ(md5.Md5[32], 0);
    }
    // The known MD5 of zero bytes, checked without the Md5sum() helper. An empty file has a real
    // digest and must not be confused with MD5_NULL, which the next checks expect for a path that
    // cannot be read as a file.
    EXPECT_EQ(std::string(CConstantData::GetMD5FromFile(empty).Md5, 32),
              "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_TRUE(CConstantData::GetMD5FromFile(Home() + "/missing.bin") == MD5_NULL);
    EXPECT_TRUE(CConstantData::GetMD5FromFile(Home()) == MD5_NULL);  // a folder
    EXPECT_EQ(Get(docs + "/tmpfile"), QByteArray("the user's notes"));
}

TEST(Md5Value, TextFormsAndConstants) {
    const QString digits = "0123456789abcdef0123456789abcdef";
    SMD5 a, b, c;
    a.FromString(digits);
    // ToString() returns 33 characters, the last one zero. FromString() must take that form as
    // well as the bare 32 digits, or a value could not be read back from its own text.
    b.FromString(digits + QChar(0));
    EXPECT_TRUE(a == b);
    EXPECT_EQ(std::string(a.Md5, 33), digits.toStdString() + std::string(1, '\0'));
    EXPECT_EQ(a.ToString(), digits + QChar(0));
    EXPECT_FALSE(a.IsEmpty());

    // 31 and 34 characters lie on either side of the two accepted lengths. Such text gives an
    // empty value, not a shortened or padded one.
    c.FromString(digits.left(31));
    EXPECT_TRUE(c.IsEmpty());
    c.FromString(digits + "ab");  // 34 characters
    EXPECT_TRUE(c.IsEmpty());

    EXPECT_EQ(MD5_NULL.ToString(), QString(33, QChar(0)));
    EXPECT_TRUE(MD5_NULL.IsEmpty());
    EXPECT_FALSE(MD5_CUSTOM.IsEmpty());
    // MD5_CUSTOM is a marker of 32 bytes of value 1, not hex digits. It therefore differs from
    // MD5_NULL and does not count as empty.
    EXPECT_EQ(MD5_CUSTOM.ToString(), QString(32, QChar(1)) + QChar(0));
    EXPECT_TRUE(MD5_NULL != MD5_CUSTOM);

    // A character above U+00FF becomes byte 0.
    SMD5 wide;
    // One wide character plus the remaining 31 digits makes 32, so the length is accepted. The '1'
    // in the second byte shows that the other digits keep their places.
    wide.FromString(QString(QChar(0x4E2D)) + digits.mid(1));
    EXPECT_EQ(wide.Md5[0], 0);
    EXPECT_EQ(wide.Md5[1], '1');
}

// Defaults of true, true and 1800 hold as long as no Vandrick object can be read. Once the object
// is there, a missing or wrongly typed entry becomes false or 0 and does not fall back to its
// default. Broken JSON is dropped as a whole, even though SupportJapanese stands in it before the
// break.
TEST(EditionSwitches, ReadFromCustomizeConfigJson) {
    struct Row {
        const char* what;
        const char* json;  // null: no file
        bool japanese;
        bool resetCable;
        int time;
    } rows[] = {
        {"no file", nullptr, true, true, 1800},
        {"empty edition object", R"({"Vandrick":{}})", false, false, 0},
        {"no edition object", R"({"Other":{"SupportJapanese":false}})", true, true, 1800},
        {"all set",
         R"({"Vandrick":{"SupportJapanese":false,"SupportResetNetworkCable":true,"ResetNetworkCableTime":600}})",
         false, true, 600},
        {"wrong types read as false and 0",
         R"({"Vandrick":{"SupportJapanese":"yes","SupportResetNetworkCable":1,"ResetNetworkCableTime":"600"}})",
         false, false, 0},
        {"broken json keeps defaults", R"({"Vandrick":{"SupportJapanese":false)", true, true, 1800},
    };
    const QString path = SysConfigDir() + "CustomizeConfig.json";
    for (const Row& r : rows) {
        // A row with null json needs the file to be absent, so whatever was there before is
        // removed first.
        QFile::remove(path);
        if (r.json) Put(path, r.json);
        // Built only after the file is in place, since no separate load call follows.
        CCustomizeConfigData data;
        EXPECT_EQ(data.IsSupportJapanese(), r.japanese) << r.what;
        EXPECT_EQ(data.IsSupportTimeResetNetCable(), r.resetCable) << r.what;
        EXPECT_EQ(data.GetResetNetworkTime(), r.time) << r.what;
    }
}
