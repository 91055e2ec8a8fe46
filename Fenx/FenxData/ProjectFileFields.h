#pragma once
// Field helpers shared by the project file's readers and writers (the
// project document, port and sender layout files). Internal to the library.
#include <QDomDocument>
#include <QDomElement>
#include <QMap>
#include <QString>
#include <QUuid>

#include "MD5.h"

class CSender;

namespace projectfile {

const int kMaxSenders = 255;

QString ParamFilePath(const QString& name);

QString Flag(bool on);
QString Num(long long v);
QString Real(double v);
QString IdText(const QUuid& id);
QString IdBare(const QUuid& id);

bool AttrFlag(const QDomElement& e, const QString& name);
bool AttrNonZero(const QDomElement& e, const QString& name);
int AttrInt(const QDomElement& e, const QString& name);
unsigned AttrUInt(const QDomElement& e, const QString& name);
double AttrDouble(const QDomElement& e, const QString& name);
QUuid AttrId(const QDomElement& e, const QString& name);
SMD5 AttrMd5(const QDomElement& e, const QString& name);
QDomElement Child(const QDomElement& parent, const QString& name);
int ChildNumber(const QString& name, const QString& prefix, int count);
QMap<int, QDomElement> NumberedChildren(const QDomElement& parent, const QString& prefix,
                                        int count);

QDomElement AddChild(QDomDocument& doc, QDomElement& parent, const QString& name);
int Percent(long long part, long long whole);

void ReadSenderFields(const QDomElement& c, CSender* s, bool readGroup);

// A sender's port count as the file gives it: absent (or 0) is the default,
// any other value must be a count a sender has; one it cannot mean (999)
// would leave the 160 slots a new sender starts with.
bool PortCountReadable(const QDomElement& c, QString* refusal);

}  // namespace projectfile
