#pragma once

#include "utilities/K_GUID.h"

#include <QPointer>
#include <QWidget>

#include <vector>

class CTKTabWidget;
class IClientServices;
class QStackedWidget;

namespace NSTabCommon {

/// A page of a tab window: the add-on whose editor 1 fills it once it is first shown.
struct tabDialogInfo {
    K_GUID id;
    QWidget* page = nullptr;
    bool loaded = false;
};

/// A window of tabs whose pages are other add-ons' editors, each opened and embedded on its page's first showing.
/// A deferred window loads a page on a later pass of the event loop, an immediate one at once.
class CTabDialog : public QWidget {
    Q_OBJECT

public:
    /// What differs between the tab windows.
    struct Look {
        const char* layoutName = nullptr;
        const char* tabsName = "TabWidget";
        const char* stackName = nullptr;
        /// In the name of the first page, "page0" or "page1"; the others count on from it.
        int firstPageNumber = 0;
        QRect stack{}; ///< where the page stack starts within the tab widget
        int tabWidth = 0;
        QSize minimum{};
        QColor background{};
        /// Between the tab widget's bottom and the window's.
        int anchorMarginBottom = 0;
        /// Whether a page is loaded on a later pass of the event loop, or at once.
        bool deferred = false;
    };

    CTabDialog(int pageCount, IClientServices* services, const Look& look, QWidget* parent = nullptr,
               const char* name = nullptr);

    void addPage(const K_GUID& id, const QString& title);
    int pageCount() const { return int(m_pages.size()); }
    const tabDialogInfo& pageInfo(int index) const { return m_pages[index]; }
    CTKTabWidget& tabWidget() const { return *m_tabs; }

    /// The current tab.
    QVariant currentPage() const;
    /// Only a page that exists becomes current; false leaves the current one.
    bool setCurrentPage(const QVariant& page);
    void setDisabledTabColour(const QColor& colour);

public slots:
    /// n < 0 shows page ~n now; n >= 0 shows page n, on a later pass of the event loop in a deferred window.
    void showPage(int n);

private:
    void tabChanged(int index);
    void load(tabDialogInfo& info);

    std::vector<tabDialogInfo> m_pages;
    const int m_capacity;
    QStackedWidget* m_stack;
    CTKTabWidget* m_tabs;
    IClientServices* const m_services;
    const QColor m_background;
    const int m_firstPageNumber;
    const bool m_deferred;
    /// While showPage() switches the tab itself, which must not ask for the page again.
    bool m_switching = false;
};

} // namespace NSTabCommon
