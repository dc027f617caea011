/*
 * Builds a popup menu from a list of items and keeps three things in step: the chosen entry, the
 * check mark and the bound parameter. A value from the memory passes through showValue(), loses
 * the offset, becomes a menu id and ends in changedTheMenu(), where a click on an entry arrives
 * too. From there setCurrentImage() writes the value back, repaints and signals. Without a picture
 * the entry's text is drawn from m_selected, otherwise the strip's row m_current.
 */
#include "widgets/controls/CPullDownMenu.h"

#include "memapi/MemoryAccess.h"
#include "widgets/controls/CMenuObject.h"
#include "widgets/controls/TextFace.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <numeric>

namespace {

// Rewrites each item as a plain decimal number and sorts by value, so "10;2;x" gives 0, 2, 10.
// Text that is no number counts as 0.
QStringList sortedNumbers(QStringList items)
{
    for (QString& item : items)
        item = QString::number(item.toInt());
    std::ranges::sort(items, {}, [](const QString& item) { return item.toInt(); });
    return items;
}

} // namespace

CPullDownMenu::CPullDownMenu(QWidget* parent, const char* name)
    : QLabel(parent), TBoundControl(this, {}), m_menu(new CMenuObject(this, "popup"))
{
    setObjectName(name);
    setNumDefaultKind(0);
    setUndoEnable(false);
}

void CPullDownMenu::setMenuItemList(const QString& list)
{
    if (list == menuItemList())
        return;
    m_items = list.split(';', Qt::SkipEmptyParts);
    if (m_items.isEmpty())
        return;
    rebuildMenu();
    if (isConnected() && isBound()) {
        // The parameter's minimum stands for item 0, so the offset has to be known before
        // showValue() subtracts it. With a minimum of 1, the value 3 shows item 2.
        m_valueOffset = minimumValue(*memAPI(), address());
        showValue(readValue(*memAPI(), address()), kValueChanged, 0);
    } else {
        // Without a parameter to follow, the first entry is selected.
        changedTheMenu(0);
    }
}

void CPullDownMenu::rebuildMenu()
{
    m_menuTexts = m_sorted ? sortedNumbers(m_items) : m_items;
    m_menuIds.clear();
    // For the sorted list "10;2;5" the texts are 2, 5, 10 and the ids 2, 0, 1. Equal items share
    // the id of the first match.
    for (int index = 0; index < items(); ++index)
        m_menuIds.append(m_sorted ? int(m_menuTexts.indexOf(m_items[index])) : index);

    // As an unsigned number, the id -1 sorts last.
    QList<int> order(items());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, {}, [this](int index) { return unsigned(m_menuIds[index]); });

    m_menu->clear();
    for (const int index : order) {
        const int id = m_menuIds[index];
        // Qt takes a single "&" for a shortcut marker, so it is doubled to appear as itself. The
        // copy leaves m_items as given.
        QAction* action = m_menu->addAction(QString(m_items[index]).replace('&', "&&"));
        action->setCheckable(true);
        action->setData(id);
        connect(action, &QAction::triggered, this, [this, id] { changedTheMenu(id); });
    }
}

int CPullDownMenu::menuToMemapi(int id) const
{
    // The reverse of memapiToMenu(). Where equal items share an id, the last of them is taken; an
    // id that no item has is returned unchanged.
    const int index = id == -1 ? -1 : int(m_menuIds.lastIndexOf(id));
    return index >= 0 ? index : id;
}

void CPullDownMenu::process(const uint8_t* data, int operation, uint32_t extra)
{
    TBoundControl::process(data, operation, extra);
}

void CPullDownMenu::showValue(int value, int, uint32_t)
{
    if (const int index = value - m_valueOffset; isItem(index) && isItem(memapiToMenu(index)))
        changedTheMenu(memapiToMenu(index));
}

void CPullDownMenu::changedTheMenu(int id)
{
    // m_selected is set first, so in text mode setCurrentImage() sees a repeated choice and
    // neither writes nor signals. An id of -1 clears the text and the check mark and stores
    // nothing.
    m_selected = id;
    updateCheck(id);
    update();
    if (id >= 0)
        setCurrentImage(id);
}

void CPullDownMenu::setCurrentImage(int id)
{
    // With text, id 0 still gets through at the start, when m_current is 0 but nothing has been
    // selected. With a strip, an id beyond its last row is refused.
    if (showsText() ? id == m_current && m_selected != -1 : id == m_current || id >= nSubImages())
        return;
    m_current = id;
    if (showsText())
        m_selected = id;
    writeBack(menuToMemapi(id) + m_valueOffset);
    update();
    emit valueChanged(id);
}

void CPullDownMenu::indexChanged(int id)
{
    if (!isItem(id))
        return;
    updateCheck(id);
    setCurrentImage(id);
}

void CPullDownMenu::incMenu()
{
    if (nSubImages() < 1)
        return;
    // The limit is the strip's row count, not the number of items: with 4 rows, a step from 3
    // stays at 3.
    const int id = std::min(m_current + 1, nSubImages() - 1);
    updateCheck(id);
    setCurrentImage(id);
}

void CPullDownMenu::decMenu()
{
    const int id = std::max(m_current - 1, 0);
    if (isItem(id))
        updateCheck(id);
    setCurrentImage(id);
}

void CPullDownMenu::setWantCheck(bool want)
{
    m_wantCheck = want;
    updateCheck(m_current);
}

void CPullDownMenu::updateCheck(int id)
{
    // Qt toggles a checkable action when it is clicked, so the marks are set anew on all actions;
    // otherwise choosing the current entry again would clear its mark.
    for (QAction* action : m_menu->actions())
        action->setChecked(m_wantCheck && id >= 0 && action->data() == id);
}

void CPullDownMenu::setStrip(TImageStrip strip)
{
    m_strip = std::move(strip);
    updateDimensions();
    update();
}

void CPullDownMenu::updateDimensions()
{
    if (!m_strip.isNull())
        setFixedSize(m_strip.cellSize());
}

void CPullDownMenu::setEnableFocusRect(bool on)
{
    m_enableFocusRect = on;
    setFocusPolicy(Qt::StrongFocus);
    // Focus returns to the label when the menu closes, so the keys go on working. The unique
    // connection keeps repeated calls from adding more.
    connect(m_menu, &QMenu::aboutToHide, this, qOverload<>(&QWidget::setFocus), Qt::UniqueConnection);
}

void CPullDownMenu::popup()
{
    m_menu->openBelow(*this);
}

void CPullDownMenu::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        popup();
}

void CPullDownMenu::keyPressEvent(QKeyEvent* event)
{
    if (m_enableFocusRect && hasFocus() && (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return))
        popup();
    else
        event->ignore();
}

void CPullDownMenu::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!showsText()) {
        m_strip.draw(painter, {}, m_current);
    } else if (isItem(m_selected)) {
        if (!isEnabled())
            painter.setPen(kDisabledTextColour);
        painter.drawText(rect(), Qt::AlignCenter, m_menuTexts.value(m_selected));
    }
    if (m_enableFocusRect)
        drawFocusRect(painter, *this);
}
