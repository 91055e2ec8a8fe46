// Mail headers with long and non-ASCII names, read back by python3's email
// package (HeaderCheck.py): every encoded word at most 75 characters, every
// line holding one at most 76, each word of whole UTF-8 characters, and the
// names decoded as they were given.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include "EmailAddress.h"
#include "MimeMessage.h"
#include "MimeText.h"
#include "TestEnv.h"

namespace {

QJsonObject Check(const QByteArray& mail) {
    QProcess p;
    p.start("/usr/bin/python3", {QString::fromStdString(fenxtest::SourceDir()) +
                                 "/tests/CommonPrj/SmtpClient/HeaderCheck.py"});
    if (!p.waitForStarted(10000)) return {};
    p.write(mail);
    p.closeWriteChannel();
    if (!p.waitForFinished(60000)) return {};
    return QJsonDocument::fromJson(p.readAllStandardOutput()).object();
}

QString Repeat(const QString& piece, int times) {
    QString out;
    for (int i = 0; i < times; ++i) out += piece;
    return out;
}

// Long names in alert mails broke RFC 2047: one encoded word of any length.
TEST(MimeMessage, LongNamesFoldIntoEncodedWordsAMailReaderTakesBack) {
    const struct {
        const char* what;
        QString name;
    } rows[] = {
        {"60 Chinese characters", Repeat(QString::fromUtf8("监控中心值班室"), 9).left(60)},
        // Four-byte characters after one byte: word ends fall inside them.
        {"emoji behind a letter", "a" + Repeat(QString::fromUtf8("\xF0\x9F\x98\x80"), 30)},
        {"two-byte letters", Repeat(QString::fromUtf8("Ärger Ölbad "), 10)},
        {"plain ASCII past a word", Repeat("Operations Desk ", 7).trimmed()},
        {"separators of an address list", QString::fromUtf8("Smith, John; 值班")},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        EmailAddress from("alerts@example.com", row.name);
        EmailAddress to("ops@example.com", row.name);
        EmailAddress cc("desk@example.com", QString::fromUtf8("张三"));
        MimeMessage message;
        message.setSender(&from);
        message.addRecipient(&to);
        message.addRecipient(&cc, MimeMessage::Cc);
        message.setSubject(row.name);
        MimeText text;
        text.setText("body");
        message.addPart(&text);
        const QByteArray bytes = message.toBytes();
        ASSERT_FALSE(bytes.isEmpty());
        const QJsonObject seen = Check(bytes);
        ASSERT_FALSE(seen.isEmpty()) << bytes.toStdString();
        EXPECT_TRUE(seen["long_words"].toArray().isEmpty()) << bytes.toStdString();
        EXPECT_TRUE(seen["long_lines"].toArray().isEmpty()) << bytes.toStdString();
        EXPECT_TRUE(seen["split_words"].toArray().isEmpty()) << bytes.toStdString();
        EXPECT_EQ(seen["from"].toObject()["name"].toString(), row.name);
        EXPECT_EQ(seen["from"].toObject()["address"].toString(), "alerts@example.com");
        EXPECT_EQ(seen["to"].toObject()["name"].toString(), row.name);
        EXPECT_EQ(seen["to"].toObject()["address"].toString(), "ops@example.com");
        EXPECT_EQ(seen["subject"].toString(), row.name);
    }
}

}  // namespace
