#pragma once
// Video-source logic.
#include <QString>
#include <cstdint>
#include <vector>

#include "DevlogicExport.h"
#include "SenderParam.h"
#include "IFeedstageLogic.h"

// One input board of a sender: its name, type and input slots.
struct SBoardSignalInfo {
    QString name;
    uint8_t boardType = 0;
    std::vector<uint8_t> inputSlots;
};

class DEVLOGIC_EXPORT CFeedstageLogic final : public IFeedstageLogic {
public:
    CFeedstageLogic() = default;
    CFeedstageLogic(const CFeedstageLogic&) = delete;
    CFeedstageLogic& operator=(const CFeedstageLogic&) = delete;

    // Display names of inputs; empty until the input tables are known.
    QString GetInputSignalTypeString(int sender, const SSignalPosInfo& pos, bool) const;
    QString GetProcessorInputTypeName(int sender, int slot, int source, int signalType, bool,
                                      bool) const;
    // Whether a preset slot of the sender holds a saved preset; not known
    // until the preset tables are read.
    bool IsPresetValid(int sender, int preset) const;
    // The sender's input boards; none until the board tables are known.
    void GetBoardInfo(int sender, std::vector<SBoardSignalInfo>& boards, int kind) const;
    void GetBoardInfoForJorrimacOskarel(int sender, std::vector<SBoardSignalInfo>& boards,
                                        bool) const;

    // The processor's layer and output commands are not offered yet: both
    // answer RC_NOT_OFFERED and send nothing.
    uint32_t DeleteAllSignalLayers(int senderIndex) override;
    uint32_t SetEnablePortOutput(int* senderIndexes, int count, SEnablePortOutput* output) override;
};
