/*
 * Collects the codes, presence flags and names of a group's inputs and passes them to one wide
 * button and four captions. AddSignal, SetSignalCnnt and SetRowSignalType only record data; Update
 * then pushes it to the widgets, so it has to be called after a round of changes.
 */
#include "RowSignalWidget.h"

#include <QGridLayout>
#include <QLabel>

#include "CustomFont.h"
#include "FeedstageSidePanelDlg.h"
#include "RowSignalsButton.h"
#include "StyleSheetDefine.h"

namespace {
constexpr int kGroupInputs = 4;
}

CRowSignalWidget::CRowSignalWidget(QWidget* parent) : QWidget(parent) {
    m_pGrid = new QGridLayout(this);
    m_pGrid->setContentsMargins(0, 0, 0, 0);
    m_pGrid->setSpacing(2);
    m_pButton = new CRowSignalsButton(this);
    m_pButton->setFixedHeight(26);
    m_pGrid->addWidget(m_pButton, 0, 0, 1, kGroupInputs);
    for (int i = 0; i < kGroupInputs; ++i) {
        auto* caption = new QLabel(this);
        caption->setAlignment(Qt::AlignCenter);
        caption->setStyleSheet(GetFontStyleSheet(g_labelNoFrameStyle, "QLabel", 10));
        m_pGrid->addWidget(caption, 1, i);
        m_captions << caption;
    }
    connect(m_pButton, &CRowSignalsButton::SelectLayerChanged, this,
            &CRowSignalWidget::SelectLayerChanged);
}

void CRowSignalWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    m_pButton->setFixedSize(width(), 26);
}

// The three lists grow together, so one index means the same input in each of them.
void CRowSignalWidget::AddSignal(int code, bool present, const QString& name) {
    m_codes << code;
    m_present << present;
    m_names << name;
}

void CRowSignalWidget::SetSignalCnnt(int index, bool present) {
    if (index >= 0 && index < m_present.size()) m_present[index] = present;
}

// The button gets its status at once, but the style sheet built from these flags changes only at
// the next Update.
void CRowSignalWidget::SetStatus(bool enabled, bool switchable, bool current) {
    m_bEnabled = enabled;
    m_bSwitchable = switchable;
    m_bCurrent = current;
    m_pButton->SetStatus(enabled, switchable);
}

void CRowSignalWidget::Update() {
    // An incomplete group is left undrawn; GetStyleSheet also reads entry 3 and needs all four
    // codes.
    if (m_codes.size() < kGroupInputs) return;
    for (int i = 0; i < m_present.size(); ++i) m_pButton->SetSignalStatus(i, m_present[i]);
    SSignalPosInfo pos;
    pos.sourceType = m_nRowType;
    m_pButton->SetSignalType(pos);
    m_pButton->setStyleSheet(GetStyleSheet());
    m_pButton->update();
    for (int i = 0; i < kGroupInputs; ++i) m_captions[i]->setText(m_names.value(i));
}

// Tests only the first and the fourth code, so codes are expected in ascending order. 5 to 8 gives
// the DVIx4 folder and 32 to 35 the SDIx4 folder, while 10 to 13 crosses the limit of 12 and
// leaves the folder empty.
QString CRowSignalWidget::GetStyleSheet() const {
    if (m_codes.size() < kGroupInputs) return QString();
    QString folder;
    if (m_codes[0] >= 1 && m_codes[3] <= 12)
        folder = "/Feedstage/DVIx4";
    else if (m_codes[0] >= 32 && m_codes[3] <= 47)
        folder = "/Feedstage/SDIx4";
    return CFeedstageSidePanelDlg::InputButtonStyle(folder, m_bEnabled, m_bSwitchable, m_bCurrent);
}
