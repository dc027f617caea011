/*
 * Checks the strip windows of the running program against a table of expected sizes, labels and
 * channels, and then how they follow the console's settings. A test opens its windows through the
 * menu, writes console parameters with set() and compares what the widgets show. The two
 * parameterised tests run once for each row of kWindows, and the label test walks the same rows
 * without the last. Where a label may change later than the write, the test polls with
 * waitUntil().
 */
#include "addons/common/AddOnIds.h"
#include "interfaces/IEditorExtensions.h"
#include "interfaces/IGenericEditorPluginInterface.h"
#include "tests/strips/StripTest.h"
#include "tests/support/Pictures.h"
#include "utilities/Theme.h"
#include "widgets/controls/CAuxChild.h"
#include "widgets/controls/CCompositeAux.h"
#include "widgets/controls/CFader.h"
#include "widgets/controls/CHotspotLabel.h"
#include "widgets/controls/CSelectButton.h"

#include <QMdiArea>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <thread>

namespace {

// A fader at this value shows 0.00dB, and a fixed send holds it too.
constexpr int kNominal = 823;

struct WindowCase {
    const char* caption;
    QSize size;
    // Numbers run on across the two input windows: CH25-48 ends at ChannelStrip48, not at 24.
    int lastStrip;
    const char* lastLabel;
    /// Of the last strip.
    const char* fader;
    // Counted from 0 within the fader's own element, so MIX24 is 23.
    int channel;
    // What the selected channel window gives as its channel, counted on from kind to kind: MIX24
    // is 64 + 23 = 87. A DCA has none, hence -1.
    int overallChannel;
};

// The DCA row must stay last, because the label test leaves out the last row.
constexpr WindowCase kWindows[] = {
    {"CH 1-24", {24 * 38, 809}, 24, "24", "kInputFader/kFader", 23, 23},
    {"CH25-48", {24 * 38, 809}, 48, "48", "kInputFader/kFader", 47, 47},
    {"ST IN", {4 * 77, 813}, 4, "STIN 4", "kInputFader/kFader", 54, 54},
    {"FX RTN", {4 * 77, 815}, 4, "FX RTN4", "kInputFader/kFader", 62, 62},
    {"MIX", {24 * 38, 527}, 24, "MIX24", "kMixFader/kFader", 23, 87},
    {"MATRIX", {8 * 38, 636}, 8, "MTRX8", "kMatrixFader/kFader", 7, 95},
    {"STEREO", {2 * 79, 494}, 2, "STEREO B", "kStereoFader/kFader", 2, 98},
    {"DCA", {8 * 38, 263}, 8, "DCA8", "kDCAFader/kFader", 7, -1},
};

class StripWindow : public StripTest, public testing::WithParamInterface<WindowCase> {
protected:
    QWidget& lastStrip() { return strip(GetParam().caption, GetParam().lastStrip); }
};

QList<QWidget*> controlsOf(const QWidget& strip)
{
    QList<QWidget*> controls = strip.findChildren<QWidget*>();
    // Keeps the innermost widgets. A container covers its own children and would count as
    // overlapping them.
    controls.removeIf([](const QWidget* widget) { return widget->findChild<QWidget*>(); });
    return controls;
}

// In the strip's coordinates, so that controls with different parents can be compared. The strip
// must be an ancestor of the control.
QRect placeIn(const QWidget& strip, const QWidget& control)
{
    return {control.mapTo(&strip, QPoint()), control.size()};
}

// GoogleTest takes letters, digits and underscores here, so "CH 1-24" becomes CH1_24.
std::string nameOf(const testing::TestParamInfo<WindowCase>& info)
{
    return QString(info.param.caption).remove(' ').replace('-', '_').toStdString();
}

/// The numbers, counted from 1, of a strip's fixed sends.
QList<int> fixedSends(const QWidget& strip)
{
    QList<int> numbers;
    for (int number = 1; const CAuxChild* send : strip.findChildren<CAuxChild*>()) {
        if (send->isFixed() && send->value() == kNominal)
            numbers << number;
        // Also counts the sends left out, so the list holds places in the strip: with 9 to 14
        // fixed it starts at 9, not at 1.
        ++number;
    }
    return numbers;
}

} // namespace

TEST_P(StripWindow, EveryControlIsBoundAndHasRoomOfItsOwn)
{
    QWidget& editor = strips(GetParam().caption);
    savePicture(editor, GetParam().caption);
    EXPECT_EQ(editor.windowTitle(), GetParam().caption);
    EXPECT_EQ(editor.size(), GetParam().size);

    const QWidget& strip = lastStrip();
    EXPECT_EQ(strip.findChild<CHotspotLabel*>()->text(), GetParam().lastLabel);
    for (QObject* object : strip.findChildren<QObject*>()) {
        const auto* proxy = dynamic_cast<TMemProxy*>(object);
        // A composite send may itself be unconnected. The message reads proxy only on a failure,
        // which a null proxy cannot cause.
        EXPECT_TRUE(!proxy || proxy->isConnected() || qobject_cast<CCompositeAux*>(object))
            << qPrintable(object->objectName() + " " + proxy->namedAddress());
    }
    // Neighbours may touch but not share a pixel: after a control at x 0 that is 38 wide, the next
    // may start at 38.
    QRegion taken;
    for (const QWidget* control : controlsOf(strip)) {
        SCOPED_TRACE(qPrintable(control->objectName()));
        const QRect place = placeIn(strip, *control);
        EXPECT_TRUE(control->isVisible());
        // Lying inside the strip is not enough, as a smaller parent in between would still cut the
        // control off.
        EXPECT_TRUE(strip.rect().contains(place) && control->parentWidget()->rect().contains(control->geometry()));
        EXPECT_FALSE(taken.intersects(place));
        taken += place;
    }
}

TEST_P(StripWindow, ANominalFaderPointsAtTheBrightMarkOfItsScale)
{
    QWidget& strip = lastStrip();
    const auto* fader = strip.findChild<CFader*>();
    set(GetParam().fader, GetParam().channel, kNominal);
    // Taken while the fader stands at nominal, since the next write moves the cap.
    const QPoint index = fader->mapTo(&strip, fader->sliderRect().center());

    set(GetParam().fader, GetParam().channel, 0);
    // The first mark left of the slot, with the cap away.
    constexpr int kHalfSlot = 2;
    const QImage picture = strip.grab().toImage();
    QColor mark;
    // Walks left until a pixel differs from the panel colour. If none does, mark stays invalid and
    // the comparison fails.
    for (int x = index.x() - kHalfSlot; x >= 0 && !mark.isValid(); --x) {
        if (picture.pixelColor(x, index.y()) != Theme::kPanel)
            mark = picture.pixelColor(x, index.y());
    }
    EXPECT_EQ(mark, Theme::kText);
}

INSTANTIATE_TEST_SUITE_P(Strips, StripWindow, testing::ValuesIn(kWindows), nameOf);

TEST_F(StripTest, LabelsOpenTheSelectedChannelWindowAndKeysSelect)
{
    // Drops the DCA row, which has no channel for a selected channel window to show.
    for (const WindowCase& window : std::span(kWindows).first(std::size(kWindows) - 1)) {
        SCOPED_TRACE(window.caption);
        QWidget& last = strip(window.caption, window.lastStrip);
        const auto doubleClick = [&](Qt::KeyboardModifiers keys) {
            QTest::mouseDClick(last.findChild<CHotspotLabel*>(), Qt::LeftButton, keys);
            settle();
            return activeEditor();
        };
        const int selectedBefore = get("kBackupKeySelect/kKeySelectSelCh");
        // With Control the view opens on the strip's channel while the console's selection stays.
        // Without it the selection moves too, which the strip's key shows by going on.
        const QWidget* lockedView = doubleClick(Qt::ControlModifier);
        EXPECT_EQ(lockedView->property("channel"), window.overallChannel);
        EXPECT_EQ(get("kBackupKeySelect/kKeySelectSelCh"), selectedBefore);

        const QWidget* mainView = doubleClick(Qt::NoModifier);
        EXPECT_NE(mainView, lockedView);
        EXPECT_EQ(mainView->property("channel"), window.overallChannel);

        const auto keys = last.findChildren<CSelectButton*>();
        EXPECT_TRUE(waitUntil([&] { return keys.first()->isOn(); }));
        QTest::mouseClick(keys.last(), Qt::LeftButton);
        settle();
        // The keys of a strip select consecutive channels: a single key stays on the channel,
        // while two keys on channel 54 would end at 55.
        EXPECT_EQ(mainView->property("channel"), window.overallChannel + int(keys.size()) - 1);
    }
}

TEST_F(StripTest, AnAddOnAnswersForItsOwnWindowsOnlyThoughTheyShareAClassName)
{
    QWidget& inputs = strips("CH 1-24");
    QWidget& stereo = strips("STEREO");
    const std::tuple<QUuid, QWidget&, QWidget&> cases[] = {{AddOnIds::kLayerAddOn, inputs, stereo},
                                                           {AddOnIds::kMasterStereoAddOn, stereo, inputs}};
    for (const auto& [id, own, foreign] : cases) {
        IGenericEditorPluginInterface* addOn = nullptr;
        ASSERT_EQ(services().FindAddOn(id, &addOn), S_OK);
        // Starts as a failure, so S_OK proves that the call wrote it. A foreign window is no
        // error, just a null answer.
        HRESULT result = E_FAIL;
        EXPECT_EQ(addOn->GetEditorExtensions(&foreign, &result), nullptr);
        EXPECT_EQ(result, S_OK);
        EXPECT_EQ(addOn->GetEditorExtensions(&own, &result), dynamic_cast<IEditorExtensions*>(&own));
    }
}

TEST_F(StripTest, OnASmallScreenTheFadersAreInViewAndTheRestScrolls)
{
    editors().first()->close();
    window().resize(1366, 700);
    settle();
    auto& editor = dynamic_cast<QScrollArea&>(strips("CH25-48"));
    const auto isInView = [&](const char* name) {
        const QWidget& control = part(part(editor, "ChannelStrip48"), name);
        // The scroll area clips the visible region, so a control that is partly scrolled out
        // differs from its full rectangle.
        return control.visibleRegion() == control.rect();
    };
    EXPECT_TRUE(workspace().viewport()->rect().contains(editor.parentWidget()->geometry()));
    EXPECT_FALSE(editor.horizontalScrollBar()->isVisible());
    // The window opens scrolled down to the faders; the patch button comes into view at scroll
    // position 0.
    EXPECT_TRUE(isInView("fadFader") && isInView("nameEdName") && !isInView("patchinput_popup"));
    editor.verticalScrollBar()->setValue(0);
    EXPECT_TRUE(isInView("patchinput_popup"));

    choose("View/Fold All");
    EXPECT_EQ(editor.size(), editor.widget()->size());
    choose("View/Show All");
    EXPECT_TRUE(workspace().viewport()->rect().contains(editor.parentWidget()->geometry()));
    EXPECT_FALSE(editor.horizontalScrollBar()->isVisible());
}

TEST_F(StripTest, ThePairModeRebindsBothInputWindows)
{
    QWidget& second = strip("CH 1-24", 2);
    QWidget& last = strip("CH25-48", 48);
    QWidget& twentyFifth = strip("CH25-48", 25);
    const QString nameOfThird = textOf(strip("CH 1-24", 3), "nameEdName");
    const QString nameOfSecond = textOf(second, "nameEdName");
    const auto channelOf = [](QWidget& strip, const char* name) {
        return dynamic_cast<TMemProxy&>(part(strip, name)).channel;
    };

    set("kSetupPairMode/kPairMode", 0, 1);
    // The strips checked fit pairs split over the two windows. Counted from 0, strip n of the
    // first shows channel 2(n - 1) and strip n of the second 2(n - 25) + 1: strip 2 gets 2, strip
    // 25 gets 1 and strip 48 keeps 47.
    EXPECT_EQ(textOf(second, "nameEdName"), nameOfThird);
    EXPECT_EQ(textOf(twentyFifth, "nameEdName"), nameOfSecond);
    EXPECT_EQ(textOf(second, "hotChannel"), "2");
    EXPECT_EQ(channelOf(second, "metFader"), 2);
    EXPECT_EQ(channelOf(last, "metFader"), 47);
    set("kBackupKeySelect/kKeySelectSelCh", 0, 2);
    EXPECT_TRUE(part<CSelectButton>(second, "onoffSelect").isOn());
    set("kInputFader/kFader", 1, kNominal);
    // Channel 1 now belongs to strip 25. It returns to strip 2 with this value when the mode goes
    // off.
    EXPECT_EQ(textOf(twentyFifth, "labelSliderValue"), "0.00dB");
    EXPECT_EQ(textOf(second, "labelSliderValue"), "-∞dB");

    set("kSetupPairMode/kPairMode", 0, 0);
    EXPECT_EQ(textOf(second, "labelSliderValue"), "0.00dB");
    EXPECT_EQ(channelOf(twentyFifth, "fadFader"), 24);
}

TEST_F(StripTest, TheMixWindowRelabelsItsBusesOnlyOnTheGuiThread)
{
    QWidget& mixes = strips("MIX");
    auto& label = part<QLabel>(strip("MIX", 15), "VariFix");
    // The labels that opening the window asked for come first.
    const auto* relabelling = mixes.findChild<QTimer*>("relabelling");
    // A relabelling still under way would overwrite the stale text and spoil the check.
    ASSERT_TRUE(relabelling && waitUntil([&] { return !relabelling->isActive(); }));
    label.setText("stale");
    // A direct connection runs the slots on the calling thread, here not the GUI's, and neither
    // may touch the label.
    std::thread([&] {
        for (const char* slot : {"surrModeChanged", "handle_surrModeChanged"})
            QMetaObject::invokeMethod(&mixes, slot, Qt::DirectConnection);
    }).join();
    settle();
    EXPECT_EQ(label.text(), "stale");

    QMetaObject::invokeMethod(&mixes, "surrModeChanged");
    EXPECT_TRUE(waitUntil([&] { return label.text() == "VARI"; }));
}

TEST_F(StripTest, SurroundBusesAreFixedInTheSendsAndNamedInTheMixWindow)
{
    const QWidget* inputs[] = {&strip("CH 1-24", 7), &strip("ST IN", 2), &strip("FX RTN", 4)};
    QWidget& mixes = strips("MIX");
    // Compares eight labels from first, counted from 1, so 8 covers mixes 8 to 15. This relies on
    // findChildren() giving the labels in strip order.
    const auto labelsBecome = [&](int first, const QString& expected) {
        return waitUntil([&] {
            QStringList texts;
            for (const QLabel* label : mixes.findChildren<QLabel*>("VariFix").mid(first - 1, 8))
                texts << label->text();
            return texts.join(' ') == expected;
        });
    };

    set("kMixType/kMixTypeFix", 14, 1);
    set("kSetupSurrBusGroup/kSurrBusGroup", 0, 1);
    set("kSceneSurroundMode/kSurroundMode", 0, 2);
    // Mix 15 is made fixed as well and reads FIXED below, yet send 15 must not be in this list.
    for (const QWidget* input : inputs)
        EXPECT_EQ(fixedSends(*input), QList({9, 10, 11, 12, 13, 14}));
    EXPECT_TRUE(labelsBecome(8, "VARI L R Ls Rs C LFE FIXED"));
    EXPECT_EQ(part(strip("MIX", 9), "VariFix").palette().color(QPalette::WindowText), QColor(255, 128, 0));

    set("kSetupSurrBusGroup/kSurrBusGroup", 0, 0);
    set("kSceneSurroundMode/kSurroundMode", 0, 1);
    // Group 0 starts at mix 1 and this mode takes four buses, so the labels read from mix 2 begin
    // with the second of them.
    EXPECT_EQ(fixedSends(*inputs[1]), QList({1, 2, 3, 4}));
    EXPECT_TRUE(labelsBecome(2, "R C S VARI VARI VARI VARI VARI"));
    set("kSetupSurrBusAssign/kSurr31BusAssign", 1, 0);
    // Writing 0 to the bus with index 1 turns the R of mix 2 into L and leaves its neighbours
    // alone.
    EXPECT_TRUE(labelsBecome(2, "L C S VARI VARI VARI VARI VARI"));

    set("kSceneSurroundMode/kSurroundMode", 0, 0);
    EXPECT_TRUE(fixedSends(*inputs[0]).isEmpty());
}
