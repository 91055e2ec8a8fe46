// The signal-format store: "edid.cfg" written and read, the built-in formats
// by model and input, CVT timing against the cvt program, and the limits.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QMap>
#include <sstream>

#include "ConstantData.h"
#include "EdidConfig.h"
#include "FeedstageGlobal.h"
#include "FenxData.h"
#include "NullFeedstageLogic.h"
#include "NullSenderLogic.h"
#include "ProjectData.h"
#include "TestEnv.h"

namespace {

// Reports the model held in a plain field, whatever sender is asked for, so a test can change the
// model between two calls on the same fixture.
class CModelSenderLogic : public CNullSenderLogic {
public:
    // Equals the sender type a fresh store starts with, so a test that sets neither sees one
    // consistent model.
    int model = 0x20003;
    uint32_t GetSenderTypeValue(int) override { return static_cast<uint32_t>(model); }
};

// Answers the two expansion questions from switches and ignores slot and input; a test turns an
// expansion on for every input at once.
class CExpandLogic : public CNullFeedstageLogic {
public:
    // Both start off, so a test that leaves them alone gets the limits without expansion.
    bool hdmi = false;
    bool dp = false;
    bool IsSupportDPEdidExpand(int, unsigned char) override { return dp; }
    bool IsSupportHDMIEdidExpand(int, unsigned char) override { return hdmi; }
};

// Puts stub logic behind the feedstage globals and gives the project one current sender. The stubs
// are fixture members, so each test starts with the default model and no expansion.
class EdidConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The order matters: the project data is set up before its pointer is fetched and
        // published, and the sender has to exist before index 0 can be made current.
        QuarvelindData_Init();
        feedstage::g_pProjectData = GetProjectData();
        feedstage::g_pSenderLogic = &sender;
        feedstage::g_pFeedstageLogic = &logic;
        ASSERT_TRUE(GetProjectData()->NewSender());
        GetProjectData()->SetCurrentSender(0);
    }
    void TearDown() override {
        // The globals are cleared before the data is released, so none of them is left pointing at
        // released data or at stubs that go away with the fixture.
        feedstage::g_pProjectData = nullptr;
        feedstage::g_pSenderLogic = nullptr;
        feedstage::g_pFeedstageLogic = nullptr;
        QuarvelindData_Release();
    }
    // Asks the store for its own path, so the files that tests write or inspect are the ones the
    // store loads and saves.
    static QString Path() { return CEdidConfig::GetConfigFileSavePath(); }
    static void WriteConfig(const QString& text) {
        // An ASSERT leaves just this helper: after a failed write the test is marked failed but
        // keeps running.
        ASSERT_TRUE(fenxtest::WriteFile(Path().toStdString(), text.toStdString()));
    }
    // The names of the built-in formats a store offers.
    QStringList Defaults(int model, int input, bool output = false) {
        // The model is set in two places because the limits read it from different ones: the clock
        // limit follows the sender logic, the size limit follows m_nSenderType. ClockAndSizeLimits
        // shows this by setting one at a time.
        sender.model = model;
        CEdidConfig store(0, 0, output);
        store.m_nSenderType = model;
        store.m_nInputType = input;
        // No current format was given and no file loaded, so the list holds built-in formats and
        // nothing else.
        store.InitDefaultEdidConfig();
        QList<SEdidData> all;
        store.GetAllEdidConfigData(all);
        QStringList names;
        for (const SEdidData& d : all) names << d.name;
        return names;
    }

    // Tests change these while a store exists. The store sees the new answer at its next call,
    // because the globals point at these objects.
    CModelSenderLogic sender;
    CExpandLogic logic;
};

// A user format (edidFrom 2) whose values mostly differ from a fresh record's, so a field lost on
// the way to the file shows up. The timing adds up: 110 + 40 + 220 = 370 and 1280 + 370 = 1650; 5
// + 5 + 20 = 30 and 720 + 30 = 750.
SEdidData User(const QString& name, float rate, float clock) {
    SEdidData d;
    d.edidFrom = 2;
    d.name = name;
    d.width = 1280;
    d.height = 720;
    d.rateIndex = 7;
    d.rate = rate;
    d.colorDepth = 1;
    d.supportRGB = true;
    d.supportYCBCR420 = true;
    d.standard = 2;
    d.HFrontPorch = 110;
    d.VFrontPorch = 5;
    d.HSyncWidth = 40;
    d.VSyncWidth = 5;
    d.HsyncPol = 0;
    d.VsyncPol = 1;
    d.HBackPorch = 220;
    d.VBackPorch = 20;
    d.HBlank = 370;
    d.VBlank = 30;
    d.HTotal = 1650;
    d.VTotal = 750;
    d.pixelFreq = clock;
    return d;
}

}  // namespace

// Only the user's formats are written, numbered without gaps; the file is
// well-formed, in the fixed order, and reads back whole.
// A fresh record is the built-in 1920 x 1080 format at 60 Hz with reduced
// blanking, field by field; its clock is the stored 138.65.
TEST(EdidRecord, FreshRecordIsTheBuiltInFullHdFormat) {
    const SEdidData d;
    EXPECT_EQ(d.edidFrom, 1);
    EXPECT_EQ(d.name, QString("1920x1080@60Hz,8bit"));
    EXPECT_EQ(d.width, 1920);
    EXPECT_EQ(d.height, 1080);
    EXPECT_EQ(d.rateIndex, 8);
    EXPECT_FLOAT_EQ(d.rate, 60.0f);
    EXPECT_EQ(d.colorDepth, 0);
    EXPECT_FALSE(d.supportRGB);
    EXPECT_FALSE(d.supportYCBCR444);
    EXPECT_FALSE(d.supportYCBCR424);
    EXPECT_FALSE(d.supportYCBCR420);
    EXPECT_EQ(d.standard, 1);
    const int timing[] = {d.HFrontPorch, d.VFrontPorch, d.HSyncWidth, d.VSyncWidth,
                          d.HsyncPol,    d.VsyncPol,    d.HBackPorch, d.VBackPorch,
                          d.HBlank,      d.VBlank,      d.HTotal,     d.VTotal};
    // In the order of the array above. The sums hold: 48 + 32 + 80 = 160 and 1920 + 160 = 2080; 3
    // + 5 + 23 = 31 and 1080 + 31 = 1111.
    const int expected[] = {48, 3, 32, 5, 1, 0, 80, 23, 160, 31, 2080, 1111};
    for (int i = 0; i < 12; ++i) EXPECT_EQ(timing[i], expected[i]) << i;
    // Calculating the clock gives 2080 x 1111 x 60 = 138.6528 MHz instead. The comparison allows a
    // few float steps, far less than that gap, so it tells the stored value from a calculated one.
    EXPECT_FLOAT_EQ(d.pixelFreq, 138.65f);
}

// Writes a store holding all three origins, checks the file with two independent XML parsers, then
// reads it with a second store. A mistake shared by the store's writer and reader would still be
// caught by the parsers.
TEST_F(EdidConfigTest, FileRoundTrip) {
    CEdidConfig store(0, 0, false);
    SEdidData current;
    // Origin 0 marks the current video format. It and the built-in ones are in the list at the
    // save and must not reach the file.
    current.edidFrom = 0;
    store.UpdateCurrentVideoEdidData(current);
    store.InitDefaultEdidConfig();
    // The name holds all five characters that XML has predefined entities for, and the clock has
    // seven significant digits so that the rounding to six is visible.
    SEdidData a = User("a & <b> \"c\" 'd'", 59.94f, 138.6528f);
    SEdidData b = User("second", 23.976f, 74.25f);
    b.rateIndex = 15;
    store.AddEdidData(a);
    store.AddEdidData(b);
    ASSERT_TRUE(store.Save());

    std::string out;
    // xmllint exits with 0 only for a well-formed document; its messages go to the same output and
    // are shown on failure.
    ASSERT_EQ(fenxtest::RunCommand("xmllint --noout '" + Path().toStdString() + "' 2>&1", &out), 0)
        << out;
    // The script prints the tags in document order, then the name, rate and clock of each entry.
    // It skips the first child of the root, which has to be the count.
    const std::string py = fenxtest::HomeDir() + "/edid.py";
    fenxtest::WriteFile(py,
                        "import sys, xml.etree.ElementTree as ET\n"
                        "r = ET.parse(sys.argv[1]).getroot()\n"
                        "print(r.tag, [c.tag for c in r])\n"
                        "root = r[0]\n"
                        "print([c.tag for c in root], root.find('edidInfoCount').text)\n"
                        "for e in root[1:]:\n"
                        "    print(len(e), ' '.join(c.tag for c in e))\n"
                        "    print(e.find('name').text, e.find('rate').text, "
                        "e.find('pixelFreq').text)\n");
    ASSERT_EQ(fenxtest::RunCommand("python3 '" + py + "' '" + Path().toStdString() + "'", &out), 0);
    // The 23 fields in the order they must appear. HBlank and VBlank are not among them.
    const std::string order =
        "edidFrom name width height rateIndex rate colorDepth supportRGB supportYCBCR444 "
        "supportYCBCR424 supportYCBCR420 standard HFrontPorch VFrontPorch HSyncWidth VSyncWidth "
        "HsyncPol VsyncPol HBackPorch VBackPorch HTotal VTotal pixelFreq";
    // The parser has already resolved the entities, so seeing the name in its original form shows
    // that the escaping was right. 138.6528 comes out as 138.653.
    EXPECT_EQ(out,
              "inputVideoEdidInfoConfig ['edidInfoRoot']\n"
              "['edidInfoCount', 'edidInfoBase0', 'edidInfoBase1'] 2\n"
              "23 " +
                  order +
                  "\n"
                  "a & <b> \"c\" 'd' 59.94 138.653\n"
                  "23 " +
                  order +
                  "\n"
                  "second 23.976 74.25\n");

    // A separate store, so whatever it holds came from the file.
    CEdidConfig back(0, 0, false);
    ASSERT_TRUE(back.LoadEdidConfigInfo());
    QList<SEdidData> read;
    back.GetAllEdidConfigData(read);
    // Reading the file adds no built-in formats; they come from InitDefaultEdidConfig.
    ASSERT_EQ(read.size(), 2);
    const SEdidData& r = read[0];
    EXPECT_EQ(r.edidFrom, 2);
    EXPECT_EQ(r.name, a.name);
    EXPECT_EQ(r.width, 1280);
    EXPECT_EQ(r.height, 720);
    EXPECT_EQ(r.rateIndex, 7);
    EXPECT_FLOAT_EQ(r.rate, 59.94f);
    EXPECT_EQ(r.colorDepth, 1);
    EXPECT_TRUE(r.supportRGB);
    EXPECT_FALSE(r.supportYCBCR444);
    EXPECT_FALSE(r.supportYCBCR424);
    EXPECT_TRUE(r.supportYCBCR420);
    EXPECT_EQ(r.standard, 2);
    EXPECT_EQ(r.HFrontPorch, 110);
    EXPECT_EQ(r.VFrontPorch, 5);
    EXPECT_EQ(r.HSyncWidth, 40);
    EXPECT_EQ(r.VSyncWidth, 5);
    EXPECT_EQ(r.HsyncPol, 0);
    EXPECT_EQ(r.VsyncPol, 1);
    EXPECT_EQ(r.HBackPorch, 220);
    EXPECT_EQ(r.VBackPorch, 20);
    EXPECT_EQ(r.HTotal, 1650);
    EXPECT_EQ(r.VTotal, 750);
    EXPECT_FLOAT_EQ(r.pixelFreq, 138.653f);  // six digits in the file
    // A reader must not rely on the blanking after a load: this format was saved with 370 and 30.
    EXPECT_EQ(r.HBlank, 160);                // not stored: the default record's
    EXPECT_EQ(r.VBlank, 31);
    EXPECT_EQ(read[1].rateIndex, 15);
    EXPECT_FLOAT_EQ(read[1].rate, 23.976f);

    // No user format: a count of 0 and no entries.
    CEdidConfig empty(0, 0, false);
    // This save replaces the file with the two formats, so an entry left over from it would be
    // found below.
    empty.InitDefaultEdidConfig();
    ASSERT_TRUE(empty.Save());
    const std::string text = fenxtest::ReadFile(Path().toStdString());
    EXPECT_NE(text.find("<edidInfoCount>0</edidInfoCount>"), std::string::npos);
    EXPECT_EQ(text.find("edidInfoBase"), std::string::npos);
    // Searching backwards from position 0 can match only at the very start, so this tests a
    // prefix: nothing may stand before the declaration.
    EXPECT_EQ(text.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>", 0), 0u);
    EXPECT_NE(text.find("\n    <edidInfoRoot>\n        <edidInfoCount>"), std::string::npos)
        << "four spaces a level";
}

// The reader's range test, one entry each.
TEST_F(EdidConfigTest, ReaderKeepsOnlyEntriesInRange) {
    // Leaves out the optional fields, among them rateIndex and standard, so the first case also
    // shows what a missing field becomes.
    const QString good =
        "<edidFrom>2</edidFrom><name>n</name><width>1920</width><height>1080</height>"
        "<rate>60</rate><HFrontPorch>48</HFrontPorch><VFrontPorch>3</VFrontPorch>"
        "<HSyncWidth>32</HSyncWidth><VSyncWidth>5</VSyncWidth><HBackPorch>80</HBackPorch>"
        "<VBackPorch>23</VBackPorch><pixelFreq>138.65</pixelFreq>";
    // One change to the good entry: the text in from is replaced by to. Where from stops after the
    // number, the closing tag stays and just the value changes.
    struct SCase {
        const char* what;
        QString from, to;
        bool kept;
    };
    // Most limits are tested from both sides: a height of 8192 is kept and 8193 dropped, a
    // vertical sync of 63 is kept and 64 dropped. A missing clock is accepted, a missing width is
    // not.
    const SCase cases[] = {
        {"as written", "", "", true},
        {"width 64", "<width>1920", "<width>64", true},
        {"rate 240", "<rate>60", "<rate>240", true},
        {"clock 2400", "<pixelFreq>138.65", "<pixelFreq>2400", true},
        {"no clock", "<pixelFreq>138.65</pixelFreq>", "", true},
        {"width 8193", "<width>1920", "<width>8193", false},
        {"rate 0.5", "<rate>60", "<rate>0.5", false},
        {"rate 241", "<rate>60", "<rate>241", false},
        {"v front porch 64", "<VFrontPorch>3", "<VFrontPorch>64", false},
        {"h back porch -1", "<HBackPorch>80", "<HBackPorch>-1", false},
        {"clock 2400.5", "<pixelFreq>138.65", "<pixelFreq>2400.5", false},
        {"no width", "<width>1920</width>", "", false},
        {"height 8192", "<height>1080", "<height>8192", true},
        {"height 8193", "<height>1080", "<height>8193", false},
        {"h front porch 1023", "<HFrontPorch>48", "<HFrontPorch>1023", true},
        {"h front porch 1024", "<HFrontPorch>48", "<HFrontPorch>1024", false},
        {"h sync 1024", "<HSyncWidth>32", "<HSyncWidth>1024", false},
        {"v sync 63", "<VSyncWidth>5", "<VSyncWidth>63", true},
        {"v sync 64", "<VSyncWidth>5", "<VSyncWidth>64", false},
        {"v back porch 4095", "<VBackPorch>23", "<VBackPorch>4095", true},
        {"v back porch 4096", "<VBackPorch>23", "<VBackPorch>4096", false},
        {"clock -1", "<pixelFreq>138.65", "<pixelFreq>-1", false},
    };
    for (const SCase& c : cases) {
        QString entry = good;
        if (!c.from.isEmpty()) entry.replace(c.from, c.to);
        WriteConfig(
            "<inputVideoEdidInfoConfig><edidInfoRoot><edidInfoCount>1</edidInfoCount>"
            "<edidInfoBase0>" +
            entry +
            "</edidInfoBase0></edidInfoRoot>"
            "</inputVideoEdidInfoConfig>");
        CEdidConfig store(0, 0, false);
        // An entry out of range is dropped without failing the load: the result tells whether the
        // file could be read, not whether its entries were kept.
        EXPECT_TRUE(store.LoadEdidConfigInfo()) << c.what;
        QList<SEdidData> read;
        store.GetAllEdidConfigData(read);
        EXPECT_EQ(read.size(), c.kept ? 1 : 0) << c.what;
        if (c.kept && QString(c.what) == "no clock") {
            // A clock of 0 is inside the accepted range, unlike a width or a rate that is too
            // small.
            EXPECT_EQ(read[0].pixelFreq, 0.0f);
        }
        if (c.kept && QString(c.what) == "as written") {
            EXPECT_EQ(read[0].rateIndex, 0);  // missing: 0, not the default
            EXPECT_EQ(read[0].standard, 0);
        }
    }
}

// The count decides which numbers are read, whatever the root's name; a
// count far above the entries present reads them at once.
TEST_F(EdidConfigTest, ReaderCountAndContainer) {
    // The smallest entry the reader keeps here: size and rate, with no porches, sync widths or
    // clock.
    const QString entry = "<width>800</width><height>600</height><rate>60</rate>";
    struct SCase {
        QString count;
        QString root;
        int kept;
    };
    // The file holds the numbers 0, 2 and 7. A count of 3 covers 0 to 2 and finds two of them, a
    // count of 2 covers 0 and 1 and finds one, and 9 covers all three. A count that is negative or
    // not a number reads none, and the load still succeeds.
    const SCase cases[] = {
        {"3", "inputVideoEdidInfoConfig", 2},          {"2", "inputVideoEdidInfoConfig", 1},
        {"abc", "inputVideoEdidInfoConfig", 0},        {"-3", "inputVideoEdidInfoConfig", 0},
        {"2147483647", "inputVideoEdidInfoConfig", 3}, {"9", "otherName", 3},
    };
    for (const SCase& c : cases) {
        // Entry 1 is missing: its number is skipped; 007 is no number of ours,
        // and of two entries 0 the first counts (both others would be dropped).
        const QString bad = "<width>10</width><height>600</height><rate>60</rate>";
        // The useless entries have a width of 10, which the range test drops. If the second entry
        // 0 replaced the first, a count of 3 would keep one format instead of two.
        WriteConfig("<" + c.root + "><edidInfoRoot><edidInfoCount>" + c.count +
                    "</edidInfoCount><edidInfoBase0>" + entry + "</edidInfoBase0><edidInfoBase0>" +
                    bad + "</edidInfoBase0><edidInfoBase2>" + entry +
                    "</edidInfoBase2><edidInfoBase007>" + bad +
                    "</edidInfoBase007><edidInfoBase7>" + entry +
                    "</edidInfoBase7></edidInfoRoot></" + c.root + ">");
        CEdidConfig store(0, 0, false);
        EXPECT_TRUE(store.LoadEdidConfigInfo()) << c.count.toStdString();
        QList<SEdidData> read;
        store.GetAllEdidConfigData(read);
        EXPECT_EQ(read.size(), c.kept) << c.count.toStdString();
    }
    // Not XML, or no file: false and nothing read.
    WriteConfig("<inputVideoEdidInfoConfig><edidInfoRoot>");
    // The elements are never closed, so the parse fails at the end of the text. The same store is
    // then tried without a file, and neither attempt may leave anything in the list.
    CEdidConfig broken(0, 0, false);
    EXPECT_FALSE(broken.LoadEdidConfigInfo());
    QFile::remove(Path());
    EXPECT_FALSE(broken.LoadEdidConfigInfo());
    QList<SEdidData> none;
    broken.GetAllEdidConfigData(none);
    EXPECT_TRUE(none.isEmpty());
}

// A file that could not be read is kept beside before a save writes over it:
// its formats were never in the list, and the save would have lost them.
TEST_F(EdidConfigTest, AnUnreadableFileIsKeptBesideBeforeASave) {
    // Wrong in two ways: the bytes FF FE are not UTF-8, and the closing tag matches no open one.
    // The '<' also ends the \xfe escape; a hex digit in its place would be read as part of it.
    const QByteArray bad = "<inputVideoEdidInfoConfig><edidInfoRoot>\xff\xfe</oops>";
    ASSERT_TRUE(fenxtest::WriteFile(Path().toStdString(), bad.toStdString()));
    CEdidConfig store(0, 0, false);
    // The caller gets a text to show along with the false result.
    QString reason;
    EXPECT_FALSE(store.Load(&reason));
    EXPECT_FALSE(reason.isEmpty());
    SEdidData a = User("x", 60, 60);
    store.AddEdidData(a);
    ASSERT_TRUE(store.Save());
    // The copy must match byte for byte, including the bytes that are not text, so the comparison
    // uses raw strings and no decoding.
    EXPECT_EQ(fenxtest::ReadFile((Path() + ".unreadable").toStdString()), bad.toStdString());
    // A new store shows that the saved file is readable although the one it replaced was not.
    CEdidConfig again(0, 0, false);
    EXPECT_TRUE(again.Load());
    // A second save keeps no further copy: the file it replaces is its own.
    ASSERT_TRUE(store.Save());
    // The name a second copy would get while the first still stands.
    EXPECT_FALSE(QFileInfo::exists(Path() + ".unreadable-2"));
}

// A name pasted with a character XML forbids was written raw: the file was
// refused at the next start, copied aside, and the user's formats were gone.
TEST_F(EdidConfigTest, FormatsWithCharactersXmlForbidsStayReadable) {
    CEdidConfig store(0, 0, false);
    // One forbidden character inside the name, and below a lone surrogate and a noncharacter at
    // its end. They are left out, not replaced: the text on both sides closes up to HallWest.
    SEdidData a = User(QString("Hall") + QChar(0xFFFF) + "West", 60, 60);
    SEdidData b = User(QString("Half") + QChar(0xD800) + QChar(0xFFFE), 50, 60);
    store.AddEdidData(a);
    store.AddEdidData(b);
    ASSERT_TRUE(store.Save());
    CEdidConfig again(0, 0, false);
    QString reason;
    ASSERT_TRUE(again.LoadEdidConfigInfo(&reason)) << reason.toStdString();
    QList<SEdidData> all;
    again.GetAllEdidConfigData(all);
    QStringList names;
    for (const SEdidData& d : all) names << d.name;
    EXPECT_EQ(names, QStringList({"HallWest", "Half"}));
    // This store loaded its file without trouble, so saving over it must not put a copy aside.
    ASSERT_TRUE(again.Save());
    EXPECT_FALSE(QFileInfo::exists(Path() + ".unreadable"));
}

// A save that cannot write says so and leaves what stood there.
TEST_F(EdidConfigTest, FailedSaveIsReported) {
    // A folder at that path makes the write fail whatever rights the test runs with.
    ASSERT_TRUE(QDir().mkpath(Path()));  // a folder where the file belongs
    CEdidConfig store(0, 0, false);
    SEdidData a = User("x", 60, 60);
    store.AddEdidData(a);
    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(QFileInfo(Path()).isDir());
    // Deleting reports false as well while the path cannot be written. Index 0 holds a user format
    // here, so the origin of the format is not the reason.
    EXPECT_FALSE(store.DeleteCurrentEdidData());
}

// CVT and reduced blanking of 1920x1080 at 60 Hz, worked by hand.
TEST_F(EdidConfigTest, TimingOfBothStandards) {
    CEdidConfig store(0, 0, false);
    struct SCase {
        int standard;
        int hfp, hsw, hbp, hblank, vfp, vsw, vbp, vblank, htotal, vtotal, hpol, vpol;
        float clock;
    };
    // The clock is HTotal x VTotal x rate: 2080 x 1111 x 60 = 138.6528 MHz with reduced blanking,
    // 2576 x 1120 x 60 = 173.1072 MHz with CVT blanking. Standard 2 has no blanking at all, which
    // leaves 1920 x 1080 x 60 = 124.416 MHz.
    const SCase cases[] = {
        {1, 48, 32, 80, 160, 3, 5, 23, 31, 2080, 1111, 1, 0, 138.6528f},
        {0, 128, 200, 328, 656, 3, 5, 32, 40, 2576, 1120, 0, 1, 173.107f},
        {2, 0, 0, 0, 0, 0, 0, 0, 0, 1920, 1080, 0, 0, 124.416f},
    };
    for (const SCase& c : cases) {
        SEdidData d;
        d.standard = c.standard;
        // Timing before clock: a fresh record carries the totals 2080 and 1111, which fit standard
        // 1 alone, and the clock depends on the totals.
        store.CalculateTiming(d);
        store.CalculatePixelFreq(d);
        EXPECT_EQ(d.HFrontPorch, c.hfp) << c.standard;
        EXPECT_EQ(d.HSyncWidth, c.hsw) << c.standard;
        EXPECT_EQ(d.HBackPorch, c.hbp) << c.standard;
        EXPECT_EQ(d.HBlank, c.hblank) << c.standard;
        EXPECT_EQ(d.VFrontPorch, c.vfp) << c.standard;
        EXPECT_EQ(d.VSyncWidth, c.vsw) << c.standard;
        EXPECT_EQ(d.VBackPorch, c.vbp) << c.standard;
        EXPECT_EQ(d.VBlank, c.vblank) << c.standard;
        EXPECT_EQ(d.HTotal, c.htotal) << c.standard;
        EXPECT_EQ(d.VTotal, c.vtotal) << c.standard;
        EXPECT_EQ(d.HsyncPol, c.hpol) << c.standard;
        EXPECT_EQ(d.VsyncPol, c.vpol) << c.standard;
        EXPECT_NEAR(d.pixelFreq, c.clock, 0.001) << c.standard;
    }
}

// Every built-in row against the reference table, and the 60 Hz rows
// against the cvt program: porches and totals equal, our clock at most half
// a megahertz above cvt's (cvt rounds down to 0.25 MHz steps).
TEST_F(EdidConfigTest, BuiltInRowsMatchCvt) {
    // Three stores between them offer every row but that of code 57: a low
    // input (800x600, 165 MHz), a 2400 MHz input with DP expansion, and a
    // model of the 1366, 2048, 7680 and 8192 rows.
    logic.dp = true;
    // Keyed by name, so a format that several of the stores offer counts once.
    QMap<QString, SEdidData> offered;
    for (const QPair<int, int>& modelInput :
         {qMakePair(0x20005, 18), qMakePair(0x20005, 22), qMakePair(0x20003, 22)}) {
        sender.model = modelInput.first;
        CEdidConfig store(0, 0, false);
        store.m_nInputType = modelInput.second;
        store.InitDefaultEdidConfig();
        QList<SEdidData> all;
        store.GetAllEdidConfigData(all);
        for (const SEdidData& d : all) offered.insert(d.name, d);
    }
    // The vertical sync width follows the aspect ratio as CVT defines it: 4 for 4:3, 5 for 16:9, 6
    // for 16:10, 7 for 5:4 and 10 for the rest. 1366x768 is not exactly 16:9 and therefore has 10.
    struct SRow {
        int w, h;
        float rate;
        int vsync, vblank;
        float clock;
    };
    // The reference table without the row of code 57.
    const SRow rows[] = {
        {800, 600, 60, 4, 18, 35.5968f},    {1024, 768, 60, 4, 22, 56.1216f},
        {1280, 1024, 60, 7, 30, 91.0656f},  {1366, 768, 60, 10, 22, 72.3324f},
        {1600, 900, 60, 5, 26, 97.7856f},   {1920, 1080, 60, 5, 31, 138.653f},
        {1920, 1200, 60, 6, 35, 154.128f},  {2048, 1024, 60, 10, 30, 139.634f},
        {2560, 1440, 60, 5, 41, 241.699f},  {2560, 1600, 60, 6, 46, 268.627f},
        {2880, 1800, 60, 6, 52, 337.805f},  {3200, 1800, 60, 5, 52, 373.363f},
        {3840, 1080, 60, 10, 31, 266.64f},  {3840, 2160, 30, 5, 31, 262.92f},
        {3840, 2160, 60, 5, 62, 533.28f},   {4096, 2160, 30, 10, 31, 279.747f},
        {4096, 2160, 50, 10, 51, 470.501f}, {4096, 2160, 60, 10, 62, 567.41f},
        {7680, 1080, 60, 10, 31, 522.614f}, {8192, 1080, 60, 10, 31, 556.744f},
    };
    // With equal counts and every row found by name below, no format is missing and none is
    // offered beyond the table.
    ASSERT_EQ(offered.size(), int(sizeof(rows) / sizeof(rows[0])));
    for (const SRow& r : rows) {
        const QString name = QString("%1x%2@%3Hz,8bit").arg(r.w).arg(r.h).arg(int(r.rate));
        SCOPED_TRACE(name.toStdString());
        ASSERT_TRUE(offered.contains(name));
        const SEdidData d = offered.value(name);
        EXPECT_EQ(d.edidFrom, 1);
        EXPECT_EQ(d.HFrontPorch, 48);
        EXPECT_EQ(d.HSyncWidth, 32);
        EXPECT_EQ(d.HBackPorch, 80);
        EXPECT_EQ(d.VFrontPorch, 3);
        EXPECT_EQ(d.VSyncWidth, r.vsync);
        EXPECT_EQ(d.VBlank, r.vblank);
        // The back porch is what front porch and sync leave of the blanking: 31 - 3 - 5 = 23 for
        // 1920x1080.
        EXPECT_EQ(d.VBackPorch, r.vblank - 3 - r.vsync);
        // Reduced blanking adds the same 48 + 32 + 80 = 160 pixels at every width.
        EXPECT_EQ(d.HTotal, r.w + 160);
        EXPECT_EQ(d.VTotal, r.h + r.vblank);
        EXPECT_NEAR(d.pixelFreq, r.clock, 0.001);
        if (r.rate != 60) continue;  // cvt gives reduced blanking at 60 Hz only
        std::string out;
        // The status of a pipeline is that of its last command, so this also fails when cvt runs
        // but prints no Modeline.
        ASSERT_EQ(fenxtest::RunCommand("cvt -r " + std::to_string(r.w) + " " + std::to_string(r.h) +
                                           " 60 | grep Modeline",
                                       &out),
                  0)
            << out;
        std::istringstream line(out);
        std::string word, mode;
        double clock;
        int hd, hss, hse, ht, vd, vss, vse, vt;
        // A Modeline gives the clock, then display end, sync start, sync end and total, first
        // across and then down. Porches and sync widths are differences of neighbours. The quoted
        // mode name has no blanks and reads as one word.
        line >> word >> mode >> clock >> hd >> hss >> hse >> ht >> vd >> vss >> vse >> vt;
        // The vertical values are compared before the 1366 row is skipped, because widening the
        // line changes only the horizontal ones.
        EXPECT_EQ(d.VFrontPorch, vss - vd);
        EXPECT_EQ(d.VSyncWidth, vse - vss);
        EXPECT_EQ(d.VTotal, vt);
        if (r.w == 1366) continue;  // cvt widens it to 1368
        EXPECT_EQ(d.HFrontPorch, hss - hd);
        EXPECT_EQ(d.HSyncWidth, hse - hss);
        EXPECT_EQ(d.HTotal, ht);
        // For 1920x1080 cvt prints 138.50 against our 138.653, a gap of about 0.15.
        EXPECT_GE(d.pixelFreq - clock, 0.0);
        EXPECT_LT(d.pixelFreq - clock, 0.5);
    }
}

// Which built-in formats a model and input get.
TEST_F(EdidConfigTest, BuiltInFormatsByModelAndInput) {
    // What fits 165 MHz on this model: 1920x1200 needs 154.1 MHz and is in, 2560x1440 needs 241.7
    // and is out. The order counts too, since the lists are compared element by element.
    const QStringList xantrel = {"1024x768@60Hz,8bit", "1280x1024@60Hz,8bit", "1366x768@60Hz,8bit",
                                 "1600x900@60Hz,8bit", "1920x1080@60Hz,8bit", "1920x1200@60Hz,8bit",
                                 "2048x1024@60Hz,8bit"};
    EXPECT_EQ(Defaults(0x20003, 16), xantrel);
    QStringList umbrevan = xantrel;
    umbrevan.removeAll("1024x768@60Hz,8bit");
    EXPECT_EQ(Defaults(0x2001f, 16), umbrevan);
    // The 340 MHz limit holds on its DVI input as on its HDMI one.
    for (int input : {16, 17}) {
        // 2880x1800 needs 337.8 MHz and just fits under 340; 3200x1800 needs 373.4 and does not.
        const QStringList yallorin = Defaults(0x20017, input);
        EXPECT_TRUE(yallorin.contains("2880x1800@60Hz,8bit")) << input;
        EXPECT_FALSE(yallorin.contains("3200x1800@60Hz,8bit")) << input;
    }
    // An output store stays within 165 MHz whatever the input.
    EXPECT_EQ(Defaults(0x20003, 22, true), xantrel);
    // Code 57 gets 3200x1880 within the limit and never the 3840-wide ones.
    const QStringList c57 = Defaults(57, 22);
    EXPECT_TRUE(c57.contains("3200x1880@60Hz,8bit"));
    EXPECT_FALSE(c57.contains("3840x1080@60Hz,8bit"));
    // The same input on another model does offer 3840x1080, so its absence above is due to the
    // model and not to the clock limit.
    EXPECT_TRUE(Defaults(0x20003, 22).contains("3840x1080@60Hz,8bit"));

    sender.model = 0x20003;
    CEdidConfig store(0, 0, false);
    EXPECT_TRUE(store.CheckEdidConfig(0, Resolution_1024x768));
    EXPECT_FALSE(store.CheckEdidConfig(0, Resolution_800x600));
    EXPECT_FALSE(store.CheckEdidConfig(0, Resolution_1152x864));
    EXPECT_FALSE(store.CheckEdidConfig(0, Resolution_4096x2160));
    // The store is the one already asked above: expansion is looked up at each check and not
    // remembered from construction.
    logic.hdmi = true;
    EXPECT_TRUE(store.CheckEdidConfig(0, Resolution_4096x2160));
    // Switched off again so that the rows below depend on DP expansion alone.
    logic.hdmi = false;

    // The four models on a low input; the widest rows need DP expansion and
    // neither 0x20005 nor 0x2001f.
    struct SRow {
        int model, input;
        bool dp;
        enResolutionID id;
        bool offered;
    };
    // Rows are meant to be read in pairs. 0x20005 loses 800x600 and 1024x768 when the input goes
    // from 16 to 32, while 0x20003 keeps 1024x768 there. 0x20003 has 7680x1080 with DP expansion,
    // and 0x20005 does not.
    const SRow rows[] = {
        {0x20005, 16, false, Resolution_800x600, true},
        {0x20005, 16, false, Resolution_1024x768, true},
        {0x20005, 32, false, Resolution_800x600, false},
        {0x20005, 32, false, Resolution_1024x768, false},
        {0x20003, 32, false, Resolution_1024x768, true},
        {0x20003, 16, true, Resolution_7680x1080, true},
        {0x20005, 16, true, Resolution_7680x1080, false},
        {0x2001f, 16, true, Resolution_8192x1080, false},
        {0x20003, 16, false, Resolution_8192x1080, false},
    };
    for (const SRow& r : rows) {
        sender.model = r.model;
        logic.dp = r.dp;
        CEdidConfig one(0, 0, false);
        one.m_nInputType = r.input;
        EXPECT_EQ(one.CheckEdidConfig(0, r.id), r.offered)
            << std::hex << r.model << std::dec << " " << r.input << " " << int(r.id);
    }
}

// The clock table sets the model through the sender logic and the size table through
// m_nSenderType, so each half also pins down where its limit takes the model from.
TEST_F(EdidConfigTest, ClockAndSizeLimits) {
    struct SClock {
        int model, input;
        bool output;
        float limit;
    };
    // An output store gets 165 whatever its input would allow: 0x20017 on input 16 falls from 340,
    // and 0x20003 on input 33 falls from 600.
    for (const SClock& c : {SClock{0x20003, 16, false, 165}, SClock{0x20017, 17, false, 340},
                            SClock{0x20017, 16, false, 340}, SClock{0x20003, 17, false, 165},
                            SClock{0x20017, 16, true, 165}, SClock{0x20017, 18, false, 165},
                            SClock{0x20003, 35, false, 2400}, SClock{0x20003, 33, false, 600},
                            SClock{0x20003, 33, true, 165}}) {
        sender.model = c.model;
        CEdidConfig store(0, 0, c.output);
        store.m_nInputType = c.input;
        EXPECT_EQ(store.MaxPixelFreq(), c.limit) << c.model << " " << c.input;
    }
    // The default for output lets a row leave out its last value; only the output row spells it
    // out.
    struct SSize {
        int model, input;
        bool hdmi, dp;
        int w, h;
        bool output = false;
    };
    // On 0x20013 with input 34 the result is 4096 by 2160 with either expansion or none. On
    // 0x20003 with input 16, DP expansion raises 4095 by 4095 to 8192 by 4096, while HDMI
    // expansion changes nothing.
    const SSize sizes[] = {
        {0x20009, 33, false, false, 8192, 4096},
        {0x20013, 34, false, false, 4096, 2160},
        {0x20013, 34, false, true, 4096, 2160},
        {0x20013, 34, true, false, 4096, 2160},
        {0x12345, 16, false, false, 4095, 2160},
        {0x20005, 16, true, false, 4096, 4096},
        {0x20003, 16, false, true, 8192, 4096},
        {0x20017, 17, false, false, 3840, 3840},
        // Without expansion, a row per model of the table.
        {0x20002, 32, false, false, 8192, 8192},
        {0x20002, 35, false, false, 8192, 8192},
        {0x20002, 34, false, false, 4096, 2160},
        {0x20002, 16, false, false, 4096, 2160},
        {0x20003, 16, false, false, 4095, 4095},
        {0x20004, 16, false, false, 8192, 8192, true},
        {0x20005, 32, false, false, 8192, 8192},
        {0x20005, 18, false, false, 4095, 2160},
        {0x2000a, 32, false, false, 4095, 4095},
        {0x2000a, 35, false, false, 4095, 4095},
        {0x20009, 34, false, false, 4096, 2160},
        {0x20009, 16, false, false, 4096, 2160},
        {0x2000b, 16, false, false, 4095, 4095},
        {0x2001e, 33, false, false, 4095, 4095},
        {0x20013, 16, false, false, 8192, 8192},
        {0x20017, 32, false, false, 4095, 4095},
        {0x20017, 18, false, false, 3840, 2160},
        {0x20017, 16, false, false, 4095, 2160},
        {0x2001f, 17, false, false, 4095, 4095},
        {0x2001f, 32, false, false, 4095, 4095},
        {0x2001f, 33, false, false, 8192, 8192},
        {0x2001f, 34, false, false, 4095, 2160},
        {0x2001c, 33, false, false, 4095, 2160},
        // HDMI expansion on another model; DP expansion not for 0x2001f.
        {0x20003, 16, true, false, 4095, 4095},
        {0x2001f, 16, false, true, 4095, 4095},
    };
    for (const SSize& c : sizes) {
        // Both switches are set for every row, since the stub is shared and would otherwise carry
        // over the previous row's answers.
        logic.hdmi = c.hdmi;
        logic.dp = c.dp;
        CEdidConfig store(0, 0, c.output);
        store.m_nSenderType = c.model;
        store.m_nInputType = c.input;
        int w = 0, h = 0;
        store.GetVideoLimit(w, h);
        EXPECT_EQ(QSize(w, h), QSize(c.w, c.h))
            << std::hex << c.model << " " << std::dec << c.input;
    }
}

// A fresh store: the Xantrel on a DVI input, an empty list at index 0, and
// the three arguments kept as given.
TEST_F(EdidConfigTest, FreshStoreState) {
    CEdidConfig input(3, 5, false);
    EXPECT_EQ(input.m_nSenderType, 0x20003);
    EXPECT_EQ(input.m_nInputType, 16);
    EXPECT_EQ(input.GetCurrentIndex(), 0);
    EXPECT_EQ(input.GetSlotNum(), 3);
    EXPECT_EQ(input.GetSourceIndex(), 5);
    EXPECT_FALSE(input.IsOutputFormat());
    QList<SEdidData> all;
    input.GetAllEdidConfigData(all);
    EXPECT_TRUE(all.isEmpty());
    SEdidData out;
    // Index 0 is not a promise that a format exists: with an empty list the getter returns false.
    EXPECT_FALSE(input.GetCurrentEdidConfigData(out));
    EXPECT_EQ(input.GetUserCustomEdidCount(), 0);

    CEdidConfig output(-1, -1, true);
    // Negative arguments are not corrected to 0.
    EXPECT_EQ(output.GetSlotNum(), -1);
    EXPECT_EQ(output.GetSourceIndex(), -1);
    EXPECT_TRUE(output.IsOutputFormat());
    // Construction reads nothing, even with a file beside it.
    WriteConfig("<?xml version=\"1.0\"?><EdidConfig><EdidCount>0</EdidCount></EdidConfig>");
    CEdidConfig later(0, 0, false);
    QList<SEdidData> none;
    later.GetAllEdidConfigData(none);
    EXPECT_TRUE(none.isEmpty());
}

// The list's edit operations and their index rules.
TEST_F(EdidConfigTest, EditOperations) {
    CEdidConfig store(0, 0, false);
    SEdidData current;
    current.edidFrom = 0;
    current.name = "current";
    SEdidData builtIn;  // edidFrom 1: never stored as the current format
    store.UpdateCurrentVideoEdidData(builtIn);
    QList<SEdidData> all;
    store.GetAllEdidConfigData(all);
    EXPECT_TRUE(all.isEmpty());
    // Accepted because its origin is 0; it takes the first place in the list.
    store.UpdateCurrentVideoEdidData(current);
    EXPECT_TRUE(store.Load() == false);  // no file yet
    SEdidData got;
    ASSERT_TRUE(store.GetCurrentEdidConfigData(got));
    EXPECT_EQ(got.name, "current");
    SEdidData mine = User("mine", 60, 60);
    store.AddEdidData(mine);
    EXPECT_EQ(store.GetUserCustomEdidCount(), 1);
    mine.name = "changed";
    // Acts on the current index, which the add moved to the new format. Index 0 is untouched and
    // still reads "current" after the reload below.
    store.CompileEdidData(mine);
    ASSERT_TRUE(store.GetCurrentEdidConfigData(got));
    EXPECT_EQ(got.name, "changed");
    // Index 1 is a built-in format although the load above returned false: without a file the
    // built-in rows are still filled in.
    store.SetCurrentIndex(1);  // a built-in format: neither changed nor deleted
    store.CompileEdidData(mine);
    ASSERT_TRUE(store.GetCurrentEdidConfigData(got));
    EXPECT_NE(got.name, "changed");
    // Counted once, before any deletion; the index checks below are relative to this number.
    const int size = [&] {
        QList<SEdidData> l;
        store.GetAllEdidConfigData(l);
        return l.size();
    }();
    // Returns true although nothing is removed. The next index check confirms it: the last entry
    // is still at size - 1.
    EXPECT_TRUE(store.DeleteCurrentEdidData());
    store.SetCurrentIndex(-1);  // the last: the user's
    EXPECT_EQ(store.GetCurrentIndex(), size - 1);
    EXPECT_TRUE(store.DeleteCurrentEdidData());
    EXPECT_EQ(store.GetCurrentIndex(), size - 2);  // moved to the new last
    EXPECT_EQ(store.GetUserCustomEdidCount(), 0);
    // One entry is gone, so the valid indexes now end at size - 2.
    EXPECT_FALSE(store.GetEdidConfigDataByIndex(size, got));
    // Load keeps the first format and rebuilds the rest.
    EXPECT_TRUE(store.Load());
    // The load succeeds this time without a call of Save in this test: the edits above wrote the
    // file themselves.
    ASSERT_TRUE(store.GetEdidConfigDataByIndex(0, got));
    EXPECT_EQ(got.name, "current");
    // The name is built from size, rate and colour depth. Depths 0, 1 and 2 read 8, 10 and 12 bit,
    // and an unknown depth such as 7 drops the suffix. A whole rate shows no decimals, and 59.94
    // keeps its two.
    SEdidData deep;
    deep.width = 3840;
    deep.height = 2160;
    deep.rate = 30;
    deep.colorDepth = 1;
    EXPECT_EQ(store.GetEdidName(deep), "3840x2160@30Hz,10bit");
    deep.colorDepth = 7;
    EXPECT_EQ(store.GetEdidName(deep), "3840x2160@30Hz");
    deep.colorDepth = 2;
    deep.rate = 59.94f;
    EXPECT_EQ(store.GetEdidName(deep), "3840x2160@59.94Hz,12bit");
    // A record of another origin is not stored, yet the first becomes current.
    store.SetCurrentIndex(3);
    SEdidData other;
    other.edidFrom = 2;
    other.name = "not current";
    store.UpdateCurrentVideoEdidData(other);
    // The index stood at 3 before the call, so 0 shows that the refused record still moved it.
    EXPECT_EQ(store.GetCurrentIndex(), 0);
    ASSERT_TRUE(store.GetCurrentEdidConfigData(got));
    EXPECT_EQ(got.name, "current");
}
