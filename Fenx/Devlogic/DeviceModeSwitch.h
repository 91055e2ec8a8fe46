#pragma once
// The work-mode switch the pages offer over their fibre senders.
#include <QList>
#include <cstdint>
#include <functional>

#include "DevlogicExport.h"

class CProjectData;
class IFeedstageLogic;
class ISenderLogic;
struct SNodeSelect;

// Switches the senders' work mode one after another; after each switch the
// processor's layers are deleted and its parameters saved to the sender. A
// switch that `failed` reports as failed ends the walk with false: the
// senders before it keep their new mode, those after it are left alone.
DEVLOGIC_EXPORT bool SwitchDeviceMode(
    ISenderLogic* senders, IFeedstageLogic* video, const QList<int>& list, uint8_t mode,
    const std::function<bool(uint32_t)>& failed = [](uint32_t rc) { return rc != 0; });

// Whether a page shows the fibre tips over itself for the selected node: the
// node has senders and every one of them goes to fibre.
DEVLOGIC_EXPORT bool FibreTipsWanted(const SNodeSelect& node, CProjectData* project,
                                     ISenderLogic* senders);

// The senders the tips' mode switch covers: the fibre senders of the whole
// screen or of the group, or the one selected sender.
DEVLOGIC_EXPORT QList<int> DeviceModeTargets(const SNodeSelect& node, CProjectData* project,
                                             ISenderLogic* senders);
