#include "HWParamReceiver.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <zlib.h>

#include "ImageCrc32.h"
#include "PackBytes.h"
#include "ReplaceFile.h"
#include "ResultCode.h"

const uint8_t CHWParamReceiver::rcvBasicParamFileTag[16] = {
    0xCB, 0x3A, 0x3F, 0x21, 0x52, 0x07, 0x3D, 0x45, 0xA8, 0xD6, 0x08, 0x43, 0x5F, 0x7A, 0x6C, 0xD5};
const uint8_t CHWParamReceiver::rcvBasicParamFileTagEx[16] = {
    0x20, 0x20, 0x19, 0xBE, 0x74, 0x23, 0x43, 0x45, 0xB1, 0xC7, 0x93, 0x03, 0x9B, 0x83, 0xAE, 0xAB};
const uint8_t CHWParamReceiver::rcvConnectionFileTag[16] = {
    0x97, 0xFB, 0x0A, 0xBA, 0xC7, 0xEE, 0x7C, 0x4C, 0xBF, 0x48, 0xD2, 0x59, 0x0E, 0x3E, 0x80, 0x3E};
const uint8_t CHWParamReceiver::rcvFileTag[16] = {0x8B, 0x2D, 0xA6, 0x43, 0xE9, 0xCB, 0xE2, 0x43,
                                                  0x9B, 0xB4, 0xE7, 0xA3, 0xB3, 0xE6, 0xC3, 0x0D};

using namespace rcvpack;

namespace {

constexpr uint32_t kHeader = 20;
constexpr uint32_t kCabinetBlock = 36;
constexpr long kMaxFileSize = 64L << 20;  // far above any parameter set

// Where the parts of a set image lie. The set writes the configuration as a
// bare block stream and the layout as a bare zlib stream padded to the
// layout's own length, neither with a length of its own, so the reader finds
// the bounds: the configuration ends with its module geometry block (always
// written last), the layout stream inflates to exactly its padded length,
// and only the customer-13 cabinet block may stand between them and the CRC.
struct SSetParts {
    uint32_t configAt = 0, configLength = 0;
    uint32_t layoutAt = 0, streamLength = 0, layoutLength = 0;
};

constexpr uint8_t kBlockBasic = 0x01;
constexpr uint8_t kBlockGeometry = 0xCA;
constexpr uint32_t kMaxLayoutPayload = 0xFFFF;  // its block length has 16 bits

// Length of the configuration blocks from `at`: up to and including the
// geometry block, or to `end` when the walk meets a head that does not fit.
uint32_t ConfigurationExtent(const uint8_t* buf, uint32_t at, uint32_t end) {
    const uint32_t start = at;
    while (end - at > 4) {
        const uint8_t* b = buf + at;
        const uint32_t remain = end - at;
        uint32_t l = GetLE16(b);
        const uint8_t type = b[3];
        if (l < 4 || l > remain) break;
        if (type == 0xD5 || type == 0xD0) {
            if (l < 16) break;
            const uint32_t d = GetLE32(b + 4);
            if (d > remain || (type == 0xD5 && d + 84 > remain)) break;
            l = type == 0xD5 ? d + 84 : d;
            if (l < 16) break;
        }
        at += l;
        if (type == kBlockGeometry) break;
    }
    return at - start;
}

// Inflates the bare layout stream at `at`; false when it is no whole stream
// of a layout payload within `end`.
bool InflateLayout(const uint8_t* buf, uint32_t at, uint32_t end, SSetParts& parts) {
    std::vector<uint8_t> payload(kMaxLayoutPayload + 1);
    z_stream z{};
    if (inflateInit(&z) != Z_OK) return false;
    z.next_in = const_cast<Bytef*>(buf + at);
    z.avail_in = end - at;
    z.next_out = payload.data();
    z.avail_out = static_cast<uInt>(payload.size());
    const int rc = inflate(&z, Z_FINISH);
    const uint32_t used = static_cast<uint32_t>(z.total_in);
    const uint32_t got = static_cast<uint32_t>(z.total_out);
    inflateEnd(&z);
    if (rc != Z_STREAM_END || got < 4 || got > kMaxLayoutPayload) return false;
    // The payload's first block head carries the payload length.
    if ((GetLE32(payload.data()) & 0xFFFF) != got || got > end - at || used > got) return false;
    parts.layoutAt = at;
    parts.streamLength = used;
    parts.layoutLength = got;
    return true;
}

// Splits a set image that passed its CRC check; false when the bytes do not
// divide into the parts this set writes.
bool SplitSetImage(const uint8_t* buf, uint32_t len, bool wantConfig, SSetParts& parts) {
    uint32_t end = len - 4;
    uint32_t at = kHeader;
    if (wantConfig) {
        if (end - at < 8 || GetLE16(buf + at) != 768 || buf[at + 3] != kBlockBasic) return false;
        parts.configAt = at;
        parts.configLength = ConfigurationExtent(buf, at, end);
        at += parts.configLength;
    }
    if (end - at <= 4) return false;  // a layout part is needed to split at all
    // The cabinet block, when present, is the last 36 bytes before the CRC.
    const bool cabinet =
        end - at > kCabinetBlock && GetLE16(buf + end - kCabinetBlock) == kCabinetBlock;
    for (int tries = cabinet ? 2 : 1; tries > 0; --tries) {
        const uint32_t limit = tries == 2 ? end - kCabinetBlock : end;
        if (InflateLayout(buf, at, limit, parts) && at + parts.layoutLength == limit) return true;
    }
    return false;
}

// The configuration part as an image of its own, which its loader reads.
std::vector<uint8_t> ConfigurationImage(const uint8_t* buf, const SSetParts& parts) {
    std::vector<uint8_t> image(kHeader + parts.configLength + 4);
    std::memcpy(image.data(), CHWParamReceiver::rcvBasicParamFileTag, 16);
    PutLE32(image.data() + 16, CHWParamReceiver::IMAGE_VERSION);
    std::memcpy(image.data() + kHeader, buf + parts.configAt, parts.configLength);
    PutLE32(image.data() + kHeader + parts.configLength,
            ImageCrc32(image.data(), kHeader + parts.configLength));
    return image;
}

// The layout part in the layout's own compressed container.
std::vector<uint8_t> LayoutImage(const uint8_t* buf, const SSetParts& parts) {
    std::vector<uint8_t> image(32 + parts.streamLength + 4);
    std::memcpy(image.data(), CRcvLayout::rcvConnectionFileTagEx, 16);
    PutLE32(image.data() + 16, 4);
    PutLE32(image.data() + 20, parts.streamLength);
    PutLE32(image.data() + 24, parts.layoutLength);
    PutLE32(image.data() + 28, 0);
    std::memcpy(image.data() + 32, buf + parts.layoutAt, parts.streamLength);
    PutLE32(image.data() + 32 + parts.streamLength,
            ImageCrc32(image.data(), 32 + parts.streamLength));
    return image;
}

bool HasTag(const uint8_t* buf, const uint8_t* tag) {
    return std::memcmp(buf, tag, 16) == 0;
}

// Undo and apply angles of the line directions 1, 2, 3.
int UndoAngle(int dir) {
    switch (dir) {
        case 1:
            return -180;
        case 2:
            return -270;
        case 3:
            return -90;
        default:
            return 0;
    }
}
int ApplyAngle(int dir) {
    switch (dir) {
        case 1:
            return 180;
        case 2:
            return 270;
        case 3:
            return 90;
        default:
            return 0;
    }
}

}  // namespace

CHWParamReceiver::CHWParamReceiver()
    : m_bModified(false), m_general(nullptr, nullptr), m_layout(nullptr) {
    m_layout = CRcvLayout(nullptr);
}

CHWParamReceiver::CHWParamReceiver(const CHWParamReceiver& other)
    : m_bModified(false), m_general(other.m_general), m_layout(nullptr) {
    m_layout = other.m_layout;
}

CHWParamReceiver& CHWParamReceiver::operator=(const CHWParamReceiver& other) {
    if (this == &other) return *this;
    m_general = other.m_general;
    m_layout = other.m_layout;
    return *this;
}

CHWParamReceiver::~CHWParamReceiver() = default;

bool CHWParamReceiver::IsModified() {
    return m_bModified;
}

void CHWParamReceiver::SetModified(bool modified) {
    m_bModified = modified;
}

int CHWParamReceiver::GetRcvMaxWidth() {
    return m_layout.GetRcvMaxWidth();
}

int CHWParamReceiver::GetRcvMaxHeight() {
    return m_layout.GetRcvMaxHeight();
}

uint16_t CHWParamReceiver::GetMoudleWidth() {
    return m_general.GetMoudleWidth();
}

uint16_t CHWParamReceiver::GetMoudleHeight() {
    return m_general.GetMoudleHeight();
}

uint32_t CHWParamReceiver::GetMoudleLineDir() {
    return m_general.GetMoudleLineDir();
}

int CHWParamReceiver::GetSplitSegment() {
    return m_general.GetSplitSegment();
}

uint32_t CHWParamReceiver::ConfigurationLength() {
    // The configuration's own length is an upper bound (it counts chip-library
    // blocks that are written only when the library object exists); padding
    // the image to it would leave zero bytes that its loader cannot walk, so
    // the set takes the length a save really writes.
    const uint32_t capacity = m_general.GetFileLength(false);
    std::vector<uint8_t> scratch(capacity);
    int length = static_cast<int>(capacity);
    if (m_general.SaveToBuffer(scratch.data(), length, false) != RC_OK) return capacity;
    return static_cast<uint32_t>(length);
}

uint32_t CHWParamReceiver::GetFileLength(unsigned parts) {
    uint32_t n = kHeader + 4;
    if (parts & PART_CONFIGURATION) n += ConfigurationLength();
    if (parts & PART_LAYOUT) n += m_layout.GetFileLength(0);
    if (CHWParamRcvGeneral::m_customID == 13) n += kCabinetBlock;
    return n;
}

uint32_t CHWParamReceiver::BuildImage(std::vector<uint8_t>& image, unsigned parts, uint32_t need) {
    image.assign(need, 0);
    const uint8_t* tag = parts == PART_CONFIGURATION ? rcvBasicParamFileTag
                         : parts == PART_LAYOUT      ? rcvConnectionFileTag
                                                     : rcvFileTag;
    std::memcpy(image.data(), tag, 16);
    PutLE32(image.data() + 16, IMAGE_VERSION);
    uint32_t at = kHeader;
    if (parts & PART_CONFIGURATION) {
        // Saved apart with the capacity the configuration asks for, which can
        // exceed what it writes and so the room left in the image.
        std::vector<uint8_t> config(m_general.GetFileLength(false));
        int length = static_cast<int>(config.size());
        const uint32_t rc = m_general.SaveToBuffer(config.data(), length, false);
        if (rc != RC_OK) return rc;
        if (length < 0 || at + static_cast<uint32_t>(length) + 4 > need) return RC_FILE_SHORT;
        std::memcpy(image.data() + at, config.data(), static_cast<size_t>(length));
        at += static_cast<uint32_t>(length);
    }
    if (parts & PART_LAYOUT) {
        const uint32_t q = m_layout.GetFileLength(0);
        if (at + q + 4 > need) return RC_FILE_SHORT;
        const uint32_t rc = m_layout.SaveToBufferEx(image.data() + at, q, 0);
        if (rc != RC_OK) return rc;
        at += q;
    }
    if (CHWParamRcvGeneral::m_customID == 13) {
        if (at + kCabinetBlock + 4 > need) return RC_FILE_SHORT;
        image[at] = static_cast<uint8_t>(kCabinetBlock);
        image[at + 1] = 0;
        std::memcpy(image.data() + at + 2, m_general.m_cabinetInfoBlock + 2, kCabinetBlock - 2);
        at += kCabinetBlock;
    }
    image.resize(at + 4);
    PutLE32(image.data() + at, ImageCrc32(image.data(), at));
    return RC_OK;
}

uint32_t CHWParamReceiver::SaveToBuffer(uint8_t* buf, unsigned size, unsigned parts) {
    const uint32_t need = GetFileLength(parts);
    if (size < need) return RC_FILE_SHORT;
    if (buf == nullptr) return RC_NULL_OUTPUT;
    // Built apart and copied on success, so a failed save leaves the buffer.
    std::vector<uint8_t> image;
    const uint32_t rc = BuildImage(image, parts, need);
    if (rc != RC_OK) return rc;
    std::memcpy(buf, image.data(), image.size());
    return RC_OK;
}

uint32_t CHWParamReceiver::LoadFromBuffer(uint8_t* buf, unsigned len, unsigned type) {
    if (buf == nullptr || len <= 23) return RC_BAD_IMAGE;
    const bool isSet = HasTag(buf, rcvFileTag);
    const bool isConfiguration =
        isSet || HasTag(buf, rcvBasicParamFileTag) || HasTag(buf, rcvBasicParamFileTagEx);
    const bool isLayout = HasTag(buf, rcvConnectionFileTag);
    if (!isConfiguration && !isLayout) return RC_BAD_IMAGE;

    // The images this set writes with a layout part: each part is loaded
    // from its own bounds. Anything else goes to the part loaders whole.
    SSetParts parts;
    const bool split = ImageCrc32(buf, len - 4) == GetLE32(buf + len - 4) &&
                       ((isSet && SplitSetImage(buf, len, true, parts)) ||
                        (isLayout && SplitSetImage(buf, len, false, parts)));
    switch (type) {
        case 4:
        case 1:
            if (!isConfiguration) break;
            if (split) {
                std::vector<uint8_t> image = ConfigurationImage(buf, parts);
                return m_general.LoadFromBuffer(image.data(), static_cast<uint32_t>(image.size()),
                                                type == 4);
            }
            return m_general.LoadFromBuffer(buf, len, type == 4);
        case 2:
            if (!isLayout) break;
            if (split) {
                std::vector<uint8_t> image = LayoutImage(buf, parts);
                return m_layout.LoadFromBufferEx(image.data(), static_cast<uint32_t>(image.size()));
            }
            return m_layout.LoadFromBufferEx(buf, len);
        default:
            if (isSet) {
                // Both parts load into copies and are kept only together, so
                // a failed layout leaves the configuration as it was.
                CHWParamRcvGeneral general(m_general);
                CRcvLayout layout(m_layout);
                uint32_t rc;
                if (split) {
                    std::vector<uint8_t> config = ConfigurationImage(buf, parts);
                    rc = general.LoadFromBuffer(config.data(), static_cast<uint32_t>(config.size()),
                                                false);
                    if (rc != RC_OK) return rc;
                    std::vector<uint8_t> image = LayoutImage(buf, parts);
                    rc = layout.LoadFromBufferEx(image.data(), static_cast<uint32_t>(image.size()));
                } else {
                    rc = general.LoadFromBuffer(buf, len, false);
                    if (rc != RC_OK) return rc;
                    rc = layout.LoadFromBufferEx(buf, len);
                }
                if (rc != RC_OK) return rc;
                m_general = general;
                m_layout = layout;
                return RC_OK;
            }
            break;
    }
    return RC_BAD_IMAGE;
}

uint32_t CHWParamReceiver::SaveToFile(const char* path, unsigned parts) {
    if (path == nullptr || *path == '\0') return RC_FILE_NOT_OPENED;
    // The image is built in a buffer of its own length, so sets larger than
    // 128 KB save as well.
    std::vector<uint8_t> image;
    const uint32_t rc = BuildImage(image, parts, GetFileLength(parts));
    if (rc != RC_OK) return rc;

    // Written next to the target and renamed over it only when complete, so
    // a failed save keeps the previous file.
    if (!rcvfile::ReplaceFile(path, image.data(), image.size())) return RC_FILE_NOT_OPENED;
    return RC_OK;
}

uint32_t CHWParamReceiver::LoadFromFile(const char* path, unsigned type) {
    if (path == nullptr) return RC_FILE_NOT_OPENED;
    FILE* f = std::fopen(path, "rb");
    if (f == nullptr) return RC_FILE_NOT_OPENED;
    long size = -1;
    if (std::fseek(f, 0, SEEK_END) == 0) size = std::ftell(f);
    if (size < 0 || std::fseek(f, 0, SEEK_SET) != 0) {
        std::fclose(f);
        return RC_FILE_NOT_OPENED;
    }
    if (size < 25 || size > kMaxFileSize) {
        std::fclose(f);
        return RC_BAD_IMAGE;
    }
    std::vector<uint8_t> data(static_cast<size_t>(size));
    const bool read = std::fread(data.data(), 1, data.size(), f) == data.size();
    std::fclose(f);
    if (!read) return RC_FILE_NOT_OPENED;
    return LoadFromBuffer(data.data(), static_cast<unsigned>(data.size()), type);
}

void CHWParamReceiver::RoundAreaByModuleSize() {
    int w = m_general.GetMoudleWidth();
    int h = m_general.GetMoudleHeight();
    const int segments = m_general.GetSplitSegment();
    const uint32_t dir = m_general.GetLineDir();
    if (dir == 2 || dir == 3) h *= segments;
    if (dir == 0 || dir == 1) w *= segments;
    m_layout.RoundAreaByModuleSize(w, h);
}

void CHWParamReceiver::SetLineDirEx(int dir) {
    int from = static_cast<int>(m_general.GetLineDir());
    if (dir == from) return;
    if ((from == 1 && dir != 0) || dir == 1) {
        SetLineDirEx(0);
        m_general.SetLineDirEx(dir);
        from = 0;
    } else {
        m_general.SetLineDirEx(dir);
    }
    int angle = UndoAngle(from) + ApplyAngle(dir);
    if (angle < 0) angle += 360;
    SetLayoutRotation(angle, from, dir, false);
}

void CHWParamReceiver::SetLayoutRotation(int angle, int fromDir, int toDir, bool flag) {
    if (angle < 0) angle += 360;
    if (angle != 90 && angle != 180 && angle != 270) return;

    if (!m_layout.IsSimpleStyle()) {
        if (angle == 180) return;
        for (int i = 0; i < m_layout.GetTotalCount(); ++i) {
            SRcvRegionData* r = m_layout.GetRcvRegion(i);
            if (r == nullptr) continue;
            const uint16_t w = r->width;
            r->width = r->height;
            r->height = w;
        }
        return;
    }

    CRcvLayout src(m_layout);
    const int cols = src.GetColCount();
    const int rows = src.GetRowCount();
    if (angle != 180 && m_layout.ChangeColRowCount(rows, cols) != 0) return;
    const bool mirror = !flag && (fromDir == 1 || toDir == 1);
    for (int c = 0; c < cols; ++c) {
        for (int r = 0; r < rows; ++r) {
            const SRcvRegionData* from = src.GetRcvRegion(c, r);
            if (from == nullptr) continue;
            int tc, tr;
            if (angle == 270) {
                tc = r;
                tr = cols - 1 - c;
            } else if (angle == 90) {
                tc = rows - 1 - r;
                tr = c;
            } else {
                tc = cols - 1 - c;
                tr = mirror ? r : rows - 1 - r;
            }
            SRcvRegionData* to = m_layout.GetRcvRegion(tc, tr);
            if (to == nullptr) continue;
            *to = *from;
            if (angle != 180) {
                to->width = from->height;
                to->height = from->width;
            }
        }
    }
}
