#pragma once

#include "addons/vx9t_libtemplate_addon/CBaseListItemElem.h"

#include <memory>

class CItemElemNonLibTR;

/// A console parameter outside the library, such as the trigger of an event, followed by a watcher and shown as
/// the formatter makes it. The row's number is the channel.
class CItemElemNonLib : public CBaseListItemElem {
public:
    using Formatter = QString (*)(int value);

    CItemElemNonLib(int column, CBaseListItem* row, const QString& namedAddress, int entryNumber, Formatter format);
    ~CItemElemNonLib() override;

    bool readText(QString& out) override;
    bool hasText(int) override { return true; }
    bool edit(CListWidgeItem*, CListWidge*, QRect&, IMemAPI*, const QPoint&) override { return false; }
    void valueArrived(int value) override;

    int entryNumber;

private:
    Formatter m_format;
    std::unique_ptr<CItemElemNonLibTR> m_watcher;
};
