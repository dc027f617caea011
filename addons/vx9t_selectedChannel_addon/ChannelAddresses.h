#pragma once

#include "memapi/IMemAPI.h"

// Named addresses with one alternative for each kind of channel: input side, MIX, MATRIX, STEREO.

/// The parameter of the elements kInput<element>, kMix<element>, kMatrix<element> and kStereo<element>.
QString allKinds(const QString& element, const QString& parameter);

/// The same, but left unresolved on the input side.
QString outputKinds(const QString& element, const QString& parameter);

/// A parameter that only the EQs of MIX and STEREO have.
QString eightBandKinds(const QString& parameter);

inline constexpr char kPairFlags[] =
    "FEkInputPair/kPair;18FEkMixPair/kPair;08FEkMatrixPair/kPair;04FEkStereoPair/kPair";
inline constexpr char kMixPairFlags[] = "FEkMixPair/kPair";
inline constexpr char kMatrixPairFlags[] = "FEkMatrixPair/kPair";
inline constexpr char kEqualisers[] = "FEkInputEQ;18FEkMixEQ;08FEkMatrixEQ;04FEkStereoEQ";

/// The cell that a control with this address would show when bound to `index`. A fixed address needs no index.
IMemAPI::TSingleBaseAddress cellFor(IMemAPI& memory, const QString& namedAddress, int index = 0);
