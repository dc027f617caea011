/*
 * Turns the size and title texts into per-column tables and answers layout questions from them.
 * Each setter keeps its raw text and rebuilds its table from scratch, so sizes and titles can be
 * set in either order and may describe different numbers of columns. The getters tolerate columns
 * that one of the texts lacks and return empty or default values.
 */
#include "widgets/controls/list/TListColumns.h"

#include <QRegularExpression>

namespace {

constexpr int kCentredFlag = 1;
constexpr int kDividerFlag = 2;

QStringList partsOf(const QString& text, char separator)
{
    // Empty parts vanish instead of holding a place: "35;;20" gives two columns, and 20 belongs to
    // column 1.
    return text.split(separator, Qt::SkipEmptyParts);
}

/// The narrow and the wide alternative, which are the same where only one is given.
std::pair<QString, QString> alternativesOf(const QString& text)
{
    const QStringList parts = partsOf(text, '?');
    return {parts.value(0), parts.value(1, parts.value(0))};
}

TListColumns::SubColumn parseSubColumn(const QString& text)
{
    // Not as a floating-point number, whose form depends on the locale and whose tenths are not exact.
    static const QRegularExpression kWidthAndFlags(R"(^\s*(\d*)(?:\.(\d))?)");
    const auto [narrowText, wideText] = alternativesOf(text);
    // Flags are read from the narrow alternative only. "35.3" gives width 35 with both flags, and
    // "45?140" gives 45 and 140 with none. Text without leading digits gives width 0.
    const QRegularExpressionMatch narrow = kWidthAndFlags.match(narrowText);
    const int flags = narrow.captured(2).toInt();
    return {narrow.captured(1).toInt(), kWidthAndFlags.match(wideText).captured(1).toInt(), (flags & kCentredFlag) != 0,
            (flags & kDividerFlag) != 0};
}

} // namespace

void TListColumns::setSizes(const QString& sizes)
{
    m_sizes = sizes;
    m_columns.clear();
    int dataColumns = 0;
    for (const QString& text : partsOf(sizes, ';')) {
        Column& column = m_columns.emplace_back(Column{text, {}, dataColumns});
        for (const QString& part : partsOf(text, ':'))
            column.subColumns.push_back(parseSubColumn(part));
        // For "35.3;45?140;20:20" the columns start at data columns 0, 1 and 2, so dataColumn(2,
        // 1) is 3.
        dataColumns += int(column.subColumns.size());
    }
}

void TListColumns::setTitles(const QString& titles)
{
    m_titles = titles;
    m_columnTitles.clear();
    for (const QString& text : partsOf(titles, ';')) {
        QList<Title>& column = m_columnTitles.emplace_back();
        for (const QString& part : partsOf(text, ':'))
            column.append(parseTitle(part));
    }
}

TListColumns::Title TListColumns::parseTitle(const QString& text)
{
    const auto lineOf = [](const QString& line) { return std::make_from_tuple<Line>(alternativesOf(line)); };
    const QStringList lines = partsOf(text, ',');
    // A single line counts as the lower one. "GPI,1:2" gives GPI above 1, then 2 with nothing
    // above it. Three or more lines give an empty title.
    if (lines.size() == 1)
        return {{}, lineOf(lines[0])};
    return lines.size() == 2 ? Title{lineOf(lines[0]), lineOf(lines[1])} : Title();
}

int TListColumns::count() const
{
    return std::max(int(m_columns.size()), int(m_columnTitles.size()));
}

std::span<const TListColumns::SubColumn> TListColumns::subColumns(int column) const
{
    // The span points into m_columns, so it must not be kept across a call to setSizes(). A
    // negative column becomes a huge unsigned number in hasSize() and also gives an empty span.
    return hasSize(column) ? m_columns[column].subColumns : std::span<const SubColumn>();
}

TListColumns::SubColumn TListColumns::subColumn(int column, int index) const
{
    const auto all = subColumns(column);
    return all.empty() ? SubColumn() : all[size_t(index) < all.size() ? index : 0];
}

QString TListColumns::sizeText(int column) const
{
    return hasSize(column) ? m_columns[column].text : QString();
}

QString TListColumns::titleText(int column) const
{
    return partsOf(m_titles, ';').value(column);
}

int TListColumns::width(int column, bool expanded) const
{
    int sum = 0;
    for (const SubColumn& part : subColumns(column))
        sum += part.width(expanded);
    return sum;
}

int TListColumns::dataColumn(int column, int index) const
{
    // A column without a size counts as a single data column at its own position.
    return (hasSize(column) ? m_columns[column].firstDataColumn : column) + index;
}

QString TListColumns::title(int column, int index, bool lower, bool expanded) const
{
    const Title title = m_columnTitles.value(column).value(index);
    const Line& line = lower ? title.lower : title.upper;
    return expanded ? line.wide : line.narrow;
}
