#pragma once

class CDial;
class QPixmap;

/// A knob's picture is a strip of its positions, from the left stop to the right, and one more cell below them that
/// shows it disabled. Forms and strips dress their dials alike with it.
inline constexpr int kKnobPositions = 61;

void setKnobStrip(CDial* dial, const QPixmap& strip);
