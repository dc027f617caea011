/*
 * Exercises the utility classes through their public calls and checks exact results: bytes,
 * pixels, positions, signals and answers. The image tests build tiny pixmaps whose colours can be
 * worked out by hand, and the editor test types real key events into the box that the editor lays
 * over its owner. The dialog tests arrange the answer first and open the dialog afterwards,
 * because the call that opens it returns only once the dialog is closed.
 */
#include "tests/support/Dialogs.h"
#include "tests/support/Waiting.h"
#include "utilities/CGridLayout.h"
#include "utilities/CNumEdit.h"
#include "utilities/CircularBuffer.h"
#include "utilities/Files.h"
#include "utilities/Images.h"
#include "utilities/Questions.h"
#include "utilities/TModalDialogObserver.h"
#include "utilities/ValueText.h"
#include "utilities/Widgets.h"

#include <QDir>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace NS_Utilities;

namespace {

// At 4 x 4 pixels a picture can be compared whole, and it is small enough that a grid of five rows
// leaves no pixel for a cell.
QPixmap filled(QColor colour)
{
    QPixmap pixmap(4, 4);
    pixmap.fill(colour);
    return pixmap;
}

TEST(CircularBuffer, WrapsAndMovesOnlyWhatFits)
{
    // The values count up from 1, so a byte read back tells which place of the source it came
    // from.
    const uint8_t bytes[] = {1, 2, 3, 4, 5, 6, 7};
    CircularBuffer ring(8);
    EXPECT_EQ(ring.write(bytes, 6), 6);
    // A null destination moves the tail to 4 without copying, which leaves 2 bytes held.
    EXPECT_EQ(ring.read(nullptr, 4), 4);
    // Room is 8 - 2 = 6, so the seventh byte is refused. Two bytes go to places 6 and 7 and four
    // to places 0 to 3, which brings the head to 4.
    EXPECT_EQ(ring.write(bytes, 7), 6);
    EXPECT_EQ(ring.head(), 4);
    // All 8 bytes are held, but from the tail at 4 only 4 of them lie before the end of the
    // storage. Asking for 5 would cross it.
    EXPECT_EQ(ring.contiguous(5), nullptr);
    EXPECT_EQ(*ring.contiguous(4), 5);

    // One place more than the ring holds: its last 0 shows that the read stops at 8 bytes and
    // writes nothing beyond.
    std::vector<uint8_t> out(9);
    EXPECT_EQ(ring.read(out.data(), 9), 8);
    EXPECT_EQ(out, (std::vector<uint8_t>{5, 6, 1, 2, 3, 4, 5, 6, 0}));
}

TEST(Images, GreyAndWashedOutForms)
{
    // Pure blue weighs 11 * 255 / 100 = 28, which is raised to the darkest grey allowed, 50. Red
    // weighs 56 * 255 / 100 = 142 and stays as it is.
    EXPECT_EQ(applyGreyTransformation(filled(Qt::blue)).pixel(0, 0), qRgb(50, 50, 50));
    EXPECT_EQ(applyGreyTransformation(filled(Qt::red)).pixel(0, 0), qRgb(142, 142, 142));

    // Black has value 0 and gains 65 percent of the way to 255, which is 165.75 and is cut to 165.
    QWidget widget;
    widget.setPalette(QPalette(Qt::black, Qt::black));
    QPixmap washed;
    createDisabledImage(&widget, &washed);
    EXPECT_EQ(washed.toImage().pixelColor(0, 0).value(), 165);
}

TEST(Images, ACellOutsideItsGridDrawsNothing)
{
    QPixmap target = filled(Qt::black);
    QPainter painter(&target);
    // The first two grids are empty in one direction. In the third, row 1 lies below the only row.
    // In the last, 4 pixels shared among 5 rows give cells of height 0.
    for (const QSize grid : {QSize(0, 2), QSize(2, 0), QSize(1, 1), QSize(1, 5)})
        drawPartialPixmap(painter, {0, 1}, filled(Qt::white), grid);
    EXPECT_EQ(target.toImage(), filled(Qt::black).toImage());
}

TEST(Images, APaletteImageStaysOneBytePerPixelAndItsPartsKeepTheirColours)
{
    // Index 0 fills the picture and index 1 marks a single pixel, so a part cut at the wrong
    // offset or with a lost colour table shows at once.
    QImage image(4, 4, QImage::Format_Indexed8);
    image.setColorTable({qRgb(200, 10, 10), qRgb(10, 200, 10)});
    image.fill(0);
    image.setPixel(2, 3, 1);
    QTemporaryDir folder;
    const QString path = folder.filePath("palette.png");
    ASSERT_TRUE(image.save(path));

    const QPixmap loaded = loadPixmapFile(path);
    EXPECT_EQ(loaded.depth(), 8);
    // The part starts at (2, 2), so the marked pixel (2, 3) becomes (0, 1) and its neighbour (1,
    // 1) keeps the fill colour.
    const QPixmap part = copyOf(loaded, {2, 2, 2, 2});
    EXPECT_EQ(part.depth(), 8);
    EXPECT_EQ(part.toImage().pixel(0, 1), qRgb(10, 200, 10));
    EXPECT_EQ(part.toImage().pixel(1, 1), qRgb(200, 10, 10));
    QPixmap drawn = filled(Qt::black);
    // The painter is a temporary, so it has finished with the pixmap before the next line reads
    // it.
    QPainter(&drawn).drawPixmap(0, 0, part);
    EXPECT_EQ(drawn.toImage().pixel(0, 1), qRgb(10, 200, 10));

    // What is drawn many times a second is converted once.
    const QPixmap fast = forFrequentDrawing(loaded);
    EXPECT_EQ(fast.depth(), 32);
    EXPECT_EQ(fast.toImage().pixel(2, 3), qRgb(10, 200, 10));
    // An equal cache key means that the second call handed out the same converted pixmap and did
    // not convert again.
    EXPECT_EQ(forFrequentDrawing(loaded).cacheKey(), fast.cacheKey());
}

TEST(ValueText, TakesTheInfinitySignFromAnInstalledFamilyThatHasIt)
{
    const QFont font = Theme::font(10);
    const QFont symbol = Theme::symbolFont(font);
    EXPECT_EQ(QFontInfo(symbol).family(), Theme::kSymbolFamily);
    EXPECT_TRUE(QFontMetrics(symbol).inFontUcs4(Theme::kInfinity));

    const QString sign(QChar(Theme::kInfinity));
    // Draws white on black with the given font, so that two ways of drawing can be compared pixel
    // by pixel.
    const auto picture = [&](const QFont& drawnIn, auto draw) {
        QImage image(20, 14, QImage::Format_RGB32);
        image.fill(Qt::black);
        QPainter painter(&image);
        painter.setPen(Qt::white);
        painter.setFont(drawnIn);
        draw(painter);
        return image;
    };
    // The left side is given the ordinary font and must switch to the symbol font by itself; the
    // right side uses that font outright.
    EXPECT_EQ(picture(font, [&](QPainter& painter) { Theme::drawLine(painter, QPointF(1, 11), sign); }),
              picture(symbol, [&](QPainter& painter) { painter.drawText(QPointF(1, 11), sign); }));
    const QString text = "-" + sign + "dB";
    // The width of mixed text is the sum of its parts, each measured in the font that it is drawn
    // in.
    EXPECT_EQ(Theme::lineWidth(font, text), QFontMetricsF(font).horizontalAdvance("-dB") +
                                                QFontMetricsF(symbol).horizontalAdvance(QChar(Theme::kInfinity)));
}

TEST(Files, AreListedDepthFirstWithoutLinks)
{
    const QTemporaryDir folder;
    QDir root(folder.path());
    root.mkdir("b");
    for (const char* name : {"a", "b/x", "c"})
        QFile(root.filePath(name)).open(QIODevice::WriteOnly);
    // The link points back at the folder that holds it. Following it would list the same files
    // again under longer paths.
    QFile::link(folder.path(), root.filePath("loop"));

    QStringList found;
    enumDirectory(root, found, true);
    // The file in b comes between a and c: a folder is entered at its own place in the order, not
    // after the files beside it.
    EXPECT_EQ(found, QStringList({root.filePath("a"), root.filePath("b/x"), root.filePath("c")}));
}

TEST(Widgets, ACoverHidesTheChildrenUntilItIsTakenOff)
{
    QWidget panel;
    // Made before the panel is shown, the child becomes visible along with it.
    QWidget child(&panel);
    panel.show();
    // Covered twice but uncovered once: a single call must be enough to bring the child back.
    hideShowWidgets(true, &panel, false);
    hideShowWidgets(true, &panel, false);
    EXPECT_FALSE(child.isVisible());
    EXPECT_EQ(numberOfWidgets(&panel), 3);
    hideShowWidgets(false, &panel, false);
    EXPECT_TRUE(child.isVisible());
}

TEST(CNumEdit, ProposesWhatIsTypedOverTheNumberOfAText)
{
    QWidget control;
    control.show();
    CNumEdit editor(&control);
    QSignalSpy proposed(&editor, &CNumEdit::numberProposed);
    // The number ends at the first letter. A euro sign keeps the text as it is, while text without
    // a number reads as 0. In the last pair only "%" comes before a letter, and the text is never
    // used as a format itself.
    for (const auto& [text, shown] : {std::pair{"12.5dB", "12.5"}, {"3€", "3€"}, {"abc", "0.0"}, {"%s%n", "0.0"}}) {
        editor.doEdit(text, "%.1f");
        EXPECT_EQ(control.findChild<QLineEdit*>()->text(), shown);
    }

    // The editor makes its box once and reuses it, so this pointer stays good for the later calls.
    auto* box = control.findChild<QLineEdit*>();
    // The first key replaces the selected text, and the validator refuses the x. What remains,
    // -6.25, just fits the limit of 5 characters.
    QTest::keyClicks(box, "-x6.25\r");
    EXPECT_TRUE(box->isHidden());
    editor.doEdit("1", "%.1f");
    QTest::keyClick(box, Qt::Key_Escape);
    EXPECT_TRUE(box->isHidden());
    // The box shows 0.29 rounded to 0.3. Return without typing must not turn that rounding into a
    // new value.
    editor.doEdit("0.29ms", "%.1f");
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_TRUE(box->isHidden());
    EXPECT_EQ(proposed, QList<QVariantList>{{-6.25}}) << "neither Escape nor Return alone proposes anything";

    editor.doEdit("0.29ms", "%.1f");
    QTest::keyClicks(box, "0.3\r");
    EXPECT_EQ(proposed.last(), QVariantList{0.3}) << "the number shown counts once it is typed";

    // Text ending in "s" alone scales the entry by 1000, so 1.5 becomes 1500. With "ms" the factor
    // is 1 and 150 stays 150.
    for (const auto& [text, typed, number] : {std::tuple{"2.00s", "1.5\r", 1500.0}, {"200ms", "150\r", 150.0}}) {
        editor.doEdit(text, "%.1f");
        QTest::keyClicks(box, typed);
        EXPECT_EQ(proposed.last(), QVariantList{number}) << "a time is typed in the unit that it is shown in: " << text;
    }
}

TEST(CGridLayout, FillsLinesInEitherDirection)
{
    struct Cells : CGridLayout {
        using CGridLayout::CGridLayout;
        QWidget* createCell(QWidget* frame, QPoint* position, int, int) override
        {
            // The frame owns the cell, and its fixed 10 x 20 size makes the sums below easy to
            // follow.
            auto* cell = new QWidget(frame);
            cell->setGeometry({*position, QSize(10, 20)});
            return cell;
        }
    };
    QWidget parent;
    // The layout is a temporary that is gone after this statement. The frame belongs to the parent
    // widget and outlives it.
    const QWidget* rows = Cells(&parent, {3, 4}, 0, 5, 2, 2, 1, true, {}).createGroup();
    // Two cells a line give 2 * 10 + 2 = 22 across, and five cells fill three lines: 3 * 20 + 2 *
    // 1 = 62 down. The fourth cell is second in the second line, at (10 + 2, 20 + 1).
    EXPECT_EQ(rows->geometry(), QRect(3, 4, 22, 62));
    EXPECT_EQ(rows->findChildren<QWidget*>()[3]->pos(), QPoint(12, 21));
    // Now a line runs downwards: 2 * 20 + 1 = 41 high, and three columns are 3 * 10 + 2 * 2 = 34
    // wide.
    const QWidget* columns = Cells(&parent, {}, 0, 5, 2, 2, 1, false, {}).createGroup();
    EXPECT_EQ(columns->size(), QSize(34, 41));
}

TEST(Questions, AnswerNoWhenCancelledOrWhenTheirWindowGoes)
{
    TModalDialogObserver observer;
    // Has to be queued before the question is asked: it fires in the event loop that the open
    // dialog runs.
    QTimer::singleShot(0, &observer, &TModalDialogObserver::cancelAllDialogs);
    EXPECT_FALSE(askYesNo(nullptr, "Confirmation", "Sure?"));
    EXPECT_FALSE(observer.moreProcessingNeeded());

    auto* window = new QWidget;
    DialogAnswers user;
    // The first question is answered with Yes. During the second the owner window is deleted,
    // which must end the question as a No.
    user.click(QMessageBox::Yes).then([&](QDialog&) { delete window; });
    EXPECT_TRUE(askYesNo(window, "Confirmation", "Sure?"));
    EXPECT_FALSE(askYesNo(window, "Confirmation", "Sure?"));
}

TEST(Questions, LeaveRoomForTheirCaptionInTheTitleBar)
{
    // Beside the caption, a window manager draws an icon and three buttons about as wide as its title bar is high.
    constexpr int kTitleBarHeight = 24;
    constexpr int kTitleBarButtons = 4;
    DialogAnswers user;
    for (const QString caption : {"Confirmation", "show1.vx9t - VX9T Editor"}) {
        // One answer is set up for each warning. It measures the open box and then closes it,
        // which lets showWarning return.
        user.then([&](QDialog& box) {
            QFont title = box.font();
            title.setBold(true);
            EXPECT_GE(box.width(), QFontMetrics(title).horizontalAdvance(caption) + kTitleBarButtons * kTitleBarHeight);
            box.reject();
        });
        showWarning(nullptr, caption, "Sure?");
    }
}

} // namespace
