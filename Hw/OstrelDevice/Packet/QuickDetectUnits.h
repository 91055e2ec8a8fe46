#pragma once
// What the quick-detection managers share: choosing and ordering units,
// writing their addresses into the pack, and the answer record's checks.
#include <cstdint>
#include <cstring>
#include <vector>

#include "DeviceInfo.h"
#include "QuickDetectMan.h"
#include "ResultCode.h"

namespace quickdetect {

constexpr int32_t kRecordLen = 64;
constexpr int32_t kRecordData = 9;  // first requested byte of a record
constexpr int32_t kMaxRecordBytes = kRecordLen - kRecordData;
constexpr int32_t kAddressRoom = 512;  // bytes of the pack from byte 8
constexpr uint32_t kExtendedTag = 0x97835743u;

// Appends a copy of the table unit of each id, in list order; false, leaving
// the selection alone, when an id is not in the table.
inline bool Select(const std::vector<SDetectParamUnit>& table, const int32_t* ids, int32_t count,
                   std::vector<SDetectParamUnit>& selected) {
    std::vector<SDetectParamUnit> chosen;
    for (int32_t i = 0; i < count; ++i) {
        if (ids[i] < 0 || ids[i] >= int32_t(table.size())) return false;
        chosen.push_back(table[size_t(ids[i])]);
    }
    selected.swap(chosen);
    return true;
}

// Neighbours swap only when the right one has the smaller id, so equal ids
// keep their order; stops after a pass without a swap.
inline void Sort(std::vector<SDetectParamUnit>& units) {
    for (bool swapped = true; swapped;) {
        swapped = false;
        for (size_t i = 1; i < units.size(); ++i) {
            if (units[i].id < units[i - 1].id) {
                std::swap(units[i], units[i - 1]);
                swapped = true;
            }
        }
    }
}

inline int32_t AddressCount(const std::vector<SDetectParamUnit>& units) {
    int64_t n = 0;
    for (const auto& u : units) n += u.length;
    return int32_t(n);
}

inline int32_t WriteAddresses(const std::vector<SDetectParamUnit>& units, unsigned char* buf) {
    int32_t at = 0;
    for (const auto& u : units) {
        for (int32_t k = 0; k < u.length; ++k) {
            const int32_t a = u.address + k;
            buf[at++] = uint8_t(a & 0xFF);
            buf[at++] = uint8_t((a >> 8) & 0xFF);
        }
    }
    return at;
}

// Bytes 0-6 and 7, a zeroed range from byte 8 (cut to the pack) and the
// addresses; returns the address bytes.
inline int32_t FillPack(const std::vector<SDetectParamUnit>& units, SSDetectPack* pack,
                        int32_t zeroLen) {
    static const unsigned char kHead[7] = {0x07, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0x01};
    unsigned char* p = pack->data;
    std::memcpy(p, kHead, sizeof kHead);
    if (zeroLen > kAddressRoom) zeroLen = kAddressRoom;
    if (zeroLen > 0) std::memset(p + 8, 0, size_t(zeroLen));
    const int32_t bytes = WriteAddresses(units, p + 8);
    p[7] = uint8_t((bytes / 2) & 0xFF);
    return bytes;
}

// The first bytes of an answer record: the signature of the sender family
// (a video processor's differs) and the answer bit.
inline bool IsAnswer(const unsigned char* r, bool videoProcessor) {
    const bool signature = videoProcessor
                               ? (r[0] == 0xEE && r[1] == 0x00 && r[3] == 0x40 && r[4] == 0x00)
                               : (r[0] == 0xEE && r[4] == 0x38);
    return signature && (r[7] & 0x01) != 0;
}

// Copies each unit's bytes from the record's data, in order, to its place in
// the image; a unit that ends beyond the record stays zero.
template <class Place>
void CopyUnits(const std::vector<SDetectParamUnit>& units, const unsigned char* record,
               int32_t recordLen, unsigned char* image, Place place) {
    int64_t at = kRecordData;
    for (const auto& u : units) {
        if (u.length < 0) break;
        if (at + u.length <= recordLen) place(u, record + at, image);
        at += u.length;
    }
}

// ---- The extended pack and the answers of the module and upgrade managers.

// After the addresses: the tag, the manager's kind byte, the request data
// and one zero byte, all inside the pack; returns 2N + D + 6, or -1 when it
// does not fit.
inline int32_t FillExtendedPack(const std::vector<SDetectParamUnit>& units, SSDetectPack* pack,
                                int32_t zeroLen, uint8_t kind, const unsigned char* data,
                                uint16_t dataLen) {
    const int64_t addressBytes = 2 * int64_t(AddressCount(units));
    if (14 + addressBytes + dataLen > int64_t(sizeof pack->data)) return -1;
    const int32_t n = FillPack(units, pack, zeroLen);
    unsigned char* p = pack->data + 8 + n;
    for (int i = 0; i < 4; ++i) p[i] = uint8_t(kExtendedTag >> (8 * i));
    p[4] = kind;
    if (data && dataLen) std::memcpy(p + 5, data, dataLen);
    p[5 + dataLen] = 0;
    return n + dataLen + 6;
}

// Selection of the extended pack: the whole table in table order, or the
// listed ids sorted.
inline bool SelectExtended(const std::vector<SDetectParamUnit>& table, bool all, const int32_t* ids,
                           int32_t count, std::vector<SDetectParamUnit>& selected) {
    if (all) {
        selected = table;
        return true;
    }
    if (!ids) return false;
    std::vector<SDetectParamUnit> chosen;
    if (!Select(table, ids, count, chosen)) return false;
    Sort(chosen);
    selected.swap(chosen);
    return true;
}

// Result codes of one manager's parse.
struct SAnswerCodes {
    uint32_t missing;       // reply, outputs or count missing, reply below 10 bytes
    uint32_t notAnswer;     // wrong signature or answer bit clear
    uint32_t firstTooLong;  // first record's byte 8 above 55
    bool keepCount;         // ... found before the count is reset
};

constexpr uint32_t RC_MODULE_DETECT_ANSWER = 0xE0831243u;
constexpr uint32_t RC_RCV_DETECT_ANSWER = 0xE0831241u;

template <class Answer, class Place>
uint32_t ParseOne(CDeviceInfo* info, const std::vector<SDetectParamUnit>& units,
                  const unsigned char* record, int32_t len, Answer* answer, uint32_t notAnswer,
                  Place place) {
    if (!record || !answer || len < 10 || len > kRecordLen) return RC_GENERAL_FAILURE;
    if (!IsAnswer(record, info && info->GetPrcClass() == enProcessorV)) return notAnswer;
    CopyUnits(units, record, len, reinterpret_cast<unsigned char*>(answer), place);
    return RC_OK;
}

// One image per 64-byte record; a record that fails leaves its slot cleared
// and flagged, so slot k stays the k-th card and no stale image survives.
template <class Answer, class Place>
uint32_t ParseReply(CDeviceInfo* info, const std::vector<SDetectParamUnit>& units,
                    const unsigned char* reply, int32_t len, Answer* answers, int32_t* count,
                    bool* valid, const SAnswerCodes& codes, Place place) {
    if (!info) return RC_BAD_ARGUMENT;
    if (!reply || len < 10 || !answers || !count) return codes.missing;
    if (!IsAnswer(reply, info->GetPrcClass() == enProcessorV)) return codes.notAnswer;
    if (codes.keepCount && reply[8] > kMaxRecordBytes) return codes.firstTooLong;
    *count = 0;
    if (reply[8] > kMaxRecordBytes) return codes.firstTooLong;
    for (int32_t k = 0; k < len / kRecordLen; ++k) {
        unsigned char record[kRecordLen];
        std::memcpy(record, reply + k * kRecordLen, sizeof record);
        Answer image;
        std::memset(&image, 0, sizeof image);
        const bool ok =
            ParseOne(info, units, record, kRecordLen, &image, codes.notAnswer, place) == RC_OK;
        if (!ok) std::memset(&image, 0, sizeof image);
        answers[k] = image;
        if (valid) valid[k] = ok;
        if (ok) ++*count;
    }
    return RC_OK;
}

// Units stored at their own addresses, as far as the image reaches.
template <size_t N>
void PlaceOwn(const SDetectParamUnit& u, const unsigned char* from, unsigned char* image) {
    if (u.address >= 0 && u.address + u.length <= int32_t(N))
        std::memcpy(image + u.address, from, size_t(u.length));
}

}  // namespace quickdetect
