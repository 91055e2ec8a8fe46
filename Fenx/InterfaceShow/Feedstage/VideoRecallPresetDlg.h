#pragma once
// Lists the stored presets of the current sender; a click loads one.
#include <QList>

#include "CustomDialog.h"
#include "FeedstageExport.h"

class QLabel;
class QPushButton;

class FEEDSTAGE_EXPORT CVideoRecallPresetDlg : public CCustomDialog {
    Q_OBJECT
public:
    explicit CVideoRecallPresetDlg(QWidget* parent = nullptr);
    void RefreshWindow();
    void OnPresetBtnClicked(int index);

    const QList<QPushButton*>& Buttons() const { return m_buttons; }
    QLabel* EmptyLabel() const { return m_pEmpty; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void SetDlgBase();
    void InitControl();
    int Sender() const;

    int m_nCount = 0;
    bool m_stored[16] = {};
    int m_nRows = 1;
    QLabel* m_pEmpty = nullptr;
    QList<QPushButton*> m_buttons;
    QList<int> m_presets;  // the preset number of each button
};
