// Feature switches of "SystemConfigUI.ini", page locks and the "Setup" keys
// of the product list file.
#include <gtest/gtest.h>

#include <functional>

#include <QDir>
#include <QFileInfo>

#include "ConfigData.h"
#include "SettingsTestUtil.h"

using namespace settingstest;

namespace {

// A value of the product list file as python3's configparser reads it.
std::string ProductListValue(const char* section, const char* key) {
    std::string out;
    Python(
        "import configparser\n"
        "c = configparser.ConfigParser()\n"
        "c.read('" +
            (LedConfigDir() + "ProductList.ini").toStdString() +
            "')\n"
            "print(c.get('" +
            section + "', '" + key + "', fallback='<missing>'))\n",
        &out);
    return out;
}

QString IniPath() {
    return LedConfigDir() + "SystemConfigUI.ini";
}

// The switches a page module asks for, as one text.
QString Offered(const CConfigData& c) {
    return QString("normal %1/%2 advanced %3/%4 cali %5/%6 colour %7/%8 monitor %9/%10")
        .arg(c.IsSupportNormalBlendline())
        .arg(c.IsShowNormalBlendline())
        .arg(c.IsSupportAdvancedBlendline())
        .arg(c.IsShowAdvancedBlendline())
        .arg(c.IsSupportCalibration())
        .arg(c.IsShowCalibration())
        .arg(c.IsSupportColorBright())
        .arg(c.IsShowColorBright())
        .arg(c.IsSupportMonitor())
        .arg(c.IsShowMonitor());
}

QString Features(const CConfigData& c) {
    return QString(
               "read %1/%2 save %3/%4 net %5/%6 demo %7/%8 rotate %9 percent %10 only %11 pyc %12")
        .arg(c.IsSupportBaseParamRead())
        .arg(c.IsEnableBaseParamRead())
        .arg(c.IsSupportBaseParamSave())
        .arg(c.IsEnableBaseParamSave())
        .arg(c.IsSupportNetwortSender())
        .arg(c.IsEnableNetworkSender())
        .arg(c.IsSupportDemo())
        .arg(c.IsEnableDemo())
        .arg(c.GetSupportRotate())
        .arg(c.GetNetPortPercent())
        .arg(c.IsOnlyNormalCalibration())
        .arg(c.IsSupportGamutPurpleYellowCyan());
}

// The [Config] section as python3's configparser reads it, in file order.
std::string IniAsConfigparser() {
    std::string out;
    EXPECT_EQ(Python("import configparser\n"
                     "c = configparser.ConfigParser()\n"
                     "c.optionxform = str\n"
                     "c.read('" +
                         IniPath().toStdString() +
                         "')\n"
                         "print(' '.join(k + '=' + v for k, v in c['Config'].items()))\n",
                     &out),
              0)
        << out;
    return out;
}

}  // namespace

TEST(FeatureSwitches, ReadFromTheIniFile) {
    struct Row {
        const char* what;
        const char* ini;  // null: no file
        const char* offered;
        const char* features;
    } rows[] = {
        {"no file", nullptr, "normal 0/0 advanced 0/0 cali 0/0 colour 0/0 monitor 0/0",
         "read 0/0 save 0/0 net 0/0 demo 0/0 rotate 0 percent 99 only 0 pyc 0"},
        {"empty file: base parameters supported", "[Config]\n",
         "normal 0/0 advanced 0/0 cali 0/0 colour 0/0 monitor 0/0",
         "read 1/1 save 1/1 net 0/0 demo 0/0 rotate 0 percent 99 only 0 pyc 0"},
        {"both soft edges shown: only the normal one",
         "[Config]\nSupportNormalBlendline=1\nSupportBlendline=1\nShowBlendline=1\n"
         "ShowNormalBlendline=1\n",
         "normal 1/1 advanced 1/0 cali 0/0 colour 0/0 monitor 0/0", nullptr},
        {"advanced soft edge alone",
         "[Config]\nSupportNormalBlendline=1\nSupportBlendline=1\nShowBlendline=1\n",
         "normal 1/0 advanced 1/1 cali 0/0 colour 0/0 monitor 0/0", nullptr},
        {"calibration never offered",
         "[Config]\nSupportCalibration=1\nShowCalibration=1\nSupportGamutAdjustment=5\n"
         "ShowGamutAdjustment=1\nSupportMonitor=2\nShowMonitor=2\n",
         "normal 0/0 advanced 0/0 cali 0/0 colour 1/1 monitor 1/0", nullptr},
        {"enabled but not supported",
         "[Config]\nSupportBaseParam=0\nEnableBaseParam=1\nSupportBaseParamSave=1\n"
         "EnableBaseParamSave=0\nSupportNetworkSender=0\nEnableNetworkSender=1\nSupportDemo=1\n"
         "EnableDemo=1\nSupportRotate=1\nOnlyNormalCalibration=1\n"
         "SupportGamutPurpleYellowCyan=1\nNetPortPercent=90\n",
         nullptr, "read 0/0 save 1/0 net 0/0 demo 1/1 rotate 1 percent 90 only 1 pyc 1"},
        {"network sender on, equal to 1 only",
         "[Config]\nSupportNetworkSender=3\nEnableNetworkSender=2\nSupportRotate=2\n"
         "NetPortPercent=100\nOnlyNormalCalibration=1\n",
         nullptr, "read 1/1 save 1/1 net 1/0 demo 0/0 rotate 0 percent 100 only 1 pyc 0"},
        // 2 is "not 0" but not "equal to 1": each entry by its own rule.
        {"twos",
         "[Config]\nSupportNormalBlendline=2\nShowNormalBlendline=2\nSupportBlendline=2\n"
         "ShowBlendline=2\nSupportGamutAdjustment=2\nShowGamutAdjustment=2\nSupportMonitor=2\n"
         "ShowMonitor=2\nSupportDemo=2\nEnableDemo=2\nSupportBaseParam=2\n"
         "SupportBaseParamSave=2\nEnableBaseParam=2\nEnableBaseParamSave=2\nSupportRotate=2\n"
         "SupportNetworkSender=2\nEnableNetworkSender=2\nOnlyNormalCalibration=2\n"
         "SupportGamutPurpleYellowCyan=2\n",
         "normal 1/0 advanced 1/0 cali 0/0 colour 1/0 monitor 1/0",
         "read 1/1 save 1/1 net 1/0 demo 0/0 rotate 0 percent 99 only 0 pyc 0"},
        {"demo enabled with 2", "[Config]\nSupportDemo=1\nEnableDemo=2\n", nullptr,
         "read 1/1 save 1/1 net 0/0 demo 1/0 rotate 0 percent 99 only 0 pyc 0"},
        {"percent 89", "[Config]\nNetPortPercent=89\n", nullptr,
         "read 1/1 save 1/1 net 0/0 demo 0/0 rotate 0 percent 99 only 0 pyc 0"},
        {"percent 101", "[Config]\nNetPortPercent=101\n", nullptr,
         "read 1/1 save 1/1 net 0/0 demo 0/0 rotate 0 percent 99 only 0 pyc 0"},
        {"percent abc", "[Config]\nNetPortPercent=abc\n", nullptr,
         "read 1/1 save 1/1 net 0/0 demo 0/0 rotate 0 percent 99 only 0 pyc 0"},
    };
    int n = 0;
    for (const Row& r : rows) {
        // A file of its own for each row (Qt's settings cache, as below).
        const QString path = IniPath() + QString(".%1").arg(n++);
        QFile::remove(path);
        if (r.ini) Put(path, r.ini);
        CConfigData config;
        EXPECT_EQ(config.Load_UI(path), r.ini != nullptr) << r.what;
        if (r.offered) {
            EXPECT_EQ(Offered(config), r.offered) << r.what;
        }
        if (r.features) {
            EXPECT_EQ(Features(config), r.features) << r.what;
        }
    }
}

TEST(FeatureSwitches, SaveWritesTheEightUserEntriesInOrder) {
    CConfigData config;
    EXPECT_FALSE(config.Load_UI(IniPath()));
    config.Save();
    EXPECT_EQ(Get(IniPath()),
              "[Config]\nShowNormalBlendline=1\nShowBlendline=0\nShowCalibration=1\n"
              "ShowGamutAdjustment=1\nShowMonitor=0\nEnableBaseParam=0\nEnableBaseParamSave=0\n"
              "EnableNetworkSender=0\n");

    // An installer's file: its own lines stay, user entries change in place.
    Put(IniPath(),
        "[Config]\nSupportMonitor=1\nShowMonitor=0\nSupportBaseParam=0\nEnableBaseParam=1\n"
        "SupportNetworkSender=0\nEnableNetworkSender=1\n\n[Other]\nkeep=yes\n");
    ASSERT_TRUE(config.Load_UI(IniPath()));
    config.SetShowMonitor(true);
    config.SetShowCalibration(true);  // stored as false
    EXPECT_FALSE(config.IsShowCalibration());
    EXPECT_EQ(IniAsConfigparser(),
              "SupportMonitor=1 ShowMonitor=1 SupportBaseParam=0 EnableBaseParam=0 "
              "SupportNetworkSender=0 EnableNetworkSender=0 ShowNormalBlendline=0 ShowBlendline=0 "
              "ShowCalibration=0 ShowGamutAdjustment=0 EnableBaseParamSave=1\n");
    EXPECT_TRUE(Get(IniPath()).endsWith("[Other]\nkeep=yes\n"));
    CConfigData reread;
    ASSERT_TRUE(reread.Load_UI(IniPath()));
    EXPECT_TRUE(reread.IsShowMonitor());
}

// The calibration queries stay off; the page's own switch is the file's:
// its support entry not 0 and its show entry 1, off in rotation mode.
TEST(FeatureSwitches, CalibrationPageFollowsTheFilesSwitches) {
    const struct {
        const char* file;  // null: no file
        bool on;
    } cases[] = {
        {"[Config]\nSupportCalibration=1\nShowCalibration=1\n", true},
        {"[Config]\nSupportCalibration=2\nShowCalibration=1\n", true},
        {"[Config]\nSupportCalibration=1\nShowCalibration=0\n", false},
        {"[Config]\nSupportCalibration=1\nShowCalibration=2\n", false},
        {"[Config]\nShowCalibration=1\n", false},
        {"[Config]\nSupportCalibration=0\nShowCalibration=1\n", false},
        {nullptr, false},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file ? c.file : "no file");
        // A file of its own for each case: Qt's settings cache takes a file
        // rewritten to the same size within the same second as unchanged.
        const QString path = IniPath() + QString(".%1").arg(n++);
        QFile::remove(path);
        if (c.file) Put(path, c.file);
        CConfigData config;
        config.Load_UI(path);
        EXPECT_EQ(config.IsCalibrationPageSwitchedOn(), c.on);
        EXPECT_FALSE(config.IsShowCalibration());
        EXPECT_FALSE(config.IsSupportCalibration());
        config.SetEnableRotate(true);
        EXPECT_FALSE(config.IsCalibrationPageSwitchedOn());
        config.SetEnableRotate(false);
        EXPECT_EQ(config.IsCalibrationPageSwitchedOn(), c.on);
    }
}

TEST(FeatureSwitches, RotationModeHidesThePages) {
    Put(IniPath(), "[Config]\nSupportMonitor=1\nShowMonitor=1\nSupportRotate=1\n");
    CConfigData config;
    ASSERT_TRUE(config.Load_UI(IniPath()));
    EXPECT_FALSE(config.GetEnableRotate());
    config.SetEnableRotate(true);
    config.SetEnableRotate(true);  // again: the backup must not take the cleared switches
    EXPECT_TRUE(config.IsEnableRotate());
    EXPECT_TRUE(config.GetEnableRotate());
    EXPECT_FALSE(config.IsShowMonitor());
    config.SetShowMonitor(false);  // no lasting effect while rotating
    EXPECT_FALSE(config.IsShowMonitor());
    EXPECT_TRUE(Get(IniPath()).contains("ShowMonitor=1\n"));
    config.SetEnableRotate(false);
    EXPECT_TRUE(config.IsShowMonitor());
    // A load turns rotation mode off and shows the file's pages.
    config.SetEnableRotate(true);
    ASSERT_TRUE(config.Load_UI(IniPath()));
    EXPECT_FALSE(config.IsEnableRotate());
    EXPECT_TRUE(config.IsShowMonitor());
    // Rotation mode starts off at every start.
    CConfigData next;
    next.Load_UI(IniPath());
    EXPECT_FALSE(next.IsEnableRotate());
}

// The four feature setters save only on a change; demo mode is not written,
// so its change lasts for the run.
TEST(FeatureSwitches, FeatureSettersSaveOnlyOnAChange) {
    const QString path = IniPath() + ".change";
    Put(path,
        "[Config]\nSupportBaseParam=1\nSupportBaseParamSave=1\nSupportNetworkSender=1\n"
        "SupportDemo=1\n");
    CConfigData config;
    ASSERT_TRUE(config.Load_UI(path));
    const struct {
        const char* what;
        std::function<void(bool)> set;
        bool current;
        const char* entry;  // null: not written
    } rows[] = {
        {"read", [&](bool on) { config.SetEnableBaseParamRead(on); }, true, "EnableBaseParam=0"},
        {"save", [&](bool on) { config.SetEnableBaseParamSave(on); }, true,
         "EnableBaseParamSave=0"},
        {"net", [&](bool on) { config.SetEnableNetworkSender(on); }, false,
         "EnableNetworkSender=1"},
        {"demo", [&](bool on) { config.SetEnableDemo(on); }, false, nullptr},
    };
    for (const auto& r : rows) {
        QFile::remove(path);
        r.set(r.current);
        EXPECT_FALSE(QFileInfo::exists(path)) << r.what << ": the same value saves nothing";
        r.set(!r.current);
        ASSERT_TRUE(QFileInfo::exists(path)) << r.what << ": a change saves";
        const QString text = QString::fromUtf8(Get(path));
        if (r.entry) {
            EXPECT_TRUE(text.contains(QString(r.entry) + "\n")) << r.what << "\n"
                                                                << text.toStdString();
        } else {
            EXPECT_FALSE(text.contains("Demo")) << text.toStdString();
        }
    }
    EXPECT_FALSE(config.IsEnableBaseParamRead());
    EXPECT_FALSE(config.IsEnableBaseParamSave());
    EXPECT_TRUE(config.IsEnableNetworkSender());
    EXPECT_TRUE(config.IsEnableDemo());
}

TEST(FeatureSwitches, PageLocks) {
    const QString xml = SysConfigDir() + "SystemConfig.xml";
    {
        CConfigData config;
        config.Load(xml);
        config.SetInterfaceReadOnly(enProjectSelectDlg, true);
        config.SetInterfaceReadOnly(enCalibrationDlg, true);
        // Pages outside the lock table are refused: nothing stored, no file written.
        QFile::remove(xml);
        config.SetInterfaceReadOnly(static_cast<EInterfaceDlg>(9), true);
        config.SetInterfaceReadOnly(static_cast<EInterfaceDlg>(-1), true);
        EXPECT_FALSE(QFileInfo::exists(xml));
        config.Save();  // puts back the file removed above
        EXPECT_TRUE(config.IsInterfaceLocked(enProjectSelectDlg));
        EXPECT_FALSE(config.IsInterfaceLocked(static_cast<EInterfaceDlg>(9)));
        EXPECT_FALSE(config.IsInterfaceLocked(static_cast<EInterfaceDlg>(-1)));
    }
    CConfigData next;
    next.Load(xml);
    EXPECT_FALSE(next.IsInterfaceLocked(enProjectSelectDlg));  // lasts for the run only
    EXPECT_TRUE(next.IsInterfaceLocked(enCalibrationDlg));
}

TEST(FeatureSwitches, RunTimeFlagsAndCustomisation) {
    Put(SysConfigDir() + "CustomizeConfig.json",
        R"({"Vandrick":{"SupportJapanese":true,"ResetNetworkCableTime":60}})");
    CConfigData config;
    EXPECT_TRUE(config.IsEnableWaterMark());
    EXPECT_FALSE(config.IsEnablePrintBack());
    EXPECT_TRUE(config.IsShowVideoArea(0));
    EXPECT_FALSE(config.IsStapling());
    EXPECT_FALSE(config.GetEepromSortEnable());
    EXPECT_FALSE(config.IsParamPackEnable());
    EXPECT_TRUE(config.GetWaterMarkContent().isEmpty());
    EXPECT_TRUE(config.IsCusotmizeSupportJapanese());
    EXPECT_FALSE(config.IsCustomizeSupportResetNetworkCable());
    EXPECT_EQ(config.GetCustomizeResetNetworkCableTime(), 60);
    EXPECT_EQ(ProductListValue("Setup", "PrintWatermark"), "Pelluvanta\n");
    EXPECT_EQ(config.GetPLC_SubnetMask(), "255.255.255.0");
    config.SetPLC_IP("10.1.2.3");
    config.SetPLC_subnetMask("255.255.0.0");
    EXPECT_EQ(ProductListValue("Setup", "IP"), "10.1.2.3\n");
    EXPECT_EQ(config.GetPLC_SubnetMask(), "255.255.0.0");
}

// One section header without its "]" moved the file aside as ".bad" and a
// file of the eight user entries took its place, so the installation's
// pages were gone at every later start. Qt's reader takes every good entry:
// the file stays, and the bad line is named once.
TEST(FeatureSwitches, ABadLineKeepsTheFileAndEveryGoodEntry) {
    const struct {
        const char* what;
        QByteArray file;
        int line;
        const char* offered;
    } rows[] = {
        {"the section's own header", "[Config\nSupportMonitor=1\nShowMonitor=1\n", 1,
         "normal 0/0 advanced 0/0 cali 0/0 colour 0/0 monitor 1/1"},
        {"a later header, CR LF lines",
         "[Config]\r\nSupportBlendline=1\r\nShowBlendline=1\r\nSupportMonitor=1\r\n"
         "ShowMonitor=1\r\n[Notes\r\nby=installer\r\n",
         6, "normal 0/0 advanced 1/1 cali 0/0 colour 0/0 monitor 1/1"},
        {"an indented header among good ones",
         "[Config]\nSupportGamutAdjustment=1\nShowGamutAdjustment=1\n[Other]\n\t[Half\n", 5,
         "normal 0/0 advanced 0/0 cali 0/0 colour 1/1 monitor 0/0"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        QFile::remove(IniPath() + ".bad");
        Put(IniPath(), row.file);
        CConfigData config;
        EXPECT_TRUE(config.Load_UI(IniPath()));
        EXPECT_EQ(Offered(config), row.offered);
        EXPECT_EQ(Get(IniPath()), row.file) << "the user's file stays";
        EXPECT_FALSE(QFileInfo::exists(IniPath() + ".bad"));
        EXPECT_EQ(config.TakeSettingsFileBadLine(), row.line);
        EXPECT_EQ(config.TakeSettingsFileBadLine(), 0) << "told once";
        // A later save keeps the installer's switches for the next start.
        config.Save_UI(IniPath());
        CConfigData next;
        EXPECT_TRUE(next.Load_UI(IniPath()));
        EXPECT_EQ(Offered(next), row.offered);
    }
    // A good file names no line.
    Put(IniPath(), "[Config]\nSupportMonitor=1\n");
    CConfigData config;
    EXPECT_TRUE(config.Load_UI(IniPath()));
    EXPECT_EQ(config.TakeSettingsFileBadLine(), 0);
}

// A failed write leaves the old file whole.
TEST(FeatureSwitches, UnwritableFileKeepsTheUsersSwitches) {
    CConfigData config;
    Put(IniPath(), "[Config]\nSupportMonitor=1\nShowMonitor=1\n" + QByteArray(3000, '#') + "\n");
    ASSERT_TRUE(config.Load_UI(IniPath()));
    const QByteArray before = Get(IniPath());
    {
        SFileSizeLimit limit(1024);
        config.SetShowMonitor(false);
    }
    EXPECT_EQ(Get(IniPath()), before);
    EXPECT_EQ(QDir(LedConfigDir()).entryList({"SystemConfigUI*"}, QDir::Files),
              QStringList({"SystemConfigUI.ini"}));
}

// The access code is no longer built in: a missing key is filled in with the
// installation default, and a code set in the file is the one used.
TEST(SetupKeys, AccessCodeIsASettingWithTheOldDefault) {
    CConfigData config;
    EXPECT_EQ(ProductListValue("Setup", "Password"), "<missing>\n");
    EXPECT_EQ(config.GetAuthorizationPassword(), "539");
    EXPECT_EQ(ProductListValue("Setup", "Password"), "539\n");
    Put(LedConfigDir() + "ProductList.ini", "[Setup]\nPassword=246\n");
    EXPECT_EQ(config.GetAuthorizationPassword(), "246");
}
