#pragma once
// The rotated connection read-back, used by the read-back when cabinet
// rotation is enabled.
#include <cstdint>
#include <functional>

class IProcessorZOP;
struct SRcvCardInfo;

namespace rcvrotate {

// The detected card at (sender, port, receiver), or null.
using CardAt = std::function<const SRcvCardInfo*(int, int, int)>;

// Rebuilds the ports concerned from the cards and the rotation each Z-family
// sender reports (zop null: none asked). Locked ports are left alone when
// keepLocked is set. 0, or 0xE083121F when nothing was read back.
uint32_t ReadbackRotated(IProcessorZOP* zop, const CardAt& card, int sender, int port,
                         bool keepLocked);

}  // namespace rcvrotate
