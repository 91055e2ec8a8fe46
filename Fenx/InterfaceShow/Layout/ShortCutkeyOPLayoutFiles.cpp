// Saving the cabinet layout of a sender or of one output port to a file and
// reading one back: the file dialogs, the question about locked ports, the
// undo step and the refresh. The files themselves are the project's.
#include <QCoreApplication>
#include <QFileInfo>
#include <QStandardPaths>

#include "CustomMessageBox.h"
#include "IQuarvelindLabel.h"
#include "LayoutGlobal.h"
#include "Port.h"
#include "ProjectData.h"
#include "ProjectUndoRedo.h"
#include "RuntimeData.h"
#include "SafeTemporaryFile.h"
#include "Sender.h"
#include "ShortCutkeyOPLayout.h"

using namespace layout;

namespace {
const char* const kSenderFilter = "Processor Project File(*.sprj)";
const char* const kPortFilter = "Port Project File(*.pprj)";

QString Documents() {
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

// A name typed without suffix gets the file kind's; any other is kept.
QString WithSuffix(const QString& path, const char* suffix) {
    return QFileInfo(path).suffix().isEmpty() ? path + suffix : path;
}

// A write that failed is said, not only returned: the user would otherwise
// look for a file that is not there. A file made read-only was refused, and
// the user is told which.
bool Reported(bool written, const QString& path, const QString& reason) {
    if (written) {
        // As every export of the program says its end.
        CCustomMessageBox::information(
            nullptr, QCoreApplication::translate("CShortCutkeyOPLayout", "导出成功。"), CMB_Ok,
            CMB_Ok, 2147483647);
        return true;
    }
    if (!reason.isEmpty()) {
        CCustomMessageBox::information(nullptr, reason, CMB_Ok, CMB_Ok, 2147483647);
        return false;
    }
    const QString readOnly = ReadOnlySaveTarget(path);
    const QString text =
        readOnly.isEmpty()
            ? QCoreApplication::translate("CShortCutkeyOPLayout", "导出失败。")
            : QCoreApplication::translate(
                  "CShortCutkeyOPLayout",
                  "布局文件“%1”是只读的，未导出。请导出到其他文件，或先取消它的只读属性。")
                  .arg(readOnly);
    CCustomMessageBox::information(nullptr, text, CMB_Ok, CMB_Ok, 2147483647);
    return false;
}

// A file that was not read is said with the reader's reason: the layout on
// the canvas is still the old one.
bool Refused(const QString& reason) {
    CCustomMessageBox::information(
        nullptr,
        reason.isEmpty()
            ? QCoreApplication::translate("CShortCutkeyOPLayout", "导入失败。")
            : QCoreApplication::translate("CShortCutkeyOPLayout", "导入失败。%1").arg(reason),
        CMB_Ok, CMB_Ok, 2147483647);
    return false;
}

void Imported() {
    CCustomMessageBox::information(
        nullptr, QCoreApplication::translate("CShortCutkeyOPLayout", "导入成功。"), CMB_Ok, CMB_Ok,
        2147483647);
}

bool Record(int sender, CSenderRecordItem::VIEW_OPERATION_TYPE type) {
    CProjectUndoRedo* history = g_pRuntimeData ? g_pRuntimeData->GetUndoRedoInfo() : nullptr;
    return history && history->AddOneStepToSender(sender, type);
}
}  // namespace

bool CShortCutkeyOPLayout::SenderImport(QUuid senderId) {
    const QString path =
        RunOpenFile(nullptr, QCoreApplication::translate("CShortCutkeyOPLayout", "导入..."),
                    Documents(), kSenderFilter);
    if (path.isEmpty() || !g_pProjectData) return false;
    const int index = g_pProjectData->GetScIndexByID(senderId);
    CSender* s = g_pProjectData->GetSender(index);
    if (!s || s->GetPortCount() <= 0) return false;
    bool keepLocked = true;
    for (int i = 0; i < s->GetPortCount(); ++i) {
        CPort* port = s->GetPort(i);
        if (!port || !port->IsFlagLock()) continue;
        keepLocked = CCustomMessageBox::question(
                         nullptr,
                         QCoreApplication::translate("CShortCutkeyOPLayout",
                                                     "存在输出口锁定，是否要覆盖锁定输出口？"),
                         CMB_YesNo, CMB_Cancel) != CMB_Yes;
        break;
    }
    QString reason;
    if (!g_pProjectData->ImportSender(path, senderId, keepLocked, false, &reason))
        return Refused(reason);
    // The step holds the imported layout, so it is taken once the file was
    // read; a failed import leaves the history as it was.
    Record(index, CSenderRecordItem::Operation_Type_Import_Sender_Data);
    Imported();
    return true;
}

bool CShortCutkeyOPLayout::SenderExport(QUuid senderId) {
    QString path =
        RunSaveFile(nullptr, QCoreApplication::translate("CShortCutkeyOPLayout", "导出..."),
                    Documents() + "/New", kSenderFilter);
    if (path.isEmpty() || !g_pProjectData) return false;
    path = WithSuffix(path, ".sprj");
    QString reason;
    const bool written = g_pProjectData->ExportSender(path, senderId, &reason);
    return Reported(written, path, reason);
}

bool CShortCutkeyOPLayout::PortImport() {
    const QString path =
        RunOpenFile(nullptr, QCoreApplication::translate("CShortCutkeyOPLayout", "导入..."),
                    Documents(), kPortFilter);
    if (path.isEmpty() || !g_pProjectData) return false;
    QString reason;
    if (!g_pProjectData->ImportPort(path, &reason)) return Refused(reason);
    Record(g_pProjectData->GetCurSenderIndex(), CSenderRecordItem::Operation_Type_Import_Port_Data);
    if (g_pIQuarvelindLabel) g_pIQuarvelindLabel->RefreshWindow(0xFFFFFFFF, false, true, false);
    Imported();
    return true;
}

bool CShortCutkeyOPLayout::PortExport() {
    QString path =
        RunSaveFile(nullptr, QCoreApplication::translate("CShortCutkeyOPLayout", "导出..."),
                    Documents() + "/New", kPortFilter);
    if (path.isEmpty() || !g_pProjectData) return false;
    path = WithSuffix(path, ".pprj");
    QString reason;
    const bool written = g_pProjectData->ExportPort(path, &reason);
    return Reported(written, path, reason);
}
