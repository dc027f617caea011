#pragma once

#include "addons/vx9t_libtemplate_addon/CEventListMemMemApi.h"

#include <QWidget>

class CListWidge;
class IMemAPI;

/// The time-code event list: one row an event, with its trigger and the scene that it recalls. Read only.
class CEventTemplate : public QWidget {
    Q_OBJECT

public:
    explicit CEventTemplate(QWidget* parent = nullptr, const char* name = nullptr);

    CListWidge* eventList() const { return m_list; }

public slots:
    virtual void goSetupWindow(IMemAPI* memApi, const int kind);
    virtual void languageChange();

private:
    CListWidge* m_list = nullptr;
    CEventListMemMemApi m_filler;
};
