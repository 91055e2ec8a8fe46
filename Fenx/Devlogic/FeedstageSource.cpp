#include "FeedstageSource.h"

#include <chrono>
#include <thread>

#include "ConfigData.h"
#include "DemoSenderData.h"
#include "DevlogicGlobal.h"
#include "IMonitorLogic.h"
#include "ProjectData.h"
#include "RuntimeData.h"
#include "SenderData.h"
#include "SenderLogic.h"

namespace {

CFeedstageSource g_library;
CFeedstageSource* g_pSource = &g_library;

}  // namespace

CFeedstageSource* CFeedstageSource::Get() {
    return g_pSource;
}

void CFeedstageSource::Set(CFeedstageSource* source) {
    g_pSource = source ? source : &g_library;
}

bool CFeedstageSource::IsDemo() {
    return g_pProjectData && g_pProjectData->GetDemoModeEnable();
}

bool CFeedstageSource::IsSenderS() {
    return g_pSenderLogic && g_pSenderLogic->IsSenderS();
}

bool CFeedstageSource::IsSenderZ() {
    return g_pSenderLogic && g_pSenderLogic->IsSenderZ();
}

bool CFeedstageSource::IsProcessorV() {
    return g_pSenderLogic && g_pSenderLogic->IsProcessorV();
}

bool CFeedstageSource::IsSenderOnline(int index) {
    return g_pSenderLogic && g_pSenderLogic->IsSenderOnline(index);
}

int CFeedstageSource::SenderType(int index) {
    return g_pSenderLogic ? int(g_pSenderLogic->GetSenderTypeValue(index)) : -1;
}

QString CFeedstageSource::SenderTypeName(int index) {
    return g_pSenderLogic ? g_pSenderLogic->GetSenderTypeName(index, false) : QString();
}

bool CFeedstageSource::Sender3DEnabled(int index) {
    SHwSender3D d;
    return g_pSenderLogic && g_pSenderLogic->GetSender3DInfo(index, d) && d.bEnable3D;
}

uint8_t CFeedstageSource::OutputColorDepth(int index) {
    return g_pSenderLogic ? g_pSenderLogic->GetOutputColorDepth(index) : 0;
}

bool CFeedstageSource::Is5GNetPort(int index) {
    return g_pSenderLogic && g_pSenderLogic->GetIsSupport5GNetPort(index);
}

int CFeedstageSource::FirstOnlineIndex() {
    return g_pSenderLogic ? g_pSenderLogic->GetFirstONScIndex() : -1;
}

bool CFeedstageSource::IsSupportBalanceSettings(int index, int inputCode) {
    return g_pSenderLogic && g_pSenderLogic->IsSupportBalanceSettings(index, inputCode);
}

bool CFeedstageSource::IsSupportLayerCut(int index) {
    return g_pSenderLogic && g_pSenderLogic->IsSupportLayerCut(index);
}

bool CFeedstageSource::IsSupportLayerKeepLockInfo(int index) {
    return g_pSenderLogic && g_pSenderLogic->IsSupportLayerKeepLockInfo(index);
}

bool CFeedstageSource::IsSenderByPass(int index) {
    return g_pSenderLogic && g_pSenderLogic->IsSenderByPass(index);
}

QString CFeedstageSource::InputSignalInfo(int index, bool brief) {
    return g_pSenderLogic ? g_pSenderLogic->GetInputSignalInfo(index, brief) : QString();
}

bool CFeedstageSource::DetectOneSender(int index) {
    return g_pSenderLogic && g_pSenderLogic->DetectOneSender(index) == 0;
}

void CFeedstageSource::AddNeedOneDetect(int index) {
    if (g_pRuntimeData) g_pRuntimeData->AddNeedOneDetectIdx(index, false);
}

uint32_t CFeedstageSource::SaveParamToSenders(unsigned int* ids, int count) {
    return g_pSenderLogic ? g_pSenderLogic->SaveParamToSenders(ids, count) : 0x80000008u;
}

unsigned int CFeedstageSource::SenderId(int index) {
    return g_pRuntimeData ? unsigned(g_pRuntimeData->GetSenderIDbyIndex(index, false))
                          : unsigned(index);
}

unsigned int CFeedstageSource::ZRecordId(int index) {
    const bool starMonitor = g_pMonitorLogic && g_pMonitorLogic->IsMonitoring() && g_pSenderLogic &&
                             g_pSenderLogic->CurDeviceSetIsStarNetLnk() && g_pConfigData &&
                             g_pConfigData->GetDetectStrategy() != enDsSpecifyIPAddr;
    if (starMonitor && g_pRuntimeData)
        return unsigned(g_pRuntimeData->GetSenderIDbyIndexForNotSpecifyIP(index));
    return SenderId(index);
}

SNewSenderCardInfo* CFeedstageSource::ZRecord(unsigned int id) {
    if (IsDemo())
        return g_pDemoSenderData && g_pDemoSenderData->GetSenderClass() == 2
                   ? g_pDemoSenderData->GetNewSenderInfo()
                   : nullptr;
    return g_pSenderData ? g_pSenderData->GetNewSenderInfoById(id) : nullptr;
}

SProcessorVInfo* CFeedstageSource::VRecord(unsigned int id) {
    if (IsDemo()) return g_pDemoSenderData ? g_pDemoSenderData->GetVerSenderInfo() : nullptr;
    return g_pSenderData ? g_pSenderData->GetProcessorVinfoById(id) : nullptr;
}

SSenderCardInfo* CFeedstageSource::SRecord(int index) {
    if (IsDemo()) return nullptr;
    return g_pSenderData ? g_pSenderData->GetSenderInfo(index) : nullptr;
}

int CFeedstageSource::SenderCount() {
    return g_pProjectData ? g_pProjectData->GetSenderCount() : 0;
}

int CFeedstageSource::CurSenderIndex() {
    return g_pProjectData ? g_pProjectData->GetCurSenderIndex() : -1;
}

CSender* CFeedstageSource::ProjectSender(int index) {
    return g_pProjectData ? g_pProjectData->GetSender(index) : nullptr;
}

IDeviceManager* CFeedstageSource::DeviceManager() {
    return DevlogicDeviceManager();
}

bool CFeedstageSource::IsSupportMoreThan16Scenes(int index) {
    return g_pSenderLogic && g_pSenderLogic->IsSupportMoreThan16Scenes(index);
}

bool CFeedstageSource::IsSupportSplitLine(int index) {
    return g_pSenderLogic && g_pSenderLogic->IsSupportSplitLine(index);
}

bool CFeedstageSource::IsSupportPictureAdj(int index) {
    return g_pSenderLogic && g_pSenderLogic->IsSupportPictureAdj(index);
}

bool CFeedstageSource::IsSupportSignalBackup(int index) {
    return g_pSenderLogic && g_pSenderLogic->IsSupportSignalBackup(index);
}

bool CFeedstageSource::IsVideoOutProcessor(int index) {
    return g_pSenderLogic && g_pSenderLogic->IsVideoOutProcessor(index);
}

bool CFeedstageSource::IsLayerFixedPosition(int index) {
    return g_pSenderLogic && g_pSenderLogic->IsLayerFixedPosition(index);
}

bool CFeedstageSource::IsSupportPresetScene(int index) {
    return g_pSenderLogic && g_pSenderLogic->IsSupportPresetScene(index);
}

uint8_t CFeedstageSource::DeviceMode(int index) {
    return g_pSenderLogic ? g_pSenderLogic->GetDeviceMode(unsigned(index)) : 0;
}

void CFeedstageSource::SleepMicroseconds(long long us) {
    if (us > 0) std::this_thread::sleep_for(std::chrono::microseconds(us));
}
