/*
 * Holds the background image; a new one changes both the size hint and the face, so layout and
 * painting are told.
 */
#include "widgets/graphs/TPictureGraph.h"

namespace {

constexpr QSize kSizeWithoutImage(40, 30);

} // namespace

QSize TPictureGraph::sizeHint() const
{
    return m_background.isNull() ? kSizeWithoutImage : m_background.size();
}

void TPictureGraph::setPixmap(const QPixmap& background)
{
    m_background = background;
    updateGeometry();
    updateErasePixmap();
}
