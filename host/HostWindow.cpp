#include "host/HostWindow.h"

#include "host/EditorSession.h"
#include "utilities/Images.h"
#include "utilities/Theme.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QScreen>
#include <QTimer>
#include <QWindow>

namespace {

constexpr QSize kSmallestSize{640, 400};
constexpr QMargins kStatusMargins{8, 3, 8, 4};
constexpr int kStatusSpacing = 6;
constexpr int kStatusFontSize = 12;
constexpr int kWindowManagerPatienceMs = 1000;

/// Only then has the window manager settled the window's size, to which the first editors are cut.
void waitUntilOnScreen(const QWindow& window)
{
    QTimer patience;
    patience.setSingleShot(true);
    for (patience.start(kWindowManagerPatienceMs); patience.isActive() && !window.isExposed();)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents);
}

} // namespace

HostWindow::HostWindow(EditorSession& editor)
    : m_editor(editor), m_show(editor, this), m_page(new QWidget(this)), m_statusIcon(new QLabel(this)),
      m_statusText(new QLabel(this)), m_windowWatch(*m_page)
{
    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins({});
    rows->setSpacing(0);
    rows->addWidget(m_page, 1);
    rows->addLayout(createStatusLine());
    setMinimumSize(kSmallestSize);
    resize(screen()->availableSize());

    addFileMenu();
    m_page->installEventFilter(this);
    // The mark and the status line change with what the host is told, and with the host's own commands.
    m_editor.site().onDocumentMadeDirty([this] { showState(); });
    m_editor.site().ports().onAttachmentChange(
        [this] { QMetaObject::invokeMethod(this, &HostWindow::showState, Qt::QueuedConnection); });
    connect(&m_windowWatch, &EditorWindowWatch::mayHaveChanged, this, [this] {
        m_show.checkLayout();
        showState();
    });
    showState();
}

HostWindow::~HostWindow()
{
    m_editor.site().onDocumentMadeDirty(nullptr);
    m_editor.site().ports().onAttachmentChange(nullptr);
    m_editor.removePage();
}

void HostWindow::start(const QString& path)
{
    show();
    waitUntilOnScreen(*windowHandle());
    // Before the page, or the windows of a new show would be opened only to be closed again.
    if (!path.isEmpty())
        m_show.open(path);
    m_editor.showPage(m_page, m_page->size());
    m_show.checkLayout();
    showState();
}

void HostWindow::addFileMenu()
{
    auto* menu = new QMenu(tr("&File"), this);
    const auto add = [&](const QString& text, QKeyCombination keys, void (ShowFile::*command)()) {
        menu->addAction(text, keys, this, [this, command] {
            (m_show.*command)();
            showState();
        });
    };
    add(tr("&New"), Qt::CTRL | Qt::Key_N, &ShowFile::startNew);
    add(tr("&Open..."), Qt::CTRL | Qt::Key_O, &ShowFile::open);
    menu->addSeparator();
    add(tr("&Save"), Qt::CTRL | Qt::Key_S, &ShowFile::save);
    add(tr("Save &As..."), Qt::CTRL | Qt::SHIFT | Qt::Key_S, &ShowFile::saveAs);
    menu->addSeparator();
    menu->addAction(tr("&Quit"), Qt::CTRL | Qt::Key_Q, this, &QWidget::close);
    m_page->addAction(menu->menuAction());
}

QLayout* HostWindow::createStatusLine()
{
    m_statusText->setObjectName("status");
    m_statusText->setFont(Theme::font(kStatusFontSize));
    m_statusText->setForegroundRole(QPalette::PlaceholderText);

    auto* line = new QHBoxLayout;
    line->setContentsMargins(kStatusMargins);
    line->setSpacing(kStatusSpacing);
    line->addWidget(m_statusIcon);
    line->addWidget(m_statusText, 1);
    return line;
}

void HostWindow::showState()
{
    // Doubled, Qt's place for the modified mark stands for itself. Qt leaves a title that is the same as it was, but
    // writes the window system's title on every setWindowModified().
    setWindowTitle(tr("%1[*] - VX9T Editor").arg(m_show.displayName().replace("[*]", "[*][*]")));
    if (const bool modified = m_show.isModifiedWhenChecked(); modified != isWindowModified())
        setWindowModified(modified);

    const bool attached = m_editor.site().ports().isAttached();
    if (std::exchange(m_shownAsAttached, attached) != attached) {
        m_statusIcon->setPixmap(NS_Utilities::loadPixmapFile(m_editor.statusIcon(attached)));
        m_statusText->setText(attached ? tr("Simulated desk attached") : tr("No desk attached"));
    }
}

bool HostWindow::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::Resize)
        m_editor.resizePage(m_page->size());
    return false;
}

void HostWindow::closeEvent(QCloseEvent* event)
{
    event->setAccepted(m_show.mayDiscard() && editorsMayClose());
}

bool HostWindow::editorsMayClose()
{
    QList<QPointer<QWidget>> windows;
    for (const QMdiArea* workspace : m_page->findChildren<QMdiArea*>()) {
        for (const QMdiSubWindow* frame : workspace->subWindowList())
            windows << frame->widget();
    }
    // A question runs an event loop, in which windows may go.
    const QPointer<HostWindow> self = this;
    for (const QPointer<QWidget>& window : std::as_const(windows)) {
        if (!window)
            continue;
        QCloseEvent question;
        QCoreApplication::sendEvent(window, &question);
        if (!self || !question.isAccepted())
            return false;
    }
    return true;
}
