#pragma once
// The backup view: a hint, the backup table and a tool frame with Delete,
// Clear, Autofill, Reset and Apply.
#include <QWidget>

#include "LayoutExport.h"

class CCustomImageButton;
class CCustomLabel;
class CSenderBackUpTableView;

class LAYOUT_EXPORT CSenderBackUpView : public QWidget {
    Q_OBJECT
public:
    explicit CSenderBackUpView(QWidget* parent);
    void RefreshWindow();
    void SetControlStatus();
    void DoDealBtn(int button);
    static QString GetToolButtonTipText(int button);

    CSenderBackUpTableView* GetTable() const { return m_pTable; }
    CCustomImageButton* GetButton(int i) const { return m_pButtons[i]; }
    CCustomLabel* GetHint() const { return m_pHint; }
    CCustomLabel* GetToolFrame() const { return m_pToolFrame; }

signals:
    void ScrollUp();
    void ScrollDown();

protected:
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void InitControl();
    void InitControlStyle();
    void SetControlRect();
    void SetConnection();

    CCustomImageButton* m_pButtons[5] = {};
    CSenderBackUpTableView* m_pTable = nullptr;
    CCustomLabel* m_pHint = nullptr;
    CCustomLabel* m_pToolFrame = nullptr;
};
