/*
 * Draws the window's background picture and, over it, the captions handed in through setCaptions.
 * That call checks each caption against its room and then asks for a repaint; paintEvent sets the
 * text with the same font and the same turned size, so the check and the drawing agree.
 */
#include "addons/vx9t_recallsafe_addon/RecallSafeBackground.h"

#include "addons/vx9t_recallsafe_addon/RecallSafeTables.h"
#include "utilities/Images.h"
#include "utilities/Theme.h"

#include <QPainter>

namespace {

constexpr char kPicture[] = "vx9t_recl_bak_win_image.png";
/// The smallest that still reads.
constexpr int kCaptionFont = 10;

QFont fontOf(const RecallSafeBackground::Caption& caption)
{
    return Theme::font(kCaptionFont, caption.bold ? QFont::Bold : QFont::Normal);
}

/// The room as the text runs: turned for a vertical caption.
QSize runningSize(const RecallSafeBackground::Caption& caption)
{
    return caption.vertical ? caption.room.size().transposed() : caption.room.size();
}

} // namespace

RecallSafeBackground::RecallSafeBackground(QWidget* parent)
    : QFrame(parent), m_picture(NS_Utilities::loadPixmap(kPicture))
{
    setObjectName("background");
    setFixedSize(RecallSafeTables::kBackground);
    NS_Utilities::checkImageSize(*this, kPicture);
}

void RecallSafeBackground::setCaptions(std::vector<Caption> captions)
{
    m_captions = std::move(captions);
    for (const Caption& caption : m_captions) {
        const QFontMetrics metrics(fontOf(caption));
        const QSize room = runningSize(caption);
        // A misfit is only logged; the caption is kept and drawn all the same. The height is
        // judged by the capitals, not by the full line height, so tight rooms pass.
        if (metrics.horizontalAdvance(caption.text) > room.width() || metrics.capHeight() > room.height() ||
            !rect().contains(caption.room))
            qWarning("The caption \"%s\" does not fit its room", qPrintable(caption.text));
    }
    update();
}

void RecallSafeBackground::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_picture);
    for (const Caption& caption : m_captions) {
        painter.save();
        painter.setFont(fontOf(caption));
        painter.setPen(caption.colour);
        const QRect room({}, runningSize(caption));
        if (caption.vertical) {
            // QRect's bottom lies one pixel inside, hence the added 1. For a room at y 10 that is
            // 60 high, the text starts at y 70 and runs up to 10.
            painter.translate(caption.room.bottomLeft() + QPoint(0, 1));
            painter.rotate(-90);
        } else {
            painter.translate(caption.room.topLeft());
        }
        painter.drawText(room, caption.vertical ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter, caption.text);
        painter.restore();
    }
}
