/*
 * Declares a strip that builds its rows on construction and lets its owner change the vari/fix
 * text through a slot.
 */
#pragma once

#include "addons/common/strips/TStrip.h"

class CLabelDisplay;

/// The strip of one MIX bus.
class MixerChannelStrip : public TStrip {
    Q_OBJECT

public:
    explicit MixerChannelStrip(QWidget* parent = nullptr, const char* name = "MixerChannelStrip");

public slots:
    void setVariText(const QString& text, const QColor& colour);

private:
    CLabelDisplay* m_variFix;
};
