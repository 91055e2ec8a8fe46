/*
 * Moves a project archive between a file and the flash area of a sender, in both directions. Each
 * transfer resolves the sender index to a device ID, looks up the record holding the area's start
 * and block count, and then goes through the processor operations or the Z operations, as
 * IsProcessorV decides. Both directions check the target, the record and the sizes before the
 * device call, so a refused transfer never reaches the flash. A read-back is collected whole in
 * memory before it becomes a file. Results are codes, which ErrorText turns into messages.
 */
#include "ProjectTransfer.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <QDir>
#include <QFile>
#include <QObject>
#include <new>
#include <vector>

#include "DevlogicGlobal.h"
#include "HwSenderInfo.h"
#include "HwProcessorVInfo.h"
#include "IDeviceObjects.h"
#include "ISenderLogic.h"
#include "LockedSaveFile.h"
#include "ProcessorVDefine.h"
#include "ProcessorZDefine.h"
#include "ProgressWatcher.h"
#include "ProjectData.h"
#include "ResultCode.h"
#include "SenderData.h"

namespace {

constexpr uint32_t kNotOnline = 0xE0831222u;
// Covers two cases: a record with a block count of 0, and a read-back that succeeds but yields no
// bytes.
constexpr uint32_t kNothingStored = 0xE083101Bu;
constexpr uint32_t kNoTempFolder = 0xE0830011u;

bool IsDemoMode() {
    return g_pProjectData && g_pProjectData->GetDemoModeEnable();
}

// The device ID of the sender at index, 0 with no online target.
bool Target(ISenderLogic* logic, int index, unsigned int& id) {
    // One index goes in and only the first ID that comes back is used. On false, id keeps the
    // caller's value, so callers must test the result and not the ID; both transfers turn false
    // into kNotOnline.
    unsigned int ids[255] = {};
    int n = 0;
    logic->GetOperatorTarget(&index, 1, ids, n);
    if (n < 1) return false;
    id = ids[0];
    return true;
}

// In demo mode the ID plays no part and the view's demo record is returned. Otherwise the result
// is null when the sender data is absent, and callers must test for it before they use the area
// fields.
const SNewSenderCardInfo* ZRecord(const CProjectTransfer::SView& view, unsigned int id) {
    if (IsDemoMode()) return view.demoZ;
    return g_pSenderData ? g_pSenderData->GetNewSenderInfoById(id) : nullptr;
}

const SProcessorVInfo* VRecord(const CProjectTransfer::SView& view, unsigned int id) {
    if (IsDemoMode()) return view.demoV;
    return g_pSenderData ? g_pSenderData->GetProcessorVinfoById(id) : nullptr;
}

// The buffer a read-back of count blocks fills; false when the device asks
// for more than is ever allocated.
bool AreaBuffer(uint32_t count, std::vector<uint8_t>& buffer) {
    // The limit also keeps the size within 32 bits: 1,024 blocks of 65,536 bytes are 67,108,864,
    // so callers can narrow buffer.size() to uint32_t without loss.
    if (count > CProjectTransfer::kMaxReadBlocks) return false;
    try {
        buffer.assign(size_t(count) * CProjectTransfer::kBlockSize, 0);
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

// The earlier file stays until the new one is complete.
uint32_t SaveFile(const QString& file, const uint8_t* data, uint32_t n) {
    CLockedSaveFile out(file);
    // The three steps run in this order and stop at the first failure, so a short write never
    // reaches commit.
    if (!out.open(QIODevice::WriteOnly) ||
        out.write(reinterpret_cast<const char*>(data), qint64(n)) != qint64(n) || !out.commit())
        return RC_FILE_NOT_OPENED;
    return RC_OK;
}

uint32_t ReadbackFromProcessor(const CProjectTransfer::SView& view, unsigned int id,
                               const QString& name, QString* path) {
    const SProcessorVInfo* record = VRecord(view, id);
    if (!record) return RC_BAD_ARGUMENT;
    if (record->storedProjectCount == 0) return kNothingStored;
    const QString folder = CProjectTransfer::TransferFolder();
    if (folder.isEmpty()) return kNoTempFolder;
    const QString file = folder + "/" + name;
    // The path is handed out before the read, so a caller may get a name although a later step
    // fails. Only RC_OK means that the file was written.
    if (path) *path = file;
    if (!view.vop) return RC_NO_OBJECT;
    std::vector<uint8_t> buffer;
    if (!AreaBuffer(record->storedProjectCount, buffer)) return RC_CANNOT_SERVE;
    SVLoadProjectParam param;
    param.data = buffer.data();
    // length goes in as the room in the buffer and is read after the call as the number of bytes
    // delivered, hence the two checks that follow it.
    param.length = uint32_t(buffer.size());
    // The record counts the start in blocks while the device call takes a byte address: start 2
    // gives 2 * 65,536 = 131,072.
    param.flashAddress = uint32_t(record->storedProjectStart) * CProjectTransfer::kBlockSize;
    const uint32_t rc = view.vop->ReadProjectFromProcessor(id, param);
    if (rc != RC_OK) return rc;
    if (param.length == 0) return kNothingStored;
    // SaveFile copies param.length bytes, so a length beyond the buffer would make it read past
    // the end.
    if (param.length > buffer.size()) return RC_BAD_IMAGE;
    return SaveFile(file, buffer.data(), param.length);
}

// The processor's operations write on the calling thread: a watcher hears
// the start and the end of the whole write.
uint32_t WriteToProcessor(const CProjectTransfer::SView& view, unsigned int id,
                          const QByteArray& data, SProgressWatcherEx2* watcher) {
    const SProcessorVInfo* record = VRecord(view, id);
    if (!record) return RC_BAD_ARGUMENT;
    if (record->storedProjectCount == 0) return kNothingStored;
    const uint64_t area = uint64_t(record->storedProjectCount) * CProjectTransfer::kBlockSize;
    // The image head takes 12 bytes of the area. With one block of 65,536 bytes the largest file
    // that fits is 65,524 bytes; one byte more is refused.
    if (uint64_t(data.size()) + CProjectTransfer::kImageHead > area) return RC_AREA_TOO_SMALL;
    if (!view.vop) return RC_NO_OBJECT;
    SVSaveProjectParam param;
    param.data = reinterpret_cast<const uint8_t*>(data.constData());
    param.length = uint32_t(data.size());
    param.flashAddress = uint32_t(record->storedProjectStart) * CProjectTransfer::kBlockSize;
    IProgressNotify* notify = watcher ? watcher->pNotify : nullptr;
    // The refusals above return before this point, so a watcher hears nothing of them. Once
    // OnStart has been sent, OnFinish follows with the result, whether the write succeeded or not.
    if (notify) notify->OnStart(watcher->opKind, watcher->opParam);
    const uint32_t rc = view.vop->SaveProjectToProcessor(id, param);
    if (notify) notify->OnFinish(watcher->opKind, watcher->opParam, rc, 0, 0);
    return rc;
}

}  // namespace

QString CProjectTransfer::ErrorText(uint32_t rc) {
    switch (rc) {
        case RC_OK:
            return QString();
        case kNotOnline:
            return QObject::tr("没有探测到主控。");
        case kNothingStored:
            return QObject::tr("主控没有保存工程的区域。");
        case RC_AREA_TOO_SMALL:
            return QObject::tr("工程文件太大，主控保存工程的区域放不下。");
        case kNoTempFolder:
            return QObject::tr("临时文件夹不可用。");
        case RC_FILE_NOT_OPENED:
            return QObject::tr("无法读取工程文件。");
        default:
            // The code is padded to eight hex digits, so 0x1F appears as 0x0000001f.
            return QObject::tr("工程传输失败（错误码0x%1）。").arg(rc, 8, 16, QChar('0'));
    }
}

QString CProjectTransfer::TransferFolder() {
    // The user ID in the name gives each user a separate folder under the shared temporary path.
    const QString folder = QDir::tempPath() + "/Fenx-" + QString::number(getuid());
    const QByteArray local = QFile::encodeName(folder);
    // EEXIST is accepted because the folder remains from an earlier run; the checks below then
    // decide whether it can be used.
    if (mkdir(local.constData(), 0700) != 0 && errno != EEXIST) return QString();
    // Another user's folder, or a link planted in its place, is not used.
    struct stat st;
    // lstat does not follow links, so a link fails the S_ISDIR test even when it points to a
    // directory of this user.
    if (lstat(local.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != getuid())
        return QString();
    // The mask 077 selects the group and other permission bits. A folder found with mode 0755
    // leaves 055 and is set to 0700; one that already has 0700 is left alone.
    if ((st.st_mode & 077) != 0 && chmod(local.constData(), 0700) != 0) return QString();
    return folder;
}

uint32_t CProjectTransfer::ReadbackProjectFromCardToFile(const SView& view, int index,
                                                         QString* path) {
    if (!view.ready || !view.logic) return RC_NULL_OUTPUT;
    unsigned int id = 0;
    if (!Target(view.logic, index, id)) return kNotOnline;
    // The name depends only on the index, so reading the same sender again replaces its earlier
    // file: index 0 gives SaveProject_0.zip.
    const QString name = QString("SaveProject_%1.zip").arg(index);
    if (view.logic->IsProcessorV()) return ReadbackFromProcessor(view, id, name, path);
    const SNewSenderCardInfo* record = ZRecord(view, id);
    if (!record) return RC_GENERAL_FAILURE;
    if (record->projectAreaSize == 0) return kNothingStored;
    const QString folder = TransferFolder();
    if (folder.isEmpty()) return kNoTempFolder;
    const QString file = folder + "/" + name;
    if (path) *path = file;
    if (!view.zop) return RC_NO_OBJECT;
    // The count comes from the device: what it asks for is bounded before
    // anything is allocated.
    std::vector<uint8_t> buffer;
    if (!AreaBuffer(record->projectAreaSize, buffer)) return RC_CANNOT_SERVE;
    // The capacity is kept apart because the call may change nDataLen, and the later check needs
    // the original room.
    const uint32_t capacity = uint32_t(buffer.size());
    SZLoadProjectParam param;
    param.pData = buffer.data();
    param.nDataLen = capacity;
    param.nFlashAddr = uint32_t(record->projectAreaStart) * kBlockSize;
    const uint32_t rc = view.zop->ReadProjectFromSender(id, param);
    if (rc != RC_OK) return rc;
    if (param.nDataLen == 0) return kNothingStored;
    if (param.nDataLen > capacity) return RC_BAD_IMAGE;
    return SaveFile(file, buffer.data(), param.nDataLen);
}

uint32_t CProjectTransfer::WriteProjectFromFileToCard(const SView& view, int index, QString path,
                                                      SProgressWatcherEx2* watcher) {
    if (!view.ready || !view.logic) return RC_NULL_OUTPUT;
    unsigned int id = 0;
    if (!Target(view.logic, index, id)) return kNotOnline;
    // A file that cannot be read is refused: an empty image would take the
    // place of the project the device holds.
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly)) return RC_FILE_NOT_OPENED;
    const QByteArray data = in.readAll();
    // readAll can return part of a file when reading breaks off, so the error state is tested as
    // well as the size.
    if (in.error() != QFileDevice::NoError || data.isEmpty()) return RC_FILE_NOT_OPENED;
    // Only the processor branch takes the watcher; the Z branch below does not report to it.
    if (view.logic->IsProcessorV()) return WriteToProcessor(view, id, data, watcher);
    const SNewSenderCardInfo* record = ZRecord(view, id);
    if (!record) return RC_BAD_ARGUMENT;
    // Only the area the device reports is written: around it lie the
    // device's other images (the receiver connection among them).
    if (record->projectAreaSize == 0) return kNothingStored;
    const uint32_t area = uint32_t(record->projectAreaSize) * kBlockSize;
    if (uint64_t(data.size()) + kImageHead > area) return RC_AREA_TOO_SMALL;
    if (!view.zop) return RC_NO_OBJECT;
    SZSaveProjectParam param;
    param.pData = reinterpret_cast<const uint8_t*>(data.constData());
    param.nDataLen = uint32_t(data.size());
    param.nFlashAddr = uint32_t(record->projectAreaStart) * kBlockSize;
    // The Z operation gets the length of the area as well as the length of the data; the processor
    // call has only the data length and the address.
    param.nAreaLen = area;
    return view.zop->SaveProjectToSender(id, param);
}
