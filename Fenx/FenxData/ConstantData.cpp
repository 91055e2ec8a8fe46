#include "ConstantData.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <cmath>

#include "ConfigData.h"
#include "FenxData.h"
#include "ZipImplement.h"

namespace {

QString DocumentsDir() {
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

QString EnsureFolder(const QString& path) {
    if (!QDir(path).exists()) QDir().mkpath(path);
    return path;
}

// For a file path: creates the folder that holds it, never the file.
QString EnsureParent(const QString& filePath) {
    EnsureFolder(filePath.left(filePath.lastIndexOf('/') + 1));
    return filePath;
}

bool InterfaceIsChinese() {
    const CConfigData* config = GetConfigData();
    return config && config->GetLanguageType() == enLanguageChinese;
}

}  // namespace

QString CConstantData::GetDataDir() {
    return DocumentsDir() + "/Fenx";
}

QString CConstantData::GetSysConfigDir() {
    return EnsureFolder(GetDataDir() + "/SysConfig/");
}

QString CConstantData::GetGamutDir() {
    return EnsureFolder(GetDataDir() + "/Gamut/");
}

QString CConstantData::GetProjectParamFileTemp() {
    return EnsureFolder(GetDataDir() + "/ProjectTemp/");
}

QString CConstantData::GetMonitoringRecordPath() {
    return EnsureFolder(GetDataDir() + "/MonitoringRecord/");
}

QString CConstantData::GetBKImagePath() {
    return EnsureFolder(GetDataDir() + "/BackgroundImage");
}

QString CConstantData::GetLatestProjectDir() {
    return GetDataDir() + "/SysConfig/LatestProject.prj";
}

QString CConstantData::GetThirdPartyInfoTextPath() {
    return EnsureParent(GetDataDir() + "/SysConfig/thirdparty.txt");
}

QString CConstantData::GetLogPath() {
    return EnsureParent(GetDataDir() + (InterfaceIsChinese() ? "/SysConfig/ReleaseNotesCH.txt"
                                                             : "/SysConfig/ReleaseNotesEN.txt"));
}

QString CConstantData::GetHelpPath() {
    return EnsureParent(QCoreApplication::applicationDirPath() +
                        (InterfaceIsChinese() ? QString::fromUtf8("/Language/使用手册.pdf")
                                              : QString("/Language/UserManual.pdf")));
}

QString CConstantData::ResolvedPath(const QString& path) {
    QString rest;
    QString at = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    for (;;) {
        const QString real = QFileInfo(at).canonicalFilePath();
        if (!real.isEmpty()) return rest.isEmpty() ? real : QDir::cleanPath(real + '/' + rest);
        const int slash = at.lastIndexOf('/');
        if (slash <= 0) return QDir::cleanPath(at + '/' + rest);
        rest = rest.isEmpty() ? at.mid(slash + 1) : at.mid(slash + 1) + '/' + rest;
        at = at.left(slash);
    }
}

bool CConstantData::IsPathWithin(const QString& inner, const QString& outer) {
    const QString in = ResolvedPath(inner);
    const QString out = ResolvedPath(outer);
    return in == out || out == "/" || in.startsWith(out + '/');
}

QString CConstantData::GetTmpFilePath() {
    const QString path = QDir::tempPath() + "/Fenx";
    if (!QDir(path).exists()) QDir().mkdir(path);
    return path;
}

void CConstantData::ClearTmpFilePath() {
    QDir(QDir::tempPath() + "/Fenx").removeRecursively();
}

QString CConstantData::GetTmpProjectDataPath(QString archive) {
    const QString folder = GetTmpFilePath();
    CZipImplement zip;
    zip.Zip_UnPackFiles(archive, folder);
    return folder + "/SaveProject/card.prj";
}

void CConstantData::ZipFile(const QString& folder, const QString& zipFile) {
    CZipImplement zip;
    zip.Zip_PackFiles(folder, zipFile);
}

void CConstantData::UnZipFile(const QString& zipFile, const QString& folder) {
    CZipImplement zip;
    zip.Zip_UnPackFiles(zipFile, folder);
}

QString CConstantData::GetSenderBKImgName(int senderIndex, bool withFolder) {
    const QString folder = withFolder ? GetBKImagePath() : QString();
    if (senderIndex < 0) return QString("%1/Layout.png").arg(folder);
    return QString("%1/Sender_%2.png").arg(folder).arg(senderIndex + 1);
}

int CConstantData::GetBightnessFromPercent(int percent, bool linear) {
    if (linear) return static_cast<int>(std::lround(percent * 255 / 100.0));
    const float ratio = static_cast<float>(percent / 100.0);
    const double level = std::pow(ratio, 0.4f) * 255.0;
    if (!std::isfinite(level)) return 0;  // negative percent: no real power
    return static_cast<int>(std::lround(level));
}

QColor CConstantData::GetColorByPort(int port) {
    static const QRgb kPortColors[20] = {
        0xCC5E10, 0x3EA348, 0x498BD9, 0x906597, 0xA86464, 0x5BA384, 0x3E6CA2,
        0x953EA3, 0xB06F4B, 0x297A57, 0xD59473, 0xFF55FF, 0x1559A7, 0x5C2782,
        0xEBC164, 0x78A236, 0x6E6D95, 0x5403C0, 0x4F47A2, 0x8BA6A4,
    };
    const int i = port % 20;
    return QColor(i >= 0 ? kPortColors[i] : 0x416496);
}

QColor CConstantData::GetTileLineColor() {
    return QColor(250, 250, 13);
}

SMD5 CConstantData::GetMD5FromFile(const QString& path) {
    // Hashed as a stream: no scratch copy that could clobber a user file or
    // race with a second caller.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return MD5_NULL;
    QCryptographicHash hash(QCryptographicHash::Md5);
    if (!hash.addData(&file) || file.error() != QFileDevice::NoError) return MD5_NULL;
    return FromDigest(hash.result());
}

SMD5 CConstantData::GetMD5FromBytes(const QByteArray& bytes) {
    return FromDigest(QCryptographicHash::hash(bytes, QCryptographicHash::Md5));
}

SMD5 CConstantData::FromDigest(const QByteArray& digest) {
    const QByteArray hex = digest.toHex();
    SMD5 md5;
    std::memcpy(md5.Md5, hex.constData(), 32);
    return md5;
}

QString CConstantData::GetColortoQString(QColor color) {
    return QString::number(static_cast<qint32>(color.rgba()));
}

QColor CConstantData::GetColorFromQString(QString text) {
    bool ok = false;
    const qint32 value = text.toInt(&ok, 10);
    return QColor::fromRgba(ok ? static_cast<QRgb>(value) : 0u);
}
