#pragma once
// The device a project's walls were drawn for, as a detection reads it: the
// engine's set IDs are new for every set it makes, so a project knows its
// device again by what the device answers, kept in the project file.
#include <QStringList>

#include <cstdint>

struct SProjectDevice {
    // False for a project that names no device yet (new, or a file written
    // before devices were named): the first detection taken names it.
    bool known = false;
    uint32_t ipAddr = 0;  // first octet in the lowest byte; 0 for a USB set
    int method = 0;       // the set's connection method (the link)
    int deviceClass = 0;
    uint32_t deviceType = 0;
    QStringList senderNames;  // one per sender, in detection order

    // The same device: every part of what the detection reads.
    bool Same(const SProjectDevice& other) const {
        return known == other.known && ipAddr == other.ipAddr && method == other.method &&
               deviceClass == other.deviceClass && deviceType == other.deviceType &&
               senderNames == other.senderNames;
    }
};
