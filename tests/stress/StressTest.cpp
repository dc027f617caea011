/*
 * Runs the application under a watchdog for the stress tests, opens its windows, and checks both
 * memory and what the windows show. The constructor arms an alarm that aborts the process, and
 * showLife() must be called again before it runs out. The central check,
 * expectWindowsShowMemory(), reads the saved layout to learn which editor each window holds, has
 * twinOf() build a fresh one on the same memory, and compares the two until they agree or time is
 * up. Cells are visited through the catalogue, and anyCell() and anyValue() draw random ones from
 * it.
 */
#include "tests/stress/StressTest.h"

#include "console/model/Catalogue.h"
#include "genericeditor/TEditorRecord.h"
#include "interfaces/IEditorExtensions.h"
#include "interfaces/IGenericEditorPluginInterface.h"
#include "tests/stress/Comparison.h"
#include "widgets/controls/CAnimMenu.h"
#include "widgets/graphs/reverb/CReverbGraph.h"

#include <QAbstractButton>
#include <QMdiArea>
#include <QMenu>
#include <QRegularExpression>
#include <QTest>

#include <csignal>

using namespace Console;

namespace {

/// Longer than any wait of a test, so that only a deadlock or an endless loop meets it.
constexpr unsigned kHangSeconds = 180;
/// A pressed button and the text of a moved fader linger, but not this long.
constexpr int kLingerMs = 3000;
// How many fields the layout holds for each editor. With a wrong count, every editor after the
// first would read another's fields.
constexpr int kSavedFields = 4;

// Unset, unreadable, zero and negative values all give 1.
int setting(const char* variable)
{
    return std::max(qEnvironmentVariableIntValue(variable), 1);
}

/// As the user finds them: a menu may retitle its items when it is about to show, as the effect units' does.
void collectItems(const QString& path, QMenu& menu, QStringList& paths)
{
    emit menu.aboutToShow();
    for (const QAction* item : menu.actions()) {
        // The ampersand goes first, so that an item written "&Close" is skipped too. Items that
        // close windows have no place among those that open them.
        const QString text = item->text().remove('&');
        if (item->menu())
            collectItems(path + '/' + text, *item->menu(), paths);
        else if (!item->isSeparator() && !text.startsWith("Close"))
            paths << path + '/' + text;
    }
}

/// Every add-on compiles a helper of its own, so the class is known only by its name.
QList<QAbstractButton*> libraryButtonsOf(const QWidget& window)
{
    QList<QAbstractButton*> buttons;
    for (const QObject* helper : window.findChildren<QObject*>()) {
        if (!helper->inherits("NSLibraryCommon::libHelper"))
            continue;
        if (auto* button = helper->property("button").value<QAbstractButton*>(); button && button->isVisible())
            buttons.append(button);
    }
    return buttons;
}

/// Gives the twin the window's own view, which no cell records: a panel that slides out, as a reverb editor's
/// parameters do, stays where the user left it, and so does a reverb graph's zoom.
void foldAlike(const QWidget& used, QWidget& twin)
{
    // A panel that reports neither open nor closed is left alone for now. The caller folds again
    // before each comparison.
    for (const CAnimMenu* panel : used.findChildren<CAnimMenu*>()) {
        CAnimMenu* twinPanel = twin.findChild<CAnimMenu*>(panel->objectName());
        if (twinPanel && (panel->getOpen() || panel->getClosed()) && panel->getOpen() != twinPanel->getOpen())
            twinPanel->setOpen(panel->getOpen());
    }
    for (const QAbstractButton* automatic :
         used.findChildren<QAbstractButton*>(QRegularExpression("AutoZoomButton$"))) {
        if (auto* twinAutomatic = twin.findChild<QAbstractButton*>(automatic->objectName()))
            twinAutomatic->setChecked(automatic->isChecked());
    }
    for (const CReverbGraph* graph : used.findChildren<CReverbGraph*>()) {
        if (auto* twinGraph = twin.findChild<CReverbGraph*>(graph->objectName()))
            twinGraph->setZoom(graph->getZoom());
    }
}

// The order is fixed by the catalogue, so two results of memoryContent() can be compared position
// by position.
void forEachCell(const std::function<void(const IMemAPI::TSingleBaseAddress&)>& visit)
{
    for (const Element& element : catalogue().elements()) {
        for (int position = 0; position < element.cellCount(); ++position) {
            const Cell cell = element.cellAt(position);
            visit({int16_t(cell.element), int16_t(cell.channel), int16_t(cell.parameter)});
        }
    }
}

} // namespace

StressTest::StressTest() : m_seed(setting("VX9T_STRESS_SEED"))
{
    // Flushed at once, since an abort would lose buffered output and with it the seed needed to
    // repeat the run.
    std::cout << "VX9T_STRESS_SEED=" << m_seed << std::endl;
    // Installed before the first alarm is set. An abort can leave a stack or core dump, where
    // SIGALRM alone would just end the process.
    std::signal(SIGALRM, [](int) { std::abort(); });
    showLife();
    start();
    waitUntilOnline();
}

StressTest::~StressTest()
{
    showLife();
    quit();
    // Cancelled only after quit(), so that a hang while closing down is still caught, and no alarm
    // is left to strike a later test.
    alarm(0);
}

int StressTest::scaled(int count)
{
    // With VX9T_STRESS_SCALE=10, 7 rounds become 70.
    return count * setting("VX9T_STRESS_SCALE");
}

void StressTest::showLife()
{
    // A new alarm replaces the pending one, so the full time starts again.
    alarm(kHangSeconds);
}

void StressTest::repeat(int rounds, const std::function<void()>& round)
{
    // Stops after the first failed round, since later ones would start from a state already known
    // to be wrong.
    for (int number = 1; number <= scaled(rounds) && !HasFailure(); ++number) {
        SCOPED_TRACE("round " + std::to_string(number));
        showLife();
        round();
    }
}

QStringList StressTest::windowItems()
{
    QStringList paths;
    collectItems("Windows", *menuItem("Windows")->menu(), paths);
    return paths;
}

const QList<StressTest::LibraryButton>& StressTest::libraryButtons()
{
    // An empty result is not remembered: the search, which closes all windows, then runs again on
    // the next call.
    if (!m_libraryButtons.isEmpty())
        return m_libraryButtons;
    for (const QString& item : windowItems()) {
        // One item at a time, so that each button found is recorded with the item that opened its
        // editor.
        showOnly({item});
        for (const QWidget* editor : editors()) {
            for (const QAbstractButton* button : libraryButtonsOf(*editor))
                m_libraryButtons.append({item, button->objectName()});
        }
    }
    closeAllWindows();
    return m_libraryButtons;
}

void StressTest::click(const LibraryButton& opener)
{
    // An effect unit's item takes the name of the unit's effect.
    if (const QAction* item = menuItem(opener.item); !item || !item->isEnabled())
        return;
    choose(opener.item);
    for (const QWidget* editor : editors()) {
        for (QAbstractButton* button : libraryButtonsOf(*editor)) {
            if (button->objectName() == opener.button && button->isEnabled()) {
                QTest::mouseClick(button, Qt::LeftButton);
                settle();
                // Leaves the loops at once, because the click may have opened or closed windows
                // and outdated the lists being walked.
                return;
            }
        }
    }
}

QList<QUuid> StressTest::openAddOns()
{
    QList<QUuid> addOns;
    // Searches at every depth and includes hidden windows. An add-on with several editors is
    // listed once for each, so the size counts editors.
    for (QWidget* window : workspace().findChildren<QWidget*>()) {
        IGenericEditorPluginInterface* addOn = nullptr;
        if (auto* editor = dynamic_cast<IEditorExtensions*>(window); editor && editor->GetAddOn(&addOn) == S_OK) {
            const TEditorRecord record(*addOn, 1, TEditorRecord::kForMenu);
            addOns.append(record->addOnId);
        }
    }
    return addOns;
}

void StressTest::showOnly(const QStringList& items)
{
    closeAllWindows();
    for (const QString& item : items)
        choose(item);
}

QByteArray StressTest::savedLayout()
{
    QByteArray layout;
    QDataStream stream(&layout, QIODevice::WriteOnly);
    // The reader must set the same version, or the fields would be decoded differently.
    stream.setVersion(QDataStream::Qt_3_3);
    services().SaveWindowLayout(stream);
    return layout;
}

std::vector<int> StressTest::memoryContent()
{
    // Held for the whole walk, so that the values belong to one moment.
    const TMemoryLock lock(memory());
    std::vector<int> values;
    forEachCell([&](const auto& cell) { values.push_back(readValue(memory(), cell)); });
    return values;
}

void StressTest::expectCellsInRange()
{
    const TMemoryLock lock(memory());
    forEachCell([&](const auto& cell) {
        const int value = readValue(memory(), cell);
        // Both limits are allowed values. A failure does not end the walk, so each cell out of
        // range gets its own line.
        if (value < minimumValue(memory(), cell) || value > maximumValue(memory(), cell))
            ADD_FAILURE() << "Cell " << cell.element << '/' << cell.parameter << '/' << cell.channel << " is " << value;
    });
}

// The caller owns the twin, which has no parent. `index` is the add-on's number for the kind of
// editor.
std::unique_ptr<QWidget> StressTest::twinOf(QWidget& editor, int index)
{
    auto& original = dynamic_cast<IEditorExtensions&>(editor);
    IGenericEditorPluginInterface* addOn = nullptr;
    original.GetAddOn(&addOn);
    QVariant state;
    original.SavePrivateData(&state);

    std::unique_ptr<QWidget> twin(addOn->CreateEditor(index, nullptr));
    twin->setFont(editor.font());
    // Set before show(): the twin is then laid out and counts as visible without appearing on the
    // screen.
    twin->setAttribute(Qt::WA_DontShowOnScreen);
    IEditorExtensions& extensions = *addOn->GetEditorExtensions(twin.get(), nullptr);
    extensions.SetMemAPI(&memory());
    // As the host does after every open: an effect editor takes its unit from the item.
    addOn->SelectEditorItem(twin.get(), index);
    // Restored after the item is selected, so that the original's own state is applied last.
    extensions.RestorePrivateData(&state);
    twin->show();
    settle();
    return twin;
}

void StressTest::expectWindowsShowMemory()
{
    settle();
    QDataStream layout(savedLayout());
    layout.setVersion(QDataStream::Qt_3_3);
    for (QWidget* editor : editors()) {
        showLife();
        QVariant fields[kSavedFields];
        for (QVariant& field : fields)
            layout >> field;
        // The first field starts with the editor's index: "12;7" would give 12. This relies on
        // editors() and the layout listing the windows in the same order.
        const std::unique_ptr twin = twinOf(*editor, fields[0].toString().section(';', 0, 0).toInt());

        QStringList faults;
        const QDeadlineTimer lingering(kLingerMs);
        for (bool lastLook = false; !lastLook;) {
            // Decided before comparing, so one full look still follows the deadline. A difference
            // that fades sooner is forgiven, and agreement ends the loop at once.
            lastLook = lingering.hasExpired();
            // Focus can change how a control is painted, and no cell records it.
            if (QWidget* focused = QApplication::focusWidget())
                focused->clearFocus();
            foldAlike(*editor, *twin);
            settle();
            faults = controlsOffTheirCells(*editor) + differences(*editor, *twin);
            lastLook |= faults.isEmpty();
        }
        EXPECT_TRUE(faults.isEmpty()) << qPrintable(editor->windowTitle() + ":\n" + faults.join('\n'));
    }
}

Cell anyCell(Chance& chance)
{
    // The small elements hold the modes and the selection, on which most else depends.
    const bool byElement = chance.oneIn(4);
    // The index is drawn once, and elements are then drawn until one contains it, which makes
    // every cell equally likely. With `byElement`, the first element that is not empty wins
    // instead, so a cell of a small element comes up far more often.
    for (const int index = chance.below(catalogue().cellCount());;) {
        const Element& element = catalogue().element(chance.below(Elements::kCount));
        if (byElement && element.cellCount() > 0)
            return element.cellAt(chance.below(element.cellCount()));
        // For an element with firstIndex 100 and 20 cells, index 107 gives position 7. An empty
        // element never matches.
        if (index >= element.firstIndex && index < element.firstIndex + element.cellCount())
            return element.cellAt(index - element.firstIndex);
    }
}

int anyValue(Chance& chance, Cell cell)
{
    const ParameterType& type = catalogue().parameterOf(cell).type;
    // One value in eight ignores the parameter's limits, so the receiver must cope with numbers
    // out of range.
    return chance.oneIn(8) ? chance.awkwardNumber() : chance.between(type.minimum, type.maximum);
}
