#pragma once

#include <QString>

// The laws behind the value tables, and how their quantities are written. Nothing here depends on the locale.
namespace Console {

/// In dB; minus infinity for 0.
double levelInDb(int level);
/// Not rounded.
double levelFromDb(double db);
/// Infinite for the last one.
double compressionRatio(int value);
inline constexpr int kRatioCount = 16;
double frequencyInHz(int value);
double timeInMs(int value);

QString fixedText(double number, int decimals);
/// With "+" before what is above 0.
QString signedText(double number, int decimals);
/// Three digits: "79.4Hz", "1.00kHz".
QString frequencyText(double hz);
/// "2.5ms", "50ms"
QString millisecondsText(double ms);
QString ratioText(double ratio);
QString qText(double q);

} // namespace Console
