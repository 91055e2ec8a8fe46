/*
 * Builds one of two widgets from the same children: a titled panel of fixed size, or a plain page
 * with icon and title hidden. The icon label's geometry is the shared anchor: getStartX, getStartY
 * and LayOut all compute from it, so it is set even when the icon is not shown. LayOut runs again
 * on each resize and show. The switch exists on one constructor path alone, so the methods that
 * use it test the pointer first.
 */
#include "BaseWidget.h"

#include <QFont>

#include "CustomFont.h"
#include "CustomLabel.h"
#include "CustomSwitchButton.h"

namespace {
constexpr int kPanelWidth = 350;
constexpr int kPanelHeight = 250;

QFont TitleFont(int pixels) {
    QFont font;
    font.setPixelSize(pixels);
    font.setWeight(50);
    font.setStyleStrategy(QFont::PreferAntialias);
    font.setFamily(GetFontFamily());
    return font;
}
}  // namespace

// An icon path wins over withSwitch: the early return leaves m_pSwitch null, so isBtnOpen reports
// false there and setBtnOpen and SetBtnEnable do nothing.
CBaseWidget::CBaseWidget(QString iconPath, QString title, QWidget* parent, bool withSwitch)
    : QWidget(parent) {
    CreateChildren();
    m_pTitle->setText(title);
    m_pTitle->setStyleSheet(GetFontStyleSheet(
        "QLabel{color:white;} QLabel:disabled{color:rgb(150,150,150);}", "QLabel", 12));
    m_pTitle->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_pBackground->setStyleSheet(
        GetFontStyleSheet("QLabel{background-color: rgb(40,40,40); border-radius:12px; "
                          "border-color:transparent;}",
                          "QLabel", 12));
    setFixedSize(kPanelWidth, kPanelHeight);
    // Set before the branch because panels without an icon also start their content from it:
    // getStartX gives 15 and getStartY gives 10 + 23 + 10 = 43.
    m_pIcon->setGeometry(15, 10, 23, 23);
    if (!iconPath.isEmpty()) {
        m_pIcon->setStyleSheet("QLabel{image:url(" + iconPath +
                               "); background:transparent; border:0px;}");
        // A panel with an icon never has a switch.
        m_pTitle->setFont(TitleFont(13));
        m_pTitle->setStyleSheet("QLabel{color:white;}QLabel:disabled{color:rgb(150,150,150);}");
        m_pTitle->move(m_pIcon->width() + 20, m_pIcon->y());
        m_pTitle->setFixedHeight(23);
        return;
    }
    m_pIcon->hide();
    m_pTitle->setFont(TitleFont(14));
    m_pTitle->setStyleSheet("QLabel{color:white;} QLabel:disabled{color:rgb(150,150,150);}");
    if (withSwitch) {
        m_pSwitch = new CCustomSwitchButton(this);
        m_pSwitch->setObjectName("EnableBtn");
        m_pSwitch->resize(m_pSwitch->sizeHint());
        // Centres the switch in a band 25 high that starts at y = 12; a switch 21 high lands at
        // (25 - 21) / 2 + 12 = 14.
        m_pSwitch->move(20, (25 - m_pSwitch->height()) / 2 + 12);
        m_pTitle->setGeometry(m_pSwitch->width() + 30, m_pSwitch->y() - 2, width(), 24);
        connect(m_pSwitch, &CCustomSwitchButton::checked, this, &CBaseWidget::ButtonChecked);
    } else {
        m_pTitle->setGeometry(15, 10, width(), 23);
    }
}

CBaseWidget::CBaseWidget(QWidget* parent) : QWidget(parent) {
    CreateChildren();
    m_pIcon->hide();
    m_pTitle->hide();
    // The empty rectangle moves the anchor to the corner, so getStartX gives 0 and getStartY gives
    // 10.
    m_pIcon->setGeometry(QRect());
    m_pTitle->setGeometry(QRect());
}

void CBaseWidget::CreateChildren() {
    setObjectName("BaseWidget");
    // The id selector keeps the transparent background from cascading to the children; it matches
    // only while the object name stays BaseWidget.
    setStyleSheet("#BaseWidget{background:transparent;}");
    m_pBackground = new CCustomLabel(this);
    m_pIcon = new CCustomLabel(this);
    m_pTitle = new CCustomLabel(this);
    m_pContent = new QWidget(this);
    m_pBackground->lower();
}

int CBaseWidget::heightForWidth(int w) const {
    return w * kPanelHeight / kPanelWidth;
}

void CBaseWidget::setBtnOpen(bool open) {
    if (m_pSwitch) m_pSwitch->setOpen(open, true);
}

bool CBaseWidget::isBtnOpen() const {
    return m_pSwitch && m_pSwitch->isOpen();
}

void CBaseWidget::SetBtnEnable(bool enable) {
    if (m_pSwitch) m_pSwitch->setEnable(enable);
}

void CBaseWidget::SetWidgetText(QString text) {
    m_pTitle->setText(text);
}

int CBaseWidget::getStartX() const {
    return m_pIcon->geometry().left();
}

int CBaseWidget::getStartY() const {
    return m_pIcon->geometry().top() + m_pIcon->geometry().height() + 10;
}

void CBaseWidget::setBackGroundColor(QColor colour, int borderWidth, QRect radii) {
    const QString style =
        QString("QLabel{background-color: ") +
        QString("rgb(%1,%2,%3);").arg(colour.red()).arg(colour.green()).arg(colour.blue()) +
        "; border:" + QString::number(borderWidth) + "px solid #0b0b0b; " +
        QString(
            "border-top-left-radius: %1px; border-top-right-radius: %2px ; "
            "border-bottom-right-radius:%3px; border-bottom-left-radius: %4px;")
            .arg(radii.left())
            .arg(radii.top())
            .arg(radii.width())
            .arg(radii.height()) +
        "}";
    m_pBackground->setStyleSheet(style);
}

// Swallows the key: the event stays accepted, so it does not travel on to the parent widget.
void CBaseWidget::keyPressEvent(QKeyEvent*) {}

void CBaseWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    LayOut();
}

void CBaseWidget::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    LayOut();
}

// For a titled panel of 350 by 250 the content spans x 15 to 334 and y 32 to 238. A moved icon
// takes effect at the next resize or show.
void CBaseWidget::LayOut() {
    const QRect icon = m_pIcon->geometry();
    const int w = width();
    const int h = height();
    m_pContent->setGeometry(QRect(QPoint(icon.left(), icon.bottom()),
                                  QPoint(w - 1 - icon.left(), h - 1 + icon.top() - 21)));
    m_pBackground->setGeometry(0, 0, w, h);
}
