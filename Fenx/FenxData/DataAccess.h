#pragma once
// The few looks into the library singletons that the project objects make,
// kept in one place so the objects stay testable without a full start-up.
#include <QString>
#include <QUuid>

#include "MD5.h"

class CTileSet;
class CSender;
class CPort;

// The rotation switch of the settings; false before the library is started.
bool DataRotateEnabled();
// Facts of a cabinet type from the product directory; false when unknown.
bool DataProductInfo(const SMD5& type, bool* multi, bool* multiSet, QString* name);
// The sender of the open project with that id, or null.
CSender* DataSenderById(const QUuid& senderId);
// The tile set of a port of the open project, or null.
CTileSet* DataPortTileSet(const QUuid& senderId, int portIndex);
// The current sender of the open project, or null.
CSender* DataCurrentSender();
// Records a cabinet type in the open project's parameter-file list.
void DataAddParameterFile(const QString& name, const SMD5& md5);
// The file of a cabinet type in the product directory; empty when unknown.
QString DataProductPath(const SMD5& type);
// Marks the open project modified in the undo store.
void DataMarkProjectModified();
// Drops a deleted sender's undo history (its steps no longer count as
// unsaved) and marks the project modified by the deletion.
void DataReleaseSenderHistory(const QUuid& senderId);
// Whether the detect strategy is "specified addresses".
bool DataDetectBySpecifiedAddresses();
// The pending sender-group id of the run-time state, if one is set.
bool DataPendingGroupId(QUuid* id);
void DataClearPendingGroupId();
// Makes the tree node of the run-time state the sender node of that index.
void DataSelectSenderNode(int senderIndex);
