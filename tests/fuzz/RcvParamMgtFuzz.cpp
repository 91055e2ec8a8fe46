// A receiving-card parameter file opened by the receiver logic's file
// operations, and a card's image read back into a file with the length the
// card reports (the first four input bytes, little-endian).
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include "HwReceiverInfo.h"
#include "IReceiverOP.h"
#include "RcvParamFileOps.h"
#include "RcvParamMgt.h"

namespace {

struct CReplyOP : IReceiverOP {
    std::string image;
    uint32_t claimed = 0;
    uint64_t ReadbackRcvBasicParam(uint32_t, int, int, SRcvParamInfo& info) override {
        std::memcpy(info.pBuffer, image.data(), std::min<size_t>(image.size(), *info.pLength));
        *info.pLength = claimed;
        return 0;
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static QTemporaryDir dir;
    if (!dir.isValid()) return 0;
    const QString path = dir.path() + "/fuzz.rcvp";
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
        f.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    CRcvParamMgt mgt(path);
    mgt.GetCabinetInfo();
    SHwRcvInCabinetInfo info;
    CRcvParamFileOps::GetRcvsInCabinetBpFile(path, info);
    int w = 0, h = 0;
    CRcvParamFileOps::GetTileSizeFromRcvParamFile(path, w, h);
    uint8_t table[CRcvParamMgt::kGamma8Size];
    mgt.Get8bitGammaTable(table);

    CReplyOP op;
    if (size >= 4) {
        std::memcpy(&op.claimed, data, 4);
        op.image.assign(reinterpret_cast<const char*>(data) + 4, size - 4);
    }
    CRcvParamFileOps::ReadRcvParamToFile(&op, 0, 0, 0, 0, dir.path() + "/card.rcvp");
    return 0;
}
