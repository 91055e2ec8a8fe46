// Seam coefficient files: the page writes the header and drives the
// per-processor calls; the logic layer appends and reads the blocks.
#include <QCoreApplication>
#include <QDataStream>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <vector>

#include "BlendlineGlobal.h"
#include "ConfigData.h"
#include "CustomMessageBox.h"
#include "CustomProgressbar.h"
#include "IAdvancedBlendlineLogic.h"
#include "ICaliBlendlineLogic.h"
#include "IQuarvelindLabel.h"
#include "IReceiverLogic.h"
#include "ISenderLogic.h"
#include "ImportExportManage.h"
#include "ImportExportPrcSelectDlg.h"
#include "ModuleOperationBlendline.h"
#include "ProjectData.h"
#include "SafeTemporaryFile.h"
#include "Sender.h"

using namespace blendline;

namespace {
constexpr int kNoAutoClose = 0x7FFFFFFF;
constexpr uint32_t kRcNoCards = 0xE083121F;
// ImportSeamCoef chooses its message by some of these codes. kRcCancelled has no message of its
// own, so a cancel stays quiet as long as the error text is empty.
constexpr uint32_t kRcCancelled = 0x80004005;
constexpr uint32_t kRcNotOpened = 0xE083200C;
constexpr uint32_t kRcInvalid = 0xE083200A;
constexpr uint32_t kRcNoData = 0xE0832009;
constexpr uint32_t kRcMixedTypes = 0xE083122A;
// Limits for the bottom and right coordinates themselves, not for the size: a bound from column
// 30000 to 33000 is refused although it spans only 3001 columns.
constexpr int kMaxRows = 16384;
constexpr int kMaxColumns = 32768;
constexpr int kMostProcessors = 255;  // processor indexes 0 to 254
// Export writes these 16 bytes first and ListSeamFileProcessors compares them, so a changed byte
// makes files already exported fail as kRcInvalid.
const unsigned char kFileId[16] = {0xDD, 0x2C, 0x30, 0xC0, 0x61, 0xAF, 0xDA, 0x40,
                                   0x98, 0x67, 0x65, 0x51, 0x49, 0x22, 0x04, 0x81};
const char* kFilter = "SeamCoef(*.seamCoef)";

void Tell(QWidget* parent, const QString& text) {
    CCustomMessageBox::information(parent, text, CMB_Ok, CMB_Ok, kNoAutoClose);
}

// Reads a little-endian integer whatever the host's byte order; fewer than 4 bytes left gives
// false and leaves v as it was. The bytes are widened to unsigned first, so that the top byte is
// not shifted into the sign bit of an int.
bool ReadInt(QIODevice& file, int32_t& v) {
    unsigned char b[4];
    if (file.read(reinterpret_cast<char*>(b), 4) != 4) return false;
    v = int32_t(uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24);
    return true;
}

// Counterpart of ReadInt, lowest byte first: 1 becomes 01 00 00 00. Both must keep the same order
// or the head no longer reads back.
void PutInt(QByteArray& out, int32_t v) {
    const uint32_t u = uint32_t(v);
    for (int i = 0; i < 4; ++i) out.append(char((u >> (8 * i)) & 0xFF));
}

// Detects a processor's cards and asks about every card that may not
// support seam correction; the error text names the processor otherwise.
uint32_t CheckProcessor(int s, const char* noCards, QString& error, QWidget* parent,
                        bool passThrough) {
    const uint32_t rc = g_pReceiverLogic->DetectPortReceiver(s, -1, nullptr);
    // With passThrough, as in import, a detection failure other than kRcNoCards goes back with its
    // own code and no error text. Without it, as in export, any detection failure turns into
    // kRcNoCards with the text.
    if (passThrough && IsFailure(rc) && rc != kRcNoCards) return rc;
    if (IsFailure(rc) || g_pReceiverLogic->GetRcvCount(s, -1) < 1) {
        // The callers only mark noCards for translation and it is looked up here, so both must
        // name the same context. Processors count from 0 in code and from 1 in text.
        error = QCoreApplication::translate("CModuleOperationBlendline", noCards).arg(s + 1);
        return kRcNoCards;
    }
    const int ports = g_pSenderLogic->GetPortCount(s);
    for (int p = 0; p < ports; ++p) {
        const int cards = g_pReceiverLogic->GetRcvCount(s, p);
        for (int k = 0; k < cards; ++k) {
            // Each card in doubt gets its own question. Any answer but Yes ends the check without
            // setting the error text, so the callers stop without a message.
            if (g_pReceiverLogic->IsSupportBlendline(s, p, k)) continue;
            if (CCustomMessageBox::question(
                    parent,
                    QCoreApplication::translate(
                        "CModuleOperationBlendline",
                        "接收卡(主控%1，输出口%2，第%3张)可能不支持修缝，是否继续？")
                        .arg(s + 1)
                        .arg(p + 1)
                        .arg(k + 1),
                    CMB_YesNo, CMB_Cancel) != CMB_Yes)
                return kRcCancelled;
        }
    }
    return 0;
}
}  // namespace

// Indexes 0 and 2, the first named Left and the other unnamed, give Left&主控3.seamCoef: an empty
// name, or a processor that is not found, falls back to its number counted from 1. An empty list
// gives new.seamCoef.
QString CModuleOperationBlendline::SeamFileName(const QList<int>& processors) {
    QStringList names;
    for (int s : processors) {
        CSender* sender = g_pProjectData ? g_pProjectData->GetSender(s) : nullptr;
        const QString name = sender ? sender->GetSenderName() : QString();
        names
            << (name.isEmpty()
                    ? QCoreApplication::translate("CModuleOperationBlendline", "主控%1").arg(s + 1)
                    : name);
    }
    const QString joined = names.join("&");
    return joined.isEmpty() ? QString("new.seamCoef") : joined + ".seamCoef";
}

void CModuleOperationBlendline::ExportSeamCoef(QWidget* parent) {
    if (g_pConfigData && g_pConfigData->IsShowNormalBlendline()) {
        CImportExportManage(parent).ExportAll(parent);
        return;
    }
    if (!g_pSenderLogic || !g_pReceiverLogic || !g_pAdvancedBlendlineLogic) return;
    const int n = g_pSenderLogic->GetSenderCount();
    if (n < 1) {
        Tell(parent, QCoreApplication::translate("CModuleOperationBlendline", "没有探测到主控。"));
        return;
    }
    // One slot for each processor, because the dialog writes the chosen indexes into this array
    // and their number into count.
    std::vector<unsigned int> indexes(size_t(n), 0);
    int count = 0;
    CImportExportPrcSelectDlg dialog(false, indexes.data(), &count, parent);
    if (RunPrcSelect(dialog) != QDialog::Accepted || count < 1) return;
    QList<int> chosen;
    for (int i = 0; i < count && i < n; ++i) chosen << int(indexes[size_t(i)]);
    const QStringList docs = QStandardPaths::standardLocations(QStandardPaths::DocumentsLocation);
    const QString start = (docs.isEmpty() ? QString() : docs.first()) + "/" + SeamFileName(chosen);
    const QString path = RunFileDialog(
        parent, true, QCoreApplication::translate("CModuleOperationBlendline", "导出..."), start,
        kFilter);
    if (path.isEmpty()) return;
    QString error;
    const QVector<int> list = chosen.toVector();
    // The file is read from the cards, which hold the seams as last saved.
    const bool unsaved = g_pCaliBlendlineLogic && g_pCaliBlendlineLogic->IsDataModified();
    const uint32_t rc =
        ExportSeamCoefToFile(QFileInfo(path).filePath(), list.data(), list.size(), error, parent);
    if (IsFailure(rc)) {
        if (!error.isEmpty()) Tell(parent, error);
        return;
    }
    Tell(parent, unsaved
                     ? QCoreApplication::translate("CModuleOperationBlendline",
                                                   "导出成功。尚未“保存系数”的修缝调整不在文件中。")
                     : QCoreApplication::translate("CModuleOperationBlendline", "导出成功。"));
}

// Works in passes: check all processors, check all bounds, write the head, append the blocks,
// commit. The first two passes come before the temporary is created, so their failures touch no
// file. The caller must have tested the logic pointers, which are used here directly. Once the bar
// exists, every way out ends it.
uint32_t CModuleOperationBlendline::ExportSeamCoefToFile(const QString& path, const int* processors,
                                                         int count, QString& error,
                                                         QWidget* parent) {
    if (!processors || count < 1) return kRcCancelled;
    CCustomProgressbar bar(parent);
    bar.setLabelText(QCoreApplication::translate("CModuleOperationBlendline", "导出中..."));
    bar.SetValue(2);
    bar.GetProgressWatcher()->rangeBegin = 5;
    for (int i = 0; i < count; ++i) {
        const uint32_t rc =
            CheckProcessor(processors[i],
                           QT_TRANSLATE_NOOP("CModuleOperationBlendline",
                                             "导出失败，请确认主控%1是否有连接接收卡。"),
                           error, parent, false);
        if (IsFailure(rc)) {
            bar.End();
            return rc;
        }
    }
    // A grid the format cannot hold whole is refused before anything is
    // written, rather than stored under a head that does not match it.
    for (int i = 0; i < count; ++i) {
        const QRect b = g_pSenderLogic->GetSenderBound(processors[i]);
        if (b.left() >= 0 && b.top() >= 0 && b.right() >= b.left() && b.bottom() >= b.top() &&
            (b.bottom() > kMaxRows || b.right() > kMaxColumns)) {
            error = QCoreApplication::translate("CModuleOperationBlendline",
                                                "主控%1的区域过大，不能导出。")
                        .arg(processors[i] + 1);
            bar.End();
            return kRcCancelled;
        }
    }
    // The blocks go to a temporary of this export's own beside the target,
    // which replaces it only when every block was written: a failed export
    // keeps an older file, and two exports never write into one temporary.
    CSafeTemporaryFile temporary(path);
    const QString part = temporary.Path();
    {
        // The scope closes the file before SaveSenderSeamCoefToFile is given the same path, and
        // the flush brings out a write error before any coefficient is read from a card.
        QFile file(part);
        if (!temporary.IsValid() || !file.open(QIODevice::ReadWrite | QIODevice::Truncate)) {
            bar.End();
            return kRcNotOpened;
        }
        // The head is 24 bytes, 16 of id plus two integers, and ListSeamFileProcessors expects the
        // first block at that offset.
        QByteArray head(reinterpret_cast<const char*>(kFileId), 16);
        PutInt(head, 1);
        PutInt(head, count);
        if (file.write(head) != head.size() || !file.flush()) {
            bar.End();
            return kRcNotOpened;
        }
    }
    uint32_t rc = 0;
    for (int i = 0; i < count; ++i) {
        const int s = processors[i];
        const QRect b = g_pSenderLogic->GetSenderBound(s);
        // An empty or negative bound has no grid to store and gets no block. A file left with the
        // head alone imports as kRcNoData.
        if (b.left() < 0 || b.top() < 0 || b.right() < b.left() || b.bottom() < b.top()) continue;
        // Bounds are inclusive: top 0 and bottom 1079 give 1080 rows. Cells that the card read
        // leaves untouched are saved as 1.0.
        const int rows = qMin(b.bottom(), kMaxRows) - b.top() + 1;
        const int columns = qMin(b.right(), kMaxColumns) - b.left() + 1;
        std::vector<float> grid(size_t(rows) * size_t(columns), 1.0f);
        // The first 5 percent belong to the checks and the rest is shared out. Multiplying before
        // dividing lets the last share end at 100: three processors get 5 to 36, 36 to 68 and 68
        // to 100.
        bar.SetRange(5 + 95 * i / count, 5 + 95 * (i + 1) / count);
        const int size = int(grid.size());
        rc = g_pAdvancedBlendlineLogic->ReadSeamCoefFromRcvBySender(s, grid.data(), size, error,
                                                                    &bar);
        // A failed read must not reach the file, or the starting values would be stored as if they
        // came from the cards.
        if (!IsFailure(rc))
            rc = g_pAdvancedBlendlineLogic->SaveSenderSeamCoefToFile(part, s, grid.data(), size,
                                                                     nullptr);
        if (IsFailure(rc)) {
            bar.End();
            return rc;
        }
    }
    // The rename replaces the target at once: it is never gone meanwhile.
    if (!temporary.Commit()) rc = kRcNotOpened;
    bar.End();
    return rc;
}

void CModuleOperationBlendline::ImportSeamCoef(QWidget* parent) {
    if (g_pConfigData && g_pConfigData->IsShowNormalBlendline()) {
        if (!IsFailure(CImportExportManage(parent).ImportAll(0, parent)) && g_pCaliBlendlineLogic)
            g_pCaliBlendlineLogic->ResetAllData();
        HostRefresh(0xFFFFFFFF);
        return;
    }
    if (!g_pSenderLogic || !g_pReceiverLogic || !g_pAdvancedBlendlineLogic ||
        !g_pCaliBlendlineLogic)
        return;
    if (!g_pReceiverLogic->GetBlendlineEnable()) {
        Tell(parent, QCoreApplication::translate("CModuleOperationBlendline", "请先开启修缝。"));
        return;
    }
    // Editing state is reset before a file is chosen, which is why the refresh at the end also
    // runs when the file dialog is cancelled.
    g_pCaliBlendlineLogic->ResetAllData();
    g_pCaliBlendlineLogic->SetLineSection(false);
    const QString path = RunFileDialog(
        parent, false, QCoreApplication::translate("CModuleOperationBlendline", "导入..."),
        QString(), kFilter);
    if (!path.isEmpty()) {
        QString error;
        const uint32_t rc = ImportSeamCoefFromFile(path, error, parent);
        // Known codes get fixed messages first, and the text filled in further down is the
        // fallback. A cancelled question has neither and stays quiet.
        if (!IsFailure(rc))
            Tell(parent, QCoreApplication::translate("CModuleOperationBlendline", "导入成功。"));
        else if (rc == kRcInvalid)
            Tell(parent, QCoreApplication::translate("CModuleOperationBlendline", "无效文件。"));
        else if (rc == kRcMixedTypes)
            Tell(parent, QCoreApplication::translate("CModuleOperationBlendline",
                                                     "不支持不同类型的主控级联。"));
        else if (rc == kRcNoData)
            Tell(parent,
                 QCoreApplication::translate("CModuleOperationBlendline", "文件没有主控数据。"));
        else if (!error.isEmpty())
            Tell(parent, error);
    }
    HostRefresh(0xFFFFFFFF);
}

// Walks from block to block: after the head, each block is six integers and width times height
// cells of 4 bytes. A 1920 x 1080 block at 24 takes 24 + 8294400 bytes, so the next one starts at
// 8294448. On failure out may already hold some indexes, so callers must look at the result first.
uint32_t CModuleOperationBlendline::ListSeamFileProcessors(QIODevice& file, int processorCount,
                                                           QList<int>& out) {
    out.clear();
    const qint64 size = file.size();
    if (!file.seek(0)) return kRcInvalid;
    const QByteArray id = file.read(16);
    int32_t version = 0, count = 0;
    if (id.size() != 16 || memcmp(id.constData(), kFileId, 16) != 0 || !ReadInt(file, version) ||
        version != 1 || !ReadInt(file, count) || count < 1)
        return kRcInvalid;
    qint64 at = 24;
    while (at < size) {
        int32_t head[6];
        if (!file.seek(at)) return kRcInvalid;
        for (int32_t& v : head)
            if (!ReadInt(file, v)) return kRcInvalid;
        const qint64 w = head[4], h = head[5];
        if (head[0] < 0 || head[0] >= processorCount || w < 1 || h < 1) return kRcInvalid;
        // Sizes in 64 bits (w * h stays below 2^62): a block must end
        // inside the file.
        const qint64 room = size - at - 24;
        if (room < 0 || w * h > room / 4) return kRcInvalid;
        // Blocks beyond the head's count are still checked but not listed, and a processor with
        // two blocks can be listed twice.
        if (out.size() < count) out << head[0];
        at += 24 + w * h * 4;
    }
    return 0;
}

uint32_t CModuleOperationBlendline::ImportSeamCoefFromFile(const QString& path, QString& error,
                                                           QWidget* parent) {
    QList<int> found;
    {
        // The scope closes the file before ReadCoefFromFileToRcv is given its path.
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) return kRcNotOpened;
        // Any index the format holds is offered: a block of a processor this
        // project lacks is shown offline and cannot be chosen, and the
        // other blocks stay usable.
        const uint32_t rc = ListSeamFileProcessors(file, kMostProcessors, found);
        if (IsFailure(rc)) return rc;
    }
    // A head without any block counts as valid in ListSeamFileProcessors and is told apart only
    // here.
    if (found.isEmpty()) return kRcNoData;
    std::vector<unsigned int> indexes;
    for (int s : found) indexes.push_back(unsigned(s));
    int count = found.size();
    CImportExportPrcSelectDlg dialog(true, indexes.data(), &count, parent);
    if (RunPrcSelect(dialog) != QDialog::Accepted || count < 1) return kRcCancelled;
    QVector<int> chosen;
    for (int i = 0; i < count && i < int(indexes.size()); ++i) chosen << int(indexes[size_t(i)]);
    // All chosen processors are checked before ReadCoefFromFileToRcv starts, so a failure or a
    // cancel at the last one still ends the import with no coefficient sent.
    for (int s : chosen) {
        const uint32_t rc =
            CheckProcessor(s,
                           QT_TRANSLATE_NOOP("CModuleOperationBlendline",
                                             "导入失败，请确认主控%1是否有连接接收卡。"),
                           error, parent, true);
        if (IsFailure(rc)) return rc;
    }
    CCustomProgressbar bar(parent);
    bar.setRange(0, 100);
    bar.setLabelText(QCoreApplication::translate("CModuleOperationBlendline", "导入中..."));
    const uint32_t rc = g_pAdvancedBlendlineLogic->ReadCoefFromFileToRcv(
        path, chosen.data(), chosen.size(), error, &bar);
    bar.End();
    return rc;
}
