#pragma once
// The small modal dialog that measures the screen's red, green, blue (and
// white): it asks the page to show each colour and shows the progress.
#include <QBasicTimer>
#include <QColor>
#include <QString>
#include <atomic>

#include "CustomDialog.h"
#include "IChromameterDlg.h"
#include "IMultiColorMeasurementWatcher.h"
#include "TintoriaExport.h"

class QEventLoop;
class QLabel;
class QPushButton;
class CMultiColorMeasurement;

class TINTORIA_EXPORT CChromaMeasureDlg : public CCustomDialog,
                                          public IMultiColorMeasurementWatcher,
                                          public IChromameterDlg {
    Q_OBJECT
public:
    static constexpr int kTickMs = 500;

    explicit CChromaMeasureDlg(QWidget* parent);
    ~CChromaMeasureDlg() override;

    uint32_t SetWatcher(IMultiColorMeasurementWatcher* watcher) override;
    void SetColorMode(enChromameterMesureColorMode mode) override;
    enChromameterMesureColorMode GetColorMode() override;
    int32_t GetMeasureStatus() override;
    void SetRepeatTimes(unsigned int times) override;
    uint32_t ShowMeasureDlg() override;
    uint32_t GetMesureDataAutoCalced(CLxy* out) override;
    bool ConnectToScrColorSignal(const QObject* receiver, const char* slot) const override;
    uint32_t BeginMeasure() override;

    uint32_t OnChangeScnShow(unsigned char red, unsigned char green, unsigned char blue) override;
    uint32_t OnSingleMeasureFinish() override;
    uint32_t OnMeasureFinish() override;
    uint32_t OnMinoltaConnected() override;
    uint32_t OnMinoltaDisconnected() override;

    QString GetTipsString() const;
    QString LabelText() const;
    bool IsOkButtonShown() const;
    // Closed while measuring: the measurement is being stopped.
    bool IsStopping() const { return m_bStopping; }
    // The measuring timer, for a test's ticks (-1 while stopped).
    int MeasureTimerId() const;

signals:
    void SignalScrColor(QColor color);
    void UpdateText(QString text);
    void UpdateBtn(bool bVisible);

public slots:
    int exec() override;
    // Escape hides a dialog without a close event: it closes this one.
    void reject() override;

protected:
    void timerEvent(QTimerEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QString ProgressText(int color, int repetition) const;
    void Start();

    QLabel* m_pLabel = nullptr;
    QBasicTimer m_timer;
    QPushButton* m_pOkButton = nullptr;
    CMultiColorMeasurement* m_pMeasurement = nullptr;
    int m_nColorNum = 0;
    int m_nTimes = 0;
    int m_nTicks = 0;
    QWidget* m_pParent = nullptr;
    std::atomic<bool> m_bStopping{false};
    unsigned int m_nRepeatTimes = 5;
    // Written by the end report on the measurement's thread as well.
    std::atomic<int32_t> m_nStatus{enMesureIdle};
    enChromameterMesureColorMode m_mode = enMesureColorRGB;
    QEventLoop* m_pLoop = nullptr;
};
