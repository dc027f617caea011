#pragma once

#include <QWidget>

/// Has its parent repainted as a whole when very many controls change at once, as after loading a show. Otherwise Qt
/// unites their rectangles one by one, in a time that grows with the square of their number.
class TBurstRepainter final : public QWidget {
public:
    explicit TBurstRepainter(QWidget* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void repaintParent();

    /// The marshalled calls of this pass of the event loop. Each change reaches its control in one.
    int m_calls = 0;
};
