#pragma once

#include <QColor>
#include <QJsonObject>
#include <QRect>

#include <stdexcept>
#include <vector>

namespace Artwork {

/// Ends the run, and with it the build.
[[noreturn]] void fail(const QString& reason);

/// The data of one image, or of one item in it. A getter without a fallback fails when its key is missing, and every
/// getter fails on a value of the wrong form.
class Row {
public:
    explicit Row(QJsonObject fields) : m_fields(std::move(fields)) {}

    bool has(const char* key) const { return m_fields.contains(QLatin1String(key)); }
    QJsonValue value(const char* key) const;

    bool flag(const char* key, bool fallback = false) const;
    int number(const char* key) const;
    int number(const char* key, int fallback) const { return has(key) ? number(key) : fallback; }
    QString text(const char* key) const;
    QString text(const char* key, const QString& fallback) const { return has(key) ? text(key) : fallback; }
    /// A name of the palette, "none" or "#rrggbb".
    QColor colour(const char* key) const;
    QColor colour(const char* key, const QColor& fallback) const { return has(key) ? colour(key) : fallback; }

    QSize size(const char* key = "size") const;
    QPoint point(const char* key) const;
    /// [x, y, width, height].
    QRect rect(const char* key) const;

    /// With a count, the list must have that length.
    std::vector<int> numbers(const char* key, size_t count = 0) const;
    /// A list, a single text, or a run of numbers such as "1..24".
    QStringList texts(const char* key) const;
    QStringList texts(const char* key, const QStringList& fallback) const { return has(key) ? texts(key) : fallback; }
    /// One colour for each of `count` things, from a list of that length or from one colour for all.
    std::vector<QColor> colours(const char* key, qsizetype count, const QColor& fallback) const;
    /// Empty when the key is missing.
    std::vector<Row> rows(const char* key) const;

private:
    QJsonValue valueOfType(const char* key, QJsonValue::Type type) const;

    QJsonObject m_fields;
};

} // namespace Artwork
