/*
 * Builds five rows of a checkbox and a text field, fills them from the current sender and the
 * project's print data, and writes them back only when the dialog is confirmed. Row 0 is the
 * sender's name, rows 1 and 3 are persons, and rows 2 and 4 are the dates below them, so p + 1 is
 * the date of person p. The controls report to ActionSlots by number. InitControl must run before
 * SetControlState, which indexes the lists it fills, and the project data pointer must be set
 * before the dialog is made.
 */
#include "SetTableHeaderDlg.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDate>
#include <QFrame>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRegExpValidator>

#include "CustomFont.h"
#include "PrintDialogButtons.h"
#include "PrintFormData.h"
#include "ProjectData.h"
#include "QuillmereGlobal.h"
#include "Sender.h"
#include "StyleSheetDefine.h"
#include "XmlDocumentWriter.h"

namespace {
// The two patterns differ only in February: 2024-02-29 passes this one and fails kCommonDate. Both
// limit the other months to their own 30 or 31 days.
const char* const kLeapDate =
    "^[0-9]{4}-(((0[13578]|(10|12))-(0[1-9]|[1-2][0-9]|3[0-1]))|(02-(0[1-9]|1[0-9]|2[0-9]))|((0["
    "469]|11)-(0[1-9]|[1-2][0-9]|30)))$";
const char* const kCommonDate =
    "^[0-9]{4}-(((0[13578]|(10|12))-(0[1-9]|[1-2][0-9]|3[0-1]))|(02-(0[1-9]|1[0-9]|2[0-8]))|((0["
    "469]|11)-(0[1-9]|[1-2][0-9]|30)))$";

// The owner deletes the validator, since a QLineEdit does not take it over.
QValidator* DateValidator(bool leap, QObject* owner) {
    return new QRegExpValidator(QRegExp(leap ? kLeapDate : kCommonDate, Qt::CaseSensitive), owner);
}

QFrame* Separator(QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setStyleSheet("QFrame{color:rgb(200,200,200); background:transparent; margin:3px;}");
    return line;
}
}  // namespace

CSetTableHeaderDlg::CSetTableHeaderDlg(QWidget* parent) : CCustomDialog(parent, false) {
    InitControl();
    SetControlState();
}

void CSetTableHeaderDlg::InitControl() {
    setWindowTitle(tr("编辑表头"));
    setFixedSize(335, 250);
    const char* const texts[] = {QT_TR_NOOP("主控名称"), QT_TR_NOOP("设计"), QT_TR_NOOP("日期"),
                                 QT_TR_NOOP("审计"), QT_TR_NOOP("日期")};
    for (int row = 0; row < 5; ++row) {
        auto* box = new QCheckBox(tr(texts[row]), this);
        box->setStyleSheet(GetFontStyleSheet(g_checkBoxStyle, "QCheckBox", 12));
        // The clicked signal comes from the user only, not from setChecked. Loading a stored state
        // therefore does not run ActionSlots, which would replace a stored date with today's.
        connect(box, &QCheckBox::clicked, this, [this, row] { ActionSlots(row); });
        auto* edit = new QLineEdit(this);
        edit->setStyleSheet(GetFontStyleSheet(g_lineEditStyleLeft, "QLineEdit", 12));
        edit->setFixedWidth(170);
        edit->setMaxLength(64);
        if (row == 2 || row == 4) edit->setValidator(DateValidator(false, this));
        m_checks << box;
        m_edits << edit;
    }
    // The numbers are crossed: 5 stands for the date in row 4 and 6 for the one in row 2.
    // textEdited stays silent on setText, so only typing picks a new validator.
    connect(m_edits[4], &QLineEdit::textEdited, this, [this] { ActionSlots(5); });
    connect(m_edits[2], &QLineEdit::textEdited, this, [this] { ActionSlots(6); });

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(10);
    layout->setContentsMargins(20, 10, 20, 10);
    auto* first = new QHBoxLayout;
    first->addWidget(m_checks[0]);
    first->addWidget(m_edits[0]);
    layout->addLayout(first);
    for (int person : {1, 3}) {
        layout->addWidget(Separator(this));
        auto* grid = new QGridLayout;
        for (int k = 0; k < 2; ++k) {
            grid->addWidget(m_checks[person + k], k, 0);
            grid->addWidget(m_edits[person + k], k, 1);
        }
        layout->addLayout(grid);
    }
    AddOkCancelRow(this, layout, [this] { ActionSlots(7); });
}

void CSetTableHeaderDlg::SetControlState() {
    const SPrintFormData* data = quillmere::g_pProjectData->GetPrintSetData();
    // Without a current sender, row 0 stays unticked and empty, and confirming the dialog stores
    // nothing for it.
    if (const CSender* sender = quillmere::g_pProjectData->GetCurrentSender()) {
        m_checks[0]->setChecked(sender->m_bPrintName);
        m_edits[0]->setText(sender->m_printName);
    }
    m_edits[0]->setEnabled(m_checks[0]->isChecked());
    const struct {
        bool on;
        QString text;
    } rows[] = {{data->bDesigner, data->strDesigner},
                {data->bDesignDate, data->strDesignDate},
                {data->bApprover, data->strApprover},
                {data->bApproveDate, data->strApproveDate}};
    // The offset of one skips row 0, which belongs to the sender: rows[1], the design date, goes
    // to row 2.
    for (int k = 0; k < 4; ++k) {
        m_checks[k + 1]->setChecked(rows[k].on);
        m_edits[k + 1]->setText(rows[k].text);
    }
    for (int person : {1, 3}) {
        m_edits[person]->setEnabled(m_checks[person]->isChecked());
        m_checks[person + 1]->setEnabled(m_checks[person]->isChecked());
        m_edits[person + 1]->setEnabled(m_checks[person]->isChecked() &&
                                        m_checks[person + 1]->isChecked());
    }
}

// Switching a person off also unticks and empties the date below, so no date is left without its
// person. Switching one on frees the date box, but the date field opens only if that box is ticked
// too.
void CSetTableHeaderDlg::PersonRow(int p) {
    const bool on = m_checks[p]->isChecked();
    m_edits[p]->setEnabled(on);
    m_checks[p + 1]->setEnabled(on);
    m_edits[p + 1]->setEnabled(on && m_checks[p + 1]->isChecked());
    if (!on) {
        m_edits[p]->clear();
        m_checks[p + 1]->setChecked(false);
        m_edits[p + 1]->clear();
    }
}

// Ticking a date row puts today's date over whatever the field held. Unticking only locks the
// field and leaves its text. Row 0 gets just the enabling.
void CSetTableHeaderDlg::DateRow(int n) {
    m_edits[n]->setEnabled(m_checks[n]->isChecked());
    if ((n == 2 || n == 4) && m_checks[n]->isChecked())
        m_edits[n]->setText(QDate::currentDate().toString("yyyy-MM-dd"));
}

// Picks the February rule from the digits before the first dash, so it is settled by the time the
// day is typed. 2024 and 2000 allow 02-29, while 2023 and 1900 do not.
void CSetTableHeaderDlg::ValidateDate(int row) {
    const int year = m_edits[row]->text().split('-').first().toInt();
    const bool leap = year % 400 == 0 || (year % 4 == 0 && year % 100 != 0);
    m_edits[row]->setValidator(DateValidator(leap, this));
}

void CSetTableHeaderDlg::ActionSlots(int nID) {
    switch (nID) {
        case 0:
        case 2:
        case 4:
            DateRow(nID);
            break;
        case 1:
        case 3:
            PersonRow(nID);
            break;
        case 5:
            ValidateDate(4);
            break;
        case 6:
            ValidateDate(2);
            break;
        case 7: {
            // Kept in the project file: a pasted character it cannot hold
            // would make the project unreadable.
            const auto text = [this](int i) {
                return CXmlDocumentWriter::CleanName(m_edits[i]->text());
            };
            if (CSender* sender = quillmere::g_pProjectData->GetCurrentSender()) {
                sender->m_bPrintName = m_checks[0]->isChecked();
                sender->m_printName = text(0);
            }
            // Switch and text are stored separately, so an unticked date or sender name can keep
            // its text for the next time.
            SPrintFormData* data = quillmere::g_pProjectData->GetPrintSetData();
            data->strDesigner = text(1);
            data->bDesigner = m_checks[1]->isChecked();
            data->strDesignDate = text(2);
            data->bDesignDate = m_checks[2]->isChecked();
            data->strApprover = text(3);
            data->bApprover = m_checks[3]->isChecked();
            data->strApproveDate = text(4);
            data->bApproveDate = m_checks[4]->isChecked();
            accept();
            break;
        }
        case 8:
            close();
            break;
        default:
            break;
    }
}
