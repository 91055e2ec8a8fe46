#pragma once
// The main window: title and menu area, the page area and the status area.
#include <QWidget>

class CManagerLedSetting;
class QTranslator;

class CFenx : public QWidget {
    Q_OBJECT
public:
    // Applies the style sheets, makes the host and initialises the global
    // data, in that order.
    explicit CFenx(QWidget* parent = nullptr);
    // Releases the logic and data libraries, then deletes the host.
    ~CFenx() override;

    CManagerLedSetting* GetHost() const { return m_pHost; }
    QWidget* GetPageArea() const { return m_pPageArea; }
    // Every "*.qss" of the resource root, joined in name order.
    static QString LoadStyleSheets();
    // Loads the English texts for any interface language but Chinese.
    static bool InstallTranslator(int language);
    // The stopping order of the libraries and the host; run once.
    void ReleaseGlobalData();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void InitGlobalData();
    void InitLayout();

    CManagerLedSetting* m_pHost = nullptr;
    QWidget* m_pPageArea = nullptr;
    bool m_bReleased = false;
};
