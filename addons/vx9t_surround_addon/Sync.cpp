/*
 * Builds the Sync panel and keeps its online button in step with the console. The form has no
 * memory itself: a derived class supplies memApi and calls postInitialize once it is available,
 * which subscribes to online changes and shows the present state. After that, doOnline carries
 * clicks to the memory and handle_onlineChanged carries changes back.
 */
#include "addons/vx9t_surround_addon/Sync.h"

#include "memapi/IMemAPI.h"
#include "utilities/Images.h"
#include "utilities/Theme.h"
#include "widgets/controls/COnOffButton.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>

namespace {

constexpr QSize kPanelSize{136, 57};
constexpr QRect kOnlineButton{3, 2, 64, 15};
constexpr QRect kResyncButton{69, 2, 64, 15};
constexpr QRect kSceneLabel{39, 24, 53, 28};
constexpr QColor kSceneColour{255, 85, 0};
/// The largest that holds " 123." in the label.
constexpr int kScenePixelSize = 21;
constexpr int kOnlineImages = 3;
constexpr int kResyncImages = 2;

// The buttons take no keyboard focus, so they respond to the mouse alone.
COnOffButton* makeButton(QWidget* parent, const char* name, const QRect& place, const char* image, int images)
{
    auto* button = new COnOffButton(parent, name);
    button->setGeometry(place);
    button->setFocusPolicy(Qt::NoFocus);
    button->setnSubImages(images);
    button->setCombinedImage(NS_Utilities::loadPixmap(image));
    return button;
}

} // namespace

Sync::Sync(QWidget* parent, const char* name, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    setObjectName(name ? name : "Sync");
    setFixedSize(kPanelSize);
    auto* layout = new QHBoxLayout(this);
    layout->setObjectName("SyncLayout");
    layout->setContentsMargins({});
    layout->setSpacing(0);

    container = new QFrame(this);
    container->setObjectName("container");
    container->setFixedSize(kPanelSize);
    container->setFrameStyle(QFrame::NoFrame | QFrame::Plain);
    container->setLineWidth(0);
    QPalette palette = container->palette();
    // The picture is the palette's window brush, which Qt paints only because
    // setAutoFillBackground is turned on below.
    palette.setBrush(QPalette::Window, NS_Utilities::loadPixmap("vx9t_sync_bak.png"));
    container->setPalette(palette);
    container->setAutoFillBackground(true);
    layout->addWidget(container);

    online_offline_button =
        makeButton(container, "online_offline_button", kOnlineButton, "vx9t_sync_psw_on_offline.png", kOnlineImages);
    resync_button = makeButton(container, "resync_button", kResyncButton, "vx9t_sync_psw_re_sync.png", kResyncImages);
    resync_button->setimagesSwapped(true);
    // A push button holds no state, unlike the online button, whose isOn is what doOnline reads.
    resync_button->setToggleButton(false);

    scene_label = new QLabel(container);
    scene_label->setObjectName("scene_label");
    scene_label->setGeometry(kSceneLabel);
    scene_label->setFixedSize(kSceneLabel.size());
    scene_label->setAlignment(Qt::AlignCenter);
    QFont big = Theme::font(kScenePixelSize, QFont::Bold);
    // Replaces only the family; the size and weight from Theme::font stay.
    big.setFamily(Theme::kBigFont);
    scene_label->setFont(big);
    QPalette colours = scene_label->palette();
    colours.setColor(QPalette::WindowText, kSceneColour);
    colours.setColor(QPalette::Window, Qt::black);
    scene_label->setPalette(colours);
    // Without this the black window colour would not be painted behind the digits.
    scene_label->setAutoFillBackground(true);

    // Both slots are virtual, so a click reaches the override of a derived class; doReSync does
    // nothing in the form itself.
    connect(online_offline_button, &QPushButton::clicked, this, &Sync::doOnline);
    connect(resync_button, &QPushButton::clicked, this, &Sync::doReSync);
    // During construction this runs the version in Sync, even when a derived class overrides it.
    languageChange();
}

void Sync::postInitialize(int)
{
    // Without a memory there is nothing to subscribe to, and the button keeps its state.
    if (IMemAPI* memory = memApi())
        memory->MAPI_signalSlot(SIGNAL(onlineChanged(bool)), this, SLOT(handle_onlineChanged(bool)), true);
    // The console signals only changes, so the window would show offline until the first.
    handle_onlineChanged(true);
}

void Sync::handle_onlineChanged(bool b)
{
    // The argument can only switch the button off. For true the memory's flags decide, which is
    // why postInitialize may pass true without knowing the state.
    if (IMemAPI* memory = memApi())
        online_offline_button->setOn(b && (memory->MAPI_online() & kOnline) == kOnline);
}

void Sync::doOnline()
{
    IMemAPI* memory = memApi();
    if (!memory)
        return;
    const bool reachable = memory->MAPI_online() & kConsoleReachable;
    // The button's state is taken as what the click asks for, and it counts only while the console
    // is reachable.
    const bool on = reachable && online_offline_button->isOn();
    // With an unreachable console this puts the button back to off, and nothing is written.
    online_offline_button->setOn(on);
    // Going offline writes kConsoleReachable instead of 0, so the reachable flag survives and the
    // user can go online again.
    if (reachable)
        memory->MAPI_setOnline(on ? kOnline : kConsoleReachable);
}

void Sync::languageChange()
{
    setWindowTitle(tr("Sync"));
    online_offline_button->setText({});
    resync_button->setText({});
    // Stays in the label until something else writes it, as handleSceneChange does in the bound
    // window.
    scene_label->setText("456.");
}
