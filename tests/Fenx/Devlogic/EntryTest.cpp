// Entry and exit of the logic library, its singletons and the identifier
// conversions.
#include <gtest/gtest.h>

#include <QUuid>
#include <cstring>

#include "Devlogic.h"
#include "DevlogicDefine.h"
#include "DevlogicGlobal.h"
#include "FenxData.h"
#include "SenderLogic.h"
#include "MonitorLogic.h"

namespace {

// One snapshot of the seven public getters, flattened to void* so that two snapshots can be
// compared as raw bytes. The position is the key: slot 0 holds the sender logic and slot 6 the
// monitor logic, and the entry test reads both by number, so a change of order must be made there
// too.
struct SGetters {
    void* p[7];
    static SGetters Now() {
        return {{GetHwSenderLogic(), GetHwReceiverLogic(), GetHwFeedstageLogic(),
                 GetHwCaliBlendlineLogic(), GetHwAdvancedBlendlineLogic(), GetHwColorBrightLogic(),
                 GetHwMonitorLogic()}};
    }
    bool AllNull() const {
        for (void* x : p)
            if (x) return false;
        return true;
    }
};

// Every owned object, data before logic.
std::vector<void*> Owned() {
    // The globals are read at the time of the call and their addresses copied. A vector kept from
    // before the release still holds the old addresses, so the checks after it call Owned() again.
    return {g_pSenderData,        g_pReceiverData,          g_pFeedstageData,
            g_pCaliBlendlineData, g_pAdvancedBlendlineData, g_pColorBrightData,
            g_pDemoSenderData,    g_pDemoReceiverData,      g_pSenderLogic,
            g_pReceiverLogic,     g_pFeedstageLogic,        g_pCaliBlendlineLogic,
            g_pAdvBlendlineLogic, g_pColorBrightLogic,      g_pMonitorLogic};
}

}  // namespace

TEST(LogicEntry, GettersHandOutTheSingletonsOnlyBetweenInitAndRelease) {
    EXPECT_TRUE(SGetters::Now().AllNull()) << "before the entry";
    QuarvelindData_Init();
    Devlogic_Init();
    const SGetters first = SGetters::Now();
    for (void* x : first.p) EXPECT_NE(x, nullptr);
    // A pointer to a base can differ from the pointer to the whole object, so the cast goes to
    // ISenderLogic first and then to void*.
    EXPECT_EQ(first.p[0], static_cast<void*>(static_cast<ISenderLogic*>(g_pSenderLogic)));
    EXPECT_EQ(first.p[6], static_cast<void*>(g_pMonitorLogic));
    const std::vector<void*> owned = Owned();
    for (void* x : owned) EXPECT_NE(x, nullptr);

    Devlogic_Init();  // a second entry creates nothing
    EXPECT_EQ(Owned(), owned);
    EXPECT_EQ(std::memcmp(SGetters::Now().p, first.p, sizeof(first.p)), 0);

    Devlogic_Release();
    EXPECT_TRUE(SGetters::Now().AllNull()) << "after the exit";
    for (void* x : Owned()) EXPECT_EQ(x, nullptr);

    Devlogic_Init();  // built anew after an exit
    for (void* x : Owned()) EXPECT_NE(x, nullptr);
    Devlogic_Release();
    QuarvelindData_Release();
}

TEST(LogicEntry, GuidAndQUuidConvertFieldByField) {
    // The sixteen bytes are all different, so a swapped byte or field shows in the text.
    const GUID g{0x12345678, 0x9ABC, 0xDEF0, {0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08}};
    const QUuid u = GUID2QUuid(g);
    EXPECT_EQ(u.toString(), QStringLiteral("{12345678-9abc-def0-0102-030405060708}"));
    const GUID back = QUuid2GUID(u);
    EXPECT_EQ(std::memcmp(&back, &g, sizeof(GUID)), 0);

    const QUuid samples[] = {QUuid(), QUuid::createUuid(),
                             QUuid(QStringLiteral("{ffffffff-ffff-ffff-ffff-ffffffffffff}"))};
    for (const QUuid& s : samples)
        EXPECT_EQ(GUID2QUuid(QUuid2GUID(s)), s) << s.toString().toStdString();
    const GUID zero = QUuid2GUID(QUuid());
    // The fields take 4 + 2 + 2 + 8 = 16 bytes with no padding, so memcmp compares values only.
    const GUID none{};
    EXPECT_EQ(std::memcmp(&zero, &none, sizeof(GUID)), 0);
}

TEST(LogicEntry, CustomDigestDiffersFromTheEmptyOneInEveryByte) {
    for (int i = 0; i < 33; ++i) {
        EXPECT_EQ(MD5_NULL.Md5[i], 0) << i;
        EXPECT_EQ(MD5_CUSTOM.Md5[i], 1) << i;
    }
    EXPECT_TRUE(MD5_NULL != MD5_CUSTOM);
}
