// The unit of the generic effect window, and the rebuild of its layout for the unit's type.
#include "addons/common/FollowCell.h"
#include "addons/common/units/TUnitSelector.h"
#include "addons/vx9t_effect_addon/EFFECT.h"
#include "addons/vx9t_effect_addon/EffectSlotNames.h"
#include "addons/vx9t_effect_addon/EffectTrigger.h"
#include "memapi/CSimpleNotifier.h"
#include "memapi/IMemAPIxtnd.h"
#include "memapi/MemoryAccess.h"
#include "memapi/TNameObserver.h"
#include "widgets/controls/CDial.h"
#include "widgets/controls/CPopup.h"

#include <QLabel>
#include <QProgressBar>

namespace {

constexpr short kEffectElement = 114;
constexpr short kEffectType = 10;
// Parameter n, counted from 1, lies at code n + 10: parameter 1 at 11, parameter 32 at 42.
constexpr short kFirstParameter = 11;
constexpr int kKnobTextTable = 4096;
// Occurs in the extension's answer only; showSlots() gives the dial kKnobTextTable in its place.
constexpr int kStoredTextTable = -1;
/// The vintage equaliser, as a unit stores it.
constexpr int kRawEqualiserType = 56;
constexpr int kRecordTimerSteps = 0x3FFFF;

int rawType(IMemAPI& memory, int unit)
{
    return memory.MAPI_getValue(kEffectElement, kEffectType, short(unit), 0, nullptr);
}

// Gives the type as an index of the type popup. This is not the stored value, which rawType()
// returns and which the input/output text and the flat button go by.
int typeCode(IMemAPI& memory, IMemAPIxtnd& extension, int unit)
{
    int type = rawType(memory, unit);
    extension.MAPI_effectType(nullptr, &type, nullptr);
    return type;
}

// Accepts null, since a layout slot may have no group or no value label.
void showWidget(QWidget* widget, bool shown)
{
    if (widget)
        widget->setVisible(shown);
}

} // namespace

// Casting a null pointer gives null, so callers need not tell a missing memory from one without
// the extension.
IMemAPIxtnd* EFFECT::extension() const
{
    return dynamic_cast<IMemAPIxtnd*>(memAPI());
}

void EFFECT::postInitialize(int)
{
    IMemAPI* memory = memAPI();
    // The missing selection marks a window that is not yet set up. Once create() has made it,
    // further calls skip the block, which would otherwise connect everything twice, and only
    // enable the rebuilds.
    if (!m_units->selection() && extension()) {
        m_units->create(*memory, "00kBackupKeySelect/kKeySelectEff", kUnits);
        connect(m_type, qOverload<int>(&CPopup::selectionChanged), this, &EFFECT::handle_popupTypeChange);
        followCell(this, *memory, "FEkEffect/kEffectType", -1, &EFFECT::handle_typeChange);
        followCell(this, *memory, "FEkBackupEffect/kEffectRecTimer", -1, &EFFECT::handle_FrzPrgBarChanged);
        // The title is a label, not an editor: it only shows the name.
        auto* title = new TNameObserver(m_title, "FEkEffect/kTitle1", 0, 16);
        connect(title, qOverload<const QString&>(&TNameObserver::nameChange), m_title,
                [this](const QString& name) { m_title->setText(name.trimmed()); });
        // Needs the selection created above, and makes the observers without which showPatch()
        // shows nothing.
        setupNameEdit();
        connect(m_type, qOverload<int, CPopup*>(&CPopup::selectionChanged), this, &EFFECT::stripNumber);
        setupPatchConfirmations();
    }
    m_units->enableRebuilds();
}

void EFFECT::connectSelectionProxy()
{
    m_units->connectButtons(m_unitButtons, m_library);
}

void EFFECT::updateUnitChange(int)
{
    m_units->scheduleRebuild();
}

// Brings the whole window in line with the current unit. The order counts: the knobs get their
// addresses and an open name edit ends before the channel is bound, and the patch names are shown
// after it.
void EFFECT::performUnitChange()
{
    IMemAPI* memory = memAPI();
    IMemAPIxtnd* effects = extension();
    if (!memory || !effects || !m_units->selection())
        return;
    const int u = unit();
    // Should this report a change, handle_popupTypeChange() finds the code equal to the unit's and
    // requests no type.
    m_type->setSelection(typeCode(*memory, *effects, u));
    // Stays as the text if the extension leaves it untouched.
    QString io = QStringLiteral("DOH");
    effects->MAPI_effectIOType(&io, rawType(*memory, u));
    m_ioType->setText(io);
    showSlots(*effects, u);
    endNameEdit();
    memory->MAPI_bindChannel(this, u);
    // The binding gives the name fields the unit's channel too, and an unchanged patch would not set them right.
    for (PatchSide& side : m_patches)
        showPatch(side, readValue(*memory, side.popup->address()));
    for (CDial* dial : findChildren<CDial*>())
        dial->emitValueChanges(false);
}

const std::vector<EFFECT::SlotWidgets>& EFFECT::slotWidgets()
{
    if (!m_slotWidgets.empty())
        return m_slotWidgets;
    // Each slot gets an entry, even when it has no widgets, because showSlots() uses the slot
    // number as the index.
    for (int slot = 0; slot < kEffectLayoutSlots; ++slot) {
        const EffectSlotNames names = effectSlotNames(slot);
        // An empty name must not reach findChild(), which could return an unrelated label for it.
        const auto label = [this](const QString& name) { return name.isEmpty() ? nullptr : findChild<QLabel*>(name); };
        m_slotWidgets.push_back({label(names.name), names.group.isEmpty() ? nullptr : findChild<QWidget*>(names.group),
                                 label(names.value)});
    }
    return m_slotWidgets;
}

void EFFECT::showSlots(IMemAPIxtnd& effects, int unit)
{
    const std::vector<SlotWidgets>& widgets = slotWidgets();
    for (int slot = 0; slot < kEffectLayoutSlots; ++slot) {
        // Starting values that the extension may replace through the pointers; slot 0 starts as
        // knob 0 with code 11.
        int table = 0;
        int knob = slot;
        int element = kEffectElement;
        int code = slot + kFirstParameter;
        bool visible = false;
        QString label;
        const bool bound =
            effects.MAPI_effectParameterInfo(&table, &knob, &label, &element, &code, unit, &visible) == S_OK;
        // A knob of 255 falls back to the slot number, so slot 5 counts as knob 5.
        if (knob == 255)
            knob = slot;

        const SlotWidgets& shown = widgets[size_t(slot)];
        if (QLabel* name = shown.name) {
            name->setText(label);
            name->setVisible(visible);
        }
        QWidget* group = shown.group;
        // The group may be something other than a dial, and then only its visibility changes. The
        // knob number serves just as a limit: knob 31 is still bound, knob 32 is left alone.
        if (auto* dial = qobject_cast<CDial*>(group); dial && knob < kKnobs) {
            // Clears the table that the previous type may have set, since only one case below sets
            // it again.
            dial->setTableId(0);
            if (bound) {
                // Turns the code back into a parameter number: 11 gives kEffectParam1, 14 gives
                // kEffectParam4.
                dial->setNamedAddress(QString("FEkEffect/kEffectParam%1").arg(int16_t(code - kFirstParameter + 1)));
                if (table == kStoredTextTable)
                    dial->setTableId(kKnobTextTable);
            } else {
                // Without this the dial would keep the address of the previous type's parameter.
                dial->setNamedAddress(QString());
            }
        }
        showWidget(group, visible);
        showWidget(shown.value, visible);
    }
}

void EFFECT::handle_popupTypeChange(int index)
{
    IMemAPI* memory = memAPI();
    IMemAPIxtnd* effects = extension();
    if (!effects || !m_units->selection())
        return;
    const int u = unit();
    // Requests count the types from 1: picking index 5 asks for 6, or for nothing if the unit
    // already runs code 5.
    if (index != typeCode(*memory, *effects, u))
        effects->MAPI_requestEffectType(index + 1, u);
    // Shows the unit's type again, should the console have refused the new one.
    updateUnitChange();
}

void EFFECT::stripNumber(int, CPopup* popup)
{
    // The list numbers the types, as "01: ", which the button leaves out.
    constexpr int kNumberLength = 4;
    // Cuts "01: Hall" to "Hall"; a text of four characters or fewer stays whole.
    if (popup == m_type && popup->text().size() > kNumberLength)
        popup->setText(popup->text().mid(kNumberLength));
}

void EFFECT::tapTime()
{
    // A result of 0 or less is no tempo, and nothing is emitted.
    if (const int bpm = m_tapTempo.tap(); bpm > 0)
        emit elapsedBPM(bpm);
}

void EFFECT::handle_FrzPrgBarChanged(int value)
{
    m_freezeProgress->setRange(0, kRecordTimerSteps);
    m_freezeProgress->setValue(value);
}

void EFFECT::sendTrigger(const char* command, int value)
{
    // An extension that is there proves the memory is too, so the pointer can be dereferenced.
    if (extension())
        EffectTrigger::sendEffectTrigger(*memAPI(), command, unit(), value);
}

void EFFECT::FreezeRecEvent()
{
    sendTrigger(EffectTrigger::kRecord, 1);
}

void EFFECT::FreezePlayPressEvent()
{
    sendTrigger(EffectTrigger::kPlay, 1);
}

// Play is held like a key: the press sends 1 and this sends 0, whereas recording sends only its 1.
void EFFECT::FreezePlayReleaseEvent()
{
    sendTrigger(EffectTrigger::kPlay, 0);
}

void EFFECT::handle_QL774doFlat()
{
    // Effect parameters 1 and 21 are the types of the outer bands, 4 and 24 switch them, and the rest are the gains.
    constexpr short kOuterBands[][2] = {{11, 14}, {31, 34}};
    // Parameters 3, 7, 11, 15, 19 and 23: the bands lie four parameters apart.
    constexpr short kGains[] = {13, 17, 21, 25, 29, 33};
    constexpr int kShelving = 2;
    IMemAPI* memory = memAPI();
    if (!extension() || !m_units->selection())
        return;
    const short u = short(unit());
    // Compares the stored value, as the constant is not a popup index. On a unit of another type
    // these codes belong to other parameters, so nothing may be written.
    if (rawType(*memory, u) != kRawEqualiserType)
        return;
    for (const auto& [type, on] : kOuterBands) {
        // An outer band of type 0 or 1 is switched off, as resetting its gain is not relied on to
        // flatten it; from 2 up its switch is left as it is.
        if (readValue(*memory, {kEffectElement, u, type}) < kShelving)
            writeValue(*memory, {kEffectElement, u, on}, 0);
    }
    // Writes the default that the memory gives for each gain, not a fixed number, and does so for
    // the bands switched off above too.
    for (const short gain : kGains)
        writeValue(*memory, {kEffectElement, u, gain}, defaultValue(*memory, {kEffectElement, u, gain}));
}
