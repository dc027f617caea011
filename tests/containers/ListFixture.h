#pragma once

#include "tests/support/ConsoleTest.h"
#include "tests/support/Dialogs.h"
#include "tests/support/Preferences.h"
#include "widgets/controls/COnOffButton.h"
#include "widgets/controls/list/CListWidge.h"

/// A row whose entry is its title. The columns are number, title and a mode that is chosen from a popup.
class TitleRow : public CListWidgeItem {
public:
    TitleRow(int number, CListWidge& list, IMemAPI& memory);

    int compare(QTreeWidgetItem*, int, bool) const override { return 0; }
    int number() override { return getNumber(); }
    void setSecondCellValue(int) override {}
    QString cellText(int column, int) override;
    QPixmap cellPixmap(int, bool selected) override;
    bool getBuffer(QByteArray& data) override;
    void setBuffer(const QByteArray& data) override { write(QString::fromLatin1(data.mid(1))); }
    bool cellHasText(int column, int) override { return column < 3; }
    bool setCellText(int, const QString& text) override { return write(text).isEmpty(); }
    bool setCellValue(int, int value, int extra) override;
    QString store() override { return onStore ? onStore() : write("*"); }
    QString recall() override;
    QString clear() override { return write({}); }
    void undo() override { title = std::exchange(m_before, {}).value_or(title); }
    QString toggleProtect() override;
    bool isReadOnly() override { return readOnly; }
    bool isProtected() override { return guarded; }
    bool isValid() override { return !title.isEmpty(); }
    bool hasUndo() override { return m_before.has_value(); }
    IMemAPI* memAPI() override { return &m_memory; }
    void clearUndo() override { m_before.reset(); }
    QString kindName() override { return "Scene Memory"; }
    bool doubleClicked(int column, const QPoint&) override;

    QString title;
    int mode = 0;
    int recalls = 0;
    bool readOnly = false;
    bool guarded = false;
    bool readable = true;
    std::function<QString()> onStore;

private:
    QString write(const QString& text);

    IMemAPI& m_memory;
    std::optional<QString> m_before;
};

/// The two confirmations that a list asks about.
struct ListPreferences : TestPreferences {
    QVariant GetPreference(int id) override { return (id == PrefConfirmStore || id == PrefConfirmRecall) && confirm; }

    bool confirm = false;
};

/// A library window: two lists that share five buttons. `list` holds "a" to "l" in rows 0 to 11 of 30; `other` is
/// empty.
class ListFixture : public ConsoleTest {
protected:
    static constexpr int kRows = 30;

    ListFixture();
    ~ListFixture() override;

    static TitleRow& row(CListWidge& in, int number);
    TitleRow& row(int number) { return row(*list, number); }
    static QPoint pointIn(TitleRow& row, int x = 60, int y = 12);
    static void click(TitleRow& row, Qt::KeyboardModifiers keys = {});
    void select(int first, int last);
    void waitForFocus(QWidget& widget);

    /// The titles of rows 0 to 11, with "." for an empty row.
    static QString titles(CListWidge& in);
    static std::vector<int> selection(CListWidge& in);
    /// The initials of those that are enabled, out of "SRCUP".
    QString enabledButtons() const;

    ListPreferences preferences;
    DialogAnswers answers;
    QWidget window;
    QPointer<CListWidge> list = new CListWidge(&window);
    QPointer<CListWidge> other = new CListWidge(&window);
    std::array<COnOffButton*, 5> buttons{};

private:
    void setUp(CListWidge& each, CListWidge& partner);
};
