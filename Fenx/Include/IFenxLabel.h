#pragma once
// Face of a page module handed back to the host; slot order is the contract.
#include <QRect>
#include <cstdint>

class IFenxLabel {
public:
    virtual ~IFenxLabel() = default;
    virtual void MoveWindow(QRect& rect) = 0;
    virtual void RefreshWindow(uint32_t mask, bool sidePanelPartial, bool relayed) = 0;
    virtual void InterShowWindow(bool show) = 0;
    // Only the colour-adjustment module overrides these.
    virtual bool DoImportLXY() { return false; }
    virtual bool DoImportColorSpace() { return false; }
    virtual bool DoImportCoef() { return false; }
    virtual bool DoExportLXY() { return false; }
};
