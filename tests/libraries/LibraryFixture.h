#pragma once

#include "addons/vx9t_libtemplate_addon/CLibTemplateFile.h"
#include "addons/vx9t_libtemplate_addon/CLibTemplateListItem.h"
#include "addons/vx9t_libtemplate_addon/LibraryListFiller.h"
#include "tests/support/ConsoleTest.h"
#include "tests/support/Dialogs.h"
#include "widgets/controls/CLabelDisplay.h"
#include "widgets/controls/list/CListWidge.h"

/// A library window without its buttons: the FILE list of a library file above the INTERNAL DATA list of the
/// console's entries, both of one kind, on the real console.
class LibraryFixture : public ConsoleTest {
protected:
    LibraryFixture();
    ~LibraryFixture() override;

    void setUpLists(int kind);

    static CLibTemplateListItem* find(CListWidge& list, int number);
    static CLibTemplateListItem& row(CListWidge& list, int number);
    /// The text or, for an image, nothing; `column` is a data column.
    static QString text(CListWidge& list, int number, int column);
    /// In the viewport, `x` pixels into the displayed column.
    static QPoint pointIn(CListWidge& list, int number, int column, int x = 10);
    void doubleClick(CListWidge& list, int number, int column, int x = 10);
    /// Double-clicks the text cell and types `typed` and Return into its box.
    void typeInto(CListWidge& list, int number, int column, const QString& typed);
    /// Double-clicks a popup cell and picks the label of that index.
    void choose(CListWidge& list, int number, int column, int index, int x = 10, const char* picture = nullptr);
    /// Carries the selection of `from` onto the row, as the offscreen platform does not.
    bool dragOnto(CListWidge& from, CListWidgeItem& target, int y = 12);
    void select(CListWidge& list, int first, int last);
    QObject& entry(int kind, int number, bool fileEntry);
    void waitForFocus(QWidget& widget);

    int kind = 0;
    DialogAnswers answers;
    QWidget window;
    QPointer<CLabelDisplay> display = new CLabelDisplay(&window);
    QPointer<CListWidge> fileList = new CListWidge(&window);
    QPointer<CListWidge> internal = new CListWidge(&window);
    CLibTemplateFile file;
    LibraryListFiller filler;
};
