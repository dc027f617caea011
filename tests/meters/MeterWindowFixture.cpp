/*
 * Finds the parts of the meter window for the tests: a menu choice opens the window on a tab, the
 * tab leads to its editor, and the editor to its columns with their meters and label.
 */
#include "tests/meters/MeterWindowFixture.h"

#include "widgets/controls/CLabelDisplay.h"
#include "widgets/controls/CTKTabWidget.h"
#include "widgets/graphs/CMeter.h"

#include <QFrame>

#include <cstring>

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
    // Falls back to the window itself, so that a missing editor is reported by the check above and
    // does not end in a null reference.
    return *editors.value(0, &meters);
}

QList<QFrame*> MeterWindowFixture::columns(QWidget& page)
{
    QList<QFrame*> frames;
    // A column is recognised by a meter directly inside it, which leaves out frames that merely
    // enclose columns. The position in this list is the column number tests use.
    for (QFrame* frame : page.findChildren<QFrame*>())
        if (frame->findChild<CMeter*>(QString(), Qt::FindDirectChildrenOnly))
            frames << frame;
    return frames;
}

CMeter& MeterWindowFixture::level(QFrame& column)
{
    // Needs a frame from columns(), which has at least one meter; the level is the first.
    return *column.findChildren<CMeter*>().front();
}

CMeter* MeterWindowFixture::clip(QFrame& column)
{
    // Null when the column has only its level meter.
    return column.findChildren<CMeter*>().value(1);
}

CLabelDisplay& MeterWindowFixture::label(QFrame& column)
{
    return *column.findChild<CLabelDisplay*>();
}

// Counts the rows that differ from the unlit picture; 0 means a dark meter.
int MeterWindowFixture::litRows(CMeter& meter)
{
    const QImage shown = meter.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage unlit = meter.meterBgndImage().toImage().convertToFormat(QImage::Format_RGB32);
    int rows = 0;
    for (int y = 0; y < shown.height(); ++y)
        rows += std::memcmp(shown.constScanLine(y), unlit.constScanLine(y), shown.bytesPerLine()) != 0;
    return rows;
}
