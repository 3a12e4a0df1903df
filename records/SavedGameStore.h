#pragma once

#include "records/SavedGameFile.h"

#include <QString>

namespace orvandel {

// Writes a saved game to a file. The record reaches the disk whole or not at all: an existing
// file stays as it was until the new one is complete. Returns an empty string on success, else
// the reason for the player.
QString writeSavedGame(const QString& path, const SavedGameRecord& record);

// Reads and checks a saved game. The reason of a failure is a sentence for the player.
SavedGameDecodeResult readSavedGame(const QString& path);

} // namespace orvandel
