#include "ProjectData.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <QSet>
#include <QEventLoop>
#include <QTextStream>
#include <QThread>
#include <fcntl.h>
#include <sys/stat.h>

#include <climits>
#include <cstdio>
#include <memory>

#include "AutoDetectPause.h"
#include "BesideBar.h"
#include "ConstantData.h"
#include "CustomMessageBox.h"
#include "CustomProgressbar.h"
#include "DataAccess.h"
#include "FenxData.h"
#include "LockedSaveFile.h"
#include "Monitor/MonitorData.h"
#include "PasswordProtect.h"
#include "ProductDirectorySet.h"
#include "RuntimeData.h"
#include "TileGroup.h"
#include "XmlDocumentReader.h"
#include "XmlSectionReader.h"
#include "XmlDocumentStream.h"
#include "XmlDocumentWriter.h"
#include "ZipImplement.h"

namespace {
const int kMaxSenders = 255;
const unsigned int kNotFound = 0x80000008u;
const unsigned int kNullOutput = 0xE0830000u;

QString ParamFilePath(const QString& name) {
    return CConstantData::GetProjectParamFileTemp() + name + ".rcvbp";
}
}  // namespace

CProjectData::CProjectData() = default;

CProjectData::~CProjectData() {
    DeleteAllSender();
    DeleteParameterFiles();
}

CProjectData& CProjectData::operator=(const CProjectData& other) {
    if (this == &other) return *this;
    m_deviceSetID = other.m_deviceSetID;
    m_deviceSetName = other.m_deviceSetName;
    m_curProjectName = other.m_curProjectName;
    m_curSenderID = other.m_curSenderID;
    m_bEnableDemoMode = other.m_bEnableDemoMode;
    m_demoSenderType = other.m_demoSenderType;
    m_bRealTimeCnntBc = other.m_bRealTimeCnntBc;
    m_pPrintSetData = other.m_pPrintSetData;
    DeleteAllSender();
    for (const CSender* s : other.m_senders) {
        CSender* copy = new CSender;
        copy->CopySender(*s);
        copy->SetIndex(s->m_index);
        // A port copy leaves lock, visibility and area alone; a stored
        // project must keep them.
        for (int i = 0; i < SENDER_PORT_SLOTS; ++i) {
            copy->m_ports[i].m_bLock = s->m_ports[i].m_bLock;
            copy->m_ports[i].m_bVisible = s->m_ports[i].m_bVisible;
            copy->m_ports[i].m_portArea = s->m_ports[i].m_portArea;
        }
        m_senders.append(copy);
    }
    m_rcvparamGammaArrays = other.m_rcvparamGammaArrays;
    m_senderGroupArrays = other.m_senderGroupArrays;
    DeleteParameterFiles();
    for (const SParameterFileInfo* p : other.m_parameterFiles)
        m_parameterFiles.append(new SParameterFileInfo(*p));
    return *this;
}

void CProjectData::SetToDefault() {
    m_pPrintSetData.SetDefault();
    DeleteAllSender();
    m_rcvparamGammaArrays.clear();
    m_senderGroupArrays.clear();
    DeleteParameterFiles();
}

void CProjectData::DeleteParameterFiles() {
    qDeleteAll(m_parameterFiles);
    m_parameterFiles.clear();
}

CSender* CProjectData::GetSender(int index) const {
    if (index < 0 || index >= m_senders.size()) return nullptr;
    return m_senders[index];
}

int CProjectData::GetScIndexByID(QUuid id) const {
    for (int i = 0; i < m_senders.size(); ++i) {
        if (m_senders[i]->GetId() == id) return i;
    }
    return -1;
}

void CProjectData::AddSender(CSender* sender) {
    if (sender) m_senders.append(sender);
}

CSender* CProjectData::MakeSenderLikeFirst(int index) const {
    CSender* s = new CSender;
    s->SetIndex(index);
    const CSender* first = m_senders.isEmpty() ? nullptr : m_senders.first();
    if (first) {
        s->SetPortCount(first->GetPortCount());
        s->SetSignalFreq(first->GetSignalFreq());
        s->SetColorDepth(first->GetColorDepth());
        s->SetCanvasSize(first->GetCanvasSize());
        for (int i = 0; i < SENDER_PORT_SLOTS; ++i)
            s->GetPort(i)->SetPortColor(first->GetPort(i)->m_portColor);
    }
    return s;
}

bool CProjectData::NewSender() {
    const int n = m_senders.size();
    if (n >= kMaxSenders) return false;
    CSender* s = MakeSenderLikeFirst(n);
    s->SetOffset(QSize((n % 5) * 100, (n / 5) * 100));
    m_senders.append(s);
    SetCurrentSender(n);
    s->SetRecentPortIndex(0);
    DataMarkProjectModified();
    return true;
}

void CProjectData::DeleteSender(QUuid id) {
    const int index = GetScIndexByID(id);
    if (index < 0) return;
    delete m_senders.takeAt(index);
}

void CProjectData::DeleteAllSender() {
    while (!m_senders.isEmpty()) delete m_senders.takeLast();
}

bool CProjectData::UpdateProjectSenders(QList<unsigned>& previous, QList<unsigned>& current) {
    if (!DataDetectBySpecifiedAddresses()) return false;
    QUuid pendingGroup;
    const bool hasPending = DataPendingGroupId(&pendingGroup);
    CSenderArray next;
    auto makeNew = [&]() {
        CSender* s = MakeSenderLikeFirst(next.size());
        if (hasPending) s->m_groupId = pendingGroup;
        s->SetOffset(QSize(0, 0));
        next.append(s);
    };
    for (unsigned a : current) {
        int found = -1;
        for (int j = 0; j < previous.size() && j < m_senders.size(); ++j) {
            if (previous[j] == a) {
                found = j;
                break;
            }
        }
        // A sender already taken (an address listed twice) gets a new one
        // instead, so every sender stays owned once.
        if (found >= 0 && !next.contains(m_senders[found])) {
            next.append(m_senders[found]);
        } else {
            makeNew();
        }
    }
    if (current.isEmpty()) makeNew();

    // Senders not carried over are deleted; kept ones move to the new list.
    for (int i = m_senders.size() - 1; i >= 0; --i) {
        if (!next.contains(m_senders[i])) delete m_senders.takeAt(i);
    }
    const int c = GetCurSenderIndex();
    m_senders = next;
    SetCurrentSender(c < m_senders.size() ? c : 0);
    DataClearPendingGroupId();
    return true;
}

CSender* CProjectData::GetCurrentSender() {
    if (m_senders.isEmpty()) return nullptr;
    for (CSender* s : m_senders) {
        if (s->GetId() == m_curSenderID) return s;
    }
    SetCurrentSender(0);
    return m_senders.first();
}

int CProjectData::GetCurSenderIndex() const {
    const int index = GetScIndexByID(m_curSenderID);
    return index < 0 ? 0 : index;
}

bool CProjectData::SetCurrentSender(int index) {
    if (index >= 0 && index < m_senders.size()) {
        if (m_senders[index]->GetId() == m_curSenderID) return false;
        m_curSenderID = m_senders[index]->GetId();
        m_bRealTimeCnntBc = false;
        return true;
    }
    m_bRealTimeCnntBc = true;
    m_curSenderID = m_senders.isEmpty() ? QUuid() : m_senders.first()->GetId();
    return true;
}

int CProjectData::GetCurSenderIndexForRtCnnt() const {
    return m_bRealTimeCnntBc ? -1 : GetCurSenderIndex();
}

int CProjectData::GetCurPortIndex() {
    const CSender* s = GetCurrentSender();
    if (!s) return 0;
    return s->GetRecentPortIndex() < s->GetPortCount() ? s->GetRecentPortIndex() : 0;
}

QString CProjectData::GetSenderName(int index) const {
    const CSender* s = GetSender(index);
    return s ? s->GetSenderName() : QString();
}

QString CProjectData::GetShowSenderName(int index, bool numbered) const {
    const CSender* s = GetSender(index);
    if (s && !s->GetSenderName().isEmpty()) return s->GetSenderName();
    return numbered ? QString("Processor %1").arg(index + 1) : QString("Processor");
}

QString CProjectData::GetPortDescription(int senderIndex, int portIndex) const {
    QString text = QCoreApplication::translate("QObject", "主控 %1").arg(senderIndex + 1);
    text += QString("(%1)").arg(GetShowSenderName(senderIndex, true));
    if (portIndex >= 0 && portIndex <= 159)
        text += QCoreApplication::translate("QObject", ",输出口 %1 ").arg(portIndex + 1);
    return text;
}

void CProjectData::CancelAllTileSelect(EInterfaceDlg page) {
    CSender* s = GetCurrentSender();
    if (!s) return;
    CTileSet tiles;
    s->GetTileSet(tiles);
    tiles.UnSelectAll(page);
    CTileGroupSet groups;
    s->GetTileGroupSet(groups);
    groups.CancelAllSelect(page);
    groups.RemoveAll();
}

void CProjectData::SelectAllTile() {
    CSender* s = GetCurrentSender();
    if (!s) return;
    CTileSet tiles;
    s->GetTileSet(tiles);
    tiles.SelectAll(enLayoutDesignDlg);
    CTileGroupSet groups;
    s->GetTileGroupSet(groups);
    groups.SelectAll(enLayoutDesignDlg);
    groups.RemoveAll();
}

void CProjectData::AddGroupInfo(QString name) {
    m_senderGroupArrays.append(
        SSenderGroupInfo{QUuid::createUuid(), CXmlDocumentWriter::CleanName(name), true});
}

QUuid CProjectData::GetSenderGroupID(int index) const {
    if (index < 0 || index >= m_senderGroupArrays.size()) return QUuid();
    return m_senderGroupArrays[index].groupID;
}

void CProjectData::GetAllSenderGroup(SenderGroupArray& out) const {
    out.append(m_senderGroupArrays);
}

void CProjectData::DeleteSenderGroup(QUuid id) {
    if (id.isNull()) return;
    for (int i = 0; i < m_senderGroupArrays.size(); ++i) {
        if (m_senderGroupArrays[i].groupID == id) {
            m_senderGroupArrays.removeAt(i);
            return;
        }
    }
}

// The group with this id; none for a null id.
template <class Array>
static auto FindGroup(Array& groups, const QUuid& id) -> decltype(&groups[0]) {
    if (id.isNull()) return nullptr;
    for (auto& g : groups) {
        if (g.groupID == id) return &g;
    }
    return nullptr;
}

void CProjectData::SetGroupName(QUuid id, QString name) {
    if (SSenderGroupInfo* g = FindGroup(m_senderGroupArrays, id))
        g->groupName = CXmlDocumentWriter::CleanName(name);
}

void CProjectData::SetGroupExpand(QUuid id, bool expand) {
    if (SSenderGroupInfo* g = FindGroup(m_senderGroupArrays, id)) g->bExpand = expand;
}

bool CProjectData::GetGroupExpand(QUuid id) const {
    const SSenderGroupInfo* g = FindGroup(m_senderGroupArrays, id);
    return g && g->bExpand;
}

QUuid CProjectData::GetGroupIDBySenderIndex(int index) const {
    const CSender* s = GetSender(index);
    return s ? s->m_groupId : QUuid();
}

void CProjectData::GetSendersInGroup(const QUuid& id, QList<QUuid>& out) const {
    out.clear();
    if (!FindGroup(m_senderGroupArrays, id)) return;
    for (const CSender* s : m_senders) {
        if (s->m_groupId == id) out.append(s->GetId());
    }
}

void CProjectData::AddRcvParamGamma(const SMD5& md5, float gamma) {
    for (SRcvParamGamma& g : m_rcvparamGammaArrays) {
        if (g.rcvParam == md5) {
            g.gamma = gamma;
            return;
        }
    }
    SRcvParamGamma entry;
    entry.rcvParam = md5;
    entry.gamma = gamma;
    m_rcvparamGammaArrays.append(entry);
}

void CProjectData::SetRcvParamGamma(const SMD5& md5, float gamma) {
    for (SRcvParamGamma& g : m_rcvparamGammaArrays) {
        if (g.rcvParam == md5) {
            g.gamma = gamma;
            return;
        }
    }
}

unsigned int CProjectData::GetRcvParamGamma(const SMD5& md5, float* gamma) const {
    if (!gamma) return kNullOutput;
    for (const SRcvParamGamma& g : m_rcvparamGammaArrays) {
        if (g.rcvParam == md5) {
            *gamma = g.gamma;
            return 0;
        }
    }
    return kNotFound;
}

void CProjectData::DeleteRcvParamGamma(const SMD5& md5) {
    for (int i = 0; i < m_rcvparamGammaArrays.size(); ++i) {
        if (m_rcvparamGammaArrays[i].rcvParam == md5) {
            m_rcvparamGammaArrays.removeAt(i);
            return;
        }
    }
}

QString CProjectData::SafeBaseName(const QString& name) {
    QString out;
    out.reserve(name.size());
    // What a name cannot hold (control characters, non-characters, halves of
    // pairs) would also make the project file unreadable.
    for (int i = 0; i < name.size(); ++i) {
        const bool pair =
            name[i].isHighSurrogate() && i + 1 < name.size() && name[i + 1].isLowSurrogate();
        const QString one = name.mid(i, pair ? 2 : 1);
        const bool bad =
            CXmlDocumentWriter::CleanName(one) != one || QString("/\\:*?\"<>|").contains(name[i]);
        out.append(bad ? QString('_') : one);
        if (pair) ++i;
    }
    if (out.isEmpty() || out == "." || out == ".." || out.startsWith("..")) out.prepend('_');
    return out;
}

void CProjectData::AddParameterFileInfo(QString name, const SMD5& md5) {
    name = SafeBaseName(name);
    for (const SParameterFileInfo* p : m_parameterFiles) {
        if (p->md5 == md5) {
            ExchangeNameByMD5(md5, name);
            return;
        }
    }
    SParameterFileInfo* entry = new SParameterFileInfo;
    entry->fileName = name;
    entry->md5 = md5;
    m_parameterFiles.append(entry);
    // A file left under this name belongs to no entry; it must never be packed
    // under this entry's digest, not even when the type has no file to copy.
    const QString target = ParamFilePath(name);
    QFile::remove(target);
    const QString source = DataProductPath(md5);
    if (source.isEmpty()) return;
    QFile::copy(source, target);
}

bool CProjectData::ExchangeNameByMD5(const SMD5& md5, QString name) {
    name = SafeBaseName(name);
    for (const SParameterFileInfo* p : m_parameterFiles) {
        if (p->fileName == name) return false;
    }
    for (SParameterFileInfo* p : m_parameterFiles) {
        if (p->md5 == md5) {
            const QString oldPath = ParamFilePath(p->fileName);
            p->fileName = name;
            // No entry has the new name, so a file under it is left over from
            // elsewhere: it gives way (a rename never replaces a file).
            QFile::remove(ParamFilePath(name));
            QFile::rename(oldPath, ParamFilePath(name));
            return true;
        }
    }
    return false;
}

void CProjectData::DeleteParameterFileInfo(SMD5& md5) {
    for (int i = 0; i < m_parameterFiles.size(); ++i) {
        if (m_parameterFiles[i]->md5 == md5) {
            SParameterFileInfo* p = m_parameterFiles.takeAt(i);
            QFile::remove(ParamFilePath(p->fileName));
            delete p;
            return;
        }
    }
}

// ---- deleting senders and backup links ----

bool CProjectData::IsSenderBackupDest(int index, int* source) const {
    const CSender* s = GetSender(index);
    if (!s) return false;
    bool self = false;
    if (!s->ExistBackupDest(&self) || self) return false;
    if (source) *source = GetScIndexByID(s->GetPort(0)->m_backupSrcSenderId);
    return true;
}

bool CProjectData::IsSenderBackupSource(int index, int* destination) const {
    for (int i = 0; i < m_senders.size(); ++i) {
        if (i == index) continue;
        int src = -1;
        if (IsSenderBackupDest(i, &src) && src == index) {
            if (destination) *destination = i;
            return true;
        }
    }
    return false;
}

bool CProjectData::IsSenderSelfPortBackup(int index) const {
    const CSender* s = GetSender(index);
    bool self = false;
    return s && s->ExistBackupDest(&self) && self;
}

bool CProjectData::MatchSrcBackup(int senderIndex, int portIndex, int& otherSender, int& otherPort,
                                  bool& isDestination) const {
    otherSender = -1;
    otherPort = -1;
    isDestination = false;
    const CSender* s = GetSender(senderIndex);
    if (!s || portIndex < 0 || portIndex >= s->GetPortCount()) return false;
    const CPort* port = s->GetPort(portIndex);
    if (!port) return false;
    if (port->m_bBackupDest) {
        isDestination = true;
        otherSender = GetScIndexByID(port->m_backupSrcSenderId);
        otherPort = port->m_backupSrcPortIndex;
        return true;
    }
    for (int i = 0; i < m_senders.size(); ++i) {
        const CSender* t = m_senders[i];
        for (int p = 0; p < t->GetPortCount() && p < SENDER_PORT_SLOTS; ++p) {
            if (i == senderIndex && p == portIndex) continue;
            const CPort* q = t->GetPort(p);
            if (q->m_bBackupDest && q->m_backupSrcSenderId == s->GetId() &&
                q->m_backupSrcPortIndex == portIndex) {
                otherSender = i;
                otherPort = p;
                return true;
            }
        }
    }
    return false;
}

namespace {
void Inform(const QString& text) {
    CCustomMessageBox::information(nullptr, text, CMB_Ok, CMB_Ok, 2147483647);
}

bool AskYes(const QString& text) {
    return CCustomMessageBox::question(nullptr, text, CMB_YesNo, CMB_Cancel) == CMB_Yes;
}
}  // namespace

bool CProjectData::DeleteSenderBefore(int index, bool ask, QWidget*) {
    if (m_senders.size() < 2) return false;
    CSender* s = GetSender(index);
    if (!s) return false;
    CTileSet tiles;
    s->GetTileSet(tiles);
    if (tiles.GetCount() == 0) {
        for (int p = 0; p < s->GetPortCount() && p < SENDER_PORT_SLOTS; ++p) {
            const CPort* port = s->GetPort(p);
            if (port->m_bBackupDest && port->m_backupSrcSenderId != s->GetId()) {
                Inform(
                    QCoreApplication::translate("QObject", "选择主控为备份主控，请先取消备份。"));
                return false;
            }
        }
        if (ask && !AskYes(QCoreApplication::translate("QObject", "您确定要删除选择的主控吗？")))
            return false;
    } else {
        bool locked = false;
        for (int p = 0; p < s->GetPortCount() && p < SENDER_PORT_SLOTS; ++p)
            locked = locked || s->GetPort(p)->IsFlagLock();
        const int c = GetScIndexByID(s->GetId());
        for (int n = 0; n < m_senders.size(); ++n) {
            if (n == c) continue;
            int src = -1;
            if (IsSenderBackupDest(n, &src) && src == c) {
                Inform(QCoreApplication::translate("QObject",
                                                   "选择的主控存在备份主控，请先取消备份。"));
                return false;
            }
        }
        if (locked) {
            if (!AskYes(QCoreApplication::translate(
                    "QObject", "主控存在输出口被锁住，您确定要删除选择的主控吗？")))
                return false;
        } else if (ask &&
                   !AskYes(QCoreApplication::translate("QObject", "您确定要删除选择的主控吗？"))) {
            return false;
        }
    }
    for (CSender* t : m_senders) {
        if (t == s || t->GetPortCount() < 1 || t->GetPortCount() > SENDER_PORT_SLOTS) continue;
        for (int p = 0; p < t->GetPortCount(); ++p) {
            CPort* port = t->GetPort(p);
            if (port->m_bBackupDest && port->m_backupSrcSenderId == s->GetId())
                port->m_bBackupDest = false;
        }
    }
    return true;
}

bool CProjectData::DeleteSender(int index, bool ask, bool keepPictureNames, bool selectPrevious,
                                QWidget* parent) {
    if (!DeleteSenderBefore(index, ask, parent)) return false;
    CSender* s = GetSender(index);
    if (!s) return false;
    const int n = m_senders.size();
    DeleteSender(s->GetId());
    if (m_senders.size() == 1) m_senders.first()->SetOffset(QSize(0, 0));
    const int c = GetCurSenderIndex();
    const int g = index < n - 1 ? index : n - 2;
    // The first sender has no previous one: it stays selected.
    SetCurrentSender(selectPrevious ? qMax(0, g - 1) : g);
    if (c != g) DataSelectSenderNode(g);
    QFile::remove(CConstantData::GetSenderBKImgName(index, true));
    if (!keepPictureNames) {
        const QString folder = CConstantData::GetBKImagePath();
        for (int h = index + 1; h <= n - 1; ++h) {
            const QString from = folder + CConstantData::GetSenderBKImgName(h, false);
            if (QFile::exists(from))
                QFile::rename(from, folder + CConstantData::GetSenderBKImgName(h - 1, false));
        }
    }
    return true;
}

// ---- project file ----

namespace {
QString Flag(bool on) {
    return on ? QString("1") : QString("0");
}
QString Num(long long v) {
    return QString::number(v);
}
QString Real(double v) {
    return QString::number(v, 'g', 6);
}
QString IdText(const QUuid& id) {
    return id.toString();
}
QString IdBare(const QUuid& id) {
    return id.toString(QUuid::WithoutBraces);
}

bool AttrFlag(const QDomElement& e, const QString& name) {
    return e.attribute(name) == "1";
}
bool AttrNonZero(const QDomElement& e, const QString& name) {
    return e.attribute(name).toInt() != 0;
}
int AttrInt(const QDomElement& e, const QString& name) {
    return e.attribute(name).toInt();
}
unsigned AttrUInt(const QDomElement& e, const QString& name) {
    return e.attribute(name).toUInt();
}
float AttrFloat(const QDomElement& e, const QString& name) {
    return e.attribute(name).toFloat();
}
double AttrDouble(const QDomElement& e, const QString& name) {
    return e.attribute(name).toDouble();
}
QUuid AttrId(const QDomElement& e, const QString& name) {
    return QUuid::fromString(e.attribute(name));
}
SMD5 AttrMd5(const QDomElement& e, const QString& name) {
    SMD5 m;
    m.FromString(e.attribute(name));
    return m;
}
QDomElement Child(const QDomElement& parent, const QString& name) {
    return parent.namedItem(name).toElement();
}
// The children named prefix + n for 1 <= n <= count, the first of each name,
// by number. One pass over the children: a count far above what the file
// holds costs nothing.
// Only the plain decimal form names a child (no sign, no leading zero); 0
// for any other name.
int ChildNumber(const QString& name, const QString& prefix, int count) {
    if (!name.startsWith(prefix)) return 0;
    const QString digits = name.mid(prefix.size());
    bool ok = false;
    const int number = digits.toInt(&ok);
    if (!ok || number < 1 || number > count || QString::number(number) != digits) return 0;
    return number;
}

QMap<int, QDomElement> NumberedChildren(const QDomElement& parent, const QString& prefix,
                                        int count) {
    QMap<int, QDomElement> out;
    if (count <= 0) return out;
    for (QDomNode n = parent.firstChild(); !n.isNull(); n = n.nextSibling()) {
        if (!n.isElement()) continue;
        const int number = ChildNumber(n.nodeName(), prefix, count);
        if (number > 0 && !out.contains(number)) out.insert(number, n.toElement());
    }
    return out;
}

// A missing group element gives an empty group, but only for the first few
// numbers of a level: a count far above the elements present would otherwise
// fill memory with empty groups. Gives the number to read next, 0 when done.
const int kMaxMissingGroups = 64;
int GroupNumber(const QMap<int, QDomElement>& present, int number, int& missing) {
    if (present.contains(number) || missing++ < kMaxMissingGroups) return number;
    const auto next = present.lowerBound(number);
    return next == present.constEnd() ? 0 : next.key();
}

QDomElement AddChild(QDomDocument& doc, QDomElement& parent, const QString& name) {
    QDomElement e = doc.createElement(name);
    parent.appendChild(e);
    return e;
}
int Percent(long long part, long long whole) {
    if (whole <= 0) return 0;
    return static_cast<int>((200 * part + whole) / (2 * whole));  // half away from zero
}

// A percentage of a number of steps, handed on whenever it changes.
class CStepPercent {
public:
    CStepPercent(long long steps, std::function<void(int)> report)
        : m_steps(steps), m_report(std::move(report)) {}
    void Step() {
        const int percent = Percent(++m_done, m_steps);
        if (percent == m_shown) return;
        m_shown = percent;
        if (m_report) m_report(percent);
    }

private:
    long long m_steps;
    long long m_done = 0;
    int m_shown = -1;
    std::function<void(int)> m_report;
};

// Runs the work on a worker thread while the GUI thread keeps painting and
// running its timers (user input waits, as under the modal bar); each
// percentage the work reports reaches the bar on the GUI thread, in order.
// Without a bar, or off the GUI thread, the work runs in place.
bool BesideBar(CCustomProgressbar* bar,
               const std::function<bool(const std::function<void(int)>&)>& work) {
    QCoreApplication* app = QCoreApplication::instance();
    if (!bar || !app || QThread::currentThread() != app->thread())
        return work([bar](int percent) {
            if (bar) bar->SetRangeValue(percent);
        });
    const std::function<void(int)> report = [bar](int percent) {
        // Dropped if the bar is gone by then.
        QMetaObject::invokeMethod(
            bar, [bar, percent] { bar->SetRangeValue(percent); }, Qt::QueuedConnection);
    };
    // The detection thread's rounds and the one-off detections it asks the
    // GUI thread for change the project's senders: they wait meanwhile.
    const CAutoDetectPause pause(GetRuntimeData());
    bool ok = false;
    QEventLoop loop;
    QThread* worker = QThread::create([&] { ok = work(report); });
    // Queued behind every percentage posted before it; a worker that ends
    // before exec still ends the loop.
    QObject::connect(worker, &QThread::finished, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    worker->start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    worker->wait();
    delete worker;
    return ok;
}

void WriteRotate(QDomElement& e, const SRotateParam& r) {
    CXmlDocumentWriter::SetAttribute(e, "RotateShowCenter", Flag(r.m_bShowCenter));
    CXmlDocumentWriter::SetAttribute(e, "RotateCenterX", Real(r.m_Center.x()));
    CXmlDocumentWriter::SetAttribute(e, "RotateCenterY", Real(r.m_Center.y()));
    CXmlDocumentWriter::SetAttribute(e, "RotateLeftTopX", Real(r.m_LeftTop.x()));
    CXmlDocumentWriter::SetAttribute(e, "RotateLeftTopY", Real(r.m_LeftTop.y()));
    CXmlDocumentWriter::SetAttribute(e, "RotateAngle", Real(r.m_Angle));
    CXmlDocumentWriter::SetAttribute(e, "RotateWidth", Real(r.m_Width));
    CXmlDocumentWriter::SetAttribute(e, "RotateHeight", Real(r.m_Height));
}

SRotateParam ReadRotate(const QDomElement& e) {
    SRotateParam r;
    r.m_bShowCenter = AttrInt(e, "RotateShowCenter") == 1;
    r.m_Center = CPointD(AttrDouble(e, "RotateCenterX"), AttrDouble(e, "RotateCenterY"));
    r.m_LeftTop = CPointD(AttrDouble(e, "RotateLeftTopX"), AttrDouble(e, "RotateLeftTopY"));
    r.m_Angle = AttrDouble(e, "RotateAngle");
    r.m_Width = AttrDouble(e, "RotateWidth");
    r.m_Height = AttrDouble(e, "RotateHeight");
    r.m_bValid = r.m_Angle > 0.0001;
    return r;
}

// Written beside the target and moved over it once complete: a write that
// fails half way (a full disk) leaves the previous file as it was.
bool WriteDocument(const QDomDocument& doc, const QString& path) {
    CLockedSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) return false;
    QTextStream out(&f);
    out.setCodec("UTF-8");
    CXmlDocumentWriter::TakeUnwritable();
    CXmlDocumentWriter::Write(doc, 4, out);
    out.flush();
    // What its reader would refuse is never written over the file.
    if (out.status() != QTextStream::Ok || f.pos() > CXmlDocumentReader::m_ciMaxBytes ||
        !CXmlDocumentWriter::TakeUnwritable().isEmpty()) {
        f.cancelWriting();
        f.commit();
        return false;
    }
    return f.commit();
}

QString Tr(const char* text) {
    return QCoreApplication::translate("QObject", text);
}

// Why a document just written would not open again, or empty.
QString Unreadable(qint64 bytes, qint64 most, qint64 part, const QString& unwritable) {
    if (!unwritable.isEmpty()) {
        QString shown = unwritable;
        for (int at; (at = CXmlDocumentWriter::UnwritableAt(shown)) >= 0;)
            shown[at] = QChar::ReplacementCharacter;
        return Tr(QT_TRANSLATE_NOOP("QObject",
                                    "名称“%1”含有无法保存的字符，未保存。请修改该名称。"))
            .arg(shown);
    }
    if (bytes > most)
        return Tr(QT_TRANSLATE_NOOP("QObject", "文档有%1字节，多于能再次打开的%2字节，未保存。"))
            .arg(bytes)
            .arg(most);
    if (part > CXmlDocumentReader::m_ciMaxBytes)
        return Tr(QT_TRANSLATE_NOOP("QObject",
                                    "一个输出口的布局有%1字节，多于能再次打开的%2字节，未保存。"))
            .arg(part)
            .arg(CXmlDocumentReader::m_ciMaxBytes);
    return QString();
}

// A refused file gives the reason for the user in `reason` when it is given.
bool ParseDocument(const QString& path, QDomDocument& doc, QString* reason = nullptr) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        if (reason) *reason = QCoreApplication::translate("QObject", "无法读取该文件。");
        return false;
    }
    QString error;
    int line = 0;
    if (CXmlDocumentReader::Parse(&f, doc, &error, &line)) return true;
    qWarning().noquote() << path << "line" << line << ":" << error;
    if (reason) *reason = CXmlDocumentReader::Message(error, line);
    return false;
}

QDomDocument NewDocument(const QString& rootName, QDomElement& root) {
    QDomDocument doc;
    doc.appendChild(doc.createProcessingInstruction("xml", "version=\"1.0\" encoding=\"UTF-8\""));
    root = doc.createElement(rootName);
    doc.appendChild(root);
    return doc;
}

bool CopyIfAbsent(const QString& from, const QString& to) {
    if (!QFile::exists(from) || QFile::exists(to)) return false;
    return QFile::copy(from, to);
}

// The start of the zip format's calendar, for every file and the folder.
void StampFixedTime(const QString& folder) {
    const QDateTime when(QDate(1980, 1, 1), QTime(0, 0));
    const auto stamp = [&when](const QString& path) {
        const timespec t = {static_cast<time_t>(when.toSecsSinceEpoch()), 0};
        const timespec both[2] = {t, t};
        utimensat(AT_FDCWD, QFile::encodeName(path).constData(), both, 0);
    };
    for (const QFileInfo& f : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden))
        stamp(f.absoluteFilePath());
    stamp(QDir::cleanPath(folder));
}

QString AssemblyFolder() {
    return CConstantData::GetProjectParamFileTemp() + "project/";
}

// Saves and loads share the user's project temporary folder, also across
// instances of the program: one at a time. Null when another one keeps it.
const int kTempFolderWaitMs = 5000;
std::unique_ptr<QLockFile> LockTempFolder() {
    const QString temp = CConstantData::GetProjectParamFileTemp();
    QDir().mkpath(temp);
    auto lock = std::make_unique<QLockFile>(temp + "busy.lock");
    if (!lock->tryLock(kTempFolderWaitMs)) return nullptr;
    return lock;
}
}  // namespace

void CProjectData::WriteVersionSupport(QDomDocument& doc, QDomElement* root) {
    QDomElement e = AddChild(doc, *root, "VersionSupport");
    CXmlDocumentWriter::SetAttribute(e, "MinimumVersion", GetMinVersionSupport());
    CXmlDocumentWriter::SetAttribute(e, "CurrentVersion", Real(6.0));
}

bool CProjectData::ReadVersionSupport(QDomDocument&, QDomElement* element,
                                      QString& minimumVersion) {
    if (!element || !element->hasAttribute("MinimumVersion")) return true;
    const QString text = element->attribute("MinimumVersion");
    const double m = static_cast<double>(text.toFloat());
    const double limit = static_cast<double>(QString("6.0").toFloat()) + 0.100001;
    if (m > limit) {
        minimumVersion = text;
        return false;
    }
    return true;
}

void CProjectData::WriteDemoModeInfo(QDomDocument& doc, QDomElement* root) {
    QDomElement e = AddChild(doc, *root, "DemoModeInfo");
    CXmlDocumentWriter::SetAttribute(e, "DemoModeEnable", Flag(m_bEnableDemoMode));
    CXmlDocumentWriter::SetAttribute(e, "DemoSenderType", Num(m_demoSenderType));
}

bool CProjectData::ReadDemoModeInfo(QDomDocument&, QDomElement* element) {
    if (!element) return false;
    m_bEnableDemoMode = AttrFlag(*element, "DemoModeEnable");
    m_demoSenderType = AttrInt(*element, "DemoSenderType");
    return true;
}

void CProjectData::WriteSenderGroup(QDomDocument& doc, QDomElement* root) {
    QDomElement e = AddChild(doc, *root, "SenderTreeGroup");
    CXmlDocumentWriter::SetAttribute(e, "SenderGroupCount", Num(m_senderGroupArrays.size()));
    for (int i = 0; i < m_senderGroupArrays.size(); ++i) {
        const SSenderGroupInfo& g = m_senderGroupArrays[i];
        QDomElement c = AddChild(doc, e, QString("SenderGroup_%1").arg(i + 1));
        CXmlDocumentWriter::SetAttribute(c, "GroupGUID", IdText(g.groupID));
        CXmlDocumentWriter::SetAttribute(c, "GroupName", g.groupName);
        CXmlDocumentWriter::SetAttribute(c, "GroupExpand", Flag(g.bExpand));
    }
}

bool CProjectData::ReadSenderGroup(QDomDocument&, QDomElement* element) {
    if (!element || !element->hasAttribute("SenderGroupCount")) return false;
    m_senderGroupArrays.clear();
    const int count = AttrInt(*element, "SenderGroupCount");
    for (const QDomElement& c : NumberedChildren(*element, "SenderGroup_", count)) {
        m_senderGroupArrays.append(SSenderGroupInfo{
            AttrId(c, "GroupGUID"), CXmlDocumentWriter::CleanName(c.attribute("GroupName")),
            AttrFlag(c, "GroupExpand")});
    }
    return true;
}

void CProjectData::WriteTileGamma(QDomDocument& doc, QDomElement* root) {
    QDomElement e = AddChild(doc, *root, "TileTypeGamma");
    CXmlDocumentWriter::SetAttribute(e, "ItemCount", Num(m_rcvparamGammaArrays.size()));
    for (int i = 0; i < m_rcvparamGammaArrays.size(); ++i) {
        QDomElement c = AddChild(doc, e, QString("Gamma_%1").arg(i + 1));
        CXmlDocumentWriter::SetAttribute(c, "TileType",
                                         m_rcvparamGammaArrays[i].rcvParam.ToString());
        CXmlDocumentWriter::SetAttribute(c, "Gamma", Real(m_rcvparamGammaArrays[i].gamma));
    }
}

bool CProjectData::ReadTileGamma(QDomDocument&, QDomElement* element) {
    if (!element || !element->hasAttribute("ItemCount")) return false;
    m_rcvparamGammaArrays.clear();
    const int count = AttrInt(*element, "ItemCount");
    for (const QDomElement& c : NumberedChildren(*element, "Gamma_", count)) {
        SRcvParamGamma g;
        g.rcvParam = AttrMd5(c, "TileType");
        g.gamma = AttrFloat(c, "Gamma");
        m_rcvparamGammaArrays.append(g);
    }
    return true;
}

// The report header's items: each a switch and its text.
struct SPrintItem {
    const char* enableAttr;
    bool SPrintFormData::*enabled;
    const char* textAttr;
    QString SPrintFormData::*text;
};
static const SPrintItem kPrintItems[] = {
    {"ProjectNameEnable", &SPrintFormData::bProjectName, "ProjectName",
     &SPrintFormData::strProjectName},
    {"DesignerEnable", &SPrintFormData::bDesigner, "Designer", &SPrintFormData::strDesigner},
    {"DesignDateEnable", &SPrintFormData::bDesignDate, "DesignDate",
     &SPrintFormData::strDesignDate},
    {"ApproverEnable", &SPrintFormData::bApprover, "Approver", &SPrintFormData::strApprover},
    {"ApproveDateEnable", &SPrintFormData::bApproveDate, "ApproveDate",
     &SPrintFormData::strApproveDate},
};

void CProjectData::WritePrintData(QDomDocument& doc, QDomElement* root) {
    QDomElement e = AddChild(doc, *root, "PrintFormData");
    const SPrintFormData& p = m_pPrintSetData;
    for (const SPrintItem& item : kPrintItems) {
        CXmlDocumentWriter::SetAttribute(e, item.enableAttr, Flag(p.*item.enabled));
        CXmlDocumentWriter::SetAttribute(e, item.textAttr, p.*item.text);
    }
}

bool CProjectData::ReadPrintData(QDomDocument&, QDomElement* element) {
    if (!element || element->isNull()) return false;
    SPrintFormData& p = m_pPrintSetData;
    const QDomElement& e = *element;
    for (const SPrintItem& item : kPrintItems) {
        p.*item.enabled = AttrFlag(e, item.enableAttr);
        p.*item.text = e.attribute(item.textAttr);
    }
    return true;
}

void CProjectData::WriteParameterFileInfo(QDomDocument& doc, QDomElement* root) {
    QDomElement e = AddChild(doc, *root, "ParameterFile");
    CXmlDocumentWriter::SetAttribute(e, "Count", Num(m_parameterFiles.size()));
    for (int i = 0; i < m_parameterFiles.size(); ++i) {
        QDomElement c = AddChild(doc, e, QString("File%1").arg(i + 1));
        CXmlDocumentWriter::SetAttribute(c, "Name", m_parameterFiles[i]->fileName);
        CXmlDocumentWriter::SetAttribute(c, "Md5", m_parameterFiles[i]->md5.ToString());
    }
}

bool CProjectData::ReadParameterFileInfo(QDomDocument&, QDomElement* element) {
    if (!element || element->isNull()) return false;
    const int count = AttrInt(*element, "Count");
    const QMap<int, QDomElement> files = NumberedChildren(*element, "File", count);
    auto next = files.constBegin();
    for (int n = 1; n <= count; ++n) {
        QDomElement c;
        if (next != files.constEnd() && next.key() == n) {
            c = next.value();
            ++next;
        }
        SParameterFileInfo entry;
        if (!c.isNull()) {
            // The name becomes a file name: only a safe base name is taken.
            entry.fileName =
                c.attribute("Name").isEmpty() ? QString() : SafeBaseName(c.attribute("Name"));
            entry.md5 = AttrMd5(c, "Md5");
        }
        bool listed = false;
        for (const SParameterFileInfo* p : m_parameterFiles) listed = listed || p->md5 == entry.md5;
        if (!listed) m_parameterFiles.append(new SParameterFileInfo(entry));
        // Every further missing child gives the same empty entry, which is now
        // listed: go on with the next child present.
        if (c.isNull()) {
            if (next == files.constEnd()) break;
            n = next.key() - 1;
        }
    }
    return true;
}

void CProjectData::WriteSender(QDomDocument& doc, QDomElement* root, CCustomProgressbar* progress) {
    QDomElement e = AddChild(doc, *root, "SenderLayout");
    const int size = m_senders.size();
    CXmlDocumentWriter::SetAttribute(e, "SenderCount", Num(size));
    for (int k = 0; k < size; ++k) {
        CSender* s = m_senders[k];
        if (!s) continue;
        QDomElement c = AddChild(doc, e, QString("Sender_%1").arg(k + 1));
        CXmlDocumentWriter::SetAttribute(c, "SenderType", Num(s->GetProcessorType()));
        CXmlDocumentWriter::SetAttribute(c, "DeviceClass", Num(s->GetDeviceClass()));
        CXmlDocumentWriter::SetAttribute(c, "bExportConfig", Flag(s->IsExportConfig()));
        WriteSenderFields(doc, c, s);
        if (m_portWritten && s->GetPortCount() <= 0) m_portWritten();
        if (progress) progress->SetRangeValue(Percent(k + 1, size));
    }
}

// A sender's port count as the file gives it: absent (or 0) is the default,
// any other value must be a count a sender has; one it cannot mean (999)
// would leave the 160 slots a new sender starts with.
static bool PortCountReadable(const QDomElement& c, QString* refusal) {
    const QString text = c.attribute("PortCount").trimmed();
    if (text.isEmpty()) return true;
    bool ok = false;
    const int count = text.toInt(&ok);
    CSender probe;
    probe.SetPortCount(count);
    if (ok && (count == 0 || probe.GetPortCount() == count)) return true;
    if (refusal)
        *refusal =
            QCoreApplication::translate("QObject", "主控的值%1=“%2”无效。").arg("PortCount", text);
    return false;
}

// Sender fields shared by the project file and the sender layout file.
static void ReadSenderFields(const QDomElement& c, CSender* s, bool readGroup) {
    s->m_bPrintName = AttrFlag(c, "PrintNameEnable");
    s->m_printName = CXmlDocumentWriter::CleanName(c.attribute("PrintName"));
    s->m_bBkImgShow = AttrFlag(c, "BKImgShow");
    s->m_bkImgAlpha = static_cast<unsigned char>(AttrInt(c, "BKImgAlpha") & 0xFF);
    s->m_bBkImgStretch = AttrFlag(c, "BKImgStretch");
    s->SetOffset(QSize(AttrInt(c, "XOffset"), AttrInt(c, "YOffset")));
    s->SetPortCount(AttrInt(c, "PortCount"));
    s->SetRecentPortIndex(AttrInt(c, "RecentPortIndex"));
    s->SetCanvasSize(QSize(AttrInt(c, "CanvasSizeWidth"), AttrInt(c, "CanvasSizeHeight")));
    s->SetSignalFreq(AttrInt(c, "SignalFreq"));
    s->SetColorDepth(AttrInt(c, "ColorDepth"));
    if (readGroup) s->m_groupId = AttrId(c, "BelongGroup");
    s->SetMonitorRenderArea(QRect(AttrInt(c, "MonitorRenderX"), AttrInt(c, "MonitorRenderY"),
                                  AttrInt(c, "MonitorRenderW"), AttrInt(c, "MonitorRenderH")));
    s->SetMonitorRenderRelativePos(AttrInt(c, "MonitorRenderPos"));
    s->SetMonitorRcvOffsetPt(
        QPoint(AttrInt(c, "MonitorRcvOffsetPtX"), AttrInt(c, "MonitorRcvOffsetPtY")));
    s->SetNetSenderIP(AttrUInt(c, "IPAddr"));
}

// The senders are parsed one at a time: they hold nearly all of a project.
bool CProjectData::ReadSender(const CXmlSectionReader& sections, int section,
                              CCustomProgressbar* progress) {
    long long steps = 0, done = 0;
    for (int k = 0; k < sections.PartCount(section); ++k)
        steps += std::max(1, sections.SubCount(section, k));
    int shown = -1;
    QList<CSender*> built;
    int count = 0;
    if (!BuildSenders(sections, section, built, count, nullptr, [&] {
            const int percent = Percent(++done, steps);
            if (progress && percent != shown) progress->SetRangeValue(percent);
            shown = percent;
        }))
        return false;
    ApplySenders(built, count);
    return true;
}

bool CProjectData::BuildSenders(const CXmlSectionReader& sections, int section,
                                QList<CSender*>& built, int& count, QString* error,
                                const std::function<void()>& step) {
    QDomDocument headDoc;
    QDomElement head;
    if (!sections.ParseHead(section, headDoc, head, error)) return false;
    count = AttrInt(head, "SenderCount");
    // The first element of a number counts, in the order of the numbers.
    QMap<int, int> parts;
    for (int k = 0; k < sections.PartCount(section) && count > 0; ++k) {
        const int number = ChildNumber(sections.PartName(section, k), "Sender_", count);
        if (number > 0 && !parts.contains(number)) parts.insert(number, k);
    }
    auto taken = [&](const QUuid& id) {
        for (const CSender* s : built)
            if (s->GetId() == id) return true;
        return false;
    };
    auto refuse = [&] {
        qDeleteAll(built);
        built.clear();
        return false;
    };
    // Every piece must parse; those of the senders kept are read as they are
    // parsed, the others only parsed.
    auto readPart = [&](int k, int number) {
        QDomDocument senderDoc;
        QDomElement c;
        if (!sections.ParsePartHead(section, k, senderDoc, c, error)) return false;
        if (number > 0 && !PortCountReadable(c, error)) return false;
        const int subs = sections.SubCount(section, k);
        CSender* s = nullptr;
        QUuid id;
        bool idTaken = false;
        std::vector<int> portOf(size_t(std::max(subs, 0)), -1);
        if (number > 0) {
            s = new CSender;
            s->SetIndex(number - 1);
            // A sender without a readable id keeps its fresh one: a null id
            // would match no port, tile or undo history.
            // An id that an earlier sender of the file already holds would
            // make this sender unreachable by id (current sender, deletion,
            // undo): it keeps its fresh one too, and so do its cabinets.
            id = QUuid::fromString(c.attribute("ID"));
            idTaken = !id.isNull() && taken(id);
            if (!id.isNull() && !idTaken) s->SetId(id);
            s->SetSenderName(c.attribute("Name"));
            ReadSenderFields(c, s, true);
            // The ports looked up by their names, the first of a name.
            QMap<QString, int> portParts;
            for (int j = 0; j < subs; ++j)
                if (!portParts.contains(sections.SubName(section, k, j)))
                    portParts.insert(sections.SubName(section, k, j), j);
            for (int i = 0; i < s->GetPortCount() && i < SENDER_PORT_SLOTS; ++i) {
                const auto it = portParts.constFind(QString("Port_%1").arg(i + 1));
                if (it != portParts.constEnd()) portOf[size_t(it.value())] = i;
            }
            built.append(s);
        }
        for (int j = 0; j < subs; ++j) {
            QDomDocument doc;
            QDomElement port;
            if (!sections.ParseSub(section, k, j, doc, port, error)) return false;
            const int i = portOf[size_t(j)];
            if (s && i >= 0) {
                QDomElement holder = doc.createElement(c.tagName());
                doc.removeChild(port);
                holder.appendChild(port);
                doc.appendChild(holder);
                QString refusal;
                if (!ReadPort(doc, QString("Port_%1").arg(i + 1), s->GetPort(i), &holder,
                              s->GetId(), i, false, &refusal) &&
                    !refusal.isEmpty()) {
                    if (error) *error = refusal;
                    return false;
                }
                if (idTaken) {
                    CTileSet* tiles = s->GetPort(i)->m_portProject.GetTileSet();
                    for (int t = 0; t < tiles->GetCount(); ++t) {
                        if (tiles->GetTile(t)->GetSenderId() == id)
                            tiles->GetTile(t)->SetSenderId(s->GetId());
                    }
                }
            }
            if (step) step();
        }
        if (subs <= 0 && step) step();
        return true;
    };
    std::vector<char> read(size_t(sections.PartCount(section)), 0);
    for (auto it = parts.constBegin(); it != parts.constEnd(); ++it) {
        // A project holds at most 255 senders; further elements are passed over.
        if (built.size() >= kMaxSenders) break;
        read[size_t(it.value())] = 1;
        if (!readPart(it.value(), it.key())) return refuse();
    }
    for (int k = 0; k < sections.PartCount(section); ++k)
        if (!read[size_t(k)] && !readPart(k, 0)) return refuse();
    // A cabinet whose sender id names no sender of the file (none, or one
    // that cannot be read) would belong to no sender: it belongs to the one
    // it is stored under.
    QSet<QUuid> ids;
    for (const CSender* s : built) ids.insert(s->GetId());
    for (CSender* s : built) {
        for (int i = 0; i < SENDER_PORT_SLOTS; ++i) {
            CTileSet* tiles = s->GetPort(i)->m_portProject.GetTileSet();
            for (int t = 0; t < tiles->GetCount(); ++t)
                if (!ids.contains(tiles->GetTile(t)->GetSenderId()))
                    tiles->GetTile(t)->SetSenderId(s->GetId());
        }
    }
    return true;
}

void CProjectData::ApplySenders(QList<CSender*>& built, int count) {
    const int current = GetCurSenderIndex();
    DeleteAllSender();
    for (CSender* s : built) m_senders.append(s);
    built.clear();
    const int want = current >= 0 && current < count ? current : 0;
    // A gap in the file can leave fewer senders than the count.
    if (!m_senders.isEmpty()) SetCurrentSender(want < m_senders.size() ? want : 0);
}

void CProjectData::WritePort(QDomDocument& doc, QString name, CPort* port, QDomElement* parent) {
    if (!port || !parent) return;
    QDomElement e = AddChild(doc, *parent, name);
    CXmlDocumentWriter::SetAttribute(e, "SenderGuid", IdBare(port->m_senderId));
    CXmlDocumentWriter::SetAttribute(e, "PortIndex", Num(port->m_portIndex));
    CXmlDocumentWriter::SetAttribute(e, "IsBackupDest", Flag(port->m_bBackupDest));
    CXmlDocumentWriter::SetAttribute(e, "bkSenderId", IdText(port->m_backupSrcSenderId));
    CXmlDocumentWriter::SetAttribute(e, "BkPortIndex", Num(port->m_backupSrcPortIndex));
    CXmlDocumentWriter::SetAttribute(e, "BkSenderIP", QString::number(port->m_backupSrcIP));
    CXmlDocumentWriter::SetAttribute(e, "IsVisable", Flag(port->m_bVisible));
    CXmlDocumentWriter::SetAttribute(e, "Lock", Flag(port->IsFlagLock()));
    CXmlDocumentWriter::SetAttribute(e, "PortColor",
                                     CConstantData::GetColortoQString(port->m_portColor));
    WriteTileSet(doc, QString(), port->m_portProject.GetTileSet(), &e);
    WriteTileGroupSet(doc, QString(), port->m_portProject.GetTileGroupSet(), &e);
    // A project's cabinets are most of its text: each port leaves the tree
    // as soon as it is complete.
    if (m_xmlStream) m_xmlStream->Flush(e);
    if (m_portWritten) m_portWritten();
}

bool CProjectData::ReadPort(QDomDocument& doc, QString name, CPort* port, QDomElement* parent,
                            QUuid senderId, int portIndex, bool keepColour, QString* refusal) {
    if (!port || !parent || parent->isNull()) return false;
    QDomElement e = Child(*parent, name);
    if (e.isNull()) return false;
    const bool visible = AttrNonZero(e, "IsVisable");
    const bool lock = AttrNonZero(e, "Lock");
    const bool backup = AttrNonZero(e, "IsBackupDest");
    QColor colour = CConstantData::GetColorFromQString(e.attribute("PortColor"));
    if (keepColour) {
        CSender* cur = GetCurrentSender();
        if (cur && cur->GetPort(portIndex)) colour = cur->GetPort(portIndex)->m_portColor;
    }
    port->SetPortColor(colour);
    if (backup) {
        port->SetBeBackupDest(AttrId(e, "bkSenderId"), AttrInt(e, "BkPortIndex"));
        port->SetBeBackupDestIP(AttrUInt(e, "BkSenderIP"), AttrInt(e, "BkPortIndex"));
    } else {
        port->m_bBackupDest = false;
        QString why;
        ReadTileSet(doc, QString(), port->m_portProject.GetTileSet(), &e, senderId, portIndex,
                    &why);
        if (!why.isEmpty()) {
            if (refusal) *refusal = why;
            return false;
        }
        ReadTileGroupSet(doc, QString(), port->m_portProject.GetTileSet(),
                         port->m_portProject.GetTileGroupSet(), &e);
    }
    port->SetSenderIdAndPortIndex(senderId, portIndex);
    port->SetVisible(visible);
    port->SetFlagLock(lock);
    return true;
}

void CProjectData::WriteTileSet(QDomDocument& doc, QString, CTileSet* tiles, QDomElement* port) {
    if (!tiles || !port) return;
    QDomElement e = AddChild(doc, *port, "TitleLayout");
    CXmlDocumentWriter::SetAttribute(e, "TileCount", Num(tiles->GetCount()));
    for (int n = 0; n < tiles->GetCount(); ++n) {
        const CTile* t = tiles->GetTile(n);
        QDomElement c = AddChild(doc, e, QString("Tile_%1").arg(n + 1));
        CXmlDocumentWriter::SetAttribute(c, "SenderId", IdBare(t->GetSenderId()));
        CXmlDocumentWriter::SetAttribute(c, "PortIndex", Num(t->GetPortIndex()));
        CXmlDocumentWriter::SetAttribute(c, "index", Num(t->GetConnectionIndex()));
        CXmlDocumentWriter::SetAttribute(c, "FirstRcvIndex", Num(t->GetBeginRcvCnnt()));
        CXmlDocumentWriter::SetAttribute(c, "Type", t->GetType().ToString());
        CXmlDocumentWriter::SetAttribute(c, "GroupId", IdText(t->GetGroupId()));
        CXmlDocumentWriter::SetAttribute(c, "X", Num(t->GetX()));
        CXmlDocumentWriter::SetAttribute(c, "Y", Num(t->GetY()));
        CXmlDocumentWriter::SetAttribute(c, "Width", Num(t->GetWidth()));
        CXmlDocumentWriter::SetAttribute(c, "Height", Num(t->GetHeight()));
        CXmlDocumentWriter::SetAttribute(c, "IsMultiCabinet", Flag(t->IsMultiRcvTile()));
        CXmlDocumentWriter::SetAttribute(c, "IsMultiFixed", Flag(t->IsMultiFixedLine()));
        CXmlDocumentWriter::SetAttribute(c, "MultiRcvSizeX", Num(t->GetMultiRcvsSize().width()));
        CXmlDocumentWriter::SetAttribute(c, "MultiRcvSizeY", Num(t->GetMultiRcvsSize().height()));
        CXmlDocumentWriter::SetAttribute(c, "MultiOrdered", Flag(t->IsMultiRcvsOrdered()));
        for (int i = 0; i < TILE_MAX_RCVS; ++i)
            CXmlDocumentWriter::SetAttribute(c, QString("MultiLine_%1").arg(i),
                                             Num(t->GetMultiRcvsLine()[i]));
        WriteRotate(c, *t->GetTileRotateParam());
    }
}

namespace {
// A cabinet's place or size as the file gives it: false when it is no whole
// number, or a negative size. Beyond the canvas or the largest cabinet it
// is taken at the limit (the setters put it right).
bool CabinetValue(const QDomElement& c, const QString& name, bool size, int& value,
                  QString& refusal) {
    const QString text = c.attribute(name).trimmed();
    // An absent value reads as 0, as every other number does.
    if (text.isEmpty()) {
        value = 0;
        return true;
    }
    bool ok = false;
    const qlonglong v = text.toLongLong(&ok);
    // Past what a 64-bit number holds, digits still mean a large value.
    static const QRegularExpression kDigits("^[+-]?[0-9]+$");
    if (!ok && kDigits.match(text).hasMatch()) {
        ok = true;
        value = text.startsWith('-') ? INT_MIN : INT_MAX;
    } else {
        value = int(qBound<qlonglong>(INT_MIN, v, INT_MAX));
    }
    if (ok && !(size && value < 0)) return true;
    refusal = QCoreApplication::translate("QObject", "箱体的值%1=“%2”无效。").arg(name, text);
    return false;
}
}  // namespace

bool CProjectData::ReadTileSet(QDomDocument&, QString, CTileSet* tiles, QDomElement* port,
                               QUuid senderId, int portIndex, QString* refusal) {
    if (!tiles || !port || port->isNull()) return false;
    const QDomElement e = Child(*port, "TitleLayout");
    if (e.isNull()) return false;
    const int count = AttrInt(e, "TileCount");
    tiles->DeleteAllTiles();
    for (const QDomElement& c : NumberedChildren(e, "Tile_", count)) {
        int x = 0, y = 0, width = 0, height = 0;
        QString why;
        if (!CabinetValue(c, "Width", true, width, why) ||
            !CabinetValue(c, "Height", true, height, why) || !CabinetValue(c, "X", false, x, why) ||
            !CabinetValue(c, "Y", false, y, why)) {
            tiles->DeleteAllTiles();
            if (refusal) *refusal = why;
            return false;
        }
        CTile* t = new CTile;
        t->SetType(AttrMd5(c, "Type"));
        t->SetGroupId(AttrId(c, "GroupId"));
        // The size first: a place past the canvas is taken back by it.
        t->SetWidth(width);
        t->SetHeight(height);
        t->SetX(x);
        t->SetY(y);
        SRotateParam r = ReadRotate(c);
        *t->GetTileRotateParam() = r;
        t->SetSenderId(senderId.isNull() ? QUuid() : AttrId(c, "SenderId"));
        t->SetPortIndex(portIndex == -1 ? AttrInt(c, "PortIndex") : portIndex);
        const int multi = AttrInt(c, "IsMultiCabinet");
        const int fixed = AttrInt(c, "IsMultiFixed");
        const int ordered = AttrInt(c, "MultiOrdered");
        const int sx = AttrInt(c, "MultiRcvSizeX");
        const int sy = AttrInt(c, "MultiRcvSizeY");
        if (multi >= 0) t->SetBeMultiRcvsTile(multi != 0);
        if (fixed >= 0) t->SetBeMultiFixedLine(fixed != 0);
        if (sx > 0 && sy > 0) t->SetMultiRcvsSize(QSize(sx, sy));
        if (ordered >= 0) t->SetMultiRcvsOrdered(ordered != 0);
        unsigned char line[TILE_MAX_RCVS];
        for (int i = 0; i < TILE_MAX_RCVS; ++i)
            line[i] = static_cast<unsigned char>(AttrInt(c, QString("MultiLine_%1").arg(i)) & 0xFF);
        t->SetMultiRcvsLine(line);
        t->SetSelected(true, enLayoutDesignDlg, -1);
        t->SetConnectionIndex(AttrInt(c, "index"), tiles);
        tiles->AddTile(t);
    }
    // A tile stored before its predecessor in the chain found no first-card
    // number above; numbering again in chain order gives every tile its own.
    CTileSet chain;
    tiles->GetTileSetNumberedNormalization(chain);
    for (int i = 0; i < chain.GetCount(); ++i)
        chain.GetTile(i)->SetConnectionIndex(chain.GetTile(i)->GetConnectionIndex(), tiles);
    return true;
}

void CProjectData::WriteTileGroupSet(QDomDocument& doc, QString, CTileGroupSet* groups,
                                     QDomElement* port) {
    if (!groups || !port) return;
    QDomElement e = AddChild(doc, *port, "TitleGroupLayout");
    WriteSubTileGroup(doc, "TileGroup", groups, &e);
}

void CProjectData::WriteSubTileGroup(QDomDocument& doc, QString name, CTileGroupSet* groups,
                                     QDomElement* parent) {
    CXmlDocumentWriter::SetAttribute(*parent, "GroupCount", Num(groups->GetDirectCount()));
    for (int k = 0; k < groups->GetDirectCount(); ++k) {
        CTileGroup* g = groups->GetDirectGroupByDirIndex(k);
        const QString childName = name + "_" + QString::number(k + 1);
        QDomElement c = AddChild(doc, *parent, childName);
        CXmlDocumentWriter::SetAttribute(c, "GroupId", IdText(g->GetID()));
        WriteRotate(c, *g->GetRotateParam());
        WriteSubTileGroup(doc, childName, g->GetSubGroupSet(), &c);
    }
}

bool CProjectData::ReadTileGroupSet(QDomDocument& doc, QString prefix, CTileSet* tiles,
                                    CTileGroupSet* groups, QDomElement* port) {
    if (!port || port->isNull()) return false;
    const QDomElement e = Child(*port, "TitleGroupLayout");
    if (e.isNull() || !groups) return false;
    const int count = AttrInt(e, "GroupCount");
    groups->DeleteAll();
    const QMap<int, QDomElement> present = NumberedChildren(e, prefix + "TileGroup_", count);
    int missing = 0;
    for (int k = 1; k <= count; ++k) {
        k = GroupNumber(present, k, missing);
        if (k == 0) break;
        const QString name = prefix + QString("TileGroup_%1").arg(k);
        QDomElement c = present.value(k);
        CTileGroup* g = new CTileGroup;
        g->SetSelected(enLayoutDesignDlg, true);
        ReadSubTileGroup(doc, name, &c, g, tiles);
        g->SetSelected(enLayoutDesignDlg, true);
        g->GetSubGroupSet()->CancelAllSelect(enLayoutDesignDlg);
        if (!groups->AddGroup(g, false)) {
            g->GetSubGroupSet()->DeleteAll();
            delete g;
        }
    }
    return true;
}

bool CProjectData::ReadSubTileGroup(QDomDocument& doc, QString name, QDomElement* element,
                                    CTileGroup* group, CTileSet* tiles) {
    if (!element || element->isNull() || !group) return false;
    const QUuid stored = AttrId(*element, "GroupId");
    SRotateParam r = ReadRotate(*element);
    const QUuid fresh = QUuid::createUuid();
    group->SetID(fresh);
    if (tiles && !stored.isNull()) {
        for (int i = 0; i < tiles->GetCount(); ++i) {
            CTile* t = tiles->GetTile(i);
            if (t->GetGroupId() == stored) t->SetGroupId(fresh);
        }
    }
    group->SetRotateParam(&r);
    const int count = AttrInt(*element, "GroupCount");
    const QMap<int, QDomElement> present = NumberedChildren(*element, name + "_", count);
    int missing = 0;
    for (int h = 1; h <= count; ++h) {
        h = GroupNumber(present, h, missing);
        if (h == 0) break;
        const QString childName = name + "_" + QString::number(h);
        QDomElement c = present.value(h);
        CTileGroup* sub = new CTileGroup;
        ReadSubTileGroup(doc, childName, &c, sub, tiles);
        if (group->GetSubGroupSet()->AddGroup(sub, false)) {
            sub->SetParentGroupID(group->GetID());
        } else {
            sub->GetSubGroupSet()->DeleteAll();
            delete sub;
        }
    }
    return count > 0;
}

void CProjectData::WriteMonitorSet(QDomDocument& doc, QDomElement* root) {
    QDomElement e = AddChild(doc, *root, "Monitor");
    CMonitorInterfaceData data;
    if (CMonitorData* monitor = GetMonitorData()) monitor->GetInterfaceData(data);
    const SSenderSetting& s = *data.GetSenderSetting();
    const SRecevierSetting& r = *data.GetReceiverSetting();
    const SEmailSetting& m = *data.GetMailSetting();
    const SLineSetting& l = *data.GetLineSetting();
    CXmlDocumentWriter::SetAttribute(e, "RefreshDisTime", Num(data.GetIntervalTime()));
    CXmlDocumentWriter::SetAttribute(e, "SenderVideoUnmatch", Flag(s.bMonitorInputSignal));
    CXmlDocumentWriter::SetAttribute(e, "SenderFreeze", Flag(s.bMonitorSenderFreeze));
    CXmlDocumentWriter::SetAttribute(e, "SenderBlackout", Flag(s.bMonitorSenderBlackout));
    CXmlDocumentWriter::SetAttribute(e, "SenderBrightneesZero", Flag(s.bMonitorBrightnessZero));
    QString inputs;
    for (const SInputSignalSetting& v : s.allInputVideos) {
        // Joined piece by piece: a "%" in the type name is text, not a
        // placeholder for the fields after it.
        const QStringList fields = {Num(v.senderIndex), Num(v.senderType),  Num(v.signalType),
                                    Num(v.slotNum),     Num(v.sourceIndex), v.typeName,
                                    Flag(v.bFormat),    Num(v.width),       Num(v.height),
                                    Real(v.frequency)};
        inputs += fields.join(',') + ";";
    }
    CXmlDocumentWriter::SetAttribute(e, "SenderVideoInput", inputs);
    CXmlDocumentWriter::SetAttribute(e, "ReceiverTempEnable", Flag(r.bMonitorTemperature));
    CXmlDocumentWriter::SetAttribute(e, "ReceiverTempValue", Num(r.temperatureValue));
    CXmlDocumentWriter::SetAttribute(e, "ReceiverHumidity", Flag(r.bMonitorHumidity));
    CXmlDocumentWriter::SetAttribute(e, "ReceiverHumidityValue", Num(r.humidityValue));
    CXmlDocumentWriter::SetAttribute(e, "ReceiverSmog", Flag(r.bMonitorSmog));
    CXmlDocumentWriter::SetAttribute(e, "ReceiverFan", Flag(r.bMonitorFan));
    CXmlDocumentWriter::SetAttribute(e, "ReceiverCabinetDoor", Flag(r.bMonitorCabinetDoor));
    const bool power[5] = {r.bMonitorPower1, r.bMonitorPower2, r.bMonitorPower3, r.bMonitorPower4,
                           r.bMonitorPower5};
    for (int i = 0; i < 5; ++i)
        CXmlDocumentWriter::SetAttribute(e, QString("ReceiverPower%1").arg(i + 1), Flag(power[i]));
    const bool vOn[4] = {r.bMonitorVoltage1, r.bMonitorVoltage2, r.bMonitorVoltage3,
                         r.bMonitorVoltage4};
    const double vMin[4] = {r.voltage1Min, r.voltage2Min, r.voltage3Min, r.voltage4Min};
    const double vMax[4] = {r.voltage1Max, r.voltage2Max, r.voltage3Max, r.voltage4Max};
    for (int i = 0; i < 4; ++i) {
        const QString base = QString("ReceiverVoltage%1").arg(i + 1);
        CXmlDocumentWriter::SetAttribute(e, base, Flag(vOn[i]));
        CXmlDocumentWriter::SetAttribute(e, base + "Min", Real(vMin[i]));
        CXmlDocumentWriter::SetAttribute(e, base + "Max", Real(vMax[i]));
    }
    CXmlDocumentWriter::SetAttribute(e, "CableDetection", Flag(r.bCableDetection));
    CXmlDocumentWriter::SetAttribute(e, "MailEnable", Flag(m.bEnable));
    CXmlDocumentWriter::SetAttribute(e, "MailErrorTimes", Num(m.repeatErrorTimes));
    CXmlDocumentWriter::SetAttribute(e, "MailSenderAddress", m.senderAddress);
    // Never stored in clear: encrypted under a per-user key kept outside the file.
    // A stored value this user cannot open goes back as it was until a
    // password is typed.
    CXmlDocumentWriter::SetAttribute(e, "MailSenderPassword",
                                     !m.senderPassword.isEmpty()
                                         ? CPasswordProtect::ProtectAgain(m.senderPassword)
                                         : m.keptPassword);
    CXmlDocumentWriter::SetAttribute(e, "MailSenderServer", m.senderServer);
    CXmlDocumentWriter::SetAttribute(e, "MailSslEncryption", Flag(m.sslEncryption));
    CXmlDocumentWriter::SetAttribute(e, "MailSenderPort", Num(m.senderPort));
    QString receivers;
    for (const SMailInfo& mail : m.receivers) receivers += mail.name + "," + mail.address + ";";
    CXmlDocumentWriter::SetAttribute(e, "MailReceivers", receivers);
    CXmlDocumentWriter::SetAttribute(e, "CableError", Flag(l.bMonitorCableError));
    CXmlDocumentWriter::SetAttribute(e, "SelfBackup", Flag(l.bSelfBackup));
}

bool CProjectData::ReadMonitorSet(QDomDocument&, QDomElement* element) {
    if (!element || element->isNull()) return false;
    const QDomElement& e = *element;
    CMonitorInterfaceData data;
    data.SetIntervalTime(AttrInt(e, "RefreshDisTime"));
    SSenderSetting s;
    s.allInputVideos.clear();
    s.bMonitorInputSignal = AttrNonZero(e, "SenderVideoUnmatch");
    s.bMonitorSenderFreeze = AttrNonZero(e, "SenderFreeze");
    s.bMonitorSenderBlackout = AttrNonZero(e, "SenderBlackout");
    s.bMonitorBrightnessZero = AttrNonZero(e, "SenderBrightneesZero");
    SetVideoInfoFromString(s, e.attribute("SenderVideoInput"));
    data.SetSenderSetting(s);

    SRecevierSetting r;
    r.bMonitorTemperature = AttrNonZero(e, "ReceiverTempEnable");
    r.temperatureValue = qMax(20, AttrInt(e, "ReceiverTempValue"));
    r.bMonitorHumidity = AttrNonZero(e, "ReceiverHumidity");
    r.humidityValue = qMax(20, AttrInt(e, "ReceiverHumidityValue"));
    r.bCableDetection = AttrNonZero(e, "CableDetection");
    r.bMonitorSmog = AttrNonZero(e, "ReceiverSmog");
    r.bMonitorFan = AttrNonZero(e, "ReceiverFan");
    r.bMonitorCabinetDoor = AttrNonZero(e, "ReceiverCabinetDoor");
    bool* power[5] = {&r.bMonitorPower1, &r.bMonitorPower2, &r.bMonitorPower3, &r.bMonitorPower4,
                      &r.bMonitorPower5};
    for (int i = 0; i < 5; ++i) *power[i] = AttrNonZero(e, QString("ReceiverPower%1").arg(i + 1));
    bool* vOn[4] = {&r.bMonitorVoltage1, &r.bMonitorVoltage2, &r.bMonitorVoltage3,
                    &r.bMonitorVoltage4};
    double* vMin[4] = {&r.voltage1Min, &r.voltage2Min, &r.voltage3Min, &r.voltage4Min};
    double* vMax[4] = {&r.voltage1Max, &r.voltage2Max, &r.voltage3Max, &r.voltage4Max};
    for (int i = 0; i < 4; ++i) {
        const QString base = QString("ReceiverVoltage%1").arg(i + 1);
        *vOn[i] = AttrNonZero(e, base);
        *vMin[i] = AttrDouble(e, base + "Min");
        *vMax[i] = AttrDouble(e, base + "Max");
    }
    data.SetReceiverSetting(r);

    SEmailSetting m;
    m.SetToDefault();
    m.bEnable = AttrNonZero(e, "MailEnable");
    m.repeatErrorTimes = AttrInt(e, "MailErrorTimes");
    m.senderAddress = e.attribute("MailSenderAddress");
    bool ok = true;
    const QString storedPassword = e.attribute("MailSenderPassword");
    m.senderPassword = CPasswordProtect::Unprotect(storedPassword, &ok);
    if (!ok) m.keptPassword = storedPassword;
    m_bMailPasswordLost = !ok;
    m.senderServer = e.attribute("MailSenderServer");
    m.sslEncryption = AttrNonZero(e, "MailSslEncryption");
    m.senderPort = AttrInt(e, "MailSenderPort");
    SetReceiversFromString(m, e.attribute("MailReceivers"));
    data.SetMailSetting(m);

    SLineSetting l;
    l.bMonitorCableError = false;
    l.bSelfBackup = true;
    l.bMonitorCableError = AttrNonZero(e, "CableError");
    l.bSelfBackup = AttrNonZero(e, "SelfBackup");
    data.SetLineSetting(l);
    if (CMonitorData* monitor = GetMonitorData()) monitor->SetInterfaceData(data);
    return true;
}

QString CProjectData::GetVideoInfoString() {
    QDomDocument doc;
    QDomElement root = doc.createElement("r");
    WriteMonitorSet(doc, &root);
    return root.firstChildElement("Monitor").attribute("SenderVideoInput");
}

QString CProjectData::GetMailReceiversString() {
    CMonitorInterfaceData data;
    if (CMonitorData* monitor = GetMonitorData()) monitor->GetInterfaceData(data);
    QString text;
    for (const SMailInfo& mail : data.GetMailSetting()->receivers)
        text += mail.name + "," + mail.address + ";";
    return text;
}

namespace {
// Splits off the text before the first separator; without one the whole
// rest is both the piece and the remainder.
QString TakeField(QString& rest, QChar separator) {
    const int at = rest.indexOf(separator);
    if (at < 0) return rest;
    const QString piece = rest.left(at);
    rest = rest.mid(at + 1);
    return piece;
}

// The pieces of a packed text, each ending at ";" (the last may lack it); an
// empty piece ends the list. One pass: cutting the rest off the text again
// for every piece made a long text take hours.
QStringList Pieces(const QString& text) {
    QStringList out;
    int pos = 0;
    while (pos < text.size()) {
        int at = text.indexOf(';', pos);
        if (at < 0) at = text.size();
        if (at == pos) break;
        out.append(text.mid(pos, at - pos));
        pos = at + 1;
    }
    return out;
}
}  // namespace

void CProjectData::SetVideoInfoFromString(SSenderSetting& setting, QString text) {
    setting.allInputVideos.clear();
    for (QString rest : Pieces(text)) {
        QString f[10];
        for (int i = 0; i < 9; ++i) f[i] = TakeField(rest, ',');
        f[9] = rest;
        SInputSignalSetting v;
        v.senderIndex = f[0].toInt();
        v.senderType = f[1].toInt();
        v.signalType = static_cast<uint8_t>(f[2].toInt() & 0xFF);
        v.slotNum = f[3].toInt() & 0xFF;
        v.sourceIndex = f[4].toInt() & 0xFF;
        v.typeName = f[5];
        v.bFormat = f[6].toInt() != 0;
        v.width = f[7].toInt();
        v.height = f[8].toInt();
        v.frequency = static_cast<double>(f[9].toFloat());
        setting.allInputVideos.append(v);
    }
}

void CProjectData::SetReceiversFromString(SEmailSetting& setting, QString text) {
    setting.receivers.clear();
    for (const QString& piece : Pieces(text)) {
        SMailInfo mail;
        const int at = piece.indexOf(',');
        if (at < 0) {
            mail.name = piece;
            mail.address = piece;
        } else {
            mail.name = piece.left(at);
            mail.address = piece.mid(at + 1);
        }
        setting.receivers.append(mail);
    }
}

bool CProjectData::HasTileRotated() {
    for (CSender* s : m_senders) {
        for (int p = 0; p < s->GetPortCount() && p < SENDER_PORT_SLOTS; ++p) {
            CPort* port = s->GetPort(p);
            if (!port) continue;
            CTileSet* tiles = port->m_portProject.GetTileSet();
            for (int i = 0; i < tiles->GetCount(); ++i) {
                if (tiles->GetTile(i)->GetTileRotateParam()->m_bValid) return true;
            }
            QList<QUuid> ids;
            port->m_portProject.GetAllTileGroupIDInTileSet(tiles, ids);
            for (const QUuid& id : ids) {
                const CTileGroup* g = port->m_portProject.GetTileGroupSet()->GetSubGroupBySubID(id);
                if (g && g->IsRotated()) return true;
            }
        }
    }
    return false;
}

bool CProjectData::SaveProjectToFile(QString path, CCustomProgressbar* progress, QString* reason) {
    // The bar moves a port at a time: a wall on one sender is most of a save.
    QString why;
    const bool ok = BesideBar(progress, [&](const std::function<void(int)>& report) {
        return SaveProjectNow(path, report, &why);
    });
    if (reason) *reason = why;
    return ok;
}

bool CProjectData::WriteStreamed(const QString& path, const QString& rootName, qint64 most,
                                 const std::function<void(QDomDocument&, QDomElement&)>& build,
                                 QString* reason) {
    CLockedSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) return false;
    QTextStream out(&f);
    out.setCodec("UTF-8");
    QDomElement root;
    QDomDocument doc = NewDocument(rootName, root);
    CXmlDocumentStream stream(doc, 4, out);
    CXmlDocumentWriter::TakeUnwritable();
    m_xmlStream = &stream;
    build(doc, root);
    m_xmlStream = nullptr;
    stream.Finish();
    out.flush();
    const QString why =
        Unreadable(f.pos(), most, stream.LargestFlushed(), CXmlDocumentWriter::TakeUnwritable());
    if (out.status() != QTextStream::Ok || !why.isEmpty()) {
        if (reason) *reason = why;
        f.cancelWriting();
        f.commit();
        return false;
    }
    return f.commit();
}

bool CProjectData::SaveProjectNow(const QString& path, const std::function<void(int)>& report,
                                  QString* reason) {
    long long steps = 0;
    for (const CSender* s : m_senders)
        if (s) steps += std::max(1, std::min(s->GetPortCount(), SENDER_PORT_SLOTS));
    CStepPercent percent(steps, report);
    m_portWritten = [&percent] { percent.Step(); };
    struct SForget {
        std::function<void()>& hook;
        ~SForget() { hook = nullptr; }
    } forget{m_portWritten};
    const std::unique_ptr<QLockFile> lock = LockTempFolder();
    if (!lock) return false;
    const QString assembly = AssemblyFolder();
    QDir(assembly).removeRecursively();
    QFile::remove(assembly.left(assembly.size() - 1));  // a plain file in its place goes too
    if (!QDir().mkpath(assembly)) return false;

    // Written while it is built, never held whole (see WritePort); the
    // user's file is replaced only after the pack of what opens again.
    if (!WriteStreamed(
            assembly + "new.prj", "LedSetting", CXmlSectionReader::m_ciMaxBytes,
            [this](QDomDocument& doc, QDomElement& root) {
                WriteVersionSupport(doc, &root);
                WriteDemoModeInfo(doc, &root);
                WriteSenderGroup(doc, &root);
                WriteTileGamma(doc, &root);
                WritePrintData(doc, &root);
                WriteSender(doc, &root, nullptr);
                WriteMonitorSet(doc, &root);
                WriteParameterFileInfo(doc, &root);
            },
            reason))
        return false;

    for (int i = 0; i < m_parameterFiles.size(); ++i)
        QFile::copy(ParamFilePath(m_parameterFiles[i]->fileName),
                    assembly + QString("%1.rcvbp").arg(i));
    // The archive stores the times of the files; one fixed time for all makes
    // two saves of the same project the same bytes.
    StampFixedTime(assembly);

    // The pack goes to a temporary of its own beside the target and replaces
    // it only when complete: a broken save leaves the previous file in place.
    CZipImplement zip;
    return zip.Zip_PackFiles(assembly, path) && QFileInfo(path).isFile();
}

bool CProjectData::LoadProjectFromFile(const char* path, QString& minimumVersion,
                                       CCustomProgressbar* progress, QString* reason) {
    if (!path) return false;
    QString why;
    struct SGive {
        QString& why;
        QString* reason;
        ~SGive() {
            if (reason) *reason = why;
        }
    } give{why, reason};
    const QString file = QString::fromUtf8(path);
    QByteArray head;
    {
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly)) {
            why = QCoreApplication::translate("QObject", "无法读取该文件。");
            return false;
        }
        head = f.peek(2);
    }
    const bool archive = head == "PK";
    if (!archive && head != "<?") {
        why = QCoreApplication::translate("QObject", "该文件不是工程文件。");
        return false;
    }

    const QString temp = CConstantData::GetProjectParamFileTemp();
    const QString staging = temp + "unpacking/";
    std::unique_ptr<QLockFile> lock;
    // The document is read one child of the root at a time, so that a large
    // project is never held whole as a DOM.
    CXmlSectionReader sections;
    QList<CSender*> senders;
    int senderCount = 0;
    int senderSection = -1;
    QString version;
    // Unpacking and parsing, and building the senders, which are nearly all
    // of a project, run beside the bar; only what is built is applied here.
    const bool parsed = BesideBar(progress, [&](const std::function<void(int)>& report) {
        // The bar shows from the start: the scan of a large document comes
        // before the first step.
        report(0);
        lock = LockTempFolder();
        if (!lock) return false;
        QString documentPath = file;
        if (archive) {
            QDir(staging).removeRecursively();
            QDir().mkpath(staging);
            CZipImplement zip;
            // A refused entry fails the whole open: the files after it, such
            // as the parameter files, would otherwise be missing without a word.
            if (!zip.Zip_UnPackFiles(file, staging)) {
                qWarning().noquote()
                    << file << ": the project archive cannot be opened:" << zip.GetUnpackError();
                why = QCoreApplication::translate("QObject", "工程压缩包无法解开。");
                QDir(staging).removeRecursively();
                return false;
            }
            documentPath = staging + "project/new.prj";
            if (!QFileInfo(documentPath).isFile()) {
                qWarning().noquote() << file << ": the project archive holds no project document";
                why = QCoreApplication::translate("QObject", "工程压缩包中没有工程文档。");
                QDir(staging).removeRecursively();
                return false;
            }
        }
        {
            QFile f(documentPath);
            QString error;
            int line = 0;
            if (!f.open(QIODevice::ReadOnly) || !sections.Open(&f, &error, &line)) {
                qWarning().noquote() << documentPath << "line" << line << ":" << error;
                why = CXmlDocumentReader::Message(error, line);
                if (archive) QDir(staging).removeRecursively();
                return false;
            }
        }
        auto refuse = [&] {
            qDeleteAll(senders);
            senders.clear();
            if (archive) QDir(staging).removeRecursively();
            return false;
        };
        // Another kind of document read as a project would keep the open
        // project's senders under the new file's name.
        if (sections.RootName() != "LedSetting") {
            qWarning().noquote() << file << ": no project document";
            why = QCoreApplication::translate("QObject", "该文件不是工程文件。");
            return refuse();
        }
        long long steps = 0;
        for (int i = 0; i < sections.Count(); ++i) {
            if (sections.Name(i) != "SenderLayout") continue;
            for (int k = 0; k < sections.PartCount(i); ++k)
                steps += std::max(1, sections.SubCount(i, k));
        }
        CStepPercent percent(steps, report);
        // The version gate runs over the whole document, and every section
        // is parsed once, before any section is applied: a refused file
        // leaves the open project as it was. The section readers never fail.
        for (int i = 0; i < sections.Count(); ++i) {
            QDomDocument doc;
            QDomElement e;
            QString error;
            bool ok = true;
            if (sections.Name(i) == "SenderLayout") {
                // The senders are built as their pieces are parsed; of
                // several sender sections the last one stands.
                QList<CSender*> built;
                int count = 0;
                ok = BuildSenders(sections, i, built, count, &error, [&] { percent.Step(); });
                if (ok) {
                    qDeleteAll(senders);
                    senders = built;
                    senderSection = i;
                    senderCount = count;
                }
            } else {
                ok = sections.Parse(i, doc, e, &error);
            }
            if (!ok) {
                qWarning().noquote() << documentPath << ":" << sections.Name(i) << ":" << error;
                why = error;
                return refuse();
            }
            if (sections.Name(i) == "VersionSupport" && !ReadVersionSupport(doc, &e, version))
                return refuse();
        }
        if (archive) {
            // The archive's content replaces the assembly folder; copies left
            // by an earlier project never stand in for this project's files.
            // Nothing can refuse the file from here on.
            const QString assembly = AssemblyFolder();
            QDir(assembly).removeRecursively();
            QDir().rename(staging + "project", assembly.left(assembly.size() - 1));
            QDir(staging).removeRecursively();
        }
        return true;
    });
    minimumVersion = version;
    if (!parsed) return false;
    QDomDocument fileListDoc;
    QDomElement fileList;
    for (int i = 0; i < sections.Count(); ++i) {
        const QString name = sections.Name(i);
        QDomDocument doc;
        QDomElement e;
        if (name == "ParameterFile") {
            sections.Parse(i, fileListDoc, e);
            ReadParameterFileInfo(fileListDoc, &e);
            fileList = e;
            continue;
        }
        if (name == "SenderLayout") {
            if (i == senderSection) ApplySenders(senders, senderCount);
            continue;
        }
        if (name != "DemoModeInfo" && name != "SenderTreeGroup" && name != "TileTypeGamma" &&
            name != "PrintFormData" && name != "Monitor")
            continue;
        sections.Parse(i, doc, e);
        if (name == "DemoModeInfo") {
            ReadDemoModeInfo(doc, &e);
        } else if (name == "SenderTreeGroup") {
            ReadSenderGroup(doc, &e);
        } else if (name == "TileTypeGamma") {
            ReadTileGamma(doc, &e);
        } else if (name == "PrintFormData") {
            ReadPrintData(doc, &e);
        } else if (name == "Monitor") {
            ReadMonitorSet(doc, &e);
        }
    }

    if (archive) {
        const QString assembly = AssemblyFolder();
        const QString productRoot = CProductDirectorySet::GetRootDir();
        const int count = fileList.isNull() ? 0 : AttrInt(fileList, "Count");
        const QMap<int, QDomElement> files = NumberedChildren(fileList, "File", count);
        for (auto it = files.constBegin(); it != files.constEnd(); ++it) {
            const int n = it.key() - 1;
            const SMD5 md5 = AttrMd5(it.value(), "Md5");
            QString name;
            for (const SParameterFileInfo* p : m_parameterFiles) {
                if (p->md5 == md5) {
                    name = p->fileName;
                    break;
                }
            }
            if (name.isEmpty()) continue;
            // An older copy under this name belongs to another project: it goes
            // even when the archive lacks the file.
            QFile::remove(ParamFilePath(name));
            const QString numbered = assembly + QString("%1.rcvbp").arg(n);
            if (!QFile::exists(numbered)) continue;
            QFile::copy(numbered, ParamFilePath(name));
            CopyIfAbsent(numbered, productRoot + name + ".rcvbp");
        }
        if (CRuntimeData* rt = GetRuntimeData()) {
            if (CProductDirectorySet* dir = rt->GetProductDirectorySet()) dir->LoadProductInfo();
        }
    }
    return true;
}

bool CProjectData::ExportPort(QString path, QString* reason) {
    if (reason) reason->clear();
    CSender* s = GetCurrentSender();
    CPort* port = s ? s->GetPort(s->GetRecentPortIndex()) : nullptr;
    if (!port) return false;
    // Its import parses the whole document at once.
    return WriteStreamed(
        path, "PortLayout", CXmlDocumentReader::m_ciMaxBytes,
        [&](QDomDocument& doc, QDomElement& root) { WritePort(doc, "PortLayout", port, &root); },
        reason);
}

// Imported cabinets belong to the sender they are imported into.
static void TakeSenderId(CPort* port, const QUuid& id) {
    CTileSet* tiles = port->m_portProject.GetTileSet();
    for (int i = 0; i < tiles->GetCount(); ++i) tiles->GetTile(i)->SetSenderId(id);
}

HRESULT_T CProjectData::ImportPort(QString path, QString* reason) {
    if (reason) reason->clear();
    CSender* s = GetCurrentSender();
    CPort* target = s ? s->GetPort(s->GetRecentPortIndex()) : nullptr;
    if (!target) return 0;
    QDomDocument doc;
    if (!ParseDocument(path, doc, reason)) return 0;
    QDomElement root = doc.documentElement();
    CPort fresh;
    // The slot keeps its own index and colour, for itself and its cabinets,
    // also while it lies beyond the port count.
    const int slot = s->GetRecentPortIndex();
    // A file without the port's element is not a port layout: it read
    // nothing, so it is not reported as imported.
    QString refusal;
    if (root.tagName() != "PortLayout" || Child(root, "PortLayout").isNull() ||
        !ReadPort(doc, "PortLayout", &fresh, &root, m_curSenderID, slot, true, &refusal)) {
        if (reason)
            *reason = !refusal.isEmpty()
                          ? refusal
                          : QCoreApplication::translate("QObject", "该文件不是输出口布局文件。");
        return 0;
    }
    target->m_portProject.ClearAllTiles();
    *target = fresh;
    target->SetSenderIdAndPortIndex(m_curSenderID, slot);
    TakeSenderId(target, m_curSenderID);
    CTileSet* tiles = target->m_portProject.GetTileSet();
    for (int i = 0; i < tiles->GetCount(); ++i) tiles->GetTile(i)->SetPortIndex(slot);
    return 1;
}

void CProjectData::WriteSenderFields(QDomDocument& doc, QDomElement& c, CSender* s) {
    CXmlDocumentWriter::SetAttribute(c, "ID", IdBare(s->GetId()));
    CXmlDocumentWriter::SetAttribute(c, "Name", s->GetSenderName());
    CXmlDocumentWriter::SetAttribute(c, "BelongGroup", IdText(s->m_groupId));
    CXmlDocumentWriter::SetAttribute(c, "PrintNameEnable", Flag(s->m_bPrintName));
    CXmlDocumentWriter::SetAttribute(c, "PrintName", s->m_printName);
    CXmlDocumentWriter::SetAttribute(c, "BKImgShow", Flag(s->m_bBkImgShow));
    CXmlDocumentWriter::SetAttribute(c, "BKImgAlpha", Num(s->m_bkImgAlpha));
    CXmlDocumentWriter::SetAttribute(c, "BKImgStretch", Flag(s->m_bBkImgStretch));
    const QSize offset = s->GetOffset();
    CXmlDocumentWriter::SetAttribute(c, "XOffset", Num(offset.width()));
    CXmlDocumentWriter::SetAttribute(c, "YOffset", Num(offset.height()));
    CXmlDocumentWriter::SetAttribute(c, "PortCount", Num(s->GetPortCount()));
    CXmlDocumentWriter::SetAttribute(c, "RecentPortIndex", Num(s->GetRecentPortIndex()));
    CXmlDocumentWriter::SetAttribute(c, "CanvasSizeWidth", Num(s->GetCanvasSize().width()));
    CXmlDocumentWriter::SetAttribute(c, "CanvasSizeHeight", Num(s->GetCanvasSize().height()));
    CXmlDocumentWriter::SetAttribute(c, "SignalFreq", Num(s->GetSignalFreq()));
    CXmlDocumentWriter::SetAttribute(c, "ColorDepth", Num(s->GetColorDepth()));
    const QRect area = s->GetMonitorRenderArea();
    CXmlDocumentWriter::SetAttribute(c, "MonitorRenderX", Num(area.left()));
    CXmlDocumentWriter::SetAttribute(c, "MonitorRenderY", Num(area.top()));
    CXmlDocumentWriter::SetAttribute(c, "MonitorRenderW", Num(area.right() - area.left() + 1));
    CXmlDocumentWriter::SetAttribute(c, "MonitorRenderH", Num(area.bottom() - area.top() + 1));
    CXmlDocumentWriter::SetAttribute(c, "MonitorRenderPos", Num(s->GetMonitorRenderRelativePos()));
    CXmlDocumentWriter::SetAttribute(c, "MonitorRcvOffsetPtX", Num(s->GetMonitorRcvOffsetPt().x()));
    CXmlDocumentWriter::SetAttribute(c, "MonitorRcvOffsetPtY", Num(s->GetMonitorRcvOffsetPt().y()));
    CXmlDocumentWriter::SetAttribute(c, "IPAddr", QString::number(s->GetNetSenderIP()));
    for (int j = 0; j < s->GetPortCount() && j < SENDER_PORT_SLOTS; ++j)
        WritePort(doc, QString("Port_%1").arg(j + 1), s->GetPort(j), &c);
}

void CProjectData::WriteSingleSender(QDomDocument& doc, QDomElement* root, CSender* s) {
    QDomElement c = AddChild(doc, *root, "SenderLayout");
    WriteSenderFields(doc, c, s);
}

bool CProjectData::ReadSingleSender(QDomDocument& doc, QDomElement* root, CSender* s,
                                    QUuid senderId, bool keepLockedPorts, bool readGroup) {
    if (!root || root->isNull() || !s) return false;
    QDomElement c = Child(*root, "SenderLayout");
    if (c.isNull()) return false;
    s->SetId(senderId);
    ReadSenderFields(c, s, readGroup);
    for (int i = 0; i < s->GetPortCount() && i < SENDER_PORT_SLOTS; ++i) {
        CPort* port = s->GetPort(i);
        if (keepLockedPorts && port->IsFlagLock()) continue;
        ReadPort(doc, QString("Port_%1").arg(i + 1), port, &c, s->GetId(), i, false);
        TakeSenderId(port, s->GetId());
    }
    return true;
}

bool CProjectData::SaveDocumentFile(const QDomDocument& doc, const QString& path) {
    return WriteDocument(doc, path);
}

bool CProjectData::LoadDocumentFile(const QString& path, QDomDocument& doc) {
    return ParseDocument(path, doc);
}

bool CProjectData::ExportSender(QString path, QUuid senderId, QString* reason) {
    if (reason) reason->clear();
    CSender* s = GetSender(GetScIndexByID(senderId));
    if (!s) return false;
    // Its import reads a port at a time, as the project's open does.
    return WriteStreamed(
        path, "SenderLayout", CXmlSectionReader::m_ciMaxBytes,
        [&](QDomDocument& doc, QDomElement& root) { WriteSingleSender(doc, &root, s); }, reason);
}

HRESULT_T CProjectData::ImportSender(QString path, QUuid senderId, bool keepLockedPorts,
                                     bool readGroup, QString* reason) {
    if (reason) reason->clear();
    CSender* s = GetSender(GetScIndexByID(senderId));
    if (!s) return 0;
    // Read a port at a time, as a project is: one sender of full ports is
    // more than one document the DOM reader takes.
    CXmlSectionReader sections;
    {
        QFile f(path);
        QString error;
        int line = 0;
        if (!f.open(QIODevice::ReadOnly)) {
            if (reason) *reason = QCoreApplication::translate("QObject", "无法读取该文件。");
            return 0;
        }
        if (!sections.Open(&f, &error, &line)) {
            qWarning().noquote() << path << "line" << line << ":" << error;
            if (reason) *reason = CXmlDocumentReader::Message(error, line);
            return 0;
        }
    }
    // Only a sender layout file is read, and it is recognised before any port
    // is emptied: a project file also holds a "SenderLayout" child, but one
    // without the sender's fields, which would reset the sender.
    int section = -1;
    for (int i = 0; i < sections.Count() && section < 0; ++i)
        if (sections.Name(i) == "SenderLayout") section = i;
    QDomDocument headDoc;
    QDomElement c;
    QString error;
    if (sections.RootName() != "SenderLayout" || section < 0 ||
        !sections.ParseHead(section, headDoc, c, &error)) {
        if (reason)
            *reason = !error.isEmpty()
                          ? error
                          : QCoreApplication::translate("QObject", "该文件不是主控布局文件。");
        return 0;
    }
    if (!PortCountReadable(c, reason)) return 0;
    if (keepLockedPorts && s->GetPortCount() <= 0) return 0;
    // A sender whose device told its model keeps the device's port count,
    // whatever the file's: a file with cabinets on ports past it is refused,
    // for those cabinets would be lost.
    const bool deviceKnown = s->GetProcessorType() != 0;
    const int devicePorts = s->GetPortCount();
    // The ports by name, the first of a name.
    QMap<QString, int> parts;
    for (int k = 0; k < sections.PartCount(section); ++k)
        if (!parts.contains(sections.PartName(section, k)))
            parts.insert(sections.PartName(section, k), k);
    CSender probe;
    ReadSenderFields(c, &probe, readGroup);
    const int ports = std::min(probe.GetPortCount(), SENDER_PORT_SLOTS);
    // Port i of the file into `port`, inside a holder as the readers expect.
    auto readPort = [&](int i, CPort* port, QString* why) {
        const QString name = QString("Port_%1").arg(i + 1);
        const auto it = parts.constFind(name);
        if (it == parts.constEnd()) return true;
        QDomDocument doc;
        QDomElement e;
        if (!sections.ParsePart(section, it.value(), doc, e, why)) return false;
        QDomElement holder = doc.createElement("SenderLayout");
        doc.removeChild(e);
        holder.appendChild(e);
        doc.appendChild(holder);
        QString refusal;
        if (!ReadPort(doc, name, port, &holder, senderId, i, false, &refusal) &&
            !refusal.isEmpty()) {
            if (why) *why = refusal;
            return false;
        }
        return true;
    };
    // Every port the import takes is read once aside first: a refused one
    // leaves the sender as it was.
    for (int i = 0; i < ports; ++i) {
        if (keepLockedPorts && s->GetPort(i)->IsFlagLock()) continue;
        CPort aside;
        if (!readPort(i, &aside, &error)) {
            if (reason) *reason = error;
            return 0;
        }
        if (deviceKnown && i >= devicePorts && aside.m_portProject.GetTileSet()->GetCount() > 0) {
            if (reason)
                *reason = QCoreApplication::translate(
                              "QObject", "该文件的输出口%1有箱体，而主控只有%2个输出口。")
                              .arg(i + 1)
                              .arg(devicePorts);
            return 0;
        }
    }
    if (!keepLockedPorts) {
        s->ClearAllTiles();
    } else {
        for (int p = 0; p < s->GetPortCount() && p < SENDER_PORT_SLOTS; ++p) {
            if (!s->GetPort(p)->IsFlagLock()) s->GetPort(p)->m_portProject.ClearAllTiles();
        }
    }
    s->SetId(senderId);
    ReadSenderFields(c, s, readGroup);
    if (deviceKnown) s->SetPortCount(devicePorts);
    for (int i = 0; i < s->GetPortCount() && i < SENDER_PORT_SLOTS; ++i) {
        CPort* port = s->GetPort(i);
        if (keepLockedPorts && port->IsFlagLock()) continue;
        readPort(i, port, nullptr);
        TakeSenderId(port, s->GetId());
    }
    return 1;
}

bool RunBesideBar(CCustomProgressbar* bar,
                  const std::function<bool(const std::function<void(int)>&)>& work) {
    return BesideBar(bar, work);
}
