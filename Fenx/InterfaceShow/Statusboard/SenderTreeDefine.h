/*
 * A sender holds ports directly or through its fibres, and deleting it frees the whole branch. The
 * state records travel to the painting code inside a QVariant.
 */
#pragma once
// Node records of the sender tree; each node owns its child nodes.
#include <QMetaType>
#include <QString>
#include <QVector>

struct SSenderIPState {
    bool bOnline = false;
    QString strIP;
};

struct SFiberPortState {
    bool bFlag = false;
    int nPrimaryRcvCount = 0;
    int nBackupRcvCount = 0;
    // Middle part of a resource path, completed by the delegate with ":/Port" and "_Normal.png";
    // empty means that side is not drawn, its count included.
    QString strPrimaryIcon;
    QString strBackupIcon;
    bool bPortGroup = false;
};

struct SPortNode {
    QString strName;
    SFiberPortState state;
    int nPortIndex = 0;
};

struct SFiberNode {
    SFiberNode() = default;
    // Copying is barred because two copies would delete the same ports.
    SFiberNode(const SFiberNode&) = delete;
    SFiberNode& operator=(const SFiberNode&) = delete;
    ~SFiberNode() { qDeleteAll(ports); }
    QString strName;
    SFiberPortState state;
    QVector<SPortNode*> ports;
    int nFiberIndex = 0;
};

struct SSenderNode {
    SSenderNode() = default;
    SSenderNode(const SSenderNode&) = delete;
    SSenderNode& operator=(const SSenderNode&) = delete;
    ~SSenderNode() {
        qDeleteAll(fibers);
        qDeleteAll(ports);
    }
    int nSenderIndex = 0;
    QString strName;
    SSenderIPState ipState;
    QString strModel;
    QString strInput;
    QString strState;
    QVector<SFiberNode*> fibers;
    QVector<SPortNode*> ports;
};

// Needed by QVariant::fromValue and value<>() for these types.
Q_DECLARE_METATYPE(SSenderIPState)
Q_DECLARE_METATYPE(SFiberPortState)
