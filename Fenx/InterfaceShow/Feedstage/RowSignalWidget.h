/*
 * Declares a widget that is filled input by input with AddSignal and then shown with Update. It
 * passes on its button's SelectLayerChanged signal, so users of the row need not connect to the
 * button itself.
 */
#pragma once
// A grid row that shows the four inputs of a group as one wide button with
// the four input names under it.
#include <QList>
#include <QStringList>
#include <QWidget>

#include "FeedstageExport.h"

class CRowSignalsButton;
class QGridLayout;
class QLabel;

class FEEDSTAGE_EXPORT CRowSignalWidget : public QWidget {
    Q_OBJECT
public:
    explicit CRowSignalWidget(QWidget* parent = nullptr);

    void AddSignal(int code, bool present, const QString& name);
    int SignalCount() const { return m_codes.size(); }
    void SetSignalCnnt(int index, bool present);
    // Only stored here; Update hands it to the button as the source type.
    void SetRowSignalType(int code) { m_nRowType = code; }
    int GetRowSignalType() const { return m_nRowType; }
    void SetStatus(bool enabled, bool switchable, bool current);
    void Update();
    QString GetStyleSheet() const;

    CRowSignalsButton* Button() const { return m_pButton; }
    // Null for an index outside the four captions.
    QLabel* Caption(int index) const { return m_captions.value(index); }

signals:
    void SelectLayerChanged();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    bool m_bEnabled = false;
    bool m_bSwitchable = false;
    bool m_bCurrent = false;
    int m_nRowType = 0;
    // This list and the two after it are parallel, with one entry per AddSignal call.
    QList<int> m_codes;
    QList<bool> m_present;
    QStringList m_names;
    QGridLayout* m_pGrid = nullptr;
    CRowSignalsButton* m_pButton = nullptr;
    QList<QLabel*> m_captions;
};
