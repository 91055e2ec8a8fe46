#pragma once
// Advanced soft-edge logic: soft-edge codes of the receiving cards and their
// transfer, and the seam coefficients of whole senders.
#include <QFuture>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <atomic>
#include <optional>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "DevlogicExport.h"
#include "IAdvancedBlendlineLogic.h"

class CTile;
class ICustomProgressbar;
class QObject;
class QWidget;
class IDeviceManager;
class IProcessorSOP;
class IProcessorVOP;
class IProcessorZOP;
class IReceiverInfo;
class IReceiverOP;

// What one sender was last told to show.
struct SSenderShowLine {
    int32_t sender = 0;
    uint8_t hShown = 0;
    uint16_t y = 0, xStart = 0, xEnd = 0;
    uint8_t vShown = 0;
    uint16_t x = 0, yStart = 0, yEnd = 0;
};

// What a line transfer does.
enum EBlendlineOperation : int {
    enBlendlineRead = 0,
    enBlendlineSend = 1,
    enBlendlineSave = 2,
};

struct SBlendlineLine;

// One request of a banded card transfer: rows top to bottom (inclusive) and
// where its codes start in the rectangle's array.
struct SBlendlineBand {
    int top = 0;
    int bottom = 0;
    size_t offset = 0;
};

class DEVLOGIC_EXPORT CAdvancedBlendlineLogic final : public IAdvancedBlendlineLogic {
public:
    CAdvancedBlendlineLogic();
    ~CAdvancedBlendlineLogic();
    CAdvancedBlendlineLogic(const CAdvancedBlendlineLogic&) = delete;
    CAdvancedBlendlineLogic& operator=(const CAdvancedBlendlineLogic&) = delete;

    // Soft-edge codes: 128 is 1.0, 0 switches the pixel off, 255 reads 1.0.
    static float GetFloatBlendlineValue(unsigned char code);
    static unsigned char GetByteBlendlineValue(float factor);
    static unsigned char SoftValueModify(float percent, unsigned char code);
    // The code of a value for the demo cards: clamped to 129/256 .. 382/256.
    static unsigned char DemoSeamCode(float value);
    // The requests of a w x h rectangle from row top: about 1024 codes each,
    // cut along whole rows.
    static std::vector<SBlendlineBand> Bands(int top, int width, int height);

    bool UpdateInterface();
    bool GetRcvRelativeRectFromWhole(int sender, int port, int rcv, QRect whole, QRect& out,
                                     bool even);
    uint32_t ReadBlendlineFromRcv(int sender, int port, int rcv, QRect rect, unsigned char* data);
    uint32_t SendBlendlineToRcv(int sender, int port, int rcv, QRect rect, unsigned char* data);
    uint32_t SaveBlendlineToRcv(int sender, int port, int rcv, QRect rect, unsigned char* data);

    // Seam coefficients of whole senders and the seam-coefficient file.
    uint32_t ReadSenderSeamCoefFromFile(const QString& path, int sender, float* image, int n);
    uint32_t SaveSenderSeamCoefToFile(const QString& path, int sender, float* image, int n,
                                      QWidget* parent) override;
    uint32_t ReadCoefFromFileToRcv(const QString& path, int* senders, int count, QString& message,
                                   ICustomProgressbar* bar) override;
    uint32_t SendSeamCoefBySender(int sender, int count, float* image, int n, QString& message,
                                  ICustomProgressbar* bar);
    uint32_t WriteDeseamCoefToRcv(int sender, int port, int rcv, float* values, int n, bool flag,
                                  ICustomProgressbar* bar);
    // The outer edges of a cabinet of several cards that its card at
    // position lies on: 1 first column, 2 first row, 4 last column, 8 last
    // row; 0 for no tile.
    static int GetMultiRcvEdge(const CTile* tile, int position);

    // Borders of the receiving cards: the four strips of a card (left, top,
    // right, bottom) in card coordinates, and their change: blank sets the
    // outer pixels to 0, reset to 128, otherwise they scale by percent.
    static QRect BorderStrip(int strip, int width, int height);
    static void ChangeStrip(int strip, unsigned char* codes, int width, int height, bool reset,
                            bool blank, float percent);
    bool ModifyRcvBlendlineBorder(bool reset, bool blank, float percent, int sender, int port,
                                  int rcv, bool, int, int) override;
    // A cabinet of several cards: each card's strips on the cabinet's outer
    // edges only. Its caller takes no result: false.
    bool ModifyRcvBlendlineBordMulti(bool reset, bool blank, float percent, int sender, int port,
                                     int tileIndex, bool, int, int);
    uint32_t ResetRcvBlendlineBorder(int sender, const struct SRcvCardInfo* card);
    uint32_t ResetBlendline(int sender, int port, int rcv, bool ask) override;
    // The outer ring of one card back to neutral, and the editor's values
    // of that card.
    uint32_t ResetBlendlineBorder(int sender, int port, int rcv);

    // Soft-edge mode: the DMX / Art-Net check, the mode flag and the
    // senders' gap-correction mode on entering and leaving it.
    bool CheckDMX() override;
    bool IsEnterBlendlineMode() override { return m_bEntered; }
    void SetEnterBlendlineMode(bool on) override { m_bEntered = on; }
    bool BlendlineEnable(void* host) override;
    bool BlendlineRelease(bool clearScreenInfo) override;
    uint32_t EnterGapCorrectMode(int sender, unsigned short width, unsigned short height,
                                 unsigned int foreground, unsigned int background);
    uint32_t LeaveGapCorrectMode(int sender);
    // Whether the first layer of the current Z sender is not one to one,
    // so that the page can warn that the seam shows scaled.
    bool IsVideoOutputScaling();
    // A Z sender shows the video one to one while soft-edge mode lasts: its
    // layers are saved in the editor data and put back on leaving.
    void AdjustVideoInfoBeforeBlendline();
    void AdjustVideoInfoAfterBlendline();
    void SaveToSender();

    // The cards' seam data committed: the load command to every card, and
    // the same followed by the 8 s the cards take to store it.
    uint32_t SaveAllReset() override;
    uint32_t SaveAllRecordToRcv(ICustomProgressbar* bar) override;
    // The same wait on a count shared with the caller: each pass adds 20 to
    // done, the bar shows done of total.
    uint32_t SaveAllResetToRcv(int& done, int total, ICustomProgressbar* bar);

    // The seam and the cross shown by the senders; a sender is told only
    // what it does not show already.
    QSize GetVideoSize(int sender);
    bool IsSameSenderShowLine(int sender, bool hShown, int y, int x0, int x1, bool vShown, int x,
                              int y0, int y1);
    uint32_t GapCorrectShowPositon(int sender, bool hShown, unsigned short y, int x0, int x1,
                                   bool vShown, unsigned short x, int y0, int y1, bool refresh);
    bool SenderSetSegment(bool show, bool vertical, int position, int start, int length);
    bool SenderSetCurEdge(bool show) override;
    bool SenderSetCross(bool show, QPoint point, bool refresh);
    void ClearSenderShowLine() override;
    // The normal display draws the seam in the program's preview instead.
    // It follows the settings switch, read afresh on the user-interface
    // thread; the send task reads the copy taken there.
    bool NormalDisplay();
    // Test seam: pins the display variant; nullopt follows the settings.
    void SetNormalDisplay(std::optional<bool> on) {
        m_normalPin = on;
        if (on) m_bNormalDisplay = *on;
    }

    // The send task: while soft-edge mode lasts it shows the editor's cross,
    // blinks the selected seam and carries out the line-read and send-line
    // requests the user-interface thread leaves for it.
    void StartBlendlineSendThread();
    void StopBlendlineSendThread();
    static unsigned int BlendlineSendThread(void* logic);
    bool IsSendTaskRunning() const { return m_bTaskRunning; }
    bool IsCrossShown() const { return m_bCrossShown; }

    // Whole cards and cabinets: the selected cabinets' borders and resets,
    // and every card's soft edge reset at once.
    bool ModifySelectRcvBlendlineBorder(bool reset, bool blank, float percent,
                                        ICustomProgressbar* bar) override;
    bool ResetSelectRcvBlendline() override;
    uint32_t ResetAllBlendline(int sender, int port, int rcv) override;

    // Seam levels kept in the cards, mirrored in the editor data.
    int GetMultiSeamBright(int level) override;
    uint32_t SetMultiSeamBright(int sender, int level, int brightness) override;
    uint32_t GetMultiSeamInfoFormRcvInfo() override;
    bool IsMultiSeamEnable() override;
    bool IsSupportMultiSeam() override { return m_bSupportMulti; }
    int GetMultiSeamCurLevel() override;
    int GetLevelSeamCount() override { return m_levelCount; }
    uint32_t SetMultiSeamEnable(int sender, bool on) override;
    uint32_t LoadSeamDataByManualSwitch(int sender, int level) override;
    uint32_t ReadMultiSeamBrightSwitch(int sender) override;
    uint32_t WriteMultiSeamBrightSwitch(int sender, SEepromMultiSeamData data) override;

    // The current line of the editor to and from the cards; the line
    // operations refuse outside soft-edge mode.
    bool PrepareToSendBlendline(bool ask);
    bool ReadOrSendRcvBlendlineData(int start, int count, EBlendlineOperation op);
    bool ReadOrSendRcvBlendlineDataByModule(int start, int count, EBlendlineOperation op);
    bool ReadOrSendRcvBlendlineDataByTile(int start, int count, EBlendlineOperation op);
    bool CurLineSelectedSendToRcv() override;

    // Requests for the send task, and the read of a sender's codes.
    void SetLineDataReadEnable(bool on, int start, int count) override;
    void UpdateEdgeDataShow(bool on) override;
    bool ShowCross() override;
    bool BlendlineFlicker() override;
    uint32_t ReadSeamCoefFromRcvBySender(int sender, float* image, int n, QString& message,
                                         ICustomProgressbar* bar) override;

    // The wait between two device requests or progress looks; tests put a
    // clock in its place.
    void SetSleep(std::function<void(int)> sleep) { m_sleep = std::move(sleep); }

private:
    // A line-read or send-line request waits for the task.
    bool RequestPending() const { return m_bLineRead || m_bSendLine; }
    void RunSendTask();
    // One flicker of the selected seam: three blinks, restarted by a new
    // request; false when a request ended it early.
    void Flicker();
    // Sleeps in steps of `step` ms until more than `total` ms have passed,
    // at most `most` times; early when `breakOnRequest` and one is pending.
    bool Wait(int step, int total, int most, bool breakOnRequest);
    // The host's refresh, on the user-interface thread.
    void RefreshHost(uint32_t mask, bool sidePanelPartial);
    bool ChangeCardStrip(int sender, const struct SRcvCardInfo& card, int rcv, int strip,
                         bool reset, bool blank, float percent);
    bool TransferBand(SBlendlineLine& line, bool vertical, int from, int to, int sides, bool even,
                      EBlendlineOperation op);
    bool WalkRuns(int start, int count, EBlendlineOperation op, const std::vector<int>& sides);
    struct SNewSenderCardInfo* CurZRecord();
    static QSize NativeInputSize(const struct SNewSenderCardInfo& r, uint8_t source);
    uint32_t WriteRect(int sender, int port, int rcv, QRect rect, unsigned char* data, bool send);
    // The banded transfer of a rectangle whose left is even.
    uint32_t Transfer(int sender, int port, int rcv, const QRect& rect, unsigned char* data,
                      bool read, bool send);

    IDeviceManager* m_pManager = nullptr;
    IReceiverInfo* m_pRcvInfo = nullptr;
    IReceiverOP* m_pRcvOP = nullptr;
    IProcessorSOP* m_pSOP = nullptr;
    IProcessorZOP* m_pZOP = nullptr;
    IProcessorVOP* m_pVOP = nullptr;
    int m_prcClass = 0;
    std::atomic<bool> m_bNormalDisplay{false};
    std::optional<bool> m_normalPin;
    std::atomic<bool> m_bEntered{false};
    bool m_bSupportMulti = false;
    int m_levelCount = 0;
    // Shared with the send task.
    QFuture<unsigned int> m_task;
    std::atomic<bool> m_bTaskRunning{false};
    std::atomic<bool> m_bFlicker{false};
    std::atomic<bool> m_bLineRead{false};
    std::atomic<int> m_lineReadStart{0}, m_lineReadCount{0};
    std::atomic<bool> m_bSendLine{false};
    std::atomic<void*> m_pHost{nullptr};
    // The receiver of the task's refresh requests on the user-interface
    // thread: it goes with the logic, and a request still queued then with
    // it, so that none reaches a host that has gone since.
    std::unique_ptr<QObject> m_pRefreshContext;
    std::atomic<bool> m_bCrossShown{false};
    std::mutex m_shownMutex;  // the cross position and the show-line records
    QPoint m_crossPos;
    SSenderShowLine m_showLines[255];
    std::function<void(int)> m_sleep;
};
