// The show that ships beside the README, whose pictures it fills: a new user opens it and finds it as pictured.

#include "tests/support/EditorTest.h"

#include <QMdiArea>
#include <QWindow>

#include <gmock/gmock.h>

namespace {

using testing::UnorderedElementsAre;

class DemoShow : public EditorTest {
protected:
    QString stripName(int strip)
    {
        auto* found = workspace().findChild<QWidget*>(QString("ChannelStrip%1").arg(strip));
        found = found ? found->findChild<QWidget*>("nameEdName") : nullptr;
        return found ? found->property("text").toString() : QString();
    }
};

TEST_F(DemoShow, OpensUnchangedWithItsWindowsAndNames)
{
    const QString copy = m_folder.filePath("demo.vx9t");
    ASSERT_TRUE(QFile::copy(VX9T_DEMO_SHOW, copy));
    start(copy);

    EXPECT_EQ(window().windowHandle()->title(), "demo.vx9t - VX9T Editor");
    QStringList titles;
    for (const QWidget* shown : editors())
        titles << shown->windowTitle();
    EXPECT_THAT(titles, UnorderedElementsAre("CH 1-24", "Selected Channel", "GEQ Editor", "Sync"));
    EXPECT_EQ(stripName(1), "Kick");
    EXPECT_EQ(stripName(13), "Vox1");
    EXPECT_EQ(stripName(17), "ch17");
}

} // namespace
