#pragma once
// Data holder of the calibration and soft-edge logic: the calibration
// working data and the soft-edge editor data, which borrows the former.
#include "BlendlineData.h"
#include "CalibrationData.h"
#include "DevlogicExport.h"

class DEVLOGIC_EXPORT CCaliBlendlineData {
public:
    CCaliBlendlineData() { m_blendlineData.SetCalibrationData(&m_calibrationData); }
    CCaliBlendlineData(const CCaliBlendlineData&) = delete;
    CCaliBlendlineData& operator=(const CCaliBlendlineData&) = delete;

    CCalibrationData* GetCalibrationData() { return &m_calibrationData; }
    CBlendlineData* GetBlendlineData() { return &m_blendlineData; }

private:
    CBlendlineData m_blendlineData;
    CCalibrationData m_calibrationData;
};
