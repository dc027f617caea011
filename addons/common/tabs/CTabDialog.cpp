/*
 * Builds a tab widget with a stack of empty pages, and fills a page with an add-on's editor when
 * it is first asked for. A click arrives in tabChanged(), which turns the stack and asks
 * showPage() for the page. In a deferred window that request goes through ShowPageAction and comes
 * back as a negative number, which means now; in an immediate one it is negative from the start.
 * showPage() then loads the page if needed and switches the tab, with m_switching set so that the
 * resulting tabChanged() only turns the stack.
 */
#include "addons/common/tabs/CTabDialog.h"

#include "addons/common/pages/EmbedPageEditor.h"
#include "addons/common/tabs/ShowPageAction.h"
#include "interfaces/IClientServices.h"
#include "utilities/Theme.h"
#include "utilities/Widgets.h"
#include "widgets/controls/CTKTabWidget.h"

#include <QGridLayout>
#include <QStackedWidget>

namespace NSTabCommon {
namespace {

constexpr QColor kCurrentTab{255, 255, 255};
constexpr QColor kOtherTabs{0, 0, 0};
constexpr int kMargin = 11;
constexpr int kSpacing = 6;

void setBackground(QWidget* widget, const QColor& colour)
{
    QPalette colours = widget->palette();
    colours.setColor(QPalette::Window, colour);
    widget->setPalette(colours);
    widget->setAutoFillBackground(true);
}

} // namespace

CTabDialog::CTabDialog(int pageCount, IClientServices* services, const Look& look, QWidget* parent, const char* name)
    : QWidget(parent), m_capacity(pageCount), m_services(services), m_background(look.background),
      m_firstPageNumber(look.firstPageNumber), m_deferred(look.deferred)
{
    // addPage() stops at this capacity, so the vector does not reallocate, and the reference that
    // load() holds while an editor opens stays valid.
    m_pages.reserve(pageCount);
    if (name) {
        setObjectName(QLatin1StringView(name));
        setWindowTitle(objectName());
    }
    NS_Utilities::setFontFamily(*this, Theme::kDotFont1);
    auto* layout = new QGridLayout(this);
    layout->setObjectName(QLatin1StringView(look.layoutName));
    layout->setContentsMargins(QMargins() + kMargin);
    layout->setSpacing(kSpacing);
    setBackground(this, m_background);

    m_tabs = new CTKTabWidget(this, look.tabsName);
    setBackground(m_tabs, m_background);
    m_tabs->setTabBGColour(m_background);
    m_tabs->setEnblFontColor(kCurrentTab);
    m_tabs->setDisablFontColor(kOtherTabs);
    m_tabs->setTitleString({});
    m_tabs->setTabWidth(look.tabWidth);
    m_tabs->setAnchorMarginBottom(look.anchorMarginBottom);
    m_tabs->setAnchor(true);
    m_tabs->setWidgetStackAnchor(true);

    m_stack = new QStackedWidget(m_tabs);
    m_stack->setObjectName(QLatin1StringView(look.stackName));
    m_stack->setGeometry(look.stack);
    setBackground(m_stack, m_background);
    layout->addWidget(m_tabs, 0, 0);
    setMinimumSize(look.minimum);

    // Connected once m_stack exists, because tabChanged() uses it.
    connect(m_tabs, &CTKTabWidget::tabChanged, this, &CTabDialog::tabChanged);
}

void CTabDialog::addPage(const K_GUID& id, const QString& title)
{
    if (pageCount() >= m_capacity)
        return;
    const int k = pageCount();
    auto* page = new QWidget(m_stack);
    page->setObjectName(QStringLiteral("page%1").arg(m_firstPageNumber + k));
    m_stack->addWidget(page);
    const QString titles = m_tabs->titleString();
    // The tab widget takes its titles as one string, so "A" followed by "B" becomes "A;B". A title
    // must not contain a semicolon itself.
    m_tabs->setTitleString(titles.isEmpty() ? title : titles + ';' + title);
    m_pages.push_back({id, page, false});
}

QVariant CTabDialog::currentPage() const
{
    return m_tabs->tabId();
}

bool CTabDialog::setCurrentPage(const QVariant& page)
{
    bool isInt = false;
    const int index = page.toInt(&isInt);
    // The type is checked as well, since toInt() would also accept a string such as "2".
    if (page.typeId() != QMetaType::Int || !isInt || index < 0 || index >= pageCount())
        return false;
    m_tabs->changeTab(index);
    return true;
}

void CTabDialog::setDisabledTabColour(const QColor& colour)
{
    m_tabs->setDisablFontColor(colour);
}

void CTabDialog::showPage(int n)
{
    if (n >= 0 && m_deferred) {
        ShowPageAction::post(*this, n);
        return;
    }
    // The complement lets page 0 be asked for at once too, which a minus sign could not express:
    // ~0 is -1, and ~(-1) is 0 again.
    const int k = n < 0 ? ~n : n;
    if (k >= pageCount())
        return;
    if (!m_pages[k].loaded)
        load(m_pages[k]);
    // The switch made here asks for nothing more: two requests pending would otherwise re-queue each other.
    const bool outer = std::exchange(m_switching, true);
    // The former value is put back rather than false, so that a nested call does not end the outer
    // one's protection.
    m_tabs->changeTab(k);
    m_switching = outer;
}

void CTabDialog::tabChanged(int index)
{
    if (index < 0 || index >= pageCount())
        return;
    // An immediate window loads the page before it shows it; a deferred one shows it and asks for it later.
    if (!m_deferred && !m_switching)
        showPage(~index);
    m_stack->setCurrentIndex(index);
    if (m_deferred && !m_switching)
        showPage(index);
}

void CTabDialog::load(tabDialogInfo& info)
{
    if (!m_services)
        return;
    const auto open = [&](QWidget** out) { return m_services->OpenEditor(info.id, 1, out, nullptr, false); };
    // When no editor comes back, loaded stays false, and the next request for the page tries
    // again.
    QWidget* editor = embedPageEditor(*info.page, open);
    if (!editor)
        return;
    QPalette colours = editor->palette();
    colours.setColor(QPalette::Window, m_background);
    editor->setPalette(colours);
    info.loaded = true;
}

} // namespace NSTabCommon
