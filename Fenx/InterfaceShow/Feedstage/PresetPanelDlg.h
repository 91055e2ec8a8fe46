#pragma once
// The strip of scene buttons under the preset page: which scenes of the
// chosen sender hold a preset, and recalling one (at once on Z-family
// senders; with the load button behind a progress dialog on processors),
// also on every selected sender at once in together mode.
#include <QList>
#include <QWidget>
#include <atomic>
#include <vector>

#include "FeedstageExport.h"

class CCustomLabel;
class CCustomScrollArea;
class CCustomSwitchButton;
class QButtonGroup;
class QGridLayout;
class QPushButton;
class QToolButton;

class FEEDSTAGE_EXPORT CPresetPanelDlg : public QWidget {
    Q_OBJECT
public:
    explicit CPresetPanelDlg(QWidget* parent = nullptr);
    void RefreshWindow();

    void OnTogetherButtonChecked();
    void OnPresetBtnClicked(int index);
    void PresetManager();
    void LoadPreset();

    // The number a scene button stands for on a sender.
    static int SceneIndexToID(int sender, int index);
    // The worker's progress: 0 at rest, 98 loading, 100 done.
    static std::atomic<int>& ProgressValue();
    // The worker's load result, set before its progress reaches 100.
    static std::atomic<uint32_t>& LoadResult();

    QPushButton* SceneButton(int i) const { return m_buttons.value(i); }
    QPushButton* LoadButton() const { return m_pLoad; }
    QToolButton* ManagerButton() const { return m_pManager; }
    CCustomSwitchButton* TogetherSwitch() const { return m_pSwitch; }
    CCustomScrollArea* ScrollArea() const { return m_pScroll; }
    int SelectedScene() const { return m_nSelected; }
    bool Together() const { return m_bTogether; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void InitControl();
    void SetControlConnect();
    void ChangeBtnText();
    void ChangeBtnStyle();
    void CalcPresetValid();
    bool Locked() const;
    bool Demo() const;
    bool Usable(int sender) const;
    void ReadSender();
    // What a load works on, copied when it starts: refreshes while its bar
    // runs events rewrite the panel's members.
    struct SLoadJob {
        bool together = false;
        int sender = -1;
        std::vector<int> senders;  // the senders loaded
        std::vector<int> numbers;  // their scene numbers
    };
    static void LoadWorker(const SLoadJob& job);
    // The senders a finished load reads back: all of a load together, else
    // the panel's sender when it is online.
    static std::vector<int> ReadBackAfterLoad(const SLoadJob& job);

    int m_nSender = -1;
    bool m_bTogether = false;
    int m_nSelected = -1;
    QList<QPushButton*> m_buttons;
    QButtonGroup* m_pGroup = nullptr;
    bool m_valid[128] = {};
    QList<int> m_senders;
    QToolButton* m_pManager = nullptr;
    QPushButton* m_pLoad = nullptr;
    CCustomSwitchButton* m_pSwitch = nullptr;
    CCustomLabel* m_pLabel = nullptr;
    CCustomScrollArea* m_pScroll = nullptr;
    QGridLayout* m_pGrid = nullptr;
};
