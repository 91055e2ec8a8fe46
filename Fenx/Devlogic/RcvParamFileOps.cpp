/*
 * Carries out single operations on receiving-card parameter files and keeps no state between
 * calls. Most methods load the path into a CRcvParamMgt of their own, pass one question or change
 * to it and return its answer. Two paths involve cards: a read-back turns a card's image into a
 * file, and a save sends a file's parameters to cards, or in demo mode to the demo store. Methods
 * that write a loaded model back first check that it was loaded without error.
 */
#include "RcvParamFileOps.h"

#include <algorithm>
#include <vector>

#include "DemoReceiverData.h"
#include "DevlogicGlobal.h"
#include "HwReceiverInfo.h"
#include "IReceiverOP.h"
#include "LockedSaveFile.h"
#include "ProjectData.h"
#include "ReceiverLogicDemo.h"
#include "RcvParamMgt.h"
#include "ResultCode.h"
#include "RuntimeData.h"
#include "SaveConfirmation.h"

namespace {

bool IsDemoMode() {
    return g_pProjectData && g_pProjectData->GetDemoModeEnable();
}

uint32_t SenderID(int index) {
    // Without runtime data the index itself serves as the device ID.
    return g_pRuntimeData ? g_pRuntimeData->GetSenderIDbyIndex(index, false) : uint32_t(index);
}

// The demo cards keep the image they were sent, as a real card keeps its
// parameters. Sender -1 and port -1 or 0xFFFF address all of them; no list,
// or the list {-1} (or {0xFFFF}), every card of the port.
uint32_t SaveBasicParamToDemoRcv(CRcvParamMgt& mgt, int sender, int port, const int* receivers,
                                 int count) {
    CDemoReceiverData* store = rcvdemo::Store();
    // The image is empty when the model could not be serialised; the demo cards then keep what
    // they had.
    const QByteArray image = mgt.Image();
    if (!store || image.isEmpty()) return RC_GENERAL_FAILURE;
    // Every spelling of "all ports" becomes -1: port -1 matches the first mask, and 0x01FF matches
    // through its low byte 0xFF. Port 3 matches neither and stays 3.
    const int p = (port & 0xFFFF) == 0xFFFF || (port & 0xFF) == 0xFF ? -1 : port;
    const bool whole =
        !receivers || count <= 0 || (count == 1 && (receivers[0] == -1 || receivers[0] == 0xFFFF));
    if (whole) {
        store->SetBasicParams(sender, p, -1, image);
        return RC_OK;
    }
    // Negative entries in a longer list are skipped, so {2, -1, 5} stores the image for cards 2
    // and 5 only.
    for (int i = 0; i < count; ++i)
        if (receivers[i] >= 0) store->SetBasicParams(sender, p, receivers[i], image);
    return RC_OK;
}

}  // namespace

uint32_t CRcvParamFileOps::ReadRcvParamToFile(IReceiverOP* op, uint32_t senderID, int sender,
                                              int port, unsigned short receiver, QString path) {
    if (!op) return RC_BAD_ARGUMENT;
    // A read-back needs exactly one card, so the values that address all senders, ports or
    // receivers are refused before the file is opened.
    if (sender == -1 || port == -1 || receiver == 0xFFFF) return RC_GENERAL_FAILURE;
    // The image goes to a temporary beside the file, which replaces the
    // file only once a whole image was read.
    CLockedSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return RC_GENERAL_FAILURE;
    std::vector<unsigned char> buffer(kReadbackSize, 0);
    // length starts as the room in the buffer, and the call reports the size of the image through
    // the pointer to it. It has to stay alive until the checks below.
    uint32_t length = kReadbackSize;
    SRcvParamInfo info;
    info.pBuffer = buffer.data();
    info.pLength = &length;
    const uint32_t rc = uint32_t(op->ReadbackRcvBasicParam(senderID, port, receiver, info));
    if (rc != RC_OK) {
        file.cancelWriting();
        return rc;
    }
    // A length past the buffer or no image at all is not an image.
    if (length == 0 || length > kReadbackSize) {
        file.cancelWriting();
        return RC_BAD_IMAGE;
    }
    // The file is replaced by commit only, and commit is reached only after all length bytes were
    // written.
    if (file.write(reinterpret_cast<const char*>(buffer.data()), qint64(length)) !=
            qint64(length) ||
        !file.commit())
        return RC_FILE_NOT_OPENED;
    return RC_OK;
}

SHwCabinetInfo CRcvParamFileOps::GetCabinetInfo(QString path) {
    return CRcvParamMgt(path).GetCabinetInfo();
}

uint32_t CRcvParamFileOps::SaveBasicParamToRcv(QString path, float gamma, ICustomProgressbar* bar,
                                               int sender, int port, int* receivers, int count,
                                               int* silent) {
    // Set before any return, so that a caller reading silent after an early failure finds no
    // sender named.
    if (silent) *silent = -1;
    CRcvParamMgt mgt(path);
    // A file that cannot be read has no parameters to send.
    if (mgt.IsError()) return RC_GENERAL_FAILURE;
    // A gamma of 0 or less keeps the one in the file. SetGamma also refuses when the file uses a
    // custom table, and the save then goes on with that table. The change affects only the model
    // in memory, not the file at path.
    if (gamma > 0.0f) mgt.SetGamma(gamma);
    if (IsDemoMode()) return SaveBasicParamToDemoRcv(mgt, sender, port, receivers, count);
    // The version becomes part of the model, so it has to be set before the save. One card is
    // asked only when sender, port and list are all given: sender 0, port 1, list {4} takes the
    // version of card 4. Any wider address passes -1, which takes the first known card. The save
    // proceeds even when no version could be found.
    if (mgt.IsSC6618MultiChip()) {
        if (receivers && count > 0 && sender != -1 && port != -1)
            mgt.SetIPVersion(sender, port, receivers[0]);
        else
            mgt.SetIPVersion(sender, port, -1);
    }
    // The save takes the device ID while the confirmation below takes the sender index, so the two
    // must not be exchanged. A failed save returns its own code without asking the senders.
    const uint32_t rc =
        mgt.SaveBasicParamToRcv(false, bar, 3, SenderID(sender), port, receivers, count);
    // The cards do not answer the writes: the save counts once the sender
    // still answers after them.
    return rc == RC_OK ? ConfirmSendersAnswer(sender, silent) : rc;
}

uint32_t CRcvParamFileOps::IsCustomGamma(QString path, bool* out) {
    // The temporary object lives until the return statement ends, and the answer has been copied
    // through out by then. The other one-line queries rely on the same.
    return CRcvParamMgt(path).IsCustomGamma(out);
}

uint32_t CRcvParamFileOps::SetRcvParamGammaToFile(QString path, float gamma) {
    return CRcvParamMgt(path).SetGamma(gamma);
}

uint32_t CRcvParamFileOps::GetRcvParamGammaFromFile(QString path, float* out) {
    return CRcvParamMgt(path).GetGamma(out);
}

bool CRcvParamFileOps::IsRcvsInCabinet(QString path) {
    return CRcvParamMgt(path).IsRcvsInCabinet();
}

uint32_t CRcvParamFileOps::MakeRcvsInCabinetBpFile(QString path, SHwRcvInCabinetInfo& info) {
    CRcvParamMgt mgt(path);
    // Saving what could not be read would put an empty parameter set in
    // place of the file.
    if (mgt.IsError()) return RC_GENERAL_FAILURE;
    // The block takes columns x rows positions; a shorter list is padded.
    const size_t n =
        std::min<size_t>(size_t(info.columns) * info.rows, size_t(CRcvParamMgt::kMaxRcvsInCabinet));
    // The array has the full block size whatever the grid, because the model may take the whole
    // block. A 4 x 3 grid with a list of 10 gives n = 12: ten values are copied and the last two
    // positions stay 0.
    std::vector<uint8_t> positions(CRcvParamMgt::kMaxRcvsInCabinet, 0);
    std::copy_n(info.positions.begin(), std::min(n, info.positions.size()), positions.begin());
    mgt.MakeRcvsInCabinetBpFile(info.name, info.md5, info.fixedDirection, info.columns, info.rows,
                                positions.data(), info.weight, info.power, info.voltageMin,
                                info.voltageMax);
    // The whole model is written back to the same path, so everything outside the cabinet group is
    // kept as loaded.
    return mgt.SaveRcvParamToFile(path);
}

uint32_t CRcvParamFileOps::GetRcvsInCabinetBpFile(QString path, SHwRcvInCabinetInfo& info) {
    CRcvParamMgt mgt(path);
    uint8_t positions[CRcvParamMgt::kMaxRcvsInCabinet] = {};
    mgt.GetRcvsInCabinetBpFile(info.name, info.md5, info.fixedDirection, info.columns, info.rows,
                               positions, info.weight, info.power, info.voltageMin,
                               info.voltageMax);
    // columns and rows are filled by the call above, so n can only be worked out after it. The
    // limit keeps the copy inside the local array when the file claims a larger grid.
    const size_t n =
        std::min<size_t>(size_t(info.columns) * info.rows, size_t(CRcvParamMgt::kMaxRcvsInCabinet));
    info.positions.assign(positions, positions + n);
    return RC_OK;
}

uint32_t CRcvParamFileOps::GetTileSizeFromRcvParamFile(QString path, int& width, int& height) {
    CRcvParamMgt mgt(path);
    // On failure width and height keep the caller's values.
    if (mgt.IsError()) return RC_GENERAL_FAILURE;
    const SHwCabinetInfo info = mgt.GetCabinetInfo();
    width = info.width;
    height = info.height;
    return RC_OK;
}

uint32_t CRcvParamFileOps::Get8bitGammaTable(QString path, unsigned char* table) {
    // table must have room for kGamma8Size bytes; a null table gives RC_NULL_OUTPUT.
    return CRcvParamMgt(path).Get8bitGammaTable(table);
}

uint32_t CRcvParamFileOps::IsUseSeparateGamma(QString path, bool* out) {
    return CRcvParamMgt(path).IsUseSeparateGamma(out);
}

uint32_t CRcvParamFileOps::GetGammaControl(QString path, int channel, unsigned char* control,
                                           float* first, float* second) {
    return CRcvParamMgt(path).GetGammaControl(channel, control, first, second);
}

uint32_t CRcvParamFileOps::GetMaxGammaTableValue(QString path, unsigned int* out) {
    return CRcvParamMgt(path).GetMaxGammaTableValue(out);
}

uint32_t CRcvParamFileOps::GetGrayLevel(QString path, int* out) {
    return CRcvParamMgt(path).GetGrayLevel(out);
}

uint32_t CRcvParamFileOps::IsSupportNormalScanMethod(QString path, bool* out) {
    return CRcvParamMgt(path).IsSupportNormalScanMethod(out);
}

uint32_t CRcvParamFileOps::IsNormalScanMethod(QString path, bool* out) {
    return CRcvParamMgt(path).IsNormalScanMethod(out);
}

uint32_t CRcvParamFileOps::GetShowGrayLevel(QString path, int* out, int mode) {
    return CRcvParamMgt(path).GetShowGrayLevel(out, mode);
}

uint32_t CRcvParamFileOps::SaveGammaInfoToFile(QString path, QString savePath,
                                               SHwRcvParamGammaInfo& info) {
    CRcvParamMgt mgt(path);
    if (mgt.IsError()) return RC_GENERAL_FAILURE;
    mgt.SetUseModifiedGama(info.bUseModifiedGamma);
    // The flag is turned round: one gamma for all channels means no separate gamma.
    mgt.SetUseSeparateGamma(!info.bOneGammaForAll);
    // A channel lacking either of its two lists is passed over and keeps the control points loaded
    // from the file.
    for (int channel = 0; channel < 4; ++channel)
        if (info.first[channel] && info.second[channel])
            mgt.SetGammaControl(channel, info.control[channel], info.first[channel],
                                info.second[channel]);
    // Without a table the edited one from the file stays. A table given here takes effect as the
    // gamma in use only together with bUseModifiedGamma.
    if (info.table8bit) mgt.Set8bitGammaTalbe(info.table8bit);
    // An empty savePath writes the result over the source file; otherwise the source stays as it
    // was.
    return mgt.SaveRcvParamToFile(savePath.isEmpty() ? path : savePath);
}
