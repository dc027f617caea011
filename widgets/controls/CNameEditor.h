#pragma once

#include "platform/Export.h"

#include <QLineEdit>

/// The editor of channel names and titles. It takes only the characters that the console can show. An edit begins
/// with the focus and ends exactly once, in acceptEdit() or abortEdit(). TNameObserver binds it to a name.
class VX9T_EXPORT CNameEditor : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(TrancateMode trancateMode READ trancateMode WRITE setTrancateMode)

public:
    /// Where setText() removes white space. The one-sided modes leave a blank text as it is.
    enum TrancateMode : int32_t { kTrancateNone, kTrancateLeading, kTrancateTrailing, kTrancateBoth };
    Q_ENUM(TrancateMode)

    explicit CNameEditor(QWidget* parent = nullptr, const char* name = nullptr);

    TrancateMode trancateMode() const { return m_trancateMode; }

signals:
    /// Escape.
    void abortEdit();
    /// Return, Enter or leaving the field.
    void acceptEdit();

public slots:
    void forceAbort();
    void finishEditing();
    /// Hides the line edit's, which is not virtual.
    void setText(const QString& text);
    void setTrancateMode(TrancateMode mode) { m_trancateMode = mode; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    TrancateMode m_trancateMode = kTrancateNone;
    bool m_editing = false;
};
