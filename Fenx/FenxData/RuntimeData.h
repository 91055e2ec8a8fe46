#pragma once
// State that exists only while the program runs and is never written to a
// file. Owns the product directory, the design background and the undo record.
#include <QList>
#include <QUuid>
#include <cstdint>

#include "FenxDataExport.h"

using DWORD = uint32_t;

class CProductDirectorySet;
class CDesignBackground;
class CProjectUndoRedo;

// Address list of one device set, first octet in the least significant byte.
struct SDeviceSetIP {
    QUuid id;
    QList<DWORD> ipArray;
};
using DeviceSetsIPArray = QList<SDeviceSetIP*>;

class FENXDATA_EXPORT CRuntimeData {
public:
    CRuntimeData();
    ~CRuntimeData();
    CRuntimeData(const CRuntimeData&) = delete;
    CRuntimeData& operator=(const CRuntimeData&) = delete;

    CProductDirectorySet* GetProductDirectorySet() { return m_pProductDirectorySet; }
    CDesignBackground* GetDesignBackground() { return m_pBackgroundData; }
    CProjectUndoRedo* GetUndoRedoInfo() { return m_pProjectUndoRedo; }

    // Address lists of the device sets found by the last discovery.
    void SetCurrentDeviceSet(QUuid id) { m_curDeviceSetID = id; }
    void UpdateSetIPArray(QUuid set, const QList<DWORD>& addresses);
    void GetSetIPArray(QUuid set, QList<DWORD>& out) const;
    void GetCurSetSenderIPArray(QList<DWORD>& out) const;
    void UpdateIPArray() { GetCurSetSenderIPArray(m_ipArray); }
    void DeleteAllIPArray();
    // Device identifier of a sender index (its address for network senders).
    DWORD GetSenderIDbyIndex(int index, bool notSpecified) const;

private:
    CProductDirectorySet* m_pProductDirectorySet = nullptr;
    CDesignBackground* m_pBackgroundData = nullptr;
    CProjectUndoRedo* m_pProjectUndoRedo = nullptr;
    QUuid m_curDeviceSetID;
    DeviceSetsIPArray m_setsIPArray;
    QList<DWORD> m_ipArray;
};
