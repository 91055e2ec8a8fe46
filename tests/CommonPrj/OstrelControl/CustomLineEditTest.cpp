// The number field: values rounded to its decimals and held in its range,
// typed values taken when editing ends, and sideways drags in steps.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include "CustomLineEdit.h"

namespace {

TEST(CustomLineEdit, NumbersAreRoundedAndHeldInTheRange) {
    CCustomLineEdit edit(nullptr, "%");
    // The -1 makes the unit a tenth, so the limits -1000 and 1000 stand for -100.0% and 100.0%.
    edit.setStepValue(-1, -1000, 1000, 10);
    QSignalSpy changes(&edit, &CCustomLineEdit::valueIntChange);
    // 12.25 is 122.5 tenths and rounds away from zero to 123, as its negative does to -123. -0.04
    // becomes 0 and must not show a minus sign, and -1e12, far outside an int, has to end at the
    // lower limit.
    const struct {
        double value;
        int tenths;
        const char* text;
    } cases[] = {{12.25, 123, "12.3%"},
                 {-12.25, -123, "-12.3%"},
                 {-0.04, 0, "0.0%"},
                 {150.0, 1000, "100.0%"},
                 {-1e12, -1000, "-100.0%"}};
    for (const auto& c : cases) {
        edit.setNumber(c.value, true);
        EXPECT_EQ(edit.IntValue(), c.tenths) << c.value;
        EXPECT_EQ(edit.text(), c.text);
        // takeLast removes the signal, so the list is empty again before the silent call below.
        EXPECT_EQ(changes.takeLast()[0].toInt(), c.tenths);
    }
    edit.setNumber(2000, false);  // tenths, held to the range, no signal
    EXPECT_EQ(edit.text(), "100.0%");
    EXPECT_TRUE(changes.isEmpty());
    edit.SetPostFix("°");
    EXPECT_EQ(edit.text(), QString::fromUtf8("100.0°"));
}

TEST(CustomLineEdit, TypedValueIsTakenWhenEditingEnds) {
    CCustomLineEdit edit(nullptr, "%");
    edit.setStepValue(-1, -1000, 1000, 10);
    edit.show();
    QSignalSpy changes(&edit, &CCustomLineEdit::valueIntChange);
    EXPECT_TRUE(edit.isReadOnly());
    // The field is read-only until a double click opens it for typing.
    QTest::mouseDClick(&edit, Qt::LeftButton);
    EXPECT_FALSE(edit.isReadOnly());
    EXPECT_EQ(edit.text(), "0.0");  // no postfix while typing
    edit.setText("45.5");
    // Emitted by hand in place of Return or a loss of focus; the field then takes the text, locks
    // itself and shows the postfix again.
    emit edit.editingFinished();
    EXPECT_TRUE(edit.isReadOnly());
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(changes[0][0].toInt(), 455);
    EXPECT_EQ(edit.text(), "45.5%");
    // Text that is no number leaves the value as it was.
    QTest::mouseDClick(&edit, Qt::LeftButton);
    edit.setText("abc");
    emit edit.editingFinished();
    // The count stays at 1, so refused text sends no signal either.
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(edit.text(), "45.5%");
}

TEST(CustomLineEdit, SidewaysDragStepsTheValueAndReportsItsEnd) {
    CCustomLineEdit edit(nullptr, QString());
    edit.setStepValue(0, 0, 5, 1);
    edit.show();
    QSignalSpy changes(&edit, &CCustomLineEdit::valueIntChange);
    QSignalSpy ends(&edit, &CCustomLineEdit::moveReleaseEdit);
    QTest::mousePress(&edit, Qt::LeftButton, {}, {10, 5});
    // Built by hand so that it carries the left button as held down during the move.
    QMouseEvent move(QEvent::MouseMove, QPointF(16, 5), QPointF(edit.mapToGlobal(QPoint(16, 5))),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&edit, &move);
    EXPECT_EQ(edit.IntValue(), 3);  // 6 pixels, 2 per step
    QMouseEvent far(QEvent::MouseMove, QPointF(400, 5), QPointF(edit.mapToGlobal(QPoint(400, 5))),
                    Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    // 390 pixels from the press would be 195 steps; the value stops at the upper limit of 5.
    QApplication::sendEvent(&edit, &far);
    EXPECT_EQ(edit.IntValue(), 5);
    QTest::mouseRelease(&edit, Qt::LeftButton, {}, {400, 5});
    // One change for each move and none for the release, which reports only the end of the drag.
    EXPECT_EQ(changes.count(), 2);
    EXPECT_EQ(ends.count(), 1);
}

}  // namespace
