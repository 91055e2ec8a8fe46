#pragma once
// Entries of the measurement library.
#include <QString>
#include <cstdint>

#include "IChromameterDlg.h"
#include "IMultiColorMeasure.h"
#include "ISingleColorMeasure.h"
#include "TintoriaExport.h"

class QWidget;

// 0x80000008 for a null argument; the caller deletes what it is handed.
TINTORIA_EXPORT uint32_t CreateMeasureDlg(IChromameterDlg** out, QWidget* parent);
TINTORIA_EXPORT uint32_t CreateSingleMeasurement(ISingleColorMeasure** out);
TINTORIA_EXPORT uint32_t CreateMultiMeasurement(IMultiColorMeasure** out);
// The meters the dialog supports, as a text for the user.
TINTORIA_EXPORT QString G_AutoMeasureDlg_GetSupportType();
