/*
 * Creates, hands out and destroys the singletons of the logic library. Devlogic_Init borrows five
 * data objects through their getters, then creates its own data objects and after them the logic
 * objects; Devlogic_Release takes down the logic objects first and the data objects last. Between
 * the two calls the rest of the library works through the globals defined here, while the GetHw
 * functions give out the same logic objects as interfaces. The device manager in use can be
 * replaced, and the two GUID conversions keep no state.
 */
#include "Devlogic.h"

#include "AdvancedBlendlineData.h"
#include "AdvancedBlendlineLogic.h"
#include "CaliBlendlineData.h"
#include "CaliBlendlineLogic.h"
#include "ColorBrightData.h"
#include "ColorBrightLogic.h"
#include "DemoReceiverData.h"
#include "DemoSenderData.h"
#include "DevlogicDefine.h"
#include "DevlogicGlobal.h"
#include "FeedstageData.h"
#include "FeedstageLogic.h"
#include "FenxData.h"
#include "IDeviceManager.h"
#include "MonitorLogic.h"
#include "ReceiverData.h"
#include "ReceiverLogic.h"
#include "SenderData.h"
#include "SenderEdidLimit.h"
#include "SenderLogic.h"

// These five are borrowed: Devlogic_Init fetches them and Devlogic_Release does not delete them.
CProjectData* g_pProjectData = nullptr;
CConstantData* g_pConstantData = nullptr;
CConfigData* g_pConfigData = nullptr;
CRuntimeData* g_pRuntimeData = nullptr;
CMonitorData* g_pMonitorData = nullptr;

// From here down to g_pMonitorLogic the objects are owned by this library. They must start as
// null, because null is what tells Devlogic_Init to create one.
CSenderData* g_pSenderData = nullptr;
CReceiverData* g_pReceiverData = nullptr;
CFeedstageData* g_pFeedstageData = nullptr;
CCaliBlendlineData* g_pCaliBlendlineData = nullptr;
CAdvancedBlendlineData* g_pAdvancedBlendlineData = nullptr;
CColorBrightData* g_pColorBrightData = nullptr;
CDemoSenderData* g_pDemoSenderData = nullptr;
CDemoReceiverData* g_pDemoReceiverData = nullptr;

CSenderLogic* g_pSenderLogic = nullptr;
CReceiverLogic* g_pReceiverLogic = nullptr;
CFeedstageLogic* g_pFeedstageLogic = nullptr;
CCaliBlendlineLogic* g_pCaliBlendlineLogic = nullptr;
CAdvancedBlendlineLogic* g_pAdvBlendlineLogic = nullptr;
CColorBrightLogic* g_pColorBrightLogic = nullptr;
IMonitorLogic* g_pMonitorLogic = nullptr;

QMutex g_MutexForTip;

namespace {

// A borrowed replacement for the engine's manager, not deleted here. It must outlive its use or be
// reset to null first.
IDeviceManager* s_pDeviceManager = nullptr;

template <typename T>
void CreateOnce(T*& global) {
    // A second Devlogic_Init without a release in between keeps the existing objects and the state
    // in them.
    if (!global) global = new T;
}

template <typename T>
void DeleteAndClear(T*& global) {
    // The global is cleared only after the destructor has run, so code called from the destructor
    // still sees a non-null pointer. Deleting null does nothing, so a repeated release is
    // harmless, and the cleared pointer lets a later Devlogic_Init create a fresh object.
    delete global;
    global = nullptr;
}

}  // namespace

IDeviceManager* DevlogicDeviceManager() {
    // Chosen anew on each call, so a replacement takes effect at the next call but not for callers
    // that kept the earlier pointer.
    return s_pDeviceManager ? s_pDeviceManager : GetHwDeviceManager();
}

void SetDevlogicDeviceManager(IDeviceManager* manager) {
    s_pDeviceManager = manager;
}

void Devlogic_Init() {
    g_pProjectData = GetProjectData();
    g_pConstantData = GetConstantData();
    g_pConfigData = GetConfigData();
    g_pRuntimeData = GetRuntimeData();
    g_pMonitorData = GetMonitorData();

    // Data objects first: a logic constructor may read them.
    CreateOnce(g_pSenderData);
    CreateOnce(g_pReceiverData);
    CreateOnce(g_pFeedstageData);
    CreateOnce(g_pCaliBlendlineData);
    CreateOnce(g_pAdvancedBlendlineData);
    CreateOnce(g_pColorBrightData);
    CreateOnce(g_pDemoSenderData);
    CreateOnce(g_pDemoReceiverData);

    CreateOnce(g_pSenderLogic);
    CreateOnce(g_pReceiverLogic);
    CreateOnce(g_pFeedstageLogic);
    CreateOnce(g_pCaliBlendlineLogic);
    CreateOnce(g_pAdvBlendlineLogic);
    CreateOnce(g_pColorBrightLogic);
    // CreateOnce would try to instantiate the interface type of this global, so the concrete class
    // is named here.
    if (!g_pMonitorLogic) g_pMonitorLogic = new CMonitorLogic;
    // The custom EDID limits ask the video-source logic about the inputs.
    CSenderEdidLimit::SetInputQueries(
        {[](int sender, int input) {
             // The queries read the global when they are called instead of capturing the pointer.
             // Without the video-source logic this one answers 0xFF and the two below answer
             // false.
             return g_pFeedstageLogic ? int(g_pFeedstageLogic->GetSubBoardTypeByInputNumber(
                                            sender, uint8_t(input)))
                                      : 0xFF;
         },
         [](int sender, int input) {
             return g_pFeedstageLogic &&
                    g_pFeedstageLogic->IsSupportHDMIEdidExpand(sender, uint8_t(input));
         },
         [](int sender, int input) {
             return g_pFeedstageLogic &&
                    g_pFeedstageLogic->IsSupportDPEdidExpand(sender, uint8_t(input));
         }});
}

void Devlogic_Release() {
    // Monitoring ends first: its threads detect through the other logic.
    DeleteAndClear(g_pMonitorLogic);
    // The receiver logic next: its destructor still uses the others.
    DeleteAndClear(g_pReceiverLogic);
    DeleteAndClear(g_pColorBrightLogic);
    DeleteAndClear(g_pAdvBlendlineLogic);
    DeleteAndClear(g_pCaliBlendlineLogic);
    // The queries go before the object they ask. The global stays non-null while its destructor
    // runs, so their null tests alone would not keep them away from it.
    CSenderEdidLimit::SetInputQueries({});
    DeleteAndClear(g_pFeedstageLogic);
    DeleteAndClear(g_pSenderLogic);

    // The data objects outlive the logic objects, the mirror of the order in Devlogic_Init, so a
    // logic destructor can still read them.
    DeleteAndClear(g_pDemoReceiverData);
    DeleteAndClear(g_pDemoSenderData);
    DeleteAndClear(g_pColorBrightData);
    DeleteAndClear(g_pAdvancedBlendlineData);
    DeleteAndClear(g_pCaliBlendlineData);
    DeleteAndClear(g_pFeedstageData);
    DeleteAndClear(g_pReceiverData);
    DeleteAndClear(g_pSenderData);
}

ISenderLogic* GetHwSenderLogic() {
    return g_pSenderLogic;
}
IReceiverLogic* GetHwReceiverLogic() {
    return g_pReceiverLogic;
}
IFeedstageLogic* GetHwFeedstageLogic() {
    return g_pFeedstageLogic;
}
ICaliBlendlineLogic* GetHwCaliBlendlineLogic() {
    return g_pCaliBlendlineLogic;
}
IAdvancedBlendlineLogic* GetHwAdvancedBlendlineLogic() {
    return g_pAdvBlendlineLogic;
}
IColorBrightLogic* GetHwColorBrightLogic() {
    return g_pColorBrightLogic;
}
IMonitorLogic* GetHwMonitorLogic() {
    return g_pMonitorLogic;
}

QUuid GUID2QUuid(const GUID& id) {
    // Passed field by field, not as raw bytes: a Data1 of 0x00112233 becomes the leading group
    // 00112233 of the QUuid, and QUuid2GUID brings it back unchanged.
    return QUuid(id.Data1, id.Data2, id.Data3, id.Data4[0], id.Data4[1], id.Data4[2], id.Data4[3],
                 id.Data4[4], id.Data4[5], id.Data4[6], id.Data4[7]);
}

GUID QUuid2GUID(const QUuid& id) {
    GUID g;
    g.Data1 = id.data1;
    g.Data2 = id.data2;
    g.Data3 = id.data3;
    // With these eight bytes each field of g has been assigned, so its uninitialised start does
    // not show.
    for (int i = 0; i < 8; ++i) g.Data4[i] = id.data4[i];
    return g;
}
