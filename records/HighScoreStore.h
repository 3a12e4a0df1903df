#pragma once

#include "game/Interfaces.h"
#include "records/HighScoreFile.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

namespace orvandel {

// The high-score table on disk, "HighScore.txt".
//
// The file lives in the program's folder when that folder can be written, or when the file is
// already there and can be written; otherwise in the user's data folder, which is created when
// first written. The choice is made once, at construction. Where the program's folder holds a
// table that cannot be written, that table is read until the user's copy exists; the first write
// makes the user's copy from it, and from then on the copy is the table in play.
//
// A file that cannot be read or written is reported once, through the message sink, and from
// then on the store keeps the table in memory only: the game goes on with the table it had, and
// a score entered afterwards stays for the rest of the run; saving a new score then tells the
// player that it was not saved. Nothing throws.
//
// Whole-file writes replace the file in one step, so a failed write leaves the old file whole;
// only a writable table in a folder that may not be written is overwritten in place, where a
// write that fails part way can leave it short.
class HighScoreStore {
public:
    static constexpr const char* kFileName = "HighScore.txt";

    // Tells whether a folder or file may be written. The default asks the file system; tests pass
    // their own, because permissions do not hold back a process run as root.
    using WritableCheck = std::function<bool(const QString& path)>;
    static bool isWritableOnDisk(const QString& path);

    // The message sink must outlive the store.
    HighScoreStore(const QString& programFolder, const QString& dataFolder, MessageSink& messages,
                   WritableCheck isWritable = isWritableOnDisk);

    // The file the store reads and writes.
    const QString& filePath() const { return path_; }

    // Start-up: every record below 1000, and every record a short or missing file lacks, becomes
    // the default record; only those records are rewritten, so a missing file becomes a full
    // table of defaults.
    void prepare();

    // The ten records as the file holds them (a missing file reads as ten empty records of score
    // 0, as the format says).
    HighScoreTable read();

    // Writes the whole table, or one record (place 1 to 10) leaving the others' bytes alone.
    // Return whether the file took it; either way the table in memory follows.
    bool writeTable(const HighScoreTable& table);
    bool writeRecord(int place, const HighScoreRecord& record);

    // Saving a new score: the whole `table` (holding the new score at `place`), then `record`
    // at that place. When the table is kept in memory only, the player is told that the score
    // was not saved. Returns whether the file took both.
    bool saveNewScore(const HighScoreTable& table, int place, const HighScoreRecord& record);

private:
    // The file's bytes (empty when it does not exist), or nothing once the table is kept in
    // memory only: a read that fails is reported and starts that. Every change reads first, so
    // this is where the store learns whether the file is still in play, and no failure is
    // reported twice.
    std::optional<QByteArray> readBytes();
    bool writeBytes(const QByteArray& bytes);
    // Reports the failure and keeps the table in memory from then on.
    void fail(const QString& message);

    QString path_;
    // The table stands in a folder that may not be written, so it is written in place.
    bool writeInPlace_ = false;
    // The read-only table read while `path_` does not exist yet; empty when there is none.
    QString readOnlyTable_;
    MessageSink& messages_;
    // The table as the file holds it, or would hold it if the writes had succeeded.
    HighScoreTable table_;
    bool failed_ = false;
    // What went wrong, as the player was told.
    QString problem_;
};

} // namespace orvandel
