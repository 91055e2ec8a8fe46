#pragma once
// The host as a page sees it, recording the refreshes it is asked for and
// handing out the parent widget a test gives it.
#include <QList>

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
};
