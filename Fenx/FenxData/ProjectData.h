#pragma once
// The open project: its senders, sender groups, cabinet-type gamma, parameter
// files, print form and demo settings.
#include <QDomDocument>
#include <QDomElement>
#include <QList>
#include <QString>
#include <QUuid>

#include <functional>
#include <vector>

#include "FenxDataExport.h"
#include "InterfaceEnumDefine.h"
#include "MD5.h"
#include "Monitor/MonitorInterfaceData.h"
#include "ResultCode.h"
#include "PrintFormData.h"
#include "ProjectDevice.h"
#include "Sender.h"

class CCustomProgressbar;
class CTileGroup;
class CXmlDocumentStream;
class CXmlSectionReader;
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
    // The device the project's walls go to; only the user's pick of another
    // device, a new project or an opened file changes it.
    const SProjectDevice& GetProjectDevice() const { return m_projectDevice; }
    void SetProjectDevice(const SProjectDevice& device) { m_projectDevice = device; }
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

    // Project file. The save writes a temporary file beside the target and
    // renames it over the target only once the whole archive is written; a
    // document its reader would refuse is not written, with the reason for
    // the user in `reason`.
    bool SaveProjectToFile(QString path, CCustomProgressbar* progress, QString* reason = nullptr);
    // The file is parsed into a copy first: a refused or broken file leaves
    // the open project as it was.
    // False with the reason for the user in `reason` when it is given.
    bool LoadProjectFromFile(const char* path, QString& minimumVersion,
                             CCustomProgressbar* progress, QString* reason = nullptr);
    QString GetMinVersionSupport() const { return QString("4.5"); }
    bool HasTileRotated();

    void WriteVersionSupport(QDomDocument& doc, QDomElement* root);
    void WriteDemoModeInfo(QDomDocument& doc, QDomElement* root);
    void WriteProjectDevice(QDomDocument& doc, QDomElement* root);
    void WriteSenderGroup(QDomDocument& doc, QDomElement* root);
    void WriteTileGamma(QDomDocument& doc, QDomElement* root);
    void WritePrintData(QDomDocument& doc, QDomElement* root);
    void WriteSender(QDomDocument& doc, QDomElement* root, CCustomProgressbar* progress);
    void WriteMonitorSet(QDomDocument& doc, QDomElement* root);
    void WriteParameterFileInfo(QDomDocument& doc, QDomElement* root);
    bool ReadVersionSupport(QDomDocument& doc, QDomElement* element, QString& minimumVersion);
    bool ReadDemoModeInfo(QDomDocument& doc, QDomElement* element);
    bool ReadProjectDevice(QDomDocument& doc, QDomElement* element);
    bool ReadSenderGroup(QDomDocument& doc, QDomElement* element);
    bool ReadTileGamma(QDomDocument& doc, QDomElement* element);
    bool ReadPrintData(QDomDocument& doc, QDomElement* element);
    bool ReadSender(const CXmlSectionReader& sections, int section, CCustomProgressbar* progress);
    bool ReadMonitorSet(QDomDocument& doc, QDomElement* element);
    // True once after a read whose alert-mail password could not be opened
    // here (another user or machine): the user must type it again.
    bool TakeMailPasswordLost() {
        const bool lost = m_bMailPasswordLost;
        m_bMailPasswordLost = false;
        return lost;
    }
    bool ReadParameterFileInfo(QDomDocument& doc, QDomElement* element);

    void WritePort(QDomDocument& doc, QString name, CPort* port, QDomElement* parent);
    // A cabinet value the file cannot mean fails the read with the reason in
    // `refusal`, when it is given; it names the line where the document is
    // the whole file (`fileLines`), not a piece of it parsed apart.
    bool ReadPort(QDomDocument& doc, QString name, CPort* port, QDomElement* parent, QUuid senderId,
                  int portIndex, bool keepColour, QString* refusal = nullptr,
                  bool fileLines = false);
    void WriteTileSet(QDomDocument& doc, QString name, CTileSet* tiles, QDomElement* port);
    void WriteTileGroupSet(QDomDocument& doc, QString name, CTileGroupSet* groups,
                           QDomElement* port);
    void WriteSubTileGroup(QDomDocument& doc, QString name, CTileGroupSet* groups,
                           QDomElement* parent);
    bool ReadTileSet(QDomDocument& doc, QString name, CTileSet* tiles, QDomElement* port,
                     QUuid senderId, int portIndex, QString* refusal = nullptr,
                     bool fileLines = false);
    bool ReadTileGroupSet(QDomDocument& doc, QString prefix, CTileSet* tiles, CTileGroupSet* groups,
                          QDomElement* port);
    bool ReadSubTileGroup(QDomDocument& doc, QString name, QDomElement* element, CTileGroup* group,
                          CTileSet* tiles);

    QString GetVideoInfoString();
    QString GetMailReceiversString();
    void SetVideoInfoFromString(SSenderSetting& setting, QString text);
    void SetReceiversFromString(SEmailSetting& setting, QString text);

    // Sender and port layout files
    // As the project file's save, with the reason in `reason`.
    bool ExportPort(QString path, QString* reason = nullptr);
    // 1 when the file was read into the current port, 0 when it was not
    // (the port unchanged), with the reason for the user in `reason`.
    HRESULT_T ImportPort(QString path, QString* reason = nullptr);
    bool ExportSender(QString path, QUuid senderId, QString* reason = nullptr);
    // 1 or 0 as ImportPort, for the sender's layout.
    HRESULT_T ImportSender(QString path, QUuid senderId, bool keepLockedPorts, bool readGroup,
                           QString* reason = nullptr);
    void WriteSingleSender(QDomDocument& doc, QDomElement* root, CSender* sender);
    bool ReadSingleSender(QDomDocument& doc, QDomElement* root, CSender* sender, QUuid senderId,
                          bool keepLockedPorts, bool readGroup);

    // Sender parameter files (".scp"): the settings of the prepared senders.
    // The export builds the whole document before it replaces the file.
    bool ExportMutiSenderParam(QString path, QUuid id);
    void WriteSingleSenderParam(QDomDocument& doc, QDomElement* element, CSender* sender);
    // Reads into the prepared senders; when a sender's read fails, the
    // senders read before it keep what they took (counted for the caller,
    // which has that project saved).
    bool ImportMutiSenderParam(QString path, QUuid id);
    int GetImportedSenderCount() const { return m_nImportedSenders; }
    bool ImportSenderParam(QString path, QUuid id);
    // 0, 1 (no element or sender), 0xE0830013 (no "SenderType") or
    // 0xE0830003 (another sender type; nothing changed then).
    uint32_t ReadSingleSenderParam(QDomDocument& doc, QDomElement* element, CSender* sender);
    static unsigned int GetIntFromOctString(QString text);
    static QDomElement InsertChildNode(QDomDocument& doc, QDomElement& parent, QString name,
                                       QString text);

    // Processor parameter files (".vp"): the settings of the prepared video
    // processors, every value the text of an element of its own.
    bool ExportMutiProcessorParam(QString path, QUuid id);
    bool ImportMutiProcessorParam(QString path, QUuid id);
    bool ImportProcessorParam(QString path, QUuid id);
    // The same from the file's document, already parsed.
    bool ImportProcessorParam(QDomDocument& doc, QUuid id);
    void WriteSingleProcessorParam(QDomDocument& doc, QDomElement* element, CSender* sender);
    // 0, 1 (no element or sender), 0xE0830013, 0xE0830003, or 0x80000008
    // when the basic information names another type.
    uint32_t ReadSingleProcessorParam(QDomDocument doc, QDomElement* element, CSender* sender);
    static void InsertNodeAttribute(QDomElement& element, QString name, QString value);
    static bool GetSubNode(QDomElement* parent, QString text, QDomNode& node);
    static QString GetColorStr(int colour);
    // Section writers return 0 or 0x80000008 (the group writer 1 on success);
    // section readers 0 or 1, and their callers ignore the result.
    uint32_t SaveBasicInfoParam(QDomDocument& doc, CSender* sender, QDomElement* element);
    uint32_t LoadBasicInfoParam(QDomDocument& doc, QDomElement* element, CSender* sender);
    uint32_t SaveOutputParam(QDomDocument& doc, CSender* sender, QDomElement* element);
    uint32_t LoadOutputParam(QDomDocument& doc, QDomElement* element, CSender* sender);
    uint32_t SaveOneGroupParam(QDomDocument& doc, QDomElement* element, int group, CSender* sender);
    uint32_t LoadOneGroupParam(QDomDocument& doc, QDomElement* element, int group, CSender* sender);
    uint32_t LoadOutputSpiltLineParam(QDomDocument& doc, QDomElement* element, int group,
                                      CSender* sender);
    uint32_t LoadOutputColorBrightParam(QDomDocument& doc, QDomElement* element, int group,
                                        CSender* sender);
    uint32_t LoadOutputExactColorParam(QDomDocument& doc, QDomElement* element, int group,
                                       CSender* sender);
    uint32_t SaveInputParam(QDomDocument& doc, QDomElement* element, CSender* sender);
    uint32_t LoadInputParam(QDomDocument& doc, QDomElement* element, CSender* sender);
    uint32_t SaveDeviceSetParam(QDomDocument& doc, QDomElement* element, CSender* sender);
    uint32_t LoadDeviceSetParam(QDomDocument& doc, QDomElement* element, CSender* sender);
    // bPerInput: the processor form, whose entries carry their source index
    // and switch; the sender form carries the device's one switch instead.
    uint32_t SaveColorCubeParam(QDomDocument& doc, QDomElement* element, CSender* sender,
                                bool bPerInput);
    uint32_t LoadColorCubeParam(QDomDocument& doc, QDomElement& element, CSender* sender,
                                bool bPerInput);
    uint32_t SaveColorCurveParam(QDomDocument& doc, QDomElement* element, CSender* sender,
                                 bool bPerInput);
    uint32_t LoadColorCurveParam(QDomDocument& doc, QDomElement& element, CSender* sender,
                                 bool bPerInput);
    uint32_t SaveMultiParam(QDomDocument& doc, QDomElement* element, CSender* sender);
    uint32_t LoadMultiParam(QDomDocument& doc, QDomElement& element, CSender* sender);
    uint32_t Save3DParam(QDomDocument& doc, QDomElement* element, CSender* sender);
    uint32_t Load3DParam(QDomDocument& doc, QDomElement& element, CSender* sender);

    // A file name taken from outside input, reduced to a safe base name.
    static QString SafeBaseName(const QString& name);

    QUuid m_deviceSetID;
    QString m_deviceSetName;
    SProjectDevice m_projectDevice;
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
    bool m_bMailPasswordLost = false;
    int m_nImportedSenders = 0;

private:
    CSender* MakeSenderLikeFirst(int index) const;
    // The project file's safe write and guarded parse, for the parameter files.
    static bool SaveDocumentFile(const QDomDocument& doc, const QString& path);
    static bool LoadDocumentFile(const QString& path, QDomDocument& doc);
    // Appends a "Processor_%1" element per prepared sender (the one with the
    // id alone when the id is not null) and has it filled.
    void ExportPrepared(QDomDocument& doc, QDomElement& root, const std::vector<int>& prepared,
                        QUuid id, const std::function<void(QDomElement&, CSender*)>& write);
    // Hands the "Processor_%1" elements of a parameter file to the prepared
    // senders, by position or by address, with the messages of a sender
    // without parameters and of a failed read; the senders read before a
    // failed one keep what they took.
    bool ImportPrepared(const QDomElement& root, int count, bool byAddress,
                        const std::vector<int>& targets, bool zeroAddressMatches,
                        const std::function<uint32_t(QDomElement&, CSender*)>& read);
    void DeleteParameterFiles();
    // Sender attributes and ports both the project file and the sender layout file carry.
    void WriteSenderFields(QDomDocument& doc, QDomElement& c, CSender* s);
    // While a project file is written: where each finished port goes.
    CXmlDocumentStream* m_xmlStream = nullptr;
    // While a project file is written: called once a port is written.
    std::function<void()> m_portWritten;
    bool SaveProjectNow(const QString& path, const std::function<void(int)>& report,
                        QString* reason);
    // Writes the document that `build` makes under `rootName` to the file a
    // port at a time, and replaces the file only when its reader takes what
    // was written: at most `most` bytes, no port larger than one document
    // the DOM reader takes, no character the readers refuse.
    bool WriteStreamed(const QString& path, const QString& rootName, qint64 most,
                       const std::function<void(QDomDocument&, QDomElement&)>& build,
                       QString* reason);
    // The senders of a sender section, built from its pieces with each piece
    // parsed once, without touching the open project; false (and nothing
    // built) when a piece does not parse. step runs once a port is parsed.
    bool BuildSenders(const CXmlSectionReader& sections, int section, QList<CSender*>& built,
                      int& count, QString* error, const std::function<void()>& step);
    // The built senders replace the open project's.
    void ApplySenders(QList<CSender*>& built, int count);
};
