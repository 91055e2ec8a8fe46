/*
 * Each refresh request is appended to a public list and answered with success, while the project,
 * import, export and interface calls do nothing or report false. A test passes this object to the
 * code under test, then reads the list, or just its masks, to check what was requested and in
 * which order. Nothing is sent back to a page, so a request never sets off a redraw here.
 */
#pragma once
// The host as a page sees it, recording the refreshes it is asked for; the
// page tests share it.
#include <QList>

#include "IQuarvelindLabel.h"

class CRecordingHost : public IQuarvelindLabel {
public:
    struct SRefresh {
        uint32_t mask;
        bool partial, relayed, layout;
    };
    QList<SRefresh> refreshes;
    QWidget* parent = nullptr;
    // Keeps call order and repeats, so two requests for one mask give two entries.
    QList<uint32_t> Masks() const {
        QList<uint32_t> m;
        for (const SRefresh& r : refreshes) m << r.mask;
        return m;
    }
    void ShowCurrentInterface() override {}
    bool DoSwitchInterface() override { return false; }
    bool SwitchInterfaceType(EInterfaceDlg) override { return false; }
    // Success is reported even for an empty mask.
    bool RefreshWindow(uint32_t mask, bool partial, bool relayed, bool layout) override {
        refreshes << SRefresh{mask, partial, relayed, layout};
        return true;
    }
    QWidget* GetParentWnd() override { return parent; }
    bool OnSetCursor(bool) override { return false; }
    bool ProjectNew() override { return false; }
    bool DemoProjectNew() override { return false; }
    bool ProjectOpen(const QString&, bool, bool, int) override { return false; }
    bool ProjectSave(const QString&) override { return false; }
    bool ProjectSaveAs() override { return false; }
    bool ProjectClose(bool) override { return false; }
    bool ProjectLoadFromCard(int) override { return false; }
    bool ProjectSaveToCard(bool*, QWidget*) override { return false; }
    bool ImportProcessorParam(const QUuid&, int) override { return false; }
    bool ExportProcessorParam(const QUuid&, int) override { return false; }
    bool DoImportLXY(QMenu*, CLxy*) override { return false; }
    bool DoImportColorSpace(QMenu*, CColorSpace*) override { return false; }
    void DoImportCoef(QMenu*, float*) override {}
    bool DoExportLXY(QWidget*, CLxy*, QString, bool, bool) override { return false; }
};
