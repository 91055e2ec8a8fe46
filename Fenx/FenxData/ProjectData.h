#pragma once
// The open project: its senders, sender groups, cabinet-type gamma, parameter
// files, print form and demo settings.
#include <QList>
#include <QString>
#include <QUuid>

#include "FenxDataExport.h"
#include "InterfaceEnumDefine.h"
#include "MD5.h"
#include "PrintFormData.h"
#include "Sender.h"

class CCustomProgressbar;
class QWidget;

struct SSenderGroupInfo {
    QUuid groupID;
    QString groupName;
    bool bExpand = true;
};
using SenderGroupArray = QList<SSenderGroupInfo>;

struct SRcvParamGamma {
    SMD5 rcvParam;
    float gamma = 0;
};
using RcvParamGammaArray = QList<SRcvParamGamma>;

struct SParameterFileInfo {
    QString fileName;
    SMD5 md5;
};
using ArrayParamFile = QList<SParameterFileInfo*>;

class FENXDATA_EXPORT CProjectData {
public:
    CProjectData();
    CProjectData(const CProjectData&) = delete;
    CProjectData& operator=(const CProjectData& other);
    virtual ~CProjectData();

    QUuid GetID() const { return m_deviceSetID; }
    void SetID(QUuid id) { m_deviceSetID = id; }
    QString GetDeviceSetName() const { return m_deviceSetName; }
    void SetDeviceSetName(QString name) { m_deviceSetName = name; }
    QString GetCurProjectName() const { return m_curProjectName; }
    void SetCurProjectName(QString name) { m_curProjectName = name; }

    void CopyProject(const CProjectData& other) { *this = other; }
    void SetToSpecified(const CProjectData& other) { *this = other; }
    void SetToDefault();

    // Sender list
    int GetSenderCount() const { return m_senders.size(); }
    CSender* GetSender(int index) const;
    int GetScIndexByID(QUuid id) const;
    void AddSender(CSender* sender);
    bool NewSender();
    void DeleteSender(QUuid id);
    void DeleteAllSender();
    bool UpdateProjectSenders(QList<unsigned>& previous, QList<unsigned>& current);

    // Current sender
    CSender* GetCurrentSender();
    int GetCurSenderIndex() const;
    bool SetCurrentSender(int index);
    int GetCurSenderIndexForRtCnnt() const;
    int GetCurPortIndex();

    // Texts
    QString GetSenderName(int index) const;
    QString GetShowSenderName(int index, bool numbered) const;
    QString GetPortDescription(int senderIndex, int portIndex) const;

    void CancelAllTileSelect(EInterfaceDlg page);
    void SelectAllTile();

    // Sender groups
    void AddGroupInfo(QString name);
    int GetSenderGroupCount() const { return m_senderGroupArrays.size(); }
    QUuid GetSenderGroupID(int index) const;
    void GetAllSenderGroup(SenderGroupArray& out) const;
    void DeleteSenderGroup(QUuid id);
    void SetGroupName(QUuid id, QString name);
    void SetGroupExpand(QUuid id, bool expand);
    bool GetGroupExpand(QUuid id) const;
    QUuid GetGroupIDBySenderIndex(int index) const;
    void GetSendersInGroup(const QUuid& id, QList<QUuid>& out) const;

    // Cabinet-type gamma
    void AddRcvParamGamma(const SMD5& md5, float gamma);
    void SetRcvParamGamma(const SMD5& md5, float gamma);
    unsigned int GetRcvParamGamma(const SMD5& md5, float* gamma) const;
    void DeleteRcvParamGamma(const SMD5& md5);

    // Parameter files
    void AddParameterFileInfo(QString name, const SMD5& md5);
    bool ExchangeNameByMD5(const SMD5& md5, QString name);
    void DeleteParameterFileInfo(SMD5& md5);
    ArrayParamFile& GetParamFileInfo() { return m_parameterFiles; }

    SPrintFormData* GetPrintSetData() { return &m_pPrintSetData; }
    bool GetDemoModeEnable() const { return m_bEnableDemoMode; }
    void SetDemoModeEnable(bool on) { m_bEnableDemoMode = on; }
    int GetDemoSenderType() const { return m_demoSenderType; }
    void SetDemoSenderType(int type) { m_demoSenderType = type; }

    // Deleting senders and backup links
    bool IsSenderBackupDest(int index, int* source) const;
    bool IsSenderBackupSource(int index, int* destination) const;
    bool IsSenderSelfPortBackup(int index) const;
    bool MatchSrcBackup(int senderIndex, int portIndex, int& otherSender, int& otherPort,
                        bool& isDestination) const;
    bool DeleteSenderBefore(int index, bool ask, QWidget* parent);
    bool DeleteSender(int index, bool ask, bool keepPictureNames, bool selectPrevious,
                      QWidget* parent);

    // Project file
    bool SaveProjectToFile(const QString& path, CCustomProgressbar* progress);
    bool LoadProjectFromFile(const QString& path, CCustomProgressbar* progress);

    // A file name taken from outside input, reduced to a safe base name.
    static QString SafeBaseName(const QString& name);

    QUuid m_deviceSetID;
    QString m_deviceSetName;
    QString m_curProjectName;
    CSenderArray m_senders;
    QUuid m_curSenderID;
    RcvParamGammaArray m_rcvparamGammaArrays;
    SenderGroupArray m_senderGroupArrays;
    ArrayParamFile m_parameterFiles;
    SPrintFormData m_pPrintSetData;
    bool m_bEnableDemoMode = false;
    int m_demoSenderType = 21;
    bool m_bRealTimeCnntBc = false;

private:
    CSender* MakeSenderLikeFirst(int index) const;
    void DeleteParameterFiles();
};
