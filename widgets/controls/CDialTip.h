#pragma once

#include "platform/Export.h"

#include <QLabel>

/// The yellow note under a dial. It is the dial's sibling, so that the dial does not clip it.
class VX9T_EXPORT CDialTip : public QLabel {
    Q_OBJECT

public:
    explicit CDialTip(const QWidget& dial);

    /// Takes the text and the size that it needs.
    void showText(const QString& text);
    void popUpBelow(const QWidget& dial);

protected:
    void paintEvent(QPaintEvent* event) override;
};
