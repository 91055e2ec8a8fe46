/*
 * Resolves the node selected on a page to the senders behind it, and writes a new mode to a list
 * of senders. FibreTipsWanted and DeviceModeTargets read the node by the same three kinds but
 * treat a mixed selection differently: one sender that does not go to fibre turns the tips off,
 * while the targets merely leave it out. SwitchDeviceMode then takes such a list. No state is kept
 * between calls.
 */
#include "DeviceModeSwitch.h"

#include "IFeedstageLogic.h"
#include "ISenderLogic.h"
#include "ProjectData.h"
#include "RuntimeData.h"

bool SwitchDeviceMode(ISenderLogic* senders, IFeedstageLogic* video, const QList<int>& list,
                      uint8_t mode, const std::function<bool(uint32_t)>& failed) {
    // Without the sender logic even an empty list is a failure; with it, an empty list is a
    // success.
    if (senders == nullptr) return false;
    for (int s : list) {
        if (failed(senders->SetDeviceMode(s, mode))) return false;
        if (video) video->DeleteAllSignalLayers(s);
        senders->SaveParamToSender(s);
    }
    return true;
}

namespace {

bool ToFibre(ISenderLogic* senders, int sender) {
    return senders && senders->IsSenderToFiber(sender);
}

// The members of the group at the position, by sender index.
QList<int> GroupMembers(CProjectData* project, int groupIndex) {
    QList<int> out;
    const QUuid group = project->GetSenderGroupID(groupIndex);
    // A null id means there is no group to search for. Without this return, senders whose own
    // group id is null would match.
    if (group.isNull()) return out;
    for (int i = 0; i < project->GetSenderCount(); ++i)
        if (project->GetGroupIDBySenderIndex(i) == group) out << i;
    return out;
}

}  // namespace

bool FibreTipsWanted(const SNodeSelect& node, CProjectData* project, ISenderLogic* senders) {
    if (!project) return false;
    QList<int> list;
    switch (node.nodeType) {
        case EnAllProcessorNode:
            for (int i = 0; i < project->GetSenderCount(); ++i) list << i;
            break;
        case EnProcessorGroupNode:
            list = GroupMembers(project, node.nodeGroupIndex);
            break;
        case EnProcessorNode:
            return ToFibre(senders, node.nodeSenderIndex);
        default:
            return false;
    }
    // An empty list would pass the loop below untested and answer true.
    if (list.isEmpty()) return false;
    for (int s : list)
        if (!ToFibre(senders, s)) return false;
    return true;
}

QList<int> DeviceModeTargets(const SNodeSelect& node, CProjectData* project,
                             ISenderLogic* senders) {
    QList<int> targets;
    if (!project) return targets;
    switch (node.nodeType) {
        case EnAllProcessorNode:
            for (int i = 0; i < project->GetSenderCount(); ++i)
                if (ToFibre(senders, i)) targets << i;
            break;
        case EnProcessorGroupNode:
            for (int i : GroupMembers(project, node.nodeGroupIndex))
                if (ToFibre(senders, i)) targets << i;
            break;
        case EnProcessorNode:
            targets << node.nodeSenderIndex;
            break;
        default:
            break;
    }
    return targets;
}
