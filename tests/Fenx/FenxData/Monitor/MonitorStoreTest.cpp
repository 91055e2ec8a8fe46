// The monitoring store: resets, page locks while monitoring runs, deep-copy
// exchanges and the one read lock that keeps a snapshot whole while the
// monitoring thread publishes.
#include <gtest/gtest.h>

#include <QString>
#include <atomic>
#include <string>
#include <thread>

#include "ConfigData.h"
#include "ConstantData.h"
#include "FenxData.h"
#include "Monitor/MonitorData.h"
#include "Monitor/MonitorRcvShowData.h"
#include "SafeTemporary.h"
#include "TestEnv.h"

namespace {

QList<int> LockedPages(CConfigData* config) {
    QList<int> pages;
    for (int p = enDeviceInfoDlg; p <= enProjectSelectDlg; ++p)
        if (config->IsInterfaceLocked(static_cast<EInterfaceDlg>(p))) pages.append(p);
    return pages;
}

QString XmlFile() {
    return CConstantData::GetSysConfigDir() + "SystemConfig.xml";
}

// One lock entry of the settings file on disk, read with xmllint.
std::string LockInFile(const char* name) {
    const QString file = XmlFile();
    std::string out;
    fenxtest::RunCommand("xmllint --xpath 'string(//ReadOnlyModeState/" + std::string(name) +
                             ")' '" + file.toStdString() + "'",
                         &out);
    while (!out.empty() && (out.back() == '\n' || out.back() == ' ')) out.pop_back();
    return out;
}

}  // namespace

TEST(MonitorStore, NewStoreAndTheTwoResets) {
    CMonitorData store;
    EXPECT_FALSE(store.IsMonitoring());
    EXPECT_FALSE(store.IsVideoShow());
    for (int p = 0; p <= 8; ++p) EXPECT_FALSE(store.GetInterfaceReadOnly(p)) << p;
    CMonitorInterfaceData settings;
    settings.SetIntervalTime(1);
    store.GetInterfaceData(settings);
    EXPECT_EQ(settings.GetIntervalTime(), 10);
    EXPECT_FALSE(settings != CMonitorInterfaceData());

    // Fill every record, then reset to the video variant.
    CMonitorDetectData detect;
    detect.AddSenderData(1, new SDetectSenderData);
    detect.SetStarLink(true);
    store.SetDetectData(detect);
    CMonitorWarningData warnings;
    warnings.SetSenderWarning(1, 8);
    store.SetWarningData(warnings);
    CMonitorRcvShowData texts;
    texts.SetRcvShowStr(ert_RcvFan, 0, 0, 0, "fan");
    store.SetRcvShowData(texts);
    CMonitorTipsData tips;
    tips.SetSenderWarningStr(SMonitorShow(), 0, "tip");
    store.SetTipData(tips);
    store.SetMonitoring(true);

    store.SetToDefaultForVideo();
    EXPECT_TRUE(store.IsVideoShow());
    EXPECT_TRUE(store.IsMonitoring());  // the running flag stays
    store.GetAllData(detect, settings, warnings, texts, tips);
    EXPECT_EQ(detect.GetSenderDataCount(), 0);
    EXPECT_FALSE(detect.IsStarLink());
    EXPECT_FALSE(warnings.HasWarning());
    EXPECT_TRUE(texts.GetRcvShowStr(ert_RcvFan, 0, 0, 0).isEmpty());
    EXPECT_TRUE(tips.GetSenderWarningStr(SMonitorShow(), 0).isEmpty());
    CMonitorInterfaceData video;
    video.SetToDefaultForVideo();
    EXPECT_FALSE(settings != video);
    EXPECT_FALSE(settings.GetReceiverSetting()->bMonitorTemperature);
    EXPECT_EQ(settings.GetReceiverSetting()->temperatureValue, 60);
    EXPECT_FALSE(settings.GetLineSetting()->bSelfBackup);
    EXPECT_TRUE(settings.GetSenderSetting()->bMonitorSenderFreeze);

    store.SetToDefault();
    EXPECT_FALSE(store.IsVideoShow());
    EXPECT_TRUE(store.IsMonitoring());
    store.GetInterfaceData(settings);
    EXPECT_FALSE(settings != CMonitorInterfaceData());
}

TEST(MonitorStore, ExchangesAreDeepCopies) {
    CMonitorData store;
    CMonitorDetectData detect;
    auto* sender = new SDetectSenderData;
    sender->name = "before";
    detect.AddSenderData(4, sender);
    detect.AddRcvData(4, 0, 0, new SDetectReceiverData);
    store.SetDetectData(detect);
    sender->name = "changed after the Set";
    detect.SetToDefault();

    CMonitorDetectData first;
    store.GetDetectData(first);
    ASSERT_NE(first.GetSenderData(4), nullptr);
    EXPECT_EQ(first.GetSenderData(4)->name, "before");
    EXPECT_EQ(first.GetRcvDataCount(), 1);
    first.GetSenderData(4)->name = "changed after the Get";
    CMonitorDetectData second;
    store.GetDetectData(second);
    EXPECT_EQ(second.GetSenderData(4)->name, "before");

    CMonitorInterfaceData settings;
    settings.GetMailSetting()->receivers.append(SMailInfo{"a", "a@b"});
    store.SetInterfaceData(settings);
    settings.GetMailSetting()->receivers[0].name = "z";
    CMonitorInterfaceData back;
    store.GetInterfaceData(back);
    ASSERT_EQ(back.GetMailSetting()->receivers.size(), 1);
    EXPECT_EQ(back.GetMailSetting()->receivers[0].name, "a");
}

TEST(MonitorStore, MonitoringLocksEveryPageAndKeepsTheUsersLocks) {
    QuarvelindData_Init();
    CConfigData* config = GetConfigData();
    CMonitorData* store = GetMonitorData();
    ASSERT_TRUE(config && store);
    config->SetInterfaceReadOnly(enLayoutDesignDlg, true);  // page 3
    config->SetInterfaceReadOnly(enMonitorDlg, true);       // page 7

    store->SetMonitoring(true);
    store->StoreInterfaceLockInfo();
    EXPECT_EQ(LockedPages(config), (QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_TRUE(store->GetInterfaceReadOnly(3));
    EXPECT_TRUE(store->GetInterfaceReadOnly(7));
    EXPECT_FALSE(store->GetInterfaceReadOnly(0));
    // The settings written while monitoring hold the user's own locks.
    EXPECT_EQ(LockInFile("Design"), "1");
    EXPECT_EQ(LockInFile("Monitoring"), "1");
    EXPECT_EQ(LockInFile("DeviceInfomation"), "0");
    EXPECT_EQ(LockInFile("Calibration"), "0");
    // A reset of the records keeps the remembered page states.
    store->SetToDefaultForVideo();
    EXPECT_TRUE(store->GetInterfaceReadOnly(3));
    EXPECT_TRUE(store->IsMonitoring());

    store->RecoverInterfaceLockInfo();
    store->SetMonitoring(false);
    EXPECT_EQ(LockedPages(config), (QList<int>{3, 7}));
    EXPECT_TRUE(store->GetInterfaceReadOnly(3));  // the remembered map stays
    QuarvelindData_Release();
}

// Monitoring's start and stop lock and unlock every page without writing the
// settings files: the file keeps the user's own locks meanwhile, so a save
// would write it unchanged, and each save held the window for its disk
// flushes. A change of the user's own locks still saves.
TEST(MonitorStore, StartAndStopWriteNoSettingsFile) {
    QuarvelindData_Init();
    CConfigData* config = GetConfigData();
    CMonitorData* store = GetMonitorData();
    ASSERT_TRUE(config && store);
    static int flushes;
    flushes = 0;
    const safetemp::SyncFunction sync = safetemp::Sync();
    safetemp::Sync() = [](int) {
        ++flushes;
        return 0;
    };
    config->SetInterfaceReadOnly(enLayoutDesignDlg, true);
    ASSERT_GT(flushes, 0);
    const std::string before = fenxtest::ReadFile(XmlFile().toStdString());
    flushes = 0;
    // In the monitoring logic's order.
    store->SetMonitoring(true);
    store->StoreInterfaceLockInfo();
    EXPECT_EQ(flushes, 0);
    EXPECT_EQ(LockedPages(config), (QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    store->RecoverInterfaceLockInfo();
    store->SetMonitoring(false);
    EXPECT_EQ(flushes, 0);
    EXPECT_EQ(LockedPages(config), (QList<int>{3}));
    EXPECT_EQ(fenxtest::ReadFile(XmlFile().toStdString()), before);
    config->SetInterfaceReadOnly(enLayoutDesignDlg, false);
    EXPECT_GT(flushes, 0);
    safetemp::Sync() = sync;
    QuarvelindData_Release();
}

TEST(MonitorStore, RecoverWithoutStoreUnlocksEveryPage) {
    QuarvelindData_Init();
    CConfigData* config = GetConfigData();
    for (int p = 0; p <= 8; ++p) config->SetInterfaceReadOnly(static_cast<EInterfaceDlg>(p), true);
    GetMonitorData()->RecoverInterfaceLockInfo();
    EXPECT_TRUE(LockedPages(config).isEmpty());
    QuarvelindData_Release();
}

// The monitoring thread publishes its five records one after another while
// the GUI thread takes snapshots. A snapshot taken under one read lock sees
// the records of at most two neighbouring cycles, never a later record next
// to an earlier one; copying them under separate locks would.
TEST(MonitorStore, SnapshotFromAnotherThreadBelongsToOneCycle) {
    CMonitorData store;
    constexpr int kSnapshots = 20000;
    std::atomic<bool> stop{false};
    int lastCycle = 0;
    // Cycle 0: every record empty, the interval 0.
    CMonitorInterfaceData start;
    start.SetIntervalTime(0);
    store.SetInterfaceData(start);

    std::thread monitor([&] {
        for (int n = 1; !stop; ++n) {
            CMonitorDetectData detect;
            auto* sender = new SDetectSenderData;
            sender->senderID = static_cast<unsigned>(n);
            detect.AddSenderData(sender->senderID, sender);
            store.SetDetectData(detect);
            CMonitorInterfaceData settings;
            settings.SetIntervalTime(n);
            store.SetInterfaceData(settings);
            CMonitorWarningData warnings;
            warnings.SetSenderWarning(0, static_cast<unsigned>(n));
            store.SetWarningData(warnings);
            CMonitorRcvShowData texts;
            texts.SetRcvShowStr(ert_RcvTemperature, 0, 0, 0, QString::number(n));
            store.SetRcvShowData(texts);
            CMonitorTipsData tips;
            tips.SetSenderWarningStr(SMonitorShow(), 0, QString::number(n));
            store.SetTipData(tips);
            lastCycle = n;
        }
    });

    int torn = 0;
    for (int snapshot = 0; snapshot < kSnapshots; ++snapshot) {
        CMonitorDetectData detect;
        CMonitorInterfaceData settings;
        CMonitorWarningData warnings;
        CMonitorRcvShowData texts;
        CMonitorTipsData tips;
        store.GetAllData(detect, settings, warnings, texts, tips);
        const SDetectSenderData* s = detect.GetSenderDataByIndex(0);
        int cycle[5];
        cycle[0] = s ? static_cast<int>(s->senderID) : 0;
        cycle[1] = settings.GetIntervalTime();
        cycle[2] = static_cast<int>(warnings.GetSenderWarningFlag(0));
        cycle[3] = texts.GetRcvShowStr(ert_RcvTemperature, 0, 0, 0).toInt();
        cycle[4] = tips.GetSenderWarningStr(SMonitorShow(), 0).toInt();
        bool ordered = cycle[0] - cycle[4] <= 1;
        for (int i = 0; i + 1 < 5; ++i) ordered = ordered && cycle[i] >= cycle[i + 1];
        if (!ordered) ++torn;
    }
    stop = true;
    monitor.join();
    EXPECT_EQ(torn, 0) << "of " << kSnapshots << " snapshots";

    CMonitorInterfaceData last;
    store.GetInterfaceData(last);
    EXPECT_EQ(last.GetIntervalTime(), lastCycle);
}

// The text key: view in bits 28 and up, sender from bit 20, port from bit 12,
// card in the low bits; view 2, sender 1, port 3, card 5 is 0x20103005. The
// fields are not masked, so the other ways of spelling that number find the
// same text.
TEST(MonitorRcvShowText, KeyFieldsAndTheirPlaces) {
    CMonitorRcvShowData d;
    d.SetRcvShowStr(ert_RcvTemperature, 1, 3, 5, "45.50°C");
    EXPECT_EQ(d.GetRcvShowStr(ert_Feedstage, 1 + 0x200, 3, 5), "45.50°C");        // 0x2 << 28
    EXPECT_EQ(d.GetRcvShowStr(ert_RcvTemperature, 1, 2, 5 + 0x1000), "45.50°C");  // port 3
    EXPECT_EQ(d.GetRcvShowStr(ert_RcvTemperature, 1, 3, 6), "");
    EXPECT_EQ(d.GetRcvShowStr(ert_RcvTemperature, 2, 3, 5), "");
}
