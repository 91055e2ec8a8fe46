/*
 * Holds the gathered data of one sender by value beside three separate sets of port widget
 * pointers, one for the plain view and one each for the main and the backup area, and a set of
 * fibre buttons. Data comes in through RefreshWindow with a sender index or through ShowData with
 * a finished record. ShowLine and RefreshFiber are the signals that go out, and
 * ExchangeFiberSelected is the slot that others can connect to. The inline accessors hand out
 * members without any check, so the caller answers for valid indices and for null pointers.
 */
#pragma once
// The status strip of one sender: its state icon and name and its outputs,
// either the Ethernet ports in one, two or four rows or, for fibre senders,
// a row of fibre buttons above the ports of the fibre shown and of its
// backup. It tells the main view where each port lies on screen.
#include <QWidget>

#include "MonitoringExport.h"
#include "SenderWidgetData.h"

class CCustomLabel;
class CFiberWidget;
class CPortWidget;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;

class MONITORING_EXPORT CSenderWidget : public QWidget {
    Q_OBJECT
public:
    // Size of the main and the backup port arrays, half of CSenderWidgetData::kMaxPorts. A port
    // number from the data can reach 159 and must be brought into 0 to 79 before it indexes either
    // area.
    static constexpr int kAreaPorts = 80;

    CSenderWidget(QWidget* parent, bool bPrcBackup);

    // -1 redraws the sender shown from the data already gathered.
    void RefreshWindow(int senderIndex);
    // Shows data gathered elsewhere as a refresh of its sender would.
    void ShowData(const CSenderWidgetData& data);
    // The position comes back through out, so look at the returned bool before using the point.
    bool GetPortPosition(int port, QPoint& out);

    // Refers to the member itself: the reference is valid only while the widget lives and shows
    // later changes of m_data. Copy it to compare an earlier state with a newer one.
    const CSenderWidgetData& Data() const { return m_data; }
    // The index is not checked: p must lie in 0 to 159 here, but in 0 to 79 for MainPort and
    // BackupPort.
    CPortWidget* PlainPort(int p) const { return m_pPortWidgets[p]; }
    CPortWidget* MainPort(int p) const { return m_pMainPortWidgets[p]; }
    CPortWidget* BackupPort(int p) const { return m_pBackupPortWidgets[p]; }
    // Valid for f from 0 to 15, the size given by kMaxFibers.
    CFiberWidget* Fiber(int f) const { return m_pFiberWidgets[f]; }
    CCustomLabel* StateLabel() const { return m_pStateLabel; }
    CCustomLabel* RowLeft() const { return m_pRowLeft; }
    QLabel* MainTitle() const { return m_pMainTitle; }
    QLabel* BackupTitle() const { return m_pBackupTitle; }
    QWidget* FiberRow() const { return m_pFiberRow; }
    QWidget* PortArea() const { return m_pPortArea; }
    QWidget* MainArea() const { return m_pMainArea; }
    QWidget* BackupArea() const { return m_pBackupArea; }
    QWidget* FiberGap() const { return m_pFiberGap; }
    QGridLayout* PlainGrid() const;
    QGridLayout* FiberGrid() const { return m_pFiberGrid; }
    QVBoxLayout* MainLayout() const { return m_pMainLayout; }
    // Which picture a frame label shows.
    static QString PicturePath(const QWidget* label);

signals:
    void ShowLine();
    void RefreshFiber();

public slots:
    void ExchangeFiberSelected();

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Apply(int senderIndex);
    void InitControl();
    void ClearControlLayout();
    void SetControlInvisible();
    void SetControlStatus();
    void SetControlLayout();
    void RefreshSenderWidget();
    void RefreshMainFiberArea();
    void RefreshBackupFiberArea();

    void FillHeader(bool emptyTip);
    void FillPlainPorts();
    void FillFiberRow();
    void FillMainArea();
    void FillBackupArea();
    void FillAreaMarker(CPortWidget* w, int j, int record, int actual, int fiber, bool fiberBackup,
                        bool selfBackup);
    void MainAreaHovered();
    void BackupAreaHovered();

    bool m_bPrcBackup = false;
    CSenderWidgetData m_data;
    // The m_last numbers start at -1, which no real index, width or count has, so a first
    // comparison with them finds a difference. m_lastTypeValue is an int while the type in the
    // data is a uint32_t, so mind the conversion when the two are compared.
    int m_lastSenderIndex = -1;
    int m_lastWidth = -1;
    bool m_bApplying = false;
    int m_lastHeight = -1;
    int m_lastTypeValue = -1;
    int m_lastPortCount = -1;
    bool m_bLastLineSelfBackup = false;
    bool m_bLastInnerBackup = false;
    CCustomLabel* m_pStateLabel = nullptr;
    CCustomLabel* m_pNameLabel = nullptr;
    CCustomLabel* m_pSplitLine = nullptr;
    QHBoxLayout* m_pRowLayout = nullptr;
    CCustomLabel* m_pRowLeft = nullptr;
    CCustomLabel* m_pRowMiddle = nullptr;
    CCustomLabel* m_pRowRight = nullptr;
    // Entries are null until a widget is stored in them, as in the other widget arrays here.
    CPortWidget* m_pPortWidgets[CSenderWidgetData::kMaxPorts] = {};
    QVBoxLayout* m_pMainLayout = nullptr;
    QWidget* m_pFiberRow = nullptr;
    QHBoxLayout* m_pFiberRowLayout = nullptr;
    QWidget* m_pPortArea = nullptr;
    QHBoxLayout* m_pPortAreaLayout = nullptr;
    CCustomLabel* m_pFiberRowLeft = nullptr;
    CCustomLabel* m_pFiberRowMiddle = nullptr;
    CCustomLabel* m_pFiberRowRight = nullptr;
    QGridLayout* m_pFiberGrid = nullptr;
    QWidget* m_pFiberGap = nullptr;
    CFiberWidget* m_pFiberWidgets[CSenderWidgetData::kMaxFibers] = {};
    QWidget* m_pMainArea = nullptr;
    QHBoxLayout* m_pMainAreaLayout = nullptr;
    CCustomLabel* m_pMainAreaLeft = nullptr;
    CCustomLabel* m_pMainAreaMiddle = nullptr;
    CCustomLabel* m_pMainAreaRight = nullptr;
    QVBoxLayout* m_pMainAreaVLayout = nullptr;
    QHBoxLayout* m_pMainPortLayout = nullptr;
    QLabel* m_pMainTitle = nullptr;
    CPortWidget* m_pMainPortWidgets[kAreaPorts] = {};
    QWidget* m_pBackupArea = nullptr;
    QHBoxLayout* m_pBackupAreaLayout = nullptr;
    CCustomLabel* m_pBackupAreaLeft = nullptr;
    CCustomLabel* m_pBackupAreaMiddle = nullptr;
    CCustomLabel* m_pBackupAreaRight = nullptr;
    QVBoxLayout* m_pBackupAreaVLayout = nullptr;
    QHBoxLayout* m_pBackupPortLayout = nullptr;
    QLabel* m_pBackupTitle = nullptr;
    CPortWidget* m_pBackupPortWidgets[kAreaPorts] = {};
};
