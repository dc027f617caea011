/*
 * Checks the add-ons as a family through the running program: which entry the console names for a
 * type and unit, how windows are titled and locked to a unit, when they close, and how they return
 * from a saved layout. The plain tests share helpers that change parameters, save and restore
 * layouts and find windows by name. A derived fixture runs one test for each kind in the table
 * below. Units are 1 to 8 in these tests, while memory indexes and control channels count from 0,
 * so unit - 1 recurs throughout.
 */
#include "interfaces/IEditorExtensions.h"
#include "interfaces/IGenericEditorPluginInterface.h"
#include "memapi/CSimpleNotifier.h"
#include "memapi/MemoryAccess.h"
#include "platform/com/ComPtr.h"
#include "tests/effects/EffectTest.h"
#include "widgets/controls/CDial.h"
#include "widgets/controls/CTextSlider.h"
#include "widgets/graphs/CPixmapMeter.h"

#include <QDataStream>
#include <QDir>
#include <QLibrary>
#include <QPointer>

namespace {

// Both the entry test and the parameterised suite read this table, so a kind left out of it is
// covered by neither.
const EffectKind kAllKinds[] = {kHall, kRoom, kPlate, kVorn80, kVorn80s, kVorn70, kVorn70s, kEqualiser, kTapeDeck};

struct EffectFamily : EffectTest {
    /// Gives every effect parameter of the unit a value of its own, so that another unit's cannot pass for it.
    void mark(int unit)
    {
        constexpr int kParameters = 32;
        // The value written differs from the one read: a parameter at 180 is set to 0, and one at
        // 0 is set to 1.
        for (int number = 1; number <= kParameters; ++number)
            setParameter(number, unit, parameter(number, unit) == 0 ? 1 : 0);
    }

    QByteArray layout()
    {
        QByteArray bytes;
        QDataStream stream(&bytes, QIODevice::WriteOnly);
        services().SaveWindowLayout(stream);
        return bytes;
    }

    // The open editors go first, so what is found afterwards comes from the bytes. Loading reads
    // the stream and restoring acts on it, hence the order; pointers taken before this call must
    // be looked up again.
    void restore(const QByteArray& bytes)
    {
        services().CloseEditorWindow(nullptr);
        QDataStream stream(bytes);
        services().LoadWindowLayout(stream);
        services().RestoreWindowLayout(false);
        settle();
    }

    // Gives the first editor of that name, or null, so callers assert on it before using it.
    QWidget* shown(const char* objectName)
    {
        for (QWidget* editor : editors())
            if (editor->objectName() == objectName)
                return editor;
        return nullptr;
    }
};

TEST_F(EffectFamily, TheConsoleNamesTheEntryOfEveryTypeOnEveryUnit)
{
    for (const EffectKind& kind : kAllKinds) {
        for (int unit : {1, 8}) {
            QUuid id;
            int entry = 0;
            // The unit goes in counted from 0 and the entry comes back counted from 1. For the
            // plate on unit 8 the call passes 7 and expects entry 17 + 8 - 1 = 24.
            memory().MAPI_getAssociatedEditor(114, 10, short(unit - 1), kind.code, id, entry);
            EXPECT_EQ(id, kind.addOn) << kind.objectName << " on unit " << unit;
            EXPECT_EQ(entry, kind.firstEntry + unit - 1) << kind.objectName << " on unit " << unit;
        }
        // Starts as a success, so the E_FAIL below must have been written by the call.
        HRESULT result = S_OK;
        EXPECT_EQ(addOn(kind)->GetEditorInfo(0, &result), nullptr);
        EXPECT_EQ(result, E_FAIL);
        // Entries run from 1 to this count, which makes 0 and count + 1 the nearest numbers
        // outside the range.
        const int entries = addOn(kind)->GetEditorCount(nullptr);
        EXPECT_EQ(addOn(kind)->GetEditorInfo(entries + 1, nullptr), nullptr) << kind.objectName;
    }
}

TEST_F(EffectFamily, WithoutTheConsoleOnlyTheReverbsMakeNoWindow)
{
    const QDir folder = QFileInfo(EditorSession::installedComponent()).dir().filePath("Plugins");
    // Loads an add-on straight from its library, past the program's own services. If the symbol is
    // not found the expectation fails and the pointer is null, which the caller's assertion then
    // catches.
    const auto addOnOf = [&folder](const char* library) {
        const auto factory =
            reinterpret_cast<decltype(&vx9t_factory)>(QLibrary::resolve(folder.filePath(library), "vx9t_factory"));
        EXPECT_TRUE(factory) << library;
        return ComPtr<IGenericEditorPluginInterface>::adopt(factory ? factory() : nullptr);
    };
    // Never initialised, so without a memory.
    const auto reverb = addOnOf("vx9t_reverb_addon.dll");
    ASSERT_TRUE(reverb);
    HRESULT result = S_OK;
    EXPECT_EQ(reverb->CreateEditor(1, &result), nullptr);
    EXPECT_EQ(result, E_FAIL);
    // A widget the add-on did not create. The code expected for it differs from the E_FAIL left by
    // the call before, so a result that was not written would show.
    QWidget foreign;
    EXPECT_EQ(reverb->GetEditorExtensions(&foreign, &result), nullptr);
    EXPECT_EQ(result, E_UNEXPECTED);

    const auto compressor = addOnOf("vx9t_tollans_addon.dll");
    ASSERT_TRUE(compressor);
    // No editor frame takes this window, so the test owns it and deletes it.
    const std::unique_ptr<QWidget> window(compressor->CreateEditor(1, &result));
    ASSERT_TRUE(window);
    EXPECT_EQ(result, S_OK);
    EXPECT_EQ(compressor->SelectEditorItem(window.get(), 1), E_FAIL) << "There is no memory to bind it to";
}

TEST_F(EffectFamily, TheReverbsNumberTheirUnitsAgainInEachKind)
{
    // The three reverbs share one add-on with eight entries each: hall 1-8, room 9-16, plate
    // 17-24. Room on unit 1 is therefore entry 9, and plate on unit 8 is entry 24.
    load(kRoom, 1);
    load(kPlate, 8);
    QWidget* room = open(AddOnIds::kReverbAddOn, 9);
    QWidget* plate = open(AddOnIds::kReverbAddOn, 24);
    ASSERT_TRUE(room && plate);
    EXPECT_EQ(room->objectName(), "LUMERA ROOM");
    EXPECT_EQ(room->windowTitle(), "LUMERA Room [Unit 1] [Locked]");
    EXPECT_EQ(plate->windowTitle(), "LUMERA Plate [Unit 8] [Locked]");
    EXPECT_EQ(addOn(kRoom)->SelectEditorItem(room, 0), E_FAIL);
    // Three kinds of eight units make 24 entries, so 25 and 0 open nothing.
    EXPECT_EQ(open(AddOnIds::kReverbAddOn, 25), nullptr);
    EXPECT_EQ(open(AddOnIds::kReverbAddOn, 0), nullptr);
}

struct EffectWindow : EffectFamily, testing::WithParamInterface<EffectKind> {
    // Compares each control of the given class with the memory value at its own address. A window
    // with no control of that class passes, which lets one test ask every kind for both dials and
    // sliders.
    template <typename Control>
    void expectValuesOfUnit(QWidget* window, int unit)
    {
        for (const Control* control : window->findChildren<Control*>()) {
            EXPECT_EQ(control->channel, unit - 1) << qPrintable(control->objectName());
            EXPECT_EQ(control->value(), readValue(memory(), *control)) << qPrintable(control->objectName());
        }
    }
};

TEST_P(EffectWindow, IsLockedToItsUnitAndShowsItsValues)
{
    const EffectKind& kind = GetParam();
    waitUntilOnline();
    for (int unit : {1, 8}) {
        load(kind, unit);
        // Marked before the window opens, so the controls have to pick the values up while they
        // are being bound.
        mark(unit);
        QWidget* window = openEntry(kind, unit);
        ASSERT_TRUE(window) << "unit " << unit;
        const QString caption = QString("%1 [Unit %2] [Locked]").arg(kind.caption).arg(unit);
        EXPECT_EQ(window->windowTitle(), caption);
        expectValuesOfUnit<CDial>(window, unit);
        expectValuesOfUnit<CTextSlider>(window, unit);
        const auto meters = window->findChildren<CPixmapMeter*>();
        // One meter off its lowest picture is enough, since not every meter need have a signal at
        // the same moment.
        EXPECT_TRUE(waitUntil([&] {
            return std::ranges::any_of(meters, [](const CPixmapMeter* meter) { return meter->currentSubImage() > 0; });
        })) << "No meter moved";
    }
    // Selected anew, as the rack does with the unit as item: the binding follows, the caption stays.
    QWidget* window = activeEditor();
    ASSERT_EQ(addOn(kind)->SelectEditorItem(window, 3), S_OK);
    EXPECT_EQ(window->windowTitle(), QString("%1 [Unit 8] [Locked]").arg(kind.caption));
    // Item 3 is unit 3, so channel 2, although the caption still names unit 8.
    EXPECT_EQ(window->findChild<CSimpleNotifier*>()->channel, 2);
    EXPECT_EQ(addOn(kind)->SelectEditorItem(window, 0), E_FAIL);
    EXPECT_EQ(addOn(kind)->SelectEditorItem(nullptr, 1), E_FAIL);
}

INSTANTIATE_TEST_SUITE_P(Kinds, EffectWindow, testing::ValuesIn(kAllKinds));

TEST_F(EffectFamily, AWindowGoesWhenItsUnitStopsRunningItsEffect)
{
    // A QPointer turns null when its widget is deleted, so the waits below can watch a window go
    // without touching freed memory.
    QPointer<QWidget> room = openEffect(kRoom, 3);
    QPointer<QWidget> other = openEffect(kVorn70, 4);
    ASSERT_TRUE(room && other);
    QPointer<QMdiSubWindow> frame = frameOf(room);
    // Loading the hall on unit 3 displaces the room there, and both the room's editor and its
    // frame must go. Unit 4 is left alone, so its window has to survive.
    QPointer<QWidget> hall = openEffect(kHall, 3);
    EXPECT_TRUE(waitUntil([&] { return !room && !frame; }));
    ASSERT_TRUE(hall);
    settle();
    EXPECT_TRUE(hall && other);
    EXPECT_EQ(hall->windowTitle(), "LUMERA Hall [Unit 3] [Locked]");

    set("kEffect/kEffectUtility", 3, 0);
    EXPECT_TRUE(waitUntil([&] { return !other; })) << "A unit without its utility keeps its window";
}

TEST_F(EffectFamily, AMinimisedWindowIsCheckedWhenItIsShownAgain)
{
    load(kVorn70, 2);
    set("kEffect/kEffectUtility", 1, 0);
    // The entry is opened without loading the type again, so the cleared utility is what the new
    // window meets.
    QPointer<QWidget> closing = openEntry(kVorn70, 2);
    EXPECT_TRUE(waitUntil([&] { return !closing; })) << "A window opened on a unit without its utility stayed";

    QPointer<QWidget> window = openEffect(kVorn70s, 6);
    ASSERT_TRUE(window);
    // Minimised before the type changes, so the check is put off until the frame is shown again.
    frameOf(window)->showMinimized();
    load(kVorn70, 6);
    EXPECT_TRUE(window) << "A hidden window was closed";
    frameOf(window)->showNormal();
    EXPECT_TRUE(waitUntil([&] { return !window; })) << "A restored window kept another effect's unit";
}

TEST_F(EffectFamily, AShowBringsEachWindowBackOnItsUnit)
{
    openEffect(kVorn70, 2);
    openEffect(kVorn70s, 7);
    restore(layout());
    ASSERT_TRUE(shown("VORN70") && shown("VORN70S"));
    EXPECT_EQ(shown("VORN70")->windowTitle(), "Vorn70 [Unit 2] [Locked]");
    EXPECT_EQ(shown("VORN70S")->windowTitle(), "Vorn70s [Unit 7] [Locked]");

    // A damaged layout's unit is not believed.
    QVariant stored(99);
    // The private data is the unit counted from 0. Unit 2 is stored as 1, and 99 lies beyond the
    // last unit's 7, so the window must keep 1.
    dynamic_cast<IEditorExtensions*>(shown("VORN70"))->RestorePrivateData(&stored);
    QVariant saved;
    dynamic_cast<IEditorExtensions*>(shown("VORN70"))->SavePrivateData(&saved);
    EXPECT_EQ(saved, QVariant(1));
    settle();
    EXPECT_TRUE(shown("VORN70"));
}

} // namespace
