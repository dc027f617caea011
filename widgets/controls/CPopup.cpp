/*
 * Keeps a chosen index in step with a parameter and opens a grid from which the user picks
 * another. Parameter updates enter through showValue and the grid's choices through
 * setSelectionConfirm; both end in select, which stores the index, writes the value and signals.
 * Code that needs the entries calls createDynamicStringList first, because a string table is read
 * only on demand. While the popup is blank nothing can be selected, so changeEvent reads the
 * parameter again once it is enabled.
 */
#include "widgets/controls/CPopup.h"

#include "memapi/MemoryAccess.h"
#include "utilities/Theme.h"
#include "widgets/controls/CPopupItem.h"
#include "widgets/controls/TextFace.h"

#include <QPainter>

namespace {

constexpr int kNoEntry = -1;

/// The colour in the tint's hue, at least as saturated as the tint and as bright as before.
QColor tinted(const QColor& colour, const QColor& tint)
{
    constexpr int kFull = 255;
    // Scales the colour's saturation into the range from the tint's up to full: a tint of 100 and
    // a colour of 51 give 100 + 155 * 51 / 255 = 131.
    const int saturation = tint.hsvSaturation() + (kFull - tint.hsvSaturation()) * colour.hsvSaturation() / kFull;
    return QColor::fromHsv(tint.hsvHue(), saturation, colour.value());
}

/// Marks the face as one that opens, where the text leaves room.
void drawArrow(QPainter& painter, const QRect& face, const QRect& text)
{
    constexpr int kRows = 3;
    constexpr int kRoom = 11;
    if (face.right() - text.right() < kRoom)
        return;
    // The tip is the lowest point; the rows above it are 3 and 5 pixels wide, so the arrow points
    // down.
    const QPoint tip(face.right() - kRoom / 2, face.center().y() + kRows - 1);
    for (int row = 0; row < kRows; ++row)
        painter.drawLine(tip - QPoint(row, row), tip + QPoint(row, -row));
}

} // namespace

CPopup::CPopup(QWidget* parent, const char* name) : COnOffButton(parent, name)
{
    disconnectAutomaticObserver();
    setFocusPolicy(Qt::NoFocus);
    QPalette well;
    well.setColor(backgroundRole(), Theme::kWell);
    setPalette(well);
    connect(this, &CPopup::pressed, this, &CPopup::dynamicPopup);
    connect(this, &CPopup::released, this, &CPopup::updateErasePixmapBridge);
}

CPopup::~CPopup()
{
    // The grid is a child of the popup's parent, so it would outlive the popup. The pointer is
    // null if the grid has already gone.
    delete m_grid;
}

void CPopup::setLabels(const QString& text)
{
    if (text == labels())
        return;
    m_entries.setLabels(text.split(';', Qt::SkipEmptyParts));
    updateLabelSize();
}

void CPopup::createDynamicStringList()
{
    // Emitted before the id is tested, so that a table set by a receiver is used in this same
    // call.
    emit updateTableId(m_tableId);
    // Receivers of dynamicListCreated remove entries, which comes back here.
    if (m_tableId <= 0 || m_announcingList)
        return;
    m_entries.dropMap();
    if (memAPI()) {
        QStringList list = m_entries.labels();
        memAPI()->MAPI_stringList(m_tableId, &list);
        m_entries.setLabels(std::move(list));
        // The complement marks the list as built and keeps the id: 5 becomes -6, and ~(-6) is 5
        // again. Without memAPI the id stays positive, and the next call tries again.
        m_tableId = ~m_tableId;
    }
    m_announcingList = true;
    emit dynamicListCreated(this);
    m_announcingList = false;
}

void CPopup::forceDynamicListRecreation(int)
{
    // An open grid still has cells for the old labels.
    cancel();
    if (m_tableId < 0)
        m_tableId = ~m_tableId;
    createDynamicStringList();
    // Calls select directly, since setSelection would ignore an index that has not changed.
    if (canSelect(m_current))
        select(m_current);
}

void CPopup::removeMenuRange(int from, int to)
{
    for (int value = to; value >= from; --value)
        removeMenuEntry(value);
    m_entries.share();
    process(nullptr, kValueChanged, 1);
}

void CPopup::removeMenuEntry(int value)
{
    createDynamicStringList();
    m_entries.remove(value);
}

int CPopup::calculateValueFromIndex(int index) const
{
    const int entry = m_entries.contains(index) ? index : 0;
    return m_entries.valueAt(entry, entry);
}

void CPopup::showValue(int value, int, uint32_t)
{
    // The list comes first, since the entries that are removed from it move the index.
    createDynamicStringList();
    // The entries know nothing of the parameter's minimum: with a minimum of 10, a value of 12 is
    // looked up as 2. The offset is kept for select, which adds it again when writing.
    m_valueOffset = minimumValue(*memAPI(), address());
    const int index = m_entries.indexOf(value - m_valueOffset);
    if (CPopupItem* grid = PopupItem())
        grid->updateSelected(index);
    // A value whose entry is already current stops here, without another write or signal.
    if (index != m_current && canSelect(index))
        select(index);
}

void CPopup::setSelection(int index)
{
    createDynamicStringList();
    if (index != m_current && canSelect(index))
        select(index);
}

void CPopup::select(int index)
{
    // Set before the write, so that an update caused by it finds the index already current.
    // Callers check canSelect first.
    m_current = index;
    showCurrentLabel();
    writeBack(calculateValueFromIndex(index) + m_valueOffset);
    // A receiver of the first signal may delete the popup.
    const QPointer alive(this);
    emit selectionChanged(index);
    if (alive)
        emit selectionChanged(index, this);
}

void CPopup::setSelectionConfirm(int index)
{
    if (index == m_current)
        return;
    if (m_confirmation) {
        const int oldValue = m_entries.valueAt(m_current, kNoEntry);
        const int newValue = m_entries.valueAt(index, kNoEntry);
        if (oldValue == kNoEntry || newValue == kNoEntry)
            return;
        const QPointer alive(this);
        // The question may take a while, and the popup may be gone when it is answered. Any result
        // other than S_OK leaves the selection as it was.
        if (m_confirmation->confirmChange(this, oldValue, newValue) != S_OK || !alive)
            return;
    }
    setSelection(index);
}

void CPopup::setSelectText(int entry, bool byValue)
{
    if (isBlank())
        return;
    createDynamicStringList();
    // Here the value is taken without the parameter's minimum, unlike in showValue. Nothing is
    // written or signalled.
    m_current = byValue ? m_entries.indexOf(entry) : entry;
    showCurrentLabel();
}

void CPopup::catchUpWithParameter()
{
    // An update that is on its way does this itself, and signals it.
    if (!isBound() || pendingEvents() > 0)
        return;
    // Sets the index without select, so that enabling the popup neither writes to the parameter
    // nor signals. The caller refreshes the label.
    if (const int index = m_entries.indexOf(readValue(*memAPI(), address()) - m_valueOffset); canSelect(index))
        m_current = index;
}

void CPopup::showCurrentLabel()
{
    if (hasTextFace())
        setText(isBlank() ? kNoValueText : m_entries.labelOrFirst(m_current));
    update();
}

void CPopup::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange) {
        if (isEnabled())
            catchUpWithParameter();
        showCurrentLabel();
    }
    COnOffButton::changeEvent(event);
}

CPopupItem* CPopup::PopupItem() const
{
    // A closed grid lives on until its deferred deletion and must not be used as an open one.
    return m_grid && !m_grid->isClosed() ? m_grid.data() : nullptr;
}

void CPopup::dynamicPopup()
{
    delete PopupItem();
    // Has to come before the grid is made, which creates one cell for each label it is given and
    // does not follow later changes.
    createDynamicStringList();
    m_grid = new CPopupItem(*this, m_entries.labels(), m_gridRules);
    m_grid->popup();
}

void CPopup::cancel()
{
    if (CPopupItem* grid = PopupItem())
        grid->cancelClose();
}

void CPopup::mouseReleaseEvent(QMouseEvent* event)
{
    // A receiver of closePopup may delete the popup, after which the base class must not be
    // called.
    const QPointer alive(this);
    if (isEnabled())
        emit closePopup();
    if (alive)
        COnOffButton::mouseReleaseEvent(event);
}

void CPopup::setGroupOverride(const QString& sizes)
{
    // The property reads as empty, so writing back what was read must not clear the sizes.
    if (sizes.isEmpty())
        return;
    m_gridRules.groupSizes.clear();
    for (const QString& size : sizes.split(';', Qt::SkipEmptyParts))
        m_gridRules.groupSizes.push_back(uint16_t(size.toInt()));
}

void CPopup::setLabelSizeToContents(bool on)
{
    m_labelSizeToContents = on;
    updateLabelSize();
}

void CPopup::updateLabelSize()
{
    if (!m_labelSizeToContents)
        return;
    QRect united;
    for (const QString& label : m_entries.labels())
        united |= fontMetrics().boundingRect(label);
    // The widest and the tallest label together set the size: 40 by 12 becomes 46 by 16. Without
    // any text the previous size stays.
    if (!united.isEmpty())
        m_labelSize = united.size() + smallBorder;
}

void CPopup::setButtonTextColor(const QColor& colour)
{
    if (std::exchange(m_buttonTextColor, colour) != colour)
        update();
}

void CPopup::setFocusColor(const QColor& colour)
{
    m_focusColor = colour;
    setFocusPolicy(Qt::StrongFocus);
}

void CPopup::setEnableFocusRect(bool on)
{
    m_enableFocusRect = on;
    setFocusPolicy(Qt::StrongFocus);
}

void CPopup::repaintScreenPrimitive(QPainter& painter)
{
    hasTextFace() ? drawAll(&painter) : COnOffButton::repaintScreenPrimitive(painter);
}

void CPopup::drawAll(QPainter* painter)
{
    // The Active group is named so that the background stays the same when the popup is disabled
    // or its window inactive.
    QColor background = palette().color(QPalette::Active, backgroundRole());
    QColor foreground = isEnabled() ? m_buttonTextColor : kDisabledTextColour;
    if (m_focusColor.isValid() && hasFocus()) {
        background = tinted(background, m_focusColor);
        foreground = tinted(foreground, m_focusColor);
    }
    painter->fillRect(rect(), background);
    if (isBlank())
        return;

    QRect textArea;
    painter->setPen(foreground);
    // Also reports the area that the text takes up, from which drawArrow sees whether there is
    // room.
    painter->drawText(rect(), m_alignment, text(), &textArea);
    drawArrow(*painter, rect(), textArea);
    if (m_enableFocusRect)
        drawFocusRect(*painter, *this);
}
