#pragma once

#include <QDialog>

class QLabel;

/// Asks before an export replaces a file. It ends with the number of the answer; closing it is Cancel.
class export_confirm : public QDialog {
    Q_OBJECT

public:
    enum Answer { Cancel = 0, Yes = 1, YesToAll = 2, No = 3 };

    export_confirm();

    void setQuestion(const QString& folder, const QString& fileName);

private:
    QLabel* m_question = nullptr;
};
