#pragma once
// Neutral stand-in for the logic interface: every call answers a zero or
// empty value. Test fakes derive from it and override what a case needs.
#include <type_traits>

#include "IQuarvelindLabel.h"

class CNullHost : public IQuarvelindLabel {
public:
    void ShowCurrentInterface() override {}
    bool DoSwitchInterface() override { return bool{}; }
    bool SwitchInterfaceType(EInterfaceDlg) override { return bool{}; }
    bool RefreshWindow(uint32_t, bool, bool, bool) override { return bool{}; }
    QWidget* GetParentWnd() override { return nullptr; }
    bool OnSetCursor(bool) override { return bool{}; }
    bool ProjectNew() override { return bool{}; }
    bool DemoProjectNew() override { return bool{}; }
    bool ProjectOpen(const QString&, bool, bool, int) override { return bool{}; }
    bool ProjectSave(const QString&) override { return bool{}; }
    bool ProjectSaveAs() override { return bool{}; }
    bool ProjectClose(bool) override { return bool{}; }
    bool ProjectLoadFromCard(int) override { return bool{}; }
    bool ProjectSaveToCard(bool*, QWidget*) override { return bool{}; }
    bool ImportProcessorParam(const QUuid&, int) override { return bool{}; }
    bool ExportProcessorParam(const QUuid&, int) override { return bool{}; }
    bool DoImportLXY(QMenu*, CLxy*) override { return bool{}; }
    bool DoImportColorSpace(QMenu*, CColorSpace*) override { return bool{}; }
    void DoImportCoef(QMenu*, float*) override {}
    bool DoExportLXY(QWidget*, CLxy*, QString, bool, bool) override { return bool{}; }
};
