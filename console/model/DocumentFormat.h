#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

class QDataStream;

namespace Console {

/// What a document holds. Values go by name, so that files outlive changes of the catalogue.
struct DocumentContent {
    struct Record {
        QString element;
        QString parameter;
        std::vector<int> values; ///< by channel
    };

    /// One internal library entry that holds data, as its bytes.
    struct LibraryEntry {
        int kind;
        int number;
        QByteArray bytes;
    };

    std::vector<Record> records;
    QByteArray windowLayout;
    /// None in a document of the first version.
    std::vector<LibraryEntry> libraries;
};

// docs/console.md gives the bytes. They do not depend on the stream's version or byte order.
bool writeDocument(QDataStream& stream, const DocumentContent& content);
/// Nothing for a stream that is truncated, damaged, foreign or of a later version.
std::optional<DocumentContent> readDocument(QDataStream& stream);

} // namespace Console
