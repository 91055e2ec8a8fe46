/*
 * Stands in for the main window in the dialog tests: RefreshWindow calls are appended to a list in
 * order of arrival and demo projects are counted, while the remaining calls return a fixed answer
 * and do nothing. Tests read the list after driving a dialog, and must make sure it isn't empty
 * before they take its last entry.
 */
#pragma once
// A host that records the refreshes the dialogs ask for.
#include <QVector>

#include "IQuarvelindLabel.h"

class CRecordingHost : public IQuarvelindLabel {
public:
    struct SRefresh {
        uint32_t mask;
        bool sidePanelPartial, relayed, layout;
    };
    QVector<SRefresh> refreshes;
    int demoProjects = 0;

    void ShowCurrentInterface() override {}
    bool DoSwitchInterface() override { return true; }
    bool SwitchInterfaceType(EInterfaceDlg) override { return true; }
    bool RefreshWindow(uint32_t mask, bool sidePanelPartial, bool relayed,
                       bool layoutRefresh) override {
        // Filled by position: the order must match the fields of SRefresh, as swapped flags would
        // still compile.
        refreshes.append({mask, sidePanelPartial, relayed, layoutRefresh});
        return true;
    }
    QWidget* GetParentWnd() override { return nullptr; }
    bool OnSetCursor(bool) override { return true; }
    bool ProjectNew() override { return true; }
    bool DemoProjectNew() override {
        ++demoProjects;
        return true;
    }
    bool ProjectOpen(const QString&, bool, bool, int) override { return true; }
    bool ProjectSave(const QString&) override { return true; }
    bool ProjectSaveAs() override { return true; }
    bool ProjectClose(bool) override { return true; }
    bool ProjectLoadFromCard(int) override { return true; }
    // Returns true without writing to the bool pointer, so the caller's variable keeps its value.
    bool ProjectSaveToCard(bool*, QWidget*) override { return true; }
    bool ImportProcessorParam(const QUuid&, int) override { return true; }
    bool ExportProcessorParam(const QUuid&, int) override { return true; }
    bool DoImportLXY(QMenu*, CLxy*) override { return true; }
    bool DoImportColorSpace(QMenu*, CColorSpace*) override { return true; }
    void DoImportCoef(QMenu*, float*) override {}
    bool DoExportLXY(QWidget*, CLxy*, QString, bool, bool) override { return true; }
};
