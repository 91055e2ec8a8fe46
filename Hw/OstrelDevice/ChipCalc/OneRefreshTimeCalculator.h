/*
 * Declares the calculator that turns a receiver card's chip settings into the length of one
 * refresh. Callers normally use the general method, which looks at the chip type and hands over to
 * one per-chip formula. The formulas can also be called directly, but then nothing checks that the
 * formula suits the chip. They share the parameter object given at construction and deliver their
 * results through Store.
 */
#pragma once
// Length of one refresh of a PWM driver chip with every scan line shown once
// and no blanking, in periods of the card's 125 MHz clock.
#include <cstdint>

#include "OstrelDeviceExport.h"

// A forward declaration is enough, since the class holds just a pointer; the source file needs the
// full definition.
class CHWParamRcvGeneral;

class OSTRELDEVICE_EXPORT COneRefreshTimeCalculator {
public:
    // Keeps the pointer without taking ownership, so the parameter object must outlive the
    // calculator. It must not be null, because the calculations read through it.
    explicit COneRefreshTimeCalculator(CHWParamRcvGeneral* pParamRcvGeneral);
    ~COneRefreshTimeCalculator();

    // 0 with the period in the first output and its unlit part (0) in the
    // second; 0x80000008 with both untouched for conventional chips and
    // chips without a formula.
    int GetOneRefreshTimeNormalScanNoBlank(double& period, double& unlit);

    // The per-chip methods from here on return 0 and overwrite both outputs. They read the
    // settings afresh at each call, so a changed parameter object takes effect at once.
    int GetOneRefreshTimeNormalScanNoBlank5042(double& period, double& unlit);
    int GetOneRefreshTimeNormalScanNoBlankSCL8032(double& period, double& unlit);
    int GetOneRefreshTimeNormalScanNoBlankSCL8060(double& period, double& unlit);
    int GetOneRefreshTimeNormalScanNoBlankSCL8060A7(double& period, double& unlit);
    int GetOneRefreshTimeNormalScanNoBlankSCL8080(double& period, double& unlit);
    // Seven methods from here to SUM2131 share this formula, so changing it changes the other six.
    int GetOneRefreshTimeNormalScanNoBlankSUM2030(double& period, double& unlit);
    int GetOneRefreshTimeNormalScanNoBlankSUM2130(double& period, double& unlit);
    int GetOneRefreshTimeNormalScanNoBlankSUM2032(double& period, double& unlit);
    int GetOneRefreshTimeNormalScanNoBlankSUM2031(double& period, double& unlit);
    int GetOneRefreshTimeNormalScanNoBlankCS2033(double& period, double& unlit);
    int GetOneRefreshTimeNormalScanNoBlankSUM2033(double& period, double& unlit);
    int GetOneRefreshTimeNormalScanNoBlankSUM2131(double& period, double& unlit);
    int GetOneRefreshTimeNormalScanNoBlank9268Series(double& period, double& unlit);
    int GetOneRefreshTimeNormalScanNoBlank9262(double& period, double& unlit);
    int GetOneRefreshTimeNormalScanNoBlank5030(double& period, double& unlit);
    int GetOneRefreshTimeNormalScanNoBlankSM16159(double& period, double& unlit);
    int GetOneRefreshTimeNormalScanNoBlank5153(double& period, double& unlit);
    int GetOneRefreshTimeNormalScanNoBlankSM16169S(double& period, double& unlit);
    int GetOneRefreshTimeNormalScanNoBlankSM16259(double& period, double& unlit);
    int GetOneRefreshTimeNormalScanNoBlankSM16359(double& period, double& unlit);
    int GetOneRefreshTimeNormalScanNoBlankSM16369(double& period, double& unlit);
    int GetOneRefreshTimeNormalScanNoBlankAPE5054(double& period, double& unlit);
    int GetOneRefreshTimeNormalScanNoBlank5051B(double& period, double& unlit);
    int GetOneRefreshTimeNormalScanNoBlank5353(double& period, double& unlit);
    int GetOneRefreshTimeNormalScanNoBlank5253(double& period, double& unlit);
    int GetOneRefreshTimeNormalScanNoBlank5254(double& period, double& unlit);
    int GetOneRefreshTimeNormalScanNoBlank5264(double& period, double& unlit);
    int GetOneRefreshTimeNormalScanNoBlank5754(double& period, double& unlit);
    int GetOneRefreshTimeNormalScanNoBlank5354(double& period, double& unlit);
    int GetOneRefreshTimeNormalScanNoBlank5759(double& period, double& unlit);
    int GetOneRefreshTimeNormalScanNoBlank5359(double& period, double& unlit);
    int GetOneRefreshTimeNormalScanNoBlankICN2053(double& period, double& unlit);
    int GetOneRefreshTimeNormalScanNoBlankCNS7153(double& period, double& unlit);
    int GetOneRefreshTimeNormalScanNoBlankCNS7253(double& period, double& unlit);
    int GetOneRefreshTimeNormalScanNoBlankMY9748(double& period, double& unlit);
    int GetOneRefreshTimeNormalScanNoBlankKivrane231111(double& period, double& unlit);

private:
    // Common last step: it multiplies by the scan mode, which is why the formulas supply the
    // clocks of a single line.
    int Store(double clock, double lineClocks, double& period, double& unlit);

    CHWParamRcvGeneral* m_pParamRcvGeneral;
};
