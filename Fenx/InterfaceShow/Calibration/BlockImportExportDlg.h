#pragma once
// Coefficients moved in equal blocks: the export writes one file per named
// block into a new folder, the import reads one file per named block from a
// chosen folder; the import also keeps the block table in an XML file.
#include <QList>
#include <QRect>
#include <QStringList>

#include "CalibrationExport.h"
#include "CustomDialog.h"

class CBlockTableDelegate;
class CCustomComboBox;
class CCustomLabel;
class CCustomProgressbar;
class CFilePathLineEdit;
class QDomDocument;
class QDomElement;
class QIODevice;
class QPushButton;
class QStandardItemModel;
class QTableView;

// What a block configuration file holds that the import uses.
struct SBlockConfig {
    struct SCell {
        int row = 0;  // from 1
        int col = 0;
        QString number;
    };
    int screenWidth = 0;
    int screenHeight = 0;
    int blockWidth = 0;
    int blockHeight = 0;
    QList<SCell> cells;
};

class CALIBRATION_EXPORT CBlockImportExportDlg : public CCustomDialog {
    Q_OBJECT
public:
    CBlockImportExportDlg(bool import, QWidget* parent = nullptr);

    void InitTable(CCustomProgressbar* bar);
    void RefreshControl();
    void ExportCoef();
    void ImportCoef();
    void ExportBlockInfo();
    void ImportBlockInfo();
    bool CheckImportFile(QString folder);
    bool CheckFileName() { return true; }
    void AddModifiedTile(QRect rect);
    QRect GetRectFormPos(int row, int column) const;
    static void InsertChildNode(QDomDocument& doc, QDomElement& parent, const QString& tag,
                                const QString& text);
    // False for bytes that are no readable XML document, with the reason for
    // the user in `reason` when it is given.
    static bool ParseBlockConfig(const QByteArray& bytes, SBlockConfig& out,
                                 QString* reason = nullptr);
    // The same from a file, refused by its size before it is read.
    static bool ParseBlockConfig(QIODevice* device, SBlockConfig& out, QString* reason);
    static bool ReadBlockConfig(const QDomDocument& doc, SBlockConfig& out, QString* reason);
    // A cell's name is used as a file name in a folder: nothing that leaves it.
    static bool IsSafeName(const QString& name);

    int Rows() const { return m_nBlockRows; }
    int Cols() const { return m_nBlockCols; }
    QString CoefPath() const { return m_strCoefPath; }
    QString FileType() const { return m_strFileType; }
    QStringList FileNames() const { return m_listFileNames; }
    QStandardItemModel* Model() const { return m_pTableModel; }
    QTableView* Table() const { return m_pTableView; }
    QPushButton* ImportButton(int i) const { return m_listImportButtons.value(i); }
    QPushButton* ExportButton(int i) const { return m_listExportButtons.value(i); }
    CCustomComboBox* FileTypeCombo() const { return m_pFileTypeCombo; }
    CBlockTableDelegate* Delegate() const { return m_pTableDelegate; }

public slots:
    void ExportSlots(int index);
    void ImportSlots(int index);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void InitControl();
    void SetControlConnect();
    void ChooseFolder();
    void BlockSettings();
    void ClearTable();
    static QString Normalised(QString folder);

    bool m_bImport = false;
    int m_nBlockRows = 0;
    int m_nBlockCols = 0;
    int m_nBlockWidth = 64;
    int m_nBlockHeight = 64;
    QString m_strCoefPath;
    QStringList m_listFileNames;
    QString m_strFileType;
    QTableView* m_pTableView = nullptr;
    QStandardItemModel* m_pTableModel = nullptr;
    CBlockTableDelegate* m_pTableDelegate = nullptr;
    CCustomLabel* m_pCornerLabel = nullptr;
    CFilePathLineEdit* m_pPathEdit = nullptr;
    QList<QPushButton*> m_listImportButtons;
    CCustomComboBox* m_pFileTypeCombo = nullptr;
    QList<QPushButton*> m_listExportButtons;
};
