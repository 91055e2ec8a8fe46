#pragma once
// Records of the processor tree: node kinds, one node's description, the
// payload of a drop and what the tool bar may offer.
#include <QColor>
#include <cstdint>
#include <QList>
#include <QMetaType>
#include <QString>

enum PrcTreeNodeType : int {
    EnAllProcessorNode = 0,
    EnProcessorGroupNode = 1,
    EnProcessorNode = 2,
    EnFiberNode = 3,
    EnPortNode = 4,
    EnSignalNode = 5,
    EnSignalSubNode = 6,
};

struct SNodeInfo {
    QString nodeName;
    int nodeType = EnAllProcessorNode;  // PrcTreeNodeType
    int nodeIndex = 0;
    // Position of an input of a processor.
    int slotNum = 0;
    int boardType = 0;
    int boardIndex = 0;
    int sourceIndex = 0;
    uint8_t signalType = 0;
    bool bOnline = false;
    bool bBackup = false;
    bool bLock = false;
    bool bWarning = false;
    bool bCut = false;
    bool bReduceToFull = false;  // limited-range input shown as full range
    bool bSupportCut = false;
    bool bSupportReduceToFull = false;
    bool bSupportEdid = false;
    QString secondText;
    QString tipText;
    QColor portColor;
};

struct SDragData {
    QList<int> dragIndex;
    int destType = -1;
    int destIndex = -1;
};
Q_DECLARE_METATYPE(SDragData)

// Which tool-bar commands the tree's selection and flags allow.
struct STreeControlShow {
    bool bAddEnable = false;
    bool bRenameEnable = false;
    bool bDeleteEnable = false;
    bool bSignalCutEnable = false;
    bool bEdidEnable = false;
};
Q_DECLARE_METATYPE(STreeControlShow)
