#pragma once
// The cabinet-type dialogs against a receiver logic that serves one
// parameter file's gamma settings and cabinet record from memory and records
// what is written back.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStandardPaths>
#include <QTimer>
#include <cstring>
#include <functional>

#include <QTreeWidget>

#include "CustomMessageBox.h"
#include "LayoutFixture.h"
#include "ProductDirectorySet.h"
#include "RuntimeData.h"

namespace layouttest {

struct SGammaRecord {
    uint8_t count = 0;
    float x[16] = {};
    float y[16] = {};
};

struct SSavedGamma {
    QString path, newPath;
    bool useModified = false, oneForAll = false;
    SGammaRecord records[4];
    QByteArray table;
};

class CCabinetReceiverLogic : public CFakeReceiverLogic {
public:
    // Gamma side of the file.
    QByteArray table = QByteArray(2304, '\0');
    bool separate = false;
    SGammaRecord records[4];
    unsigned maxValue = 0;
    int grayLevel = 16;
    bool supportNormal = false, normal = false;
    int showBits = 16;
    uint32_t saveResult = 0;
    QList<SSavedGamma> saves;
    QList<int> showGrayAsked;
    // Cabinet side: files that hold a cabinet record, and what is written.
    QMap<QString, SHwRcvInCabinetInfo> cabinets;
    uint32_t makeResult = 0;
    QList<QPair<QString, SHwRcvInCabinetInfo>> made;

    // Files (by name) the parameter reader refuses.
    QSet<QString> unreadable;
    uint32_t GetTileSizeFromRcvParamFile(QString path, int&, int&) override {
        return unreadable.contains(QFileInfo(path).fileName()) ? 0x80000008u : 0u;
    }
    uint32_t Get8bitGammaTable(QString, unsigned char* out) override {
        std::memcpy(out, table.constData(), 2304);
        return 0;
    }
    uint32_t IsUseSeparateGamma(QString, bool* out) override {
        *out = separate;
        return 0;
    }
    uint32_t GetGammaControl(QString, int colour, unsigned char* count, float* x,
                             float* y) override {
        const SGammaRecord& r = records[colour & 3];
        *count = r.count;
        std::memcpy(x, r.x, sizeof r.x);
        std::memcpy(y, r.y, sizeof r.y);
        return 0;
    }
    uint32_t GetMaxGammaTableValue(QString, unsigned* out) override {
        *out = maxValue;
        return 0;
    }
    uint32_t GetGrayLevel(QString, int* out) override {
        *out = grayLevel;
        return 0;
    }
    uint32_t IsSupportNormalScanMethod(QString, bool* out) override {
        *out = supportNormal;
        return 0;
    }
    uint32_t IsNormalScanMethod(QString, bool* out) override {
        *out = normal;
        return 0;
    }
    uint32_t GetShowGrayLevel(QString, int* out, int level) override {
        showGrayAsked << level;
        *out = showBits;
        return 0;
    }
    uint32_t SaveGammaInfoToFile(QString path, QString newPath,
                                 SHwRcvParamGammaInfo& info) override {
        SSavedGamma s;
        s.path = path;
        s.newPath = newPath;
        s.useModified = info.bUseModifiedGamma;
        s.oneForAll = info.bOneGammaForAll;
        for (int i = 0; i < 4; ++i) {
            s.records[i].count = info.control[i];
            std::memcpy(s.records[i].x, info.first[i], sizeof s.records[i].x);
            std::memcpy(s.records[i].y, info.second[i], sizeof s.records[i].y);
        }
        s.table = QByteArray(reinterpret_cast<const char*>(info.table8bit), 2304);
        saves << s;
        return saveResult;
    }
    // Every ".rcvbp" file counts as a cabinet of several cards when set.
    bool rcvbpIsMulti = false;
    // A file that begins so counts as one, read as the real logic reads it.
    QByteArray multiMark;
    bool IsRcvsInCabinet(QString path) override {
        if (!multiMark.isEmpty()) {
            QFile f(path);
            if (f.open(QIODevice::ReadOnly) && f.read(multiMark.size()) == multiMark) return true;
        }
        return cabinets.contains(path) || (rcvbpIsMulti && path.endsWith(".rcvbp"));
    }
    uint32_t GetRcvsInCabinetBpFile(QString path, SHwRcvInCabinetInfo& info) override {
        if (cabinets.contains(path)) info = cabinets.value(path);
        return 0;
    }
    uint32_t MakeRcvsInCabinetBpFile(QString path, SHwRcvInCabinetInfo& info) override {
        made << qMakePair(path, info);
        if (makeResult == 0) cabinets.insert(path, info);
        return makeResult;
    }

    // Writes of basic parameters, and what the cards and files answer.
    struct SWrite {
        QString path;
        float gamma;
        int sender, port;
        QList<int> receivers;
    };
    QList<SWrite> writes;
    uint32_t writeResult = 0;
    QSet<int> missingCards;  // connection numbers without a card
    QSet<QString> customGamma;
    QMap<QString, float> fileGamma;
    uint32_t SaveBasicParamToRcv(QString path, float gamma, ICustomProgressbar*, int sender,
                                 int port, int* receivers, int count) override {
        QList<int> list;
        for (int i = 0; receivers && i < count; ++i) list << receivers[i];
        writes << SWrite{path, gamma, sender, port, list};
        return writeResult;
    }
    // The sender an unconfirmed write names.
    int unconfirmed = -1;
    int GetUnconfirmedSender() override { return unconfirmed; }
    bool IsRcvExist(int, int, int n) override { return !missingCards.contains(n); }
    uint32_t IsCustomGamma(QString path, bool* out) override {
        *out = customGamma.contains(path);
        return 0;
    }
    uint32_t GetRcvParamGammaFromFile(QString path, float* out) override {
        if (!fileGamma.contains(path)) return 0x80000008;
        *out = fileGamma.value(path);
        return 0;
    }
    // A curve's stored points.
    void SetRecord(int colour, std::initializer_list<QPointF> points) {
        SGammaRecord& r = records[colour];
        r = SGammaRecord();
        for (const QPointF& p : points) {
            r.x[r.count] = float(p.x());
            r.y[r.count] = float(p.y());
            ++r.count;
        }
    }
    // The 24-bit value of a table entry.
    void SetEntry(int entry, uint32_t v) {
        table[3 * entry] = char(v >> 16);
        table[3 * entry + 1] = char(v >> 8);
        table[3 * entry + 2] = char(v);
    }
};

// The 24-bit value of an entry of a saved table image.
inline uint32_t EntryValue(const QByteArray& table, int entry) {
    return (uint32_t(uint8_t(table[3 * entry])) << 16) |
           (uint32_t(uint8_t(table[3 * entry + 1])) << 8) | uint8_t(table[3 * entry + 2]);
}

class CCabinetFixture : public CLayoutFixture {
protected:
    void SetUp() override {
        CLayoutFixture::SetUp();
        layout::g_pReceiverLogic = &rcv;
        CCustomMessageBox::SetShowHook([this](CCustomMessageBox* box) {
            shown << box->Text();
            box->Answer(answers.isEmpty() ? CMB_Ok : answers.takeFirst());
        });
    }
    void TearDown() override {
        CCustomMessageBox::SetShowHook(nullptr);
        layout::SetFileRunners(nullptr, nullptr);
        CLayoutFixture::TearDown();
    }
    static QString Tr(const char* context, const char* text) {
        return QCoreApplication::translate(context, text);
    }
    // The library folder of this case's home.
    static QString Library() {
        return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) +
               "/Fenx/LedConfig/";
    }
    static bool WriteFile(const QString& path, const QByteArray& bytes) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
    }
    static QByteArray ReadFile(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    CProductDirectorySet& Set() { return *GetRuntimeData()->GetProductDirectorySet(); }
    // A file below the library folder (relative path); the library is not
    // reloaded.
    static QString AddFile(const QString& relative, const QByteArray& bytes) {
        const QString path = Library() + relative;
        EXPECT_TRUE(WriteFile(path, bytes));
        return path;
    }
    // The first tree item of that text at any depth, or null.
    static QTreeWidgetItem* FindItem(QTreeWidget* tree, const QString& text) {
        const QList<QTreeWidgetItem*> found =
            tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
        return found.isEmpty() ? nullptr : found.first();
    }
    // Runs fn once the next modal dialog is up.
    static void OnModal(std::function<void(QWidget*)> fn) {
        QTimer::singleShot(0, [fn] {
            QWidget* w = QApplication::activeModalWidget();
            if (w) fn(w);
        });
    }

    CCabinetReceiverLogic rcv;
    QStringList shown;
    QList<StandardButton> answers;
};

}  // namespace layouttest
