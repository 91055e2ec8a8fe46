// Quick-detection replies: byte 0 picks the sender family (bit 0: video
// processor), byte 1 the number n of card units, the next n bytes their ids
// (taken modulo the table); the rest is the reply, handed to every manager,
// whole and as one record of exactly its length.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "DeviceInfo.h"
#include "DeviceRecord.h"
#include "QuickDetectMan.h"
#include "QuickDetectManForModuleInfo.h"
#include "QuickDetectManForModuleState.h"
#include "QuickDetectManForUpdate.h"

namespace {

template <class Man, class Answer>
void Feed(Man& man, const unsigned char* reply, size_t len) {
    std::vector<Answer> answers(len / 64 + 1);
    std::unique_ptr<bool[]> valid(new bool[answers.size()]);
    int32_t count = 0;
    man.BuildAnswerByBuff(reply, int32_t(len), answers.data(), &count, valid.get());
    Answer one;
    std::memset(&one, 0, sizeof one);
    man.BuildOneAnswerByBuff(reply, int32_t(len), &one);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    SCreateSetInfo setInfo;
    setInfo.prcClass = (data[0] & 1) ? enProcessorV : enSenderS;
    CDeviceInfo info(setInfo);
    const size_t n = data[1] % 32;
    if (size < 2 + n) return 0;
    std::vector<int32_t> ids;
    for (size_t i = 0; i < n; ++i) ids.push_back(data[2 + i] % 86);
    // An exact copy, so that reading past the reply is caught.
    const size_t len = size - 2 - n;
    std::unique_ptr<unsigned char[]> reply(new unsigned char[len ? len : 1]);
    if (len) std::memcpy(reply.get(), data + 2 + n, len);

    SSDetectPack pack;
    int32_t wire = 0;
    CQuickDetectMan cards(&info);
    if (cards.GetBatchDectecParck(&pack, &wire, ids.data(), int32_t(ids.size())))
        Feed<CQuickDetectMan, SDetectAnswer>(cards, reply.get(), len);
    const unsigned char request[5] = {1, 2, 3, 4, 5};
    CQuickDetectManForModuleInfo modules(&info);
    modules.GetBatchDectecParck(&pack, &wire, true, nullptr, 0, request, 2);
    Feed<CQuickDetectManForModuleInfo, SDetectAnswerForModuleInfo>(modules, reply.get(), len);
    CQuickDetectManForModuleState states(&info);
    states.GetBatchDectecParck(&pack, &wire, true, nullptr, 0, request, 5);
    Feed<CQuickDetectManForModuleState, SDetectAnswerForModuleState>(states, reply.get(), len);
    CQuickDetectManForUpdate update(&info);
    update.GetBatchDectecParck(&pack, &wire, true, nullptr, 0, request, 2);
    Feed<CQuickDetectManForUpdate, SDetectAnswerForUpdate>(update, reply.get(), len);
    return 0;
}
