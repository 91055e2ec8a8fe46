/*
 * Builds a three-column table of labels from the texts and error keys that the monitoring module
 * reports. The headers are created once and reused, while each refresh deletes the data cells and
 * the layout and makes new ones. Cell finds a label by row and column, so its arithmetic must
 * match the way RefreshLabel stores them.
 */
#include "SignalChartLabel.h"

#include <QCoreApplication>
#include <QGridLayout>

#include "CustomFont.h"
#include "CustomLabel.h"
#include "ModuleDataMonitoring.h"

namespace {
constexpr int kRowHeight = 24;

const char* const kHeaderStyle =
    "QLabel{background-color:rgb(52,52,52); color:white;border-width:1px; border-style:solid; "
    "border-color:rgb(17,17,17); border-right-style: none; border-bottom-style: none; }";
const char* const kNormalStyle =
    "QLabel{background-color:rgb(98,98,98);border-width:1px; border-style:solid; "
    "border-color:rgb(17,17,17); border-right-style: none; border-bottom-style: none; "
    "color:white;}";
// Differs from the normal style only in the text colour.
const char* const kErrorStyle =
    "QLabel{background-color:rgb(98,98,98);border-width:1px; border-style:solid; "
    "border-color:rgb(17,17,17); border-right-style: none; border-bottom-style: none; "
    "color:red;}";
}  // namespace

CSignalChartLabel::CSignalChartLabel(QWidget* parent) : QLabel(parent) {
    setFixedWidth(600);
    const char* const titles[] = {QT_TRANSLATE_NOOP("CSignalChartLabel", "输入"),
                                  QT_TRANSLATE_NOOP("CSignalChartLabel", "期望格式"),
                                  QT_TRANSLATE_NOOP("CSignalChartLabel", "实际输入格式")};
    for (int c = 0; c < 3; ++c) {
        m_pHeaders[c] = new CCustomLabel(tr(titles[c]), this);
        m_pHeaders[c]->setAlignment(Qt::AlignCenter);
        m_pHeaders[c]->setStyleSheet(GetFontStyleSheet(kHeaderStyle, "QLabel", 12));
    }
}

CCustomLabel* CSignalChartLabel::Cell(int row, int column) const {
    if (row < 1 || row > kMaxRows || column < 0 || column > 2) return nullptr;
    // Three cells per row and rows from 1: row 2, column 0 is entry 3. The result is null for rows
    // beyond the last refresh.
    return m_pRows[(row - 1) * 3 + column];
}

void CSignalChartLabel::RefreshLabel(int count) {
    for (CCustomLabel* h : m_pHeaders) h->setParent(nullptr);
    // Deleting a layout leaves its widgets alive, and a widget takes a new layout only once the
    // old one is gone.
    delete layout();
    for (CCustomLabel*& l : m_pRows) {
        delete l;
        l = nullptr;
    }
    // The headers stay the chart's children, shown only with rows.
    for (CCustomLabel* h : m_pHeaders) {
        h->setParent(this);
        h->hide();
    }
    count = qMin(count, kMaxRows);
    if (count <= 0) return;
    // Includes the header line: 3 rows give 24 * 3 + 24 = 96.
    setFixedHeight(kRowHeight * count + kRowHeight);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    for (int r = 0; r <= count; ++r) grid->setRowMinimumHeight(r, kRowHeight);
    // The widths add up to the fixed 600 of the table; change them together.
    const int widths[] = {100, 250, 250};
    for (int c = 0; c < 3; ++c) {
        grid->setColumnMinimumWidth(c, widths[c]);
        grid->addWidget(m_pHeaders[c], 0, c);
        m_pHeaders[c]->show();
    }
    const QString normal = GetFontStyleSheet(kNormalStyle, "QLabel", 12);
    const QString error = GetFontStyleSheet(kErrorStyle, "QLabel", 12);
    QMap<uint32_t, QString> texts;
    QList<uint32_t> errors;
    CModuleDataMonitoring::m_instance->GetAllErrorInputVideoInfo(texts, errors);
    for (int r = 1; r <= count; ++r) {
        for (int c = 0; c < 3; ++c) {
            // The module's key has the row in the upper 16 bits and the column in the lower: row
            // 2, column 1 is 0x20001. A key without a text gives an empty cell.
            const uint32_t key = (uint32_t(r) << 16) | uint32_t(c);
            auto* l = new CCustomLabel(texts.value(key), this);
            l->setAlignment(Qt::AlignCenter);
            l->setStyleSheet(c == 2 && errors.contains(key) ? error : normal);
            grid->addWidget(l, r, c);
            m_pRows[(r - 1) * 3 + c] = l;
        }
    }
}
