/*
 * Draws the application in dark colours on top of Fusion, taking over only title bars, window
 * frames, scroll bars, plain menu separators and a set of standard icons. install() sets the style
 * first, then the palette taken from it, then the fonts. After that Qt calls the overrides, which
 * handle their own elements and hand the rest to QProxyStyle. The sizes reported by pixelMetric()
 * are also the ones that the frame is painted with, so both have to change together. Icons are
 * kept after their first use.
 */
#include "host/DarkStyle.h"

#include "utilities/Theme.h"

#include <QApplication>
#include <QFileDialog>
#include <QHeaderView>
#include <QMessageBox>
#include <QPainter>

namespace {

constexpr int kReadingFontSize = 14;
constexpr int kTitleFontSize = 13;
constexpr int kTitleBarHeight = 24;
constexpr int kFrameWidth = 4;
constexpr int kScrollBarExtent = 12;
constexpr int kMessageIconSize = 32;
constexpr int kMessageGlyphSize = 22;
constexpr int kSmallIconSize = 16;
constexpr qreal kMoreArrowsApart = 5;
constexpr QSize kFileDialogSize{760, 460};
constexpr QSize kAccentSize{3, 12};
constexpr qreal kGlyphSize = 8;
constexpr qreal kCornerRadius = 3;
constexpr QColor kDisabledText{0x66, 0x6e, 0x7c};

/// The typefaces that the windows ask for by name.
constexpr const char* kSubstitutedFamilies[] = {Theme::kBigFont, Theme::kDotFont1, Theme::kDotFont3, "Arial"};

// Applied to all colour groups at once; standardPalette() then replaces the text colours of the
// disabled group.
constexpr std::pair<QPalette::ColorRole, QColor> kColours[] = {
    {QPalette::Window, Theme::kPanel},     {QPalette::WindowText, Theme::kText},
    {QPalette::Base, Theme::kWell},        {QPalette::AlternateBase, Theme::kGround},
    {QPalette::Text, Theme::kText},        {QPalette::PlaceholderText, Theme::kDim},
    {QPalette::Button, Theme::kRaised},    {QPalette::ButtonText, Theme::kText},
    {QPalette::Highlight, Theme::kBlue},   {QPalette::HighlightedText, Theme::kWell},
    {QPalette::ToolTipBase, Theme::kWell}, {QPalette::ToolTipText, Theme::kText},
    {QPalette::Light, Theme::kLine},       {QPalette::Midlight, Theme::kRaised},
    {QPalette::Mid, Theme::kLine},         {QPalette::Dark, Theme::kGround},
    {QPalette::Shadow, Theme::kWell},      {QPalette::BrightText, Theme::kRed},
    {QPalette::Link, Theme::kBlue},
};

// Used for the title bar and for the border below it, so that the two look like one piece.
QColor frameColour(const QStyleOption& option)
{
    return option.state & QStyle::State_Active ? Theme::kLine : Theme::kRaised;
}

void drawButtonGlyph(QPainter& painter, QStyle::SubControl button, const QRect& room)
{
    // For a room 16 pixels wide that starts at 0, center() is 7 and the box runs from 3.5 to 11.5.
    // Coordinates on the half put a line one pixel wide on whole pixels, which keeps it sharp
    // under antialiasing.
    const QRectF box(room.center() + QPointF(0.5 - kGlyphSize / 2, 0.5 - kGlyphSize / 2),
                     QSizeF(kGlyphSize, kGlyphSize));
    if (button == QStyle::SC_TitleBarCloseButton) {
        painter.drawLine(box.topLeft(), box.bottomRight());
        painter.drawLine(box.bottomLeft(), box.topRight());
    } else if (button == QStyle::SC_TitleBarMinButton) {
        painter.drawLine(box.bottomLeft(), box.bottomRight());
    } else if (button == QStyle::SC_TitleBarMaxButton) {
        painter.drawRect(box);
    } else {
        // Two overlapping windows. In the 8 by 8 box the front one spans (0,2) to (6,8), and of
        // the one behind only the top and right edges that stick out are drawn, from (2,0) over
        // (8,0) to (8,6).
        const QPointF behind[] = {box.topLeft() + QPointF(2, 0), box.topRight(), box.bottomRight() - QPointF(0, 2)};
        painter.drawPolyline(behind, std::size(behind));
        painter.drawRect(box.adjusted(0, 2, -2, 0));
    }
}

/// A small triangle pointing along `direction`, drawn here: the base style caches its arrows under every palette it
/// meets, and so keeps a picture for each window that ever showed a scroll bar.
void drawArrow(QPainter& painter, const QRect& room, QPointF direction, const QColor& colour)
{
    constexpr qreal kArrowHalf = 2.5;
    const QPointF centre = QRectF(room).center();
    const QPointF across(-direction.y(), direction.x());
    // Pointing down, with direction (0,1), the tip lies 2.5 below the centre and the base, 5 wide,
    // 2.5 above it.
    const QPointF corners[] = {centre + direction * kArrowHalf, centre - (direction - across) * kArrowHalf,
                               centre - (direction + across) * kArrowHalf};
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPolygon(corners, std::size(corners));
}

/// A picture drawn at the screen's scale by `draw`, which is given a painter and the square to fill.
template <typename Draw>
QIcon drawnIcon(int size, Draw draw)
{
    // At a ratio of 2 an icon of size 16 gets 32 by 32 real pixels. The ratio is set on the
    // picture before the painter starts, so `draw` still works in a square of 16.
    const qreal scale = qApp->devicePixelRatio();
    QPixmap picture(QSize(size, size) * scale);
    picture.setDevicePixelRatio(scale);
    // A new pixmap has undefined contents, so it must be cleared before anything is drawn over it.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter, QRect(0, 0, size, size));
    // The painter has to let go of the picture before it is copied into the icon.
    painter.end();
    return picture;
}

QIcon messageIcon(const QString& glyph, const QColor& colour)
{
    return drawnIcon(kMessageIconSize, [&](QPainter& painter, const QRect& disc) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawEllipse(disc);
        painter.setPen(Theme::kWell);
        painter.setFont(Theme::font(kMessageGlyphSize, QFont::Bold));
        painter.drawText(disc, Qt::AlignCenter, glyph);
    });
}

/// A window's mark, as its title bar shows it.
QIcon windowMark()
{
    return drawnIcon(kSmallIconSize, [](QPainter& painter, const QRect& room) {
        // Moves the bar's centre onto the room's: (1,5) to (7,7) in a room of 16, so the bar
        // covers columns 6 to 8 and rows 2 to 13.
        painter.fillRect(QRect(QPoint(), kAccentSize).translated(room.center() - QRect(QPoint(), kAccentSize).center()),
                         Theme::kBlue);
    });
}

/// The glyph of a title bar's button, for the window's menu.
QIcon buttonIcon(QStyle::SubControl button)
{
    return drawnIcon(kSmallIconSize, [button](QPainter& painter, const QRect& room) {
        painter.setPen(Theme::kText);
        drawButtonGlyph(painter, button, room);
    });
}

/// Two arrows along `direction`, for the button that shows what a bar has no room for.
QIcon moreIcon(QPointF direction)
{
    return drawnIcon(kSmallIconSize, [direction](QPainter& painter, const QRect& room) {
        // The arrows are shifted by -2.5 and 2.5 along the direction, and toPoint() rounds that to
        // whole pixels.
        for (const qreal shift : {-kMoreArrowsApart / 2, kMoreArrowsApart / 2})
            drawArrow(painter, room.translated((direction * shift).toPoint()), direction, Theme::kText);
    });
}

/// The icons that the base style would read from image files: the first file read makes Qt load every image plug-in
/// of the system, with its libraries.
QIcon drawnStandardIcon(QStyle::StandardPixmap icon, bool rightToLeft)
{
    switch (icon) {
    case QStyle::SP_MessageBoxInformation:
        return messageIcon("i", Theme::kBlue);
    case QStyle::SP_MessageBoxQuestion:
        return messageIcon("?", Theme::kBlue);
    case QStyle::SP_MessageBoxWarning:
        return messageIcon("!", Theme::kAmber);
    case QStyle::SP_MessageBoxCritical:
        return messageIcon("!", Theme::kRed);
    case QStyle::SP_TitleBarMenuButton:
        return windowMark();
    case QStyle::SP_TitleBarMinButton:
        return buttonIcon(QStyle::SC_TitleBarMinButton);
    case QStyle::SP_TitleBarMaxButton:
        return buttonIcon(QStyle::SC_TitleBarMaxButton);
    case QStyle::SP_TitleBarNormalButton:
        return buttonIcon(QStyle::SC_TitleBarNormalButton);
    case QStyle::SP_TitleBarCloseButton:
        return buttonIcon(QStyle::SC_TitleBarCloseButton);
    case QStyle::SP_ToolBarHorizontalExtensionButton:
        // Of the icons drawn here, the only one that depends on the reading direction.
        return moreIcon(rightToLeft ? QPointF(-1, 0) : QPointF(1, 0));
    case QStyle::SP_ToolBarVerticalExtensionButton:
        return moreIcon(QPointF(0, 1));
    default:
        // A null icon tells standardIcon() to ask the base style instead.
        return {};
    }
}

/// The dialog has measured itself and its columns with the controls' small font.
void makeRoomForReading(QFileDialog& dialog)
{
    dialog.resize(kFileDialogSize);
    if (auto* columns = dialog.findChild<QHeaderView*>()) {
        // A stretched last column would compete with the first for the spare width.
        columns->setStretchLastSection(false);
        // This overload sets every column, so the exception for column 0 must come after it.
        columns->setSectionResizeMode(QHeaderView::ResizeToContents);
        columns->setSectionResizeMode(0, QHeaderView::Stretch);
    }
}

} // namespace

void DarkStyle::install()
{
    // The application takes ownership of the style.
    QApplication::setStyle(new DarkStyle);
    // Comes from the style just set, and so holds the colours of kColours.
    QPalette palette = QApplication::style()->standardPalette();
    QApplication::setPalette(palette);
    // Menus stand out from the workspace that they open over.
    palette.setColor(QPalette::Base, Theme::kRaised);
    // Goes to menus alone. The application's palette was set before the change and keeps kWell as
    // its base.
    QApplication::setPalette(palette, "QMenu");
    // The editors' own, which each widget of a new window then takes as it is made.
    QFont font(QString::fromLatin1(Theme::kFontFamily));
    font.setPointSize(Theme::kEditorPointSize);
    QApplication::setFont(font);
    QApplication::setFont(Theme::font(kReadingFontSize), "QMenuBar");
    QApplication::setFont(Theme::font(kReadingFontSize), "QMenu");
    QApplication::setFont(Theme::font(kTitleFontSize, QFont::Bold), "QMdiSubWindowTitleBar");
    for (const char* family : kSubstitutedFamilies)
        QFont::insertSubstitution(family, Theme::kFontFamily);
}

QPalette DarkStyle::standardPalette() const
{
    QPalette palette;
    for (const auto& [role, colour] : kColours)
        palette.setColor(role, colour);
    // Must follow the loop above, which writes the disabled group as well.
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, kDisabledText);
    return palette;
}

void DarkStyle::polish(QWidget* widget)
{
    QProxyStyle::polish(widget);
    // Both are there to be read, and would otherwise take the application font that is meant for
    // the editors.
    if (qobject_cast<QMessageBox*>(widget) || qobject_cast<QFileDialog*>(widget))
        widget->setFont(Theme::font(kReadingFontSize));
    // Installing the same filter again replaces the earlier one, so a second polish does not make
    // it run twice.
    if (qobject_cast<QFileDialog*>(widget))
        widget->installEventFilter(this);
}

bool DarkStyle::eventFilter(QObject* watched, QEvent* event)
{
    // Not in polish(), after which the dialog still restores its last layout.
    if (event->type() == QEvent::Show && !event->spontaneous()) {
        // Show events sent by the window system, as when a minimised dialog comes back, do not get
        // this far, so a size that the user has chosen survives them.
        if (auto* dialog = qobject_cast<QFileDialog*>(watched))
            makeRoomForReading(*dialog);
    }
    return QProxyStyle::eventFilter(watched, event);
}

QIcon DarkStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const
{
    // The base style looks at nothing else: not at the widget, nor at the rest of the option.
    const bool rightToLeft = option ? option->direction == Qt::RightToLeft : QGuiApplication::isRightToLeft();
    // The first request inserts a null icon, which the steps below fill in place: first with a
    // drawn one, then with the base style's. If both are null, the next request tries again.
    QIcon& known = m_standardIcons[{icon, rightToLeft}];
    if (known.isNull())
        known = drawnStandardIcon(icon, rightToLeft);
    if (known.isNull())
        known = QProxyStyle::standardIcon(icon, option, widget);
    return known;
}

int DarkStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    switch (metric) {
    // The base style lays out title bars and scroll bars by these values, and subControlRect()
    // returns the places that the drawing below uses.
    case PM_TitleBarHeight:
        return kTitleBarHeight;
    case PM_MdiSubWindowFrameWidth:
        return kFrameWidth;
    case PM_MessageBoxIconSize:
        return kMessageIconSize;
    case PM_ScrollBarExtent:
        return kScrollBarExtent;
    default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

int DarkStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                         QStyleHintReturn* result) const
{
    // Etched text and the frames' rounded mask are made for light colours, the buttons' icons for another look.
    if (hint == SH_EtchDisabledText || hint == SH_WindowFrame_Mask || hint == SH_DialogButtonBox_ButtonsHaveIcons)
        return false;
    return QProxyStyle::styleHint(hint, option, widget, result);
}

void DarkStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                              const QWidget* widget) const
{
    if (element != PE_FrameWindow)
        return QProxyStyle::drawPrimitive(element, option, painter, widget);
    // For a frame of 200 by 100 the inside is 192 by 72 at (4,24). Taking it from the area below
    // the title bar leaves strips 4 wide at the left, right and bottom. The title bar is left out
    // because drawTitleBar() paints it.
    const QRect inside = option->rect.marginsRemoved({kFrameWidth, kTitleBarHeight, kFrameWidth, kFrameWidth});
    for (const QRect& border : QRegion(option->rect.adjusted(0, kTitleBarHeight, 0, 0)) - inside)
        painter->fillRect(border, frameColour(*option));
    painter->setPen(Theme::kWell);
    // drawRect() with a pen one pixel wide reaches one pixel past the rectangle's right and
    // bottom, hence the -1.
    painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
}

void DarkStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                            const QWidget* widget) const
{
    // Null for any option that is not a menu item's. A separator with text is a section heading
    // and stays with the base style.
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (element == CE_MenuItem && item && item->menuItemType == QStyleOptionMenuItem::Separator && item->text.isEmpty())
        painter->fillRect(QRect(item->rect.left(), item->rect.center().y(), item->rect.width(), 1), Theme::kGround);
    else
        QProxyStyle::drawControl(element, option, painter, widget);
}

void DarkStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                   const QWidget* widget) const
{
    // Both drawing methods leave pen, brush and antialiasing changed, which must not leak into
    // what the caller paints next.
    painter->save();
    if (const auto* bar = qstyleoption_cast<const QStyleOptionTitleBar*>(option); bar && control == CC_TitleBar)
        drawTitleBar(*bar, *painter, widget);
    else if (control == CC_ScrollBar)
        drawScrollBar(*option, *painter, widget);
    else
        QProxyStyle::drawComplexControl(control, option, painter, widget);
    painter->restore();
}

void DarkStyle::drawTitleBar(const QStyleOptionTitleBar& bar, QPainter& painter, const QWidget* widget) const
{
    const auto rectOf = [&](SubControl part) { return subControlRect(CC_TitleBar, &bar, part, widget); };
    const bool active = bar.state & State_Active;
    painter.fillRect(bar.rect, frameColour(bar));
    painter.setPen(Theme::kWell);
    // Only the right edge is pulled in. The bottom line of a bar 24 high falls on row 24, just
    // below the bar.
    painter.drawRect(bar.rect.adjusted(0, 0, -1, 0));
    // The same mark as in windowMark(), centred in the place of the system menu and greyed while
    // the window is inactive.
    painter.fillRect(alignedRect(bar.direction, Qt::AlignCenter, kAccentSize, rectOf(SC_TitleBarSysMenu)),
                     active ? Theme::kBlue : kDisabledText);
    painter.setPen(active ? Theme::kText : Theme::kDim);
    painter.drawText(rectOf(SC_TitleBarLabel), Qt::AlignLeft | Qt::AlignVCenter, bar.text);

    painter.setRenderHint(QPainter::Antialiasing);
    for (const SubControl button :
         {SC_TitleBarMinButton, SC_TitleBarNormalButton, SC_TitleBarMaxButton, SC_TitleBarCloseButton}) {
        const QRect room = rectOf(button);
        // A button that has no place in this bar is skipped.
        if (!room.isValid())
            continue;
        // activeSubControls says which part is meant, the state whether the mouse is over it or
        // holds it down. Only both together mark this button.
        const bool pointedAt = bar.activeSubControls & button && bar.state & (State_MouseOver | State_Sunken);
        if (pointedAt)
            painter.fillRect(room, button == SC_TitleBarCloseButton ? Theme::kRed : Theme::kPanel);
        // A button under the mouse gets the bright glyph even in an inactive window, as it stands
        // on a filled background.
        painter.setPen(active || pointedAt ? Theme::kText : Theme::kDim);
        drawButtonGlyph(painter, button, room);
    }
}

void DarkStyle::drawScrollBar(const QStyleOptionComplex& bar, QPainter& painter, const QWidget* widget) const
{
    const auto rectOf = [&](SubControl part) { return subControlRect(CC_ScrollBar, &bar, part, widget); };
    const bool pointedAt = bar.activeSubControls & SC_ScrollBarSlider && bar.state & (State_MouseOver | State_Sunken);
    painter.fillRect(bar.rect, Theme::kWell);

    const bool across = bar.state & State_Horizontal;
    // The way in which the bar's value grows; the arrow at the start points against it.
    const QPointF forward = across ? QPointF(1, 0) : QPointF(0, 1);
    const QColor arrow = bar.state & State_Enabled ? Theme::kDim : kDisabledText;
    painter.setRenderHint(QPainter::Antialiasing);
    drawArrow(painter, rectOf(SC_ScrollBarSubLine), -forward, arrow);
    drawArrow(painter, rectOf(SC_ScrollBarAddLine), forward, arrow);
    // The pen is still off from drawArrow(), so the slider has no outline; drawing it before the
    // arrows would give it one.
    painter.setBrush(pointedAt ? Theme::kDim : kDisabledText);
    // Leaves two pixels of the groove on each side: in a bar 12 wide the slider appears 8 wide.
    painter.drawRoundedRect(rectOf(SC_ScrollBarSlider).adjusted(2, 2, -2, -2), kCornerRadius, kCornerRadius);
}
