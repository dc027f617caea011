/*
 * Checks how the scene window takes in the editors of other add-ons as its pages, when it makes
 * them, and when it asks the scene memory's editor for leave to change page or close. The test
 * editors and the tests talk through properties of the application: "opened" and "asked" collect a
 * log in order, while "refuse" and "mute" steer the answers. A second fixture runs the same window
 * with the page add-ons absent.
 */
#include "interfaces/IEditorExtensions.h"
#include "interfaces/IGenericEditorPluginInterface.h"
#include "tests/scene/SceneTest.h"

namespace {

class ScenePagesTest : public SceneTest {
protected:
    void SetUp() override { withPages(true); }

    // Builds a saved layout by hand, so that a test can name a page that the window itself would
    // not save. The values and their order must match what LoadWindowLayout reads; the page is the
    // third.
    QByteArray layoutOnPage(uint page)
    {
        QByteArray bytes;
        QDataStream stream(&bytes, QIODevice::WriteOnly);
        stream << QVariant(QString("1;%1").arg(QUuid(AddOnIds::kSceneAddOn).toString()))
               << QVariant(QRect(20, 20, 870, 608)) << QVariant(page) << QVariant(0U) << QVariant() << QVariant()
               << QVariant() << QVariant();
        return bytes;
    }

    // Replaces the open window by the one that the layout describes, and points m_scene at it.
    void reopen(const QByteArray& layout)
    {
        services().CloseEditorWindow(nullptr);
        // The notes are cleared after the close and before the restore, so that they hold just
        // what the restore causes.
        qApp->setProperty("opened", QVariant());
        qApp->setProperty("asked", QVariant());
        QDataStream stream(layout);
        services().LoadWindowLayout(stream);
        services().RestoreWindowLayout(false);
        settle();
        m_scene = activeEditor();
        ASSERT_TRUE(m_scene);
    }
};

TEST_F(ScenePagesTest, EveryItemOpensTheOneWindowOnItsPage)
{
    openScene("Fade Time");
    // SCENE MEMORY is set up and asked before FADE TIME shows.
    EXPECT_EQ(note("opened"), "1;");
    // The digit is the argument of the question: 0 for a change of page and 1 for a close. Opening
    // on FADE TIME counts as leaving SCENE MEMORY.
    EXPECT_EQ(note("asked"), "0");
    EXPECT_EQ(tab(), kFadeTime);
    EXPECT_EQ(shownPage(), kFadeTime);
    EXPECT_EQ(find("pageEditor1").parentWidget(), &page(kSceneMemory));

    EXPECT_EQ(&openScene("Fade Time"), m_scene);
    EXPECT_EQ(note("opened"), "1;");
    EXPECT_EQ(note("asked"), "0");
    EXPECT_EQ(editors().size(), 1);

    const std::pair<const char*, Page> kItems[] = {
        {"Event List", kEventList}, {"Recall Safe", kRecallSafe}, {"Scene Memory", kSceneMemory}};
    for (const auto& [item, expected] : kItems) {
        EXPECT_EQ(&openScene(item), m_scene);
        EXPECT_EQ(tab(), expected) << item;
        EXPECT_EQ(shownPage(), expected) << item;
    }
    // Each page's editor was made once, and fills its page.
    EXPECT_EQ(note("opened"), "1;13;1;");
    // Two add-ons each name their editor pageEditor1, so the search starts at the page and not at
    // the window.
    for (const auto& [editor, shown] : {std::pair{"pageEditor13", kEventList}, {"pageEditor1", kRecallSafe}}) {
        QWidget& embedded = *page(shown).findChild<QWidget*>(editor);
        EXPECT_EQ(embedded.parentWidget(), &page(shown));
        EXPECT_EQ(embedded.geometry(), page(shown).rect());
    }
    EXPECT_EQ(editors().size(), 1);

    // The add-on answers for its own window only, and fails for another add-on's editor in a page.
    IGenericEditorPluginInterface* addOn = nullptr;
    ASSERT_EQ(dynamic_cast<IEditorExtensions&>(*m_scene).GetAddOn(&addOn), S_OK);
    // Each call is expected to change answer from what it held before, S_OK here and E_FAIL before
    // the second call, which shows that the add-on really writes it.
    HRESULT answer = S_OK;
    EXPECT_EQ(addOn->GetEditorExtensions(&find("pageEditor13"), &answer), nullptr);
    EXPECT_EQ(answer, E_FAIL);
    EXPECT_EQ(addOn->GetEditorExtensions(m_scene, &answer), dynamic_cast<IEditorExtensions*>(m_scene.data()));
    EXPECT_EQ(answer, S_OK);
}

TEST_F(ScenePagesTest, TheSceneMemoryMayRefuseAChangeOfPageOrAClose)
{
    openScene("Scene Memory");
    qApp->setProperty("refuse", true);
    // The question comes before the new page is set up: after the refusal the log of opened
    // editors still holds the first one alone.
    clickTab(kRecallSafe);
    EXPECT_EQ(tab(), kSceneMemory);
    EXPECT_EQ(shownPage(), kSceneMemory);
    EXPECT_EQ(note("opened"), "1;");
    closeScene();
    EXPECT_TRUE(m_scene && m_scene->isVisible());
    // The refused change of page gave the 0 and the refused close the 1.
    EXPECT_EQ(note("asked"), "01");

    qApp->setProperty("refuse", false);
    clickTab(kRecallSafe);
    EXPECT_EQ(shownPage(), kRecallSafe);
    EXPECT_EQ(note("opened"), "1;1;");
    // Only the SCENE MEMORY page is asked.
    qApp->setProperty("refuse", true);
    clickTab(kFadeTime);
    closeScene();
    EXPECT_FALSE(m_scene);
    // The third digit comes from the change that was allowed. Leaving RECALL SAFE and closing from
    // FADE TIME added none, even with the refusal on.
    EXPECT_EQ(note("asked"), "010");
}

TEST_F(ScenePagesTest, AnEditorThatCannotBeAskedAgrees)
{
    // The add-on reads this when it creates the editor, so it must be set before the window opens.
    // The page then gets a plain editor without the method that is asked.
    qApp->setProperty("mute", true);
    openScene("Scene Memory");
    ASSERT_EQ(note("opened"), "1;");
    clickTab(kEventList);
    EXPECT_EQ(shownPage(), kEventList);
    clickTab(kSceneMemory);
    closeScene();
    EXPECT_FALSE(m_scene);
}

TEST_F(ScenePagesTest, ALayoutReopensOnItsPageAfterAskingTheSceneMemory)
{
    openScene("Fade Time");
    QByteArray layout;
    QDataStream stream(&layout, QIODevice::WriteOnly);
    services().SaveWindowLayout(stream);
    reopen(layout);
    EXPECT_EQ(m_scene->objectName(), "SceneWindow");
    EXPECT_EQ(note("opened"), "1;");
    // The window starts on SCENE MEMORY and moves to the saved page, hence one question about a
    // change of page.
    EXPECT_EQ(note("asked"), "0");
    EXPECT_EQ(tab(), kFadeTime);

    // A page that the window does not have leaves it on SCENE MEMORY, which is then asked before a close.
    reopen(layoutOnPage(7));
    EXPECT_EQ(tab(), kSceneMemory);
    EXPECT_EQ(shownPage(), kSceneMemory);
    qApp->setProperty("refuse", true);
    closeScene();
    EXPECT_TRUE(m_scene);
    // There is no 0 in front: the unknown page led to no attempt to change page.
    EXPECT_EQ(note("asked"), "1");
    // The window is still open on SCENE MEMORY, where a refusal left on would block later closes
    // too.
    qApp->setProperty("refuse", false);
}

class SceneWithoutPagesTest : public SceneTest {
protected:
    void SetUp() override { withPages(false); }
};

TEST_F(SceneWithoutPagesTest, PagesWithoutTheirEditorsSaySo)
{
    openScene("Recall Safe");
    EXPECT_EQ(tab(), kRecallSafe);
    for (Page empty : {kSceneMemory, kRecallSafe})
        EXPECT_TRUE(page(empty).children().isEmpty());
    // The page has no child widgets, so its text is painted and can be checked just in the
    // picture.
    const QImage picture = page(kRecallSafe).grab().toImage();
    // Dim text in the middle, and nothing at the edge.
    const QRect middle(picture.width() / 2 - 60, picture.height() / 2 - 20, 120, 40);
    // Counts the pixels brighter than grey 120 in a centred field of 120 by 40. More than 50 of
    // these 4800 must be bright for the text to count as present.
    int bright = 0;
    for (int y = middle.top(); y <= middle.bottom(); ++y)
        for (int x = middle.left(); x <= middle.right(); ++x)
            bright += qGray(picture.pixel(x, y)) > 120;
    EXPECT_GT(bright, 50);
    closeScene();
    EXPECT_FALSE(m_scene);
}

} // namespace
