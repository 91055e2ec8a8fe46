#include "DemoSenderData.h"

#include "DevlogicGlobal.h"
#include "ProjectData.h"
#include "SenderLogicDefine.h"

int CDemoSenderData::GetSenderClass() const {
    if (g_pProjectData && uint32_t(g_pProjectData->GetDemoSenderType()) == SENDER_TYPE_YARROWIN)
        return 4;
    return 2;
}
