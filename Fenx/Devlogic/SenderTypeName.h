#pragma once
// Model names of the sending-card and video-processor type codes.
#include <QString>
#include <cstdint>

// "Unknown Type" for a code without a name.
QString SenderTypeNameOf(int code);
QString ProcessorTypeNameOf(uint32_t code);
