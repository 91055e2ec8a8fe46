// The product-name file as the receiver stores read it: the line reader,
// and the whole start-up path with its encoding detection and the one-time
// UTF-8 copy of a UTF-16LE file.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <sstream>
#include <string>

#include "ProductNameManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    {
        CProductNameManager m;
        std::istringstream in(bytes);
        m.LoadFromStream(in);
        m.SetLang(L"English");
        for (int t = 0; t < 256; t += 17)
            m.GetProductFullName(uint8_t(t), 1, 5, t & 1, 3, 0, 1, 2, true);
    }
    static QTemporaryDir dir;
    if (!dir.isValid()) return 0;
    const QString folder = dir.path() + "/";
    QFile::remove(folder + "ProductName6.x.dat");
    QFile f(folder + "ProductName.dat");
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
    f.write(bytes.data(), qint64(bytes.size()));
    f.close();
    CProductNameManager m;
    InitReadProductName(m, folder);
    m.GetProductName(25, false);
    m.GetCustomerInfo(1);
    return 0;
}
