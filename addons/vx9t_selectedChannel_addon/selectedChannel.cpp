/*
 * Builds the form once, then points it at one channel after another instead of rebuilding it. The
 * builders fill lists of sections and of rules by kind of channel, and postInitialize() adds the
 * watchers once memory is bound. A change of the channel proxy reaches handle_channelChanged(),
 * which posts perform_channelChange(); that rebinds the controls and applies the rules.
 * m_shownChannel changes only there, so until the event arrives the form still belongs to the
 * previous channel.
 */
#include "addons/vx9t_selectedChannel_addon/selectedChannel.h"

#include "addons/common/forms/CSection.h"
#include "addons/vx9t_selectedChannel_addon/ChannelAddresses.h"
#include "addons/vx9t_selectedChannel_addon/FormGrid.h"
#include "memapi/CValueRangeProxy.h"
#include "memapi/MemoryAccess.h"
#include "platform/appserver/TMarshallEvent.h"
#include "utilities/Images.h"
#include "utilities/Theme.h"
#include "utilities/Widgets.h"
#include "widgets/controls/ButtonRelease.h"
#include "widgets/controls/C48VDial.h"

#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>

namespace {
constexpr int kValueFont = 10;
}

selectedChannel::selectedChannel(QWidget* parent, const char* name)
    : QWidget(parent), Form::Builder(kFormImages), m_background(loadImage("bak"))
{
    setObjectName(name ? name : "selectedChannel");
    setFixedSize(Grid::kFormSize);
    // Qt does not clear an opaque widget before painting, so paintEvent() has to cover the whole
    // region itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFont(Theme::font(kValueFont));
    NS_Utilities::setFontFamily(*this, Theme::kDotFont1);

    // The fields take the window colour for their ground; the form itself paints a picture.
    QPalette colours = palette();
    for (const auto role : {QPalette::Window, QPalette::Base, QPalette::Button})
        colours.setColor(role, Theme::kWell);
    colours.setColor(QPalette::WindowText, Theme::kText);
    setPalette(colours);

    // Virtual calls made during construction end in this class, where memAPI() returns null, so
    // work on the console's memory has to wait for postInitialize().
    languageChange();
    init();
}

void selectedChannel::languageChange()
{
    setWindowTitle(tr("Selected Channel"));
}

void selectedChannel::init()
{
    buildChannel();
    buildPatch();
    buildHeadAmp();
    buildInputStage();
    buildGate();
    buildCompressor();
    buildEqualiser();
    buildInsert();
    buildDelay();
    buildDirectOut();
    buildGroups();
    buildRouting();
    buildPan();
    buildFader();
    buildSends();
}

void selectedChannel::postInitialize(int)
{
    if (!memAPI())
        return;
    connectChannel();
    watch("FEkInputGate/kGateOn", -1, &selectedChannel::handleGateMeterOnOff);
    watch(allKinds("Comp", "kCompOn"), -1, &selectedChannel::handleCompMeterOnOff);
    watch(allKinds("Comp", "kCompType"), 0, &selectedChannel::compModeChanged);
    connectEqualiser();
    connectSends();
    createDCANotifier(memAPI());
    createMuteNotifier(memAPI());
    connectPatches();
    // m_shownChannel starts at -1, so the first valid index differs from it and is not taken for a
    // repeat.
    handle_channelChanged(m_channelProxy->getValue());
}

void selectedChannel::handle_channelChanged(int index)
{
    // The proxy reports after every rebinding too.
    if (!memAPI() || index == m_shownChannel)
        return;
    const TMemoryLock lock(*memAPI());
    // Three quick changes count 0, 1 and 2 and post one event. perform_channelChange() reads the
    // proxy itself, so the last value wins.
    if (m_deferredChanges++ == 0)
        TMarshallEvent::post(this, [this] { perform_channelChange(); });
}

void selectedChannel::perform_channelChange()
{
    if (!memAPI() || !m_channelProxy)
        return;
    const TMemoryLock lock(*memAPI());
    // Reset before the work, so that a change reported during it can post another event.
    m_deferredChanges = 0;
    // Has to come before m_shownChannel changes and the controls are rebound, or the pending input
    // would land in the new channel.
    endUserInput();
    m_shownChannel = m_channelProxy->getValue();
    const int kind = shownKind();
    cancelPopups();

    // Before the rest, since a disabled popup takes no selection.
    for (const auto& [widget, kinds] : m_enableRules)
        widget->setEnabled(kind & kinds);
    showChannelName();
    const bool paired = pairModeUpdate();
    addressBalance();
    syncMixPairs();
    updatePreButtons(kind);
    showFaderCap();
    updateEightBand(kind & kEightBandKinds);

    memAPI()->MAPI_bindChannel(this, m_shownChannel);

    // Binding has shown every control whose address resolved.
    for (const auto& [widget, kinds] : m_showRules)
        widget->setVisible(kind & kinds);
    // From here on the calls run after the rules, so visibility that they set is not overwritten.
    haGainEnabledChange(m_headAmpDial->isEnabled());
    showPatches();
    setPan(kind & kStereoSources);
    handle_pairModeChange(paired);
    updateMixPoint(kind);
    if (kind & kInputSide)
        filterModeChanged(read("FEkInputGate/kInputFilterType", m_shownChannel));
}

void selectedChannel::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    NS_Utilities::drawBackground(painter, m_background, event->region());
    for (const CSection* section : m_sections) {
        if (section->isHidden() && event->region().intersects(section->geometry()))
            section->drawVacancy(painter);
    }
    drawAbsentSends(painter);
}

CSection* selectedChannel::addSection(const char* name, const QRect& place, const QString& title, const QColor& accent,
                                      int kinds)
{
    CSection* section = m_sections.emplace_back(new CSection(this, name, place, title, accent));
    showFor(kinds, {section});
    return section;
}

// Only records the rule; each channel change applies it. The kinds are a bit mask: a mask of 5
// shows the widget for kinds 1 and 4 and hides it for kind 2.
void selectedChannel::showFor(int kinds, std::initializer_list<QWidget*> widgets)
{
    for (QWidget* widget : widgets)
        m_showRules.push_back({widget, kinds});
}

void selectedChannel::enableFor(int kinds, std::initializer_list<QWidget*> widgets)
{
    for (QWidget* widget : widgets)
        m_enableRules.push_back({widget, kinds});
}

// Dereferences memAPI(), so it may be called only once memory is bound.
int selectedChannel::read(const QString& address, int index) const
{
    return readValue(*memAPI(), cellFor(*memAPI(), address, index));
}

void selectedChannel::rebindControl(TMemProxy* control, const QString& address)
{
    control->setNamedAddress(address);
    if (memAPI())
        memAPI()->MAPI_bindProxyChannel(control, m_shownChannel);
    control->process(nullptr, kValueChanged, 0);
}

void selectedChannel::cancelPopups()
{
    for (CPopup* popup : findChildren<CPopup*>())
        popup->cancel();
}

void selectedChannel::endUserInput()
{
    // What is being typed or dragged is meant for the channel that is about to go.
    QWidget* focused = focusWidget();
    // A line edit emits editingFinished as it loses focus, while another focused control gets a
    // button release. Buttons are left out, and with no focused widget the casts yield null and
    // nothing happens.
    if (qobject_cast<QLineEdit*>(focused))
        focused->clearFocus();
    else if (dynamic_cast<TMemProxy*>(focused) && !qobject_cast<QAbstractButton*>(focused))
        sendButtonRelease(focused);
}
