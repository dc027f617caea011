#pragma once

#include "memapi/IMemAPIxtnd.h"
#include "tests/support/EditorTest.h"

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

inline const QUuid kReverbId{"{967E18FB-4872-4886-B446-9C726046DEF0}"};

inline const EffectKind kHall{45, "LUMERA HALL", "LUMERA Hall", kReverbId};
inline const EffectKind kRoom{46, "LUMERA ROOM", "LUMERA Room", kReverbId, 9};
inline const EffectKind kPlate{47, "LUMERA PLATE", "LUMERA Plate", kReverbId, 17};
inline const EffectKind kVorn80{48, "VORN80", "Vorn80", QUuid("{D1EC11EA-5481-48AE-8009-328559DDFE8F}")};
inline const EffectKind kVorn80s{49, "VORN80S", "Vorn80s", QUuid("{9C0FCA0D-EC09-4C86-9787-D5BDF941D26F}")};
inline const EffectKind kVorn70{50, "VORN70", "Vorn70", QUuid("{A040C228-39E2-4DD5-A6DD-B578AEA2D73B}")};
inline const EffectKind kVorn70s{51, "VORN70S", "Vorn70s", QUuid("{B69B8F74-7784-47C6-9E27-27156E0D2B32}")};
inline const EffectKind kEqualiser{52, "EQUALIZER774", "Equalizer774", QUuid("{29DCF356-017E-45F9-842A-BE411520BD68}")};
inline const EffectKind kTapeDeck{53, "TAVREL", "Tavrel", QUuid("{FDD285FC-BE8E-41D6-8F59-DE259561EB2D}")};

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
    }

    static QMdiSubWindow* frameOf(const QWidget* editor)
    {
        return qobject_cast<QMdiSubWindow*>(editor->parentWidget());
    }

private:
    static QString name(int number) { return QStringLiteral("kEffect/kEffectParam%1").arg(number); }
};
