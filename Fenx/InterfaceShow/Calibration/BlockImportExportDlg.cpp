/*
 * Splits the screen into equal blocks, shows them as a table and imports or exports one
 * coefficient file per block, with the cell's text as the file's base name. The mode given at
 * construction decides which controls exist and which slots can run. Block size is the central
 * state: a change rebuilds the table through InitTable and discards the cell texts. For import, a
 * folder must first pass ChooseFolder, which sets the path and file type that ImportCoef joins
 * with each cell's text. The block layout and names can also be saved to an XML file and loaded
 * again, provided the screen size matches.
 */
#include "BlockImportExportDlg.h"

#include <algorithm>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QTableView>
#include <QTextStream>
#include <QVBoxLayout>
#include <cmath>

#include "BlockTableDelegate.h"
#include "CalibrationGlobal.h"
#include "CustomComboBox.h"
#include "CustomFont.h"
#include "CustomLabel.h"
#include "CustomMessageBox.h"
#include "CustomProgressbar.h"
#include "FilePathLineEdit.h"
#include "ICaliBlendlineLogic.h"
#include "IQuarvelindLabel.h"
#include "ImportExportManage.h"
#include "RegionSelectDlg.h"
#include "StyleSheetDefine.h"
#include "XmlDocumentReader.h"

using namespace calibration;

namespace {
const QColor kDone(0, 128, 0);
const QColor kFailed(128, 0, 0);
// The same grey as the table's background in its style sheet, so a cleared cell looks untouched.
const QColor kCleared(68, 68, 68);

// Gives 0 without the logic object, which leads InitTable to an empty grid.
int ScreenW() {
    return g_pCaliBlendlineLogic ? g_pCaliBlendlineLogic->GetScreenWidth() : 0;
}
int ScreenH() {
    return g_pCaliBlendlineLogic ? g_pCaliBlendlineLogic->GetScreenHeight() : 0;
}
// Decides between file types starting with 9 (chroma) and with 3 (otherwise). A missing logic
// object counts as not chroma.
bool Chroma() {
    return g_pCaliBlendlineLogic && g_pCaliBlendlineLogic->GetChroma();
}
QString Desktop() {
    return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
}
void Inform(QWidget* parent, const QString& text) {
    CCustomMessageBox::information(parent, text, CMB_Ok, CMB_Ok, 0x7FFFFFFF);
}
// A missing tag yields a null element with empty text, so callers converting to a number get 0 and
// no error.
QString ChildText(const QDomElement& parent, const QString& tag) {
    return parent.firstChildElement(tag).text();
}
}  // namespace

// The order matters: InitControl creates the layout whose size hint is read next and fills the
// button lists that SetControlConnect walks.
CBlockImportExportDlg::CBlockImportExportDlg(bool import, QWidget* parent)
    : CCustomDialog(parent, true), m_bImport(import) {
    setMinimumSize(850, 550);
    InitControl();
    // Wider where the language's button texts need it.
    if (layout()) setMinimumWidth(std::max(850, layout()->sizeHint().width()));
    SetControlConnect();
    RefreshControl();
}

void CBlockImportExportDlg::resizeEvent(QResizeEvent* event) {
    CCustomDialog::resizeEvent(event);
}

// Builds only the controls of the chosen mode. The other mode's button list stays empty and its
// connect loop does nothing, so code shared by both modes must not touch controls of just one.
void CBlockImportExportDlg::InitControl() {
    const QString buttonStyle = GetFontStyleSheet(g_pushButtonStyle, "QPushButton", 12);
    const QString labelStyle = GetFontStyleSheet(g_labelNoFrameStyle, "QLabel", 12);
    auto makeButton = [&](const QString& text, int w, int h) {
        auto* b = new QPushButton(text, this);
        b->setToolTip(text);
        b->setStyleSheet(buttonStyle);
        // At least the given width, wider where the language's text needs
        // it: the layout gives the button its size hint.
        b->setMinimumWidth(w);
        b->setFixedHeight(h);
        return b;
    };
    auto* column = new QVBoxLayout(this);
    if (m_bImport) {
        auto* row1 = new QHBoxLayout;
        row1->setContentsMargins(0, 0, 0, 0);
        row1->setSpacing(10);
        auto* label = new CCustomLabel(tr("校正系数路径"), this);
        label->setStyleSheet(labelStyle);
        m_pPathEdit = new CFilePathLineEdit(this);
        m_pPathEdit->setFixedSize(300, 24);
        // Display only: the path comes from ChooseFolder, which checks the folder's files before
        // accepting it.
        m_pPathEdit->setEnabled(false);
        // The order of this list is the index that ImportSlots switches on, and RefreshControl
        // relies on number 2 being the coefficient import.
        m_listImportButtons << makeButton("...", 24, 24) << makeButton(tr("分块设置..."), 130, 24)
                            << makeButton(tr("导入系数..."), 130, 24)
                            << makeButton(tr("导入编辑信息..."), 130, 24)
                            << makeButton(tr("清除"), 130, 24)
                            << makeButton(tr("导出编辑信息..."), 130, 24);
        row1->addWidget(label);
        row1->addWidget(m_pPathEdit);
        row1->addWidget(m_listImportButtons[0]);
        row1->addStretch();
        for (int i = 1; i <= 3; ++i) row1->addWidget(m_listImportButtons[i]);
        auto* row2 = new QHBoxLayout;
        auto* hint = new CCustomLabel(tr("请在表格中输入对应的文件名"), this);
        hint->setStyleSheet("QLabel{background:transparent;border-width:0px; color:rgb(0,255,0);}");
        row2->addWidget(hint);
        row2->addStretch();
        row2->addWidget(m_listImportButtons[4]);
        row2->addWidget(m_listImportButtons[5]);
        column->addLayout(row1);
        column->addLayout(row2);
    } else {
        auto* row = new QHBoxLayout;
        auto* label = new CCustomLabel(tr("文件类型选择"), this);
        label->setStyleSheet(labelStyle);
        m_pFileTypeCombo = new CCustomComboBox(this);
        m_pFileTypeCombo->setFixedSize(150, 24);
        auto* menu = new QMenu(m_pFileTypeCombo);
        // Read once while the dialog is built, so the menu shows the types for the mode in force
        // at that moment.
        const QString n = Chroma() ? "9" : "3";
        menu->addAction(n + "wCoef");
        menu->addAction(n + "fCoef");
        m_pFileTypeCombo->SetMenu(menu, true, false, false);
        m_listExportButtons << makeButton(tr("分块设置..."), 100, 24)
                            << makeButton(tr("导出系数..."), 100, 24);
        row->addWidget(label);
        row->addWidget(m_pFileTypeCombo);
        row->addStretch();
        row->addWidget(m_listExportButtons[0]);
        row->addWidget(m_listExportButtons[1]);
        column->addLayout(row);
    }
    m_pTableView = new QTableView(this);
    m_pTableModel = new QStandardItemModel(this);
    m_pTableDelegate = new CBlockTableDelegate(this);
    // A child of the table view, not of the layout. Its 50 by 25 size equals the width of the
    // vertical and the height of the horizontal header, so it covers the corner where they meet.
    m_pCornerLabel = new CCustomLabel(m_pTableView);
    m_pCornerLabel->setFixedSize(50, 25);
    m_pCornerLabel->setStyleSheet("QLabel{background:#343434; border:1px solid black;}");
    m_pTableView->setModel(m_pTableModel);
    m_pTableView->setItemDelegate(m_pTableDelegate);
    m_pTableView->setStyleSheet(
        "QTableView{background:rgb(68,68,68); color:white; gridline-color:rgb(40,40,40);}"
        "QHeaderView::section{background:rgb(52,52,52); color:white;}");
    m_pTableView->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_pTableView->horizontalHeader()->setDefaultSectionSize(80);
    m_pTableView->horizontalHeader()->setFixedHeight(25);
    m_pTableView->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_pTableView->verticalHeader()->setDefaultSectionSize(25);
    m_pTableView->verticalHeader()->setFixedWidth(50);
    m_pTableView->verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
    m_pTableView->setSelectionMode(QAbstractItemView::NoSelection);
    m_pTableView->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    m_pTableView->setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
    m_pTableView->setEditTriggers(QAbstractItemView::DoubleClicked);
    column->addWidget(m_pTableView);
    // Comes last, since it needs the model to exist.
    InitTable(nullptr);
}

void CBlockImportExportDlg::SetControlConnect() {
    for (int i = 0; i < m_listImportButtons.size(); ++i)
        connect(m_listImportButtons[i], &QPushButton::clicked, this,
                [this, i]() { ImportSlots(i); });
    for (int i = 0; i < m_listExportButtons.size(); ++i)
        connect(m_listExportButtons[i], &QPushButton::clicked, this,
                [this, i]() { ExportSlots(i); });
}

// Rebuilds the grid from the screen and block sizes and drops all texts and colours. With a bar it
// reports progress inside the range the caller has set; without one it works silently.
void CBlockImportExportDlg::InitTable(CCustomProgressbar* bar) {
    m_pTableModel->clear();
    const int w = ScreenW();
    const int h = ScreenH();
    // Division rounded up, so a remainder gets a block of its own. A width of 1000 with blocks of
    // 300 gives 1299 / 300 = 4 columns, the last covering only 100 pixels. A block size of zero or
    // less gives no cells instead of a division by zero.
    m_nBlockCols = m_nBlockWidth > 0 ? (std::max(w, 0) + m_nBlockWidth - 1) / m_nBlockWidth : 0;
    m_nBlockRows = m_nBlockHeight > 0 ? (std::max(h, 0) + m_nBlockHeight - 1) / m_nBlockHeight : 0;
    m_pTableModel->setRowCount(m_nBlockRows);
    m_pTableModel->setColumnCount(m_nBlockCols);
    const double cells = double(m_nBlockRows) * m_nBlockCols;
    for (int r = 0; r < m_nBlockRows; ++r) {
        for (int c = 0; c < m_nBlockCols; ++c) {
            if (bar) {
                // Maps the cell's position onto the current range. With a range of 0 to 70 and 2
                // rows of 5 columns, the first cell of the second row gives 70 * 5 / 10 = 35. The
                // count cannot be zero inside the loop.
                const SProgressWatcherEx2* wt = bar->GetProgressWatcher();
                bar->SetValue(int(wt->rangeBegin + (wt->rangeEnd - wt->rangeBegin) *
                                                       (double(r) * m_nBlockCols + c) / cells));
            }
            auto* item = new QStandardItem;
            item->setTextAlignment(Qt::Alignment(0x84));
            // For export each cell starts with a name such as "1-1", so every block is written
            // unless the user empties its cell. For import the cells start empty, and empty cells
            // are skipped.
            if (!m_bImport) item->setText(QString("%1-%2").arg(r + 1).arg(c + 1));
            m_pTableModel->setItem(r, c, item);
        }
    }
}

// Must run after each change of the block size or the folder, since the title and the buttons do
// not follow by themselves.
void CBlockImportExportDlg::RefreshControl() {
    const QString title = m_bImport ? tr("分块导入校正系数--屏幕大小：%1x%2,分块大小：%3x%4")
                                    : tr("分块导出校正系数--屏幕大小：%1x%2,分块大小：%3x%4");
    setWindowTitle(title.arg(ScreenW()).arg(ScreenH()).arg(m_nBlockWidth).arg(m_nBlockHeight));
    // The path box and the import buttons do not exist in export mode.
    if (!m_bImport) return;
    m_pPathEdit->setText(m_strCoefPath);
    // An empty path means that no folder has been accepted, so the coefficient import stays out of
    // reach.
    m_listImportButtons[2]->setEnabled(!m_strCoefPath.isEmpty());
}

// Takes row and column counted from 0. The corners are inclusive, hence the -1: with blocks of 300
// by 200, row 1 and column 2 give (600,200) to (899,399). Blocks at the right and bottom edge may
// reach past the screen, so callers intersect the result with it.
QRect CBlockImportExportDlg::GetRectFormPos(int row, int column) const {
    return QRect(QPoint(m_nBlockWidth * column, m_nBlockHeight * row),
                 QPoint(m_nBlockWidth * (column + 1) - 1, m_nBlockHeight * (row + 1) - 1));
}

// Cell texts become part of a file path, and a separator or ".." could lead out of the chosen
// folder. The test is plain containment, so "a..b" is refused too. An empty name passes, which is
// why the import and export loops skip empty cells first.
bool CBlockImportExportDlg::IsSafeName(const QString& name) {
    return !name.contains('/') && !name.contains('\\') && !name.contains("..");
}

// Gives the folder one added slash in front and one at the end, so file names can be appended
// directly: "/home/u" becomes "home/u/" and then "/home/u/". At most one leading slash is taken
// off beforehand.
QString CBlockImportExportDlg::Normalised(QString folder) {
    if (folder.startsWith('/')) folder.remove(0, 1);
    if (!folder.endsWith('/')) folder += '/';
    return "/" + folder;
}

void CBlockImportExportDlg::ImportSlots(int index) {
    switch (index) {
        case 0:
            ChooseFolder();
            break;
        case 1:
            BlockSettings();
            break;
        case 2:
            ImportCoef();
            break;
        case 3:
            ImportBlockInfo();
            break;
        case 4:
            ClearTable();
            break;
        case 5:
            ExportBlockInfo();
            break;
        default:
            break;
    }
}

void CBlockImportExportDlg::ExportSlots(int index) {
    if (index == 0) BlockSettings();
    if (index == 1) ExportCoef();
}

// Cancelling or a size of zero or less changes nothing.
void CBlockImportExportDlg::BlockSettings() {
    CRegionSelectDlg dlg(false, false, this, true);
    dlg.SetBlockSize(QSize(m_nBlockWidth, m_nBlockHeight));
    if (dlg.exec() != QDialog::Accepted) return;
    const QSize size = dlg.GetBlockSize();
    if (size.width() <= 0 || size.height() <= 0) return;
    // Returning here keeps the names already typed, which a rebuild of the table would discard.
    if (size == QSize(m_nBlockWidth, m_nBlockHeight)) return;
    m_nBlockWidth = size.width();
    m_nBlockHeight = size.height();
    InitTable(nullptr);
    RefreshControl();
}

// Cancelling keeps the folder accepted earlier. Any other choice clears it first, so a refused
// folder leaves the path empty and RefreshControl disables the coefficient import.
void CBlockImportExportDlg::ChooseFolder() {
    QString path = RunExistingFolder(this, tr("导入..."), Desktop());
    if (path.isEmpty()) return;
    path = Normalised(path);
    m_strCoefPath.clear();
    if (CheckImportFile(path)) {
        const QString n = Chroma() ? "9" : "3";
        if (m_strFileType == n + "wCoef" || m_strFileType == n + "fCoef") {
            m_strCoefPath = path;
        } else {
            // The folder passed its own check but holds files for the other mode. An empty type
            // also makes ImportCoef return at once.
            m_listFileNames.clear();
            m_strFileType.clear();
            Inform(this, Chroma() ? tr("当前是色度校正模式，请选择正确的文件类型。")
                                  : tr("当前是亮度校正模式，请选择正确的文件类型。"));
        }
    }
    RefreshControl();
}

// Lists the files of a folder and accepts it only if there is at least one and all share one
// suffix. On success the base names and the common suffix are kept and the delegate gets the
// names; on failure both stay empty and the user is told why.
bool CBlockImportExportDlg::CheckImportFile(QString folder) {
    if (folder.isEmpty()) return false;
    m_listFileNames.clear();
    m_strFileType.clear();
    // Hidden files are listed as well, so one with another suffix is enough to have the folder
    // refused. Symbolic links are left out, and subfolders are skipped in the loop.
    const QFileInfoList entries = QDir(folder).entryInfoList(
        QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoSymLinks | QDir::NoDotAndDotDot,
        QDir::Name);
    QStringList names;
    QStringList suffixes;
    for (const QFileInfo& e : entries) {
        if (e.isDir() || e.fileName().isEmpty()) continue;
        // Splits at the last dot: "a.b.3wCoef" gives "a.b" and "3wCoef". ImportCoef joins the two
        // again with a dot, so the name must keep its inner dots.
        names << e.completeBaseName();
        suffixes << e.suffix();
    }
    if (names.isEmpty()) {
        Inform(this, tr("该目录下没有文件，请重新选择。"));
        return false;
    }
    for (const QString& s : suffixes) {
        // The comparison is case-sensitive: "3wcoef" and "3wCoef" count as different types.
        if (s == suffixes.first()) continue;
        Inform(this, tr("该目录下文件类型不一致，请重新选择。"));
        return false;
    }
    m_strFileType = suffixes.first();
    m_listFileNames = names;
    m_pTableDelegate->SetSearchList(m_listFileNames);
    return true;
}

// Goes through the table cell by cell, and one bad cell does not stop the rest: a success turns
// green, a refused name or failed file dark red. Empty cells and blocks outside the screen are
// passed over without a colour.
void CBlockImportExportDlg::ImportCoef() {
    ICaliBlendlineLogic* cali = g_pCaliBlendlineLogic;
    // The type is empty until CheckImportFile has accepted a folder, so this also covers a missing
    // choice.
    if (m_strFileType.isEmpty() || !cali) return;
    CCustomProgressbar bar(nullptr, false);
    bar.setLabelText(tr("导入..."));
    const QRect set(0, 0, ScreenW(), ScreenH());
    const int cells = m_nBlockRows * m_nBlockCols;
    for (int r = 0; r < m_nBlockRows; ++r) {
        for (int c = 0; c < m_nBlockCols; ++c) {
            // Set before any of the skips below, so empty cells count too. In a grid of 10 cells
            // the last one gives 10 * 100 / 10 = 100.
            bar.SetValue((r * m_nBlockCols + c + 1) * 100 / cells);
            QStandardItem* item = m_pTableModel->item(r, c);
            const QString text = item ? item->text() : QString();
            if (text.isEmpty()) continue;
            if (!IsSafeName(text)) {
                item->setBackground(kFailed);
                continue;
            }
            // Edge blocks reach past the set; only the part inside is read.
            QRect rect = GetRectFormPos(r, c) & set;
            if (rect.width() <= 0 || rect.height() <= 0) continue;
            // The path already ends in a slash, so a cell "1-1" with type "3wCoef" gives the file
            // "1-1.3wCoef" in that folder.
            const QString path = m_strCoefPath + text + "." + m_strFileType;
            // Anything but 0 is a failure. Only blocks that were read go on to be marked as
            // modified and redrawn.
            if (cali->ImportFromFile(path, rect, true) != 0) {
                item->setBackground(kFailed);
                continue;
            }
            item->setBackground(kDone);
            AddModifiedTile(rect);
            // UpdateColorDatas gets the block moved by one pixel to the right and down: (0,0) to
            // (299,199) becomes (1,1) to (300,200).
            QRect shown(QPoint(rect.left() + 1, rect.top() + 1),
                        QPoint(rect.right() + 1, rect.bottom() + 1));
            cali->UpdateColorDatas(shown);
        }
    }
    bar.End();
    // One refresh after the loop serves all blocks.
    if (g_pIQuarvelindLabel) g_pIQuarvelindLabel->RefreshWindow(0x4000, false, true, false);
}

void CBlockImportExportDlg::AddModifiedTile(QRect rect) {
    CImportExportManage(this).AddModifiedTile(rect, nullptr);
}

// Writes one file for each cell that has a text, into a new subfolder of the chosen one, and
// colours the cell by the result.
void CBlockImportExportDlg::ExportCoef() {
    ICaliBlendlineLogic* cali = g_pCaliBlendlineLogic;
    if (!cali) return;
    QString path = RunExistingFolder(this, tr("导出..."), Desktop());
    if (path.isEmpty()) return;
    path = Normalised(path);
    QString folder = path + "Export CoefFile/";
    if (!QDir(folder).exists()) {
        if (!QDir().mkpath(folder)) return;
    } else {
        // The plain folder name is taken, so numbers are tried from 1 upward until a folder does
        // not exist yet and can be made.
        for (int n = 1; n <= 999; ++n) {
            folder = path + QString("Export CoefFile%1/").arg(n);
            if (!QDir(folder).exists() && QDir().mkpath(folder)) break;
        }
    }
    QString kind = m_pFileTypeCombo ? m_pFileTypeCombo->text() : QString();
    // Fallback for an empty choice, so a file never ends in a bare dot.
    if (kind.isEmpty()) kind = "3wCoef";
    CCustomProgressbar bar(this, false);
    bar.setLabelText(tr("导出..."));
    const QRect set(0, 0, ScreenW(), ScreenH());
    const int cells = m_nBlockRows * m_nBlockCols;
    int done = 0;
    for (int r = 0; r < m_nBlockRows; ++r) {
        for (int c = 0; c < m_nBlockCols; ++c) {
            QStandardItem* item = m_pTableModel->item(r, c);
            const QString text = item ? item->text() : QString();
            if (text.isEmpty()) continue;
            QRect rect = GetRectFormPos(r, c) & set;
            // Starts as a failure. A refused name, a block outside the screen or a type matched by
            // no branch below therefore ends up coloured as failed without a case of its own.
            uint32_t result = 0x80000008;
            if (IsSafeName(text) && rect.width() > 0 && rect.height() > 0) {
                const QString file = QString("%1%2.%3").arg(folder, text, kind);
                // Both "w" types go through the same export, while the "f" types are compressed by
                // separate calls for 3 and 9 values.
                if (kind == "9wCoef" || kind == "3wCoef") {
                    result = cali->ExportToFile(file, rect);
                } else if (kind == "3fCoef") {
                    result = cali->CompressTo3FloatsCoefFileByRegion(file, rect);
                } else if (kind == "9fCoef") {
                    result = cali->CompressTo9FloatsCoefFileByRegion(file, rect);
                }
            }
            item->setBackground(result == 0 ? kDone : kFailed);
            ++done;
            // Counts only cells with a text: with one of 4 cells empty the bar reaches 75, and End
            // finishes it.
            bar.SetValue(done * 100 / cells);
        }
    }
    bar.End();
}

// The text goes in as a text node, so characters such as < and & in a cell or path are escaped
// when the document is saved.
void CBlockImportExportDlg::InsertChildNode(QDomDocument& doc, QDomElement& parent,
                                            const QString& tag, const QString& text) {
    QDomElement e = doc.createElement(tag);
    parent.appendChild(e);
    e.appendChild(doc.createTextNode(text));
}

// Saves the screen size, block size, folder, file type and every cell's text as XML.
// ReadBlockConfig looks the values up by these tag names, so a renamed tag has to change in both
// methods.
void CBlockImportExportDlg::ExportBlockInfo() {
    const QString file = RunSaveFile(this, tr("导出..."), "./new", "*.xml", nullptr);
    if (file.isEmpty()) return;
    QDomDocument doc;
    doc.appendChild(doc.createProcessingInstruction("xml", "version=\"1.0\" encoding=\"UTF-8\""));
    QDomElement root = doc.createElement("BlockConfig");
    doc.appendChild(root);
    // These getters differ from the ones the grid is built with. ImportBlockInfo compares the
    // stored values with the same pair, so the two methods must keep using the same getters.
    const int scrnW = g_pCaliBlendlineLogic ? g_pCaliBlendlineLogic->GetScrnWidth() : 0;
    const int scrnH = g_pCaliBlendlineLogic ? g_pCaliBlendlineLogic->GetScrnHeight() : 0;
    InsertChildNode(doc, root, "ScreenWidth", QString::number(scrnW));
    InsertChildNode(doc, root, "ScreenHeight", QString::number(scrnH));
    InsertChildNode(doc, root, "BlockWidth", QString::number(m_nBlockWidth));
    InsertChildNode(doc, root, "BlockHeight", QString::number(m_nBlockHeight));
    InsertChildNode(doc, root, "FilePath", m_strCoefPath);
    InsertChildNode(doc, root, "FileType", m_strFileType);
    QDomElement infos = doc.createElement("BlockInfos");
    root.appendChild(infos);
    for (int r = 0; r < m_nBlockRows; ++r) {
        for (int c = 0; c < m_nBlockCols; ++c) {
            const QStandardItem* item = m_pTableModel->item(r, c);
            const QString text = item ? item->text() : QString();
            // Empty cells get an entry as well. Rows and columns are stored from 1, and
            // ReadBlockConfig takes the text from Number.
            QDomElement info = doc.createElement("BlockInfo");
            infos.appendChild(info);
            InsertChildNode(doc, info, "Number", text);
            InsertChildNode(doc, info, "SimpleNumber", text);
            InsertChildNode(doc, info, "RowIndex", QString::number(r + 1));
            InsertChildNode(doc, info, "ColIndex", QString::number(c + 1));
        }
    }
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) return;
    QTextStream stream(&out);
    // Set before saving, because EncodingFromTextStream makes the document follow the stream's
    // codec. The bytes then match the UTF-8 named in the XML declaration.
    stream.setCodec("UTF-8");
    doc.save(stream, 4, QDomNode::EncodingFromTextStream);
}

// All checks run before the first change, so a file that is refused leaves block size and table as
// they were. The stored folder and file type are not taken over; the user still has to choose a
// folder.
void CBlockImportExportDlg::ImportBlockInfo() {
    ICaliBlendlineLogic* cali = g_pCaliBlendlineLogic;
    if (!cali) return;
    const QString file = RunOpenFile(nullptr, tr("导入..."), QString(), "*.xml");
    if (file.isEmpty()) return;
    QFile in(file);
    SBlockConfig config;
    // Stands for the case that the file cannot be opened. A parse failure replaces it with the
    // reader's own message.
    QString reason = tr("无法读取该文件。");
    if (!in.open(QIODevice::ReadOnly) || !ParseBlockConfig(&in, config, &reason)) {
        Inform(this, tr("导入失败。%1").arg(reason));
        return;
    }
    if (config.screenWidth != cali->GetScrnWidth()) {
        Inform(this, tr("屏幕宽度不一致，不能导入。"));
        return;
    }
    // The file holds the writer's GetScrnHeight, so that is what it is held to.
    if (config.screenHeight != cali->GetScrnHeight()) {
        Inform(this, tr("屏幕高度不一致，不能导入。"));
        return;
    }
    // Missing or unreadable tags arrive here as 0 and are refused as well.
    if (config.blockWidth <= 0 || config.blockHeight <= 0) {
        Inform(this, tr("导入失败。%1").arg(tr("该文件中没有分块的宽度和高度。")));
        return;
    }
    CCustomProgressbar bar(this, false);
    bar.setLabelText(tr("导入配置文件..."));
    // InitTable reports within this range, and the loop over the entries then covers 70 to 100.
    bar.SetRange(0, 70);
    m_nBlockWidth = config.blockWidth;
    m_nBlockHeight = config.blockHeight;
    // The table has to be rebuilt before texts are set, because the loop below checks entries
    // against the new row and column counts.
    InitTable(&bar);
    RefreshControl();
    bar.SetRange(70, 100);
    const int n = config.cells.size();
    for (int i = 0; i < n; ++i) {
        // With 10 entries the fifth gives 70 + 30 * 5 / 10 = 85. An empty list never gets here, so
        // there is no division by zero.
        bar.SetValue(70 + 30 * (i + 1) / n);
        const SBlockConfig::SCell& cell = config.cells[i];
        // Entries count from 1. One outside the grid is passed over instead of failing the import,
        // and so is one whose row or column was no number and became 0.
        if (cell.row < 1 || cell.col < 1 || cell.row > m_nBlockRows || cell.col > m_nBlockCols)
            continue;
        // The same test that the coefficient import applies; a refused name leaves its cell empty.
        if (!IsSafeName(cell.number)) continue;
        if (QStandardItem* item = m_pTableModel->item(cell.row - 1, cell.col - 1))
            item->setText(cell.number);
    }
    bar.End();
}

// Variant for XML already in memory. If parsing fails, out is left untouched and reason, which may
// be null, gets the message with the line.
bool CBlockImportExportDlg::ParseBlockConfig(const QByteArray& bytes, SBlockConfig& out,
                                             QString* reason) {
    QDomDocument doc;
    QString error;
    int line = 0;
    if (!CXmlDocumentReader::Parse(bytes, doc, &error, &line)) {
        if (reason) *reason = CXmlDocumentReader::Message(error, line);
        return false;
    }
    return ReadBlockConfig(doc, out, reason);
}

bool CBlockImportExportDlg::ParseBlockConfig(QIODevice* device, SBlockConfig& out,
                                             QString* reason) {
    // What the XML reader would refuse is not read at all.
    QDomDocument doc;
    QString error;
    int line = 0;
    if (!CXmlDocumentReader::Parse(device, doc, &error, &line)) {
        if (reason) *reason = CXmlDocumentReader::Message(error, line);
        return false;
    }
    return ReadBlockConfig(doc, out, reason);
}

// Shared second half of both ParseBlockConfig variants. It converts without judging: missing or
// non-numeric values become 0, and ImportBlockInfo does the checking. Cells are appended, so out
// should start out empty.
bool CBlockImportExportDlg::ReadBlockConfig(const QDomDocument& doc, SBlockConfig& out,
                                            QString* reason) {
    const QDomElement root = doc.documentElement();
    if (root.isNull()) {
        if (reason) *reason = tr("该文件不是分块配置文件。");
        return false;
    }
    out.screenWidth = ChildText(root, "ScreenWidth").toInt();
    out.screenHeight = ChildText(root, "ScreenHeight").toInt();
    out.blockWidth = ChildText(root, "BlockWidth").toInt();
    out.blockHeight = ChildText(root, "BlockHeight").toInt();
    const QDomNodeList infos = root.elementsByTagName("BlockInfo");
    for (int i = 0; i < infos.count(); ++i) {
        const QDomElement info = infos.at(i).toElement();
        out.cells.append({ChildText(info, "RowIndex").toInt(), ChildText(info, "ColIndex").toInt(),
                          ChildText(info, "Number")});
    }
    return true;
}

// Empties texts and colours after a confirmation, and any answer but Yes leaves the table alone.
// Block size, folder and file type stay, so new names can be typed straight away.
void CBlockImportExportDlg::ClearTable() {
    if (CCustomMessageBox::question(this, tr("是否要清除表格内的所有编辑信息？"), CMB_Yes | CMB_No,
                                    CMB_Cancel) != CMB_Yes)
        return;
    for (int r = 0; r < m_nBlockRows; ++r) {
        for (int c = 0; c < m_nBlockCols; ++c) {
            if (QStandardItem* item = m_pTableModel->item(r, c)) {
                item->setBackground(kCleared);
                item->setText(QString());
            }
        }
    }
}
