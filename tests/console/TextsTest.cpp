/*
 * Checks the conversion between stored values and the texts shown for them, in both directions.
 * Numeric tables are swept value by value: each text is read as a typed number, turned back into a
 * value and shown again. List tables are compared entry by entry with the texts of the single
 * values, in both pair modes. Further tests cover effect settings, whose texts depend on the type
 * a unit was last given, and the way between fader positions and levels.
 */
#include "console/model/CellValues.h"
#include "memapi/IMemAPIxtnd.h"
#include "tests/support/ConsoleTest.h"

#include <QRegularExpression>

namespace {

class ConsoleTexts : public ConsoleTest {
protected:
    QStringList list(int table)
    {
        // The entry put in beforehand reveals a call that appends to the list instead of replacing
        // its contents.
        QStringList labels{"left over"};
        EXPECT_EQ(memory().MAPI_stringList(table, &labels), S_OK);
        return labels;
    }
};

/// What a user who reads the text would type, in dB, Hz or ms.
std::optional<float> typedNumber(const QString& text)
{
    // Only the start is anchored, so a unit such as dB, Hz or :1 is left unread. In "50ms" the m
    // stops the optional unit from matching, which keeps 50 as it is.
    static const QRegularExpression form(R"(^([LR]?)([-+]?[\d.]+)(kHz|s)?)");
    const QRegularExpressionMatch match = form.match(text);
    // A centred pan has no digits but still counts as 0. Other texts that do not begin with a
    // number give nothing.
    if (!match.hasMatch())
        return text == "C" ? std::optional(0.0F) : std::nullopt;
    // Both kHz and s scale by 1000, so "2.00s" becomes 2000 ms and "1.00kHz" becomes 1000 Hz. A
    // leading L turns the sign, so "L63" becomes -63.
    return match.captured(2).toFloat() * (match.hasCaptured(3) ? 1000 : 1) * (match.captured(1) == "L" ? -1 : 1);
}

/// The widest range with which each numeric table is used.
std::map<int, std::pair<int, int>> numericRanges(IMemAPI& memory)
{
    // These are starting ranges, which the parameters of the catalogue can only widen.
    std::map<int, std::pair<int, int>> ranges{
        {Table::CompanderGain, {0, 180}}, {Table::CompanderWidth, {0, 89}}, {Table::GeqGain, {-240, 0}}};
    for (const Console::Element& element : Console::catalogue().elements()) {
        for (const auto& [name, type] : element.parameters) {
            // A table that can deliver a list of strings is not numeric and is passed over, as is
            // the plain decimal one.
            if (QStringList labels;
                type.table != Table::Decimal && memory.MAPI_stringList(type.table, &labels) != S_OK) {
                // An entry that exists already is returned unchanged, so the two lines below merge
                // this parameter's limits into it.
                auto& [low, high] = ranges.try_emplace(type.table, type.minimum, type.maximum).first->second;
                low = std::min(low, type.minimum);
                high = std::max(high, type.maximum);
            }
        }
    }
    return ranges;
}

TEST_F(ConsoleTexts, EveryNumberShownCanBeTypedBack)
{
    const auto ranges = numericRanges(memory());
    // A fixed count keeps the sweep from passing merely because tables dropped out of it.
    EXPECT_EQ(ranges.size(), 20);
    QStringList withoutNumber;
    for (const auto& [table, range] : ranges) {
        // As a dial does.
        const int shift = table >= 0 ? std::min(range.first, 0) : 0;
        // On a table numbered 0 or higher, a range from -240 to 0 has a shift of -240, so its
        // values go to valueText as 0 to 240. MAPI_numberToValue answers without the shift, which
        // is why its result is shifted too.
        for (int value = range.first; value <= range.second; ++value) {
            const QString text = valueText(memory(), table, value - shift);
            // The texts are compared and not the values, so where two values read alike either one
            // may come back.
            if (const std::optional number = typedNumber(text))
                ASSERT_EQ(valueText(memory(), table, memory().MAPI_numberToValue(table, *number, 0) - shift), text)
                    << table;
            else
                withoutNumber << text;
        }
    }
    // The map runs in ascending table number, which fixes the order of these three. Each may turn
    // up only once in the whole sweep.
    EXPECT_EQ(withoutNumber.join(' '), "-∞dB ∞:1 HARD");
}

TEST_F(ConsoleTexts, ValuesReadAsTheyShould)
{
    // Rows that leave out the flag use 0. With flag 1 the channels are numbered in pairs, so value
    // 1 of table 23 reads CH25. The last two rows lie just outside table 15, which has 159
    // entries, and must give an empty text.
    const struct {
        int table;
        int value;
        const char* text;
        int flag = 0;
    } cases[] = {
        {0, -7, "-7"},         {777, 12, "12"},       {2, 0, "L63"},          {2, 63, "C"},
        {2, 126, "R63"},       {3, 1, "-90.00dB"},    {3, 623, "-10.00dB"},   {3, 823, "0.00dB"},
        {3, 883, "+3.00dB"},   {4, 68, "50ms"},       {5, 132, "2.00s"},      {-6, 1234, "12.34ms"},
        {6, 1, "1.15:1"},      {1001, 5, "6dB"},      {7, 0, "-18.0dB"},      {30, 150, "+3.0dB"},
        {-7, 30, "+3.0"},      {-9, -60, "-60dB"},    {-10, 19, "-0.5dB"},    {9, 20, "1.00"},
        {10, 28, "79.4Hz"},    {10, 72, "1.00kHz"},   {10, 124, "20.0kHz"},   {23, 0, "CH 1"},
        {23, 1, "CH25", 1},    {23, 49, "ST1R", 1},   {23, 63, "FX4R"},       {23, 87, "MIX24"},
        {23, 88, "MTRX 1"},    {23, 99, "ST BR"},     {15, 56, "AD4R"},       {15, 120, "S4-16"},
        {15, 137, "GEQ1"},     {15, 158, "2A2R"},     {14, 93, "2D1L"},       {24, 65, "2D1L"},
        {25, 80, "FX8R"},      {16, 25, "INS CH 1"},  {17, 37, "DIR CH 1"},   {17, 187, "INS MON C"},
        {17, 192, "TALKBACK"}, {18, 57, "INS MIX 1"}, {37, 121, "INS MIX 1"}, {260, 45, "46: LUMERA HALL"},
        {15, 159, ""},         {15, -1, ""},
    };
    for (const auto& [table, value, text, flag] : cases)
        EXPECT_EQ(valueText(memory(), table, value, flag), text) << table;
}

TEST_F(ConsoleTexts, TypedNumbersFindTheNearestValue)
{
    // Numbers out of reach end at a limit of the table: 1e9 Hz gives 124, the value shown as
    // 20.0kHz, and 1e30 gives INT_MAX on a table without a nearer limit. Infinity and NaN must
    // give a defined value as well.
    const struct {
        int table;
        float number;
        int value;
    } cases[] = {{10, 1000, 72},      {10, 1, 4},    {10, 1e9F, 124},     {10, -5, 4},  {3, -200, 0},
                 {3, INFINITY, 1023}, {2, -20, -20}, {30, -3, -30},       {6, 2.9F, 7}, {6, 500, 15},
                 {9, 0, 40},          {0, NAN, 0},   {-8, 1e30F, INT_MAX}};
    for (const auto& [table, number, value] : cases)
        EXPECT_EQ(memory().MAPI_numberToValue(table, number, 0), value) << table << ' ' << number;
}

TEST_F(ConsoleTexts, ListsAreCompleteAndFollowThePairMode)
{
    // Table number and entry count. The counts hold in both pair modes, as only the naming
    // differs.
    const std::map<int, int> lengths{{1, 4},    {14, 99}, {15, 159}, {16, 120}, {17, 193}, {18, 96},
                                     {23, 100}, {24, 71}, {25, 87},  {37, 160}, {260, 54}};
    for (const int pairMode : {0, 1}) {
        set("kSetupPairMode", 0, pairMode);
        for (const auto& [table, length] : lengths) {
            QStringList labels = list(table);
            // This has to stop the test on a mismatch, because the loop below indexes up to the
            // expected length.
            ASSERT_EQ(labels.size(), length) << table;
            for (int value = 0; value < length; ++value)
                EXPECT_EQ(labels[value], valueText(memory(), table, value, pairMode));
            EXPECT_FALSE(labels.contains("")) << table;
            // Removing duplicates alters the list, so it comes after the comparisons.
            EXPECT_EQ(labels.removeDuplicates(), 0) << table;
        }
        EXPECT_EQ(valueText(memory(), Table::GeqSources, 2), pairMode ? "INS CH25" : "INS CH 2");
    }
    // Counted with the pair mode still at 1 from the last pass.
    EXPECT_EQ(list(Table::GeqSources).filter(QRegularExpression("^INS ")).size(), 95);
}

/// A window holds hundreds of popups of the same few lists, which must not each hold texts of their own.
TEST_F(ConsoleTexts, EveryPopupOfAListSharesItsTextsUntilThePairModeRenumbersThem)
{
    // Held until the end, so that the list built after the change can be told from this one. Equal
    // texts in separate storage would not satisfy isSharedWith.
    const QStringList consecutive = list(Table::OutputSources);
    EXPECT_TRUE(list(Table::OutputSources).isSharedWith(consecutive));
    set("kSetupPairMode", 0, 1);
    const QStringList interleaved = list(Table::OutputSources);
    EXPECT_FALSE(interleaved.isSharedWith(consecutive));
    EXPECT_NE(interleaved, consecutive);
    EXPECT_TRUE(list(Table::OutputSources).isSharedWith(interleaved));
}

TEST_F(ConsoleTexts, EffectTextsGoByTheUnitsType)
{
    const struct {
        int code;
        int setting;
        int table;
        int value;
        const char* text;
    } cases[] = {
        {45, 1, 0, 26, "2.90s"},       {46, 1, 0, 2, "0.50s"},     {45, 2, 0, 200, "20.0ms"},
        {45, 3, 0, 8, "0.8"},          {45, 3, 4096, 7, "0.8"},    {45, 8, 0, 32, "800Hz"},
        {45, 9, 0, 0, "20.0Hz"},       {45, 10, 0, 60, "20.0kHz"}, {45, 10, 4096, 999, "20.0kHz"},
        {48, 8, -109, 210, "+3.0dB"},  {48, 9, -109, 4, "20:1"},   {49, 4, -104, 120, "1000ms"},
        {50, 7, -109, 400, "-20.0dB"}, {52, 5, -101, 12, "1.00"},  {52, 6, -101, 72, "1.00kHz"},
        {53, 1, -105, 2, "2"},         {10, 1, 4096, 1, "1"},      {53, -5, 0, 40, "40%"},
    };
    for (const auto& [code, setting, table, value, expected] : cases) {
        // The type is requested as one more than the code in the row, and always for unit 6, so
        // each row replaces the type left by the one before.
        memory().MAPI_extension(0)->MAPI_requestEffectType(code + 1, 6);
        QString text;
        // The setting is counted from 10, so the -5 in the last row addresses 5.
        memory().MAPI_valueToText(6, table, &text, nullptr, value, 0, 114, 10 + setting);
        EXPECT_EQ(text, expected) << code << ' ' << setting;
    }
}

TEST_F(ConsoleTexts, EveryFaderCanReachBothStopsAndUnity)
{
    const auto fader = cellOf(memory(), "kDCAFader");
    for (int travel = 8; travel < 400; ++travel) {
        for (const int level : {0, 823, 1023}) {
            // Both variables carry the travel into the call and the result out of it, so they must
            // be set anew for each level.
            int position = travel;
            int found = travel;
            memory().MAPI_positionFromValue(&position, fader.element, fader.parameter, level);
            memory().MAPI_valueFromPosition(&found, fader.element, fader.parameter, position);
            ASSERT_EQ(found, level) << travel;
        }
    }
    // A send level is no fader, so the conversion has to report failure.
    const auto send = cellOf(memory(), "kInputToMix/kMix1Level");
    int travel = 100;
    EXPECT_EQ(memory().MAPI_positionFromValue(&travel, send.element, send.parameter, 5), E_FAIL);
}

} // namespace
