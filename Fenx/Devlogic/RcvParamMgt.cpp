/*
 * Wraps one receiving-card parameter model, which the object owns from construction to
 * destruction. The constructor loads a file into it, the accessors translate between the model's
 * fields and the callers' types, and the result can then be saved to a file, turned into a byte
 * image or sent to cards. Changes stay in memory until one of these outputs is called. A failed
 * load only sets m_bError, so callers have to check it before saving. SetIPVersion and
 * SaveBasicParamToRcv also use the current device set and hold the device manager's lock while
 * they do.
 */
#include "RcvParamMgt.h"

#include <QFile>
#include <QObject>
#include <QTextCodec>
#include <algorithm>
#include <chrono>
#include <cstring>
#include <thread>

#include "CustomMessageBox.h"
#include "DeviceManagerLock.h"
#include "DevlogicGlobal.h"
#include "HWParamReceiver.h"
#include "HwRcvSendParam.h"
#include "HwReceiverInfo.h"
#include "ICustomProgressbar.h"
#include "IDeviceManager.h"
#include "IReceiverOP.h"
#include "ResultCode.h"

namespace {

void SleepMs(unsigned ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

QByteArray Recode(const QByteArray& text, const char* from, const char* to) {
    QTextCodec* in = QTextCodec::codecForName(from);
    QTextCodec* out = QTextCodec::codecForName(to);
    // When either codec is missing the bytes come back unchanged instead of empty, so a name is
    // not lost.
    if (!in || !out) return text;
    return out->fromUnicode(in->toUnicode(text));
}

// The cabinet information block: a 4-byte head, width and height (int32),
// then weight, power, width and height in mm, minimum and maximum voltage.
template <typename T>
T BlockField(const uint8_t* block, int index) {
    T v;
    // memcpy is used because the field may lie at an address not aligned for T. Index 2, the
    // weight, starts at byte 4 + 4 * 2 = 12.
    std::memcpy(&v, block + 4 + 4 * index, sizeof v);
    return v;
}

}  // namespace

// The polling loop of SaveBasicParamToRcv waits through this pointer, so the wait can be replaced
// without changing the loop.
void (*CRcvParamMgt::s_pollSleep)(unsigned ms) = SleepMs;

QByteArray utf8Togbk(const QByteArray& text) {
    return Recode(text, "UTF-8", "GBK");
}

QByteArray gbk2utf8(const QByteArray& text) {
    return Recode(text, "GBK", "UTF-8");
}

// The model is created before the file is opened, so the accessors have a model to work on even
// when loading fails.
CRcvParamMgt::CRcvParamMgt(QString path) : m_pParam(new CHWParamReceiver) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        m_bError = true;
        return;
    }
    QByteArray bytes = file.readAll();
    // readAll may return only part of the file on an error, and that part must not be taken for a
    // parameter set.
    if (file.error() != QFileDevice::NoError) {
        m_bError = true;
        return;
    }
    m_bError = Model().LoadFromBuffer(reinterpret_cast<const uint8_t*>(bytes.constData()),
                                      uint32_t(bytes.size()), false) != 0;
}

CRcvParamMgt::~CRcvParamMgt() {
    delete m_pParam;
}

CHWParamRcvGeneral& CRcvParamMgt::Model() {
    return m_pParam->m_general;
}

uint32_t CRcvParamMgt::SaveRcvParamToFile(QString path) {
    // The model takes the path as bytes, so it is converted to the encoding of the current locale.
    // Without a codec nothing is written.
    QTextCodec* codec = QTextCodec::codecForLocale();
    if (!codec) return RC_GENERAL_FAILURE;
    const QByteArray local = codec->fromUnicode(path);
    // The model writes a temporary beside the file and renames it over the
    // file only when complete.
    return Model().SaveToFile(local.constData());
}

QByteArray CRcvParamMgt::Image() {
    // The buffer is 64 bytes larger than the length the model reports, and truncate cuts it to the
    // value length holds after the call. A failure gives an empty array, which the demo save tests
    // for.
    int length = int(Model().GetFileLength(true)) + 64;
    QByteArray image(length, '\0');
    if (Model().SaveToBuffer(reinterpret_cast<uint8_t*>(image.data()), length, true) != RC_OK)
        return QByteArray();
    image.truncate(length);
    return image;
}

SHwCabinetInfo CRcvParamMgt::GetCabinetInfo() {
    CHWParamRcvGeneral& m = Model();
    SHwCabinetInfo info;
    const uint8_t* b = m.m_cabinetInfoBlock;
    info.width = BlockField<int32_t>(b, 0);
    info.height = BlockField<int32_t>(b, 1);
    info.weight = BlockField<float>(b, 2);
    info.power = BlockField<float>(b, 3);
    info.sizeWidth = BlockField<float>(b, 4);
    info.sizeHeight = BlockField<float>(b, 5);
    info.voltageMin = BlockField<float>(b, 6);
    info.voltageMax = BlockField<float>(b, 7);
    // Without a grid, width and height come from the model's maximum size and replace the values
    // of the block; the remaining fields stay as read from the block.
    if (!m.m_bRcvsInCabinet) {
        info.width = m.GetMaxWidth();
        info.height = m.GetMaxHeight();
        return info;
    }
    // With a grid the size covers the whole cabinet: 3 columns and 2 rows of 128 x 64 give 384 x
    // 128. Weight, power and voltages come from the grid's own values, while the size in mm still
    // comes from the block.
    info.width = int(m.m_rcvsInCabinetCols) * m.GetMaxWidth();
    info.height = int(m.m_rcvsInCabinetRows) * m.GetMaxHeight();
    info.weight = m.m_rcvsInCabinetRect[0];
    info.power = m.m_rcvsInCabinetRect[1];
    info.voltageMin = m.m_rcvsInCabinetRect[2];
    info.voltageMax = m.m_rcvsInCabinetRect[3];
    return info;
}

bool CRcvParamMgt::IsRcvsInCabinet() {
    return Model().m_bRcvsInCabinet;
}

void CRcvParamMgt::GetRcvsInCabinetBpFile(QString& name, SMD5& md5, uint8_t& fixedDirection,
                                          uint8_t& columns, uint8_t& rows, uint8_t* positions,
                                          float& weight, float& power, float& voltageMin,
                                          float& voltageMax) {
    CHWParamRcvGeneral& m = Model();
    const QByteArray utf8 = gbk2utf8(QByteArray::fromStdString(m.m_rcvsInCabinetFile));
    // The stored name may carry a NUL and bytes after it, so it is cut at the first one; without a
    // NUL the whole text is used.
    const int end = utf8.indexOf('\0');
    name = QString::fromUtf8(end < 0 ? utf8 : utf8.left(end));
    md5.FromString(
        QString::fromUtf8(m.m_rcvsInCabinetKey.data(), int(m.m_rcvsInCabinetKey.size())));
    fixedDirection = m.m_rcvsInCabinetIndex;
    columns = m.m_rcvsInCabinetCols;
    rows = m.m_rcvsInCabinetRows;
    weight = m.m_rcvsInCabinetRect[0];
    power = m.m_rcvsInCabinetRect[1];
    voltageMin = m.m_rcvsInCabinetRect[2];
    voltageMax = m.m_rcvsInCabinetRect[3];
    if (positions) {
        // The copy is limited to the block size, so positions needs room for kMaxRcvsInCabinet
        // bytes. columns and rows are returned as stored, and a caller that multiplies them has to
        // apply the same limit.
        const int n = std::min(int(columns) * int(rows), kMaxRcvsInCabinet);
        std::memcpy(positions, m.GetRcvsInCabinetPos(), size_t(n));
    }
}

void CRcvParamMgt::MakeRcvsInCabinetBpFile(QString name, SMD5 md5, uint8_t fixedDirection,
                                           uint8_t columns, uint8_t rows, const uint8_t* positions,
                                           float weight, float power, float voltageMin,
                                           float voltageMax) {
    CHWParamRcvGeneral& m = Model();
    // The name is kept in GBK, which GetRcvsInCabinetBpFile turns back into UTF-8; both sides must
    // use the same encoding.
    m.m_rcvsInCabinetFile = utf8Togbk(name.toUtf8()).toStdString();
    // The MD5 text: its 32 characters and one NUL.
    m.m_rcvsInCabinetKey = md5.ToString().toUtf8().toStdString();
    // This flag also changes GetCabinetInfo, which from here on multiplies the size by columns and
    // rows.
    m.m_bRcvsInCabinet = true;
    m.m_rcvsInCabinetIndex = fixedDirection;
    m.m_rcvsInCabinetCols = columns;
    m.m_rcvsInCabinetRows = rows;
    if (positions && int(columns) * int(rows) <= kMaxRcvsInCabinet) {
        m.SetRcvsInCabinetPos(positions);
    } else if (positions) {
        // A grid larger than the block keeps its first positions only.
        uint8_t first[kMaxRcvsInCabinet] = {};
        // The copy through first matters when positions points to the model's own block, which the
        // memset below clears. In this branch positions must hold at least kMaxRcvsInCabinet
        // bytes.
        std::memcpy(first, positions, sizeof first);
        std::memset(m.m_rcvsInCabinetPos, 0, sizeof m.m_rcvsInCabinetPos);
        std::memcpy(m.m_rcvsInCabinetPos, first, sizeof first);
    }
    // The order weight, power, minimum voltage, maximum voltage is the one GetCabinetInfo and
    // GetRcvsInCabinetBpFile read back.
    m.m_rcvsInCabinetRect[0] = weight;
    m.m_rcvsInCabinetRect[1] = power;
    m.m_rcvsInCabinetRect[2] = voltageMin;
    m.m_rcvsInCabinetRect[3] = voltageMax;
}

uint32_t CRcvParamMgt::IsCustomGamma(bool* custom) {
    if (custom) *custom = Model().IsUseModifiedGamma8bit();
    return RC_OK;
}

uint32_t CRcvParamMgt::GetGamma(float* gamma) {
    if (gamma) *gamma = Model().m_gamma;
    return RC_OK;
}

uint32_t CRcvParamMgt::SetGamma(float gamma) {
    CHWParamRcvGeneral& m = Model();
    // A custom table takes precedence over a gamma value, so the call is refused and the model
    // stays unchanged.
    if (m.IsUseModifiedGamma8bit()) return RC_NO_FIELD;
    m.m_gamma = gamma;
    // The table has to follow the value; without this step Get8bitGammaTable would still return
    // the one worked out for the old gamma.
    m.CalGamaTable();
    return RC_OK;
}

uint32_t CRcvParamMgt::Get8bitGammaTable(uint8_t* table) {
    if (!table) return RC_NULL_OUTPUT;
    CHWParamRcvGeneral& m = Model();
    // The edited table counts only while custom gamma is on; otherwise the calculated one is
    // copied. The caller provides kGamma8Size bytes.
    const uint8_t* from = m.IsUseModifiedGamma8bit() ? m.m_pGamma8Edit.get() : m.GetGamaTable();
    std::memcpy(table, from, kGamma8Size);
    return RC_OK;
}

uint32_t CRcvParamMgt::Set8bitGammaTalbe(const uint8_t* table) {
    if (!table) return RC_NULL_OUTPUT;
    // This fills the edited table but does not switch to it. SetUseModifiedGama has to be on
    // before Get8bitGammaTable returns these values.
    std::memcpy(Model().m_pGamma8Edit.get(), table, kGamma8Size);
    return RC_OK;
}

uint32_t CRcvParamMgt::IsUseSeparateGamma(bool* separate) {
    CHWParamRcvGeneral& m = Model();
    // The separate flag counts only together with custom gamma: a model with m_bSeparate8 set but
    // custom gamma off reports false.
    if (separate) *separate = m.IsUseModifiedGamma8bit() && m.m_bSeparate8;
    return RC_OK;
}

uint32_t CRcvParamMgt::GetGammaControl(int colour, uint8_t* count, float* x, float* y) {
    Model().GetGammaCtrlPt(colour, count, x, y);
    return RC_OK;
}

uint32_t CRcvParamMgt::SetGammaControl(int colour, uint8_t count, const float* x, const float* y) {
    Model().SetGammaCtrlPt(colour, count, x, y);
    return RC_OK;
}

void CRcvParamMgt::SetUseModifiedGama(bool use) {
    Model().SetUseModifiedGamma8bit(use);
}

void CRcvParamMgt::SetUseSeparateGamma(bool separate) {
    Model().SetUseSeparateGamma8bit(separate);
}

uint32_t CRcvParamMgt::GetMaxGammaTableValue(uint32_t* value) {
    if (value) *value = Model().GetMaxGammaTableValue();
    return RC_OK;
}

uint32_t CRcvParamMgt::GetGrayLevel(int* level) {
    // Only the low byte is the level: a value of 0x010E gives 0x0E, which is 14.
    if (level) *level = Model().GetGrayLevel() & 0xFF;
    return RC_OK;
}

uint32_t CRcvParamMgt::GetShowGrayLevel(int* level, int mode) {
    if (level) *level = Model().GetShowGrayLevel(mode);
    return RC_OK;
}

uint32_t CRcvParamMgt::IsSupportNormalScanMethod(bool* supported) {
    if (supported) *supported = Model().IsSupportNormalScanMethod();
    return RC_OK;
}

uint32_t CRcvParamMgt::IsNormalScanMethod(bool* normal) {
    if (normal) *normal = Model().m_bNormalScanMethod;
    return RC_OK;
}

bool CRcvParamMgt::IsCalibrationEnabled(bool which) {
    return Model().m_bCalibrationEnabled[which ? 1 : 0];
}

bool CRcvParamMgt::IsSC6618MultiChip() {
    return Model().IsSC6618MultiChip();
}

uint16_t CRcvParamMgt::GetIPVersion() const {
    // Reads the value through the pointer because Model() is not const. The high byte is the major
    // version and the low byte the minor one, as SetIPVersion packs them.
    return uint16_t(m_pParam->m_general.m_sc6618MultiId);
}

uint32_t CRcvParamMgt::SetIPVersion(int senderIndex, int port, int receiver) {
    IDeviceManager* manager = DevlogicDeviceManager();
    if (!manager) return RC_GENERAL_FAILURE;
    // The card pointer below leads into the device information, so it is found and read while the
    // lock is held.
    CDeviceManagerLock lock(manager);
    IDeviceSet* set = manager->GetCurDeviceSet();
    IDeviceInfo* device = set ? set->GetDeviceInfo() : nullptr;
    IReceiverInfo* receivers = device ? device->GetReceiverInfo() : nullptr;
    if (!receivers || receivers->GetRcvCount() < 1) return RC_GENERAL_FAILURE;
    // Receiver -1 takes the first card in the list, whatever sender and port say. Otherwise the
    // card at that exact position is looked up, and if there is none the model keeps its version.
    const SRcvCardInfo* card =
        receiver == -1 ? receivers->GetRcvInfo(0)
                       : receivers->GetRcvInfoByIndex(uint32_t(senderIndex), port, receiver);
    if (!card) return RC_GENERAL_FAILURE;
    m_bIPVersion = card->ipVersionMajor != 0;
    // Major and minor share one number: version 3.7 becomes 3 * 256 + 7 = 775.
    Model().m_sc6618MultiId = uint16_t(card->ipVersionMajor * 256 + card->ipVersionMinor);
    return RC_OK;
}

uint32_t CRcvParamMgt::SaveBasicParamToRcv(bool, ICustomProgressbar* bar, int mode,
                                           uint32_t senderID, int port, int* receivers, int count) {
    // Checked before any device is touched, so a model without its chip library sends nothing. The
    // bar is ended first because the message waits for the user.
    if (!Model().m_bChipLibFresh) {
        if (bar) bar->End();
        CCustomMessageBox::information(nullptr,
                                       QObject::tr("未找到当前箱体参数匹配的芯片库，无法保存。"),
                                       CMB_Ok, CMB_Ok, 2147483647);
        return RC_NO_FIELD;
    }
    SProgressWatcherEx2* watcher = bar ? bar->GetProgressWatcher() : nullptr;
    // Without a bar there is no watcher, and the save runs without progress display.
    if (watcher) watcher->opKind = uint32_t(mode);

    IDeviceManager* manager = DevlogicDeviceManager();
    if (!manager) return RC_GENERAL_FAILURE;
    // Held through the polling: the engine's worker does not take it.
    CDeviceManagerLock lock(manager);
    IDeviceSet* set = manager->GetCurDeviceSet();
    IDeviceOP* op = set ? set->GetDeviceOP() : nullptr;
    IReceiverOP* rcvOP = op ? op->GetReceiverOP() : nullptr;
    if (!rcvOP) return RC_GENERAL_FAILURE;

    SSendSaveBasicParam param;
    // param carries pointers to this object's model and to the watcher. Both must stay valid while
    // the transfer runs, which is why this method waits for the end.
    param.pRcvGeneral = &Model();
    param.bThread = true;
    param.bReserved = false;
    param.pWatcher = watcher;
    const uint64_t started = rcvOP->SendOrSaveBasicParam(senderID, port, receivers, count, param);
    // A nonzero code means the transfer did not start, so there is no progress to wait for.
    if (started != 0) return uint32_t(started);
    for (;;) {
        // The manager gives a fraction and the bar takes percent: 0.42 becomes 42. The value is
        // passed on before the finish test, so the last progress is shown too.
        const int value = int(manager->GetCurrentProgressValue(enTfBasicParam) * 100.0f);
        if (bar) bar->SetValue(value);
        if (manager->GetCurrentProgressbFinish(enTfBasicParam)) break;
        s_pollSleep(10);
    }
    // The result is fetched after the finish flag and still under the lock, so it belongs to this
    // transfer.
    const uint32_t result = uint32_t(manager->GetCurrentProgressOpRet(enTfBasicParam));
    // The bar moves to the end of its range whatever the result, so the caller has to judge
    // success by the returned code.
    if (bar && watcher) bar->SetValue(watcher->rangeEnd);
    return result;
}
