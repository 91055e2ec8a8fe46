// A video-processor reply as it comes off the link: its head stripped by
// the packer (both unpack types), then the rest taken as each of the
// processor-level records. The first byte says whether the processor
// encrypts its lock block.
#include <cstdint>
#include <vector>

#include "CmdAnalysisProtocolV.h"
#include "DeviceOtherInfo.h"
#include "DeviceRecord.h"
#include "DeviceRegularInfo.h"
#include "SendCmdReceiveData.h"

// The unpack rounds and the records share only the input. What the packer leaves is copied out and
// dropped, and the records below are filled from the raw bytes again.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    // Only bit 0 of the first byte counts. That byte is then taken off, so a one-byte input goes
    // on with size 0.
    const bool encrypt = data[0] & 1;
    ++data;
    --size;
    SCreateSetInfo create;
    create.prcClass = enProcessorV;
    CCmdAnalysisProtocolV packer(create);
    std::vector<uint8_t> body;
    for (int type : {2, 3}) {
        CSendCmdReceiveData record;
        record.SetUnpackType(type);
        // Split in two blocks, as a multi-frame read brings them.
        const size_t half = size / 2;
        // The halves round down, so 5 bytes are added as 2 and 3, and a single byte as an empty
        // block and a block of 1.
        record.AddReceiveData(data, unsigned(half));
        record.AddReceiveData(data + half, unsigned(size - half));
        packer.UnpackFrameHeader(&record);
        body.assign(record.GetAllReceiveDataLen(), 0);
        if (!body.empty()) record.GetAllReceiveData(body.data(), int(body.size()));
    }
    CDeviceRegularInfo info;
    SAnswerProcessorBasicInfo basic;
    basic.Assign(data, size);
    // Set after Assign, so that the input's own byte 24 does not undo it. With encrypt false the
    // byte stays as Assign left it.
    if (encrypt) basic.bytes[24] |= 0x08;
    info.SetProcessorBasicInfo(basic);
    SAnswerEncryptInfo lock;
    lock.Assign(data, size);
    info.SetEncryptInfo(lock);
    SAnswerProcessorSimpleInfo simple;
    simple.Assign(data, size);
    info.SetProcessorSimpleInfo(simple);
    SAnswerProcessorNetInfo net;
    net.Assign(data, size);
    info.SetProcessorNetInfo(net);
    SAnswerVSyncInfo vsync;
    vsync.Assign(data, size);
    info.SetVSynvInfo(vsync);
    SAnswerFrequencyFrameMultiInfo freq;
    freq.Assign(data, size);
    info.SetFrequencyFrameInfo(freq);
    SAnswerPreviewVideoInfo preview;
    preview.Assign(data, size);
    info.SetPreviewVideoInfo(preview);
    SVSHAudioInfo audio;
    audio.Assign(data, size);
    info.SetAudioInfo(audio);
    SVSHCustomProductTypeInfo custom;
    custom.Assign(data, size);
    info.SetCustomProductTypeInfo(custom);
    // One group more than the whole 72-byte pieces, so a short or empty last piece is tried too:
    // 150 bytes give three groups, with 72, 72 and 6 bytes of their own.
    std::vector<SAnswerPortGroupOneInfo> groups(size / 72 + 1);
    for (size_t i = 0; i < groups.size(); ++i)
        groups[i].Assign(data + i * 72, i * 72 < size ? size - i * 72 : 0);
    info.SetPortGroupInfo(groups.data(), int(groups.size()));
    CDeviceOtherInfo other;
    SAnswerOtherInfo o;
    o.Assign(data, size);
    other.SetProcessorOtherInfo(o);
    // Whole packs of 4 bytes only: 11 bytes give two codes and the last 3 bytes are left out.
    // Below 4 bytes the count is 0.
    std::vector<sTransceiverErrorCodePack> codes(size / 4);
    for (size_t i = 0; i < codes.size(); ++i) codes[i].Assign(data + 4 * i, 4);
    other.SetTranscevierErrorPackInfo(codes.data(), int(codes.size()));
    other.GetTranscevierErrorPack(int(codes.size()));
    return 0;
}
