#pragma once
// Host interface the main program hands to every page module. The virtual
// slot order is part of the contract with the page modules.
#include <QString>
#include <QUuid>
#include <cstdint>

#include "InterfaceEnumDefine.h"

class CColorSpace;
class CLxy;
class QMenu;
class QWidget;

class IQuarvelindLabel {
public:
    virtual ~IQuarvelindLabel() = default;
    virtual void ShowCurrentInterface() = 0;
    virtual bool DoSwitchInterface() = 0;
    virtual bool SwitchInterfaceType(EInterfaceDlg page) = 0;
    virtual bool RefreshWindow(uint32_t mask, bool sidePanelPartial, bool relayed,
                               bool layoutRefresh) = 0;
    virtual QWidget* GetParentWnd() = 0;
    virtual bool OnSetCursor(bool busy) = 0;
    virtual bool ProjectNew() = 0;
    virtual bool DemoProjectNew() = 0;
    virtual bool ProjectOpen(const QString& path, bool fromCard, bool fromSender,
                             int senderIndex) = 0;
    virtual bool ProjectSave(const QString& path) = 0;
    virtual bool ProjectSaveAs() = 0;
    virtual bool ProjectClose(bool save) = 0;
    virtual bool ProjectLoadFromCard(int senderIndex) = 0;
    virtual bool ProjectSaveToCard(bool* pExists, QWidget* parent) = 0;
    virtual bool ImportProcessorParam(const QUuid& senderId, int deviceType) = 0;
    virtual bool ExportProcessorParam(const QUuid& senderId, int deviceType) = 0;
    // Forwarded to the colour-adjustment module, created on first use.
    virtual bool DoImportLXY(QMenu* menu, CLxy* lxy) = 0;
    virtual bool DoImportColorSpace(QMenu* menu, CColorSpace* space) = 0;
    virtual void DoImportCoef(QMenu* menu, float* values) = 0;
    virtual bool DoExportLXY(QWidget* parent, CLxy* lxy, QString file, bool withoutWhite,
                             bool preset) = 0;
};
