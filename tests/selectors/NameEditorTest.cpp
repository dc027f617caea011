/*
 * Checks the field for a channel's short name, which an observer ties to the console's parameter.
 * Typed text is stored on Return or when the focus leaves, and dropped on Escape. In the other
 * direction, a name set on the console reaches the field through its own setText, which trims it.
 */
#include "memapi/TNameObserver.h"
#include "tests/selectors/FormTest.h"
#include "widgets/controls/CNameEditor.h"

#include <QtEndian>

namespace {

class NameEditorTest : public FormTest {
protected:
    NameEditorTest()
    {
        // The observer is attached before open() binds the form.
        TNameObserver::CreateAndConnect(&editor, "FEkNameInputChannel/kNameShort", false);
        open();
    }

    void type(const QString& text)
    {
        editor.setFocus();
        editor.selectAll();
        QTest::keyClicks(&editor, text);
    }

    // The name is one number of four Latin-1 characters, the first in the highest byte: "Kick" is
    // 0x4B69636B. Converting to big-endian gives the same order on any machine.
    QString storedName()
    {
        settle();
        char bytes[4];
        qToBigEndian<int32_t>(get("kNameInputChannel/kNameShort"), bytes);
        return QString::fromLatin1(bytes, sizeof bytes);
    }

    CNameEditor& editor = add<CNameEditor>();
    QSignalSpy accepts{&editor, &CNameEditor::acceptEdit};
    QSignalSpy aborts{&editor, &CNameEditor::abortEdit};
};

TEST_F(NameEditorTest, ReturnStoresAndEscapeRestores)
{
    type(R"(A{#"\)");
    QTest::keyClick(&editor, Qt::Key_Return);
    // The brace was refused while typing, and the other four characters fill the name.
    EXPECT_EQ(storedName(), R"(A#"\)");
    EXPECT_TRUE(form.hasFocus());

    type("Vox");
    QTest::keyClick(&editor, Qt::Key_Escape);
    EXPECT_EQ(storedName(), R"(A#"\)");
    EXPECT_EQ(editor.text(), R"(A#"\)");
    EXPECT_EQ(accepts.size(), 1);
    EXPECT_EQ(aborts.size(), 1);
}

TEST_F(NameEditorTest, LeavingTheFieldStores)
{
    type("Kick");
    form.setFocus();
    EXPECT_EQ(storedName(), "Kick");
    EXPECT_EQ(accepts.size(), 1);
}

TEST_F(NameEditorTest, RefusesWhatTheConsoleCannotShow)
{
    QString refused;
    for (char16_t code = u' '; code <= u'~'; ++code) {
        // Starts empty for each character, so that an empty field afterwards means a refusal.
        editor.clear();
        editor.insert(QChar(code));
        if (editor.text().isEmpty())
            refused += code;
    }
    EXPECT_EQ(refused, "{|}~");
    editor.insert(QChar(u'é'));
    EXPECT_EQ(editor.text(), "");
}

TEST_F(NameEditorTest, TrimsAGivenTextByItsMode)
{
    const struct {
        CNameEditor::TrancateMode mode;
        const char* word;
        const char* blank;
    } cases[] = {{CNameEditor::kTrancateNone, "  Vox  ", "  "},
                 {CNameEditor::kTrancateLeading, "Vox  ", "  "},
                 {CNameEditor::kTrancateTrailing, "  Vox", "  "},
                 {CNameEditor::kTrancateBoth, "Vox", ""}};
    // Blanks alone survive trimming at one end and vanish in the last mode. That mode stays set
    // for the check after the loop.
    for (const auto& [mode, word, blank] : cases) {
        editor.setTrancateMode(mode);
        editor.setText("  Vox  ");
        EXPECT_EQ(editor.text(), word);
        editor.setText("  ");
        EXPECT_EQ(editor.text(), blank);
    }

    // The observer connects by name, and must reach this setText rather than the line edit's.
    set("kNameInputChannel/kNameShort", 0, qFromBigEndian<int32_t>(" Hi "));
    // The line edit's own setText would have left " Hi " with its blanks.
    EXPECT_EQ(editor.text(), "Hi");
}

} // namespace
