/*
 * Turns the JSON fields of a row into typed values and stops with a message when one does not fit.
 * The getters for single values check the JSON type through valueOfType(), because Qt's own
 * conversions would quietly turn a wrong type into zero or an empty text. Colours, sizes, points
 * and rectangles are built on those basic getters and inherit their checks.
 */
#include "artwork/Row.h"

#include "utilities/Theme.h"

#include <QJsonArray>
#include <QRegularExpression>

namespace Artwork {
namespace {

constexpr std::pair<const char*, QColor> kPalette[] = {
    {"ground", Theme::kGround}, {"panel", Theme::kPanel},     {"raised", Theme::kRaised}, {"well", Theme::kWell},
    {"line", Theme::kLine},     {"text", Theme::kText},       {"dim", Theme::kDim},       {"blue", Theme::kBlue},
    {"green", Theme::kGreen},   {"amber", Theme::kAmber},     {"red", Theme::kRed},       {"violet", Theme::kViolet},
    {"teal", Theme::kTeal},     {"none", QColor(0, 0, 0, 0)},
};

QColor colourNamed(const QString& name)
{
    for (const auto& [paletteName, colour] : kPalette) {
        if (name == paletteName)
            return colour;
    }
    // The "#" is required because Qt also accepts names such as "steelblue", which would otherwise
    // get past the palette.
    if (!name.startsWith('#') || !QColor::isValidColorName(name))
        fail(QString("there is no colour \"%1\"").arg(name));
    return QColor::fromString(name);
}

[[noreturn]] void failOnForm(const char* key)
{
    fail(QString("\"%1\" has the wrong form").arg(key));
}

} // namespace

void fail(const QString& reason)
{
    // Being an exception, this ends only the current step: attempt() in main.cpp catches and
    // reports it, and the remaining images are still drawn.
    throw std::runtime_error(reason.toStdString());
}

QJsonValue Row::value(const char* key) const
{
    if (!has(key))
        fail(QString("\"%1\" is missing").arg(key));
    return m_fields[QLatin1String(key)];
}

QJsonValue Row::valueOfType(const char* key, QJsonValue::Type type) const
{
    if (value(key).type() != type)
        failOnForm(key);
    return value(key);
}

bool Row::flag(const char* key, bool fallback) const
{
    return has(key) ? valueOfType(key, QJsonValue::Bool).toBool() : fallback;
}

int Row::number(const char* key) const
{
    return valueOfType(key, QJsonValue::Double).toInt();
}

QString Row::text(const char* key) const
{
    return valueOfType(key, QJsonValue::String).toString();
}

QColor Row::colour(const char* key) const
{
    return colourNamed(text(key));
}

QSize Row::size(const char* key) const
{
    // point() accepts zero and negative values, but an extent must be at least one pixel each way.
    const QPoint extent = point(key);
    if (extent.x() <= 0 || extent.y() <= 0)
        failOnForm(key);
    return {extent.x(), extent.y()};
}

QPoint Row::point(const char* key) const
{
    const auto values = numbers(key, 2);
    return {values[0], values[1]};
}

QRect Row::rect(const char* key) const
{
    const auto values = numbers(key, 4);
    return {values[0], values[1], values[2], values[3]};
}

std::vector<int> Row::numbers(const char* key, size_t count) const
{
    std::vector<int> result;
    for (const QJsonValue entry : valueOfType(key, QJsonValue::Array).toArray()) {
        if (!entry.isDouble())
            failOnForm(key);
        result.push_back(entry.toInt());
    }
    // A count of 0 accepts a list of any length, even an empty one.
    if (count != 0 && result.size() != count)
        failOnForm(key);
    return result;
}

QStringList Row::texts(const char* key) const
{
    if (value(key).isArray())
        return value(key).toVariant().toStringList();
    // The pattern must match the whole text: "1..3" gives "1", "2" and "3", while "knob1..3" stays
    // a single text. A run whose end is below its start, such as "3..1", gives an empty list.
    const auto run = QRegularExpression(R"(^(\d+)\.\.(\d+)$)").match(text(key));
    if (!run.hasMatch())
        return {text(key)};
    QStringList result;
    for (int n = run.captured(1).toInt(); n <= run.captured(2).toInt(); ++n)
        result << QString::number(n);
    return result;
}

std::vector<QColor> Row::colours(const char* key, qsizetype count, const QColor& fallback) const
{
    // A missing key repeats the fallback `count` times, and a single colour is repeated likewise.
    // Only a list has its length checked.
    if (!has(key) || !value(key).isArray())
        return std::vector(count, colour(key, fallback));
    std::vector<QColor> result;
    std::ranges::transform(texts(key), std::back_inserter(result), colourNamed);
    if (std::ssize(result) != count)
        failOnForm(key);
    return result;
}

std::vector<Row> Row::rows(const char* key) const
{
    std::vector<Row> result;
    if (!has(key))
        return result;
    for (const QJsonValue entry : valueOfType(key, QJsonValue::Array).toArray()) {
        // Texts among the rows are skipped, as ImageList::read() does at the top level.
        if (entry.isObject())
            result.emplace_back(entry.toObject());
        else if (!entry.isString())
            failOnForm(key);
    }
    return result;
}

} // namespace Artwork
