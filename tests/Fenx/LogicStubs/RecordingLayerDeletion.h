#pragma once
// A video-source logic that notes each deletion of a sender's layers in a
// call list shared with the other fakes, so that a test sees the order.
#include <QString>
#include <QStringList>

#include "NullFeedstageLogic.h"

class CRecordingLayerDeletion : public CNullFeedstageLogic {
public:
    explicit CRecordingLayerDeletion(QStringList* calls) : m_calls(calls) {}
    uint32_t DeleteAllSignalLayers(int i) override {
        if (m_calls) m_calls->append(QString("DeleteAllSignalLayers(%1)").arg(i));
        return 0;
    }

private:
    QStringList* m_calls;
};
