#pragma once
// Operation dispatcher of the calibration page: the tool bar, the edit
// views and the keys run their page operations through it. It keeps no
// state; everything lives in the logic, the run-time state, the project's
// cabinets and the module data's edit mode.
#include <QRect>

#include "CalibrationExport.h"

class CTile;
class QKeyEvent;
class QMenu;
class QString;
class QWidget;

enum EToolBarOpreationType : int {
    eTbo_Normal = 1,
    eTbo_ViewMove = 2,
    eTbo_ImportMenu = 10,
    eTbo_ExportMenu = 11,
    eTbo_SelectAll = 21,
    eTbo_EditByPoint = 44,
    eTbo_EditByReceiver = 45,
    eTbo_SelectRegion = 47,
    eTbo_Copy = 48,
    eTbo_Paste = 49,
    eTbo_Red = 50,
    eTbo_Green = 51,
    eTbo_Blue = 52,
    eTbo_White = 53,
};

class CALIBRATION_EXPORT CShortCutkeyOPCalibration {
public:
    CShortCutkeyOPCalibration() = default;
    virtual ~CShortCutkeyOPCalibration() = default;
    CShortCutkeyOPCalibration(const CShortCutkeyOPCalibration&) = delete;
    CShortCutkeyOPCalibration& operator=(const CShortCutkeyOPCalibration&) = delete;

    bool ToolBarOperation(EToolBarOpreationType op, QWidget* widget);
    bool OpenImportPopMenu(QWidget* button);
    bool OpenExportPopMenu(QWidget* button);
    void ImportMenuSlots(int number, QWidget* widget);
    void ExportMenuSlots(int number, QWidget* widget);
    bool SelectAll();
    bool ShortcutExecution(QKeyEvent* event, QWidget* widget);
    bool ShortcutCommonHandle(QKeyEvent* event, QWidget* widget);
    bool ShortcutExecutionCalibration(QKeyEvent* event, QWidget* widget);
    bool HotkeyRemap_Cali(bool& control, bool& shift, bool& alt, int& key, bool& handled);
    void KeypadRemap(int& key, bool& shift);
    CTile* GetDirectionTile(QRect current, unsigned int key, QRect& cell);
    bool IsRectIntersect(QRect a, QRect b, bool vertical);
    void AddModifiedTile(QRect rect);

private:
    void AddMenuEntry(QMenu* menu, const QString& text, int number, QWidget* button, bool import);
    bool CommonKey(int key, QWidget* widget, bool& used);
    bool MoveSelection(int key);
    bool StepSelection(float value, int op, bool mark);
};
