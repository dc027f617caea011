#pragma once

#include "addons/common/AddOnIds.h"
#include "memapi/IMemAPIxtnd.h"
#include "tests/support/EditorTest.h"
#include "widgets/controls/COnOffButton.h"

#include <QMdiSubWindow>
#include <QTest>

/// An effect type and the window that edits it.
struct EffectKind {
    int code;
    const char* objectName;
    const char* caption;
    QUuid addOn;
    /// Of the add-on's entries, those of the first unit.
    int firstEntry = 1;
};

inline const EffectKind kHall{45, "LUMERA HALL", "LUMERA Hall", AddOnIds::kReverbAddOn};
inline const EffectKind kRoom{46, "LUMERA ROOM", "LUMERA Room", AddOnIds::kReverbAddOn, 9};
inline const EffectKind kPlate{47, "LUMERA PLATE", "LUMERA Plate", AddOnIds::kReverbAddOn, 17};
inline const EffectKind kVorn80{48, "VORN80", "Vorn80", AddOnIds::kMarvocAddOn};
inline const EffectKind kVorn80s{49, "VORN80S", "Vorn80s", AddOnIds::kMarvocSingleAddOn};
inline const EffectKind kVorn70{50, "VORN70", "Vorn70", AddOnIds::kTollanAddOn};
inline const EffectKind kVorn70s{51, "VORN70S", "Vorn70s", AddOnIds::kTollansAddOn};
inline const EffectKind kEqualiser{52, "EQUALIZER774", "Equalizer774", AddOnIds::kQL774AddOn};
inline const EffectKind kTapeDeck{53, "TAVREL", "Tavrel", AddOnIds::kTavrelAddOn};

inline void PrintTo(const EffectKind& kind, std::ostream* out)
{
    *out << kind.objectName;
}

/// The whole program with its effect add-ons. Windows are opened as the rack opens them: the unit is given the type,
/// and the console names the entry.
class EffectTest : public EditorTest {
protected:
    void SetUp() override { start(); }

    IMemAPIxtnd& effects() { return *dynamic_cast<IMemAPIxtnd*>(&memory()); }
    IGenericEditorPluginInterface* addOn(const EffectKind& kind);

    /// Unit 1-8 is given the type first.
    void load(const EffectKind& kind, int unit);
    /// The entry that the console names for the unit's type, opened, or null.
    QWidget* openEntry(const EffectKind& kind, int unit);
    QWidget* openEffect(const EffectKind& kind, int unit)
    {
        load(kind, unit);
        return openEntry(kind, unit);
    }

    template <typename Child>
    Child* child(QWidget* window, const char* name)
    {
        auto* found = window ? window->findChild<Child*>(name) : nullptr;
        EXPECT_TRUE(found) << "No " << name;
        return found;
    }

    /// Effect parameter n of unit 1-8.
    int parameter(int number, int unit) { return get(qPrintable(name(number)), unit - 1); }
    void setParameter(int number, int unit, int value) { set(qPrintable(name(number)), unit - 1, value); }

    void click(QWidget* widget)
    {
        ASSERT_TRUE(widget);
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
        settle();
        // A switch takes no new press for a moment after a release.
        if (const auto* button = qobject_cast<COnOffButton*>(widget)) {
            EXPECT_TRUE(waitUntil([button] { return !button->isClicked(); }));
        }
    }

    static QMdiSubWindow* frameOf(const QWidget* editor)
    {
        return qobject_cast<QMdiSubWindow*>(editor->parentWidget());
    }

private:
    static QString name(int number) { return QStringLiteral("kEffect/kEffectParam%1").arg(number); }
};
