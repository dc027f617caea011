/*
 * Builds the form of a GEQ unit and keeps it in step with the memory. The constructor makes the
 * widgets and then gives them their addresses; the notifiers wait for postInitialize, which needs
 * the memory. Changes of on, limit or flat pass through updateGainFaders to a delayed
 * doUpdateGainFaders, which refreshes faders and scales together. A change of unit passes through
 * updateUnitChange to the unit selector, whose callback performUnitChange binds the form to the
 * new unit.
 */
#include "addons/vx9t_geq_addon/GEQ.h"

#include "addons/common/units/TCoalescedCall.h"
#include "addons/common/units/TUnitSelector.h"
#include "addons/vx9t_geq_addon/GEQLayout.h"
#include "memapi/CValueRangeProxy.h"
#include "memapi/MemoryAccess.h"
#include "utilities/Questions.h"
#include "utilities/Theme.h"
#include "widgets/controls/CFader.h"
#include "widgets/graphs/CGEQCurve.h"

#include <QPointer>

using namespace GEQLayout;

namespace {

constexpr std::chrono::milliseconds kGainUpdateDelay{100};
constexpr std::chrono::milliseconds kInsertUpdateDelay{150};
// Limit types count from 0: 0 to 2 boost and cut, and from 3 on the scales for cuts alone are
// shown.
constexpr int kCutOnlyLimit = 3;

constexpr char kSelection[] = "00kBackupKeySelect/kKeySelectGEQ";
constexpr char kOn[] = "FEkGEQ/kGEQOn";
constexpr char kLimit[] = "FEkGEQ/kGEQLimitType";
constexpr char kFlat[] = "FEkGEQ/kGEQFlat";

} // namespace

GEQ::GEQ(QWidget* parent, const char* name)
    : QWidget(parent), Form::Builder(kImagePrefix), m_units(new TUnitSelector(this, [this] { performUnitChange(); })),
      m_gainUpdates(new TCoalescedCall(this, kGainUpdateDelay, [this] { doUpdateGainFaders(); })),
      m_insertUpdates(new TCoalescedCall(this, kInsertUpdateDelay, [this] { doSetInsertSelection(); }))
{
    setObjectName(name ? name : "GEQ");
    setFont(Theme::font(kTextFont));
    init();
    languageChange();
}

// Besides the title this sets addresses, so init must have made the widgets before it runs. The
// range buttons share one address and differ in their values.
void GEQ::languageChange()
{
    setWindowTitle(tr("GEQ Editor"));
    geq_on_off_switch->setNamedAddress(kOn);
    for (COnOffButton* range : ranges)
        range->setNamedAddress(kLimit);
    the_curve->setNamedAddress("FEkGEQ/kGEQGain1");
}

void GEQ::init()
{
    // The frame comes first because it is the parent of the parts built below and sets the
    // window's size, enlarged where the minimum size hint is wider or higher.
    main_frame = addStateDisplay(this, "main_frame", {}, "bak", 1);
    setFixedSize(main_frame->size().expandedTo(minimumSizeHint()));
    buildUnits();
    buildResponse();
    buildFaders();
    buildInsert();
    connect(eqflat, &QAbstractButton::clicked, this, &GEQ::doEQFlatDialog);
}

void GEQ::buildUnits()
{
    for (int unit = 0; unit < kUnits; ++unit) {
        const QString number = QString::number(unit + 1);
        modules[unit] = addSwitch(main_frame, "module_" + number, unitButton(unit), "nsw_" + number + "_orange");
        modules[unit]->setBoolClipValue(unit + 1);
    }
    geq_on_off_switch = addSwitch(main_frame, "geq_on_off_switch", kOnButton, "nsw_on");
    eqflat = addSwitch(main_frame, "eqflat", kFlatButton, "nsw_eqflat");
    link_button = addSwitch(main_frame, "link_button", kLinkButton, "nsw_link");
    library = addPushButton(main_frame, "library", kLibraryButton, "nsw_library");
    library->setimagesSwapped(true);
    for (int limit = 0; const RangeButton& button : kRangeButtons) {
        ranges[limit] = addSelector(main_frame, button.name, rangeButton(limit), button.image, {}, limit);
        ++limit;
    }
}

void GEQ::buildResponse()
{
    the_curve = Form::add<CGEQCurve>(main_frame, "the_curve", kCurve);
    top_left_scale = addStateDisplay(main_frame, "top_left_scale", kLeftScale, kScaleImages[0].left, 1);
    top_right_scale = addStateDisplay(main_frame, "top_right_scale", kRightScale, kScaleImages[0].right, 1);
}

void GEQ::buildFaders()
{
    // The picture holds one scale per limit type, and doUpdateGainFaders picks among them with
    // setValue.
    fader_scale_bgnd = addStateDisplay(main_frame, "fader_scale_bgnd", kFaderScale, "bak_+12scale", kLimitTypes);
    for (int band = 0; band < kBands; ++band) {
        // The faders are children of the scale because doUpdateGainFaders looks for them there;
        // one placed on main_frame would miss the refresh.
        auto* fader = Form::add<CFader>(fader_scale_bgnd, {}, faderPlace(band));
        fader->setThumbImage(loadImage("skb"));
        fader->setnSubImages(2);
        fader->setFlipValues(true);
        fader->setTableId(Table::GeqGain);
        // Bands count from 0 and the parameters from 1, so band 30 is kGEQGain31.
        fader->setNamedAddress(QString("FEkGEQ/kGEQGain%1").arg(band + 1));
        fader->setFocusPolicy(Qt::ClickFocus);

        auto* label = Form::add<CLabelDisplay>(main_frame, {}, gainLabelPlace(band));
        label->setFont(Theme::font(kGainFont));
        label->setAlignment(Qt::AlignCenter);
        label->setAutoFillBackground(true);
        QPalette colours = label->palette();
        colours.setColor(QPalette::WindowText, kGainText);
        colours.setColor(QPalette::Window, kGainGround);
        label->setPalette(colours);
        label->setEditable(true);
        Form::linkDisplay(fader, label);
    }
}

CValueRangeProxy* GEQ::unitSelection() const
{
    return m_units->selection();
}

void GEQ::postInitialize(int)
{
    // An existing selection means that the notifiers were made earlier, so a repeated call creates
    // none twice. The selection has to be created before connectInsert, which hands it on as the
    // source of the unit.
    if (!unitSelection() && memAPI()) {
        IMemAPI& memory = *memAPI();
        CSimpleNotifier::Create(memory, this, kOn, -1, SLOT(updateGainFaders(int)));
        connect(m_units->create(memory, kSelection, kUnits), &CSimpleNotifier::valueChanged, this,
                &GEQ::updateUnitChange);
        connectInsertName();
        m_limit = CSimpleNotifier::Create(memory, this, kLimit, -1, SLOT(updateGainFaders(int)));
        m_flat = CSimpleNotifier::Create(memory, this, kFlat, -1, SLOT(updateGainFaders(int)));
        connectInsert();
    }
    m_units->enableRebuilds();
}

void GEQ::connectSelectionProxy()
{
    m_units->connectButtons(modules, library);
}

void GEQ::selectUnit(int unit)
{
    m_units->select(unit);
}

void GEQ::updateUnitChange(int)
{
    m_units->scheduleRebuild();
}

void GEQ::performUnitChange()
{
    if (!memAPI())
        return;
    memAPI()->MAPI_bindChannel(this, m_units->unit());
    // The name is shown again for the insert last known, since setInsertSelection may not have run
    // for the new unit yet.
    setInsertNameSelection(m_currentInsert);
}

void GEQ::updateGainFaders(int)
{
    m_gainUpdates->request();
}

void GEQ::doUpdateGainFaders()
{
    // Without the memory or one of the two notifiers there is no full state to show, so the form
    // stays as it is.
    if (!memAPI() || !m_limit || !m_flat)
        return;
    const int limit = m_limit->getValue();
    fader_scale_bgnd->setValue(limit);
    eqflat->setOn(m_flat->getValue() != 0);

    const TMemProxy& onSwitch = *geq_on_off_switch;
    // The on state is read from the memory at the switch's address, so the faders do not depend on
    // whether the button has been redrawn yet.
    const bool on = readValue(*memAPI(), onSwitch.address()) != 0;
    for (CFader* fader : fader_scale_bgnd->findChildren<CFader*>()) {
        fader->useDisabledImage(!on);
        // The fader is told of a value change even if its gain is the same, because a new limit or
        // on state alters how it must look.
        fader->process(nullptr, kValueChanged, 0);
        fader->updateErasePixmap();
    }
    showScales(limit >= kCutOnlyLimit);
}

void GEQ::showScales(bool cutOnly)
{
    const ScaleImages& images = kScaleImages[cutOnly ? 1 : 0];
    top_left_scale->setCombinedImage(loadImage(images.left));
    top_right_scale->setCombinedImage(loadImage(images.right));
}

void GEQ::doEQFlatDialog()
{
    // The question can outlast this window. The pointer turns null when the window is destroyed,
    // and touching a member after that would use freed memory.
    const QPointer alive(this);
    const bool yes = NS_Utilities::askYesNo(parentWidget(), tr("Confirmation"), tr("Reset GEQ Gains?"));
    if (!alive)
        return;
    if (yes && m_flat)
        m_flat->setValue(1);
    // A click must not leave the button lit, whatever the answer; doUpdateGainFaders lights it
    // when the flat parameter is not 0.
    eqflat->setOn(false);
}
