#pragma once
// Fixed folders and files of the system and a few small shared services.
// Nothing here depends on instance state, so every operation also works
// before the singleton exists.
#include <QColor>
#include <QString>

#include "FenxDataExport.h"
#include "MD5.h"

class FENXDATA_EXPORT CConstantData {
public:
    CConstantData() = default;

    static QString GetSysConfigDir();
    static QString GetGamutDir();
    static QString GetProjectParamFileTemp();
    static QString GetMonitoringRecordPath();
    static QString GetBKImagePath();
    static QString GetLatestProjectDir();
    static QString GetThirdPartyInfoTextPath();
    static QString GetLogPath();
    static QString GetHelpPath();
    static QString GetTmpFilePath();

    static void ClearTmpFilePath();
    static QString GetTmpProjectDataPath(QString archive);
    static void ZipFile(const QString& folder, const QString& zipFile);
    static void UnZipFile(const QString& zipFile, const QString& folder);

    static QString GetSenderBKImgName(int senderIndex, bool withFolder);
    static int GetBightnessFromPercent(int percent, bool linear);
    static QColor GetColorByPort(int port);
    static QColor GetTileLineColor();
    static SMD5 GetMD5FromFile(const QString& path);
    // The digest of bytes already read, as GetMD5FromFile gives it for them.
    static SMD5 GetMD5FromBytes(const QByteArray& bytes);
    static QString GetColortoQString(QColor color);
    static QColor GetColorFromQString(QString text);

    // The documents folder followed by "/Fenx".
    static QString GetDataDir();

    // The place a path names on disk, links followed: the deepest part that
    // exists is resolved and the rest appended, so a place yet to be made
    // compares with the folders it would land in. No trailing slash.
    static QString ResolvedPath(const QString& path);
    // Whether inner is outer or lies below it, both resolved so.
    static bool IsPathWithin(const QString& inner, const QString& outer);

private:
    static SMD5 FromDigest(const QByteArray& digest);
};
