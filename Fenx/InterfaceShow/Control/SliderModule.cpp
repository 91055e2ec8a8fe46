/*
 * Builds a block of slider rows and paints a centre mark behind each slider. The constructor fixes
 * the size from the row count, then AddSliders creates the widgets and fills four parallel lists
 * in which one index stands for one row. SetControlRect lays the lists out as rows or columns and
 * SetConnection wires the reset, so both have to run after the lists are filled. No slider is
 * connected to its field here; that is left to the owner.
 */
#include "SliderModule.h"

#include <QAction>
#include <QBoxLayout>
#include <QCoreApplication>
#include <QPainter>
#include <QSlider>

#include "CustomFont.h"
#include "CustomImageButton.h"
#include "CustomLabel.h"
#include "CustomLineEdit.h"
#include "StyleSheetDefine.h"

// A horizontal module grows by 60 pixels a row and a vertical one by 100 a column, so three
// sliders give 270 x 180 or 300 x 290. The header shares this fixed size with the rows.
CSliderModule::CSliderModule(int count, QString title, QStringList names, bool horizontal,
                             QWidget* parent)
    : QWidget(parent), m_bHorizontal(horizontal) {
    // A negative count is treated as no rows, so neither the size nor the loop sees it.
    count = qMax(0, count);
    if (horizontal)
        setFixedSize(270, 60 * count);
    else
        setFixedSize(100 * count, 290);
    setFocusPolicy(Qt::NoFocus);
    AddSliders(count, title, names);
}

// The constructor has already called this once. Besides the rows it creates the title, the reset
// button and the outer layout, and a widget can hold just one layout.
void CSliderModule::AddSliders(int count, QString title, QStringList names) {
    const QString labelStyle = GetFontStyleSheet(g_labelNoFrameStyle, "QLabel", 12);
    m_pTitleLabel = new CCustomLabel(title, this);
    m_pTitleLabel->setStyleSheet(labelStyle);
    m_pTitleLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_pTitleLabel->setFixedHeight(18);
    m_pTitleLabel->setVisible(!title.isEmpty());
    m_pResetBtn = new CCustomImageButton("ToolBar/Reset", this, false, true, true, true);
    m_pResetBtn->setFixedSize(24, 24);
    m_pResetBtn->setToolTip(QCoreApplication::translate("CSliderModule", "重置"));
    for (int i = 0; i < count; ++i) {
        auto* slider = new QSlider(m_bHorizontal ? Qt::Horizontal : Qt::Vertical, this);
        auto* edit = new CCustomLineEdit(this, "%");
        // value() gives an empty string past the end, so the list of names may be shorter than the
        // count.
        auto* name = new CCustomLabel(names.value(i), this);
        auto* bar = new CCustomLabel(this);
        bar->setFixedSize(30, 3);
        if (m_bHorizontal) {
            slider->setFixedHeight(45);
            slider->setMinimumWidth(180);
            name->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            name->setFixedHeight(30);
            name->setFixedWidth(20);
            edit->setFixedSize(55, 22);
        } else {
            slider->setFixedSize(75, 170);
            name->setAlignment(Qt::AlignCenter);
            name->setFixedWidth(70);
            edit->setFixedSize(65, 24);
        }
        edit->setAlignment(Qt::AlignCenter);
        name->setStyleSheet(labelStyle);
        // Hidden when there are no names at all; with a partly filled list the blank labels keep
        // their fixed width and the sliders stay aligned.
        name->setVisible(!names.isEmpty());
        slider->raise();
        m_sliderList << slider;
        m_editList << edit;
        m_nameLabelList << name;
        m_barLabelList << bar;
    }
    SetControlRect();
    SetConnection();
}

void CSliderModule::SetControlRect() {
    auto* outer = new QVBoxLayout(this);
    auto* header = new QHBoxLayout;
    header->addWidget(m_pTitleLabel);
    header->addStretch();
    header->addWidget(m_pResetBtn);
    outer->addLayout(header);
    if (m_bHorizontal) {
        auto* rows = new QVBoxLayout;
        rows->setContentsMargins(0, 0, 0, 0);
        rows->setSpacing(0);
        for (int i = 0; i < m_sliderList.size(); ++i) {
            auto* row = new QHBoxLayout;
            row->setAlignment(Qt::AlignVCenter);
            row->setContentsMargins(0, 0, 0, 0);
            row->addWidget(m_nameLabelList[i]);
            row->addWidget(m_sliderList[i]);
            auto* field = new QVBoxLayout;
            field->setAlignment(Qt::AlignCenter);
            field->setContentsMargins(0, 0, 0, 0);
            field->addWidget(m_editList[i]);
            row->addLayout(field);
            // A horizontal row puts the bar in no layout; left visible, it would lie in the
            // module's top left corner.
            m_barLabelList[i]->hide();
            rows->addLayout(row);
        }
        rows->addStretch();
        outer->addLayout(rows);
        outer->addStretch();
        outer->setContentsMargins(10, 10, 10, 10);
    } else {
        auto* columns = new QHBoxLayout;
        columns->setContentsMargins(0, 0, 0, 0);
        for (int i = 0; i < m_sliderList.size(); ++i) {
            auto* column = new QVBoxLayout;
            column->setAlignment(Qt::AlignHCenter);
            column->setSpacing(5);
            column->addWidget(m_nameLabelList[i]);
            column->addWidget(m_sliderList[i], 0, Qt::AlignHCenter);
            column->addSpacing(5);
            auto* field = new QHBoxLayout;
            field->setAlignment(Qt::AlignCenter);
            field->addWidget(m_editList[i]);
            column->addLayout(field);
            auto* bar = new QHBoxLayout;
            bar->setAlignment(Qt::AlignCenter);
            bar->addWidget(m_barLabelList[i]);
            column->addLayout(bar);
            column->addStretch();
            columns->addLayout(column);
        }
        outer->addLayout(columns);
        outer->addStretch();
        outer->setContentsMargins(5, 5, 5, 5);
    }
}

void CSliderModule::SetConnection() {
    auto* reset = new QAction(this);
    // A default action gives the button its own tool tip: the action
    // carries the button's, or the button would lose it.
    reset->setToolTip(m_pResetBtn->toolTip());
    m_pResetBtn->setDefaultAction(reset);
    // Only the fields are set to zero; a slider follows if the owner has connected it to its
    // field.
    connect(reset, &QAction::triggered, this, [this] {
        for (CCustomLineEdit* e : m_editList) e->setNumber(0, true);
    });
}

// Styles the colour bar of a row, not its name label. A row outside the list is ignored.
void CSliderModule::SetLabel(int row, QString styleSheet, bool visible) {
    if (row < 0 || row >= m_barLabelList.size()) return;
    m_barLabelList[row]->setStyleSheet(styleSheet);
    m_barLabelList[row]->setVisible(visible);
}

// The horizontal mark stops short of the groove as the vertical one does,
// so the whole mark is drawn once at the same strength.
void CSliderModule::paintEvent(QPaintEvent* event) {
    // The module paints before its children, so the marks lie behind the sliders. A slider's
    // geometry is in its parent's coordinates, which are the painter's here, and needs no mapping.
    QPainter painter(this);
    painter.setPen(QPen(QColor(128, 128, 128, 128), 1));
    for (QSlider* s : m_sliderList) {
        const int cx = s->geometry().center().x();
        const int cy = s->geometry().center().y();
        if (m_bHorizontal) {
            // Two strokes leave a gap around the groove: for cy = 50 they run from 35 to 47 and
            // from 55 to 62.
            painter.drawLine(cx, cy - 15, cx, cy - 3);
            painter.drawLine(cx, cy + 5, cx, cy + 12);
        } else {
            painter.drawLine(cx - 23, cy + 1, cx - 3, cy + 1);
            painter.drawLine(cx + 5, cy + 1, cx + 25, cy + 1);
        }
    }
    painter.end();
    QWidget::paintEvent(event);
}
