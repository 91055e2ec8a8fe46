/*
 * Packs a folder into a zip archive and unpacks one again through the minizip calls, keeping the
 * open handle, the current entry and the error text in members. Packing lists the tree depth
 * first, cuts each entry name from the listed path and writes into a temporary that replaces the
 * target only after a clean close. Unpacking reads the entry count, checks the declared totals,
 * then handles the entries in order, each read under its own name check and written through a save
 * of its own. The library keeps one current entry per handle, so GetItem must select an entry
 * before UnzipItem reads it.
 */
#include "ZipImplement.h"

#include <zip.h>
#include <unzip.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "LockedSaveFile.h"
#include "SafeTemporaryFile.h"

namespace {

constexpr int kChunk = 64 * 1024;
// Bit 11 of an entry's general flags tells readers that its name is UTF-8; both kinds of entry
// pass toUtf8() bytes, so they must set it.
constexpr uLong kUtf8NameFlag = 1u << 11;
// The high byte names Unix as the host system, which is what lets readers take the upper 16 bits
// of external_fa as a file mode.
constexpr uLong kMadeByUnix = (3u << 8) | 20u;

// The month counts from 0 and the year is given whole: 5 March 2024 becomes tm_mday 5, tm_mon 2,
// tm_year 2024. An invalid time, as for a file that cannot be queried, falls back to now.
zip_fileinfo FileInfoFor(const QDateTime& when) {
    zip_fileinfo info{};
    const QDateTime t = when.isValid() ? when : QDateTime::currentDateTime();
    info.tmz_date.tm_sec = static_cast<uInt>(t.time().second());
    info.tmz_date.tm_min = static_cast<uInt>(t.time().minute());
    info.tmz_date.tm_hour = static_cast<uInt>(t.time().hour());
    info.tmz_date.tm_mday = static_cast<uInt>(t.date().day());
    info.tmz_date.tm_mon = static_cast<uInt>(t.date().month() - 1);
    info.tmz_date.tm_year = static_cast<uInt>(t.date().year());
    return info;
}

QString WithSlash(const QString& path) {
    return path.endsWith('/') ? path : path + '/';
}

// An archive without entries is only its end record; the zip library does not
// open such a file, so it is recognised here.
bool IsEmptyArchive(const QString& zipPath) {
    // The end record is 22 bytes plus a comment of at most 0xFFFF, so any other size is ruled out
    // before the file is read into memory.
    QFile file(zipPath);
    if (!file.open(QIODevice::ReadOnly) || file.size() < 22 || file.size() > 22 + 0xFFFF)
        return false;
    const QByteArray end = file.readAll();
    const auto u16 = [&end](int at) {
        return static_cast<int>(static_cast<unsigned char>(end[at])) |
               (static_cast<int>(static_cast<unsigned char>(end[at + 1])) << 8);
    };
    // Both entry counts, at offsets 8 and 10, must be zero, and the comment length at 20 must
    // account for the rest of the file: a 27-byte file needs a 5 there.
    return end.startsWith(QByteArray("PK\x05\x06", 4)) && u16(8) == 0 && u16(10) == 0 &&
           u16(20) == end.size() - 22;
}

}  // namespace

CZipImplement::CZipImplement() = default;

CZipImplement::~CZipImplement() {
    CloseArchive();
}

// Each handle is cleared once closed, so a second call, such as the destructor's after an unpack,
// does nothing.
void CZipImplement::CloseArchive() {
    if (m_hZip) {
        zipClose(static_cast<zipFile>(m_hZip), nullptr);
        m_hZip = nullptr;
    }
    if (m_hUnzip) {
        unzClose(static_cast<unzFile>(m_hUnzip));
        m_hUnzip = nullptr;
    }
}

bool CZipImplement::FolderExist(const QString& path) {
    if (path.isEmpty()) return false;
    const QFileInfo info(WithSlash(path));
    return info.exists() && info.isDir();
}

// Makes missing parents too and succeeds when the folder already exists; the path is not changed
// despite the non-const reference.
bool CZipImplement::CreatedMultipleDirectory(QString& path) {
    if (path.isEmpty()) return false;
    return QDir().mkpath(WithSlash(path));
}

// Keeps the packed folder's own name as the first component. With root "/data/show" and folder
// name "show", "/data/show/a/b.xml" has 18 characters, so the last 18 - 10 + 4 = 12 are kept:
// "show/a/b.xml". A length out of range gives the full path back.
void CZipImplement::GetRelativePath(QString& fullPath, QString& relativePath) {
    const int len = fullPath.size() - m_rootPath.size() + m_folderName.size();
    relativePath = len >= 0 && len <= fullPath.size() ? fullPath.right(len) : fullPath;
}

bool CZipImplement::Zip_PackFiles(const QString& folder, const QString& zipPath) {
    if (folder.isEmpty() || zipPath.isEmpty() || !FolderExist(folder)) return false;

    // Without a slash the archive goes to the current directory and no folder has to be made.
    const int slash = zipPath.lastIndexOf('/');
    QString zipFolder = slash >= 0 ? zipPath.left(slash + 1) : QString();
    if (!zipFolder.isEmpty() && !FolderExist(zipFolder) && !CreatedMultipleDirectory(zipFolder))
        return false;

    // Entry names are cut from listed paths, so the root is taken in the same
    // absolute, clean form: a relative or doubled-slash folder would otherwise
    // give absolute or "../" entry names.
    m_rootPath = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    m_folderName = m_rootPath.mid(m_rootPath.lastIndexOf('/') + 1);

    // Written beside the target and moved over it only when complete, so a
    // failed pack leaves an earlier archive whole; the temporary is this
    // pack's own and locked while it runs, and the zip library writes into
    // it in place.
    CSafeTemporaryFile temporary(zipPath);
    if (!temporary.IsValid()) return false;
    const QString partial = temporary.Path();
    m_skipPaths = QStringList() << QFileInfo(partial).absoluteFilePath()
                                << QFileInfo(zipPath).absoluteFilePath();
    // BrowseFile only ever sets this flag, so it has to be cleared before each pack.
    m_bPackFailed = false;

    const QByteArray path = QFile::encodeName(partial);
    m_hZip = zipOpen64(path.constData(), APPEND_STATUS_CREATE);
    if (!m_hZip) return false;

    // Only what lies below the root gets entries, so packing an empty folder gives an archive of
    // just an end record, which IsEmptyArchive accepts on unpacking.
    BrowseFile(m_rootPath);
    // Closing writes the archive's directory, so its result counts as much as the entries' do. The
    // handle is cleared next, or the destructor would close it a second time.
    const int closeRc = zipClose(static_cast<zipFile>(m_hZip), nullptr);
    m_hZip = nullptr;
    m_skipPaths.clear();
    // The order matters: Commit runs only when every entry and the close succeeded; otherwise the
    // temporary is removed when it goes out of scope.
    if (m_bPackFailed || closeRc != ZIP_OK || !temporary.Commit()) return false;
    return QFileInfo(zipPath).isFile();
}

void CZipImplement::BrowseFile(const QString& folder) {
    const QString dirPath = WithSlash(folder);
    // Links are left out without counting as a failure, so the recursion cannot follow one in a
    // circle. Sorting by name keeps the entry order the same from run to run.
    const QFileInfoList entries = QDir(dirPath).entryInfoList(
        QDir::Dirs | QDir::Files | QDir::Hidden | QDir::NoSymLinks | QDir::NoDotAndDotDot,
        QDir::Name);
    for (const QFileInfo& entry : entries) {
        QString fullPath = dirPath + entry.fileName();
        // The archive being written (or the one it replaces) may lie inside
        // the packed folder; packing it into itself never ends well.
        if (m_skipPaths.contains(entry.absoluteFilePath())) continue;
        QString entryName;
        GetRelativePath(fullPath, entryName);
        if (entry.isDir()) {
            m_result = AddFolderEntry(entryName);
            // The recursion below overwrites m_result, so a failure is remembered in a flag of its
            // own; the walk goes on regardless.
            if (m_result != ZIP_OK) m_bPackFailed = true;
            BrowseFile(fullPath);
        } else {
            m_result = AddFileEntry(entryName, fullPath);
            // A file left out would be a silent loss in the archive.
            if (m_result != ZIP_OK) m_bPackFailed = true;
        }
    }
}

int CZipImplement::AddFolderEntry(const QString& entryName) {
    if (!m_hZip) return ZIP_PARAMERROR;
    const QByteArray name = WithSlash(entryName).toUtf8();
    // The folder's own time, like a file's: packing the same folder twice
    // gives the same archive.
    zip_fileinfo info =
        FileInfoFor(QFileInfo(m_rootPath.left(m_rootPath.size() - m_folderName.size()) + entryName)
                        .lastModified());
    // The upper half is the Unix mode of a directory with 0755 rights, and 0x10 is the DOS
    // directory attribute for readers that look at that instead.
    info.external_fa = (040755u << 16) | 0x10u;
    // Method 0 stores the entry, as a folder has no data to compress.
    int rc = zipOpenNewFileInZip4_64(static_cast<zipFile>(m_hZip), name.constData(), &info, nullptr,
                                     0, nullptr, 0, nullptr, 0, 0, 0, -MAX_WBITS, DEF_MEM_LEVEL,
                                     Z_DEFAULT_STRATEGY, nullptr, 0, kMadeByUnix, kUtf8NameFlag, 0);
    if (rc == ZIP_OK) rc = zipCloseFileInZip(static_cast<zipFile>(m_hZip));
    return rc;
}

int CZipImplement::AddFileEntry(const QString& entryName, const QString& sourcePath) {
    if (!m_hZip) return ZIP_PARAMERROR;
    QFile source(sourcePath);
    if (!source.open(QIODevice::ReadOnly)) return ZIP_ERRNO;
    const QByteArray name = entryName.toUtf8();
    zip_fileinfo info = FileInfoFor(QFileInfo(sourcePath).lastModified());
    info.external_fa = 0100644u << 16;
    // The ordinary size fields have 32 bits, and the choice must be made when the entry is opened,
    // before any data is written.
    const int zip64 = source.size() >= 0xFFFFFFFFLL ? 1 : 0;
    // The negative window size gives raw deflate data without a zlib header, the form zip entries
    // hold.
    int rc = zipOpenNewFileInZip4_64(static_cast<zipFile>(m_hZip), name.constData(), &info, nullptr,
                                     0, nullptr, 0, nullptr, Z_DEFLATED, Z_DEFAULT_COMPRESSION, 0,
                                     -MAX_WBITS, DEF_MEM_LEVEL, Z_DEFAULT_STRATEGY, nullptr, 0,
                                     kMadeByUnix, kUtf8NameFlag, zip64);
    if (rc != ZIP_OK) return rc;
    std::vector<char> buffer(kChunk);
    for (;;) {
        const qint64 got = source.read(buffer.data(), kChunk);
        if (got < 0) {
            rc = ZIP_ERRNO;
            break;
        }
        if (got == 0) break;
        rc = zipWriteInFileInZip(static_cast<zipFile>(m_hZip), buffer.data(),
                                 static_cast<unsigned>(got));
        if (rc != ZIP_OK) break;
    }
    // The entry is closed after a failed read or write too, so that the archive itself can still
    // be closed; the first error is the one returned.
    const int closeRc = zipCloseFileInZip(static_cast<zipFile>(m_hZip));
    return rc != ZIP_OK ? rc : closeRc;
}

bool CZipImplement::Zip_UnPackFiles(const QString& zipPath, const QString& folder) {
    if (zipPath.isEmpty() || folder.isEmpty() || !QFileInfo(zipPath).isFile()) return false;
    QString dest = folder;
    if (!FolderExist(dest) && !CreatedMultipleDirectory(dest)) return false;

    m_unpackError.clear();
    const QByteArray path = zipPath.toUtf8();
    m_hUnzip = unzOpen64(path.constData());
    if (!m_hUnzip) {
        // An archive without entries is a success: the destination has been made by now and no
        // handle is open.
        if (IsEmptyArchive(zipPath)) return true;
        m_unpackError = "not a zip archive";
        return false;
    }

    m_result = SetBaseFolder(folder);
    if (m_result != 0) {
        CloseArchive();
        return false;
    }
    // A negative index asks for the number of entries, which arrives in m_entry.index and is
    // copied out before the next GetItem overwrites it.
    m_result = GetItem(-1);
    if (m_result != 0) {
        CloseArchive();
        return false;
    }
    const int64_t count = m_entry.index;
    // UnzipItem adds to this across all entries, so it is reset once per archive and not per
    // entry.
    m_unpackedBytes = 0;
    if (!CheckArchiveBounds(count)) {
        CloseArchive();
        return false;
    }
    bool ok = true;
    for (int64_t i = 0; i < count && ok; ++i) {
        m_result = GetItem(i);
        if (m_result == 0) m_result = UnzipItem(i, m_entry.name);
        ok = m_result == 0;
        // A reason already set by UnzipItem is more exact and is kept.
        if (!ok && m_unpackError.isEmpty())
            m_unpackError =
                QString("entry %1 (%2) could not be unpacked").arg(i + 1).arg(m_entry.name);
    }
    // Entries unpacked before a failure stay; callers that unpack into a
    // folder of their own remove it.
    CloseArchive();
    return ok;
}

// Both limits are inclusive: 4,096 entries pass and 4,097 do not. This walk moves the library's
// current entry.
bool CZipImplement::CheckArchiveBounds(int64_t count) {
    if (count > m_ciMaxUnpackEntries) {
        m_unpackError = QString("the archive holds %1 entries, more than %2")
                            .arg(count)
                            .arg(m_ciMaxUnpackEntries);
        return false;
    }
    // The sizes the archive declares bound what the zip library gives out, so
    // their sum is checked before the first byte is written.
    unzFile zf = static_cast<unzFile>(m_hUnzip);
    int64_t total = 0;
    int rc = count > 0 ? unzGoToFirstFile(zf) : UNZ_OK;
    for (int64_t i = 0; i < count && rc == UNZ_OK; ++i) {
        unz_file_info64 info{};
        rc = unzGetCurrentFileInfo64(zf, &info, nullptr, 0, nullptr, 0, nullptr, 0);
        if (rc != UNZ_OK) break;
        // Each size is capped at 2^40 before the cast, so a huge declared value can neither turn
        // negative nor overflow the sum, which is compared after every step.
        total +=
            static_cast<int64_t>(std::min<ZPOS64_T>(info.uncompressed_size, ZPOS64_T(1) << 40));
        if (total > m_ciMaxUnpackBytes) {
            m_unpackError =
                QString("the archive unpacks to more than %1 MB").arg(m_ciMaxUnpackBytes >> 20);
            return false;
        }
        // Stepping past the last entry returns an error code, which would be taken for a damaged
        // directory below.
        if (i + 1 < count) rc = unzGoToNextFile(zf);
    }
    if (rc != UNZ_OK) {
        m_unpackError = "the archive's directory is damaged";
        return false;
    }
    m_entry.index = -1;  // the next GetItem starts from the first entry again
    return true;
}

// The destination must exist already. Its links are resolved here because UnzipItem compares
// canonical paths with it as a prefix.
int CZipImplement::SetBaseFolder(const QString& folder) {
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    if (canonical.isEmpty() || !QFileInfo(canonical).isDir()) return UNZ_PARAMERROR;
    m_baseFolder = canonical;
    return 0;
}

int CZipImplement::GetItem(int64_t index) {
    unzFile zf = static_cast<unzFile>(m_hUnzip);
    if (!zf) return UNZ_PARAMERROR;
    if (index < 0) {
        unz_global_info64 global{};
        const int rc = unzGetGlobalInfo64(zf, &global);
        if (rc != UNZ_OK) return rc;
        m_entry.index = static_cast<int64_t>(global.number_entry);
        m_entry.name.clear();
        return 0;
    }
    // Entries are read in order; step from the first when asked out of order.
    int rc = UNZ_OK;
    // Relies on the library standing at m_entry.index: after entry 4, asking for 5 takes one step,
    // while asking for 2 goes back to the first and steps twice.
    if (index == 0 || index != m_entry.index + 1) {
        rc = unzGoToFirstFile(zf);
        for (int64_t i = 0; rc == UNZ_OK && i < index; ++i) rc = unzGoToNextFile(zf);
    } else {
        rc = unzGoToNextFile(zf);
    }
    if (rc != UNZ_OK) return rc;
    unz_file_info64 info{};
    rc = unzGetCurrentFileInfo64(zf, &info, nullptr, 0, nullptr, 0, nullptr, 0);
    if (rc != UNZ_OK) return rc;
    // The first query gave only the name's length; the extra byte holds the terminator the library
    // adds when there is room.
    std::vector<char> name(info.size_filename + 1, 0);
    rc = unzGetCurrentFileInfo64(zf, &info, name.data(), static_cast<uLong>(name.size()), nullptr,
                                 0, nullptr, 0);
    if (rc != UNZ_OK) return rc;
    m_entry.index = index;
    // Passing the length keeps a NUL inside the name, so that IsSafeEntryName sees it and refuses
    // the entry.
    m_entry.name = QString::fromUtf8(name.data(), static_cast<int>(info.size_filename));
    return 0;
}

bool CZipImplement::IsSafeEntryName(const QString& name) {
    if (name.isEmpty() || name.contains('\\') || name.contains(QChar(0))) return false;
    if (name.startsWith('/')) return false;
    if (name.size() >= 2 && name.at(1) == ':' && name.at(0).isLetter()) return false;
    for (const QString& part : name.split('/')) {
        // Only a whole component counts: "show/../x" is refused, "show/a..b" is not.
        if (part == "..") return false;
        if (part.contains(':')) return false;  // drive letters or alternate streams
    }
    return true;
}

int CZipImplement::UnzipItem(int64_t index, const QString& entryName) {
    unzFile zf = static_cast<unzFile>(m_hUnzip);
    // Data is read from the library's current entry, so the index must be the one GetItem selected
    // last.
    if (!zf || index != m_entry.index) return UNZ_PARAMERROR;
    if (!IsSafeEntryName(entryName)) return UNZ_BADZIPFILE;

    const bool isFolder = entryName.endsWith('/');
    const QString target = m_baseFolder + '/' + entryName;
    // "show/a/b.xml" leaves the folders "show" and "a"; "show/a/" leaves the same two and no file
    // to write.
    QStringList folders = entryName.split('/', Qt::SkipEmptyParts);
    if (!isFolder && !folders.isEmpty()) folders.removeLast();
    // Folders are made one level at a time, so that a folder already there
    // that is a link leading elsewhere is found before anything is written.
    QString current = m_baseFolder;
    for (const QString& part : folders) {
        current += '/' + part;
        const QFileInfo info(current);
        // exists() is false for a link whose target is gone, so links are asked for separately;
        // such a link then fails the isDir() test.
        if (info.exists() || info.isSymLink()) {
            const QString canonical = info.canonicalFilePath();
            // The slash keeps a sibling from matching: with base "/out", "/outer/x" would pass a
            // bare prefix test.
            if (!info.isDir() || !canonical.startsWith(m_baseFolder + '/')) return UNZ_BADZIPFILE;
        } else if (!QDir().mkdir(current)) {
            return UNZ_ERRNO;
        }
    }
    if (isFolder) return 0;
    // A link or folder at the file's own place is refused; a plain file there is replaced on
    // commit.
    if (QFileInfo(target).isSymLink() || QFileInfo(target).isDir()) return UNZ_BADZIPFILE;

    int rc = unzOpenCurrentFile(zf);
    if (rc != UNZ_OK) return rc;
    CLockedSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {  // short writes seen at once
        unzCloseCurrentFile(zf);
        return UNZ_ERRNO;
    }
    std::vector<char> buffer(kChunk);
    for (;;) {
        const int got = unzReadCurrentFile(zf, buffer.data(), kChunk);
        if (got < 0) {
            rc = got;
            break;
        }
        if (got == 0) break;
        // Counts what really comes out, whatever size was declared, and stops before the chunk
        // that passes the limit is written.
        m_unpackedBytes += got;
        if (m_unpackedBytes > m_ciMaxUnpackBytes) {
            m_unpackError =
                QString("the archive unpacks to more than %1 MB").arg(m_ciMaxUnpackBytes >> 20);
            rc = UNZ_BADZIPFILE;
            break;
        }
        if (out.write(buffer.data(), got) != got) {
            rc = UNZ_ERRNO;
            break;
        }
    }
    const int closeRc = unzCloseCurrentFile(zf);  // reports a CRC mismatch
    // The checksum is known only once the entry is closed, so this comes before commit: a mismatch
    // leaves an existing target as it was.
    if (rc == UNZ_OK) rc = closeRc;
    if (rc != UNZ_OK) {
        out.cancelWriting();
        return rc;
    }
    if (!out.commit()) return UNZ_ERRNO;
    return 0;
}
