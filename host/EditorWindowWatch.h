#pragma once

#include <QObject>
#include <QTimer>

class QWidget;

/// Tells, a little after the event, that the editor windows in a page may have been moved, opened, closed, folded,
/// raised or switched to another page or unit. The editor says nothing of such changes, so the host watches the
/// events that make them: those of the windows, and the user's input, which may change what a window keeps.
class EditorWindowWatch final : public QObject {
    Q_OBJECT

public:
    /// `page` must outlive the watch.
    explicit EditorWindowWatch(const QWidget& page);
    ~EditorWindowWatch() override;

signals:
    /// At most once a kSettleMs, however many events came; a drag of a window moves it hundreds of times.
    void mayHaveChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool concernsWindows(const QObject& watched, const QEvent& event) const;

    const QWidget& m_page;
    QTimer m_settle;
};
