// The colour-file operations that the host forwards to this module.
#include <QAction>
#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QMenu>

#include "AmtFile.h"
#include "ColorSpace.h"
#include "ColorXmlFile.h"
#include "ConstantData.h"
#include "CustomFont.h"
#include "Huecraft.h"
#include "HuecraftGlobal.h"
#include "Lxy.h"
#include "StyleSheetDefine.h"

using namespace huecraft;

namespace {
std::wstring Wide(const QString& path) {
    return path.toStdWString();
}
}  // namespace

// False covers both a cancelled dialog, which stays silent, and a failed load, which is reported.
bool CHuecraft::DoImportLXY(QMenu*, CLxy* pLxy) {
    const QStringList files =
        RunOpenFiles(this, tr("导入"), CConstantData::GetGamutDir() + "/LXY/", "*.lxy");
    if (files.isEmpty()) return false;
    qDebug() << "import lxy" << files.first();
    if (!pLxy || pLxy->LoadFromFile(Wide(files.first())) != 0) {
        // The reason is asked for only after a load was tried; with a null pLxy no load ran that
        // it could belong to.
        const QString reason = pLxy ? ColorXmlFile::LastRefusal() : QString();
        Inform(this, reason.isEmpty() ? tr("导入失败。") : tr("导入失败。%1").arg(reason));
        return false;
    }
    return true;
}

// A given strFile is used as it stands, without a dialog or an added extension. With bPreset
// neither success nor failure is shown, so the caller must look at the result.
bool CHuecraft::DoExportLXY(QWidget* parent, CLxy* pLxy, QString strFile, bool noWhite,
                            bool bPreset) {
    const QString folder = CConstantData::GetGamutDir() + "/LXY/";
    QDir().mkpath(folder);
    QString path;
    if (!strFile.isEmpty()) {
        path = folder + strFile;
    } else {
        path = RunSaveFile(this, tr("导出"), folder + "new.lxy", "Parameter(*.lxy)");
        if (path.isEmpty()) return false;
        // The test respects case: "new" becomes "new.lxy", and "new.LXY" becomes "new.LXY.lxy".
        if (!path.endsWith(".lxy", Qt::CaseSensitive)) path += ".lxy";
    }
    // Zero means success, so starting at 1 makes a null pLxy a failed export.
    uint32_t result = 1;
    if (pLxy) result = noWhite ? pLxy->SaveToFileNoWhite(Wide(path)) : pLxy->SaveToFile(Wide(path));
    // A failed write is a failure also for the callers that show nothing.
    if (result != 0) {
        if (!bPreset) Inform(parent, tr("导出失败。"));
        return false;
    }
    if (!bPreset) Inform(parent, tr("导出成功。"));
    return true;
}

// A null m_pfCoef is noticed only after the dialog and ends without a message; a file that cannot
// be read gives one.
bool CHuecraft::DoImportCoef(QMenu*, float* m_pfCoef) {
    const QStringList files =
        RunOpenFiles(this, tr("导入"), CConstantData::GetGamutDir() + "/AMT/", "*.amt");
    if (files.isEmpty() || !m_pfCoef) return false;
    QString reason;
    if (!AmtReadModule(files.first(), m_pfCoef, &reason)) {
        Inform(this, reason.isEmpty() ? tr("导入失败。") : tr("导入失败。%1").arg(reason));
        return false;
    }
    return true;
}

// True says that the menu was filled, not that a colour space was loaded. Loading happens later,
// when an entry is triggered, so pMenu and pColorSpace must live as long as the entries can be
// used.
bool CHuecraft::DoImportColorSpace(QMenu* pMenu, CColorSpace* pColorSpace) {
    if (!pMenu) return false;
    if (!pMenu->actions().isEmpty()) pMenu->clear();
    const QString folder = CConstantData::GetGamutDir() + "ColorSpace/";
    const QVector<QMenu*> menus = FindAllFiles(folder, pMenu, "*.xy");
    if (!pMenu->actions().isEmpty()) pMenu->addSeparator();
    QAction* browse = pMenu->addAction(tr("浏览..."));
    // The other entries carry a file path as data; "-1" tells ColorSpaceEntry to ask for a file
    // instead.
    browse->setData("-1");
    // The first menu in the list is pMenu itself, so the browse entry is connected here too.
    for (QMenu* m : menus) {
        for (QAction* a : m->actions()) {
            if (a->menu()) continue;  // a sub-folder entry opens its submenu
            a->setCheckable(true);
            connect(a, &QAction::triggered, this, [this, a, pMenu, folder, pColorSpace] {
                ColorSpaceEntry(a, pMenu, folder, pColorSpace);
            });
        }
    }
    return true;
}

// Runs after Qt has already toggled the checkable entry. A cancel or failed load therefore takes
// the mark off, and a success sets it again, because clicking a marked entry has just cleared it.
void CHuecraft::ColorSpaceEntry(QAction* action, QMenu* top, const QString& folder,
                                CColorSpace* space) {
    QString path = action->data().toString();
    QWidget* parent = top->parentWidget();
    if (path == "-1") {
        const QStringList files = RunOpenFiles(parent, tr("导入"), folder, "*.xy");
        if (files.isEmpty()) {
            action->setChecked(false);
            return;
        }
        path = files.first();
    }
    if (!space || space->LoadFromFile(Wide(path)) != 0) {
        const QString reason = space ? ColorXmlFile::LastRefusal() : QString();
        Inform(parent, reason.isEmpty() ? tr("导入失败。") : tr("导入失败。%1").arg(reason));
        action->setChecked(false);
        return;
    }
    action->setChecked(true);
}

// The folder must end with a slash, as file names are appended to it directly; the recursive call
// adds one. The menu is emptied first, and a null menu gives an empty list.
QVector<QMenu*> CHuecraft::FindAllFiles(QString folder, QMenu* menu, QString filter, int depth) {
    QVector<QMenu*> out;
    if (!menu) return out;
    out << menu;
    menu->clear();
    QDir dir(folder);
    const QString extension = filter.mid(1);
    const QFileInfoList files =
        dir.entryInfoList(QStringList() << filter, QDir::Files | QDir::Readable, QDir::Name);
    for (const QFileInfo& f : files) {
        const QString name = f.fileName();
        // The filter "*.xy" leaves ".xy", so "P3.xy" is shown as "P3". QDir matches names without
        // regard to case but this search does not, so "P3.XY" is found and then skipped.
        const int at = name.indexOf(extension, 0, Qt::CaseSensitive);
        if (at < 0) continue;
        QAction* a = menu->addAction(name.left(at));
        a->setData(folder + name);
    }
    // The starting folder has depth 0, so files at depth 8 are still listed but their sub-folders
    // are not.
    if (depth >= kMaxFolderDepth) return out;
    const QFileInfoList folders =
        dir.entryInfoList(QDir::Dirs | QDir::Readable | QDir::NoDotAndDotDot, QDir::NoSort);
    for (const QFileInfo& d : folders) {
        // A link may lead back up the tree.
        if (d.isSymLink()) continue;
        auto* sub = new QMenu(menu);
        sub->setStyleSheet(GetFontStyleSheet(g_menuStyle, "QMenu", 12));
        QAction* a = menu->addAction(d.fileName());
        a->setMenu(sub);
        out += FindAllFiles(folder + d.fileName() + "/", sub, filter, depth + 1);
    }
    return out;
}
