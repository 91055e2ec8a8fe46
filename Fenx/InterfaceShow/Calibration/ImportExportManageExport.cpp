// Coefficient exports of the calibration page: the whole set, a rectangle,
// and one file per receiving card into a numbered folder.
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "CalibrationDefine.h"
#include "CalibrationGlobal.h"
#include "CustomMessageBox.h"
#include "CustomProgressbar.h"
#include "ICaliBlendlineLogic.h"
#include "IReceiverLogic.h"
#include "RuntimeData.h"
#include "ISenderLogic.h"
#include "ImportExportManage.h"
#include "ProjectData.h"
#include "RegionSelectDlg.h"
#include "SafeTemporaryFile.h"
#include "Sender.h"

using namespace calibration;

namespace {
constexpr int kNoAutoClose = 0x7FFFFFFF;
constexpr int kMaxNamedCards = 20;  // as many as a message box shows readably
int s_exportTimes = 0;

void EndExportBar(CCustomProgressbar*& bar) {
    if (!bar) return;
    bar->End();
    delete bar;
    bar = nullptr;
}

QString Desktop() {
    return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
}

// The answer of a save dialog: its suffix, or the chosen filter's when the
// name has none (the path then gets it too).
// What an export to path says: a file made read-only was refused, and the
// user is told which and why rather than only that it failed.
QString ExportOutcome(long result, const QString& path) {
    if (result == CImportExportManage::kOk)
        return QCoreApplication::translate("CImportExportManage", "导出成功。");
    const QString readOnly = ReadOnlySaveTarget(path);
    if (!readOnly.isEmpty())
        return QCoreApplication::translate(
                   "CImportExportManage",
                   "校正系数文件“%1”是只读的，未导出。请导出到其他文件，或先取消它的只读属性。")
            .arg(readOnly);
    return QCoreApplication::translate("CImportExportManage", "导出失败。");
}

void TakeAnswer(const QString& answer, const QString& filter, QString& path, QString& suffix) {
    const QFileInfo info(answer);
    suffix = info.suffix();
    path = info.filePath();
    if (!suffix.isEmpty()) return;
    suffix = QFileInfo(answer + filter).suffix();
    path = path + "." + suffix;
}
}  // namespace

int CImportExportManage::ExportTimes() {
    return s_exportTimes;
}

long CImportExportManage::ExportAll(QWidget* parent) {
    ICaliBlendlineLogic* cali = g_pCaliBlendlineLogic;
    if (!cali) return kFailed;
    const bool chroma = cali->GetChroma();
    const bool floats = cali->GetSupportOldExport(cali->GetScreenWidth(), cali->GetScreenHeight());
    const QString n = chroma ? "9" : "3";
    const QString filter =
        floats ? QString("*.%1wCoef;;*.%1fCoef").arg(n) : QString("*.%1wCoef").arg(n);
    QString selected;
    const QString answer =
        RunSaveFile(parent, QCoreApplication::translate("CImportExportManage", "导出..."),
                    Desktop() + "/new." + n + "wCoef", filter, &selected);
    if (answer.isEmpty()) return kFailed;
    QString path;
    QString suffix;
    TakeAnswer(answer, selected, path, suffix);
    if (suffix != n + "wCoef" && suffix != n + "fCoef" && suffix != n + "BCoef") {
        Inform(QCoreApplication::translate("CImportExportManage", "请选择正确的文件格式。"));
        return kBadKind;
    }
    // Packing the whole set takes a good part of a second on a large screen.
    CCustomProgressbar* bar = nullptr;
    const long result = RunOffGui(
        [&]() -> long {
            if (suffix == n + "wCoef") return long(cali->ExportFile(path, suffix, false));
            if (suffix == n + "fCoef")
                return long(chroma ? cali->CompressTo9FloatsCoefFile(path)
                                   : cali->CompressTo3FloatsCoefFile(path));
            return long(chroma ? cali->CompressTo9BytesCoefFile(path, nullptr)
                               : cali->CompressTo3BytesCoefFile(path, nullptr));
        },
        QCoreApplication::translate("CImportExportManage", "导出..."), parent, bar);
    EndExportBar(bar);
    Inform(ExportOutcome(result, path));
    return result;
}

long CImportExportManage::ExportArea() {
    CRegionSelectDlg dlg(false, true, nullptr, false);
    if (dlg.exec() != QDialog::Accepted) return kFailed;
    const QRect typed = dlg.GetSelectRegion();
    if (typed.right() < typed.left() || typed.bottom() < typed.top()) return kFailed;
    QRect rect(QPoint(typed.left() - 1, typed.top() - 1),
               QPoint(typed.right() - 1, typed.bottom() - 1));
    return ExportByRegion(rect);
}

long CImportExportManage::ExportSelectedRegion() {
    if (!g_pCaliBlendlineLogic) return kFailed;
    QRect rect = g_pCaliBlendlineLogic->GetRectSel();
    if (rect.right() < rect.left() || rect.bottom() < rect.top()) return kFailed;
    return ExportByRegion(rect);
}

long CImportExportManage::ExportByRegion(QRect& rect) {
    ICaliBlendlineLogic* cali = g_pCaliBlendlineLogic;
    if (!cali) return kFailed;
    const bool chroma = cali->GetChroma();
    const int width = rect.right() - rect.left() + 1;
    const int height = rect.bottom() - rect.top() + 1;
    const bool floats = cali->GetSupportOldExport(width, height);
    const QString n = chroma ? "9" : "3";
    const QString filter =
        floats ? QString("*.%1wCoef;;*.%1fCoef").arg(n) : QString("*.%1wCoef").arg(n);
    const QString name =
        QString("(%1,%2,%3,%4)").arg(rect.left() + 1).arg(rect.top() + 1).arg(width).arg(height) +
        "." + n + "wCoef";
    QString selected;
    const QString answer =
        RunSaveFile(m_pParent, QCoreApplication::translate("CImportExportManage", "导出..."),
                    Desktop() + "/" + name, filter, &selected);
    if (answer.isEmpty()) return kCancelled;
    QString path;
    QString suffix;
    TakeAnswer(answer, selected, path, suffix);
    if (suffix != n + "wCoef" && suffix != n + "fCoef" && suffix != n + "BCoef") {
        Inform(QCoreApplication::translate("CImportExportManage", "请选择正确的文件格式。"));
        return kBadKind;
    }
    CCustomProgressbar* bar = nullptr;
    const long result = RunOffGui(
        [&]() -> long {
            if (suffix == n + "wCoef") return long(cali->ExportFileArea(path, suffix, rect, true));
            if (suffix == n + "fCoef")
                return long(chroma ? cali->CompressTo9FloatsCoefFileByRegion(path, rect)
                                   : cali->CompressTo3FloatsCoefFileByRegion(path, rect));
            return long(chroma ? cali->CompressTo9BytesCoefFileByRegion(path, rect, 2)
                               : cali->CompressTo3BytesCoefFileByRegion(path, rect, 2));
        },
        QCoreApplication::translate("CImportExportManage", "导出..."), m_pParent, bar);
    EndExportBar(bar);
    Inform(ExportOutcome(result, path));
    return result;
}

bool CImportExportManage::RcvArea(int sender, int port, int receiver, QRect& area) {
    CSender* s = g_pProjectData ? g_pProjectData->GetSender(sender) : nullptr;
    if (!s || !g_pSenderLogic || !g_pReceiverLogic) return false;
    const QSize offset = CRuntimeData::PageOffset(g_pRuntimeData, enCalibrationDlg, s);
    const QPoint portOffset = g_pSenderLogic->GetPortOffset(sender, port);
    const QRect control = g_pReceiverLogic->GetRcvControlArea(sender, port, receiver);
    area =
        QRect(offset.width() + portOffset.x() + control.left(),
              offset.height() + portOffset.y() + control.top(), control.width(), control.height());
    return area.width() > 0 && area.height() > 0 && area.left() >= 0 && area.top() >= 0;
}

long CImportExportManage::ExportRcv(const QString& kind, QWidget* parent) {
    ICaliBlendlineLogic* cali = g_pCaliBlendlineLogic;
    if (!cali || !g_pProjectData || !g_pSenderLogic || !g_pReceiverLogic) return kFailed;
    const bool chroma = cali->GetChroma();
    const int s = g_pProjectData->GetCurSenderIndex();
    if (s < 0 || !g_pSenderLogic->IsSenderOnline(s)) {
        Inform(QCoreApplication::translate("CImportExportManage", "没有探测到选择的主控。"));
        return kSenderOffline;
    }
    if (g_pReceiverLogic->GetRcvCount(s, -1) < 1) {
        Inform(QCoreApplication::translate("CImportExportManage", "没有探测到接收卡，不能导入。"));
        return kFailed;
    }
    QString folder = RunExistingFolder(
        m_pParent, QCoreApplication::translate("CImportExportManage", "导出..."), Desktop());
    if (folder.isEmpty()) return kFailed;
    if (folder.startsWith('/')) folder.remove(0, 1);
    if (!folder.endsWith('/')) folder += '/';
    folder.prepend('/');
    ++s_exportTimes;
    const QString name = QString("Processor-%1").arg(s_exportTimes);
    const QString target = folder + name + "/";
    // Nothing written is a failure, except when the engineer keeps the
    // existing folder.
    auto failed = [this]() {
        Inform(QCoreApplication::translate("CImportExportManage", "导出失败。"));
        return kFailed;
    };
    const QString n = chroma ? "9" : "3";
    const bool words = kind == n + "wCoef";
    // Checked before an existing export is removed: a kind this export does
    // not write, or a folder it cannot write in, would leave neither.
    const QFileInfo place(folder);
    if ((!words && kind != n + "fCoef") || !place.isDir() || !place.isWritable()) return failed();
    QDir dir(target);
    const QFileInfo existing(folder + name);
    if (!existing.exists() && !existing.isSymLink()) {
        if (!QDir().mkpath(target)) return failed();
    } else {
        if (CCustomMessageBox::information(
                nullptr,
                QCoreApplication::translate("CImportExportManage", "存在同名文件夹%1 是否覆盖")
                    .arg(name),
                CMB_Yes | CMB_No, StandardButton(1), kNoAutoClose) != CMB_Yes)
            return kOk;
        // A link in the folder's place goes, never the files it leads to.
        const bool gone = existing.isSymLink() || !existing.isDir() ? QFile::remove(folder + name)
                                                                    : dir.removeRecursively();
        if (!gone || !QDir().mkpath(target)) return failed();
    }
    if (!g_pProjectData->GetSender(s)) return kFailed;
    CCustomProgressbar bar(parent, false);
    bar.setLabelText(QCoreApplication::translate("CImportExportManage", "导出..."));
    bar.SetValue(2);
    const int count = g_pReceiverLogic->GetRcvCount(-1, -1);
    long result = kOk;
    int written = 0;
    for (int i = 0; i < count && result == kOk; ++i) {
        int sender = -1;
        int port = -1;
        int receiver = -1;
        if (!g_pReceiverLogic->GetRcvPosition(i, sender, port, receiver) || sender != s) continue;
        QRect area;
        if (!RcvArea(sender, port, receiver, area)) continue;
        const QString path =
            QString("%1%2-%3.%4").arg(target).arg(port + 1).arg(receiver + 1).arg(kind);
        if (words) {
            result = long(cali->ExportToFile(path, area));
        } else {
            result = long(chroma ? cali->CompressTo9FloatsCoefFileByRegion(path, area)
                                 : cali->CompressTo3FloatsCoefFileByRegion(path, area));
        }
        if (result == kOk) ++written;
        bar.SetValue(100 * i / count);
    }
    bar.End();
    if (result == kOk && written == 0) return failed();
    Inform(result == kOk ? QCoreApplication::translate("CImportExportManage", "导出成功。")
                         : QCoreApplication::translate("CImportExportManage", "导出失败。"));
    return result;
}

long CImportExportManage::DoImportRcv(EnImportStyle, QList<SCardInfo>* failed,
                                      QList<SCardInfo>* succeeded) {
    if (!failed || !succeeded) return kFailed;
    ICaliBlendlineLogic* cali = g_pCaliBlendlineLogic;
    if (!cali || !g_pProjectData || !g_pSenderLogic || !g_pReceiverLogic) return kFailed;
    const int s = g_pProjectData->GetCurSenderIndex();
    if (g_pSenderLogic->GetSenderCount() <= 0 || s < 0 || !g_pSenderLogic->IsSenderOnline(s))
        return kSenderOffline;
    if (g_pReceiverLogic->GetRcvCount(s, -1) < 1) return kNoReceiver;
    QString folder = RunExistingFolder(
        m_pParent, QCoreApplication::translate("CImportExportManage", "导入..."), Desktop());
    if (folder.isEmpty()) return kCancelled;
    if (!folder.endsWith('/')) folder += '/';
    const int count = g_pReceiverLogic->GetRcvCount(-1, -1);
    for (int i = 0; i < count; ++i) {
        int sender = -1;
        int port = -1;
        int receiver = -1;
        if (!g_pReceiverLogic->GetRcvPosition(i, sender, port, receiver) || sender != s) continue;
        const QString file = FindImportRcvFile(port, receiver, folder);
        if (file.isEmpty()) continue;
        const SCardInfo card{sender, port, receiver};
        if (ImportOneRcv(sender, port, receiver, enImportDefault, file) != kOk) {
            failed->append(card);
            continue;
        }
        succeeded->append(card);
        cali->AddModifiedRcv(CaliCardKey(sender, port, receiver));
    }
    const int w = cali->GetScrnWidth();
    const int h = cali->GetScrnHeight();
    if (w > 0 && h > 0) {
        QRect all(1, 1, w, h);
        cali->UpdateColorDatas(all);
    }
    return kOk;
}

long CImportExportManage::ImportRcv(EnImportStyle style) {
    QList<SCardInfo> failed;
    QList<SCardInfo> succeeded;
    const long result = DoImportRcv(style, &failed, &succeeded);
    if (result == kCancelled) return result;
    if (result != kOk) {
        if (!failed.isEmpty() || (result != kNoReceiver && result != kSenderOffline)) {
            Inform(QCoreApplication::translate("CImportExportManage", "导入失败。"));
        } else {
            Inform(
                result == kNoReceiver
                    ? QCoreApplication::translate("CImportExportManage",
                                                  "没有探测到接收卡，不能导入。")
                    : QCoreApplication::translate("CImportExportManage", "没有探测到选择的主控。"));
        }
        return kOk;
    }
    if (!succeeded.isEmpty() && !failed.isEmpty()) {
        // The cards that kept their old coefficients are named, by port and
        // card as their files are: a partial import is no plain success.
        QStringList names;
        for (const SCardInfo& c : failed) {
            if (names.size() == kMaxNamedCards) {
                names << "...";
                break;
            }
            names << QString("%1-%2").arg(c.port + 1).arg(c.receiver + 1);
        }
        Inform(QCoreApplication::translate("CImportExportManage",
                                           "接收卡%1导入失败，其余接收卡导入成功。")
                   .arg(names.join(", ")));
    } else if (!succeeded.isEmpty()) {
        Inform(QCoreApplication::translate("CImportExportManage", "导入成功。"));
    } else if (!failed.isEmpty()) {
        Inform(QCoreApplication::translate("CImportExportManage", "导入失败。"));
    } else {
        Inform(QCoreApplication::translate("CImportExportManage", "没有找到可用的校正系数文件。"));
    }
    return kOk;
}

QString CImportExportManage::FindImportRcvFile(int port, int receiver, const QString& folder) {
    const QString name = QString("%1-%2").arg(port + 1).arg(receiver + 1);
    const QFileInfoList entries = QDir(folder).entryInfoList(
        QDir::Dirs | QDir::Files | QDir::NoSymLinks | QDir::Hidden | QDir::NoDotAndDotDot,
        QDir::Name);
    for (const QFileInfo& e : entries) {
        if (!e.isDir() && e.completeBaseName() == name) return e.filePath();
    }
    return QString();
}

long CImportExportManage::ImportOneRcv(int sender, int port, int receiver, EnImportStyle,
                                       const QString& file) {
    if (file.isEmpty() || !g_pCaliBlendlineLogic || !g_pProjectData) return kFailed;
    if (!g_pProjectData->GetSender(sender)) return kFailed;
    QRect area;
    if (!RcvArea(sender, port, receiver, area)) return kFailed;
    bool mismatch = false;
    const QFileInfo info(file);
    const long r = ImportIntoRect(file, info.suffix(), area, true, 0, nullptr, mismatch);
    return r == kOk ? kOk : kFailed;
}
