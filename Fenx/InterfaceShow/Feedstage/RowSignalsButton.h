#pragma once
// The wide button of a four-input group: one dot per input, dragged and
// clicked as one input.
#include <QList>

#include "FeedstageSelectWidget.h"

class FEEDSTAGE_EXPORT CRowSignalsButton : public CFeedstageSelectWidget {
    Q_OBJECT
public:
    explicit CRowSignalsButton(QWidget* parent = nullptr);
    void SetSignalStatus(int index, bool present);
    bool GetSignalStatus(int index) const { return m_present.value(index); }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool PressAllowed() const override;
    QString DragCursor() const override;
    QRect DropBounds() const override;
    bool SetsAlpha() const override { return false; }
    int TooSmallRefresh() const override { return 0x74; }
    bool PlacedTopLeft() const override;
    void Switch() override;

private:
    QList<bool> m_present{false, false, false, false};
};
