#pragma once

#include "platform/Export.h"

#include <QAbstractButton>
#include <QGroupBox>

#include <vector>

/// A container that numbers its child buttons 0, 1, 2 ... in the order of their creation. Only radio buttons
/// exclude each other. Without a title it has no frame.
class VX9T_EXPORT CButtonGroup : public QGroupBox {
    Q_OBJECT

public:
    explicit CButtonGroup(QWidget* parent = nullptr, const char* name = nullptr);

    int count();
    /// Null when no button has that number.
    QAbstractButton* find(int id);
    /// -1 for a button that is no member.
    int id(const QAbstractButton* button);
    /// Switches that button on.
    void setButton(int id);
    /// A picture that is tiled behind the buttons.
    void setBackground(const QPixmap& picture);

signals:
    void clicked(int id);

protected:
    void childEvent(QChildEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void numberNewButtons();

    /// A child is announced before it is constructed, when it cannot yet be told whether it is a button.
    std::vector<QObject*> m_newChildren;
    /// By number. A button that has left keeps its number, as null.
    std::vector<QObject*> m_buttons;
    QPixmap m_background;
};
