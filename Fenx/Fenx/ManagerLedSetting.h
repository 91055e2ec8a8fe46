#pragma once
// The host the page modules talk to: it creates each page the first time it
// is shown, switches between pages, routes refresh masks and runs the
// project commands.
#include <QLabel>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QUuid>
#include <QString>
#include <functional>

#include "IFenxLabel.h"
#include "IQuarvelindLabel.h"
#include "ProjectUnrecordedState.h"

class CAutoDetectThread;
class CFenx;
class CScreenPreview;
class QMenuArea;
class QStatusArea;
class QDialog;
class QWidget;

class CManagerLedSetting : public QObject, public IQuarvelindLabel {
    Q_OBJECT
public:
    // Entry of a page module: the host and the out-parameter for its face.
    using PageEntry = std::function<bool(IQuarvelindLabel*, IFenxLabel**)>;

    explicit CManagerLedSetting(CFenx* mainWindow);
    // Deletes the page modules, then the status and title areas.
    ~CManagerLedSetting() override;

    void ShowCurrentInterface() override;
    bool DoSwitchInterface() override;
    bool SwitchInterfaceType(EInterfaceDlg page) override;
    bool RefreshWindow(uint32_t mask, bool sidePanelPartial, bool relayed,
                       bool layoutRefresh) override;
    QWidget* GetParentWnd() override;
    bool OnSetCursor(bool busy) override;
    bool ProjectNew() override;
    bool DemoProjectNew() override;
    bool ProjectOpen(const QString& path, bool fromCard, bool fromSender, int senderIndex) override;
    bool ProjectSave(const QString& path) override;
    bool ProjectSaveAs() override;
    bool ProjectClose(bool save) override;
    bool ProjectLoadFromCard(int senderIndex) override;
    bool ProjectSaveToCard(bool* pExists, QWidget* parent) override;
    bool ImportProcessorParam(const QUuid& senderId, int deviceType) override;
    bool ExportProcessorParam(const QUuid& senderId, int deviceType) override;
    bool DoImportLXY(QMenu* menu, CLxy* lxy) override;
    bool DoImportColorSpace(QMenu* menu, CColorSpace* space) override;
    void DoImportCoef(QMenu* menu, float* values) override;
    bool DoExportLXY(QWidget* parent, CLxy* lxy, QString file, bool withoutWhite,
                     bool preset) override;

    // Creates the areas named by the child bits (title and menu, status,
    // start page); the pages are made on first show.
    void CreateChild(uint32_t childBits);
    QMenuArea* GetMenuArea() const { return m_pMenuArea; }
    QStatusArea* GetStatusArea() const { return m_pStatusArea; }
    // Whether a page's module is part of this build and the settings show it.
    bool IsPageAvailable(EInterfaceDlg page) const;
    // Whether the feature switches of the settings show a page (the pages
    // other than calibration, soft edge, colour adjustment and monitoring
    // always show).
    static bool IsPageSwitchedOn(EInterfaceDlg page);
    IFenxLabel* GetPage(EInterfaceDlg page) const;
    EInterfaceDlg GetCurrentPage() const { return m_curPage; }
    // Lays the current page over the page area again (after a resize).
    void MovePages();
    // The note over a locked page that says it is locked (its controls only
    // show grey otherwise); null before the first page shows.
    QLabel* GetLockNote() const { return m_pLockNote; }
    // Finds the device sets and reads their senders into the project;
    // without any sender found the project stays as it is. Returns the
    // number of device sets found.
    int DetectDevices(QWidget* parent);
    // The project the program starts with: the detected senders, or the demo
    // device set when no device is found.
    void OpenStartProject();
    // A new project on the demo device set of the given model, without asking.
    bool StartDemoProject(int demoType);
    QString GetProjectPath() const { return m_projectPath; }
    bool IsProjectModified() const;
    // Changes of the calibration and soft-edge pages not yet sent to the cards.
    bool HasUnsentChanges() const;
    // Asks about them (save / discard / cancel); false to stay.
    bool AskUnsentChanges();
    // Replaces the module entry of a page (the start page's entry is built
    // in; the other page modules join the table when they are built).
    void SetPageEntry(EInterfaceDlg page, PageEntry entry);

    // The start page's automatic detection: started once the start project
    // is open, stopped and joined before the libraries go. The waiter is the
    // thread's clock (null: two seconds of real time).
    void StartAutoDetect(std::function<bool(int ms)> waiter = nullptr);
    void StopAutoDetect();
    CAutoDetectThread* GetAutoDetect() const { return m_pAutoDetect; }

    // The screen-output preview window, made on first show; the refresh bit
    // 0x80000 draws it anew while it shows.
    void ShowScreenPreview();
    CScreenPreview* GetScreenPreview() const { return m_pPreview; }

    // The port capacity calculation for the current sender.
    void ShowPortCapacity();

    // The settings dialog; true when its values were stored.
    bool ShowSettings();
    // Runs a modal dialog of the host; a runner answers in unattended runs
    // (null restores exec).
    using DialogRunner = std::function<int(QDialog* dialog)>;
    static void SetDialogRunner(DialogRunner runner);
    static int RunDialog(QDialog* dialog);

    // The open (save false) or save file chooser: the path chosen or an
    // empty one; a runner answers in unattended runs (null restores it).
    using FileDialogRunner =
        std::function<QString(QWidget* parent, bool save, const QString& caption,
                              const QString& dir, const QString& filter)>;
    static void SetFileDialogRunner(FileDialogRunner runner);
    static QString RunFileDialog(QWidget* parent, bool save, const QString& caption,
                                 const QString& dir, const QString& filter);

    // Installs the language's translations and builds the title bar and the
    // pages again with them.
    void ApplyLanguage(int language);
    // The project is free again after a save, an open or a stepped canvas
    // build: a change the detection made meanwhile applies now, on a turn
    // of the event loop of its own.
    void ApplyHeldChanges();

private:
    bool CreatePage(EInterfaceDlg page);
    void DeletePages();
    void AfterProjectChange();
    // The project's senders take what their devices hold, as after a
    // detection: the demo devices in demo mode (loaded when the model
    // changed), else the current device set when there is one.
    void FillSendersFromDevices();
    // Whether every sender a parameter file is exported for or imported into
    // (the one of the id, else those online) is online with the model its
    // device told; false with no such sender. `unknown` lists the numbers of
    // those without a model.
    bool SenderModelsKnown(const QUuid& senderId, QString& unknown) const;
    // The refusal of a parameter file for senders whose model is not known.
    void TellModelsUnknown(bool import, const QString& unknown);
    // As AfterProjectChange for a project just read, under the read's bar:
    // a large canvas is built in steps with the event loop running between
    // them, while the detection waits as it did during the read.
    void AfterProjectRead();
    void TellSettingsFileBadLine();
    void LeaveSwitchedOffPage();
    void MarkProjectSaved();
    void PrepareImpExp();
    // The GUI thread's side of the automatic detection.
    void OnOneDetect(const QList<int>& indexes);
    void OnDevicesChanged(int deviceSets);
    void OnDemoRoundDone(const QString& found);
    void UpdateAutoDetect();
    // A project name the program gave (not typed by the user): it is made
    // again in the new language when the language changes.
    void SetGivenName(const char* source, int number = -1);
    void SetTypedName(const QString& name);

    CFenx* m_pMainWindow = nullptr;
    QMenuArea* m_pMenuArea = nullptr;
    QStatusArea* m_pStatusArea = nullptr;
    PageEntry m_entries[enInterfaceCount];
    IFenxLabel* m_pages[enInterfaceCount] = {};
    EInterfaceDlg m_curPage = enInterfaceCount;
    uint32_t m_pendingMask = 0;
    bool m_bRefreshing = false;
    int m_nBusy = 0;
    QString m_projectPath;
    const char* m_givenSource = nullptr;
    int m_givenNumber = -1;
    QString m_givenName;
    CAutoDetectThread* m_pAutoDetect = nullptr;
    CScreenPreview* m_pPreview = nullptr;
    // A child of the page area, which may go first.
    QPointer<QLabel> m_pLockNote;
    void ShowLockNote();
    // The devices the user chose to stay in the demo project with.
    QString m_declinedDevices;
    bool m_bOfferingDevices = false;
    // A change of the devices that came while the project was held.
    bool m_bDevicesChangeHeld = false;
    int m_heldDeviceSets = 0;
    // The device sets this run has found: a project read from one of them
    // belongs to it, one from a file of another run to none yet.
    QSet<QUuid> m_seenDeviceSets;
    // The project's state beside its undo history when it was last saved,
    // opened or made.
    CProjectUnrecordedState m_unrecorded;
};
