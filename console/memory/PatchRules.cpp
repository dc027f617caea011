/*
 * Turns one patch change into the set of cell changes that keeps the patches in agreement.
 * writePatch() picks the rule by element: source cells clear their opposite side, GEQ feeds and
 * insert returns pull each other along, and a write to an effect view becomes a write to the patch
 * behind it. refreshEffectViews() goes the other way and derives the views from the patches. The
 * helpers share one Transaction and read back what earlier steps wrote, so the order of their
 * steps matters.
 */
#include "console/memory/PatchRules.h"

#include "console/memory/Transaction.h"
#include "console/model/Ports.h"

namespace Console {
namespace {

using namespace Elements;
using namespace Ports;

// Added to the element of an input-side cell it gives the output-side one, which needs both groups
// to be numbered in the same order.
constexpr int kSideDistance = kSlotSourceOut - kSlotSourceIn;
constexpr int kSidesPerEffect = 2;

bool isInputSide(int element)
{
    return element >= kSlotSourceIn && element <= kDigitalSourceIn;
}

bool isOutputSide(int element)
{
    return isInputSide(element - kSideDistance);
}

bool isInsertReturn(int element)
{
    return element == kInputInsertReturn || element == kOutputInsertReturn || element == kMonitorInsertReturn;
}

// A port is named by its cell on the input side.

Cell outputSideOf(Cell port)
{
    return port.withElement(port.element + kSideDistance);
}

// The input side wins; the output side counts only while the input side is kNone.
int sourceOf(const Transaction& change, Cell port)
{
    return change[port] != kNone ? change[port] : change[outputSideOf(port)];
}

void setSource(Transaction& change, Cell port, int source, bool fromInputSide)
{
    change.set(port, fromInputSide ? source : kNone);
    change.set(outputSideOf(port), fromInputSide ? kNone : source);
}

/// "None" clears one side only: an import writes both sides in turn, and one of them is always "none".
void setSide(Transaction& change, Cell side, int source)
{
    const bool input = isInputSide(side.element);
    if (source == kNone)
        change.set(side, kNone);
    else
        setSource(change, input ? side : side.withElement(side.element - kSideDistance), source, input);
}

// Input points count from 1, so point 1 is channel 0. The point must not be kNone.
Cell returnOf(int point)
{
    if (point >= kFirstMonitorInsert)
        return {kMonitorInsertReturn, 0, point - kFirstMonitorInsert};
    if (point >= kFirstOutputInsert)
        return {kOutputInsertReturn, 0, point - kFirstOutputInsert};
    return {kInputInsertReturn, 0, point - 1};
}

/// kNone for the effect returns, which have no insert send.
int pointOf(Cell insertReturn)
{
    if (insertReturn.element == kInputInsertReturn)
        return insertReturn.channel < kPatchableInputs ? insertReturn.channel + 1 : kNone;
    return (insertReturn.element == kOutputInsertReturn ? kFirstOutputInsert : kFirstMonitorInsert) +
           insertReturn.channel;
}

bool isGeq(int port)
{
    return port >= kFirstGeq && port < kFirstGeq + kGeqUnits;
}

Cell geqInput(int port)
{
    return {kGeqSourceIn, 0, port - kFirstGeq};
}

/// The GEQ that returns to the point is no longer fed from it.
void releaseGeqAt(Transaction& change, int point)
{
    if (const int port = change[returnOf(point)]; isGeq(port) && sourceOf(change, geqInput(port)) == point)
        setSource(change, geqInput(port), kNone, true);
}

/// The point no longer takes its return from the GEQ.
void releaseReturnAt(Transaction& change, int point, int geq)
{
    if (point != kNone && change[returnOf(point)] == geq)
        change.set(returnOf(point), kNone);
}

void feedGeq(Transaction& change, Cell side, int source)
{
    const int geq = kFirstGeq + side.channel;
    const int oldPoint = sourceOf(change, geqInput(geq));
    setSide(change, side, source);
    // Read back, since clearing one side can leave a source on the other: the GEQ then still has
    // its old point, and no return is released.
    const int point = sourceOf(change, geqInput(geq));
    if (point != oldPoint)
        releaseReturnAt(change, oldPoint, geq);
    if (point != kNone && change[returnOf(point)] != geq) {
        // Has to run before the return is set: afterwards it would find this GEQ there, fed from
        // this very point, and clear the feed just made.
        releaseGeqAt(change, point);
        change.set(returnOf(point), geq);
    }
}

void setReturn(Transaction& change, Cell insertReturn, int port)
{
    if (const int point = pointOf(insertReturn); point != kNone) {
        releaseGeqAt(change, point);
        if (isGeq(port)) {
            releaseReturnAt(change, sourceOf(change, geqInput(port)), port);
            setSource(change, geqInput(port), point, point < kFirstOutputInsert);
        }
    }
    // Written last, because releaseGeqAt() finds the GEQ to release through the old port in this
    // cell.
    change.set(insertReturn, port);
}

Cell cellOfTarget(int target)
{
    return target <= kInsertsAmongEffectTargets ? Cell{kInputPatch, 0, target - 1}
                                                : returnOf(target - kInsertsAmongEffectTargets);
}

void writeSourceView(Transaction& change, Cell view, int source)
{
    const int point = source - kInsertsAmongEffectSources;
    // Insert sends of inputs go to the input side, all other sources to the output side.
    setSource(change, view.withElement(kEffectSourceIn), source, point > kNone && point < kFirstOutputInsert);
}

void writeTargetView(Transaction& change, Cell view, int target, bool pairGeqInserts)
{
    const int port = kFirstEffect + kSidesPerEffect * view.channel + view.parameter;
    // A view shows a single target, so the port is taken away from the others first.
    for (int other = 1; other <= kEffectTargets; ++other) {
        if (other != target && change[cellOfTarget(other)] == port)
            change.set(cellOfTarget(other), kNone);
    }
    if (target != kNone)
        writePatch(change, cellOfTarget(target), port, pairGeqInserts);
}

void refreshView(Transaction& change, Cell view, int value)
{
    // Set directly, since writePatch() would turn it back into a patch change.
    change.set(view, value);
    change.announce(view);
}

void refreshTargetView(Transaction& change, int port)
{
    const int output = port - kFirstEffect;
    if (output < 0 || output >= kEffectUnits * kSidesPerEffect)
        return;
    // With the port patched to several targets, the lowest shows. Output 7 is side 1 of unit 3.
    int target = 1;
    while (target <= kEffectTargets && change[cellOfTarget(target)] != port)
        ++target;
    refreshView(change, {kEffectTargetView, output % kSidesPerEffect, output / kSidesPerEffect},
                target <= kEffectTargets ? target : kNone);
}

} // namespace

bool isPatch(Cell cell)
{
    return isInputSide(cell.element) || isOutputSide(cell.element) || isInsertReturn(cell.element) ||
           cell.element == kEffectSourceView || cell.element == kEffectTargetView;
}

// The last branch takes input patches, such as writeTargetView() passes, and insert returns while
// pairing is off.
void writePatch(Transaction& change, Cell cell, int value, bool pairGeqInserts)
{
    if (cell.element == kEffectSourceView)
        writeSourceView(change, cell, value);
    else if (cell.element == kEffectTargetView)
        writeTargetView(change, cell, value, pairGeqInserts);
    else if (pairGeqInserts && (cell.element == kGeqSourceIn || cell.element == kGeqSourceOut))
        feedGeq(change, cell, value);
    else if (pairGeqInserts && isInsertReturn(cell.element))
        setReturn(change, cell, value);
    else if (isInputSide(cell.element) || isOutputSide(cell.element))
        setSide(change, cell, value);
    else
        change.set(cell, value);
}

void refreshEffectViews(Transaction& change, Cell changed, int previous)
{
    if (changed.element == kEffectSourceIn || changed.element == kEffectSourceOut) {
        refreshView(change, changed.withElement(kEffectSourceView),
                    sourceOf(change, changed.withElement(kEffectSourceIn)));
    } else if (changed.element == kInputPatch || isInsertReturn(changed.element)) {
        // The old port may have lost its target and the new one gained it, so both are searched
        // again.
        refreshTargetView(change, previous);
        refreshTargetView(change, change[changed]);
    }
}

} // namespace Console
