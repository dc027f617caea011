#pragma once

#include <QHash>
#include <QObject>
#include <QRect>
#include <QScopeGuard>

#include <vector>

class CompIMPInitialise;

/// The editor windows that have been made and still exist. However one of them comes to be deleted, the memory is
/// locked and its notifications suspended while the window's controls go. GUI thread only.
class TEditorWindows : public QObject {
    Q_OBJECT

public:
    TEditorWindows(QObject* parent, const CompIMPInitialise& component) : QObject(parent), m_component(component) {}

    /// Of several windows with one key, the oldest is the one that is found.
    void add(QWidget& window, const QString& key, int index);
    QWidget* find(const QString& key) const;
    /// The index that the window was made with; 0 for a stranger.
    int indexOf(const QWidget* window) const;
    /// Where the window of that key was when it was last closed; invalid when it never was.
    QRect rememberedPlacement(const QString& key) const { return m_remembered.value(key); }

    /// Keeps destroyHidden() away from a window whose code is running, until the result goes.
    [[nodiscard]] auto spare(const QWidget& window)
    {
        m_spared.append(&window);
        return qScopeGuard([this] { m_spared.removeLast(); });
    }
    /// Leaves the window to the event loop to delete. From now on it is not found.
    void discard(QWidget& window);
    /// Those that are closed or not yet shown. A minimised window stays.
    void destroyHidden();
    void destroyAll();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Record {
        QWidget* window;
        QString key;
        int index;
        bool askedToDeleteItself = false;

        bool awaitsDeletion() const;
    };

    void createdEditorsDestroyedHandler(QObject* window);
    void destroy(QObject* window);
    void noteClosing(Record& record);

    const CompIMPInitialise& m_component;
    std::vector<Record> m_records;
    QList<const QWidget*> m_spared;
    QHash<QString, QRect> m_remembered;
};
