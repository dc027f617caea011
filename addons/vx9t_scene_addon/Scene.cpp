/*
 * Joins a tab widget to a stack of four pages, three of which take in an editor when they are
 * first shown. A change of tab is put to slotAboutToShow(), which may cancel it; once made, it
 * turns the stack and reaches slotTabChanged(), which opens the page's editor and records the
 * page. These steps share m_currentPage and m_editors, and readyForClose() reads both. Opening an
 * editor and supplying the memory are left to a subclass, as the versions of this class give
 * failure and null.
 */
#include "addons/vx9t_scene_addon/Scene.h"

#include "addons/common/AddOnIds.h"
#include "addons/common/pages/CEditorPage.h"
#include "addons/common/pages/EmbedPageEditor.h"
#include "addons/vx9t_scene_addon/CFadeTimeFrame.h"
#include "utilities/Theme.h"
#include "utilities/Widgets.h"
#include "widgets/controls/COnOffButton.h"
#include "widgets/controls/CTKTabWidget.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QStackedWidget>
#include <QUuid>

namespace {

constexpr QColor kBackground{67, 68, 78};
constexpr QColor kCurrentTabText{255, 255, 255};
constexpr QColor kOtherTabText{170, 170, 170};
constexpr QSize kMinimumSize{870, 600};
constexpr QSize kInitialSize{870, 608};
constexpr QRect kStackPlace{26, 26, 812, 550};
constexpr int kStackMarginBottom = 10;
constexpr int kLayoutMargin = 11;
constexpr int kLayoutSpacing = 6;

/// The editor that fills a page, by the library's kind of list or the add-on's own numbering.
struct EditorPage {
    const char* object;
    const char* title;
    AddOnIds::Id addOn;
    int editor;
};

// Indexed by Scene::Page, which is why it ends before FadeTime, the page without an editor. The
// titles are only marked for translation here; tr() looks them up at each use, so they can follow
// the language.
constexpr std::array<EditorPage, Scene::FadeTime> kEditorPages{{
    {"page_SceneMemory", QT_TRANSLATE_NOOP("Scene", "SCENE MEMORY"), AddOnIds::kLibTemplateAddOn, 1},
    {"page_EventList", QT_TRANSLATE_NOOP("Scene", "EVENT LIST"), AddOnIds::kLibTemplateAddOn, 13},
    {"page_RecallSafe", QT_TRANSLATE_NOOP("Scene", "RECALL SAFE"), AddOnIds::kRecallSafeAddOn, 1},
}};

// Has to be spelled as Qt normalises signatures, without spaces or parameter names, because
// indexOfMethod() compares the text.
constexpr char kReadyForClose[] = "K_READY_FOR_CLOSE(int)";

void setBackground(QWidget& widget)
{
    QPalette colours = widget.palette();
    colours.setColor(QPalette::Window, kBackground);
    widget.setPalette(colours);
    widget.setAutoFillBackground(true);
}

} // namespace

Scene::Scene(QWidget* parent, const char* name)
    : QWidget(parent), m_tabs(new CTKTabWidget(this, "SceneTab")), m_stack(new QStackedWidget(m_tabs))
{
    setObjectName(name ? name : "Scene");
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    setMinimumSize(kMinimumSize);
    setBackground(*this);
    // The pages and the editors that they take in inherit it.
    NS_Utilities::setFontFamily(*this, Theme::kDotFont1);

    auto* layout = new QGridLayout(this);
    layout->setObjectName("SceneLayout");
    layout->setContentsMargins(kLayoutMargin, kLayoutMargin, kLayoutMargin, kLayoutMargin);
    layout->setSpacing(kLayoutSpacing);
    layout->addWidget(m_tabs, 0, 0);

    m_tabs->setTabBGColour(kBackground);
    m_tabs->setEnblFontColor(kCurrentTabText);
    m_tabs->setDisablFontColor(kOtherTabText);
    m_stack->setObjectName("widgetStack");
    m_stack->setGeometry(kStackPlace);
    m_stack->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_stack->setFrameShape(QFrame::NoFrame);
    m_stack->setLineWidth(0);
    buildPages();
    m_tabs->setAnchor(true);
    m_tabs->setWidgetStackAnchor(true);
    m_tabs->setWidgetStackMarginBottom(kStackMarginBottom);

    languageChange();
    resize(kInitialSize.expandedTo(minimumSizeHint()));
    // Needs the pages already built, as it searches the fade page for its buttons.
    connectControls();
    // Called from a constructor, this runs Scene's own init(), not a subclass's override.
    init();
}

void Scene::buildPages()
{
    // The stack numbers its pages as they are added, and the numbers must match Scene::Page and
    // the tabs: these take 0 to 2, the fade page 3.
    for (const EditorPage& page : kEditorPages)
        m_stack->addWidget(new CEditorPage(m_stack, page.object, tr(page.title)));
    auto* fadePage = new QWidget(m_stack);
    fadePage->setObjectName("page_FadeTime");
    auto* layout = new QGridLayout(fadePage);
    layout->setObjectName("page_FadeTimeLayout");
    layout->setContentsMargins({});
    layout->setSpacing(0);
    m_fadeTime = new CFadeTimeFrame(fadePage);
    layout->addWidget(m_fadeTime, 0, 0, Qt::AlignCenter);
    m_stack->addWidget(fadePage);
}

void Scene::connectControls()
{
    const std::pair<const char*, void (Scene::*)()> sideSwitches[] = {
        {"setAll_Input", &Scene::setAllInput},
        {"setAll_Output", &Scene::setAllOutput},
        {"clearAll_Input", &Scene::clearAllInput},
        {"clearAll_Output", &Scene::clearAllOutput},
    };
    // The names are those that CFadeTimeFrame gives its buttons. The slots are virtual, so a click
    // reaches a subclass's override.
    for (const auto& [name, slot] : sideSwitches)
        connect(m_fadeTime->findChild<COnOffButton*>(name), &QAbstractButton::clicked, this, slot);
    // The stack shows the new page before its editor is set up.
    connect(m_tabs, &CTKTabWidget::tabChanged, m_stack, &QStackedWidget::setCurrentIndex);
    connect(this, &Scene::tabChanged, m_tabs, &CTKTabWidget::changeTab);
    connect(m_tabs, &CTKTabWidget::tabChanged, this, &Scene::slotTabChanged);
    connect(m_tabs, &CTKTabWidget::aboutToShow, this, &Scene::slotAboutToShow);
}

void Scene::init()
{
    // No page has the number -1, so the first change to a page, even to page 0, is not taken for a
    // repeat.
    m_currentPage = -1;
    std::ranges::fill(m_editors, nullptr);
}

QWidget* Scene::pageEditor(Page page) const
{
    // FadeTime is a valid Page but lies beyond the three slots, so it gives null.
    return page >= 0 && page < std::ssize(m_editors) ? m_editors[page].data() : nullptr;
}

HRESULT Scene::openPageEditor(const QUuid&, int, QWidget**)
{
    return E_FAIL;
}

bool Scene::readyForClose(bool closing)
{
    QWidget* editor = m_editors[SceneMemory];
    if (m_currentPage != SceneMemory || !editor)
        return true;
    if (editor->metaObject()->indexOfMethod(kReadyForClose) < 0)
        return true;
    // Remains true if the call cannot be made, which counts as consent.
    bool ready = true;
    // The editor is called by name, as its class is not known here. The call must be direct, since
    // a queued one could not bring back an answer. The argument is 1 for closing the window and 0
    // for leaving the page.
    QMetaObject::invokeMethod(editor, "K_READY_FOR_CLOSE", Qt::DirectConnection, Q_RETURN_ARG(bool, ready),
                              Q_ARG(int, closing ? 1 : 0));
    return ready;
}

void Scene::postInitialize()
{
    // The signal is connected to changeTab(), so the start page is chosen through the tab widget,
    // as later pages are.
    emit tabChanged(startPage());
}

void Scene::handle_VerticalChange(int pairMode)
{
    m_fadeTime->relabelInputs(pairMode);
}

void Scene::slotAboutToShow(int)
{
    // The editor's question may outlive this window.
    const QPointer alive(this);
    // The order counts: the pointer is tested after the question, when the window may be gone and
    // m_tabs with it.
    if (!readyForClose(false) && alive)
        m_tabs->cancelAboutToShow();
}

void Scene::slotTabChanged(int page)
{
    if (page == m_currentPage)
        return;
    if (page >= 0 && page < std::ssize(kEditorPages)) {
        const EditorPage& row = kEditorPages[page];
        // On a later visit the slot is filled and nothing is opened again. If the opening failed,
        // or the editor has since been destroyed, the slot is null and the page tries once more.
        goSetupPageLib(QUuid(row.addOn), row.editor, m_stack->widget(page), m_editors[page]);
    }
    // Set last, so currentPage() still names the previous page while an editor is being opened.
    m_currentPage = page;
}

void Scene::setAllInput()
{
    // A null memory is allowed: the switches then move without an undo step.
    m_fadeTime->switchSide(FadeSide::Input, true, memAPI());
}

void Scene::clearAllInput()
{
    m_fadeTime->switchSide(FadeSide::Input, false, memAPI());
}

void Scene::setAllOutput()
{
    m_fadeTime->switchSide(FadeSide::Output, true, memAPI());
}

void Scene::clearAllOutput()
{
    m_fadeTime->switchSide(FadeSide::Output, false, memAPI());
}

void Scene::goSetupPageLib(const QUuid& uuid, int iLib, QWidget* pParent, QPointer<QWidget>& pWidget)
{
    if (pWidget || iLib == -1 || !pParent)
        return;
    if (QWidget* editor = embedPageEditor(*pParent, [&](QWidget** out) { return openPageEditor(uuid, iLib, out); }))
        pWidget = editor;
}

void Scene::languageChange()
{
    setWindowTitle(tr("Scene"));
    QStringList titles;
    for (const EditorPage& page : kEditorPages)
        titles << tr(page.title);
    // The titles travel as one string divided by semicolons, so no translation may contain one,
    // and their order must be that of the stack.
    m_tabs->setTitleString(titles.join(';') + ';' + tr("FADE TIME"));
}

void Scene::closeEvent(QCloseEvent* event)
{
    // A close event that is not accepted leaves the window open.
    event->setAccepted(readyForClose(true));
}

void Scene::mousePressEvent(QMouseEvent* event)
{
    // An ignored press is passed on to the parent widget.
    event->ignore();
}
