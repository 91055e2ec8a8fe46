#pragma once
// Packs a folder with everything below it into a zip archive and unpacks an
// archive into a folder. One object serves one operation on one thread.
#include <QString>
#include <QStringList>
#include <cstdint>

#include "FenxDataExport.h"

class FENXDATA_EXPORT CZipImplement {
public:
    // Bounds of one unpack, far above a project archive (its document and a
    // parameter file per cabinet type): an archive beyond either is refused
    // before anything is written.
    static const int64_t m_ciMaxUnpackEntries = 4096;
    static const int64_t m_ciMaxUnpackBytes = int64_t(256) << 20;

    CZipImplement();
    ~CZipImplement();
    CZipImplement(const CZipImplement&) = delete;
    CZipImplement& operator=(const CZipImplement&) = delete;

    bool Zip_PackFiles(const QString& folder, const QString& zipPath);
    bool Zip_UnPackFiles(const QString& zipPath, const QString& folder);

    void BrowseFile(const QString& folder);

    static bool FolderExist(const QString& path);
    static bool CreatedMultipleDirectory(QString& path);

    void GetRelativePath(QString& fullPath, QString& relativePath);

    // Why the last unpack failed, for the user; empty after a success.
    QString GetUnpackError() const { return m_unpackError; }

    // Whether an entry name may be written below a destination folder: no
    // absolute path, drive letter, backslash or ".." component.
    static bool IsSafeEntryName(const QString& name);

private:
    struct SEntry {
        int64_t index = 0;
        QString name;
    };

    int AddFolderEntry(const QString& entryName);
    int AddFileEntry(const QString& entryName, const QString& sourcePath);
    int SetBaseFolder(const QString& folder);
    int GetItem(int64_t index);
    int UnzipItem(int64_t index, const QString& entryName);
    void CloseArchive();
    bool CheckArchiveBounds(int64_t count);

    void* m_hZip = nullptr;    // archive being written
    void* m_hUnzip = nullptr;  // archive being read
    int m_result = 0;
    SEntry m_entry;
    QString m_rootPath;
    QString m_folderName;
    QString m_baseFolder;     // canonical unpack destination
    QStringList m_skipPaths;  // the archive itself, when inside the packed folder
    bool m_bPackFailed = false;
    int64_t m_unpackedBytes = 0;
    QString m_unpackError;
};
