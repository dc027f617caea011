/*
 * Lays out one cell for each label in a popup window and reports the chosen cell's index to the
 * owning popup. Mouse and arrow keys move a highlight that is separate from the selected index; a
 * click on a cell or a confirming key leads to customClose, which hands the choice to the owner
 * and then closes the grid. Closing ends in closeEvent, which marks the grid as closed, schedules
 * its deletion and sends the owner its button release.
 */
#include "widgets/controls/CPopupItem.h"

#include "utilities/Theme.h"
#include "utilities/Threads.h"
#include "widgets/controls/ButtonRelease.h"
#include "widgets/controls/CPopup.h"
#include "widgets/controls/CPopupLabel.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>

#include <algorithm>

namespace {

QPalette gridPalette()
{
    QPalette palette(Theme::kRaised, Theme::kPanel);
    palette.setColor(QPalette::ButtonText, Theme::kText);
    palette.setColor(QPalette::Highlight, Theme::kBlue);
    palette.setColor(QPalette::HighlightedText, Theme::kWell);
    palette.setColor(QPalette::BrightText, Qt::white);
    // The frame's outer line, without which the grid would melt into the panel that it opens over.
    palette.setColor(QPalette::Light, Theme::kDim);
    palette.setColor(QPalette::Shadow, Theme::kDim);
    return palette;
}

} // namespace

CPopupItem::CPopupItem(CPopup& owner, const QStringList& labels, const TPopupLayout::Rules& rules)
    : QLabel(owner.parentWidget(), Qt::Popup | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), m_owner(&owner),
      m_layout(labels, rules), m_current(owner.currentSelection())
{
    setFrameStyle(QFrame::WinPanel | QFrame::Raised);
    setAlignment(Qt::AlignCenter);
    setMouseTracking(true);
    setPalette(gridPalette());
    setFont(owner.font());
    createCells(owner, labels);
    updateLooks();
}

void CPopupItem::createCells(const CPopup& owner, const QStringList& labels)
{
    auto* grid = new QGridLayout(this);
    const int margin = owner.cellMargin();
    grid->setContentsMargins(margin, margin, margin, margin);
    grid->setSpacing(owner.cellSpacing());
    // Makes the window take its size from the cells, which adjustPositionToRect relies on.
    grid->setSizeConstraint(QLayout::SetFixedSize);

    for (int index = 0; index < labels.size(); ++index) {
        auto* cell = new CPopupLabel(labels[index], this);
        cell->setFixedSize(owner.labelSize());
        connect(cell, &CPopupLabel::customClose, this, [this](CPopupLabel* chosen) { customClose(chosen, true); });
        connect(cell, &CPopupLabel::entered, this, [this, index] { moveCursor(index); });
        // x is the column and y the row, while addWidget takes the row first.
        const QPoint place = m_layout.cellOf(index);
        grid->addWidget(cell, place.y(), place.x());
        m_cells.append(cell);
    }
}

void CPopupItem::setPopupParent(CPopup* owner)
{
    m_owner = owner;
}

CPopup* CPopupItem::getPopupParent() const
{
    return m_owner;
}

void CPopupItem::popup()
{
    // Without a cursor the arrow keys start from the selected entry.
    m_cursor = -1;
    updateLooks();
    adjustPositionToRect();
}

void CPopupItem::adjustPositionToRect()
{
    if (!m_owner)
        return;
    // The grid is not shown yet, so the layout must run now for width and height to be right
    // below.
    layout()->activate();
    const QPoint below = m_owner->mapToGlobal(QPoint(0, m_owner->height()));
    const QScreen* screenBelow = QGuiApplication::screenAt(below);
    // The point below the owner may lie on no screen, and then the owner's screen counts. With a
    // right edge of 1919, a width of 200 and a wish for x = 1800, the grid goes to 1920 - 200 =
    // 1720.
    const QRect desktop = (screenBelow ? screenBelow : m_owner->screen())->availableGeometry();
    // Of a grid that is larger than the screen, the top left corner stays in view.
    move(std::max(desktop.left(), std::min(below.x(), desktop.right() + 1 - width())),
         std::max(desktop.top(), std::min(below.y(), desktop.bottom() + 1 - height())));
    show();
}

void CPopupItem::customClose(CPopupLabel* cell, bool accept)
{
    // The owner may ask a question or signal the change, and either can end in this grid being
    // deleted.
    const QPointer alive(this);
    if (const int index = int(m_cells.indexOf(cell)); accept && index >= 0 && m_owner) {
        // Hover would hide the Selected look of the chosen cell. The new choice shows while the
        // owner decides; the grid closes even if it is refused.
        m_cursor = -1;
        updateSelected(index);
        m_owner->setSelectionConfirm(index);
    }
    if (alive)
        cancelClose();
}

void CPopupItem::cancelClose()
{
    NS_Utilities::mainThreadRunning() ? void(close()) : deleteLater();
}

void CPopupItem::closeEvent(QCloseEvent* event)
{
    event->accept();
    // A further close event must not send a second release. The flag is set before the release, so
    // the owner already sees no open grid when it handles it.
    if (std::exchange(m_closed, true))
        return;
    // Deferred, because callers such as customClose are still running in this object.
    deleteLater();
    sendButtonRelease(m_owner);
}

void CPopupItem::updateSelected(int index)
{
    m_current = index;
    updateLooks();
}

void CPopupItem::moveCursor(int index)
{
    if (index < 0)
        return;
    m_cursor = index;
    updateLooks();
}

void CPopupItem::updateLooks()
{
    using Look = CPopupLabel::Look;
    // The highlight wins where it lies on the selected cell.
    for (int index = 0; index < m_cells.size(); ++index)
        m_cells[index]->setLook(index == m_cursor ? Look::Hover : index == m_current ? Look::Selected : Look::Normal);
}

void CPopupItem::keyPressEvent(QKeyEvent* event)
{
    switch (const auto key = Qt::Key(event->key())) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        moveCursor(m_layout.neighbour(cursorIndex(), key));
        break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // With neither a highlight nor a selection the index is -1, for which value() gives null,
        // and the key does nothing.
        if (CPopupLabel* cell = m_cells.value(cursorIndex()))
            customClose(cell, true);
        break;
    default:
        // Not the label's handler: it is QWidget's that closes a popup window on Escape.
        QWidget::keyPressEvent(event);
    }
}

void CPopupItem::mousePressEvent(QMouseEvent* event)
{
    // A popup window also receives presses outside itself. One inside that reaches this handler,
    // such as on the margin, leaves the grid open.
    if (rect().contains(event->position().toPoint()))
        return;
    // A press on the popup itself closes the grid, and must not be replayed to open it again.
    if (m_owner && m_owner->rect().contains(m_owner->mapFromGlobal(event->globalPosition().toPoint())))
        setAttribute(Qt::WA_NoMouseReplay);
    close();
}
