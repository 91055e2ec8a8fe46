#pragma once
// Adjustment value files (".amt"): the nine gamut coefficients as a small
// XML document, root "GamutCoefAdjustmentValue" with the elements "Rr" to
// "Bb". The writers of the advanced and the simple dialog and the readers of
// the colour-adjustment module and of its simple dialog differ only in what they do to the
// values.
#include <QString>
#include <cstdint>

#include "BasaluneExport.h"

constexpr uint32_t AMT_NO_FILE = 0xE083200Fu;     // no file chosen
constexpr uint32_t AMT_NOT_OPENED = 0xE083200Bu;  // the file could not be written
// Larger files are no adjustment value file and are not read.
constexpr qint64 kAmtMaxFileSize = 64 * 1024;

// The advanced dialog's coefficients: clamped into 0..1 in place, written
// cut to four decimals. 0, AMT_NO_FILE or AMT_NOT_OPENED.
BASALUNE_EXPORT uint32_t AmtWriteAdvanced(const QString& path, float* coef);
// The simple dialog's coefficients as they are; false when not written.
BASALUNE_EXPORT bool AmtWriteSimple(const QString& path, const float* coef);
// The module's reader: each value clamped into 0..1. False, coef untouched,
// when the file cannot be opened or read as a document, with the reason
// for the user in `reason` when it is given.
BASALUNE_EXPORT bool AmtReadModule(const QString& path, float* coef, QString* reason = nullptr);
// The nine values as the file holds them (a missing or unreadable element
// reads as 0). False when the file cannot be opened or read as a document.
// The reason as AmtReadModule's.
BASALUNE_EXPORT bool AmtReadRaw(const QString& path, float* values, QString* reason = nullptr);
