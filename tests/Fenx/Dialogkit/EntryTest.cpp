/*
 * Checks what DialogkitInit stores in Dialogkit's globals: the host it is given and the singletons
 * of the data and logic libraries. One test takes snapshots through successive calls, with both
 * libraries running and then after their release, so the order of its steps matters.
 */
#include <gtest/gtest.h>

#include "Devlogic.h"
#include "Dialogkit.h"
#include "FenxData.h"
#include "RecordingHost.h"

namespace {

TEST(DialogkitEntry, SecondCallReplacesOnlyTheHost) {
    QuarvelindData_Init();
    Devlogic_Init();
    CRecordingHost first, second;
    DialogkitInit(&first);
    const SDialogkitGlobals a = DialogkitGlobals();
    // The cast to the interface comes first because a base part's address can differ from the
    // object's own, and void pointers compare bare addresses.
    EXPECT_EQ(a.host, static_cast<void*>(static_cast<IQuarvelindLabel*>(&first)));
    // The order must match that of the stored data array, since the entries are compared by index.
    const void* data[5] = {GetProjectData(), GetConstantData(), GetConfigData(), GetRuntimeData(),
                           GetMonitorData()};
    for (int i = 0; i < 5; ++i) {
        EXPECT_NE(a.data[i], nullptr) << i;
        EXPECT_EQ(a.data[i], data[i]) << i;
    }
    const void* logic[7] = {
        GetHwSenderLogic(),        GetHwReceiverLogic(),          GetHwFeedstageLogic(),
        GetHwCaliBlendlineLogic(), GetHwAdvancedBlendlineLogic(), GetHwColorBrightLogic(),
        GetHwMonitorLogic()};
    for (int i = 0; i < 7; ++i) {
        EXPECT_NE(a.logic[i], nullptr) << i;  // also those no dialog reads
        EXPECT_EQ(a.logic[i], logic[i]) << i;
    }

    DialogkitInit(&first);  // the same host again changes nothing
    const SDialogkitGlobals same = DialogkitGlobals();
    EXPECT_EQ(same.host, a.host);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(same.data[i], a.data[i]);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(same.logic[i], a.logic[i]);

    DialogkitInit(&second);
    const SDialogkitGlobals b = DialogkitGlobals();
    EXPECT_EQ(b.host, static_cast<void*>(static_cast<IQuarvelindLabel*>(&second)));
    for (int i = 0; i < 5; ++i) EXPECT_EQ(b.data[i], a.data[i]);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(b.logic[i], a.logic[i]);

    DialogkitInit(nullptr);  // stored as it is
    EXPECT_EQ(DialogkitGlobals().host, nullptr);
    // From here the getters return null, which the next call stores over the old pointers.
    Devlogic_Release();
    QuarvelindData_Release();

    // Called before the libraries' entries, it checks nothing: the host is
    // kept and every getter's null stored as it is.
    DialogkitInit(&first);
    const SDialogkitGlobals early = DialogkitGlobals();
    EXPECT_EQ(early.host, a.host);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(early.data[i], nullptr) << i;
    for (int i = 0; i < 7; ++i) EXPECT_EQ(early.logic[i], nullptr) << i;
    // Drops the pointer to first, which is destroyed when the test ends.
    DialogkitInit(nullptr);
}

}  // namespace
