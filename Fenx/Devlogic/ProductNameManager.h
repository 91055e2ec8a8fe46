#pragma once
// Names of receiving-card types, customers and product serials, read from
// the product-name file of the settings folder.
#include <QString>
#include <istream>
#include <string>
#include <vector>

#include "DevlogicExport.h"

struct SProductName {
    int type = 0;
    std::wstring lang;  // at most 31 characters
    std::wstring name;  // at most 31 characters
};

struct SSenderCardName {
    std::wstring key;
    std::wstring lang;
    std::wstring name;
};

struct SCustomerName {
    int customer = 0;
    std::wstring lang;  // at most 31 characters
    std::wstring name;  // at most 63 characters
};

struct SProductSerialName {
    int customer = 0;
    int second = 0;
    std::wstring lang;  // at most 31 characters
    std::wstring text;  // at most 31 characters
};

class DEVLOGIC_EXPORT CProductNameManager {
public:
    // Appends the file's records (UTF-8 lines); 0, or 0xE0830012 when the
    // file cannot be opened.
    unsigned int LoadFromFile(const std::string& path);
    // The same from an open stream; the reader of LoadFromFile.
    void LoadFromStream(std::istream& in);

    void SetLang(const std::wstring& text);
    std::wstring GetLang() const { return m_lang; }
    std::wstring GetProductName(unsigned char type, bool plus) const;
    std::wstring GetSenderCardName(const std::wstring& key) const { return key; }
    std::wstring GetCustomerInfo(unsigned short customer, unsigned char unused = 0) const;
    std::wstring GetProductFullName(unsigned char type, unsigned char major, unsigned char minor,
                                    bool plus, unsigned short customer, unsigned char unused,
                                    unsigned char armMajor, unsigned char armMinor,
                                    bool showArm) const;

    const std::vector<SProductName>& Products() const { return m_products; }
    const std::vector<SCustomerName>& Customers() const { return m_customers; }
    const std::vector<SProductSerialName>& Serials() const { return m_serials; }

private:
    std::wstring m_lang;
    std::vector<SProductName> m_products;
    std::vector<SSenderCardName> m_senderCards;
    std::vector<SCustomerName> m_customers;
    std::vector<SProductSerialName> m_serials;
};

// Loads the settings folder's "ProductName.dat" into the manager the way
// both receiver stores do at construction: a UTF-16LE file is turned once
// into "ProductName6.x.dat" (UTF-8), which is read from then on.
DEVLOGIC_EXPORT void InitReadProductName(CProductNameManager& manager, const QString& folder);
