#pragma once

#include "addons/common/Channels.h"
#include "memapi/IMemAPI.h"

// Named addresses with one alternative for each kind of channel: input side, MIX, MATRIX, STEREO.

/// The parameter of the elements kInput<element>, kMix<element>, kMatrix<element> and kStereo<element>.
QString allKinds(const QString& element, const QString& parameter);

/// The same, but left unresolved on the input side.
QString outputKinds(const QString& element, const QString& parameter);

/// A parameter that only the EQs of MIX and STEREO have.
QString eightBandKinds(const QString& parameter);

inline const QString kPairFlags = allKinds("Pair", "kPair");
inline constexpr char kMixPairFlags[] = "FEkMixPair/kPair";
inline constexpr char kMatrixPairFlags[] = "FEkMatrixPair/kPair";
inline const QString kEqualisers = Channels::byPart({"kInputEQ", "kMixEQ", "kMatrixEQ", "kStereoEQ"});

/// The cell that a control with this address would show when bound to `index`. A fixed address needs no index.
IMemAPI::TSingleBaseAddress cellFor(IMemAPI& memory, const QString& namedAddress, int index = 0);
