#pragma once

#include "memapi/IMemAPI.h"

#include <QObject>
#include <QPointer>

#include <memory>
#include <vector>

class CPopup;
struct CellWatchers;

/// Drives a patch popup whose relation the console stores the other way round: each port holds the code of the
/// channel that feeds it. Entry p of the popup stands for the p-th searched cell, entry 0 for none.
///
/// Attach the popup, add the criteria and set the value source before the memory.
class CSearchablePopup : public QObject {
    Q_OBJECT

public:
    /// A block of cells, numbered channel by channel and within a channel by parameter.
    struct searchCriteria {
        int table = 0; ///< the element
        int first = 0;
        int count = 0;
        int channelCount = 0;
        QString pattern; ///< names one cell, without a channel field; "%1" is the parameter, from 1
        int offset = 0;  ///< the owner's value plus this is its code
        uint16_t threshold = 0;
        uint16_t alternativeOffset = 0; ///< used from `threshold` on, unless that is 0
    };

    struct searchResult {
        int table;
        int parameter;
        int channel;
        int position; ///< among the cells of all criteria, from 0
    };

    explicit CSearchablePopup(QObject* parent);
    ~CSearchablePopup() override;

    void setPopup(QObject* popup);
    CPopup* popup() const;
    void addCriteria(int table, int first, int count, int channelCount, const QString& pattern, int offset,
                     short threshold = 0, short alternativeOffset = 0);
    void setMemAPI(IMemAPI* memory);
    IMemAPI* memAPI() const { return m_memory; }

    /// The owner's value comes from this notifier, or without one from setDefaultValue().
    void setValueSource(CSimpleNotifier* source);
    CSimpleNotifier* valueSource() const;
    void setDefaultValue(int value) { m_fixedValue = value; }
    int currentValue() const;

    /// Set while the popup's list is rebuilt, which selects again and would write.
    void setReadOnly(bool readOnly) { m_readOnly = readOnly; }
    bool readOnly() const { return m_readOnly; }

    /// Appends the cells that hold the code of `value`, and returns their number less one.
    int findMatches(const std::vector<searchCriteria>& criteria, int value, std::vector<searchResult>& hits,
                    bool firstOnly) const;
    void refreshSelection(int value);
    /// Moves the code of `value` to the cell of that entry, out of every other.
    bool applySelection(int position, int value);
    void clearMatches(int value);

public slots:
    void setValue(int position);
    void changeUpdate(int unused);

private:
    int codeOf(const searchCriteria& criteria, int value) const;
    void createNotifiers();

    QPointer<CPopup> m_popup;
    IMemAPI* m_memory = nullptr;
    std::vector<searchCriteria> m_criteria;
    QPointer<CSimpleNotifier> m_valueSource;
    int m_fixedValue = 0;
    /// Of the cells searched: shared by every popup that searches the same cells of the same memory. Their addresses
    /// are fixed, so they stay outside the object tree, which a window rebinds for every channel.
    std::shared_ptr<CellWatchers> m_watchers;
    bool m_readOnly = false;
};
