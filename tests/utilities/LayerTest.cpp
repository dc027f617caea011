/*
 * Fills a menu from a window's layer rows, triggers its entries and checks the window's visibility
 * mask. The window supplies names and mask bits, and its handler turns them into menu actions. A
 * second test carries a default mask between windows by their name.
 */
#include "tests/support/Waiting.h"
#include "utilities/CLayerData.h"
#include "utilities/CLayerHandler.h"
#include "utilities/layerBase.h"

#include <QMenu>

namespace {

class LayerWindow : public QWidget, public layerBase {
public:
    explicit LayerWindow(const QString& name)
    {
        m_layerWindowName = name;
        m_layerHandler = new CLayerHandler(this);
    }

    // Moves the caller's row on to the next collapsible one, so 1 becomes 2 when row 1 is a label.
    // Null means that no row is left. The name is kept in a member because the returned pointer
    // refers to its bytes.
    const char* layerName(int& row) override
    {
        while (row < rows.getLayers().size() && !isLayerCollapsible(row))
            ++row;
        m_name = rows.getLayerNames().value(row).toUtf8();
        return m_name.isEmpty() ? nullptr : m_name.constData();
    }
    bool isLayerHidden(int layer) override { return !(m_mask >> layer & 1); }
    bool isLayerCollapsible(int row) override { return rows.getCollapsibleMask() >> row & 1; }
    // A set bit means visible: the layer's bit is cleared first and put back only if it is not
    // hidden.
    void setLayerHidden(int layer, bool hidden) override { m_mask = (m_mask & ~(1U << layer)) | !hidden << layer; }
    int stripCount() override { return 1; }
    void setVisibilityMask(unsigned mask) override { m_mask = mask; }
    unsigned visibilityMask() override { return m_mask; }
    CLayerHandler* layerHandler() override { return m_layerHandler; }

    CLayerData rows;

private:
    unsigned m_mask = kAllLayers;
    QByteArray m_name;
};

TEST(LayerMenu, NumbersOnlyTheCollapsibleRows)
{
    LayerWindow window("Input");
    QMenu menu;
    EXPECT_FALSE(window.layerHandler()->populateLayerMenu(&menu, &window));
    EXPECT_FALSE(menu.actions().first()->isEnabled());

    window.rows.appendUILayer(&window, true, "Source");
    window.rows.appendUILayer(&window, false, "Label");
    window.rows.appendUILayer(&window, true, "MIX_1");
    ASSERT_TRUE(window.layerHandler()->populateLayerMenu(&menu, &window));
    EXPECT_EQ(menu.actions().last()->text(), "Show MIX-1");
    menu.actions().last()->trigger();
    // MIX_1 is row 2 but layer 1, since the label between takes no number; hiding it clears bit 1.
    EXPECT_EQ(window.visibilityMask(), ~0b10U);

    window.layerHandler()->populateLayerMenu(&menu, &window);
    EXPECT_TRUE(menu.actions()[3]->isChecked());
    EXPECT_FALSE(menu.actions()[4]->isChecked());
}

TEST(LayerMenu, ADefaultLayeringReachesOnlyWindowsOfTheSameName)
{
    LayerWindow first("Input"), second("Input"), other("Mix");
    first.setVisibilityMask(0xFFFFFF05);
    first.layerHandler()->setDefault();
    CLayerHandler::applyDefaultLayering(&second);
    CLayerHandler::applyDefaultLayering(&other);
    EXPECT_EQ(second.visibilityMask(), 0xFFFFFF05);
    EXPECT_EQ(other.visibilityMask(), layerBase::kAllLayers);
}

} // namespace
