// What holds for every editor window. An add-on joins these tests by lying in the plug-in folder; the example of
// docs/adding-an-add-on.md, which the program does not load, joins them too.

#include "addons/common/AddOnIds.h"
#include "interfaces/IEditorExtensions.h"
#include "memapi/TMemProxy.h"
#include "tests/console/Cells.h"
#include "tests/support/Dialogs.h"
#include "tests/support/EditorTest.h"
#include "tests/support/InstalledEditors.h"
#include "tests/support/Pictures.h"

#include <QAbstractScrollArea>
#include <QBuffer>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSet>
#include <QStyle>

#include <gmock/gmock.h>

namespace {

/// A window that draws only its background and a frame has fewer.
constexpr int kFewestColours = 16;
/// The outermost pixels of a control may be ground, and lie outside its parent.
constexpr QMargins kImageBorder{1, 1, 1, 1};

/// Windows that bind no control of their own: the event list fills its rows from notifiers that it keeps elsewhere.
const InstalledEditor kWithoutBoundControls[] = {{"event list", AddOnIds::kLibTemplateAddOn, 13}};

constexpr QSize kDesktop{1920, 1080};
constexpr QSize kLaptop{1366, 768};

QString pathOf(const QObject& object, const QObject& window)
{
    const QString name = object.objectName().isEmpty() ? object.metaObject()->className() : object.objectName();
    return &object == &window ? QString() : pathOf(*object.parent(), window) + '/' + name;
}

int colourCount(QWidget& window)
{
    const QImage picture = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const auto* pixels = reinterpret_cast<const QRgb*>(picture.constBits());
    return int(QSet<QRgb>(pixels, pixels + picture.width() * picture.height()).size());
}

/// Binding hides a control whose address is misspelt, so a hidden one must fit some kind of channel.
void expectBound(const QWidget& window, bool throughControls)
{
    int connected = 0;
    for (QObject* object : window.findChildren<QObject*>()) {
        const auto* proxy = dynamic_cast<TMemProxy*>(object);
        if (!proxy || proxy->namedAddress().isEmpty())
            continue;
        const auto* control = qobject_cast<QWidget*>(object);
        const bool offered = control && control->isVisible() && control->isEnabled();
        const bool resolved = std::ranges::any_of(proxy->addressList(), &IMemAPI::TSingleAddress::isValid);
        EXPECT_TRUE(resolved && (proxy->isConnected() || !offered))
            << qPrintable(pathOf(*object, window)) << " is not connected to " << qPrintable(proxy->namedAddress());
        connected += proxy->isConnected();
    }
    EXPECT_EQ(connected > 0, throughControls);
}

/// The content of a scroll view may be larger than the view.
bool isScrolled(const QWidget& control)
{
    const auto* view = qobject_cast<const QAbstractScrollArea*>(control.parentWidget()->parentWidget());
    return view && view->viewport() == control.parentWidget();
}

void expectNothingCutOff(const QWidget& window)
{
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        if (control->isVisible() && dynamic_cast<const TMemProxy*>(control) && !isScrolled(*control)) {
            EXPECT_TRUE(control->parentWidget()->rect().contains(control->geometry() - kImageBorder))
                << qPrintable(pathOf(*control, window)) << " reaches out of its parent";
        }
    }
}

QStringList changedParameters(const std::vector<int>& before, const std::vector<int>& after)
{
    QStringList names;
    for (size_t position = 0; const Console::Cell cell : storedCells()) {
        if (before[position] != after[position])
            names << Console::catalogue().element(cell.element).name + '/' +
                         Console::catalogue().parameterOf(cell).name;
        ++position;
    }
    names.removeDuplicates();
    return names;
}

/// A missing image and a failed connection are warnings, and so fail these tests too.
class SweepTest : public EditorTest {
protected:
    SweepTest()
    {
        QList<AddOnFile> addOns{{"vx9t_example_addon.dll"}};
        const QDir built = QFileInfo(EditorSession::installedComponent()).dir().filePath("Plugins");
        for (const QString& addOn : built.entryList({"*.dll"}, QDir::Files))
            addOns.append({addOn});
        installOnly(addOns);
        start();
        waitUntilOnline();
        choose("Windows/Close All");
    }

    /// On a screen of that size.
    void sweep(QSize screen, const QString& pictureSuffix)
    {
        window().resize(screen);
        settle();
        for (const InstalledEditor& editor : installedEditors(m_component)) {
            SCOPED_TRACE(qPrintable(editor.name));
            runEffectOf(memory(), editor);
            markAsSaved();
            const std::vector<int> before = storedValues(memory());
            openAndClose(editor, editor.name + pictureSuffix);
            EXPECT_THAT(changedParameters(before, storedValues(memory())), testing::IsEmpty());
            EXPECT_FALSE(session().isDirty());
        }
    }

    /// Runs each as its callers do, and cancels whatever question it asks.
    void askEveryDialog()
    {
        for (const InstalledEditor& dialog : installedDialogs(m_component)) {
            SCOPED_TRACE(qPrintable(dialog.name));
            markAsSaved();
            const std::vector<int> before = storedValues(memory());
            auto* asked = dynamic_cast<IEditorExtensions*>(open(dialog.addOnId, dialog.index, false));
            ASSERT_TRUE(asked);
            QString title;
            int colours = 0;
            {
                DialogAnswers answers;
                answers.then([&](QDialog& shown) {
                    title = shown.windowTitle();
                    colours = colourCount(shown);
                    savePicture(shown, dialog.name);
                    shown.reject();
                });
                asked->Execute();
            }
            settle();
            EXPECT_FALSE(title.isEmpty());
            EXPECT_GE(colours, kFewestColours);
            EXPECT_THAT(changedParameters(before, storedValues(memory())), testing::IsEmpty());
            EXPECT_FALSE(session().isDirty());
        }
    }

private:
    void markAsSaved()
    {
        QBuffer file;
        file.open(QIODevice::WriteOnly);
        EXPECT_TRUE(session().save(file));
    }

    /// Whole, with every button on it, however large the window would be.
    void expectTitleBarInWorkspace(const QWidget& window)
    {
        const auto* frame = qobject_cast<const QMdiSubWindow*>(window.parentWidget());
        ASSERT_TRUE(frame);
        const QRect titleBar(frame->pos(),
                             QSize(frame->width(), frame->style()->pixelMetric(QStyle::PM_TitleBarHeight)));
        EXPECT_TRUE(workspace().viewport()->rect().contains(titleBar))
            << "The title bar " << qPrintable(toText(titleBar)) << " lies outside the workspace "
            << qPrintable(toText(workspace().viewport()->rect()));
    }

    static QString toText(QRect rect)
    {
        return QString("%1 x %2 at %3, %4").arg(rect.width()).arg(rect.height()).arg(rect.x()).arg(rect.y());
    }

    void openAndClose(const InstalledEditor& editor, const QString& pictureName)
    {
        QWidget* window = open(editor.addOnId, editor.index);
        ASSERT_TRUE(window && window->isVisible());
        EXPECT_FALSE(window->windowTitle().isEmpty());
        // Only a window that hands its focus on, as the DCA window does to its input grid, chose where keys go.
        const QWidget* keys = window->focusProxy() ? window->focusProxy() : window;
        EXPECT_EQ(QApplication::focusWidget(), keys) << "A stray key would reach a control";
        expectBound(*window, std::ranges::find(kWithoutBoundControls, editor) == std::end(kWithoutBoundControls));
        expectTitleBarInWorkspace(*window);
        expectNothingCutOff(*window);
        EXPECT_GE(colourCount(*window), kFewestColours);
        savePicture(*window, pictureName);

        choose("Windows/Close");
        EXPECT_THAT(editors(), testing::IsEmpty());
    }
};

TEST_F(SweepTest, EveryDialogAsksAndLeavesTheShowAloneWhenCancelled)
{
    askEveryDialog();
}

TEST_F(SweepTest, EveryEditorShowsANewShowAndLeavesItAlone)
{
    sweep(kDesktop, "-new");
}

// Only here does a control show that writes its default, or its clamped value, back. A laptop's screen shows whether
// every window fits its title bar into a smaller workspace.
TEST_F(SweepTest, EveryEditorShowsAShowWithoutDefaultsAndLeavesItAlone)
{
    changeEveryCell(memory());
    settle();
    sweep(kLaptop, "-changed");
}

} // namespace
