// "SystemConfig.xml": layout, round trip and the readings of odd values.
#include <gtest/gtest.h>

#include <functional>

#include <QFileInfo>

#include "ConfigData.h"
#include "ConstantData.h"
#include "FenxData.h"
#include "Monitor/MonitorData.h"
#include "SettingsTestUtil.h"

using namespace settingstest;

namespace {

QString XmlPath() {
    return SysConfigDir() + "SystemConfig.xml";
}

// Wraps the given elements in an otherwise bare file. Settings left out of inner are absent from
// the file, so a load shows what a missing element reads as.
QByteArray ConfigFile(const QByteArray& inner) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<LedControlConfig>\n<Config>\n" + inner +
           "\n</Config>\n</LedControlConfig>\n";
}

// Runs python3 over the settings file with the parsed root in "root".
std::string PyXml(const std::string& body) {
    std::string out;
    // A parser other than the program's own reads the file, so a writing mistake that the
    // program's reader would mirror still shows. The path stands inside a Python string in single
    // quotes and must not contain one. When the script fails, the case is marked as failed but
    // goes on, and the text returned is whatever was printed up to then.
    const int rc = Python(
        "import xml.etree.ElementTree as ET\n"
        "root = ET.parse('" +
            XmlPath().toStdString() +
            "').getroot()\n"
            "cfg = root.find('Config')\n" +
            body,
        &out);
    EXPECT_EQ(rc, 0) << out;
    return out;
}

}  // namespace

TEST(SettingsXml, DefaultsAreWrittenInTheFileLayout) {
    CConfigData config;
    // False means that no settings were read, not that the object is unusable: the defaults are in
    // force and already on disk, which the rest of the case relies on.
    EXPECT_FALSE(config.Load(XmlPath()));  // missing: defaults written
    std::string lint;
    EXPECT_EQ(fenxtest::RunCommand("xmllint --noout " + Quote(XmlPath()) + " 2>&1", &lint), 0)
        << lint;
    // The parsed comparisons below ignore white space, so the indentation of four spaces a level
    // and the declaration line are checked on the raw bytes.
    const QList<QByteArray> lines = Get(XmlPath()).split('\n');
    ASSERT_GE(lines.size(), 4);
    EXPECT_EQ(lines[0], "<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
    EXPECT_EQ(lines[1], "<LedControlConfig>");
    EXPECT_EQ(lines[2], "    <Config>");
    EXPECT_EQ(lines[3], "        <AutoSelectLanguage>0</AutoSelectLanguage>");

    // Pins the order of the elements as well as their names; a new setting has to be added here at
    // the place where it is written.
    EXPECT_EQ(PyXml("print(root.tag, [c.tag for c in root])\n"
                    "print(' '.join(c.tag for c in cfg))\n"),
              "LedControlConfig ['Config']\n"
              "AutoSelectLanguage Language ShowGrid ShowTileSort BlendlineSheet SetEdgePixel "
              "DisTime EnableAttraction AttractionDis EnableFahrenheit EnableGamutRGB "
              "EnableGamutAutoCalculate OpenBackupProject SendAfterModify SupportMutiTileType "
              "ShowPowerSupply StatusboardLayoutSize BeaconNoBorder DetectStrategy "
              "CustomerTileSize ReadOnlyModeState CurrenGain ProjectRecord1 ProjectRecord2 "
              "ProjectRecord3 ProjectRecord4 ProjectRecord5 BrightTableInfo "
              "VisableAutoBrightAdjust UiStyleEx HotkeyQT\n");
    // The attributes are sorted before printing, so their order in the file is left open, while
    // the order of child elements is fixed. An empty element has no text for the parser, hence
    // None for the first project record. The layout size is stored a hundredfold: 4000 stands for
    // 40.
    EXPECT_EQ(
        PyXml("for t in ['ShowGrid', 'EnableGamutRGB', 'DisTime', 'AttractionDis',\n"
              "          'StatusboardLayoutSize', 'BeaconNoBorder', 'DetectStrategy']:\n"
              "    print(t, cfg.find(t).text)\n"
              "print(cfg.find('CustomerTileSize/Width').text, "
              "cfg.find('CustomerTileSize/Height').text)\n"
              "print(' '.join(c.tag + '=' + c.text for c in cfg.find('ReadOnlyModeState')))\n"
              "g = cfg.find('CurrenGain')\n"
              "print([c.tag for c in g], sorted(g.find('CurrenGain_0').attrib.items()))\n"
              "print(repr(cfg.find('ProjectRecord1').text))\n"
              "b = cfg.find('BrightTableInfo')\n"
              "print(sorted(b.attrib.items()))\n"
              "s = cfg.find('UiStyleEx')\n"
              "print([(c.tag, c.text, c.get('Path')) for c in s])\n"
              "h = cfg.find('HotkeyQT')\n"
              "print(len(h), h[0].tag, h[19].tag, sorted(h[0].attrib.items()))\n"
              "print(sorted(h[19].attrib.items()))\n"),
        "ShowGrid 1\nEnableGamutRGB 1\nDisTime 0\nAttractionDis 20\n"
        "StatusboardLayoutSize 4000\nBeaconNoBorder 1\nDetectStrategy 0\n"
        "128 128\n"
        "DeviceInfomation=0 Design=0 Control=0 Blendline=0 Calibration=0 "
        "GamutAdjustment=0 VideoDesign=0 Monitoring=0\n"
        "['CurrenGain_0', 'CurrenGain_1', 'CurrenGain_2', 'CurrenGain_3'] "
        "[('Blue', '0'), ('Green', '0'), ('Red', '0'), ('Tip', '')]\n"
        "None\n"
        "[('Gamma', '1'), ('Sensitivity', '0'), ('Sensor_Max', '0'), ('Sensor_Min', '0'), "
        "('YEnd', '0'), ('YStart', '0')]\n"
        "[('UiCount', '2', None), ('UiCurrent', '1', None), "
        "('UiStyle0', 'Style Light', 'StyleLight'), ('UiStyle1', 'Style Dark', 'StyleDark')]\n"
        "20 Item00 Item19 [('Description', '+'), ('Enable', 'TRUE'), "
        "('HotKeyValue', '107'), ('Operation', '0')]\n"
        "[('Description', 'PAGE DOWN'), ('Enable', 'TRUE'), ('HotKeyValue', '34'), "
        "('Operation', '19')]\n");
}

TEST(SettingsXml, ValuesSurviveAWriteAndARead) {
    const QString project = Home() + "/hall.prj";
    // The project file must exist, or its record would be dropped when the path is looked up after
    // the read.
    Put(project, "p");
    {
        CConfigData config;
        config.Load(XmlPath());
        config.SetAutoSelectLanguage(true);
        config.SetShowGrid(false);
        config.SetShowTileSort(true);
        config.SetBlendlineSheet(true);
        config.SetSetEdgePixel(true);
        // Above 2147483647, so the value would not survive a way through a signed 32-bit number.
        config.SetDisTime(4000000000u);
        config.SetEnableAttraction(false);
        // The second argument is the scale. At 1.0 the distance is stored as given, and 12 lies
        // inside the accepted range of 8 to 30.
        config.SetAttractionDistance(12, 1.0);
        config.SetEnableFahrenheit(true);
        config.SetEnableGamutRGB(false);
        config.SetEnableGamutAutoCalculate(true);
        config.SetBackupProjectEnable(false);
        config.SetSendAfterMofify(true);
        // This setter does not save by itself; its value reaches the file with a later save.
        config.SetSupportMutiTileType(false);
        config.SetShowPowerSupply(true);
        // Written as 4550, so the half survives although the file holds a whole number.
        config.SetDeviceInfoLayoutSize(45.5f);
        config.SetBeaconNoBorder(2);
        config.SetDetectStrategy(enDsSpecifyIPAddr);
        config.SetCustomerTileSize(QSize(320, 160));
        config.SetInterfaceReadOnly(enFeedstageDlg, true);
        config.AddProjectRecord(project);
        CConfigData::SBrightTableInfo bright{10, 900, 3, 2.2f, 0.5f, 0.75f};
        config.SetBrightTableInfo(bright);
        config.UiStyleSetCurIndex(0);
        config.UiStyleSetName(QString::fromUtf8("浅色"), 0);
        HotKeys keys[HOTKEY_COUNT];
        // SetHotkey takes the whole array, so it is filled with the present keys first and only
        // entry 3 is changed.
        config.GetHotkey(keys, HOTKEY_COUNT);
        // The value joins the key and its modifiers: 88 for X, plus 65536 and 131072 for the two
        // flags set, makes 196696.
        keys[3] = {false, 3, CConfigData::MakeHotkeyVal(true, false, true, 88), "Ctrl+Shift+X"};
        // Has to stay the last call of the block, so that this save holds all the changes above
        // it.
        config.SetHotkey(keys, HOTKEY_COUNT);  // saves
    }
    // A new object, so each value checked below can only come from the file.
    CConfigData config;
    ASSERT_TRUE(config.Load(XmlPath()));
    EXPECT_TRUE(config.IsAutoSelectLanguage());
    EXPECT_FALSE(config.IsShowGrid());
    EXPECT_TRUE(config.GetShowTileSort());
    EXPECT_TRUE(config.GetBlendlineSheet());
    EXPECT_TRUE(config.GetSetEdgePixel());
    EXPECT_EQ(config.GetDisTime(), 4000000000u);
    EXPECT_FALSE(config.GetEnableAttraction());
    EXPECT_EQ(config.GetAttractionDistance(1.0), 12);
    EXPECT_TRUE(config.IsEnableFahrenheit());
    EXPECT_FALSE(config.GetEnableGamutRGB());
    EXPECT_TRUE(config.GetEnableGamutAutoCalculate());
    EXPECT_FALSE(config.IsBackupProjectEnable());
    EXPECT_TRUE(config.IsSendAfterMofifyEnable());
    EXPECT_FALSE(config.IsSupportMutiTileType());
    EXPECT_TRUE(config.IsShowPowerSupply());
    EXPECT_FLOAT_EQ(config.GetDeviceInfoLayoutSize(), 45.5f);
    EXPECT_EQ(config.GetBeaconNoBorder(), 2);
    EXPECT_EQ(config.GetDetectStrategy(), enDsSpecifyIPAddr);
    EXPECT_EQ(config.GetCustomerTileSize(), QSize(320, 160));
    EXPECT_TRUE(config.IsInterfaceLocked(enFeedstageDlg));
    EXPECT_FALSE(config.IsInterfaceLocked(enLayoutDesignDlg));
    EXPECT_EQ(config.GetProjectRecordPath(0), project);
    EXPECT_EQ(config.GetBrightTableInfo().sensorMax, 900);
    EXPECT_FLOAT_EQ(config.GetBrightTableInfo().gamma, 2.2f);
    EXPECT_FLOAT_EQ(config.GetBrightTableInfo().yEnd, 0.75f);
    EXPECT_EQ(config.UiStyleGetCurIndex(), 0);
    EXPECT_EQ(config.UiStyleGetName(0), QString::fromUtf8("浅色"));
    HotKeys out;
    // The lookup by key value passes over an entry that is switched off, although the array read
    // below still holds it with its value and description.
    EXPECT_FALSE(config.GetHotkey(88 + 65536 + 131072, &out, STM_SEAM));  // disabled
    HotKeys keys[HOTKEY_COUNT];
    config.GetHotkey(keys, HOTKEY_COUNT);
    EXPECT_EQ(keys[3].hotKeyValues, 196696);
    EXPECT_EQ(keys[3].hotKeyDescriptions, "Ctrl+Shift+X");
    EXPECT_FALSE(keys[3].bEnable);
}

TEST(SettingsXml, OddReadings) {
    const QString project = Home() + "/p.prj";
    Put(project, "p");
    using Check = std::function<QString(CConfigData&)>;
    // Reading at scale 10 makes halves visible in the result: 12.5 gives 125. A refused value
    // falls back to the default of 20 and so gives 200.
    const Check distance = [](CConfigData& c) {
        return QString::number(c.GetAttractionDistance(10.0));
    };
    // The number in the file is divided by 100 and held within 30 to 70: 2500 would be 25 and
    // gives 30, 7500 would be 75 and gives 70. Unlike the distance, a value outside is moved to
    // the nearest bound instead of being replaced by the default.
    const Check layout = [](CConfigData& c) {
        return QString::number(c.GetDeviceInfoLayoutSize());
    };
    // The rows for 3 and -1 fall back to 0, the default strategy, and are not moved to the nearest
    // allowed one.
    const Check strategy = [](CConfigData& c) { return QString::number(c.GetDetectStrategy()); };
    // Only 1 reads as 1; the other numbers tried, 0 among them, read as 2. An absent element gives
    // 1, as the empty file at the end of the table shows.
    const Check beacon = [](CConfigData& c) { return QString::number(c.GetBeaconNoBorder()); };
    // An index that is negative or not below the count of two styles gives the default, 1.
    const Check style = [](CConfigData& c) { return QString::number(c.UiStyleGetCurIndex()); };
    // Each row is the content of a settings file, the value to look at after loading it, and that
    // value as text.
    struct Row {
        const char* what;
        QByteArray inner;
        Check check;
        QString expected;
    } rows[] = {
        // The distance is stored at scale 1; read at scale 10 here.
        {"distance 8 kept", "<AttractionDis>8</AttractionDis>", distance, "80"},
        {"distance 30 kept", "<AttractionDis>30</AttractionDis>", distance, "300"},
        {"distance 7.5 refused", "<AttractionDis>7.5</AttractionDis>", distance, "200"},
        {"distance 31 refused", "<AttractionDis>31</AttractionDis>", distance, "200"},
        {"distance 12.5 kept", "<AttractionDis>12.5</AttractionDis>", distance, "125"},
        {"distance abc", "<AttractionDis>abc</AttractionDis>", distance, "200"},
        // "nan" parses as a number and once slipped past the range check.
        {"distance nan", "<AttractionDis>nan</AttractionDis>", distance, "200"},
        {"layout 2500", "<StatusboardLayoutSize>2500</StatusboardLayoutSize>", layout, "30"},
        {"layout 7500", "<StatusboardLayoutSize>7500</StatusboardLayoutSize>", layout, "70"},
        {"layout 4550", "<StatusboardLayoutSize>4550</StatusboardLayoutSize>", layout, "45.5"},
        {"strategy 3", "<DetectStrategy>3</DetectStrategy>", strategy, "0"},
        {"strategy -1", "<DetectStrategy>-1</DetectStrategy>", strategy, "0"},
        {"strategy 2", "<DetectStrategy>2</DetectStrategy>", strategy, "2"},
        {"beacon 0", "<BeaconNoBorder>0</BeaconNoBorder>", beacon, "2"},
        {"beacon 1", "<BeaconNoBorder>1</BeaconNoBorder>", beacon, "1"},
        {"beacon 7", "<BeaconNoBorder>7</BeaconNoBorder>", beacon, "2"},
        {"style -1", "<UiStyleEx><UiCurrent>-1</UiCurrent></UiStyleEx>", style, "1"},
        {"style 2 of two", "<UiStyleEx><UiCurrent>2</UiCurrent></UiStyleEx>", style, "1"},
        {"style 0", "<UiStyleEx><UiCurrent>0</UiCurrent></UiStyleEx>", style, "0"},
        {"lower-case name ignored", "<showgrid>0</showgrid>",
         [](CConfigData& c) { return QString::number(c.IsShowGrid()); }, "1"},
        {"switch 2 is off", "<EnableFahrenheit>2</EnableFahrenheit>",
         [](CConfigData& c) { return QString::number(c.IsEnableFahrenheit()); }, "0"},
        {"bright-adjust 2 is on", "<VisableAutoBrightAdjust>2</VisableAutoBrightAdjust>",
         [](CConfigData& c) { return QString::number(c.IsShowAutoBrightAdjust()); }, "1"},
        {"same record twice",
         "<ProjectRecord1>" + project.toUtf8() + "</ProjectRecord1><ProjectRecord2>" +
             project.toUtf8() + "</ProjectRecord2>",
         [](CConfigData& c) { return QString::number(c.GetProjectRecordCount()); }, "1"},
        {"latest project never listed",
         "<ProjectRecord1>" + CConstantData::GetLatestProjectDir().toUtf8() + "</ProjectRecord1>",
         [](CConfigData& c) { return QString::number(c.GetProjectRecordCount()); }, "0"},
        {"hot key enable in lower case",
         "<HotkeyQT><Item07 Enable=\"true\" Operation=\"7\" HotKeyValue=\"70\" Description=\"F\"/>"
         "<Item7 Enable=\"TRUE\" Operation=\"7\" HotKeyValue=\"71\"/></HotkeyQT>",
         [](CConfigData& c) {
             // Three rules in one row: the element name needs two digits, so Item7 is ignored and
             // the value is 70, not 71; only "TRUE" in capitals switches a key on; and a key
             // switched off still takes its value and description from the file.
             HotKeys k[HOTKEY_COUNT];
             c.GetHotkey(k, HOTKEY_COUNT);
             return QString("%1 %2 %3")
                 .arg(k[7].bEnable)
                 .arg(k[7].hotKeyValues)
                 .arg(k[7].hotKeyDescriptions);
         },
         "0 70 F"},
        {"hot key attributes missing read as 0 and empty; entries without element keep theirs",
         "<HotkeyQT><Item05 Enable=\"TRUE\"/></HotkeyQT>",
         [](CConfigData& c) {
             // Item05 is present but nearly bare, so even its operation becomes 0 and not 5.
             // Item06 has no element at all and keeps its built-in key. An entry is thus replaced
             // as a whole or not at all.
             HotKeys k[HOTKEY_COUNT];
             c.GetHotkey(k, HOTKEY_COUNT);
             return QString("%1 %2 %3 [%4] %5 %6 %7")
                 .arg(k[5].bEnable)
                 .arg(k[5].operation)
                 .arg(k[5].hotKeyValues)
                 .arg(k[5].hotKeyDescriptions)
                 .arg(k[6].operation)
                 .arg(k[6].hotKeyValues)
                 .arg(k[6].hotKeyDescriptions);
         },
         "1 0 0 [] 6 37 LEFT"},
        {"page locks by name",
         "<ReadOnlyModeState><Design>1</Design><Unknown>1</Unknown><Monitoring>1</Monitoring>"
         "</ReadOnlyModeState>",
         [](CConfigData& c) {
             // One digit per page in the order of the enumeration. The two known names give the
             // ones at positions 3 and 7; the unknown name locks nothing and does not make the
             // load fail.
             QString s;
             for (int p = 0; p < enInterfaceCount; ++p)
                 s += QString::number(c.IsInterfaceLocked(static_cast<EInterfaceDlg>(p)));
             return s;
         },
         "000100010"},
        {"gain entries by name",
         "<CurrenGain><CurrenGain_2 Red=\"1.5\" Green=\"2\" Blue=\"0.25\" "
         "Tip=\"t2\">x</CurrenGain_2>"
         "</CurrenGain>",
         [](CConfigData& c) {
             // The check goes through a save: the element's text "x" is not kept, and the written
             // text is the Tip attribute again. The save overwrites this row's file, which does no
             // harm because each row writes its own before loading.
             c.XmlSave(XmlPath());
             return QString::fromStdString(PyXml("e = cfg.find('CurrenGain/CurrenGain_2')\n"
                                                 "print(e.text, e.get('Red'), e.get('Green'), "
                                                 "e.get('Blue'), e.get('Tip'))\n"))
                 .trimmed();
         },
         "t2 1.5 2 0.25 t2"},
        // The reset values of a read and the construction values elsewhere.
        {"empty config", "",
         [](CConfigData& c) {
             // The digits follow the order of the calls. The second is 0: the RGB gamut switch
             // reads as off when its element is absent, though a fresh object and the written
             // defaults have it on.
             return QString("%1%2%3%4%5%6%7 %8 %9")
                 .arg(c.IsShowGrid())
                 .arg(c.GetEnableGamutRGB())
                 .arg(c.GetEnableAttraction())
                 .arg(c.IsBackupProjectEnable())
                 .arg(c.IsSupportMutiTileType())
                 .arg(c.IsShowPowerSupply())
                 .arg(c.GetBeaconNoBorder())
                 .arg(c.GetDeviceInfoLayoutSize())
                 .arg(c.GetAttractionDistance(1.0));
         },
         "1011101 40 20"},
    };
    for (const Row& r : rows) {
        Put(XmlPath(), ConfigFile(r.inner));
        // A new object for each row keeps the values of one file from reaching the next.
        CConfigData config;
        // A refused value does not make the load fail; it returns true as long as the file itself
        // parses.
        EXPECT_TRUE(config.Load(XmlPath())) << r.what;
        EXPECT_EQ(r.check(config), r.expected) << r.what;
    }
}

// A second start-up read (the entry called again) begins from the reset values:
// the recent projects, locks and switches of the first file do not linger.
TEST(SettingsXml, SecondReadStartsFromTheResetValues) {
    // Without this file the record would be dropped on lookup, and the check that the second read
    // clears it would prove nothing.
    const QString project = Home() + "/first.prj";
    Put(project, "p");
    // Each value here differs from the one an empty file gives, so any that lingered after the
    // second read would be noticed.
    Put(XmlPath(),
        ConfigFile("<ProjectRecord1>" + project.toUtf8() +
                   "</ProjectRecord1><ShowGrid>0</ShowGrid><ShowTileSort>1</ShowTileSort>"
                   "<EnableFahrenheit>1</EnableFahrenheit><DetectStrategy>2</DetectStrategy>"
                   "<SendAfterModify>1</SendAfterModify><EnableGamutRGB>1</EnableGamutRGB>"
                   "<ReadOnlyModeState><Design>1</Design></ReadOnlyModeState>"));
    CConfigData config;
    ASSERT_TRUE(config.Load(XmlPath()));
    // Makes sure that the first file was really taken in; otherwise the checks after the second
    // read could pass without a reset.
    ASSERT_EQ(config.GetProjectRecordCount(), 1);
    ASSERT_TRUE(config.IsInterfaceLocked(enLayoutDesignDlg));

    Put(XmlPath(), ConfigFile(""));
    // The same object loads again. A new one would start from the construction values and could
    // not show leftovers.
    ASSERT_TRUE(config.Load(XmlPath()));
    EXPECT_EQ(config.GetProjectRecordCount(), 0);
    EXPECT_FALSE(config.IsInterfaceLocked(enLayoutDesignDlg));
    EXPECT_TRUE(config.IsShowGrid());
    EXPECT_FALSE(config.GetShowTileSort());
    EXPECT_FALSE(config.IsEnableFahrenheit());
    EXPECT_EQ(config.GetDetectStrategy(), enDsUSBFirst);
    EXPECT_FALSE(config.IsSendAfterMofifyEnable());
    // The reset value for reading is off, although a newly constructed object has this switch on.
    EXPECT_FALSE(config.GetEnableGamutRGB());
}

TEST(SettingsXml, LanguageIsAppliedOncePerRun) {
    // 4100 is the number of traditional Chinese in the Language element.
    Put(XmlPath(), ConfigFile("<Language>4100</Language>"));
    CConfigData config;
    config.Load(XmlPath());
    EXPECT_EQ(config.GetLanguageType(), enLanguageChineseBig5);
    // Removing the file turns its existence into the sign of a save; the same is done again
    // further down.
    QFile::remove(XmlPath());
    config.SetLanguage(enLanguageChinese);  // the start-up call keeps the file's language
    EXPECT_EQ(config.GetLanguageType(), enLanguageChineseBig5);
    EXPECT_TRUE(QFileInfo::exists(XmlPath()));  // and saves
    // Only the first call after the load is held back. From the second on, the language given is
    // taken over.
    config.SetLanguage(enLanguageEnglish);
    EXPECT_EQ(config.GetLanguageType(), enLanguageEnglish);
    QFile::remove(XmlPath());
    config.SetLanguage(enLanguageEnglish);  // unchanged: no save
    EXPECT_FALSE(QFileInfo::exists(XmlPath()));
}

TEST(SettingsXml, DistanceIsStoredPerScaleAndBeaconModeWrittenAsTwo) {
    CConfigData config;
    config.Load(XmlPath());
    // The stored default of 20 is multiplied by the scale asked for: 20 * 1.5 = 30.
    EXPECT_EQ(config.GetAttractionDistance(1.5), 30);
    // Divided by the scale before it is stored: 25 / 1.5 = 16.6667, written with six significant
    // digits. The range of 8 to 30 concerns this stored value.
    config.SetAttractionDistance(25, 1.5);
    // Any mode but 1 ends up as 2 in the file, the same rule that a read applies.
    config.SetBeaconNoBorder(5);
    // Above the upper bound of 70, so 70 is kept and 7000 written.
    config.SetDeviceInfoLayoutSize(90.0f);
    EXPECT_EQ(PyXml("print(cfg.find('AttractionDis').text, cfg.find('BeaconNoBorder').text,\n"
                    "      cfg.find('StatusboardLayoutSize').text)\n"),
              "16.6667 2 7000\n");
}

TEST(SettingsXml, OnlyChangingSettersSaveWhenTheyAreSaveOnChange) {
    CConfigData config;
    config.Load(XmlPath());
    // Gives the object the path of its second file too. One save writes both, so the loop expects
    // them to appear or stay away together.
    config.Load_UI(LedConfigDir() + "SystemConfigUI.ini");
    struct Row {
        // The rows share one object and act on its present state. The "same" rows hand a setter
        // its own current value, so what they show is whether the setter compares before it saves.
        const char* what;
        std::function<void(CConfigData&)> set;
        bool writes;
    } rows[] = {
        {"same strategy", [](CConfigData& c) { c.SetDetectStrategy(c.GetDetectStrategy()); },
         false},
        {"new strategy", [](CConfigData& c) { c.SetDetectStrategy(enDsUSBandNet); }, true},
        {"same RGB gamut", [](CConfigData& c) { c.SetEnableGamutRGB(c.GetEnableGamutRGB()); },
         false},
        {"same grid", [](CConfigData& c) { c.SetShowGrid(c.IsShowGrid()); }, false},
        {"same tile sort always saves",
         [](CConfigData& c) { c.SetShowTileSort(c.GetShowTileSort()); }, true},
        {"same Fahrenheit always saves",
         [](CConfigData& c) { c.SetEnableFahrenheit(c.IsEnableFahrenheit()); }, true},
        {"multi tile type never saves", [](CConfigData& c) { c.SetSupportMutiTileType(false); },
         false},
    };
    for (const Row& r : rows) {
        // Both files go before every setter, as one left by an earlier row would look like a save.
        QFile::remove(XmlPath());
        QFile::remove(LedConfigDir() + "SystemConfigUI.ini");
        r.set(config);
        EXPECT_EQ(QFileInfo::exists(XmlPath()), r.writes) << r.what;
        EXPECT_EQ(QFileInfo::exists(LedConfigDir() + "SystemConfigUI.ini"), r.writes) << r.what;
    }
}

TEST(SettingsXml, MonitoringLocksAreNotSaved) {
    QuarvelindData_Init();
    CConfigData* config = GetConfigData();
    config->SetInterfaceReadOnly(enLayoutDesignDlg, true);
    config->SetInterfaceReadOnly(enMonitorDlg, true);
    // Must come after the two locks are set and before monitoring starts: it remembers the user's
    // own locks, which monitoring then covers with its own.
    GetMonitorData()->StoreInterfaceLockInfo();
    GetMonitorData()->SetMonitoring(true);
    // The user did not lock this page; the lock comes from monitoring and is the one that must not
    // reach the file.
    EXPECT_TRUE(config->IsInterfaceLocked(enDeviceInfoDlg));
    config->Save();
    // The eight digits follow the order of the elements, in which Design is second and Monitoring
    // last. Only the user's two locks are written, though more pages are locked at this moment.
    EXPECT_EQ(PyXml("print(' '.join(c.text for c in cfg.find('ReadOnlyModeState')))\n"),
              "0 1 0 0 0 0 0 1\n");
    // Monitoring ends first, then the remembered locks are put back: the device page opens again
    // and the monitor page stays locked.
    GetMonitorData()->SetMonitoring(false);
    GetMonitorData()->RecoverInterfaceLockInfo();
    EXPECT_FALSE(config->IsInterfaceLocked(enDeviceInfoDlg));
    EXPECT_TRUE(config->IsInterfaceLocked(enMonitorDlg));
    QuarvelindData_Release();
}

// A file that does not parse is kept aside instead of being overwritten.
TEST(SettingsXml, BrokenFileIsKeptAsideBeforeDefaults) {
    // Cut off before its end tags. The ShowGrid value in front of the break is readable and
    // differs from the default, so it shows whether parts of a broken file are used.
    const QByteArray broken = "<LedControlConfig><Config><ShowGrid>0</ShowGrid>";
    Put(XmlPath(), broken);
    CConfigData config;
    EXPECT_FALSE(config.Load(XmlPath()));
    // The copy beside the settings file holds the same bytes, so a user's damaged settings can
    // still be recovered by hand.
    EXPECT_EQ(Get(XmlPath() + ".bad"), broken);
    EXPECT_TRUE(config.IsShowGrid());
    // The defaults have taken the broken file's place, and what is there now is well-formed.
    EXPECT_EQ(fenxtest::RunCommand("xmllint --noout " + Quote(XmlPath())), 0);
}

// A write that fails half-way leaves the previous file whole.
TEST(SettingsXml, FailedWriteKeepsThePreviousFile) {
    CConfigData config;
    config.Load(XmlPath());
    const QByteArray before = Get(XmlPath());
    // Ensures that the limit of 1024 bytes below really cuts the write short.
    ASSERT_GT(before.size(), 2000);
    // A changed value saves at once, so the content to be preserved is the one read after this
    // line, not the one in before.
    config.SetShowGrid(false);
    const QByteArray changed = Get(XmlPath());
    bool ok = true;
    {
        SFileSizeLimit limit(1024);
        // The limit is in force only inside this block, and the result is carried out of it to be
        // checked.
        ok = config.XmlSave(XmlPath());
    }
    EXPECT_FALSE(ok);
    EXPECT_EQ(Get(XmlPath()), changed);
    // Nothing but the settings file is left in the folder: a failed write also clears away
    // whatever it had begun.
    EXPECT_EQ(QDir(SysConfigDir()).entryList(QDir::Files), QStringList({"SystemConfig.xml"}));
}

// A short file nested far deeper than the program writes is refused like a
// broken one, not followed down until the stack runs out.
TEST(SettingsXml, DeepNestingIsRefusedLikeABrokenFile) {
    QByteArray deep;
    for (int i = 0; i < 25000; ++i) deep += "<a>";
    // The elements are never closed, so this file is malformed as well as deep. The switch in
    // front of them must still be ignored, which the check of the grid shows.
    const QByteArray file = ConfigFile("<ShowGrid>0</ShowGrid>" + deep);
    Put(XmlPath(), file);
    CConfigData config;
    EXPECT_FALSE(config.Load(XmlPath()));
    EXPECT_EQ(Get(XmlPath() + ".bad"), file);
    EXPECT_TRUE(config.IsShowGrid());

    // The same depth reached through an entity of a document type declaration.
    std::string nested;
    for (int i = 0; i < 25000; ++i) nested += "<a>";
    // Here the end tags are there. The document is balanced, so its refusal can't come from a
    // missing end tag as it might for the first file.
    for (int i = 0; i < 25000; ++i) nested += "</a>";
    const QByteArray entity = QByteArray("<!DOCTYPE LedControlConfig [<!ENTITY e \"") +
                              QByteArray::fromStdString(nested) +
                              "\">]><LedControlConfig><Config>&e;</Config></LedControlConfig>";
    Put(XmlPath(), entity);
    CConfigData again;
    EXPECT_FALSE(again.Load(XmlPath()));
    // The second refused file replaces the first one's copy; only the latest is kept under this
    // name.
    EXPECT_EQ(Get(XmlPath() + ".bad"), entity);
}

// Every simple switch of the settings file starts at its documented value,
// after construction and again after the defaults are restored.
// The style list: a count of 0 to 5, a current index of 0 to 3 below the
// count; any other index read stands for the current one.
TEST(SettingsXml, StyleListAccessorsKeepTheirBounds) {
    CConfigData config;
    EXPECT_EQ(config.UiStyleGetCount(), 2);
    EXPECT_EQ(config.UiStyleGetCurIndex(), 1);
    EXPECT_EQ(config.UiStyleGetPath(0), QString("StyleLight"));
    EXPECT_EQ(config.UiStyleGetName(1), QString("Style Dark"));
    EXPECT_FALSE(config.UiStyleSetCount(6));
    EXPECT_FALSE(config.UiStyleSetCount(-1));
    EXPECT_EQ(config.UiStyleGetCount(), 2);
    // With two styles the valid indexes are 0 and 1.
    EXPECT_FALSE(config.UiStyleSetCurIndex(2)) << "not below the count";
    // Five is the most the list takes, and the larger count is needed to reach the second limit,
    // the one on the current index.
    ASSERT_TRUE(config.UiStyleSetCount(5));
    EXPECT_TRUE(config.UiStyleSetCurIndex(3));
    EXPECT_FALSE(config.UiStyleSetCurIndex(4)) << "below the count, but above 3";
    EXPECT_FALSE(config.UiStyleSetCurIndex(-1));
    EXPECT_EQ(config.UiStyleGetCurIndex(), 3);
    // Reading and choosing differ: index 4 is below the count of 5 and stays valid for reading,
    // though it was refused as the current one. 5 and -1 lie outside and give the current index,
    // 3.
    EXPECT_EQ(config.UiStyleGetValidIndex(4), 4);
    EXPECT_EQ(config.UiStyleGetValidIndex(5), 3);
    EXPECT_EQ(config.UiStyleGetValidIndex(-1), 3);
    // Index 9 is not refused; the name goes to style 3, the current one, so a caller's wrong index
    // renames a real entry.
    EXPECT_TRUE(config.UiStyleSetName("Third", 9));  // stands for the current style
    EXPECT_EQ(config.UiStyleGetName(3), QString("Third"));
}

TEST(SettingsXml, SimpleSwitchDefaults) {
    struct Row {
        const char* what;
        // The getters take a const object, so reading a switch can't alter what the next row sees.
        std::function<bool(const CConfigData&)> get;
        bool expected;
    } rows[] = {
        {"AutoSelectLanguage", [](const CConfigData& c) { return c.IsAutoSelectLanguage(); },
         false},
        {"EnableFahrenheit", [](const CConfigData& c) { return c.IsEnableFahrenheit(); }, false},
        {"EnableGamutRGB", [](const CConfigData& c) { return c.GetEnableGamutRGB(); }, true},
        {"EnableGamutAutoCalculate",
         [](const CConfigData& c) { return c.GetEnableGamutAutoCalculate(); }, false},
        {"BlendlineSheet", [](const CConfigData& c) { return c.GetBlendlineSheet(); }, false},
        {"SetEdgePixel", [](const CConfigData& c) { return c.GetSetEdgePixel(); }, false},
        {"SendAfterModify", [](const CConfigData& c) { return c.IsSendAfterMofifyEnable(); },
         false},
        {"ShowTileSort", [](const CConfigData& c) { return c.GetShowTileSort(); }, false},
        {"ShowGrid", [](const CConfigData& c) { return c.IsShowGrid(); }, true},
        {"ShowPowerSupply", [](const CConfigData& c) { return c.IsShowPowerSupply(); }, false},
        {"EnableAttraction", [](const CConfigData& c) { return c.GetEnableAttraction(); }, true},
        {"OpenBackupProject", [](const CConfigData& c) { return c.IsBackupProjectEnable(); }, true},
        {"SupportMutiTileType", [](const CConfigData& c) { return c.IsSupportMutiTileType(); },
         true},
        {"VisableAutoBrightAdjust", [](const CConfigData& c) { return c.IsShowAutoBrightAdjust(); },
         false},
    };
    // This object never loads, so it shows the construction values alone. The other one goes
    // through the missing-file path, which sets the defaults in separate code. The two have to
    // agree.
    CConfigData fresh;
    CConfigData restored;
    EXPECT_FALSE(restored.Load(XmlPath()));  // no file: the defaults are set and written
    for (const Row& r : rows) {
        // The RGB gamut switch is on in both objects. It is off only after reading a file that
        // lacks its element, a third case which this table does not cover.
        EXPECT_EQ(r.get(fresh), r.expected) << r.what << " after construction";
        EXPECT_EQ(r.get(restored), r.expected) << r.what << " after the defaults";
    }
}
