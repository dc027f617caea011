/*
 * Exercises the text label on its own and a label with a hotspot that opens editors. The first
 * three tests drive a bare label through borrowed texts, number entry and the disabled state, and
 * read back its text, its edit box or a picture of it. The hotspot test needs the fixture: it
 * counts clicks, then hands the memory a TwoEditors object, so that double-clicks show which
 * editor they reach and for which channel.
 */
#include "interfaces/IClientServices.h"
#include "tests/strip_controls/ControlTest.h"
#include "widgets/controls/CHotspotLabel.h"
#include "widgets/controls/COnOffButton.h"
#include "widgets/controls/EditorOpener.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

namespace {

TEST(LabelTest, AlternativeDisplaysNestAndASpareEndIsHarmless)
{
    CLabelDisplay label;
    label.setText("Kick");
    // No display has begun, so this end must leave Kick in place.
    label.handle_altDisplayEnd();
    label.altDisplayBegin();
    label.setTextNoUnit("-6.00dB");
    label.altDisplayBegin();
    // Ends the inner display alone. The text set during the outer one returns, without its unit:
    // -6.00dB shows as -6.00.
    label.handle_altDisplayEnd();
    EXPECT_EQ(label.text(), "-6.00");
    label.handle_altDisplayEnd();
    EXPECT_EQ(label.text(), "Kick");

    label.altDisplayBegin();
    // A lasting text replaces the one to return to, so Snare outlives the end and -3.00 does not.
    label.setLastingText("Snare");
    label.setText("-3.00");
    label.handle_altDisplayEnd();
    EXPECT_EQ(label.text(), "Snare");
}

TEST(LabelTest, OnlyAnEditableOneOpensTheNumberBox)
{
    CLabelDisplay label;
    label.setText("12.34ms");
    QTest::mouseDClick(&label, Qt::LeftButton);
    EXPECT_EQ(label.findChild<QLineEdit*>(), nullptr);

    label.setEditable(true);
    QTest::mouseDClick(&label, Qt::LeftButton);
    // The unit is dropped and the number shown with one decimal until another format is set.
    EXPECT_EQ(label.findChild<QLineEdit*>()->text(), "12.3");
    label.setEditFormat("%.2f");
    QTest::mouseDClick(&label, Qt::LeftButton);
    EXPECT_EQ(label.findChild<QLineEdit*>()->text(), "12.34");

    QSignalSpy numbers(&label, &CLabelDisplay::valueChanged);
    QTest::keyClicks(label.findChild<QLineEdit*>(), "5.67\r");
    EXPECT_EQ(numbers, QList<QVariantList>{{5.67}});
}

TEST(LabelTest, DisabledLooks)
{
    CLabelDisplay label;
    label.resize(40, 16);
    label.setText("Kick");
    label.setEnabled(false);
    QImage plain(label.size(), QImage::Format_RGB32);
    plain.fill(QColor(52, 54, 63));
    const auto picture = [&] { return label.grab().toImage().convertToFormat(QImage::Format_RGB32); };
    EXPECT_EQ(picture(), plain);
    label.setGreyOnDisable(true);
    EXPECT_NE(picture(), plain);

    label.setcombinedImage(numberedStrip(label.size(), 3));
    label.setnSubImages(3);
    // The last of the three pictures is the disabled one, the first the enabled one.
    EXPECT_EQ(shownRow(label), 2);
    label.setEnabled(true);
    EXPECT_EQ(shownRow(label), 0);
}

/// Hands out two windows as editors 0 and 1.
struct TwoEditors final : IClientServices {
    // The caller gets a pointer to a window this object owns, and the index must be 0 or 1.
    HRESULT OpenEditor(const QUuid&, int index, QWidget** out, const QRect*, bool) override
    {
        *out = &editors[index];
        return S_OK;
    }
    HRESULT GetWorkspace(QWidget**) override { return E_NOTIMPL; }
    HRESULT GetAddOnFolder(IGenericEditorPluginInterface*, QString*) override { return E_NOTIMPL; }
    HRESULT FindAddOn(const QUuid&, IGenericEditorPluginInterface**) override { return E_NOTIMPL; }
    HRESULT FindEditorWindow(const QUuid&, int, QWidget**) override { return E_NOTIMPL; }
    HRESULT ReparentEditorWindow(QWidget*, QWidget*, const QPoint&, bool) override { return E_NOTIMPL; }
    HRESULT CloseEditorWindow(QWidget*) override { return E_NOTIMPL; }
    HRESULT RestoreWindowLayout(bool) override { return E_NOTIMPL; }
    HRESULT GetPopupMenu(const QString&, QMenu**) override { return E_NOTIMPL; }
    HRESULT FindPopupMenu(int, QMenu**) override { return E_NOTIMPL; }
    HRESULT GetActiveEditorWindow(QWidget**) override { return E_NOTIMPL; }
    HRESULT RefreshMidiPorts() override { return E_NOTIMPL; }
    HRESULT CloseMainWindow() override { return E_NOTIMPL; }
    HRESULT ShowHelp(const QString&) override { return E_NOTIMPL; }
    HRESULT SaveWindowLayout(QDataStream&) override { return E_NOTIMPL; }
    HRESULT LoadWindowLayout(QDataStream&) override { return E_NOTIMPL; }
    CompIMPInitialise* GetComponent() override { return nullptr; }
    void* QueryService(const QUuid&) override { return nullptr; }

    QWidget editors[2];
};

using HotspotTest = ControlTest;

TEST_F(HotspotTest, DoubleClickOpensTheEditorOfItsKeysOnTheStripsChannel)
{
    constexpr QPoint kInside{10, 10};
    auto& on = add<COnOffButton>("FEkMixOn/kChannelOn");
    CHotspotLabel label(&window);
    label.setHotSpot({5, 5, 20, 10});
    new EditorOpener(&label, &on, {}, 0, Qt::NoModifier, 64);
    new EditorOpener(&label, &on, {}, 1, Qt::ControlModifier, 64);
    open(2);

    QSignalSpy clicks(&label, &CHotspotLabel::hotspotClicked);
    QTest::mouseClick(&label, Qt::RightButton, {}, kInside);
    // The corner (5, 5) lies on the hotspot's edge and does not count, nor does the right button,
    // so one click is reported.
    QTest::mouseClick(&label, Qt::LeftButton, {}, label.hotSpot().topLeft());
    QTest::mouseClick(&label, Qt::LeftButton, {}, kInside);
    EXPECT_EQ(clicks.size(), 1);
    QTest::mouseDClick(&label, Qt::LeftButton, {}, kInside); // There are no services yet.

    TwoEditors services;
    memory().MAPI_associate(nullptr, nullptr, 0, &services);
    QTest::mouseDClick(&label, Qt::LeftButton, {}, label.hotSpot().topLeft());
    QTest::mouseDClick(&label, Qt::RightButton, {}, kInside);
    QTest::mouseDClick(&label, Qt::LeftButton, Qt::ControlModifier, kInside);
    // Neither the corner nor the right button opened editor 0, and Ctrl picked editor 1.
    EXPECT_FALSE(services.editors[0].isVisible());
    EXPECT_TRUE(services.editors[1].isVisible());

    QTest::mouseDClick(&label, Qt::LeftButton, {}, kInside);
    // Channel 2 of the strip plus the opener's 64 makes 66.
    EXPECT_EQ(services.editors[0].property("channel"), 66);
    // The memory outlives this body, so it must let go of services before they are destroyed.
    memory().MAPI_associate(nullptr, nullptr, 0, nullptr);
}

} // namespace
