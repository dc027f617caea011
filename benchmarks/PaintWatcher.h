#pragma once

#include <QCoreApplication>
#include <QWidget>

#include <functional>

/// Reports each paint event of a widget, just before the widget gets it. Without one it watches all widgets.
class PaintWatcher : public QObject {
public:
    explicit PaintWatcher(std::function<void(QWidget&)> report, QObject* watched = qApp) : m_report(std::move(report))
    {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            m_report(*static_cast<QWidget*>(watched));
        return false;
    }

private:
    const std::function<void(QWidget&)> m_report;
};
