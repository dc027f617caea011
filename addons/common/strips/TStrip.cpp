/*
 * Holds the rows of one strip on an outline and stacks the unfolded ones without gaps. fold()
 * places the rows from the top and then fits strip and outline to the sum of their heights.
 * setLabel() must come before setLayerNumber(), which writes into that label.
 */
#include "addons/common/strips/TStrip.h"

#include "utilities/Theme.h"
#include "utilities/Widgets.h"
#include "widgets/controls/CCompositeAux.h"
#include "widgets/controls/CHotspotLabel.h"

namespace {

constexpr int kValueFontSize = 9;

} // namespace

TStrip::TStrip(QWidget* parent, const char* name, const char* outlineName, QSize size)
    : QWidget(parent), m_outline(new TStripRow(this, outlineName, size))
{
    setObjectName(name);
    setFont(Theme::font(kValueFontSize));
    // The console's face, which the host shows as the narrow one at this size.
    NS_Utilities::setFontFamily(*this, Theme::kDotFont1);
    setFixedSize(size);
}

void TStrip::setLabel(CHotspotLabel* label, const QString& format)
{
    m_label = label;
    m_labelFormat = format;
}

void TStrip::setLayerNumber(int number)
{
    m_label->setText(m_labelFormat.arg(number));
}

void TStrip::fold(unsigned mask)
{
    const QList<QWidget*>& rows = m_layerData.getLayers();
    int y = 0;
    for (qsizetype index = 0; index < rows.size(); ++index) {
        QWidget* row = rows[index];
        const bool collapsible = m_layerData.getCollapsibleMask() >> index & 1;
        auto* sends = qobject_cast<CCompositeAux*>(row);
        if (!sends || !sends->hasLayering()) {
            // Bit 0 always belongs to the next collapsible row, as the mask moves on only after
            // such a row. With one fixed and two collapsible rows, binary 10 hides the second row
            // and shows the third.
            row->setHidden(collapsible && !(mask & 1));
            row->move(0, y);
            // isHidden() tells the row's own state, whereas isVisible() would be false for every
            // row until the window is shown.
            y += row->isHidden() ? 0 : row->height();
        } else if (rows.indexOf(row) == index) {
            // The block is listed once for each of its layers, and folds them all itself.
            sends->setLayerCollapsed(uint8_t(mask));
            sends->setLayerMoved(y);
            y += sends->height();
        }
        if (collapsible)
            mask >>= 1;
    }
    setFixedHeight(y);
    m_outline->resize(size());
}
