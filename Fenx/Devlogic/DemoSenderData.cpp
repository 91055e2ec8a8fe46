#include "DemoSenderData.h"

#include <cstring>

#include "DevlogicGlobal.h"
#include "ProjectData.h"
#include "SenderLogicDefine.h"

CDemoSenderData::CDemoSenderData() {
    std::memset(&m_sender, 0, sizeof m_sender);
}

CDemoSenderData::~CDemoSenderData() {
    delete m_processor;
}

bool CDemoSenderData::IsV() const {
    return g_pProjectData && uint32_t(g_pProjectData->GetDemoSenderType()) == SENDER_TYPE_YARROWIN;
}

int CDemoSenderData::GetSenderClass() const {
    return IsV() ? 4 : 2;
}

void CDemoSenderData::Init() {
    SetToDefault();
}

void CDemoSenderData::SetToDefault() {}
void CDemoSenderData::SetToGestrin() {}
void CDemoSenderData::SetToOskarelPRO() {}
void CDemoSenderData::SetToRostavel() {}
void CDemoSenderData::SetToVerrandel() {}
void CDemoSenderData::SetToVerrandelPRO() {}
void CDemoSenderData::SetToYarrowin() {}
void CDemoSenderData::SetCommon(SNewSenderCardInfo&, uint32_t) {}
