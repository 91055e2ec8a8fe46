#pragma once
// A small ordered set of module addresses with a cursor. It is walked by
// module number from 7 down to 0 and, within one module number, by data
// group from 0 up to 31:
//     if (set.FindFirst(1)) { bool more; do { more = set.FindNext(a); use(a); } while (more); }
#include <vector>

#include "HwReceiverModule.h"
#include "OstrelDeviceExport.h"

class OSTRELDEVICE_EXPORT CModuleAddressSet {
public:
    CModuleAddressSet() = default;
    ~CModuleAddressSet();

    void Reset();
    // False for a group outside 0-31 or a module outside 0-7; true when the
    // address is in the set afterwards.
    bool AddAddress(SModuleAddress address);
    bool Find(int group, int module) const;
    // Only mode 1 iterates; moves the cursor to the first address.
    bool FindFirst(int mode);
    // Moves the cursor to the first address after (group, module).
    bool FindNext(int group, int module);
    // Hands back the cursor, then moves it on; false when there is no next.
    bool FindNext(SModuleAddress& address);
    int GetAddressCount() const { return int(m_vecAddress.size()); }

private:
    // The address's place in the walk; -1 for the cursor's "none".
    static int Position(int group, int module);
    bool MoveAfter(int position);

    int m_nFindMode = 0;
    int m_nCurGroup = -1;
    int m_nCurModule = -1;
    std::vector<SModuleAddress> m_vecAddress;
};
