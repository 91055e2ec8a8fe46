#pragma once
// Calibration and soft-edge logic.
#include <QPoint>
#include <QRect>

#include "BlendlineDefine.h"
#include "DevlogicExport.h"
#include "ICaliBlendlineLogic.h"
#include "InterfaceEnumDefine.h"

class CBlendlineData;
class CCalibrationData;

class DEVLOGIC_EXPORT CCaliBlendlineLogic : public ICaliBlendlineLogic {
public:
    CCaliBlendlineLogic() = default;
    CCaliBlendlineLogic(const CCaliBlendlineLogic&) = delete;
    CCaliBlendlineLogic& operator=(const CCaliBlendlineLogic&) = delete;

    CBlendlineData* GetBlendlineData();
    CCalibrationData* GetCalibrationData();

    // Soft-edge editing along the current line.
    bool EdgeSelected(int start, int count);
    bool EdgeUnselected(int start, int count);
    bool EdgeSelectModify(int start, int count);
    bool CancelAllSel(bool dropCurrentLine);
    bool IsAnyEdgeSelected();
    bool IsPixelSelected(SBlendlinePixel* pixel, bool raw);
    bool BlankSpotWhenLineSel(SBlendlinePixel* pixel);
    bool PixelIsSelWhenPoint(SBlendlinePixel*) { return false; }
    bool EdgeValuePageUpIsValid();
    bool EdgeValuePageUp(int cells);
    bool EdgeValuePageDownIsValid();
    bool EdgeValuePageDown();
    void EdgeValudAddPercent(float percent, int shape);
    void CurEdgeValudReset();
    void CurEdgeValueSet(float value);
    bool CurLineGetSelArea(int& start, int& length);
    bool CurLineGetSelFillArea(int& start, int& length);

    // Soft-edge lines from the cabinets of the senders selected on a page.
    bool SetWholeLineToSel(bool vertical, int position, EInterfaceDlg page, bool keepOthers);
    bool LoadEdgeData(int, int, EInterfaceDlg page);
    bool GetEdgeLineFromSenderTile(int tolerance, QPoint& first, QPoint& second, QPoint click,
                                   bool findVertical, bool findHorizontal, bool,
                                   EInterfaceDlg page);
    bool GetEdgeLineFromSenderTileCtrl(int tolerance, QPoint& first, QPoint& second, QPoint click,
                                       bool vertical, int linePosition, EInterfaceDlg page);
    bool GetFullEdgeLine(bool vertical, int& position, int& start, int& length, EInterfaceDlg page);

private:
    enum class ESelChange { Set, Clear, Toggle };
    bool ChangeSelection(int start, int count, ESelChange change);
    bool IsBlankSpot(const SBlendlinePixel& p) const;
    // Sets the factor of every counted pixel of the selection area.
    void SetSelectedValue(float v);
    // Pushes the current line's values into the lines crossing it.
    void PushCurrentLine(int start, int count);
};
