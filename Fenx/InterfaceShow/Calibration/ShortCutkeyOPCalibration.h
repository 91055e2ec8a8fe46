#pragma once
// Operations of the calibration page's tool bar and keys. The dispatcher
// itself comes with the import and export work; the page only holds the
// one object through which its widgets reach it.
#include "CalibrationExport.h"

class CALIBRATION_EXPORT CShortCutkeyOPCalibration {
public:
    CShortCutkeyOPCalibration() = default;
    virtual ~CShortCutkeyOPCalibration() = default;
    CShortCutkeyOPCalibration(const CShortCutkeyOPCalibration&) = delete;
    CShortCutkeyOPCalibration& operator=(const CShortCutkeyOPCalibration&) = delete;
};
