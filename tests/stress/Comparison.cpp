#include "tests/stress/Comparison.h"

#include "memapi/MemoryAccess.h"
#include "widgets/controls/CPopup.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QMovie>

namespace {

/// By their paths, which count among equal names: the order of children changes when one is raised.
using Controls = std::map<QString, QWidget*>;

bool isControl(QWidget& widget)
{
    return dynamic_cast<TMemProxy*>(&widget) || qobject_cast<QLabel*>(&widget) || qobject_cast<QLineEdit*>(&widget);
}

void collectShown(const QWidget& parent, const QString& parentPath, Controls& controls)
{
    QHash<QString, int> namesakes;
    for (QWidget* child : parent.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isHidden() || child->isWindow())
            continue;
        const QString name = child->objectName().isEmpty() ? child->metaObject()->className() : child->objectName();
        const QString path = parentPath + '/' + name + '#' + QString::number(namesakes[name]++);
        if (isControl(*child))
            controls[path] = child;
        collectShown(*child, path, controls);
    }
}

Controls shownControls(const QWidget& window)
{
    Controls controls;
    collectShown(window, {}, controls);
    return controls;
}

bool offersItsValue(const CPopup& popup)
{
    IMemAPI& memory = *popup.memAPI();
    const int value = readValue(memory, popup.address()) - minimumValue(memory, popup.address());
    for (int index = int(popup.labels().count(';')); index >= 0; --index) {
        if (popup.calculateValueFromIndex(index) == value)
            return true;
    }
    return false;
}

/// False for the few controls whose look depends on the past, by design.
bool followsFromMemory(const QWidget& fresh)
{
    // A DCA's safe lamp shows whichever of two parameters changed last.
    if (fresh.inherits("TBoundMeter") || fresh.objectName() == "RecallSafePixmap")
        return false;
    // A switch bound to no cell, such as a SET ALL, shows only how it was last pressed.
    if (const auto* proxy = dynamic_cast<const TMemProxy*>(&fresh);
        proxy && !proxy->isBound() && qobject_cast<const QAbstractButton*>(&fresh))
        return false;
    // A patch row's label is lit while the grid's cursor was last in its row.
    if (fresh.objectName() == "chDisplay" && fresh.parentWidget()->objectName().startsWith("baseFrame"))
        return false;
    // A mix's role and a popup keep their text when the cell takes a value for which they have none.
    const auto* popup = qobject_cast<const CPopup*>(&fresh);
    return popup ? !popup->isBound() || offersItsValue(*popup) : fresh.objectName() != "VariFix";
}

QString stateOf(QWidget& control)
{
    QString state = control.isEnabled() ? "enabled" : "disabled";
    if (const auto* proxy = dynamic_cast<TMemProxy*>(&control); proxy && proxy->isBound())
        state += QString(" at %1/%2/%3").arg(proxy->element).arg(proxy->parameter).arg(proxy->channel);
    for (const char* property : {"text", "value"}) {
        if (const QVariant value = control.property(property); value.isValid())
            state += QString(" %1 '%2'").arg(property, value.toString());
    }
    // Neither a popup nor a disabled button shows this state.
    if (control.property("checked").toBool() && control.isEnabled() && !qobject_cast<CPopup*>(&control))
        state += " on";
    return state;
}

QImage pictureOf(QWidget& control, QSize size)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::black);
    // A line edit may be scrolled to anywhere in its text.
    if (!picture.isNull() && !qobject_cast<QLineEdit*>(&control))
        control.render(&picture, {}, {}, {});
    return picture;
}

bool paintedAlike(QWidget& used, QWidget& fresh)
{
    // A movie's frame follows the clock, so only which movie plays is compared.
    if (const auto* movie = qobject_cast<const QLabel*>(&used); movie && movie->movie()) {
        const QMovie* twin = static_cast<const QLabel&>(fresh).movie();
        return twin && twin->fileName() == movie->movie()->fileName();
    }
    // A block of sends may come back from being folded one pixel higher than it was built.
    const QSize common = used.size().boundedTo(fresh.size());
    return pictureOf(used, common) == pictureOf(fresh, common);
}

} // namespace

QStringList controlsOffTheirCells(QWidget& window)
{
    QStringList faults;
    for (const auto& [path, control] : shownControls(window)) {
        const auto* proxy = dynamic_cast<TMemProxy*>(control);
        // A head amp's dial finds its cell through the input patch.
        const bool showsOwnCell =
            (control->inherits("CDial") || control->inherits("CFader")) && !control->inherits("C48VDial");
        if (!showsOwnCell || !proxy->isBound())
            continue;
        if (const int held = readValue(*proxy->memAPI(), proxy->address()); control->property("value") != held)
            faults << QString("%1 is %2, but its cell holds %3").arg(path, stateOf(*control)).arg(held);
    }
    return faults;
}

QStringList differences(QWidget& used, QWidget& fresh)
{
    QStringList faults;
    Controls twins = shownControls(fresh);
    for (const auto& [path, control] : shownControls(used)) {
        const auto twin = twins.extract(path);
        if (!twin)
            faults << path + " should be hidden";
        else if (!followsFromMemory(*twin.mapped()))
            continue;
        else if (const QString state = stateOf(*control), due = stateOf(*twin.mapped()); state != due)
            faults << QString("%1 is %2, not %3").arg(path, state, due);
        else if (!paintedAlike(*control, *twin.mapped()))
            faults << path + " is painted wrongly";
    }
    for (const auto& [path, twin] : twins)
        faults << path + " should be shown";
    return faults;
}
