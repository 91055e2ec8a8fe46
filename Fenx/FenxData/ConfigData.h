#pragma once
// Application settings: everything that outlives a project. Kept in
// "SystemConfig.xml" (settings folder), "SystemConfigUI.ini" (product-directory
// root) and "SpecifiedIPs.txt" (settings folder). Every saving setter rewrites
// both settings files at once; getters never touch files.
#include <QDomDocument>
#include <QDomElement>
#include <QList>
#include <QPair>
#include <QSize>
#include <QString>
#include <QStringList>
#include <atomic>
#include <cstdint>

#include "ConfigDefine.h"
#include "FenxDataExport.h"
#include "HwCommonDef.h"
#include "InterfaceEnumDefine.h"

class CCustomizeConfigData;

// Room the callers of GetSpecifiedIPDWORD keep for address words.
constexpr int kMaxSpecifiedIPWords = 256;

// Result codes of the address checks.
constexpr uint32_t RC_IP_LOCAL = 0xE0832000u;       // this computer's address (or 127.0.0.1)
constexpr uint32_t RC_IP_LISTED = 0xE0832001u;      // already in the list
constexpr uint32_t RC_IP_ZERO_FIRST = 0xE0832002u;  // first octet 0
constexpr uint32_t RC_IP_GATEWAY = 0xE0832003u;     // a presumed gateway
constexpr uint32_t RC_IP_BROADCAST = 0xE0832004u;   // 255.255.255.255
constexpr uint32_t RC_IP_LAST_OCTET = 0xE0832005u;  // last octet 0 or 255

class FENXDATA_EXPORT CConfigData {
public:
    struct FENXDATA_EXPORT SUiStyle {
        struct SStyleElement {
            QString path;
            QString name;
        };
        int count = 0;
        int curIndex = 0;
        SStyleElement styles[5];
        void SetToDefault();
    };

    struct SBrightTableInfo {
        int sensorMin = 0;
        int sensorMax = 0;
        int sensitivity = 0;
        float gamma = 1.0f;
        float yStart = 0.0f;
        float yEnd = 0.0f;
    };

    CConfigData();
    virtual ~CConfigData();
    CConfigData(const CConfigData&) = delete;
    CConfigData& operator=(const CConfigData&) = delete;

    // Files.
    bool Load(QString path);
    bool XmlLoad(QString path);
    bool XmlSave(QString path);
    bool Save();
    bool SetToDefault();
    QDomElement InsertChildNode(QDomDocument& doc, QDomElement& parent, QString name, QString text);
    bool Load_UI(QString path);
    bool Save_UI(QString path);
    // The settings file a save refused because the user made it read-only,
    // given once so that the user is told once, not at every later save;
    // empty when there is nothing new to tell.
    QString TakeReadOnlyRefusal();
    // The line of the feature-switch file that the last Load_UI found at
    // fault (a section header without its "]"; every good entry was read),
    // given once: counted from 1, -1 when the reader named no line, 0 when
    // there is nothing to tell.
    int TakeSettingsFileBadLine();

    // Style list.
    int UiStyleGetCount() const { return m_uiStyle.count; }
    bool UiStyleSetCount(int count);
    int UiStyleGetCurIndex() const { return m_uiStyle.curIndex; }
    bool UiStyleSetCurIndex(int index);
    QString UiStyleGetPath(int index) const;
    QString UiStyleGetName(int index) const;
    bool UiStyleSetPath(QString path, int index);
    bool UiStyleSetName(QString name, int index);
    int UiStyleGetValidIndex(int index) const;

    // Language and detection.
    ELanguageType GetLanguageType() const { return m_language; }
    void SetLanguage(ELanguageType lang);
    bool IsAutoSelectLanguage() const { return m_bAutoSelectLanguage; }
    void SetAutoSelectLanguage(bool on);
    EnHwDetectStrategy GetDetectStrategy() const { return m_detectStrategy.load(); }
    void SetDetectStrategy(EnHwDetectStrategy strategy);

    // Settings of "SystemConfig.xml".
    bool IsEnableFahrenheit() const { return m_bEnableFahrenheit.load(); }
    void SetEnableFahrenheit(bool on);
    bool GetEnableGamutRGB() const { return m_bEnableGamutRGB; }
    void SetEnableGamutRGB(bool on);
    bool GetEnableGamutAutoCalculate() const { return m_bEnableGamutAutoCalculate; }
    void SetEnableGamutAutoCalculate(bool on);
    bool GetBlendlineSheet() const { return m_bBlendlineSheet; }
    void SetBlendlineSheet(bool on);
    bool GetSetEdgePixel() const { return m_bSetEdgePixel; }
    void SetSetEdgePixel(bool on);
    bool IsSendAfterMofifyEnable() const { return m_bSendAfterModify; }
    void SetSendAfterMofify(bool on);
    bool GetShowTileSort() const { return m_bShowTileSort; }
    void SetShowTileSort(bool on);
    bool IsShowGrid() const { return m_bShowGrid; }
    void SetShowGrid(bool on);
    int GetBeaconNoBorder() const { return m_beaconMode; }
    void SetBeaconNoBorder(int mode);
    bool IsShowPowerSupply() const { return m_bShowPowerSupply; }
    void SetShowPowerSupply(bool on);
    bool GetEnableAttraction() const { return m_bEnableAttraction; }
    void SetEnableAttraction(bool on);
    int GetAttractionDistance(double scale) const;
    void SetAttractionDistance(int pixels, double scale);
    bool IsBackupProjectEnable() const { return m_bOpenBackupProject; }
    void SetBackupProjectEnable(bool on);
    bool IsSupportMutiTileType() const { return m_bSupportMutiTileType; }
    void SetSupportMutiTileType(bool on) { m_bSupportMutiTileType = on; }
    QSize GetCustomerTileSize() const { return m_customerTileSize; }
    void SetCustomerTileSize(QSize size);
    float GetDeviceInfoLayoutSize() const { return m_deviceInfoLayoutSize; }
    void SetDeviceInfoLayoutSize(float size);
    unsigned GetDisTime() const { return m_disTime; }
    void SetDisTime(unsigned minutes);
    bool IsShowAutoBrightAdjust() const { return m_bShowAutoBrightAdjust; }
    SBrightTableInfo& GetBrightTableInfo() { return m_brightTable; }
    void SetBrightTableInfo(SBrightTableInfo info) { m_brightTable = info; }
    QString GetInitOpenPrjPath() const { return m_initOpenPrjPath; }
    void SetInitOpenPrjPath(QString path) { m_initOpenPrjPath = path; }

    // Feature switches.
    bool IsSupportAdvancedBlendline() const { return m_bSupportAdvancedBlendline; }
    bool IsShowAdvancedBlendline() const {
        return m_bSupportAdvancedBlendline && m_bShowAdvancedBlendline;
    }
    void SetShowAdvancedBlendline(bool on);
    bool IsSupportNormalBlendline() const { return m_bSupportNormalBlendline; }
    bool IsShowNormalBlendline() const {
        return m_bSupportNormalBlendline && m_bShowNormalBlendline;
    }
    void SetShowNormalBlendline(bool on);
    bool IsSupportCalibration() const { return false; }
    bool IsShowCalibration() const { return false; }
    // Whether the settings file switches the calibration page on: its
    // support entry not 0 and its show entry 1, hidden in rotation mode.
    // The main program offers the page by this, not by the two above.
    bool IsCalibrationPageSwitchedOn() const {
        return m_bFileCalibrationSupport && m_bFileCalibrationShow && !m_bRotateMode;
    }
    void SetShowCalibration(bool on);
    bool IsSupportColorBright() const { return m_bSupportColorBright; }
    bool IsShowColorBright() const { return m_bSupportColorBright && m_bShowColorBright; }
    void SetShowColorBright(bool on);
    bool IsSupportMonitor() const { return m_bSupportMonitor; }
    bool IsShowMonitor() const { return m_bSupportMonitor && m_bShowMonitor; }
    void SetShowMonitor(bool on);
    bool IsSupportBaseParamRead() const { return m_bSupportBaseParamRead; }
    bool IsEnableBaseParamRead() const { return m_bSupportBaseParamRead && m_bEnableBaseParamRead; }
    void SetEnableBaseParamRead(bool on);
    bool IsSupportBaseParamSave() const { return m_bSupportBaseParamSave; }
    bool IsEnableBaseParamSave() const { return m_bSupportBaseParamSave && m_bEnableBaseParamSave; }
    void SetEnableBaseParamSave(bool on);
    bool IsSupportNetwortSender() const { return m_bSupportNetworkSender; }
    bool IsEnableNetworkSender() const { return m_bSupportNetworkSender && m_bEnableNetworkSender; }
    void SetEnableNetworkSender(bool on);
    bool IsSupportDemo() const { return m_bSupportDemo; }
    bool IsEnableDemo() const { return m_bSupportDemo && m_bEnableDemo; }
    void SetEnableDemo(bool on);
    bool GetSupportRotate() const { return m_bSupportRotate; }
    bool GetEnableRotate() const { return m_bSupportRotate && m_bRotateMode; }
    bool IsEnableRotate() const { return m_bRotateMode; }
    void SetEnableRotate(bool on);
    int GetNetPortPercent() const { return m_netPortPercent; }
    bool IsOnlyNormalCalibration() const { return m_bOnlyNormalCalibration; }
    bool IsSupportGamutPurpleYellowCyan() const { return m_bSupportGamutPurpleYellowCyan; }

    // Page locks.
    void SetInterfaceReadOnly(EInterfaceDlg page, bool readOnly);
    // Several pages at once, in one save, and none when nothing changed or
    // while monitoring runs (the file then keeps the user's own locks).
    void SetInterfacesReadOnly(const QList<QPair<EInterfaceDlg, bool>>& pages);
    bool IsInterfaceLocked(EInterfaceDlg page) const;

    // Advanced authorization and the "Setup" keys of the product list file.
    QString GetAuthorizationPassword() const;
    void SetAuthorizeTime(qint64 ms) { m_authorizeTime = ms; }
    QString GetPLC_IP() const;
    void SetPLC_IP(QString ip);
    QString GetPLC_SubnetMask() const;
    void SetPLC_subnetMask(QString mask);

    // Run-time flags.
    bool IsEnableWaterMark() const { return m_bPrintWaterMark; }
    void SetIsEnableWaterMark(bool on) { m_bPrintWaterMark = on; }
    bool IsEnablePrintBack() const { return m_bPrintBack; }
    void SetIsEnablePrintBack(bool on) { m_bPrintBack = on; }
    QString GetWaterMarkContent() const { return m_waterMarkContent; }
    void SetWaterMarkContent(QString text) { m_waterMarkContent = text; }
    bool IsShowVideoArea(int) const { return m_bShowVideoArea; }
    void SetShowVideoArea(bool on) { m_bShowVideoArea = on; }
    bool IsStapling() const { return m_bStapling; }
    void SetStapling(bool on) { m_bStapling = on; }
    bool GetEepromSortEnable() const { return m_bEepromSort; }
    void SetEepromSortEnable(bool on) { m_bEepromSort = on; }
    bool IsParamPackEnable() const { return m_bParamPack; }
    void EnableParamPack(bool on) { m_bParamPack = on; }

    // Customisation.
    bool IsCusotmizeSupportJapanese() const;
    bool IsCustomizeSupportResetNetworkCable() const;
    int GetCustomizeResetNetworkCableTime() const;

    // Hot keys.
    bool SetDefaultHotkeys(HotKeys* keys, int count, ESettingMode mode);
    bool SetHotkey(HotKeys* keys, int count);
    bool GetHotkey(HotKeys* keys, int count);
    bool GetHotkey(int value, HotKeys* out, ESettingMode mode);
    bool GetHotKeyOpRange(int& first, int& last, ESettingMode mode);
    static int MakeHotkeyVal(bool ctrl, bool alt, bool shift, int key);
    static int QKeyValueToVCValue(int qtKey);
    static int HokeyValueQt2VS(int qtKey);
    static int HokeyValueVS2Qt(int vkCode);

    // Recent projects.
    void AddProjectRecord(QString path);
    QString GetProjectRecordPath(int index) const;
    QString GetProjectRecordFileName(int index) const;
    static QString FilePathToFileName(QString& path);
    int GetProjectRecordCount();

    // Specified addresses.
    bool LoadSpecifiedIP(QString path);
    void SpecifiedIPsSave();
    void SortIPList();
    QStringList& GetSpecifiedIPs(QStringList& out) const;
    int GetSpecifiedIPDWORD(unsigned* words) const;
    bool AddSpecifiedIP(QString address, QString name);
    QString GetSpecifiedIPWithName(int index) const;
    QString GetSpecifiedIPOriginal(int index) const;
    void SetSpecifiedIPWithIndex(int index, QString address, QString name);
    QString GetCurSetSpecifiedIPWithIndex(int index) const;
    void SetCurSetSpecifiedIPWithIndex(int index, QString address, QString name);
    void ExchangeSpecifiedIPs(int first, int second);
    void DeleteSpecifiedIP(int index);
    void DeleteSpecifiedIPByIP(unsigned word);
    void DeleteAllSpecifiedIPs();
    static bool IsSpecifiedIPsChanged(QStringList& first, QStringList& second);
    void GetAllUnconnectedIPs(QList<unsigned>& found, QList<unsigned>& unconnected) const;
    bool IsIPExistInList(unsigned ip) const;

    // Local addresses.
    void UpdateErrorIPList();
    bool IsSameLocalIP(unsigned ip) const;
    bool IsIPHasError(unsigned ip, unsigned* error, bool skipListCheck) const;

private:
    void ResetFeatureSwitches();
    void ReadXmlElement(const QDomElement& element);
    void ReadHotkeys(const QDomElement& element);
    void WriteHotkeys(QDomDocument& doc, QDomElement& parent) const;
    void AddProjectRecordNoSave(const QString& path, bool* added);
    // The page switches rotate mode hides, in the order of m_bShowBackup.
    void RotateHiddenShows(bool* (&shows)[5]);

    SUiStyle m_uiStyle;
    bool m_bShowBackup[5] = {false, false, false, false, false};
    std::atomic<bool> m_bEnableFahrenheit{false};
    bool m_bReadOnly[enInterfaceCount] = {};
    bool m_bAutoSelectLanguage = false;
    ELanguageType m_language = enLanguageEnglish;
    bool m_bLanguageApplied = false;
    bool m_bSupportAdvancedBlendline = false;
    bool m_bSupportNormalBlendline = true;
    bool m_bSupportCalibration = false;
    bool m_bSupportColorBright = false;
    bool m_bSupportMonitor = false;
    bool m_bShowPowerSupply = false;
    bool m_bShowAdvancedBlendline = false;
    bool m_bShowNormalBlendline = false;
    bool m_bShowCalibration = false;
    bool m_bFileCalibrationSupport = false;
    bool m_bFileCalibrationShow = false;
    bool m_bShowColorBright = false;
    bool m_bShowMonitor = false;
    int m_netPortPercent = 99;
    bool m_bSendAfterModify = false;
    int m_beaconMode = 1;
    QStringList m_specifiedIPs;
    QString m_specifiedIPPath;
    std::atomic<EnHwDetectStrategy> m_detectStrategy{enDsUSBFirst};
    QSize m_customerTileSize{128, 128};
    bool m_bShowGrid = true;
    bool m_bShowTileSort = false;
    bool m_bEepromSort = false;
    HotKeys m_hotKeys[HOTKEY_COUNT];
    bool m_bSupportBaseParamRead = true;
    bool m_bSupportBaseParamSave = true;
    bool m_bSupportNetworkSender = false;
    bool m_bSupportDemo = false;
    bool m_bSupportRotate = false;
    bool m_bOnlyNormalCalibration = false;
    bool m_bSupportGamutPurpleYellowCyan = false;
    bool m_bEnableBaseParamRead = true;
    bool m_bEnableBaseParamSave = true;
    bool m_bEnableNetworkSender = false;
    bool m_bRotateMode = false;
    bool m_bEnableDemo = false;
    bool m_bOpenBackupProject = true;
    QString m_initOpenPrjPath;
    bool m_bSupportMutiTileType = true;
    bool m_bEnableAttraction = true;
    double m_attractionDistance = 20.0;
    bool m_bEnableGamutRGB = true;
    bool m_bEnableGamutAutoCalculate = false;
    bool m_bBlendlineSheet = false;
    bool m_bSetEdgePixel = false;
    bool m_bAuthorized = false;
    bool m_bPrintWaterMark = true;
    bool m_bPrintBack = false;
    bool m_bShowVideoArea = true;
    bool m_bStapling = false;
    QString m_waterMarkContent;
    QString m_currentGainTips[4];
    float m_currentGains[4][3] = {};
    QStringList m_projectRecords;
    QString m_xmlPath;
    // A read-only settings file refused and not yet told, and whether it was told.
    QString m_readOnlyRefused;
    bool m_bReadOnlyTold = false;
    int m_iniBadLine = 0;
    QString m_iniPath;
    SBrightTableInfo m_brightTable;
    bool m_bShowAutoBrightAdjust = false;
    bool m_bParamPack = false;
    unsigned m_disTime = 0;
    qint64 m_authorizeTime = 0;
    float m_deviceInfoLayoutSize = 40.0f;
    QList<unsigned> m_localIPs;
    QList<unsigned> m_gatewayIPs;
    CCustomizeConfigData* m_pCustomizeConfig = nullptr;
};
