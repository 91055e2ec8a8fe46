#include "DeviceModeSwitch.h"

#include "IFeedstageLogic.h"
#include "ISenderLogic.h"

bool SwitchDeviceMode(ISenderLogic* senders, IFeedstageLogic* video, const QList<int>& list,
                      uint8_t mode, const std::function<bool(uint32_t)>& failed) {
    if (senders == nullptr) return false;
    for (int s : list) {
        if (failed(senders->SetDeviceMode(s, mode))) return false;
        if (video) video->DeleteAllSignalLayers(s);
        senders->SaveParamToSender(s);
    }
    return true;
}
