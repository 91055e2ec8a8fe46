#pragma once
// 32-bit result codes shared by the device engine, the coefficient store and
// the logic layer: 0 is success, failures are grouped by area.
#include <cstdint>

using HRESULT_T = uint32_t;

constexpr uint32_t RC_OK = 0u;
constexpr uint32_t RC_NULL_OUTPUT = 0xE0830000u;   // null or too short output
constexpr uint32_t RC_BAD_ARGUMENT = 0xE0830001u;  // bad argument or missing object
constexpr uint32_t RC_NOT_OFFERED = 0xE0830002u;   // not offered by this kind of set
constexpr uint32_t RC_NO_FIELD = 0xE0830003u;      // no such field, or refused now
constexpr uint32_t RC_CANNOT_SERVE = 0xE0830004u;  // request cannot be served
constexpr uint32_t RC_BAD_IMAGE = 0xE0830010u;     // bad or short image, unknown kind
constexpr uint32_t RC_FILE_NOT_OPENED = 0xE0830012u;
constexpr uint32_t RC_BAD_BLOCK_STREAM = 0xE0830013u;
constexpr uint32_t RC_CHECKSUM = 0xE0830015u;
constexpr uint32_t RC_NOTHING_TO_SEND = 0xE0830021u;
constexpr uint32_t RC_SEND_FAILED = 0xE0830022u;
constexpr uint32_t RC_PARTLY_SENT = 0xE0830023u;
constexpr uint32_t RC_NO_REPLY = 0xE0830030u;  // no or incomplete reply
constexpr uint32_t RC_TCP_TIMEOUT = 0xE0830033u;
constexpr uint32_t RC_REPLY_CHECK1 = 0xE0830034u;
constexpr uint32_t RC_REPLY_CHECK2 = 0xE0830035u;
constexpr uint32_t RC_REPLY_CHECK3 = 0xE0830036u;
// The reply was longer than the caller's buffer: the buffer holds its first
// bytes (as many as the caller's length), the rest is lost.
constexpr uint32_t RC_REPLY_CUT = 0xE0830038u;
// Writes that have no reply went out, and the sender did not answer the
// query after them: whether they reached the cards is not known.
constexpr uint32_t RC_SAVE_UNCONFIRMED = 0xE0830039u;
constexpr uint32_t RC_NO_OBJECT = 0xE0830040u;  // operation object of the family missing
constexpr uint32_t RC_FILE_SHORT = 0xE083101Au;
// The data does not fit the storage area it is meant for; nothing was erased.
constexpr uint32_t RC_AREA_TOO_SMALL = 0xE083101Cu;
constexpr uint32_t RC_WRONG_KIND = 0xE083101Eu;
constexpr uint32_t RC_BAD_VERSION = 0xE0831022u;
constexpr uint32_t RC_NO_SUCH_SET = 0xE0831032u;
constexpr uint32_t RC_NO_SUCH_ADDRESS = 0xE0831033u;
constexpr uint32_t RC_BUSY = 0xE083123Bu;
// A port answered a detection with more cards than a port may hold (1024):
// its chain was not read whole, and none of its cards is kept.
constexpr uint32_t RC_PORT_CHAIN_TOO_LONG = 0xE0831242u;
// A layout names one card of a port twice, or a card its chains cannot hold
// (a number past its record count): a record would be lost, and the place it
// meant left to whatever the card held.
constexpr uint32_t RC_LAYOUT_CARDS_NOT_WHOLE = 0xE0831244u;
constexpr uint32_t RC_NOT_CONNECTED = 0xE0831506u;
constexpr uint32_t RC_SEND_LINK_CLOSED = 0xE0831513u;
constexpr uint32_t RC_GENERAL_FAILURE = 0x80000008u;  // library, meter or compression missing

inline constexpr bool RcSucceeded(uint32_t rc) {
    return rc == RC_OK;
}
