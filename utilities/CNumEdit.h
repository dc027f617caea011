#pragma once

#include "platform/Export.h"

#include <QObject>

class QLineEdit;

namespace NS_Utilities {

/// Lets the user type a number in a box laid over the parent widget.
class VX9T_EXPORT CNumEdit : public QObject {
    Q_OBJECT

public:
    explicit CNumEdit(QWidget* parent, const char* name = nullptr);

    /// Opens the box on the number that `text` begins with, printed with the printf format `format`. What is typed
    /// there is in the unit that the text gives, so that a time shown in seconds is typed in seconds.
    void doEdit(const QString& text, const char* format);

signals:
    void numberProposed(double number);

public slots:
    void acceptInput();
    void abortInput();

protected:
    /// Made at first use; null without a parent widget.
    QLineEdit* editBox();
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void closeBox(QLineEdit& box);

    /// What the number in the box is multiplied by: the texts give long times in seconds, the values count
    /// milliseconds.
    double m_unitScale = 1;
};

} // namespace NS_Utilities
