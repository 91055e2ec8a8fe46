#include <gtest/gtest.h>

#include "TipStrBuilder.h"

TEST(TipStrBuilder, ComposesTitleAndItems) {
    const QString ideographic(QChar(0x3002));
    struct Row {
        const char* name;
        bool chinese;
        QStringList items;
        QString expected;
    } rows[] = {
        {"latin", false, {"a", "b"}, "T:\n-a.\n-b."},
        {"chinese", true, {"a", "b"}, "T:\n-a" + ideographic + "\n-b" + ideographic},
        {"no items", false, {}, "T:"},
    };
    for (const Row& r : rows) {
        CTipStrBuilder b;
        b.SetUseChinesePeriod(r.chinese);
        b.SetTitleString("T");
        for (const QString& item : r.items) b.AddListString(item);
        EXPECT_EQ(b.GetResult(), r.expected) << r.name;
        // The builder is emptied; the choice of full stop stays.
        b.AddListString("c");
        EXPECT_EQ(b.GetResult(), ":\n-c" + (r.chinese ? ideographic : QString("."))) << r.name;
        EXPECT_EQ(b.GetResult(), ":") << r.name;
    }
}

TEST(TipStrBuilder, InsertPlacesBeforeThePositionOrAppends) {
    CTipStrBuilder b;
    b.SetTitleString("T");
    b.AddListString("b");
    b.InsertListString(0, "a");
    b.InsertListString(2, "d");   // at the end
    b.InsertListString(2, "c");   // before d
    b.InsertListString(99, "e");  // past the end
    b.InsertListString(-3, "0");  // below 0: first
    EXPECT_EQ(b.GetResult(), "T:\n-0.\n-a.\n-b.\n-c.\n-d.\n-e.");
}
