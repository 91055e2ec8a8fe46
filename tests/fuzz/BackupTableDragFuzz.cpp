// The data of a drag dropped on the backup table: the sender index of a
// drag inside the table and the node handles of a drag of the tree.
#include <QByteArray>

#include "SenderBackUpTableView.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    int sender = -1;
    if (CSenderBackUpTableView::ReadSenderInfo(bytes, sender) && sender < 0) __builtin_trap();
    quint64 handle = 0;
    CSenderBackUpTableView::ReadLastNode(bytes, handle);
    return 0;
}
