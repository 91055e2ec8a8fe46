/*
 * Names the video inputs of a sender and converts names to and from fixed-width GBK fields.
 * ToDeviceName and FromDeviceName are counterparts: a short name is padded with zeros, while one
 * that fills the field has no terminator.
 */
#include "FeedstageData.h"

#include <QTextCodec>
#include <cstring>

#include "FeedstageSource.h"
#include "VideoLayerLimit.h"
#include "SendCardTypeDefine.h"

namespace {

QTextCodec* Gbk() {
    static QTextCodec* const codec = QTextCodec::codecForName("GBK");
    return codec;
}

}  // namespace

QString CFeedstageData::GetVideoInputTypeString(int index, int inputCode) {
    CFeedstageSource& src = *CFeedstageSource::Get();
    if (!src.IsSenderOnline(index)) return QString();
    // GetVideoInputString at the end takes no sender, so the index has to be set before it.
    CVideoLayerLimit::SetSenderIndex(index);
    const int type = src.SenderType(index);
    static const char* const kRammoren[] = {"HDMI1", "HDMI2", "HDMI3"};
    static const char* const kSelvadon[] = {"HDMI", "HDMI1", "HDMI2"};
    if (type == SEND_CARD_TYPE_Rammoren || type == SEND_CARD_TYPE_Selvadon) {
        // Codes 16 to 18 index the tables from 0: code 17 is "HDMI2" in kRammoren but "HDMI1" in
        // kSelvadon.
        if (inputCode >= 16 && inputCode <= 18)
            return (type == SEND_CARD_TYPE_Rammoren ? kRammoren : kSelvadon)[inputCode - 16];
        if (inputCode == 48) return "DP";
    }
    return CVideoLayerLimit::GetVideoInputString(static_cast<unsigned char>(inputCode));
}

void CFeedstageData::ToDeviceName(const QString& name, char* field, int width) {
    if (!field || width <= 0) return;
    // Cleared before the codec is tested, so a missing codec leaves an empty name.
    std::memset(field, 0, size_t(width));
    QTextCodec* codec = Gbk();
    if (!codec) return;
    int used = 0;
    // Character by character, so a cut never splits one.
    for (int i = 0; i < name.size();) {
        // A surrogate pair is converted as one character.
        const int n = name.at(i).isHighSurrogate() && i + 1 < name.size() ? 2 : 1;
        const QByteArray bytes = codec->fromUnicode(name.mid(i, n));
        // With a width of 5, two double-byte characters use 4 bytes and a third would need 6, so
        // the name ends there.
        if (bytes.contains('\0') || used + bytes.size() > width) break;
        std::memcpy(field + used, bytes.constData(), size_t(bytes.size()));
        used += bytes.size();
        i += n;
    }
}

QString CFeedstageData::FromDeviceName(const char* field, int width) {
    if (!field || width <= 0) return QString();
    // The search is bounded by width because a full field holds no zero.
    const void* zero = std::memchr(field, 0, size_t(width));
    const int n = zero ? int(static_cast<const char*>(zero) - field) : width;
    QTextCodec* codec = Gbk();
    return codec ? codec->toUnicode(field, n) : QString::fromLatin1(field, n);
}
