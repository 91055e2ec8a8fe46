// Feeds bytes as a seam coefficient file to the soft-edge page's header and
// block check, with several project sizes.
#include <QBuffer>
#include <QList>
#include <cstdint>

#include "ModuleOperationBlendline.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::ReadOnly)) return 0;
    for (int processors : {0, 1, 4, 255}) {
        QList<int> out;
        CModuleOperationBlendline::ListSeamFileProcessors(buffer, processors, out);
    }
    return 0;
}
