/*
 * Scrolls a group of strips, folds its rows and binds it to the console. Folding runs through
 * setVisibilityMask(), which lays the group out anew and then fits the window's height; the layer
 * menu, saved data and other threads all work on that one mask. SetMemAPI() lets
 * connectToConsole() bind the strips and then restores the folds. Sizes are limited to what the
 * strips and their scroll bars need, except in a maximised frame.
 */
#include "addons/common/strips/TLayerWindowBase.h"

#include "addons/common/FollowCell.h"
#include "platform/appserver/TMarshallEvent.h"
#include "utilities/CLayerHandler.h"
#include "utilities/Threads.h"

#include <QContextMenuEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>

TLayerWindowBase::TLayerWindowBase(IGenericEditorPluginInterface* addOn, const QString& caption)
    : TEditorExtensions(addOn)
{
    setWindowTitle(caption);
    setFrameShape(QFrame::NoFrame);
    m_stripGroup = new TStripGroup(viewport());
    m_layerHandler = new CLayerHandler(this);
    setWidget(m_stripGroup);
}

TLayerWindowBase::~TLayerWindowBase()
{
    // Dying controls still get hide and focus events, in which they look for their window.
    delete m_stripGroup;
}

void TLayerWindowBase::takeStrips()
{
    // Kept as bytes in the window because layerName() hands out pointers into them.
    for (const QString& name : group().layerData().getLayerNames())
        m_rowNames << name.toLatin1();
    setMaximumSize(group().size());
    resize(group().size());
}

// Layers

const char* TLayerWindowBase::layerName(int& row)
{
    // `row` is moved on to the next row that can fold, so the caller sees where the name was
    // found. With a collapsible mask of binary 110, row 0 becomes 1. If no row folds, all names
    // are listed, and null marks the end.
    const bool anyFolds = group().layerData().getCollapsibleMask() != 0;
    while (anyFolds && row < m_rowNames.size() && !isLayerCollapsible(row))
        ++row;
    return row < m_rowNames.size() ? m_rowNames.at(row).constData() : nullptr;
}

void TLayerWindowBase::setLayerHidden(int layer, bool hidden)
{
    const unsigned bit = 1U << layer;
    setVisibilityMask(hidden ? visibilityMask() & ~bit : visibilityMask() | bit);
}

void TLayerWindowBase::setVisibilityMask(unsigned mask)
{
    if (mask == visibilityMask() || !group().hasRows())
        return;
    // The layout comes first, since takeHeight() needs the group's new height.
    group().relayout(mask);
    takeHeight(group().height());
}

void TLayerWindowBase::setVisibilityMaskAsync(unsigned mask)
{
    if (NS_Utilities::mainThreadRunning())
        setVisibilityMask(mask);
    else
        TMarshallEvent::post(this, [this, mask] { setVisibilityMask(mask); });
}

void TLayerWindowBase::contextMenuEvent(QContextMenuEvent* event)
{
    setFocus();
    m_layerHandler->executeLayerMenu(this, event->globalPos());
}

HRESULT TLayerWindowBase::SavePrivateData(QVariant* out)
{
    if (out)
        *out = visibilityMask();
    return yesOrNo(out);
}

HRESULT TLayerWindowBase::RestorePrivateData(const QVariant* in)
{
    if (in)
        setVisibilityMaskAsync(in->toUInt());
    return yesOrNo(in);
}

// Binding

HRESULT TLayerWindowBase::SetMemAPI(IMemAPI* memory)
{
    if (!takeMemAPI(memory))
        return S_OK;
    connectToConsole();
    // Binding shows every control, also a send block that is folded away.
    if (visibilityMask() != kAllLayers)
        group().relayout(visibilityMask());
    return S_OK;
}

void TLayerWindowBase::bindStripChannels(int start, int step)
{
    // With start 0 and step 2, the strips get channels 0, 2, 4 and so on, which leaves each one
    // room for two sides.
    for (int channel = start; TStrip * strip : group().strips()) {
        memApi()->MAPI_bindChannel(strip, short(channel));
        channel += step;
    }
}

CSimpleNotifier* TLayerWindowBase::follow(const QString& namedAddress, int channel,
                                          const std::function<void(int)>& report)
{
    // A report that arrives while the window has no memory is dropped. `report` is copied, as it
    // outlives this call.
    return followCell(this, *memApi(), namedAddress, channel, [this, report](int value) {
        if (memApi())
            report(value);
    });
}

// Size

QSize TLayerWindowBase::largestSize(QSize size) const
{
    const QSize strips = group().size();
    // Each shortage costs room in the other direction: too little height brings a vertical bar,
    // which takes width. Strips of 400 x 600 in a window of 400 x 500, with bars 15 wide, need 415
    // x 600.
    return strips + QSize(size.height() < strips.height() ? verticalScrollBar()->sizeHint().width() : 0,
                          size.width() < strips.width() ? horizontalScrollBar()->sizeHint().height() : 0);
}

QSize TLayerWindowBase::roomInWorkspace() const
{
    const auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget());
    if (!frame || !frame->mdiArea())
        return {QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
    return frame->mdiArea()->maximumViewportSize().shrunkBy(frame->contentsMargins());
}

bool TLayerWindowBase::fillsWorkspace() const
{
    return parentWidget() && parentWidget()->isMaximized();
}

void TLayerWindowBase::takeHeight(int height)
{
    if (fillsWorkspace())
        return;
    // With those strips and a workspace of 1000 x 500, `wanted` is 400 x 500. The full width gets
    // the bar's 15 pixels and the short height stays, which gives 415 x 500.
    const QSize wanted = QSize(width(), height).boundedTo(roomInWorkspace());
    const QSize largest = largestSize(wanted);
    // A scroll bar must not cover strips that would otherwise be in view.
    const QSize withScrollBars(wanted.width() < group().width() ? wanted.width() : largest.width(),
                               wanted.height() < group().height() ? wanted.height() : largest.height());
    // The maximum is raised first, because resize() cannot go beyond it.
    setMaximumSize(largest);
    resize(withScrollBars.boundedTo(roomInWorkspace()));
}

void TLayerWindowBase::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    // The limit depends on which scroll bars the current size needs, so it is worked out again
    // after every resize.
    if (!fillsWorkspace())
        setMaximumSize(largestSize(size()));
}

void TLayerWindowBase::showEvent(QShowEvent* event)
{
    QScrollArea::showEvent(event);
    if (std::exchange(m_wasShown, true))
        return;
    // Posted, because the frame lays the window out after this event.
    TMarshallEvent::post(this, [this] {
        takeHeight(height());
        // Where the screen is too low for the whole strip, the faders matter most.
        verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
    });
}
