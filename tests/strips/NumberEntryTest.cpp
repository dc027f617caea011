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

    void typeNumber(QWidget& field, const QString& number)
    {
        QTest::keyClick(&startTyping(field, number), Qt::Key_Return);
        settle();
    }

    QWidget& selectedChannel() { return *choose("Windows/Selected Channel/Main View"); }
};

} // namespace

TEST_F(NumberEntry, AFrequencyIsTypedInKilohertzOnlyWhereTheRangeReachesThem)
{
    QWidget& input = strip("CH 1-24", 1);
    const std::pair<const char*, int> highPass[] = {{"10", 4}, {"1", 4}, {"1.5", 4}, {"1000", 63}, {"100", 32}};
    for (const auto& [typed, value] : highPass) {
        typeNumber(part(input, "txstSlideDelay_2"), typed);
        EXPECT_EQ(get("kInputHPF/kEQHPFFreq"), value) << typed;
    }

    QWidget& view = selectedChannel();
    const std::tuple<const char*, int, const char*> equaliser[] = {
        {"5", 100, "5.01kHz"}, {"0.5", 60, "501Hz"}, {"50", 20, "50.1Hz"}};
    for (const auto& [typed, value, shown] : equaliser) {
        typeNumber(part(view, "eqF_2Display"), typed);
        EXPECT_EQ(get("kInputEQ/kEQ2F"), value) << typed;
        EXPECT_EQ(textOf(view, "eqF_2Display"), shown) << typed;
    }
}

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
