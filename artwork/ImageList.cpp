/*
 * Reads JSON lists into one map of finished rows, copying in the fields of the row that another is
 * "like" and expanding an "each" row into several. Rows are added in reading order, so a row can
 * build only on one added before it, and a name may occur once over all the files read.
 */
#include "artwork/ImageList.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

namespace Artwork {

void ImageList::read(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail(file.errorString());
    const QByteArray text = file.readAll();
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    // The parser reports a byte offset; the line breaks before it give the line number.
    if (error.error != QJsonParseError::NoError)
        fail(QString("line %1: %2").arg(text.left(error.offset).count('\n') + 1).arg(error.errorString()));
    if (!document.isArray())
        fail("it is not a list");
    for (const QJsonValue entry : document.array()) {
        // Texts in the list are skipped and can serve as remarks. A number or a nested list
        // becomes an empty row, which fails for lack of a name.
        if (!entry.isString())
            add(entry.toObject());
    }
}

QMap<QString, QJsonObject> ImageList::images() const
{
    QMap<QString, QJsonObject> result = m_rows;
    result.removeIf([](auto row) { return !row.key().contains('.'); });
    return result;
}

void ImageList::add(const QJsonObject& fields)
{
    const Row row(fields);
    if (row.has("like") && !m_rows.contains(row.text("like")))
        fail(QString("there is no earlier row \"%1\"").arg(row.text("like")));
    QJsonObject merged = m_rows.value(row.text("like", {}));
    for (const QString& key : fields.keys())
        merged[key] = fields[key];
    // Stored rows do not hold "each", because it is removed below, so a row that is like an
    // expanded one is not expanded again.
    if (!row.has("each")) {
        for (const QString& name : row.texts("name"))
            insert(name, merged);
        return;
    }
    merged.remove("each");
    for (const QString& text : row.texts("each")) {
        // Replacing in the serialised row reaches nested texts too. An "each" of "1..3" with the
        // name "knob%1.png" stores knob1.png to knob3.png. The text is made anew in each round
        // because replace() changes it in place.
        QByteArray json = QJsonDocument(merged).toJson();
        insert(row.text("name").arg(text), QJsonDocument::fromJson(json.replace("%1", text.toUtf8())).object());
    }
}

void ImageList::insert(const QString& name, const QJsonObject& fields)
{
    if (m_rows.contains(name))
        fail(QString("\"%1\" is listed twice").arg(name));
    m_rows.insert(name, fields);
}

} // namespace Artwork
