#pragma once
// Crops one input of a sender or processor: the canvas with the crop
// rectangle between two rulers. Every change is queued to the device at
// once; closing keeps what was set.
#include "CustomDialog.h"
#include "FeedstageDefine.h"
#include "FeedstageExport.h"

class CCustomCutRectItem;
class CFeedstageScaleDlg;
class CSettingCutLayerView;
class CSettingCutSidePanelDlg;

class FEEDSTAGE_EXPORT CSettingCutDlg : public CCustomDialog {
    Q_OBJECT
public:
    CSettingCutDlg(int sender, const SSignalPosInfo& input, QWidget* parent = nullptr);
    ~CSettingCutDlg() override;

    SSenderVideoAndClipInfo* GetVideoAndClipInfo() const { return m_pRecord; }
    CSettingCutLayerView* GetCutView() const { return m_pView; }
    CSettingCutSidePanelDlg* GetSidePanel() const { return m_pPanel; }
    CCustomCutRectItem* GetCutRectItem() const;
    void RefreshWindow(unsigned mask, bool cutEnabled, bool = false);
    int Sender() const { return m_nSender; }
    const SSignalPosInfo& Input() const { return m_input; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    int m_nSender = -1;
    SSignalPosInfo m_input;
    SSenderVideoAndClipInfo* m_pRecord = nullptr;
    CFeedstageScaleDlg* m_pHoriRuler = nullptr;
    CFeedstageScaleDlg* m_pVertRuler = nullptr;
    CSettingCutLayerView* m_pView = nullptr;
    CSettingCutSidePanelDlg* m_pPanel = nullptr;
};
