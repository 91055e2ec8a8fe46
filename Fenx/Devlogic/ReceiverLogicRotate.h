#pragma once
// The rotated connection read-back, used by the read-back when cabinet
// rotation is enabled.
#include <cstdint>
#include <functional>

#include <vector>

#include "DevlogicExport.h"
#include "SenderLogicDefine.h"

class CLayoutProject;
class CPort;
class IProcessorZOP;
struct SRcvCardInfo;

namespace rcvrotate {

// The rotation entries of the cabinets a port sends, in sending order (a
// backup port sends its source port's, last first).
DEVLOGIC_EXPORT std::vector<SHwParamRotate> PortRotateEntries(CPort& port);
// The same, a backup port's source looked up in the given view of the project.
std::vector<SHwParamRotate> PortRotateEntries(const CLayoutProject& project, CPort& port);

// The detected card at (sender, port, receiver), or null.
using CardAt = std::function<const SRcvCardInfo*(int, int, int)>;

// Rebuilds the ports concerned from the cards and the rotation each Z-family
// sender reports (zop null: none asked). Locked ports are left alone when
// keepLocked is set. 0, or 0xE083121F when nothing was read back.
uint32_t ReadbackRotated(IProcessorZOP* zop, const CardAt& card, int sender, int port,
                         bool keepLocked);

}  // namespace rcvrotate
