/*
 * Interface of a widget that holds no print state of its own beyond what its controls show; its
 * signals carry the user's choices out and a slot brings the preview's zoom in.
 */
#pragma once
// Tool bar of the print dialog: zoom, paper size, orientation, the menu of
// print options and the print button. It talks only through its signals.
#include <QWidget>

#include "QuillmereExport.h"

class CCustomComboBox;
class QButtonGroup;
class QPushButton;
class QRadioButton;

class QUILLMERE_EXPORT CPrintToolBar : public QWidget {
    Q_OBJECT
public:
    explicit CPrintToolBar(QWidget* parent);

    void RefreshWindow() {}
    void SetControlState() {}
    CCustomComboBox* GetZoomBox() const { return m_pZoom; }
    CCustomComboBox* GetPaperBox() const { return m_pPaper; }
    QRadioButton* GetLandscape() const { return m_pLandscape; }
    QRadioButton* GetPortrait() const { return m_pPortrait; }
    QPushButton* GetMenuButton() const { return m_pMenuBtn; }
    QPushButton* GetPrintButton() const { return m_pPrintBtn; }

signals:
    // nID tells the kind of change and subType its value: paper is 1 for A3 and 2 for A4, zoom is
    // a percentage or -1 for automatic, and -1 elsewhere means no value.
    void ToolControlSignals(int nID, int subType);
    void PrinterSignals(QString name);
    void SaveAsPicture();

public slots:
    void ActionSlots(int nID, int subType);
    // Takes a factor, not a percentage: 1.0 shows as 100%.
    void ScaleSlots(float value);

private:
    void InitControl();
    void DoScale();
    void DoMenu();

    CCustomComboBox* m_pZoom = nullptr;
    CCustomComboBox* m_pPaper = nullptr;
    QRadioButton* m_pLandscape = nullptr;
    QRadioButton* m_pPortrait = nullptr;
    QButtonGroup* m_pOrientation = nullptr;
    QPushButton* m_pMenuBtn = nullptr;
    QPushButton* m_pPrintBtn = nullptr;
};
