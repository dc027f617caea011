#pragma once

#include "platform/com/Result.h"

#include <QPointer>
#include <QWidget>

#include <array>

class CFadeTimeFrame;
class CTKTabWidget;
class IMemAPI;
class QStackedWidget;
class QUuid;

/// The form of the scene window: tabs over four pages. The first three hold other add-ons' editors, each opened the
/// first time its page is shown; the fourth is the window's own FADE TIME page. While SCENE MEMORY is shown, its
/// editor decides whether the page may change or the window close.
class Scene : public QWidget {
    Q_OBJECT

public:
    enum Page { SceneMemory, EventList, RecallSafe, FadeTime, kPageCount };

    explicit Scene(QWidget* parent = nullptr, const char* name = nullptr);

    /// The page that the last change reached; -1 before the first.
    int currentPage() const { return m_currentPage; }
    /// Null until its page has been set up, and after the editor has gone.
    QWidget* pageEditor(Page page) const;

    virtual void init();
    /// The page that postInitialize() shows.
    virtual int startPage() { return -1; }
    virtual IMemAPI* memAPI() { return nullptr; }
    /// Opens editor `index` of that add-on, hidden, for a page.
    virtual HRESULT openPageEditor(const QUuid& addOnId, int index, QWidget** out);
    /// Asks the SCENE MEMORY editor while it is shown. An editor that cannot be asked agrees.
    virtual bool readyForClose(bool closing);

signals:
    void tabChanged(int page);

public slots:
    virtual void postInitialize();
    virtual void handle_VerticalChange(int pairMode);
    virtual void slotAboutToShow(int);
    virtual void slotTabChanged(int page);
    virtual void setAllInput();
    virtual void clearAllInput();
    virtual void setAllOutput();
    virtual void clearAllOutput();
    /// Embeds that editor in `pParent`, unless `pWidget` holds one already or it cannot be opened.
    virtual void goSetupPageLib(const QUuid& uuid, int iLib, QWidget* pParent, QPointer<QWidget>& pWidget);
    virtual void languageChange();

protected:
    void closeEvent(QCloseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void buildPages();
    void connectControls();

    CTKTabWidget* m_tabs;
    QStackedWidget* m_stack;
    CFadeTimeFrame* m_fadeTime = nullptr;
    std::array<QPointer<QWidget>, FadeTime> m_editors;
    int m_currentPage = -1;
};
