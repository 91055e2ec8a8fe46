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
    // When set, a refresh is passed on to the page as the program's host
    // does: at once, and bits asked for while it runs in a further round.
    std::function<void(uint32_t mask, bool partial, bool layout)> page;
    bool RefreshWindow(uint32_t mask, bool partial, bool relayed, bool layout) override {
        refreshes << SRefresh{mask, partial, relayed, layout};
        if (!page) return true;
        if (relayed && m_bRefreshing) return false;
        m_pendingMask |= mask;
        if (m_bRefreshing) return true;
        m_bRefreshing = true;
        while (m_pendingMask) {
            const uint32_t bits = m_pendingMask;
            m_pendingMask = 0;
            page(bits, partial, layout);
        }
        m_bRefreshing = false;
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

private:
    bool m_bRefreshing = false;
    uint32_t m_pendingMask = 0;
};
