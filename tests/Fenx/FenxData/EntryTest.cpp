// Entry and exit of the data library and its six singletons.
#include <gtest/gtest.h>

#include <QFileInfo>

#include "ConfigData.h"
#include "ConstantData.h"
#include "FenxData.h"
#include "Monitor/MonitorData.h"
#include "ProductDirectorySet.h"
#include "ProjectData.h"
#include "ProjectManagement.h"
#include "RuntimeData.h"
#include "SettingsTestUtil.h"

using namespace settingstest;

namespace {

struct SSingletons {
    void* p[6];
    static SSingletons Now() {
        return {{GetProjectData(), GetProjectManagement(), GetConstantData(), GetConfigData(),
                 GetRuntimeData(), GetMonitorData()}};
    }
    bool AllNull() const {
        for (void* x : p)
            if (x) return false;
        return true;
    }
    bool NoneNull() const {
        for (void* x : p)
            if (!x) return false;
        return true;
    }
};

}  // namespace

TEST(DataEntry, StartsWithDefaultsWhenNothingIsOnDisk) {
    EXPECT_TRUE(SSingletons::Now().AllNull());
    QuarvelindData_Init();
    const SSingletons first = SSingletons::Now();
    EXPECT_TRUE(first.NoneNull());
    EXPECT_TRUE(QFileInfo(DataDir() + "/SysConfig").isDir());
    EXPECT_TRUE(QFileInfo(DataDir() + "/LedConfig").isDir());
    // Both settings files are written at every start.
    EXPECT_TRUE(QFileInfo(SysConfigDir() + "SystemConfig.xml").isFile());
    EXPECT_TRUE(QFileInfo(LedConfigDir() + "SystemConfigUI.ini").isFile());

    CConfigData* config = GetConfigData();
    EXPECT_TRUE(config->IsShowGrid());
    EXPECT_EQ(config->GetDetectStrategy(), enDsUSBFirst);
    EXPECT_FALSE(config->IsSupportMonitor());
    EXPECT_EQ(config->GetSpecifiedIPDWORD(nullptr), 0);
    // The local addresses are gathered at start, before any address dialog asks.
    EXPECT_TRUE(config->IsSameLocalIP(0x7F000001u));
    EXPECT_NE(GetRuntimeData()->GetProductDirectorySet(), nullptr);
    EXPECT_NE(GetRuntimeData()->GetDesignBackground(), nullptr);
    EXPECT_NE(GetRuntimeData()->GetUndoRedoInfo(), nullptr);
    EXPECT_FALSE(GetMonitorData()->IsMonitoring());

    QuarvelindData_Release();
    EXPECT_TRUE(SSingletons::Now().AllNull());
    QuarvelindData_Release();  // harmless
    EXPECT_TRUE(SSingletons::Now().AllNull());
}

TEST(DataEntry, SecondInitKeepsObjectsAndReloadsTheThreeFiles) {
    QuarvelindData_Init();
    const SSingletons first = SSingletons::Now();
    CConfigData* config = GetConfigData();
    EXPECT_TRUE(config->IsShowGrid());

    Put(SysConfigDir() + "SystemConfig.xml",
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<LedControlConfig><Config>"
        "<ShowGrid>0</ShowGrid><Language>2052</Language></Config></LedControlConfig>\n");
    Put(SysConfigDir() + "SpecifiedIPs.txt", "192.0.2.7,Hall A\n");
    Put(LedConfigDir() + "SystemConfigUI.ini", "[Config]\nSupportMonitor=1\nShowMonitor=1\n");
    QuarvelindData_Init();

    const SSingletons second = SSingletons::Now();
    for (int i = 0; i < 6; ++i) EXPECT_EQ(first.p[i], second.p[i]) << i;
    EXPECT_FALSE(config->IsShowGrid());
    EXPECT_EQ(config->GetSpecifiedIPOriginal(0), "192.0.2.7(Hall A)");
    EXPECT_TRUE(config->IsShowMonitor());
    // The language read from the file is the one the fixed paths see.
    EXPECT_EQ(config->GetLanguageType(), enLanguageChinese);
    EXPECT_EQ(CConstantData::GetLogPath(), DataDir() + "/SysConfig/ReleaseNotesCH.txt");
    EXPECT_TRUE(CConstantData::GetHelpPath().endsWith(QString::fromUtf8("/Language/使用手册.pdf")));
    QuarvelindData_Release();
    EXPECT_TRUE(SSingletons::Now().AllNull());
    EXPECT_TRUE(CConstantData::GetHelpPath().endsWith("/Language/UserManual.pdf"));
}
