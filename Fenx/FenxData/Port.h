/*
 * Gathers identity, backup link, layout and display state of a port in public fields, with methods
 * for changes that touch several of them together. Since the fields can be written directly,
 * m_bBackupDest and its source fields stay in step only if the link is set through the two
 * SetBeBackupDest methods.
 */
#pragma once
// One output port of a sender: display state, lock, backup link and layout.
#include <QColor>
#include <QRect>
#include <QUuid>

#include "FenxDataExport.h"
#include "PortProject.h"

class FENXDATA_EXPORT CPort {
public:
    CPort() = default;
    CPort(const CPort& other);
    CPort& operator=(const CPort& other);
    virtual ~CPort() = default;

    bool Copy(const CPort& other, bool keepLayout);
    bool LayoutCopy(const CPort& other);
    void UndoRedoCopy(const CPort& record);
    bool BeSameAs(CPort& other);

    void SetSenderIdAndPortIndex(const QUuid& senderId, int portIndex);
    bool SetBeBackupDest(const QUuid& senderId, int portIndex);
    bool SetBeBackupDestIP(unsigned int address, int portIndex);
    // Measures the port's own tiles even on a backup port; the link is not followed.
    QRect GetBound() const { return m_portProject.GetTileSet()->GetBound(); }
    void SetPortColor(QColor color) { m_portColor = color; }
    void SetPortArea(QRect area) { m_portArea = area; }
    // Returns whether the value changed, so repeating a call gives false.
    bool SetVisible(bool on);
    bool SetFlagLock(bool on);
    bool IsFlagLock() const { return m_bLock; }
    void GetPortTileSetOrBackupSrc(CTileSet& out);
    CTileSet* GetPortTileSetOrBackupSrc();

    QUuid m_senderId;
    int m_portIndex = 0;
    bool m_bLock = false;
    bool m_bVisible = true;
    bool m_bBackupDest = false;
    QUuid m_backupSrcSenderId;
    int m_backupSrcPortIndex = -1;
    unsigned int m_backupSrcIP = 0;
    CPortProject m_portProject;
    QColor m_portColor;
    QRect m_portArea;

private:
    CTileSet* ShownSource();
    void CopyFields(const CPort& other);
};
