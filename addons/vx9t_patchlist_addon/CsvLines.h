#pragma once

#include <QByteArray>
#include <QByteArrayView>

class IMemAPI;

// The data lines of the name and patch files. The readers look at `lines` only, which begins with the first data
// line, and write what they read with the import's change tag.

/// Appends a line for each of `count` input channels from `first`: its number, and its short name as stored.
void writeNameLines(IMemAPI& memory, int first, int count, QByteArray& image);
/// Takes the name of each good line; lines may come in any order. 0 when a name was written, else -1.
int readNameLines(IMemAPI& memory, int first, int count, QByteArrayView lines);

/// Appends a line for each connection point of `count` code groups from `first`: its code, and that of its source,
/// or four blanks for a value that has no code.
void writePatchLines(IMemAPI& memory, int first, int count, QByteArray& image);
/// Applies the lines, once each line is found to name the connection point that it stands for. 0, or -1 when one
/// does not, or a source text is too long, which leaves the lines before it applied.
int readPatchLines(IMemAPI& memory, int first, int count, QByteArrayView lines);
