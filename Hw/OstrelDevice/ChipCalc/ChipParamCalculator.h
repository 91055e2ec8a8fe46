/*
 * Declares a calculator that turns one card configuration into timing figures, with scan length,
 * refresh rate and brightness share each served by a general entry point and a set of
 * chip-specific methods. Results travel two ways: length and refresh methods return an int, while
 * the chip-specific brightness methods return nothing and can pass their result on only through
 * the object. Three private fields hold the latest length, refresh and brightness, so calls on one
 * object are not independent of each other. Brightness is normally asked for after the refresh
 * rate, since the rate is its input.
 */
#pragma once
// Timing values that follow from the driver chip of one receiving-card
// configuration: card scan lengths, refresh rate, brightness share, clock
// counts and limits. Built on a borrowed configuration for one query; keeps
// the last values it computed so that a later call of the same object can
// reuse them (brightness and blanking read the refresh rate).
#include <cstdint>

#include "OstrelDeviceExport.h"

// A forward declaration is enough because this header only handles a pointer to the type; a source
// file that reads the configuration through it needs the full definition.
class CHWParamRcvGeneral;

// Exported from the library and constructed directly by its users, so adding, removing or
// reordering data members changes the object layout and requires users to be rebuilt. No method is
// const, so even a query needs a modifiable object. The implicit copy duplicates the pointer as
// well as the stored figures, leaving both objects tied to the same configuration.
class OSTRELDEVICE_EXPORT CChipParamCalculator {
public:
    // The configuration must outlive this object, because only its address is held. The explicit
    // keyword stops a bare configuration pointer from silently converting into a calculator.
    explicit CChipParamCalculator(CHWParamRcvGeneral* pParamRcvGeneral);
    ~CChipParamCalculator();

    // Compensation and decoder blanking times (ms).
    double GetCompensateTime();
    double GetCompensateTimeEx();
    // Returned in milliseconds, so a time of 500 ns is 0.0005 here; convert before combining it
    // with figures in other units.
    double GetBKTime();

    // Card scan length: dispatcher and one method per chip family.
    int GetMaxCardScanLen();
    int GetCalMaxLenChipType();
    void SetMaxCardScanLen(int len);
    int CalMaxLenMBIChip16_1();
    int CalMaxLenMBIChip16_2();
    int CalMaxLenMBIChip16_3();
    int CalMaxLenMYChip16();
    int CalMaxLenMYChip32();
    int CalMaxLenMBI5041B();
    int CalMaxLenMBI5041_5042();
    int CalMaxLenSCLChip();
    int CalMaxLenMY9868();
    int CalMaxLenMBI5124();
    int CalMaxLenMBIA043();
    int CalMaxLenMBI6023();
    int CalMaxLenSUM2032();
    int CalMaxLenUCS9812();
    int CalMaxLenUCS8903();
    int CalMaxLenUCS5603A();
    int CalMaxLenLS9929();
    // The one length method that takes an argument, so a caller has to supply n as well as choose
    // the method.
    int CalMaxLenMBIChip16_N(int n);
    int CalMaxLenHBS1920();
    int CalMaxLenSM16813P();
    int CalMaxLenTLC6983();
    int CalMaxLenDP3263();
    int CalMaxLenFM6128();
    int CalMaxLenD8027();
    int CalMaxLenXM11202G();
    int CalMaxLenAXS6018();
    int CalMaxLenTM2908();
    int CalMaxLenMBI6033();
    int CalMaxLenHBS2918();

    // Refresh rate: dispatcher and one method per chip family.
    int GetRefreshFreq();
    void SetRefreshFreq(int refresh);
    int GetCalRefreshFreqChipType();
    int CalRefreshFreqMYChip();
    int CalRefreshFreqMY9268Chip();
    int CalRefreshFreqMY9266BChip();
    int CalRefreshFreqMBI5050();
    int CalRefreshFreqMBI5051();
    int CalRefreshFreqMBIChip();
    int CalRefreshFreqMBI5151Chip();
    int CalRefreshFreqMBI5152Chip();
    int CalRefreshFreqMBI5153();
    int CalRefreshFreqSM16159();
    int CalRefreshFreqMBI5041B();
    int CalRefreshFreqMBI5041_5042();
    int CalRefreshFreqMBISCLChip();
    int CalRefreshFreqMBIA043();
    int CalRefreshFreqSUM2028();
    int CalRefreshFreqSUM2032();
    int CalRefreshFreqSUM2033();
    int CalRefreshFreqMY9366();
    int CalRefreshFreqMY9262();
    int CalRefreshFreqMBI5030();
    int CalRefreshFreqMBI5040();
    int CalRefreshFreqMBI5051B();
    int CalRefreshFreqMY9376();
    int CalRefreshFreqMBI5353();
    int CalRefreshFreqICN2053();
    int CalRefreshFreqTLC5946();
    int CalRefreshFreqMY9373();
    int CalRefreshFreqICND2100();
    int CalRefreshFreqICN2055();
    int CalRefreshFreqSM16259();
    int CalRefreshFreqMBI5359();
    int CalRefreshFreqMY9748();
    int CalRefreshFreqICND2112();
    int CalRefreshFreqMBI5253();
    int CalRefreshFreqHBS1920();
    int CalRefreshFreqMBI5759();
    int CalRefreshFreqICN2076();
    int CalRefreshFreqMBI5254();
    int CalRefreshFreqSCL8080B2();
    int CalRefreshFreqICN2200();
    int CalRefreshFreqSM16359();
    int CalRefreshFreqSM16169S();
    int CalRefreshFreqCNS7153();
    int CalRefreshFreqSCL8081();
    int CalRefreshFreqMBI5354();
    int CalRefreshFreqAPE5054();
    int CalRefreshFreqMBI5754();
    int CalRefreshFreqCNS7253();
    int CalRefreshFreqMBI5264();
    int CalRefreshFreqDP5525();
    int CalRefreshFreqMBI5850();
    int CalRefreshFreqSM16369();
    int CalRefreshFreqHX8864();
    int CalRefreshFreqSM16389();
    int CalRefreshFreqMY9758();
    int CalRefreshFreqTLC6983();
    int CalRefreshFreqSM16380();
    int CalRefreshFreqD8027();
    int CalRefreshFreqXM11202G();
    int CalRefreshFreqDP3263();
    int CalRefreshFreqRT5965();
    int CalRefreshFreqMBI6328();
    int CalRefreshFreqRT5967();
    int CalRefreshFreqSM16509();
    int CalRefreshFreqMBI5850B();
    int CalRefreshFreqHBS2918();
    int CalRefreshFreqTM2908();

    // Brightness share (0 to 1): dispatcher and one method per chip family.
    float GetBriPercent(int refresh);
    int GetCalBriPercentChipType();
    void SetBriPercent(float percent);
    void CalBriPercentMY9266(int refresh);
    void CalBriPercentMY9268(int refresh);
    void CalBriPercentMY9266B(int refresh);
    void CalBriPercentMBI5050(int refresh);
    void CalBriPercentMBI5051(int refresh);
    void CalBriPercentMBI5052(int refresh);
    void CalBriPercentMBI5151(int refresh);
    void CalBriPercentMBI5152(int refresh);
    void CalBriPercentSM16159(int refresh);
    void CalBriPercentMBI5153(int refresh);
    void CalBriPercentMBI5041B(int refresh);
    void CalBriPercentMBI5041_5042(int refresh);
    void CalBriPercentSCLChip(int refresh);
    void CalBriPercentMBIA043(int refresh);
    void CalBriPercentSUM2028(int refresh);
    void CalBriPercentSUM2032(int refresh);
    void CalBriPercentSUM2033(int refresh);
    void CalBriPercentMY9366(int refresh);
    void CalBriPercentMY9262(int refresh);
    void CalBriPercentMBI5030(int refresh);
    void CalBriPercentMBI5040(int refresh);
    void CalBriPercentMBI5051B(int refresh);
    void CalBriPercentMY9376(int refresh);
    void CalBriPercentICN2053(int refresh);
    void CalBriPercentTLC5946(int refresh);
    void CalBriPercentMY9373(int refresh);
    // Takes no refresh argument, unlike most of its neighbours, so any rate it needs must come
    // from the object or its configuration.
    void CalBriPercentICN2055();
    void CalBriPercentSM16259(int refresh);
    void CalBriPercentMBI5359(int refresh);
    void CalBriPercentMY9748(int refresh);
    void CalBriPercentMBI5253(int refresh);
    void CalBriPercentICND2112(int refresh);
    void CalBriPercentMBI5759(int refresh);
    void CalBriPercentICN2076();
    void CalBriPercentMBI5254(int refresh);
    void CalBriPercentICN2200();
    void CalBriPercentSM16359(int refresh);
    void CalBriPercentSM16169S(int refresh);
    void CalBriPercentCNS7153(int refresh);
    void CalBriPercentMBI5354(int refresh);
    void CalBriPercentAPE5054(int refresh);
    void CalBriPercentMBI5754(int refresh);
    void CalBriPercentMBI5754_DLL(int refresh);
    void CalBriPercentCNS7253(int refresh);
    void CalBriPercentMBI5264(int refresh);
    void CalBriPercentDP5525();
    void CalBriPercentMBI5850(int refresh);
    void CalBriPercentSM16369(int refresh);
    void CalBriPercentHX8864(int refresh);
    void CalBriPercentSM16389();
    void CalBriPercentMY9758();
    void CalBriPercentTLC6983();
    void CalBriPercentSM16380(int refresh);
    void CalBriPercentD8027(int refresh);
    void CalBriPercentDP3263();
    void CalBriPercentRT5965(int refresh);
    void CalBriPercentMBI6328(int refresh);
    void CalBriPercentRT5967(int refresh);
    void CalBriPercentMBI5850B(int refresh);
    void CalBriPercentMBI5251(int refresh);

    // Clock counts, blanking and chip limits.
    int GetDclkNumberLeft();
    int GetBlankTime();
    int GetBlankTimeChipType();
    int GetBlankTimeICN2076();
    int GetBlankTimeICN2200();
    int GetBlankTimeICN2210();
    // Takes the rate as float although GetRefreshFreq returns int; passing that result converts
    // implicitly.
    int GetPWMMaxChipCount(float refresh);
    int GetChipMaxScanMode();
    int GetSmartSetpMaxScanNum();

    // Input frame timing and display-time checks.
    void GetFrameRateAndVsncTime(int& frameRate, int& vsyncTime);
    int GetRefreshFreqICN2053Ex();
    int FindMaxRefreshRate();
    // This refresh method and CalRefreshFreqMBI5754_DLL sit apart from the main refresh group,
    // while their brightness counterparts are in the brightness group.
    int CalRefreshFreqMBI5251();
    int CalRefreshFreqMBI5754_DLL();
    int IsShowTimeEnoughToDisplay();
    int IsShowTimeEnoughToDisplayMBI5754();

    // Shift-clock divider in use and GCLK periods per scan line.
    unsigned short GetSerialClockFrequency(unsigned short stored);
    int GetGclkCount();

private:
    // Returns an int, as the length methods do, so a calculation can end by returning this call
    // directly; StoreRefresh has the same shape for rates.
    int StoreLen(int len);
    int StoreRefresh(int refresh);
    // Accepts double while the field is float, so precision is reduced on storing.
    void StoreBri(double value);
    // All five parameters are doubles, so the compiler cannot catch arguments given in the wrong
    // order.
    int LineTimeRefresh(double head, double data, double grayClocks, double compensation,
                        double period);
    // Besides the returned rate, two int pointers give room for period counts, one of them taken
    // before the decoder share is removed.
    int FrameTableRefresh(int dataClocks, unsigned clock, double lineClocks, double extra,
                          bool subtractDecoder, int* pPeriods, int* pPeriodsBeforeDecoder);
    int GrayLimitedRefresh(int lenCode, int blockClocks);
    int StaticGrayRefresh();
    void StdBri(int refresh, double clocks, double divider);

    // Borrowed pointer, not owned; it is declared first and so is initialized before the stored
    // results.
    CHWParamRcvGeneral* m_pParamRcvGeneral;
    int m_nMaxCardScanLen;
    int m_nRefreshFreq;
    // A fraction despite the name: half brightness is 0.5, not 50.
    float m_fBriPercent;
};
