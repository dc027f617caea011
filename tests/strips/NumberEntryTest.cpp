#include "tests/strips/StripTest.h"

#include <QLineEdit>
#include <QMdiArea>
#include <QTest>

namespace {

/// The unit of the head amps of the first ports.
constexpr int kHeadAmpUnit = 9;

class NumberEntry : public StripTest {
protected:
    /// Opens the field's number box and types into it, without Return.
    static QLineEdit& startTyping(QWidget& field, const QString& number)
    {
        QTest::mouseDClick(&field, Qt::LeftButton);
        auto* box = field.findChild<QLineEdit*>();
        if (!box || box->isHidden())
            throw std::runtime_error("The field opens no box");
        QTest::keyClicks(box, number);
        return *box;
    }
};

} // namespace

TEST_F(NumberEntry, AClickOnTheEmptyWorkspaceEndsTheEntryUnchanged)
{
    QWidget& input = strip("CH 1-24", 1);
    QLineEdit& box = startTyping(part(input, "lblHaGain"), "20");
    QWidget& ground = *workspace().viewport();
    const QPoint empty = ground.rect().bottomRight() - QPoint(5, 5);
    ASSERT_EQ(ground.childAt(empty), nullptr);

    QTest::mouseClick(&ground, Qt::LeftButton, {}, empty);
    settle();
    EXPECT_TRUE(box.isHidden());
    EXPECT_EQ(textOf(input, "lblHaGain"), "0dB");
    EXPECT_EQ(get("kKW612/kKW612Gain1", kHeadAmpUnit), 0);
}
