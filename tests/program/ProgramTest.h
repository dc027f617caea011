#pragma once

#include "tests/program/Desktop.h"
#include "tests/support/EditorTest.h"

/// The built program, used from outside through an X server, a mouse and a keyboard.
///
/// A second editor, inside the test's process, serves as the map: the test does to it what it does to the program,
/// so that it tells where a control lies and how it must look, and it reads the saved files.
QByteArray contentOf(const QString& path);

class ProgramTest : public EditorTest {
protected:
    void SetUp() override;
    void TearDown() override;

    void launch(const QStringList& arguments);
    /// By Ctrl+Q, after which the program must have ended cleanly and said nothing. With a button's letter, that
    /// answers the question about unsaved changes.
    void quitByKeyboard(const QString& answer = {});
    /// The files that the program has mapped, its libraries and plug-ins among them.
    QStringList mappedFiles() const;

    /// A control of the map, by object names each below the one before, such as "ChannelStrip1/fadFader".
    QWidget& control(const QString& path);
    /// In the coordinates of the screen, which are those of the map's window.
    QRect placeOf(const QString& path);
    QRect placeOf(const QWidget& widget) const;
    static QWidget& frameOf(const QWidget& editor);
    /// The title bar of the frame around the editor.
    QRect titleBarOf(const QWidget& editor) const;

    /// Only for what has no live text, which the two platforms may render differently.
    bool looksAsOnTheMap(const QRect& place);
    bool looksAsOnTheMap(const QString& path) { return looksAsOnTheMap(placeOf(path)); }

    testing::AssertionResult waitFor(const std::function<bool()>& condition);
    testing::AssertionResult waitForTitle(const QString& title);
    testing::AssertionResult waitUntilShown(const QStringList& paths);
    testing::AssertionResult waitUntilChanged(const QString& path);
    testing::AssertionResult waitForFile(const QString& path);
    /// The editor, which the map shows active, is shown by the program with its caption. Only then does a click
    /// inside it reach it.
    testing::AssertionResult isShownWithCaption(QWidget* editor);

    /// Opens the menus with Alt and the menu bar's letter, and walks down to the item with the arrow keys, as the map
    /// lists the items; the map chooses the item too.
    QWidget* chooseByKeys(const QString& path);
    QWidget* chooseByKeys(QAction& item);
    void click(const QString& path) { m_desktop.click(placeOf(path).center()); }
    /// Carries what lies at `from` onto the middle of `target`, and lets it go there once the target has marked
    /// itself as taking it: only then does the release drop it.
    testing::AssertionResult carry(QPoint from, const QRect& target);
    /// Selects all of the focused field, types over it, and presses Return.
    void replaceText(const QString& text);
    /// Waits for a file dialog of that title, and gives it a file name.
    testing::AssertionResult answerFileDialog(const QString& title, const QString& name);
    /// Waits for a question of that title, and answers it by the button's letter.
    testing::AssertionResult answerQuestion(const QString& title, const QString& button);

    Desktop m_desktop;

private:
    testing::AssertionResult waitUntilFocusLeaves(const QString& title);

    std::optional<Desktop::Program> m_editor;
};
