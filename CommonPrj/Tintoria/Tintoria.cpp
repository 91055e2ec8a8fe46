#include "Tintoria.h"

#include <QCoreApplication>

#include "ChromaMeasureDlg.h"
#include "MultiColorMeasurement.h"
#include "SingleColorMeasurement.h"

uint32_t CreateMeasureDlg(IChromameterDlg** out, QWidget* parent) {
    if (out == nullptr || parent == nullptr) return kMeasureFailed;
    *out = new CChromaMeasureDlg(parent);
    return kMeasureOk;
}

uint32_t CreateSingleMeasurement(ISingleColorMeasure** out) {
    if (out == nullptr) return kMeasureFailed;
    *out = new CSingleColorMeasurement();
    return kMeasureOk;
}

uint32_t CreateMultiMeasurement(IMultiColorMeasure** out) {
    if (out == nullptr) return kMeasureFailed;
    *out = new CMultiColorMeasurement();
    return kMeasureOk;
}

QString G_AutoMeasureDlg_GetSupportType() {
    return QCoreApplication::translate(
        "CChromaMeasureDlg", "当前支持的设备类型：柯尼卡美能达CS-2000，Photo Research PR-655。");
}
