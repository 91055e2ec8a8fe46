#pragma once
// Video-source logic.
#include <QString>

#include "DevlogicExport.h"
#include "SenderParam.h"
#include "IFeedstageLogic.h"

class DEVLOGIC_EXPORT CFeedstageLogic : public IFeedstageLogic {
public:
    CFeedstageLogic() = default;
    CFeedstageLogic(const CFeedstageLogic&) = delete;
    CFeedstageLogic& operator=(const CFeedstageLogic&) = delete;

    // Display names of inputs; empty until the input tables are known.
    QString GetInputSignalTypeString(int sender, const SSignalPosInfo& pos, bool) const;
    QString GetProcessorInputTypeName(int sender, int slot, int source, int signalType, bool,
                                      bool) const;
};
