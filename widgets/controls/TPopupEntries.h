#pragma once

#include <QList>
#include <QStringList>

#include <optional>

/// The labels of a popup and the values that they stand for. An entry's value is its index until one is removed;
/// from then on a map keeps each remaining entry's original value.
class TPopupEntries {
public:
    const QStringList& labels() const { return m_labels; }
    /// Keeps the map.
    void setLabels(QStringList labels) { m_labels = std::move(labels); }
    void dropMap() { m_values.reset(); }
    void remove(int value);
    /// Takes the lists of an equal set of entries, where another popup has them. Popups that take the same entries
    /// out of the same list would otherwise each keep a copy of what is left. GUI thread only.
    void share();

    bool contains(int index) const { return index >= 0 && index < m_labels.size(); }
    /// The first label for an index that is out of range; empty without labels.
    QString labelOrFirst(int index) const { return m_labels.value(contains(index) ? index : 0); }
    /// -1 for a value that the map lacks.
    int indexOf(int value) const { return m_values ? int(m_values->indexOf(value)) : value; }
    /// `fallback` for an index that the map lacks.
    int valueAt(int index, int fallback) const { return m_values ? m_values->value(index, fallback) : index; }

private:
    QStringList m_labels;
    std::optional<QList<int>> m_values;
};
