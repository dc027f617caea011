#include "tests/meters/MeterWindowFixture.h"

#include "widgets/controls/CLabelDisplay.h"
#include "widgets/controls/CTKTabWidget.h"
#include "widgets/graphs/CMeter.h"

#include <QFrame>

QWidget& MeterWindowFixture::choosePage(int tab)
{
    QWidget* meters = choose(kItems[tab]);
    settle();
    EXPECT_TRUE(meters && meters->objectName() == "Meter");
    return *meters;
}

CTKTabWidget& MeterWindowFixture::tabs(QWidget& meters)
{
    return *meters.findChild<CTKTabWidget*>("TabWidget");
}

QList<QWidget*> MeterWindowFixture::editorsOn(QWidget& meters, int tab)
{
    const auto* page = meters.findChild<QWidget*>(QString("page%1").arg(tab));
    return page ? page->findChildren<QWidget*>(kPageNames[tab], Qt::FindDirectChildrenOnly) : QList<QWidget*>();
}

QWidget& MeterWindowFixture::editorOn(QWidget& meters, int tab)
{
    const QList editors = editorsOn(meters, tab);
    EXPECT_EQ(editors.size(), 1) << "on tab " << tab;
    return *editors.value(0, &meters);
}

QList<QFrame*> MeterWindowFixture::columns(QWidget& page)
{
    QList<QFrame*> frames;
    for (QFrame* frame : page.findChildren<QFrame*>())
        if (frame->findChild<CMeter*>(QString(), Qt::FindDirectChildrenOnly))
            frames << frame;
    return frames;
}

CMeter& MeterWindowFixture::level(QFrame& column)
{
    return *column.findChildren<CMeter*>().front();
}

CMeter* MeterWindowFixture::clip(QFrame& column)
{
    return column.findChildren<CMeter*>().value(1);
}

CLabelDisplay& MeterWindowFixture::label(QFrame& column)
{
    return *column.findChild<CLabelDisplay*>();
}

bool MeterWindowFixture::isLit(CMeter& meter)
{
    return meter.grab().toImage() != meter.meterBgndImage().toImage().convertToFormat(meter.grab().toImage().format());
}
