/*
 * Starts the program with a chosen set of add-ons and lets tests open, search, click and close the
 * scene window. A derived fixture calls withPages first and then openScene, which sets the window
 * that the other helpers work on. Helpers that return a reference throw when something is missing,
 * since an ASSERT cannot leave a function that returns a value.
 */
#pragma once

#include "addons/common/AddOnIds.h"
#include "tests/support/EditorTest.h"
#include "widgets/controls/CTKTabBar.h"
#include "widgets/controls/CTKTabWidget.h"

#include <QApplication>
#include <QMdiSubWindow>
#include <QStackedWidget>
#include <QTest>

/// The program with the scene add-on and, with pages(), add-ons whose editors fill its first three pages.
class SceneTest : public EditorTest {
protected:
    // The values serve as index of both the tab and the stacked page, so their order must follow
    // the window's.
    enum Page { kSceneMemory, kEventList, kRecallSafe, kFadeTime };

    SceneTest()
    {
        // The properties belong to the application and not to the fixture, so values from an
        // earlier test in the same process would otherwise remain.
        for (const char* note : {"opened", "asked", "refuse", "mute"})
            qApp->setProperty(note, QVariant());
    }

    void withPages(bool pages)
    {
        QList<AddOnFile> addOns{{"vx9t_host_addon.dll"}, {"vx9t_scene_addon.dll"}};
        if (pages)
            addOns << AddOnFile{"vx9t_scene_library_pages.dll"} << AddOnFile{"vx9t_scene_recallsafe_page.dll"};
        // The add-ons must be in place before the program starts.
        installOnly(addOns);
        start();
        services().CloseEditorWindow(nullptr);
    }

    /// The scene window, opened from that item of the Scene menu.
    QWidget& openScene(const QString& item)
    {
        m_scene = choose("Windows/Scene/" + item);
        if (!m_scene || m_scene->objectName() != "SceneWindow")
            throw std::runtime_error("The scene window does not open");
        return *m_scene;
    }

    template <typename Widget = QWidget>
    Widget& find(const QString& name)
    {
        // Once the window is gone m_scene is null, and the search throws as it does for an unknown
        // name.
        auto* widget = m_scene ? m_scene->findChild<Widget*>(name) : nullptr;
        if (!widget)
            throw std::runtime_error("There is no " + name.toStdString());
        return *widget;
    }

    CTKTabWidget& tabs() { return find<CTKTabWidget>("SceneTab"); }
    int tab() { return tabs().tabId(); }
    int shownPage() { return find<QStackedWidget>("widgetStack").currentIndex(); }
    QWidget& page(Page page) { return *find<QStackedWidget>("widgetStack").widget(page); }

    void clickTab(Page page)
    {
        auto* bar = tabs().findChild<CTKTabBar*>();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(page).center());
        settle();
    }

    /// As the close button of its frame does.
    void closeScene()
    {
        // The window sits inside a subwindow. Closing that frame takes the path on which the
        // window can still refuse.
        qobject_cast<QMdiSubWindow*>(m_scene->parentWidget())->close();
        settle();
    }

    static QString note(const char* name) { return qApp->property(name).toString(); }

    // Becomes null when the window is destroyed, so a test can tell a real close from a refused
    // one.
    QPointer<QWidget> m_scene;
};
