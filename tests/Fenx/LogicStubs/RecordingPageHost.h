#pragma once
// The host as a page sees it, recording the refreshes it is asked for and
// handing out the parent widget a test gives it.
#include <QList>
#include <QStringList>
#include <QUuid>
#include <functional>

#include "NullHost.h"

class CRecordingPageHost : public CNullHost {
public:
    struct SRefresh {
        uint32_t mask;
        bool partial, relayed, layout;
    };
    QList<SRefresh> refreshes;
    QWidget* parent = nullptr;
    QList<uint32_t> Masks() const {
        QList<uint32_t> m;
        for (const SRefresh& r : refreshes) m << r.mask;
        return m;
    }
    bool RefreshWindow(uint32_t mask, bool partial, bool relayed, bool layout) override {
        refreshes << SRefresh{mask, partial, relayed, layout};
        return true;
    }
    QWidget* GetParentWnd() override { return parent; }
    // Parameter files moved through the host: "import(id,class)" and the
    // like, with whether a stop flag was up during the call when asked.
    QStringList paramCalls;
    bool exportResult = true;
    std::function<QString()> duringParam;
    bool ImportProcessorParam(const QUuid& id, int deviceClass) override {
        paramCalls << QString("import(%1,%2)%3")
                          .arg(id.isNull() ? "null" : id.toString())
                          .arg(deviceClass)
                          .arg(duringParam ? duringParam() : QString());
        return false;
    }
    bool ExportProcessorParam(const QUuid& id, int deviceClass) override {
        paramCalls
            << QString("export(%1,%2)").arg(id.isNull() ? "null" : id.toString()).arg(deviceClass);
        return exportResult;
    }
};
