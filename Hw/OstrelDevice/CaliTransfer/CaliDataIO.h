#pragma once
// Moves per-pixel calibration coefficients between a coefficient set and the
// receiving cards behind one sender: binding, progress, cancellation and the
// queries that choose the card form of a transfer.
#include <cstdint>
#include <functional>
#include <list>
#include <vector>

#include "CCCoefData.h"
#include "CaliCoefBuf.h"
#include "CaliOperation.h"
#include "HwCommonDef.h"
#include "OstrelDeviceExport.h"

class CColorCorrectCoef;
class CDeviceInfo;
class CDeviceSetIO;
class CProcessorOP;
class CReceiverOP;
class CSendControl;
class IProcessorInfo;
class IProcessorSInfo;
class IProcessorSOP;
class IProcessorVInfo;
class IProcessorVOP;
class IProcessorZInfo;
class IProcessorZOP;
class IReceiverInfo;
struct SPictureSaveParam;
struct SProgressWatcherEx2;
struct SRcvCardInfo;
struct SRcvModuleStateInfo;

class OSTRELDEVICE_EXPORT CCaliDataIO {
public:
    // The most pixels one card may hold.
    static constexpr int ONE_RCV_COEF_PIXEL_MAX_COUNT = 0x80000;
    // Output buffers of one card's cut, owned by the calling writer.
    struct SWriteData {
        uint8_t* pFirstArea = nullptr;
        uint8_t* pSecondArea = nullptr;
    };
    CCaliDataIO(CReceiverOP* receiverOP, CProcessorOP* processorOP, CDeviceInfo* deviceInfo,
                CDeviceSetIO* deviceSetIO);
    ~CCaliDataIO();
    CCaliDataIO(const CCaliDataIO&) = delete;
    CCaliDataIO& operator=(const CCaliDataIO&) = delete;

    uint32_t Init(int width, int height, uint32_t senderID, bool chroma);
    uint32_t SetCorrectCoefPtr(uint32_t senderID, CColorCorrectCoef* set);
    uint32_t ChangeSendCard(uint32_t senderID);
    uint32_t SetScOffset(int x, int y);
    uint32_t ChangeScrnSize(int width, int height);
    uint32_t SetCoef(S9FloatCoef* floats, int x, int y, int width, int height);
    uint32_t SetCoef2(CCaliCoefBuf<S9FloatCoef>* grid, int left, int top, int right, int bottom);
    uint32_t Unit();
    uint32_t ClearChromaCCoefData();
    uint32_t ClearCCCoefData();
    static float GetChipCaliFloatData(uint8_t byte);

    // The single-request form: the cards of one port and card index (0xFFFF: all).
    uint32_t WriteCoefToRcv(SProgressWatcherEx2* watcher, int port, int card, bool chroma,
                            bool signedForm, uint8_t slot);
    uint32_t WriteCoefToRcvEx(SProgressWatcherEx2* watcher, int count, int* ports, int* cards,
                              bool chroma, bool signedForm, uint8_t slot, bool option);
    uint32_t DoWriteCoefToRcv(int count, int* ports, int* cards, bool chroma, bool signedForm,
                              uint8_t slot, bool option);
    uint32_t AddDataForWriteToRcv(bool chroma, bool);
    uint32_t AddDataForWriteToRcv14Bit(bool chroma, bool);
    uint32_t CalTimeForWriteToRcv14Bit(bool chroma, bool sdram);
    uint32_t WriteCoefToRcvTransfer(bool chroma, bool sdram);
    uint32_t WriteCoefToRcvTransfer14Bit(bool chroma, bool sdram, bool signedForm, uint8_t slot,
                                         bool option);
    uint32_t WriteBrightnessCoefBySDRAM14Bit(bool modules, bool signedForm, uint8_t slot,
                                             bool option);
    uint32_t WriteNewChromaCoefBySDRAM14Bit(bool modules, uint8_t slot, bool option);
    // The passes of the 14-bit chroma writer over one list of items, each
    // polled on its own; an empty list is done at once.
    uint32_t WriteNewChromaCoefBySDRAM14Bit_Bright(std::vector<SCCCoefDataItem*>& list, int length,
                                                   int width, int height, bool modules,
                                                   uint8_t slot, bool option);
    uint32_t WriteNewChromaCoefBySDRAM14Bit_Chroma(std::vector<SCCCoefDataItem*>& list, int length,
                                                   int width, int height, bool modules,
                                                   uint8_t slot, bool option);
    uint32_t WriteNewChromaCoefBySDRAM14Bit_Old(std::vector<SCCCoefDataItem*>& list, int length,
                                                int width, int height, bool modules, uint8_t slot,
                                                bool option);
    // Every card as the older kind (both areas in one pass), slot and option 0.
    uint32_t WriteChromaCoefBySDRAM14Bit(bool modules);
    uint32_t WaitAfterSaveSDRAM(int length, int seconds, bool modules,
                                std::vector<SCCCoefDataItem*>* list);
    uint32_t ReadSaveFinishedFlagBySDRAM14Bit(bool modules, int waitMs, bool useList,
                                              std::vector<SCCCoefDataItem*>* list);
    uint32_t Get14BitChromaStartAddr(int port, int card);
    uint32_t Get14BitRcvBrightCaliDataFromCaliBuf(SWriteData& out, S3WordCoef* scratch, SRect rect,
                                                  bool moduleMarks, bool signedForm);
    uint32_t Get14BitRcvChromaCaliDataFromCaliBuf(SWriteData& out, S9WordCoef* scratch, SRect rect,
                                                  bool moduleMarks);
    uint32_t CalTimeForWriteToRcv(bool chroma, bool sdram);
    uint32_t WriteBrightnessCoefToRcv();
    uint32_t GetRcvBrightCaliDataFromCaliBuf(SWriteData& out, S3WordCoef* scratch, SRect rect,
                                             bool moduleMarks);
    uint32_t ReadCoefFromRcv(SProgressWatcherEx2* watcher, bool chroma, int port, int card,
                             S9FloatCoef* dest, bool packed, uint8_t bank, bool subBank);
    uint32_t DoReadCoefFromRcv(bool chroma, int port, int card, S9FloatCoef* dest, bool packed,
                               uint8_t bank, bool subBank);
    uint32_t ReadBrightnessCoefFromRcv(uint16_t card, uint8_t port, uint32_t senderID, int pixels,
                                       S9FloatCoef* dest);
    uint32_t CalTimeForReadToRcv(bool chroma, int pixels);
    static float NormalizedFloat(float x);
    // Card data of a memory-read reply: want bytes from byte 15; a reply
    // that stops short is refused.
    static uint32_t TakeReplyData(const uint8_t* reply, unsigned replyLen, unsigned want,
                                  uint8_t* out);
    // 8-bit brightness card form (b, g, r, marker) into the diagonal.
    static void DecodeBrightness8Bit(const uint8_t* data, int pixels, S9FloatCoef* dest);
    // 8-bit chroma card form: first area into the diagonal and w1, second
    // area into the other elements (one record per pixel).
    static void DecodeChroma8Bit(const uint8_t* first, const uint8_t* second, int pixels,
                                 S9FloatCoef* dest);

    // Chroma and SDRAM roads to the cards.
    uint32_t WriteChromaCoefToRcv();
    // Direct flash writes of the 14-bit forms (no caller picks them: 14-bit
    // cards are written through SDRAM).
    uint32_t WriteBrightnessCoefToRcv14Bit();
    uint32_t WriteChromaCoefToRcv14Bit();
    uint32_t GetRcvChromaCaliDataFromCaliBuf(SWriteData& out, S9WordCoef* scratch, SRect rect,
                                             bool moduleMarks);
    uint32_t WriteBrightnessCoefBySDRAM(bool modules);
    uint32_t WriteChromaCoefBySDRAM(bool modules);
    uint32_t SaveCaliDataByRcv(uint8_t port, uint16_t card, uint8_t a, uint8_t b, uint8_t c);
    bool IsSaveFinishedBySDRAM(bool useList, std::vector<SCCCoefDataItem*>* list);
    uint32_t ReadSaveFinishedFlagBySDRAM(bool modules, int waitMs);
    uint32_t Get8BitChromaStartAddr(int length, const SCCCoefDataItem* item);

    // Quick and flash reads of 8-bit data.
    uint32_t ReadBrightnessCoefFromRcvQuick(uint16_t card, uint8_t port, uint32_t senderID,
                                            int pixels, S9FloatCoef* dest);
    uint32_t ReadChromaCoefFromRcvQuick(uint16_t card, uint8_t port, uint32_t senderID, int pixels,
                                        S9FloatCoef* dest);
    uint32_t ReadChromaCoefFromRcv(uint16_t card, uint8_t port, uint32_t senderID, int pixels,
                                   S9FloatCoef* dest);
    uint32_t ReadBrightnessCoefFromRcvQuick14Bit(uint16_t card, uint8_t port, uint32_t senderID,
                                                 int pixels, S9FloatCoef* dest, bool packed,
                                                 uint8_t bank, bool subBank);
    uint32_t ReadChromaCoefFromRcvQuick14Bit(uint16_t card, uint8_t port, uint32_t senderID,
                                             int pixels, S9FloatCoef* dest, uint8_t bank,
                                             bool subBank);
    uint32_t CalTimeForReadToRcv14Bit(bool chroma, int pixels);
    // Flash readers of 14-bit data, for cards without the quick transfer.
    uint32_t ReadBrightnessCoefFromRcv14Bit(uint16_t card, uint8_t port, uint32_t senderID,
                                            int pixels, S9FloatCoef* dest, bool packed);
    uint32_t ReadChromaCoefFromRcv14Bit(uint16_t card, uint8_t port, uint32_t senderID, int pixels,
                                        S9FloatCoef* dest);
    // 14-bit card forms: brightness (8 bytes, or 4 packed) and chroma.
    static void DecodeBrightness14Bit(const uint8_t* data, int pixels, bool packed,
                                      S9FloatCoef* dest);
    static void DecodeChroma14Bit(const uint8_t* first, const uint8_t* second, int pixels,
                                  S9FloatCoef* dest);

    // Seam bytes of one card as factors.
    uint32_t DoReadDeseamCoefFromRcv(int port, int card, int length, float* dest);
    uint32_t ReadDeseamCoefFromOneRcvQuick(int port, int card, int length, float* dest);
    uint32_t ReadDeseamCoefFromOneRcv(int port, int card, int length, float* dest);
    // The seam bytes of a band reply (out holds bytes; zeros stay without data).
    static void TakeSeamBlock(const uint8_t* reply, unsigned replyLen, size_t bytes, uint8_t* out);
    // 0 -> 0.0, 255 -> 1.0, else (b + 128) / 256.
    static float SeamByteFactor(uint8_t b);

    // Coefficient files of a caller's array (nine: 9-float kind, else 3-float).
    uint32_t SaveCoefToFile(S9FloatCoef* array, int width, int height, int left, int top,
                            int regionWidth, int regionHeight, bool nine, const char* path);
    uint32_t GetSizeFromCoefFile(const char* path, int& width, int& height, bool nine);
    uint32_t LoadCoefFromFile(S9FloatCoef* array, int width, int height, bool nine,
                              const char* path);

    // A block of picture data into one card through its SDRAM.
    uint32_t DoSendPictureDataParam(uint32_t senderID, int port, int card,
                                    SPictureSaveParam& record);
    bool IsPictureDataSaveFinish(uint32_t senderID, uint8_t port, uint16_t card, int wait,
                                 SPictureSaveParam& record);

    void SetModuleLineDir(int direction) { m_moduleLineDir = uint8_t(direction); }

    // Module images: points row by row, each line closed by its CRC-32.
    uint32_t GetModuleBrightCaliDataFromCaliBuf(SWriteData& out, S3WordCoef* work, SRect rect);
    uint32_t Get14BitModuleBrightCaliDataFromCaliBuf(SWriteData& out, S3WordCoef* work, SRect rect);
    uint32_t GetModuleChromaCaliDataFromCaliBuf(SWriteData& out, S9WordCoef* work, SRect rect);
    uint32_t Get14BitModuleChromaCaliDataFromCaliBuf(SWriteData& out, S9WordCoef* work, SRect rect);
    // Bytes of one region's image: 8-bit 4 (W H + H), 14-bit 8 W H + 4 H.
    static size_t ModuleImageLength(int width, int height, bool fourteen);
    // The first line whose stored CRC differs (or that the bytes do not
    // reach), -1 when every line is good.
    static int FirstBadModuleLine(const uint8_t* image, size_t length, int width, int height,
                                  bool fourteen);
    // Decodes whole images into width x height records; false when the
    // bytes do not hold them.
    static bool DecodeModuleImage(bool chroma, bool fourteen, bool packed, const uint8_t* first,
                                  size_t firstLen, const uint8_t* second, size_t secondLen,
                                  int width, int height, S9FloatCoef* dest);
    // The module records of a card as the module transfers read them.
    struct SModuleEntry {
        uint8_t first = 0, second = 0;  // address bytes
        bool present = false;
        SRect rect{0, 0, 0, 0};  // inside the card
    };
    struct SModuleCard {
        uint32_t sender = 0;
        int port = 0, card = 0;
        SRect rect{0, 0, 0, 0};  // inside the port area
        std::vector<SModuleEntry> modules;
    };
    // FCCL coefficient forms (blue, green, red gains a pixel).
    uint32_t GetFCCLChromaCaliDataFromCaliBuf(unsigned char* out, S9WordCoef* work, int x, int y,
                                              int width, int height);
    uint32_t GetFCCLBrightCaliDataFromCaliBuf(unsigned char* out, S3WordCoef* work, int x, int y,
                                              int width, int height, bool chip);
    // Six bits of tenths and two of quarter tenths: 1.0 gives 40.
    static uint8_t GetChipCaliByteData(float gain);
    uint32_t SetFCCLCoef(S3ByteCoef* bytes, int x, int y, int width, int height, bool cutAtCardPos);
    uint32_t GetFCCLDataForSend(unsigned char* out, int x, int y, int width, int height);
    // Row-pack pixels of a rectangle of the FCCL grid at (x, y) as given:
    // chroma pack pixels, or 3 bytes of words 8, 4 and 0 over 1040.
    uint32_t GetCoefDataForSend(unsigned char* out, int x, int y, int width, int height,
                                bool chroma);
    uint32_t GetFCCLDataForWriteBySDRAM(int card, unsigned char* out, int offset, int length);
    // FCCL data into the flash of receiving cards.
    uint32_t WriteFCCLToRcv(SProgressWatcherEx2* watcher, int port, int card, bool chroma,
                            bool chip);
    uint32_t DoWriteFCCLDataToRcv(int port, int card, bool chroma, bool chip);
    uint32_t AddFCCLDataForWriteToRcv(bool spare, bool moduleLayout);
    uint32_t WriteFCCLToRcvBySDRAM(bool chroma, bool chip);
    uint32_t DoWriteFCCLDataToRcv(bool chroma, bool chip);
    // One card of `m_rcvInfos` (by its place) written page by page from
    // sector 16, without erasing and without a reload.
    uint32_t DoWriteFCCLDataToOneRcv(int position, bool chroma);
    uint32_t ReadSaveFCCLFinishedFlagBySDRAM(int spare);
    // Every FCCL item's card has saved its SDRAM data into its flash (the
    // cards detected again first).
    bool IsSaveFCCLFinishedBySDRAM();
    // FCCL data read back from one card: gains into elements 0, 4 and 8.
    uint32_t ReadFCCLFromRcv(SProgressWatcherEx2* watcher, int port, int card, S9FloatCoef* out,
                             bool chip);
    uint32_t DoReadFCCLFromRcv(int port, int card, S9FloatCoef* out, bool chip);
    uint32_t ReadFCCLFromRcvQuick(int senderID, int port, int card, int pixels, S9FloatCoef* out,
                                  bool chip);
    uint32_t ReadFCCLFromRcv(int senderID, int port, int card, int pixels, S9FloatCoef* out,
                             bool chip);
    // Stored blue, green, red: form 0 six bits, 1 chip bytes (3 bytes), 2 16-bit (8 bytes).
    static void DecodeFccl(const uint8_t* data, int pixels, int form, S9FloatCoef* dest);
    // FCCL data into module flash.
    uint32_t GetFCCLCaliDataFromCaliBuf(SWriteData& image, S3WordCoef* work, bool moduleSize,
                                        bool noCrc, bool chip, SRect rect);
    uint32_t WriteFCCLToMoudle(SProgressWatcherEx2* watcher, int port, int card, bool chroma);
    uint32_t WriteFCCLToMoudleEx(SProgressWatcherEx2* watcher, int count, int* ports, int* cards,
                                 uint16_t* modules, bool chroma, bool chip);
    uint32_t DoWriteFCCLToMoudle(int count, int* ports, int* cards, uint16_t* modules, bool chroma,
                                 bool chip);
    uint32_t AddFCCLDataForWriteToMoudle(int count, int* ports, int* cards, uint16_t* modules);
    // The two roads of the running items: module by module into module
    // flash, or card by card through the cards' SDRAM.
    uint32_t DoWriteFCCLDataToRcvMoudle(bool chip);
    uint32_t WriteFCCLBySDRAM(bool module, bool chip);
    uint32_t ReadFCCLCoefFromOneMoudle(SProgressWatcherEx2* watcher, int port, int card,
                                       uint16_t module, S9FloatCoef* out, bool chip);
    uint32_t DoReadFCCLCoefFromOneMoudle(int port, int card, uint16_t module, S9FloatCoef* out,
                                         bool chip);
    // One module's FCCL image in one exchange (`spare` has no effect), or
    // from its flash 1 KiB at a time.
    uint32_t ReadFCCLFromOneMoudleQuick(int port, int card, uint16_t module, int width, int height,
                                        S9FloatCoef* out, bool spare, bool chip);
    uint32_t ReadFCCLFromOneMoudle(int port, int card, uint16_t module, int width, int height,
                                   S9FloatCoef* out, bool chip);
    // FCCL module image rows (4- or 8-byte pixels, each row closed by a CRC) into gains;
    // only the pixels within the first `length` bytes.
    static void DecodeFcclModuleImage(const uint8_t* image, int width, int height, int form,
                                      S9FloatCoef* dest, size_t length = SIZE_MAX);
    // FCCL data sent for immediate use: into the cards' SDRAM or as row packs.
    uint32_t SendFCCLDataToRcv(SProgressWatcherEx2* watcher, bool chroma, uint8_t port,
                               uint16_t card, bool sdram);
    uint32_t DoSendSDRAMDataToRcv(uint8_t port, uint16_t card, bool chroma);
    uint32_t DoSendFCCLDataToRcv(uint8_t port, uint16_t card, bool chroma);
    uint32_t DoSendFCCLDataToOneRcv(int position, bool chroma);
    // Appends the row packs of a band (the caller deletes them).
    uint32_t GetCoefDataPacks(std::vector<CSendControl*>& packs, const unsigned char* pixels,
                              int senderID, int port, int spare, int x, int y, int width, int rows,
                              bool chroma);
    uint32_t GetSendFCCLDataFromCaliBuf(unsigned char* out, S3WordCoef* work, int x, int y,
                                        int width, int height);
    // 8 bytes: the gains, w1, and the other weights in six bits each.
    static void ChromaPackPixel(const S9WordCoef& p, uint8_t* d);
    // Where the module records come from; tests hand their own.
    void SetModuleRecords(
        std::function<void(uint32_t, int, int, std::vector<SModuleCard>&)> records) {
        m_moduleRecords = std::move(records);
    }
    uint32_t WriteCoefToMoudle(SProgressWatcherEx2* watcher, int port, int card, bool chroma,
                               bool signedForm, uint8_t slot);
    uint32_t WriteCoefToMoudleEx(SProgressWatcherEx2* watcher, int count, int* ports, int* cards,
                                 uint16_t* modules, bool chroma, bool signedForm, uint8_t slot);
    uint32_t DoWriteCoefToMoudle(int count, int* ports, int* cards, uint16_t* modules, bool chroma,
                                 bool signedForm, uint8_t slot);
    // One item per listed module, in the 8-bit and the 14-bit lengths.
    uint32_t AddDataForWriteToMoudle(bool chroma, int count, int* ports, int* cards,
                                     uint16_t* modules);
    uint32_t AddDataForWriteToMoudle14Bit(bool chroma, int count, int* ports, int* cards,
                                          uint16_t* modules);
    uint32_t CalTimeForWriteToMoudle(bool chroma, bool sdram);
    // One module behind one card, always on the module road.
    uint32_t WriteCoefToOneMoudle(SProgressWatcherEx2* watcher, int port, int card,
                                  unsigned short module, bool chroma);
    uint32_t DoWriteCoefToOneMoudle(int port, int card, unsigned short module, bool chroma);
    uint32_t AddDataForWriteToOneMoudle(bool chroma, bool fourteen, int port, int card,
                                        unsigned short module);
    // Items a caller prepared (size: width x height x 18); no address or port is noted.
    uint32_t AddMoudleChromaCCoef16(int port, int card, unsigned char first, int second, int,
                                    int height, SRect rect, int size);
    uint32_t AddMoudleCCCoef16(int port, int card, unsigned char first, int second, int, int height,
                               SRect rect, int size);
    uint32_t AddMoudleChromaCCoef14Bit(int port, int card, unsigned char first, int second, int,
                                       int height, SRect rect, int size);
    uint32_t AddMoudleCCCoef14Bit(int port, int card, unsigned char first, int second, int,
                                  int height, SRect rect, int size);
    // The writer of the running items that the two flags select.
    uint32_t WriteCoefToRcvCardMoudleTransfer(bool chroma, bool sdram);
    uint32_t WriteCoefToRcvCardMoudleTransfer14Bit(bool chroma, bool sdram, bool signedForm,
                                                   uint8_t slot);
    uint32_t SendEnableModuleWritable(unsigned sender, unsigned char port, unsigned short card,
                                      unsigned char first, unsigned char second, bool enable);
    uint32_t ReadCoefFromOneMoudle(SProgressWatcherEx2* watcher, bool chroma, int port, int card,
                                   uint16_t module, S9FloatCoef* dest, bool packed);
    uint32_t DoReadCoefFromOneMoudle(bool chroma, int port, int card, uint16_t module,
                                     S9FloatCoef* dest, bool packed);
    uint32_t ReadCoefFromMoudle(SProgressWatcherEx2* watcher, bool chroma, int port, int card,
                                S9FloatCoef* dest, bool packed, uint8_t bank);
    uint32_t DoReadCoefFromMoudle(bool chroma, int port, int card, S9FloatCoef* dest, bool packed,
                                  uint8_t bank);
    uint32_t IsModuleCascade(int port, int card, bool& cascade);
    // The time units of a whole card's read-back: 20 a 1 KiB request of each
    // valid module, twice for chroma.
    uint32_t CalTimeForReadMoudleInfo(bool chroma);
    // Every valid module of a card into the card-sized destination: the quick
    // readers through the card's SDRAM transfer, the others from flash.
    uint32_t ReadBrightnessCoefFromMoudleQuick(int port, int card, S9FloatCoef* dest);
    uint32_t ReadChromaCoefFromMoudleQuick(int port, int card, S9FloatCoef* dest);
    uint32_t ReadBrightnessCoefFromMoudleQuick14Bit(int port, int card, S9FloatCoef* dest,
                                                    bool packed, uint8_t bank);
    uint32_t ReadChromaCoefFromMoudleQuick14Bit(int port, int card, S9FloatCoef* dest,
                                                uint8_t bank);
    uint32_t ReadBrightnessCoefFromMoudle(int port, int card, S9FloatCoef* dest);
    uint32_t ReadChromaCoefFromMoudle(int port, int card, S9FloatCoef* dest);
    uint32_t ReadBrightnessCoefFromMoudle14Bit(int port, int card, S9FloatCoef* dest);
    uint32_t ReadChromaCoefFromMoudle14Bit(int port, int card, S9FloatCoef* dest);
    // One module's readers: the quick ones ask the card for each flash
    // region at once, the normal ones (8-bit data) 1 KiB a request. The
    // flag after the destination is ignored; every caller passes false.
    uint32_t ReadChromaCoefFromOneMoudleQuick(int port, int card, unsigned short module, int width,
                                              int height, S9FloatCoef* dest, bool ignored);
    uint32_t ReadBrightnessCoefFromOneMoudleQuick(int port, int card, unsigned short module,
                                                  int width, int height, S9FloatCoef* dest,
                                                  bool ignored);
    uint32_t ReadChromaCoefFromOneMoudleQuick14Bit(int port, int card, unsigned short module,
                                                   int width, int height, S9FloatCoef* dest,
                                                   bool ignored, uint8_t slot);
    uint32_t ReadBrightnessCoefFromOneMoudleQuick14Bit(int port, int card, unsigned short module,
                                                       int width, int height, S9FloatCoef* dest,
                                                       bool ignored, bool packed, uint8_t slot);
    uint32_t ReadChromaCoefFromOneMoudle(int port, int card, unsigned short module, int width,
                                         int height, S9FloatCoef* dest);
    uint32_t ReadBrightnessCoefFromOneMoudle(int port, int card, unsigned short module, int width,
                                             int height, S9FloatCoef* dest);
    // The module road of the four forms.
    struct SFcclModule {
        int limit = 0;
        uint8_t firstSector = 34;
        std::function<uint32_t(const SRect&, std::vector<uint8_t>&)> cut;
    };
    uint32_t WriteModuleRegions(bool chroma, bool fourteen, const SFcclModule* fccl = nullptr);
    // The module road's writers of the running items, by form.
    uint32_t WriteBrightnessCoefToRcvCardMoudle();
    uint32_t WriteChromaCCoefToRcvCardMoudle();
    uint32_t WriteBrightnessCoefToRcvCardMoudle14Bit();
    uint32_t WriteChromaCCoefToRcvCardMoudle14Bit();
    // Where the modules keep their coefficients (64 KiB sectors), one layout
    // for the writers and the readers alike.
    static constexpr uint8_t kModule8BitFirstSector = 1;
    static constexpr uint8_t kModule8BitSecondSector = 3;
    static constexpr uint8_t kModule14BitFirstSector = 8;
    static constexpr uint8_t kModule14BitSecondSector = 21;
    static constexpr uint8_t kModule14BitPackedSector = 34;
    // Refreshes the card records of a port (the receiver operations' quick
    // detection on this thread); tests answer it themselves.
    void SetDetect(std::function<uint32_t(uint32_t, int)> detect) { m_detect = std::move(detect); }
    float ProgressTotal() const { return m_progressTotal; }
    float ProgressDone() const { return m_progressDone; }
    // Pauses; tests record them instead of sleeping.
    void SetSleep(std::function<void(unsigned)> sleep) {
        m_sleep = sleep;
        m_wait = std::move(sleep);
    }
    // The local waits alone, after SetSleep, to tell them from the processor's pauses.
    void SetLocalWait(std::function<void(unsigned)> wait) { m_wait = std::move(wait); }

    void NotifyProgress(bool force);
    bool IsNeedCancel();

    bool IsSupportSDRAM();
    bool GetRcvSDRAMSupportFlag();
    bool IsSupport14BitCorrect();
    bool IsSupport16BitFCCLData();
    bool IsSupport8BitCalibrationEx();
    bool IsSupportDoubleCalibration();
    bool IsAllCendrovanRcvCard();
    bool IsAllCendrovanPRcvCard();
    bool IsCendrovanRcvCard(uint32_t senderID, int port, int card);
    bool GetSenderQuickSupportFlag();
    void GetMaxSupport8BitCoefDataLen(int& first, int& second);
    void GetMaxSupport14BitCoefDataLen(int& first, int& second);
    void GetSupportCalibrationLen(int& first, int& second);
    // Splits the items of m_ccpData by the chroma kind of their cards.
    void InitChromaSeperationArray(std::vector<SCCCoefDataItem*>& older,
                                   std::vector<SCCCoefDataItem*>& newer);

    // The cards of the running transfer; borrowed records, null entries skipped.
    std::vector<SRcvCardInfo*>& RcvInfos() { return m_rcvInfos; }
    CColorCorrectCoef* CoefSet() const { return m_pCaliCoef; }
    bool OwnsCoef() const { return m_bOwnCoef; }
    int PortCount() const { return m_portCount; }
    void SetProgressWatcher(SProgressWatcherEx2* watcher) { m_pProgressWatcher = watcher; }
    void SetProgress(float done, float total) {
        m_progressDone = done;
        m_progressTotal = total;
    }
    // Monotonic milliseconds; tests drive it.
    void SetClock(std::function<uint64_t()> clock) { m_clock = std::move(clock); }

private:
    uint32_t BindSender(uint32_t senderID);
    // Starts a module write afresh with the cards of the lists, each once
    // in a row; 0, or why there is nothing to write.
    uint32_t TakeModuleCards(int count, const int* ports, const int* cards,
                             const uint16_t* modules);
    uint32_t SendPictureSDRAMPacket(uint32_t senderID, int port, int card, uint8_t op,
                                    uint32_t address, const unsigned char* data, int length,
                                    uint8_t index);
    uint32_t SeamCard(int port, int card, int length, const float* dest, int& width, int& height);
    // One SDRAM packet to the cards behind a port (frame byte 0).
    uint32_t SendSDRAM(uint8_t port, uint16_t card, uint8_t op, int32_t type, uint32_t address,
                       const unsigned char* data, int32_t length, uint8_t slot, bool option,
                       bool last);
    // The streaming loop of the 8-bit SDRAM writers.
    uint32_t StreamBySDRAM8Bit(bool chroma, bool modules);
    // An FCCL stream through the 8-bit loop: its limit, kind and cutter.
    struct SFcclStream {
        int limit = 0;
        int32_t type = 8;
        std::function<uint32_t(const SCCCoefDataItem&, std::vector<uint8_t>&)> cut;
    };
    uint32_t Stream8Bit(bool chroma, bool modules, const SFcclStream* fccl = nullptr);
    uint32_t SetModulesWritable(bool enable);
    // Runs body with module writing enabled (when modules) and disables it
    // again on every path, failures included.
    template <class Body>
    uint32_t WithModulesWritable(bool modules, Body body) {
        if (!modules) return body();
        uint32_t rc = SetModulesWritable(true);
        if (rc) {
            SetModulesWritable(false);
            return rc;
        }
        m_sleep(100);
        rc = body();
        m_sleep(100);
        const uint32_t off = SetModulesWritable(false);
        return rc ? rc : off;
    }
    // One pass of a 14-bit SDRAM writer over a list of items.
    struct S14Pass {
        int len = 0;       // bytes of a card sent at most
        int32_t type = 1;  // kind of the start and save packets
        uint8_t slot = 0;
        bool option = false;
        bool signedForm = false;
        bool chroma = false;
        int area = 1;          // 1 first, 2 second (from address 0), 3 both
        uint8_t selector = 0;  // 0: none
        int extraWaitMs = 0;
        float scale = 100.0f;  // progress units of the whole writer
        int32_t StartLength(int32_t itemLen) const {
            return area == 3 ? itemLen * 2 : signedForm ? itemLen / 2 : itemLen;
        }
    };
    S14Pass ChromaPass14Bit(int length, bool modules, uint8_t slot, bool option, int area,
                            uint8_t selector);
    // Takes the watcher of an operation on one card (or the first of a list) and restarts its
    // count.
    void BeginWatch(SProgressWatcherEx2* watcher, int port, int card);
    void BeginWatch(SProgressWatcherEx2* watcher, int count, const int* ports, const int* cards);
    // Records the port and card of an operation on one card: kAllRequest for every port, else
    // kBadArgument for a port the sender does not have.
    uint32_t SelectPortCard(int port, int card);
    // Fills m_rcvInfos with the card's record: false unless there is exactly one.
    bool TakeOneCard(int port, int card);
    bool ModuleRecordOf(int port, int card, SModuleCard& out);
    // One module's item: 0 added, 0xE0830000 refused, 1 not a candidate.
    uint32_t AddModuleItem(const SModuleCard& c, const SModuleEntry& m, bool chroma, bool fourteen,
                           bool sixteen);
    uint32_t AddModuleItems(bool chroma, bool fourteen, int count, int* ports, int* cards,
                            uint16_t* modules);
    uint32_t AddPreparedModuleItem(int port, int card, uint8_t first, int second, int height,
                                   const SRect& rect, int size, bool chroma, bool fourteen);
    // `marked` sets the request's chip-byte mark (FCCL chip bytes); with
    // `firstFailureEnds` a failed first exchange ends the read (FCCL reads).
    uint32_t QuickReadModuleRegion(int port, int card, uint16_t module, uint32_t address, int width,
                                   int height, bool wide, std::vector<uint8_t>& image,
                                   bool marked = false, bool firstFailureEnds = false);
    // `slot` picks the second calibration of a double-calibration card.
    uint32_t ReadOneModuleQuick(int port, int card, uint16_t module, int width, int height,
                                S9FloatCoef* dest, bool chroma, bool fourteen, bool packed,
                                uint8_t slot = 0);
    uint32_t ReadModuleFlash(int port, int card, uint8_t first, uint8_t second, unsigned page,
                             uint8_t* out, unsigned want);
    // fcclForm >= 0: an FCCL image of that form (DecodeFccl) from the FCCL area.
    uint32_t ReadOneModuleNormal(int port, int card, uint16_t module, int width, int height,
                                 S9FloatCoef* dest, bool chroma, bool fourteen, bool book,
                                 int fcclForm = -1);
    // The module writer of a form.
    uint32_t ModuleWriter(bool chroma, bool fourteen);
    // The card readers' common walk over the card's valid modules.
    uint32_t ReadCardModules(int port, int card, S9FloatCoef* dest, bool chroma, bool fourteen,
                             bool quick, bool packed, uint8_t bank);
    void DefaultModuleRecords(uint32_t sender, int port, int card, std::vector<SModuleCard>& out);
    void AddModuleAddress(uint8_t first, uint8_t second);
    // Every recorded module of the card(s) as parallel port, card and address lists.
    void ModuleListOf(int port, int card, std::vector<int>& ports, std::vector<int>& cards,
                      std::vector<uint16_t>& modules);
    // op -1 enable, -2 disable writing; else a module flash operation.
    uint32_t SendModulePacket(uint8_t port, uint16_t card, uint8_t first, uint8_t second, int op,
                              uint8_t sector, uint8_t page, const uint8_t* data);
    int FcclBytesPerPixel(bool moduleLayout);
    uint32_t TakeSendCards(uint8_t port, uint16_t card);
    SRect CardRect(const SRcvCardInfo& c);
    uint32_t CutFccl(const SRect& r, bool chroma, bool chip, std::vector<uint8_t>& out);
    uint32_t CutFcclGrid(unsigned char* out, int x, int y, int width, int height, float divisor);
    uint32_t CutModuleImage(bool chroma, bool fourteen, SWriteData& out, void* work, SRect rect);
    uint32_t Stream14Bit(const std::vector<SCCCoefDataItem*>& items, const S14Pass& pass,
                         bool modules);
    uint32_t Cut14Bit(bool chroma, bool signedForm, const SCCCoefDataItem& item,
                      std::vector<uint8_t>& first, std::vector<uint8_t>& second, bool moduleMarks);
    // The marker position of pixel i of a cut `width` pixels wide: i itself,
    // or with module markers its place in the top row of its module (-1 for
    // the pixels below that row).
    int MarkerPos(int i, int width, bool moduleMarks) const;
    // Cuts a card's rectangle into one or two areas of the 8-bit form.
    uint32_t Cut8Bit(bool chroma, const SCCCoefDataItem& item, std::vector<uint8_t>& first,
                     std::vector<uint8_t>& second, bool moduleMarks);
    // The page loop of a direct write into one flash area.
    template <class SectorOf>
    uint32_t WriteAreaPages(CCCCoefData& items, bool chroma, bool secondArea, int limit,
                            SectorOf sectorOf, bool fourteenBit, bool erase);
    uint32_t ReloadPorts();
    uint32_t SendFlash(uint8_t port, uint16_t card, uint8_t op, uint8_t sector, uint8_t page,
                       const uint8_t* data);
    // Reads a card's memory by quick requests: length bytes from address.
    uint32_t QuickRead(uint16_t card, uint8_t port, uint32_t senderID, uint8_t selector,
                       uint8_t mode, uint32_t address, int length, uint8_t* out, bool checkLen);
    // `local`: pause with a local wait, not through the processor.
    uint32_t ReadFlashPlane(uint16_t card, uint8_t port, uint32_t senderID, unsigned startPage,
                            int bytes, uint8_t* out, bool local = false);
    uint32_t FlashRead1K(uint16_t card, uint8_t port, uint32_t senderID, unsigned page,
                         unsigned want, uint8_t* out);
    template <class Pred>
    bool Every(Pred pred) const;

    CDeviceInfo* m_pDeviceInfo = nullptr;
    CDeviceSetIO* m_pDeviceSetIO = nullptr;
    CProcessorOP* m_pProcessorOP = nullptr;
    IProcessorInfo* m_pProcessorInfo = nullptr;
    CReceiverOP* m_pReceiverOP = nullptr;
    IReceiverInfo* m_pReceiverInfo = nullptr;
    IProcessorSOP* m_pProcessorSOP = nullptr;
    IProcessorSInfo* m_pProcessorSInfo = nullptr;
    IProcessorZOP* m_pProcessorZOP = nullptr;
    IProcessorZInfo* m_pProcessorZInfo = nullptr;
    IProcessorVOP* m_pProcessorVOP = nullptr;
    IProcessorVInfo* m_pProcessorVInfo = nullptr;
    std::vector<SRcvCardInfo*> m_rcvInfos;
    std::vector<SRcvModuleStateInfo*> m_moduleInfos;
    CCaliCoefBuf<S9WordCoef> m_fcclCoef{0x480000};
    bool m_fcclChip = false;    // the running FCCL write asks for chip bytes
    bool m_fcclChroma = false;  // ... cuts a chroma set
    CColorCorrectCoef* m_pCaliCoef = nullptr;
    bool m_bChroma = false;
    bool m_bOwnCoef = false;
    CCCCoefData m_ccpData;
    CCCCoefData m_chcpData;
    SProgressWatcherEx2* m_pProgressWatcher = nullptr;
    uint32_t m_senderID = 0;
    int m_offsetX = 0;
    int m_offsetY = 0;
    int m_portIndex = 0;
    int m_portCount = 1;
    int m_rcvIndex = 0;
    std::list<int> m_portList;
    bool m_bCheckSenderQuick = true;
    uint32_t m_processorCount = 0;
    int m_rcvWaitMs = 3000;
    int m_moduleWaitMs = 3000;
    int m_packetSleepMs = 5;
    int m_packetTimeMs = 20;
    int m_shortPacketTimeMs = 5;
    int m_moduleStepTimeMs = 50;
    int m_moduleSleepMs = 5;
    uint64_t m_lastNotifyMs = 0;
    float m_progressTotal = 0.0f;
    float m_progressDone = 0.0f;
    bool m_bFcclSet = false;
    bool m_bCutAtCardPos = true;
    uint8_t m_moduleLineDir = 0;
    std::function<uint64_t()> m_clock;
    std::function<void(unsigned)> m_sleep;
    std::function<uint32_t(uint32_t, int)> m_detect;
    // Local waits (polls), never sent to a device as its pause.
    std::function<void(unsigned)> m_wait;
    std::function<void(uint32_t, int, int, std::vector<SModuleCard>&)> m_moduleRecords;
    // Module addresses of the running write in walk order.
    std::vector<std::pair<uint8_t, uint8_t>> m_moduleAddrSet;
};
