#pragma once
// The table of a sender's inputs in which the monitored inputs, their
// format checks and their expected formats are chosen. It also knows which
// inputs any sender has.
#include <QLabel>
#include <QString>

#include "MonitoringExport.h"
#include "SenderParam.h"

class CCustomLabel;
class CCustomSwitchButton;
class QToolButton;

class MONITORING_EXPORT CSignalChartSelectLabel : public QLabel {
    Q_OBJECT
public:
    static constexpr int kMaxInputs = 50;

    explicit CSignalChartSelectLabel(QWidget* parent);

    void RefreshLabel(int senderIndex);
    int GetInputSignalCount() const { return m_count; }
    SSignalPosInfo GetSignalPosInfo(int row) const;
    bool IsSignalEnable(int row) const;
    bool IsSignalFormatEnable(int row) const;
    QString GetExpectFormat(int row) const;
    bool IsProcessorV() const { return m_bProcessorV; }

    // The inputs of a sender into a list with room for kMaxInputs.
    static void GetVideoInputInfo(int& count, SSignalPosInfo* list, int senderIndex);
    // The name a sender gives one of its inputs.
    static QString InputName(int senderIndex, const SSignalPosInfo& input, bool processorV);

    void BEnableCheckChange(int row);
    void BFormatCheckChange(int row);
    void OpenSignalSetDlg(int row);

    CCustomLabel* Cell(int row, int column) const;
    CCustomSwitchButton* MonitorSwitch(int row) const;
    CCustomSwitchButton* FormatSwitch(int row) const;
    QToolButton* EditButton(int row) const;

private:
    struct SRow {
        CCustomLabel* cells[4] = {};
        CCustomSwitchButton* monitor = nullptr;
        CCustomSwitchButton* format = nullptr;
        QToolButton* edit = nullptr;
    };
    bool InRange(int row) const { return row >= 0 && row < m_count; }
    void InitData();
    void ReSetControl();
    void ShowFormat(int row);

    int m_senderIndex = 0;
    SSignalPosInfo m_pos[kMaxInputs];
    int m_count = 0;
    bool m_bEnable[kMaxInputs] = {};
    bool m_bFormat[kMaxInputs] = {};
    QString m_format[kMaxInputs];
    bool m_bProcessorV = false;
    CCustomLabel* m_pHeaders[4] = {};
    SRow m_rows[kMaxInputs];
};
