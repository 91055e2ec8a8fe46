#pragma once
// Face of a page module handed back to the host; slot order is the contract.
#include <QRect>
#include <QString>
#include <cstdint>

class CColorSpace;
class CLxy;
class QMenu;
class QWidget;

class IFenxLabel {
public:
    virtual ~IFenxLabel() = default;
    virtual void MoveWindow(QRect& rect) = 0;
    virtual void RefreshWindow(uint32_t mask, bool sidePanelPartial, bool relayed) = 0;
    virtual void InterShowWindow(bool show) = 0;
    // Only the colour-adjustment module overrides these.
    virtual bool DoImportLXY(QMenu*, CLxy*) { return false; }
    virtual bool DoImportColorSpace(QMenu*, CColorSpace*) { return false; }
    virtual bool DoImportCoef(QMenu*, float*) { return false; }
    virtual bool DoExportLXY(QWidget*, CLxy*, QString, bool, bool) { return false; }
    // Sends to the cards the changes the page holds that have not gone out
    // yet, as its own save does (telling the user); false when they could
    // not go. The calibration and soft-edge modules override it.
    virtual bool SaveUnsentChanges() { return true; }
};
