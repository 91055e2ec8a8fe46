#pragma once
// The project archive kept in a sender's flash: read back into a file and
// written from a project file.
#include <QString>
#include <cstdint>

#include "DevlogicExport.h"

class ISenderLogic;
class IProcessorZOP;
class IProcessorVOP;
struct SProcessorVInfo;
struct SNewSenderCardInfo;
struct SProgressWatcherEx2;

class DEVLOGIC_EXPORT CProjectTransfer {
public:
    // The stored area is counted in blocks of this size.
    static constexpr uint32_t kBlockSize = 65536;
    // Most a read-back allocates (1,024 blocks, 64 MiB); a device reporting
    // more is refused.
    static constexpr uint32_t kMaxReadBlocks = 1024;

    // What the sender logic hands over after refreshing its view.
    struct SView {
        ISenderLogic* logic = nullptr;  // targets and device class
        bool ready = false;             // the view's refresh succeeded
        IProcessorZOP* zop = nullptr;   // the Z operations of the view
        IProcessorVOP* vop = nullptr;   // the processor operations of the view
        // The demo data's first Z and processor records, used in demo mode.
        const SNewSenderCardInfo* demoZ = nullptr;
        const SProcessorVInfo* demoV = nullptr;
    };

    // The stored image's head before the file (magic, length, CRC-32).
    static constexpr uint32_t kImageHead = 12;

    static uint32_t ReadbackProjectFromCardToFile(const SView& view, int index, QString* path);
    static uint32_t WriteProjectFromFileToCard(const SView& view, int index, QString path,
                                               SProgressWatcherEx2* watcher);

    // A message for a result of the two transfers; empty for success. A
    // file larger than the device's area gives RC_AREA_TOO_SMALL, a device
    // without an area 0xE083101B, and nothing is erased.
    static QString ErrorText(uint32_t rc);

    // This user's own folder below the system's temporary folder, made
    // private on first use; empty when it cannot be made safe.
    static QString TransferFolder();
};
