/*
 * Numbers child buttons by their place in a list. childEvent() only collects new children; they
 * are sorted out and connected when a number is next asked for or a child is polished. Places are
 * not reused, so the numbers of the other buttons stay valid when one leaves.
 */
#include "widgets/controls/CButtonGroup.h"

#include <QChildEvent>
#include <QPainter>

#include <algorithm>

CButtonGroup::CButtonGroup(QWidget* parent, const char* name) : QGroupBox(parent)
{
    setObjectName(name);
}

int CButtonGroup::count()
{
    numberNewButtons();
    return int(std::ranges::count_if(m_buttons, [](const QObject* button) { return button != nullptr; }));
}

QAbstractButton* CButtonGroup::find(int id)
{
    numberNewButtons();
    return id >= 0 && id < std::ssize(m_buttons) ? static_cast<QAbstractButton*>(m_buttons[id]) : nullptr;
}

int CButtonGroup::id(const QAbstractButton* button)
{
    numberNewButtons();
    const auto found = std::ranges::find(m_buttons, button);
    // A null pointer would match the place of a button that has left, hence the test of the
    // argument.
    return button && found != m_buttons.end() ? int(found - m_buttons.begin()) : -1;
}

void CButtonGroup::setButton(int id)
{
    if (QAbstractButton* button = find(id))
        button->setChecked(true);
}

void CButtonGroup::setBackground(const QPixmap& picture)
{
    m_background = picture;
    update();
}

void CButtonGroup::numberNewButtons()
{
    for (QObject* child : std::exchange(m_newChildren, {})) {
        auto* button = qobject_cast<QAbstractButton*>(child);
        if (!button)
            continue;
        // The size before the push is the number this button is about to get. A button moved to
        // another parent stays connected, but its place is null and its clicks are dropped.
        connect(button, &QAbstractButton::clicked, this, [this, id = int(m_buttons.size())] {
            if (m_buttons[id])
                emit clicked(id);
        });
        m_buttons.push_back(button);
    }
}

void CButtonGroup::childEvent(QChildEvent* event)
{
    QObject* child = event->child();
    if (event->added()) {
        m_newChildren.push_back(child);
    } else if (event->removed()) {
        // The child may be in the middle of its destruction, so only its address is compared. Left
        // in either list, it would dangle.
        std::erase(m_newChildren, child);
        std::ranges::replace(m_buttons, child, nullptr);
    } else {
        // The remaining kind is ChildPolished, by which time the child is constructed.
        numberNewButtons();
    }
    QGroupBox::childEvent(event);
}

void CButtonGroup::paintEvent(QPaintEvent* event)
{
    if (!m_background.isNull())
        QPainter(this).drawTiledPixmap(rect(), m_background);
    if (!title().isEmpty())
        QGroupBox::paintEvent(event);
}
