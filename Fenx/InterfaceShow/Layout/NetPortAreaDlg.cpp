/*
 * Shows the caller's record of port areas as a table, one row per port, marks values beyond the
 * sender's limits and sends the edited areas to the sender. The constructor fills the table before
 * the two checks run, as both read the cell texts. After that an edit reaches CheckControlData
 * through itemChanged and ActionSlots, while m_bUpdating holds back the signals raised by the
 * dialog's own writes. Save builds its block from the cells, and Cancel compares them with the
 * record. Only a pointer to the record is kept, so the record must outlive the dialog.
 */
#include "NetPortAreaDlg.h"

#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTimer>
#include <cstring>

#include "ConfigData.h"
#include "CustomFont.h"
#include "CustomLabel.h"
#include "CustomMessageBox.h"
#include "ISenderLogic.h"
#include "LayoutGlobal.h"
#include "PortAreaTableDelegate.h"
#include "PortLoad.h"
#include "SenderLogicDefine.h"
#include "StyleSheetDefine.h"
#include "SendCardTypeDefine.h"

using namespace layout;

namespace {
constexpr int kRowHeight = 26;
// Up to this many ports the table is as tall as its rows; beyond that it keeps its height and
// scrolls.
constexpr int kScrollRows = 20;
const QColor kCellColour(98, 98, 98);
const QColor kHeaderColour(52, 52, 52);
}  // namespace

CNetPortAreaDlg::CNetPortAreaDlg(const SNetPortAreaData* data, QWidget* parent)
    : CCustomDialog(parent, false), m_pData(data) {
    if (!data) {
        // Rejecting is put off until the event loop runs, because the dialog is not open yet
        // inside its constructor. No table or button exists in this case.
        QTimer::singleShot(0, this, &QDialog::reject);
        return;
    }
    setFocusPolicy(Qt::ClickFocus);
    setWindowTitle(tr("输出口控制区域"));
    // Keeps the row count within the record's fixed array, whatever port count the caller passes.
    const int ports = qBound(0, data->portCount, NET_PORT_AREA_SLOTS);
    // Four ports give 4 x 26 + 30 = 134. Twenty give 550, the same as the fixed height for longer
    // tables, so there is no jump at the limit.
    m_tableHeight = ports <= kScrollRows ? ports * kRowHeight + 30 : 550;
    const int h = m_tableHeight;
    setFixedSize(420, h + 75);

    m_pTable = new QTableWidget(this);
    m_pTable->setGeometry(10, 10, 400, h);
    m_pTable->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    if (ports <= kScrollRows) m_pTable->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pTable->verticalScrollBar()->setStyleSheet(g_scrollBarVer);
    m_pTable->horizontalScrollBar()->setStyleSheet(g_scrollBarHor);
    m_pTable->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_pTable->horizontalHeader()->setFixedHeight(28);
    m_pTable->verticalHeader()->hide();
    m_pTable->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_pTable->verticalHeader()->setDefaultSectionSize(kRowHeight);
    m_pTable->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pTable->setSelectionBehavior(QAbstractItemView::SelectItems);
    m_pTable->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    m_pTable->setStyleSheet(
        GetFontStyleSheet("QTableWidget{background:rgb(98,98,98);color:white;border:1px solid "
                          "black;selection-background-color:rgb(98,98,98);}",
                          "QTableWidget", 12) +
        GetFontStyleSheet("QHeaderView::section{background:rgb(52,52,52);color:white;}",
                          "QHeaderView::section", 12));
    // The table does not take ownership of a delegate set on it; the parent passed here is what
    // frees it.
    m_pDelegate = new CPortAreaTableDelegate(m_pTable);
    m_pTable->setItemDelegate(m_pDelegate);

    const QString buttonStyle = GetFontStyleSheet(g_pushButtonStyle, "QPushButton", 12);
    m_pSave = new QPushButton(tr("保存"), this);
    m_pCancel = new QPushButton(tr("取消"), this);
    m_pSave->setGeometry(55, h + 40, 100, 24);
    m_pCancel->setGeometry(265, h + 40, 100, 24);
    for (QPushButton* b : {m_pSave, m_pCancel}) b->setStyleSheet(buttonStyle);
    connect(m_pSave, &QPushButton::clicked, this, [this] { ActionSlots(1); });
    connect(m_pCancel, &QPushButton::clicked, this, [this] { ActionSlots(2); });

    m_pTip = new CCustomLabel(this);
    m_pTip->setGeometry(10, h + 9, 400, 30);
    m_pTip->setStyleSheet(GetFontStyleSheet(g_labelNoFrameStyle, "QLabel", 12));
    m_pTip->hide();

    // Connected before the table is filled, so the guard is needed from the first
    // UpdateControlData on.
    connect(m_pTable, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (!m_bUpdating && item) ActionSlots(3, item->row());
    });
    UpdateControlData();
    CheckControlData(-1);
    CheckTipsShow();
}

// Rebuilds the whole table from the record and so drops edits that were not saved.
void CNetPortAreaDlg::UpdateControlData() {
    m_bUpdating = true;
    const int ports = qBound(0, m_pData->portCount, NET_PORT_AREA_SLOTS);
    // Also removes the header texts, which is why they are set again below.
    m_pTable->clear();
    m_pTable->setColumnCount(5);
    m_pTable->setRowCount(ports);
    m_pTable->setHorizontalHeaderLabels({tr("输出口"), "X", "Y", tr("宽"), tr("高")});
    // The first column takes ten more pixels when no vertical scroll bar needs the room: 98 + 4 x
    // 75 = 398 of the 400 available.
    m_pTable->setColumnWidth(0, 88 + (ports <= kScrollRows ? 10 : 0));
    for (int c = 1; c < 5; ++c) m_pTable->setColumnWidth(c, 75);
    for (int i = 0; i < ports; ++i) {
        m_pTable->setRowHeight(i, kRowHeight);
        auto* port = new QTableWidgetItem(QString::number(i + 1));
        port->setTextAlignment(Qt::AlignCenter);
        port->setBackground(kHeaderColour);
        // Without flags the port number can be neither selected nor edited.
        port->setFlags(Qt::NoItemFlags);
        m_pTable->setItem(i, 0, port);
        const QRect& r = m_pData->portAreas[i];
        // The record's right and bottom are inclusive: left 0 and right 639 show as width 640. A
        // default QRect, with right at -1, shows as 0.
        const int values[] = {r.left(), r.top(), r.right() - r.left() + 1,
                              r.bottom() - r.top() + 1};
        for (int c = 0; c < 4; ++c) {
            auto* item = new QTableWidgetItem(QString::number(values[c]));
            item->setTextAlignment(Qt::AlignCenter);
            item->setBackground(kCellColour);
            // The delegate fills the cell with the foreground colour and writes in white, so equal
            // colours here do not hide the number. CheckControlData later changes this role to
            // mark a bad value.
            item->setForeground(kCellColour);
            m_pTable->setItem(i, c + 1, item);
        }
    }
    m_bUpdating = false;
}

QSize CNetPortAreaDlg::MaxExtent(uint32_t type) {
    switch (type) {
        case 0x20002:
        case 0x20003:
            return {32768, 16384};
        case 0x20013:
            return {16384, 8192};
        case SEND_CARD_TYPE_Aldrevo:
        case SEND_CARD_TYPE_Delphrin:
        case SEND_CARD_TYPE_Zembrol:
        case SEND_CARD_TYPE_Casselin:
        case SEND_CARD_TYPE_Borrivan:
        case SEND_CARD_TYPE_Folvesta:
            return {4096, 2560};
        case SEND_CARD_TYPE_Rostavel:
        case SEND_CARD_TYPE_Sablemar:
        case SEND_CARD_TYPE_Eskaron:
        case SEND_CARD_TYPE_Tambrelis:
        case SEND_CARD_TYPE_Abrevane:
        case SEND_CARD_TYPE_RostavelNEW:
            return {4096, 4096};
        // Any type not listed above gets this limit.
        default:
            return {8192, 8192};
    }
}

// Gathers the sender's current settings and leaves the calculation to CalcPortLoadPercent. An
// empty or negative area counts as no load.
int CNetPortAreaDlg::LoadPercent(int width, int height) const {
    if (width <= 0 || height <= 0) return 0;
    ISenderLogic* l = g_pSenderLogic;
    const int sender = m_pData->senderIndex;
    SPortLoadInput in;
    in.signalFreq = m_pData->signalFreq;
    in.colorDepth = m_pData->colorDepth;
    in.width = width;
    in.height = height;
    // Without sender logic the sender-dependent inputs keep the defaults of SPortLoadInput.
    if (l) {
        if (l->IsSenderS()) {
            in.bigPacket = l->IsSendMethodBigBag(sender);
        } else {
            // 3D counts only if the query succeeds and reports it as enabled; this branch and the
            // big-packet one exclude each other.
            SHwSender3D d3{};
            in.shift3D = l->GetSender3DInfo(sender, d3) && d3.bEnable3D ? 1 : 0;
        }
        in.splitNetPort = l->IsSupportSplitNetPort(sender);
        in.portCount = l->GetPortCount(sender);
        in.portSpeed = l->OutputPortSpeedValue(sender);
    }
    in.netPortPercent = g_pConfigData ? g_pConfigData->GetNetPortPercent() : 100;
    return CalcPortLoadPercent(in);
}

// A missing item and a text that is not a whole number both read as 0.
int CNetPortAreaDlg::Cell(int row, int column) const {
    const QTableWidgetItem* item = m_pTable->item(row, column);
    return item ? item->text().toInt() : 0;
}

// Checks one row, or the whole table when row is negative, and only recolours: the values
// themselves are not changed.
void CNetPortAreaDlg::CheckControlData(int row) {
    if (!m_pTable) return;
    const QSize max =
        MaxExtent(g_pSenderLogic ? g_pSenderLogic->GetSenderTypeValue(m_pData->senderIndex) : 0);
    // In 64 bits, so that subtracting an extreme cell value from the limit cannot overflow an int.
    const qint64 mx = max.width(), my = max.height();
    const int first = row < 0 ? 0 : row;
    const int last = row < 0 ? m_pTable->rowCount() - 1 : row;
    // Setting a foreground raises itemChanged, which would call this method again. The former
    // state is put back at the end, so a caller that already set the flag keeps it.
    const bool updating = m_bUpdating;
    m_bUpdating = true;
    for (int r = first; r <= last && r < m_pTable->rowCount(); ++r) {
        const qint64 x = Cell(r, 1), y = Cell(r, 2), w = Cell(r, 3), h = Cell(r, 4);
        const bool over = LoadPercent(int(w), int(h)) > 100;
        const qint64 low = m_pData->lowDelayWidth;
        // In column order X, Y, width, height. Position and size are marked together when their
        // sum passes the limit: with 4096, x = 4000 and width = 100 turn both red. Load over 100
        // percent marks width and height, since it depends on both; the low-delay limit marks the
        // width alone and is off at 0.
        const bool bad[] = {w > mx || x > mx - w, h > my || y > my - h,
                            over || (low > 0 && low < w) || x > mx || w > mx - x,
                            over || y > my || h > my - y};
        for (int c = 0; c < 4; ++c)
            if (QTableWidgetItem* item = m_pTable->item(r, c + 1))
                item->setForeground(bad[c] ? QColor(Qt::red) : kCellColour);
    }
    m_bUpdating = updating;
}

// The 3D text is set last and so replaces the low-delay text when both apply. Red means that at
// least one area is wider than the low-delay limit.
void CNetPortAreaDlg::CheckTipsShow() {
    const int low = m_pData->lowDelayWidth;
    if (low != 0) m_pTip->setText(tr("当输出口控制区域宽超过%1时，低延迟不起效果。").arg(low));
    if (m_pData->enable3D) m_pTip->setText(tr("已启用3D，每个输出口最大带载为640x512。"));
    bool wide = false;
    for (int r = 0; low > 0 && r < m_pTable->rowCount(); ++r)
        if (Cell(r, 3) > low) wide = true;
    if (wide) {
        QPalette pal = m_pTip->palette();
        pal.setColor(QPalette::WindowText, Qt::red);
        m_pTip->setPalette(pal);
        // Placed after the existing style so that its colour wins; a style sheet colour also takes
        // precedence over the palette.
        m_pTip->setStyleSheet(m_pTip->styleSheet() + "QLabel{color:red;}");
    }
    m_pTip->setVisible(wide || low > 0 || m_pData->enable3D);
}

// Type 1 saves, 2 cancels and 3 checks a row, or all rows with the default of -1. The test for the
// record matters because this slot is public and a dialog built without one has no table.
void CNetPortAreaDlg::ActionSlots(int type, int row) {
    if (!m_pData) return;
    switch (type) {
        case 1:
            Save();
            break;
        case 2:
            Cancel();
            break;
        case 3:
            CheckControlData(row);
            break;
        default:
            break;
    }
}

bool CNetPortAreaDlg::Save() {
    SHwPortAreaInfo block[NET_PORT_AREA_SLOTS];
    // The sender gets all slots in one call, so those beyond the table's rows, and rows with a
    // missing cell, go out as zeros.
    std::memset(static_cast<void*>(block), 0, sizeof(block));
    for (int r = 0; r < m_pTable->rowCount() && r < NET_PORT_AREA_SLOTS; ++r) {
        bool cells = true;
        for (int c = 1; c < 5; ++c) cells = cells && m_pTable->item(r, c);
        if (!cells) continue;
        // Out-of-range values are only marked, and go out as they stand.
        block[r].port = uint8_t(r);
        block[r].x = uint16_t(int16_t(Cell(r, 1)));
        block[r].y = uint16_t(int16_t(Cell(r, 2)));
        block[r].width = uint16_t(int16_t(Cell(r, 3)));
        block[r].height = uint16_t(int16_t(Cell(r, 4)));
    }
    // The areas count as saved only once the sender took them; on a failure
    // the dialog stays open with the edits.
    const uint32_t result =
        g_pSenderLogic ? g_pSenderLogic->SetAllPortArea(m_pData->senderIndex, block) : 1;
    // Zero means success. Missing sender logic yields 1 and so ends here as well.
    if (result != 0) {
        CCustomMessageBox::information(this, tr("设置失败。"), CMB_Ok, CMB_Ok, 0x7FFFFFFF);
        return false;
    }
    accept();
    return true;
}

void CNetPortAreaDlg::Cancel() {
    bool changed = false;
    for (int r = 0; r < m_pTable->rowCount() && r < NET_PORT_AREA_SLOTS; ++r) {
        QRect rect;
        bool cells = true;
        for (int c = 1; c < 5; ++c) cells = cells && m_pTable->item(r, c);
        if (cells) {
            const int x = Cell(r, 1), y = Cell(r, 2);
            // Turns width and height back into inclusive corners, the form used by the record: x =
            // 0 and width = 640 give right = 639. An unchanged row therefore compares equal.
            rect = QRect(QPoint(x, y), QPoint(x + Cell(r, 3) - 1, y + Cell(r, 4) - 1));
        }
        if (rect != m_pData->portAreas[r]) changed = true;
    }
    // Asks only if something differs. Just a Yes leads to saving; every other answer goes on to
    // reject.
    if (changed && CCustomMessageBox::question(this, tr("数据已修改，是否保存？"), CMB_YesNo,
                                               CMB_Cancel) == CMB_Yes) {
        Save();
        // Save has either closed the dialog itself or left it open after a failure; going on to
        // reject would lose the edits.
        return;
    }
    reject();
}
