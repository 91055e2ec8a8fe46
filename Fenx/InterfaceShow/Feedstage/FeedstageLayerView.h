#pragma once
// The canvas of the current sender's output.
#include <QWidget>

#include "FeedstageExport.h"

#include "CustomLayerItem.h"

class FEEDSTAGE_EXPORT CFeedstageLayerView : public QWidget {
    Q_OBJECT
public:
    explicit CFeedstageLayerView(QWidget* parent = nullptr);
    void RefreshWindow(unsigned mask);

public slots:
    void Update();
    void AddHoriSplitLine();
    void AddVertSplitLine();
    void CloseAddSplitLine();
    void ActionSlots(int action, CCustomLayerItem* item);

signals:
    void ClearSelectSplitLine();
    void SelectLayerChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
};
