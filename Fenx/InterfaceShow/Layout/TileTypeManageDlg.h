#pragma once
// The cabinet-type library "型号管理": the folders and parameter files below
// the library root as a tree of groups and types, kept in step with the
// data library's product directory, with the entries to the gamma editor and
// the multi-receiver cabinet wizard.
#include <QFileInfo>
#include <QMetaType>
#include <QString>
#include <QVector>

#include "CustomDialog.h"
#include "LayoutExport.h"
#include "MD5.h"

class QLineEdit;
class QTreeWidget;
class QTreeWidgetItem;
class CProduct;
class CProductDirectory;
class CToolButton;

// The record of a tree item: a null directory marks a type.
struct sTreeItem {
    QString strPath;
    QString strName;
    CProductDirectory* pDirectory = nullptr;
    CProduct* pProduct = nullptr;
};
Q_DECLARE_METATYPE(sTreeItem)

// An entry of a folder to import: a plain file or a folder, never a link.
struct sFolderEntry {
    QString strName;
    bool bFolder = false;
};
using FolderListing = QVector<sFolderEntry>;

class LAYOUT_EXPORT CTileTypeManageDlg : public CCustomDialog {
    Q_OBJECT
public:
    static constexpr int kRecordRole = Qt::UserRole + 1;
    enum {
        kButtonNewGroup,
        kButtonImportGroup,
        kButtonImportSingle,
        kButtonNewMulti,
        kButtonRename,
        kButtonDelete,
        kButtonClearAll,
        kButtons
    };

    explicit CTileTypeManageDlg(QWidget* parent = nullptr);

    void RefreshButtonEnable();
    void ClearAllNode();
    void Insert(QTreeWidgetItem* item);
    void AddGroupNode(QTreeWidgetItem* item);
    bool CreateFolder(QTreeWidgetItem* item, const QString& name, bool edit);
    void AddNode(QTreeWidgetItem* item, const QString& fileName, const QString& filePath);
    // The same with the file's digest already taken.
    void AddNode(QTreeWidgetItem* item, const QString& fileName, const QString& filePath,
                 const SMD5& md5);
    // AddNode without moving the selection, for a run of additions.
    QTreeWidgetItem* AddNodeQuietly(QTreeWidgetItem* item, const QString& fileName,
                                    const QString& filePath, const SMD5& md5);
    bool DoGammaAdj(QTreeWidgetItem* item);
    void AddMutiRcvsCabinet();
    void ModifyMutiRcvCabinet();
    void UpdateTreeData();
    // Rename and delete.
    static bool IsCanDelteOrRenameFile(QTreeWidgetItem* item);
    void RenameNode();
    bool IsOkRename(QTreeWidgetItem* item, const QString& name);
    bool DoRenameFiles(QTreeWidgetItem* item, const QString& newPath, const QString& oldPath);
    bool DoDelete(QTreeWidgetItem* item, bool ask, bool checkUse);
    bool Delete(QTreeWidgetItem* item, bool& cancelled, bool ask, QStringList* inUse,
                bool checkUse);
    bool IsOkToDeleteFile(QTreeWidgetItem* item, QStringList* inUse);
    bool IsOkToDeleteFolder(QTreeWidgetItem* item);
    void DeleteNode();
    // Import and export.
    void ImportSingle();
    void ImportFolder();
    bool ImportFolder(QTreeWidgetItem* item, const QString& path, bool createGroup);
    bool ImportFolderInto(QTreeWidgetItem* item, const QString& path, bool createGroup);
    bool IsOkToImportFolder(const QString& path);
    bool IsOkToImportListing(const QString& folder, const FolderListing& listing);
    // The folder's files and sub-folders, links left out, sorted by name.
    static FolderListing ListFolder(const QString& folder);
    bool IsRepeat(const QString& name, QTreeWidgetItem* group) const;
    bool IsSameTypeExist(const QString& filePath, QTreeWidgetItem* item, QString& name) const;
    void ErrMessageBox();
    void Export();
    bool ExportFolder(QTreeWidgetItem* item, const QString& path);
    static bool IsOkToExportFolder(QTreeWidgetItem* item);
    static bool IsProductInUse(const SMD5& md5);
    static sTreeItem Record(const QTreeWidgetItem* item);
    // Keeps an item editor's text within 96 bytes of the local encoding.
    static void LimitNameLength(QLineEdit* editor);

    QTreeWidget* Tree() const { return m_pTree; }
    QTreeWidgetItem* RootItem() const { return m_pRootItem; }
    QLineEdit* PathField() const { return m_pPathEdit; }
    CToolButton* Button(int i) const { return m_pButtons[i]; }

public slots:
    void ActionSlots(int action);
    void ItemPressedSlot(QTreeWidgetItem* item, int column);
    void ItemChange();
    void nameChanged(QTreeWidgetItem* item);

private:
    void InitControl();
    void OpenEditor(QTreeWidgetItem* item);
    QTreeWidgetItem* ImportTarget() const;
    // The duplicate-content test with the file's digest taken once.
    bool IsSameTypeExist(const QString& filePath, const SMD5& md5, QTreeWidgetItem* item,
                         QString& name) const;
    QTreeWidgetItem* AppendChild(QTreeWidgetItem* parent, int type, const QString& text,
                                 const sTreeItem& record, bool editable);
    static QTreeWidgetItem* MakeItem(int type, const QString& text, const sTreeItem& record,
                                     bool editable);
    // A new type in the group's directory and its item, not yet in the tree.
    QTreeWidgetItem* NewTypeItem(const sTreeItem& group, const QString& fileName,
                                 const QString& filePath, const SMD5& md5);

    CToolButton* m_pButtons[kButtons] = {};
    QLineEdit* m_pPathEdit = nullptr;
    QTreeWidget* m_pTree = nullptr;
    QTreeWidgetItem* m_pRootItem = nullptr;
    bool m_bNoTypeFile = false;
    bool m_bAllTypeExist = false;
    QString m_strOldName;
    QStringList m_lstRepeatName;
    QStringList m_lstRepeatType;
    // Files whose copy failed, named in the report.
    QStringList m_lstCopyFailed;
    // Why a group export was refused before it wrote anything; empty when
    // it was not.
    QString m_strExportRefused;
    // The last type a folder import added, selected when it ends, and the
    // library's types by path and digest while it runs.
    QTreeWidgetItem* m_pLastImported = nullptr;
    struct SImportIndex;
    SImportIndex* m_pImportIndex = nullptr;
};
