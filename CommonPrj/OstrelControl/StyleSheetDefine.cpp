#include "StyleSheetDefine.h"

// Colours of the theme: window 40, panel 42, control 56, border 70, hover 75,
// text 217/219/221, accent 0/120/215, warning 255/80/80.
const QString g_menuStyle =
    "QMenu{background:rgb(50,50,50);border:1px solid rgb(70,70,70);color:rgb(217,219,221);"
    "padding:4px 0px;}"
    "QMenu::item{padding:5px 24px 5px 24px;background:transparent;}"
    "QMenu::item:selected{background:rgb(0,120,215);color:white;}"
    "QMenu::item:disabled{color:rgb(110,110,110);}"
    "QMenu::separator{height:1px;background:rgb(70,70,70);margin:3px 8px;}";

const QString g_pushButtonStyle =
    "QPushButton{background:rgb(56,56,56);border:1px solid rgb(70,70,70);border-radius:2px;"
    "color:rgb(217,219,221);padding:2px 10px;}"
    "QPushButton:hover{background:rgb(75,75,75);}"
    "QPushButton:pressed,QPushButton:checked{background:rgb(0,120,215);color:white;}"
    "QPushButton:disabled{color:rgb(110,110,110);background:rgb(48,48,48);}";

const QString g_pushButtonNoArrow = g_pushButtonStyle + "QPushButton::menu-indicator{image:none;}";

const QString g_labelNoFrameStyle =
    "QLabel{background:transparent;border:none;color:rgb(217,219,221);}"
    "QLabel:disabled{color:rgb(110,110,110);}";

const QString g_labelFrameStyle =
    "QLabel{background:rgb(48,48,48);border:1px solid rgb(70,70,70);color:rgb(217,219,221);"
    "padding:1px 4px;}";

const QString g_labelWarnStyle = "QLabel{background:transparent;border:none;color:rgb(255,80,80);}";

const QString g_lineEditStyle =
    "QLineEdit{background:rgb(56,56,56);border:1px solid rgb(70,70,70);color:rgb(217,219,221);"
    "selection-background-color:rgb(0,120,215);qproperty-alignment:AlignCenter;}"
    "QLineEdit:focus{border:1px solid rgb(0,120,215);}"
    "QLineEdit:disabled{color:rgb(110,110,110);}";

const QString g_lineEditStyleLeft =
    "QLineEdit{background:rgb(56,56,56);border:1px solid rgb(70,70,70);color:rgb(217,219,221);"
    "selection-background-color:rgb(0,120,215);qproperty-alignment:'AlignLeft|AlignVCenter';}"
    "QLineEdit:focus{border:1px solid rgb(0,120,215);}"
    "QLineEdit:disabled{color:rgb(110,110,110);}";

const QString g_spinBoxStyle =
    "QSpinBox{background:rgb(56,56,56);border:1px solid rgb(70,70,70);color:rgb(217,219,221);}"
    "QSpinBox:focus{border:1px solid rgb(0,120,215);}"
    "QSpinBox:disabled{color:rgb(110,110,110);}";

const QString g_doubleSpinBoxStyle =
    "QDoubleSpinBox{background:rgb(56,56,56);border:1px solid rgb(70,70,70);"
    "color:rgb(217,219,221);}"
    "QDoubleSpinBox:focus{border:1px solid rgb(0,120,215);}"
    "QDoubleSpinBox:disabled{color:rgb(110,110,110);}";

const QString g_doubleSpinBoxErrorStyle =
    "QDoubleSpinBox{background:rgb(56,56,56);border:1px solid rgb(255,80,80);"
    "color:rgb(255,80,80);}";

// The indicators are drawn here: the platform style's own do not show on
// the dark panels, so a switch's state could not be seen.
const QString g_checkBoxStyle =
    "QCheckBox{background:transparent;color:rgb(217,219,221);spacing:6px;}"
    "QCheckBox:disabled{color:rgb(110,110,110);}"
    "QCheckBox::indicator{width:12px;height:12px;border:1px solid rgb(150,150,150);"
    "border-radius:2px;background:rgb(30,30,30);}"
    "QCheckBox::indicator:hover{border:1px solid rgb(0,150,255);}"
    "QCheckBox::indicator:checked{background:rgb(0,120,215);border:1px solid rgb(0,120,215);"
    "image:url(:/CheckBox/Checked.svg);}"
    "QCheckBox::indicator:indeterminate{background:rgb(0,120,215);border:1px solid "
    "rgb(0,120,215);image:url(:/CheckBox/Partial.svg);}"
    "QCheckBox::indicator:disabled{background:rgb(48,48,48);border:1px solid rgb(90,90,90);}"
    "QCheckBox::indicator:checked:disabled,QCheckBox::indicator:indeterminate:disabled{"
    "background:rgb(60,80,100);border:1px solid rgb(60,80,100);}";

const QString g_radioBtnStyle =
    "QRadioButton{background:transparent;color:rgb(217,219,221);spacing:6px;}"
    "QRadioButton:disabled{color:rgb(110,110,110);}"
    "QRadioButton::indicator{width:12px;height:12px;border:1px solid rgb(150,150,150);"
    "border-radius:7px;background:rgb(30,30,30);}"
    "QRadioButton::indicator:hover{border:1px solid rgb(0,150,255);}"
    "QRadioButton::indicator:checked{border:1px solid rgb(0,120,215);"
    "background:qradialgradient(cx:0.5,cy:0.5,radius:0.5,fx:0.5,fy:0.5,stop:0 rgb(0,120,215),"
    "stop:0.5 rgb(0,120,215),stop:0.6 rgb(30,30,30),stop:1 rgb(30,30,30));}"
    "QRadioButton::indicator:disabled{background:rgb(48,48,48);border:1px solid rgb(90,90,90);}"
    "QRadioButton::indicator:checked:disabled{border:1px solid rgb(60,80,100);"
    "background:qradialgradient(cx:0.5,cy:0.5,radius:0.5,fx:0.5,fy:0.5,stop:0 rgb(60,80,100),"
    "stop:0.5 rgb(60,80,100),stop:0.6 rgb(48,48,48),stop:1 rgb(48,48,48));}";

const QString g_scrollBarVer =
    "QScrollBar:vertical{background:rgb(40,40,40);width:10px;margin:0px;border:none;}"
    "QScrollBar::handle:vertical{background:rgb(80,80,80);min-height:20px;border-radius:4px;}"
    "QScrollBar::handle:vertical:hover{background:rgb(100,100,100);}"
    "QScrollBar::add-line:vertical,QScrollBar::sub-line:vertical{height:0px;}"
    "QScrollBar::add-page:vertical,QScrollBar::sub-page:vertical{background:none;}";

const QString g_scrollBarHor =
    "QScrollBar:horizontal{background:rgb(40,40,40);height:10px;margin:0px;border:none;}"
    "QScrollBar::handle:horizontal{background:rgb(80,80,80);min-width:20px;border-radius:4px;}"
    "QScrollBar::handle:horizontal:hover{background:rgb(100,100,100);}"
    "QScrollBar::add-line:horizontal,QScrollBar::sub-line:horizontal{width:0px;}"
    "QScrollBar::add-page:horizontal,QScrollBar::sub-page:horizontal{background:none;}";

namespace {
QString SliderStyle(const char* groove) {
    return QString(
               "QSlider::groove:horizontal{height:4px;background:%1;border-radius:2px;}"
               "QSlider::handle:horizontal{width:12px;margin:-5px 0px;border-radius:6px;"
               "background:rgb(217,219,221);}"
               "QSlider::handle:horizontal:disabled{background:rgb(110,110,110);}")
        .arg(groove);
}
}  // namespace

const QString g_sliderHor = SliderStyle("rgb(0,120,215)");
const QString g_redSliderStyle = SliderStyle("rgb(220,50,50)");
const QString g_greenSliderStyle = SliderStyle("rgb(50,190,70)");
const QString g_blueSliderStyle = SliderStyle("rgb(50,110,230)");

const QString g_iconToolStyle =
    "QToolButton{background:transparent;border:none;}"
    "QToolButton:hover{background:rgb(75,75,75);}"
    "QToolButton:pressed,QToolButton:checked{background:rgb(0,120,215);}";

const QString g_comboxToolStyle =
    "QToolButton{background:rgb(56,56,56);border:1px solid rgb(70,70,70);"
    "color:rgb(217,219,221);padding:2px 18px 2px 6px;}"
    "QToolButton:hover{background:rgb(75,75,75);}"
    "QToolButton:disabled{color:rgb(110,110,110);background:rgb(48,48,48);}"
    "QToolButton::menu-indicator{subcontrol-position:right center;right:4px;}";

const QString g_comboxNoArrowStyle =
    "QToolButton{background:rgb(56,56,56);border:1px solid rgb(70,70,70);"
    "color:rgb(217,219,221);padding:2px 6px;}"
    "QToolButton:hover{background:rgb(75,75,75);}"
    "QToolButton:disabled{color:rgb(110,110,110);background:rgb(48,48,48);}"
    "QToolButton::menu-indicator{image:none;}";

const QString g_widgetFrameStyle =
    "QWidget{background:rgb(42,42,42);border:1px solid rgb(70,70,70);}";

const QString g_widgetNoFrameStyle = "QWidget{background:rgb(42,42,42);border:none;}";

const QString g_treeWidgetStyle =
    "QTreeWidget{background:rgb(42,42,42);border:none;color:rgb(217,219,221);outline:none;}"
    "QTreeWidget::item{height:28px;}"
    "QTreeWidget::item:hover{background:rgb(60,60,60);}"
    "QTreeWidget::item:selected{background:rgb(0,120,215);color:white;}"
    "QHeaderView::section{background:rgb(48,48,48);color:rgb(217,219,221);border:none;}";
