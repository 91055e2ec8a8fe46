/*
 * Reads a text table of product, customer and serial names and builds display names from it.
 * InitReadProductName picks the file, converting a UTF-16LE one first, and LoadFromFile hands it
 * to LoadFromStream, which sorts the lines into three lists by the section header last seen. The
 * getters search these lists through Choose, in the language SetLang stored. Loading appends, so
 * reading a file twice doubles its records.
 */
#include "ProductNameManager.h"

#include <QFile>
#include <QFileInfo>
#include <QTextCodec>
#include <QTextStream>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>

#include "ResultCode.h"
#include "SafeTemporaryFile.h"

namespace {

enum class ESection { Product, Customer, Serial };

// Cuts to size - 1 characters, as a buffer of that size with its terminator would hold: size 32
// keeps 31. The size must be at least 1.
std::wstring Cut(const std::wstring& s, size_t size) {
    return s.size() < size ? s : s.substr(0, size - 1);
}

std::wstring Strip(const std::wstring& s) {
    size_t a = 0, b = s.size();
    while (a < b && s[a] == L' ') ++a;
    while (b > a && s[b - 1] == L' ') --b;
    return s.substr(a, b - a);
}

// Fields separated by commas, each stripped; parsing stops at the first
// empty field, so `fields` holds only the leading non-empty ones.
std::vector<std::wstring> Fields(const std::wstring& line, size_t wanted) {
    std::vector<std::wstring> out;
    size_t start = 0;
    // A field ends at the next comma or the line's end, and what follows the last wanted field is
    // dropped: "7,English,A,B" with three wanted gives 7, English and A. A name therefore cannot
    // contain a comma.
    while (out.size() < wanted && start <= line.size()) {
        size_t comma = line.find(L',', start);
        if (comma == std::wstring::npos) comma = line.size();
        std::wstring f = Strip(line.substr(start, comma - start));
        if (f.empty()) break;
        out.push_back(f);
        start = comma + 1;
    }
    return out;
}

// A decimal integer at the start of the field (sign allowed); false when
// the field does not begin with one. Values beyond int are clamped.
bool Number(const std::wstring& f, int& value) {
    size_t i = 0;
    bool negative = false;
    if (i < f.size() && (f[i] == L'-' || f[i] == L'+')) negative = f[i++] == L'-';
    if (i >= f.size() || f[i] < L'0' || f[i] > L'9') return false;
    long long v = 0;
    for (; i < f.size() && f[i] >= L'0' && f[i] <= L'9'; ++i) {
        v = v * 10 + (f[i] - L'0');
        // Once past the int range, v is put back to 2147483648 at each further digit, so a long
        // run of digits cannot overflow v. The final clamp turns that into 2147483647, or
        // -2147483648 with a minus sign. Text after the digits is ignored: "12ab" reads as 12.
        if (v > 0x7FFFFFFFLL) v = 0x80000000LL;
    }
    if (negative) v = -v;
    value = int(std::max(-0x7FFFFFFFLL - 1, std::min(v, 0x7FFFFFFFLL)));
    return true;
}

// The name of the first entry in the current language, else of the last
// English entry before it.
template <typename T, typename Match, typename Name>
std::wstring Choose(const std::vector<T>& list, const std::wstring& lang, Match match, Name name) {
    std::wstring result;
    for (const T& e : list) {
        if (!match(e)) continue;
        // Given English A, English B and Chinese C for one number, Chinese answers C and English
        // answers A. Before any SetLang the language is empty and the last English entry, B, is
        // the answer. No match gives an empty string.
        if (e.lang == lang) return name(e);
        if (e.lang == L"English") result = name(e);
    }
    return result;
}

}  // namespace

unsigned int CProductNameManager::LoadFromFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "Error:%s\n", std::strerror(errno));
        return RC_FILE_NOT_OPENED;
    }
    LoadFromStream(in);
    return RC_OK;
}

// Lines before the first header count as products. A header must be the whole line; a line with
// too few fields or without a leading number is skipped and reading goes on.
void CProductNameManager::LoadFromStream(std::istream& in) {
    ESection section = ESection::Product;
    std::string raw;
    while (std::getline(in, raw)) {
        while (!raw.empty() && raw.back() == '\r') raw.pop_back();
        const std::wstring line = QString::fromUtf8(raw.data(), int(raw.size())).toStdWString();
        if (line == L"#product#") {
            section = ESection::Product;
            continue;
        }
        if (line == L"#customer#") {
            section = ESection::Customer;
            continue;
        }
        if (line == L"#product_serial#") {
            section = ESection::Serial;
            continue;
        }
        if (section == ESection::Serial) {
            const auto f = Fields(line, 4);
            SProductSerialName r;
            if (f.size() < 4 || !Number(f[0], r.customer) || !Number(f[1], r.second)) continue;
            r.lang = Cut(f[2], 32);
            r.text = Cut(f[3], 32);
            m_serials.push_back(r);
            continue;
        }
        const auto f = Fields(line, 3);
        int number = 0;
        if (f.size() < 3 || !Number(f[0], number)) continue;
        if (section == ESection::Product) {
            m_products.push_back({number, Cut(f[1], 32), Cut(f[2], 32)});
        } else {
            m_customers.push_back({number, Cut(f[1], 32), Cut(f[2], 64)});
        }
    }
}

void CProductNameManager::SetLang(const std::wstring& text) {
    // The text is searched for the name of a Chinese language file, so a full path works too. Any
    // other text, the word "Chinese" included, selects English.
    const bool chinese = text.find(L"Multi_chi.ini") != std::wstring::npos ||
                         text.find(L"Multi_chi_fanti.ini") != std::wstring::npos;
    m_lang = chinese ? L"Chinese" : L"English";
}

std::wstring CProductNameManager::GetProductName(unsigned char type, bool plus) const {
    if (type == 25 && plus) return L"Wollamir+";
    return Choose(
        m_products, m_lang, [type](const SProductName& e) { return e.type == type; },
        [](const SProductName& e) { return e.name; });
}

std::wstring CProductNameManager::GetCustomerInfo(unsigned short customer, unsigned char) const {
    const std::wstring name = Choose(
        m_customers, m_lang, [customer](const SCustomerName& e) { return e.customer == customer; },
        [](const SCustomerName& e) { return e.name; });
    // Without a customer name the serial is not looked up and the answer is empty; a named
    // customer without a serial shows XXXXX in its place. The serial is matched by customer number
    // alone.
    if (name.empty()) return name;
    std::wstring serial = Choose(
        m_serials, m_lang,
        [customer](const SProductSerialName& e) { return e.customer == customer; },
        [](const SProductSerialName& e) { return e.text; });
    if (serial.empty()) serial = L"XXXXX";
    return name + L"-" + serial;
}

std::wstring CProductNameManager::GetProductFullName(unsigned char type, unsigned char major,
                                                     unsigned char minor, bool plus,
                                                     unsigned short customer, unsigned char,
                                                     unsigned char armMajor, unsigned char armMinor,
                                                     bool showArm) const {
    const std::wstring name = GetProductName(type, plus);
    const std::wstring customerText = customer ? GetCustomerInfo(customer) : std::wstring();
    // The newer types print the minor version with two digits: 1 and 5 give "1.05", for the others
    // "1.5". They are also the ones that can show an ARM version.
    const bool newer = type == 7 || type == 13 || type > 16;
    QString text =
        QString::fromStdWString(name) + (newer ? QString::asprintf(" %d.%.2d ", major, minor)
                                               : QString::asprintf(" %d.%d ", major, minor));
    // Cut before the ARM version and the customer are appended, so a long product name cannot push
    // those out.
    text = text.left(99);  // the name buffer holds 100 wide characters
    if (showArm && newer && (armMajor || armMinor))
        text += QString::asprintf("ARM: %d.%.2d ", armMajor, armMinor);
    if (!customerText.empty()) text += QString::fromStdWString(customerText) + " ";
    return text.toStdWString();
}

void InitReadProductName(CProductNameManager& manager, const QString& folder) {
    const QString shipped = folder + "ProductName.dat";
    const QString copy = folder + "ProductName6.x.dat";
    // The shipped file must exist even when the converted copy does. This return and the one after
    // a failed open leave the manager as it was, its language included.
    if (!QFileInfo::exists(shipped)) return;
    if (QFileInfo::exists(copy)) {
        manager.LoadFromFile(copy.toUtf8().toStdString());
    } else {
        QFile file(shipped);
        if (!file.open(QIODevice::ReadOnly)) return;
        const QByteArray bytes = file.readAll();
        file.close();
        // The encoding is taken from the byte-order mark; a file without one counts as UTF-8 and
        // is read directly.
        QTextCodec* codec = QTextCodec::codecForUtfText(bytes, QTextCodec::codecForName("UTF-8"));
        if (codec && codec->name() == "UTF-16LE") {
            // Written beside the final name and renamed, so that a failed
            // write leaves no half copy that later starts would trust, and
            // two starts at once never write into one temporary.
            CSafeTemporaryFile part(copy);
            QFile out(part.Path());
            bool written = part.IsValid() && out.open(QIODevice::WriteOnly | QIODevice::Truncate);
            if (written) {
                QTextStream lines(bytes);
                lines.setCodec(codec);
                while (!lines.atEnd()) {
                    const QByteArray utf8 = lines.readLine().toUtf8() + "\r\n";
                    written = written && out.write(utf8) == utf8.size();
                }
                // The flush comes first in the expression, so it runs after a failed line too, and
                // an error that shows up only here also keeps the copy from being committed.
                written = out.flush() && written;
                out.close();
            }
            if (written && part.Commit()) manager.LoadFromFile(copy.toUtf8().toStdString());
        } else {
            manager.LoadFromFile(shipped.toUtf8().toStdString());
        }
    }
    manager.SetLang(L"English");
}
