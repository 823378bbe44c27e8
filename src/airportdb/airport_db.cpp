// The airport and runway database files: scrambling, line decoder, the search that follows one field of
// every line (sweeping whole lines at once with db_line_sweep), checked first against the integrity record.
#include "airportdb/airport_db.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <optional>

#include "airportdb/db_block_reader.h"
#include "airportdb/db_integrity.h"
#include "airportdb/db_line_sweep.h"
#include "base/file_io.h"
#include "base/shared_state.h"

namespace {

// The readable character of a stored byte, or -1 when the reader drops it: a byte below the shift
// cannot be unshifted, a control character is no text, and the runway file drops apostrophes.
inline int ReadableChar(unsigned char stored, DbRecordKind kind) {
    if (stored < DbCharShift) return -1;
    const int c = stored - DbCharShift;
    if (c < 32) return -1;
    if (kind == DbRecordKind::Runway && c == '\'') return -1;
    return c;
}

// A byte below the shift: an LF, a CR (a line end only right before an LF) or damage.
inline bool BelowShift(char stored) {
    return static_cast<unsigned char>(stored) < DbCharShift;
}

int FieldCount(DbRecordKind kind) {
    return kind == DbRecordKind::Airport ? AirportFieldCount : RunwayFieldCount;
}

// Decodes one line whose bytes may arrive in pieces (a line may span blocks of the file). A field is
// taken a run of kept bytes at a time, and only as far as the report shows it, but for the fields that
// link or find records.
class LineDecoder {
  public:
    LineDecoder(DbRecordKind kind, std::span<std::string> fields)
        : kind_(kind), fields_(fields), count_(FieldCount(kind)) {}
    void Begin() {
        for (int i = 1; i <= count_; ++i)
            fields_[static_cast<size_t>(i)].clear();
        current_.clear();
        next_ = 1;
        record_ = false;
        outOfRange_ = false;
        crLast_ = false;
        endedByLineEnd_ = true;
    }
    // A line whose first field, comma included, was read already (and held no byte outside the scrambled
    // range).
    void BeginAfterFirstField(std::string_view first) {
        Begin();
        fields_[1].assign(first);
        next_ = 2;
        record_ = true;
    }
    // The line's bytes, without its LF, in one piece or more.
    void Feed(std::string_view stored) {
        if (stored.empty()) return;
        // A CR that ended the piece before is followed by more of the line: it is no line end.
        outOfRange_ = outOfRange_ || crLast_;
        crLast_ = false;
        const char* bytes = stored.data();
        const size_t size = stored.size();
        const bool runway = kind_ == DbRecordKind::Runway;
        size_t i = 0;
        while (i < size) {
            const size_t run = KeptRunLength(bytes + i, size - i, runway);
            Append(bytes + i, run);
            i += run;
            if (i == size) break;
            const char byte = bytes[i++];
            if (byte == StoredComma) {
                EndField();
            } else if (byte == '\r' && i == size) {
                crLast_ = true; // the line end, if an LF follows
            } else if (BelowShift(byte)) {
                outOfRange_ = true;
            }
        }
    }
    // Text after the last comma belongs to no field. False when the line held no comma: no record.
    // lineEnd: whether an LF ended the line, rather than the file's end.
    bool End(bool lineEnd = true) {
        endedByLineEnd_ = lineEnd;
        return record_;
    }
    // Whether every byte of the line was of the scrambled range but for a CR right before its LF, as the
    // update's check of a received file (LooksLikeDatabaseFile) wants it.
    bool InScrambledRange() const { return !outOfRange_ && (!crLast_ || endedByLineEnd_); }

  private:
    int Collecting() const { return next_ <= count_ ? next_ : count_; }
    // The fields a search compares or links by are kept whole.
    bool KeptWhole() const {
        const int field = Collecting();
        return kind_ == DbRecordKind::Airport ? field == 2 || field == 3 : field == 1;
    }
    void Append(const char* stored, size_t run) {
        // One character past the cut tells that the field was longer.
        const size_t room = KeptWhole() ? run
                            : current_.size() > MaxShownFieldLength
                                ? 0
                                : MaxShownFieldLength + 1 - current_.size();
        const size_t take = std::min(run, room);
        const size_t at = current_.size();
        current_.resize(at + take);
        char* out = current_.data() + at;
        for (size_t k = 0; k < take; ++k)
            out[k] = static_cast<char>(static_cast<unsigned char>(stored[k]) - DbCharShift);
    }
    void EndField() {
        if (current_.size() > MaxShownFieldLength && !KeptWhole()) {
            current_.resize(MaxShownFieldLength);
            current_ += CutFieldMark;
        }
        const int index = Collecting();
        if (next_ <= count_) ++next_;
        fields_[static_cast<size_t>(index)].swap(current_);
        current_.clear();
        record_ = true;
    }

    DbRecordKind kind_;
    std::span<std::string> fields_;
    int count_;
    std::string current_;
    int next_ = 1;
    bool record_ = false;
    bool outOfRange_ = false;
    bool crLast_ = false; // the last byte fed was a CR
    bool endedByLineEnd_ = true;
};

// Whether field `wanted` of one whole stored line (no LF) equals the key, which is not empty.
bool LineFieldEquals(std::string_view line, DbRecordKind kind, int wanted, std::string_view key) {
    int field = 1;
    size_t matched = 0;
    for (const char byte : line) {
        const int c = ReadableChar(static_cast<unsigned char>(byte), kind);
        if (c < 0) continue;
        if (c == ',') {
            if (field == wanted) return matched == key.size();
            ++field;
        } else if (field == wanted) {
            if (matched == key.size() || key[matched] != static_cast<char>(c)) return false;
            ++matched;
        }
    }
    return false;
}

enum class ScanEnd { Matched, EndOfFile, ReadFailed, Damaged };

// Reads a database file through once, following field `wanted` of every line, and compares it with the
// key as it goes: only that field's bytes are unshifted. The whole lines of a block are swept at once for
// the key between its bounds where the key and the bytes allow (see SweepWholeLines); the lines at the
// block's edges, and every line of a block holding bytes the reader drops, are followed byte by byte. Every
// line it reads is held to the update's rule for a received file: a byte below the shift that is neither an
// LF nor a CR right before one is damage, and ends the scan (the scan reads the lines up to the match, or
// all of them when it goes on to the end), as the sweep's own test of soundness does for the lines it
// passes. Without
// a decoder the scan stops at the first line whose field equals the key (MatchStart tells where that line
// starts); with one, every matching line is decoded whole and handed to onRecord, and the scan goes on to the
// end. `wanted` is below the record's last field, so no later field can replace it.
template <class Reader> class FieldScan {
  public:
    FieldScan(Reader& reader, DbRecordKind kind, int wanted, std::string_view key, LineDecoder* decoder,
              std::function<void()> onRecord = {})
        : reader_(reader), kind_(kind), wanted_(wanted), key_(key), decoder_(decoder),
          onRecord_(std::move(onRecord)) {
        // Whole lines are swept for the key between its bounds when the key can be written so: not empty,
        // and of characters the reader keeps.
        fast_ = !key.empty() && std::all_of(key.begin(), key.end(), [kind](char c) {
            return c >= 32 && c < 127 && c != ',' && !(kind == DbRecordKind::Runway && c == '\'');
        });
        const auto stored = [](char c) {
            return static_cast<char>(static_cast<unsigned char>(c) + DbCharShift);
        };
        if (fast_) {
            for (const char c : key)
                storedKey_.push_back(stored(c));
            pattern_ = {wanted == 1 ? '\n' : StoredComma, storedKey_.data(), key.size(),
                        kind == DbRecordKind::Runway};
        }
        fast_ = fast_ && (wanted == 1 || wanted == 3);
    }

    ScanEnd Run() {
        StartLine(0);
        for (std::string_view block = reader_.Next(); !block.empty(); block = reader_.Next()) {
            if (ScanBlock(block)) {
                if (damaged_) return ScanEnd::Damaged;
                NoteMatchLine(block);
                return ScanEnd::Matched;
            }
            blockStart_ += block.size();
        }
        if (reader_.Failed()) return ScanEnd::ReadFailed;
        // A CR as the file's last byte ends no line.
        if (crAtBlockEnd_) return ScanEnd::Damaged;
        // The last line without a line end.
        if (blockStart_ > lineStart_ && EndLine(false)) return ScanEnd::Matched;
        return ScanEnd::EndOfFile;
    }
    uint64_t MatchStart() const { return lineStart_; }
    // The matching line, when it lies whole in the block read last (valid until the reader reads again).
    std::optional<std::string_view> MatchLine() const { return matchLine_; }

  private:
    enum class Mode { SeekComma, Compare, SkipLine, Decode };

    void NoteMatchLine(std::string_view block) {
        if (lineStart_ < blockStart_) return;
        const size_t begin = static_cast<size_t>(lineStart_ - blockStart_);
        const size_t end = block.find('\n', begin);
        if (end != std::string_view::npos) matchLine_ = block.substr(begin, end - begin);
    }

    void StartLine(uint64_t start) {
        lineStart_ = start;
        field_ = 1;
        matched_ = 0;
        mode_ = wanted_ == 1 ? Mode::Compare : Mode::SeekComma;
    }

    // True when the line that ends here is the match; lineEnd: an LF ends it, not the file's end.
    bool EndLine(bool lineEnd = true) {
        if (mode_ == Mode::Decode) {
            decoder_->End(lineEnd);
            if (onRecord_) onRecord_();
        } else if (key_.empty() && field_ > 1 && field_ <= wanted_ && !decoder_) {
            // The wanted field was never closed by a comma: it is empty, and so is the key.
            return true;
        }
        return false;
    }

    // The comma that closes the wanted field, its text equal to the key.
    bool Matched() {
        if (!decoder_) return true;
        decoder_->BeginAfterFirstField(key_);
        mode_ = Mode::Decode;
        return false;
    }

    // Compares the wanted field's bytes from `pos` until the field is decided or the block ends. True on a
    // match that ends the scan.
    bool Compare(const char* data, size_t size, size_t& pos) {
        while (pos < size) {
            const char byte = data[pos];
            if (byte == '\n') return LineEndAt(data, pos);
            ++pos;
            if (byte == StoredComma) {
                ++field_;
                if (matched_ == key_.size()) return Matched();
                mode_ = Mode::SkipLine;
                return false;
            }
            const int c = ReadableChar(static_cast<unsigned char>(byte), kind_);
            if (c < 0) {
                if (BelowShift(byte) && DamageAt(data, pos - 1, size)) return true;
                continue;
            }
            if (matched_ < key_.size() && key_[matched_] == static_cast<char>(c)) {
                ++matched_;
                continue;
            }
            // Closed by a comma the field differs from the key; left open it is empty, which only an
            // empty key equals.
            mode_ = key_.empty() ? Mode::SeekComma : Mode::SkipLine;
            return false;
        }
        return false;
    }

    // The byte at data[pos] lies below the shift and is no LF: a CR right before an LF is a line end and
    // passes (one at the block's end waits for the next block's first byte); anything else is damage, which
    // ends the scan. True when it is damage.
    bool DamageAt(const char* data, size_t pos, size_t size) {
        if (data[pos] == '\r') {
            if (pos + 1 == size) {
                crAtBlockEnd_ = true;
                return false;
            }
            if (data[pos + 1] == '\n') return false;
        }
        damaged_ = true;
        return true;
    }

    // The line end at data[pos]; moves past it. True on a match that ends the scan.
    bool LineEndAt(const char* data, size_t& pos) {
        if (EndLine()) return true;
        ++pos;
        StartLine(blockStart_ + pos);
        return false;
    }

    enum class Sweep { Passed, Matched, Unclean };

    // Sweeps the whole lines [begin, end) of the block, begin a line start and end - 1 an LF. When every
    // byte of them is readable or a line end, only the lines where the whole key stands between its bounds
    // are looked at; otherwise nothing is taken from the sweep.
    Sweep SweepWholeLines(const char* data, size_t begin, size_t end) {
        LineSweep sweep;
        SweepWidest(data, begin, end, pattern_, sweep);
        if (sweep.Sound != end - begin) return Sweep::Unclean;
        size_t checkedTo = begin; // lines before this were looked at
        // True when the line that starts here is the airport sought.
        const auto lineAt = [&](size_t lineBegin) {
            if (lineBegin < checkedTo) return false;
            const auto* lineEnd =
                static_cast<const char*>(std::memchr(data + lineBegin, '\n', end - lineBegin));
            const std::string_view line(data + lineBegin, static_cast<size_t>(lineEnd - data) - lineBegin);
            checkedTo = lineBegin + line.size() + 1;
            if (!LineFieldEquals(line, kind_, wanted_, key_)) return false;
            if (!decoder_) {
                lineStart_ = blockStart_ + lineBegin;
                return true;
            }
            decoder_->Begin();
            decoder_->Feed(line);
            decoder_->End();
            if (onRecord_) onRecord_();
            return false;
        };
        // True when one of the candidates found is the airport sought.
        const auto candidatesMatch = [&](const LineSweep& found) {
            const size_t taken = std::min(found.Candidates, LineSweep::MaxCandidates);
            for (size_t n = 0; n < taken; ++n) {
                const size_t at = found.Positions[n];
                size_t lineBegin = at + 1;
                if (wanted_ != 1) {
                    const void* before = memrchr(data + begin, '\n', at - begin);
                    lineBegin =
                        before ? static_cast<size_t>(static_cast<const char*>(before) - data) + 1 : begin;
                }
                if (lineAt(lineBegin)) return true;
            }
            return false;
        };
        // The first line has no LF before it within the sweep.
        if (wanted_ == 1 && lineAt(begin)) return Sweep::Matched;
        if (candidatesMatch(sweep)) return Sweep::Matched;
        // More places than one sweep keeps (a key that stands in many lines): the next ones, a buffer at a
        // time, each sweep going on from the last place taken.
        for (bool more = sweep.Full(); more;) {
            LineSweep next;
            next.StopWhenFull = true;
            SweepWidest(data, sweep.Positions.back() + 1, end, pattern_, next);
            if (candidatesMatch(next)) return Sweep::Matched;
            more = next.Full();
            sweep.Positions = next.Positions;
        }
        StartLine(blockStart_ + end);
        return Sweep::Passed;
    }

    // True when the scan ends in this block: a match, or damage.
    bool ScanBlock(std::string_view block) {
        const char* data = block.data();
        const size_t size = block.size();
        if (crAtBlockEnd_) {
            crAtBlockEnd_ = false;
            if (data[0] != '\n') {
                damaged_ = true;
                return true;
            }
        }
        // The block's whole lines, swept at once when the key allows.
        size_t sweepBegin = std::string_view::npos, sweepEnd = 0;
        if (fast_) {
            if (const void* lastEnd = memrchr(data, '\n', size)) {
                sweepEnd = static_cast<size_t>(static_cast<const char*>(lastEnd) - data) + 1;
                sweepBegin = lineStart_ == blockStart_
                                 ? 0
                                 : static_cast<size_t>(
                                       static_cast<const char*>(std::memchr(data, '\n', size)) - data) +
                                       1;
                if (sweepBegin >= sweepEnd) sweepBegin = std::string_view::npos;
            }
        }
        size_t pos = 0;
        while (pos < size) {
            if (pos == sweepBegin) {
                sweepBegin = std::string_view::npos;
                const Sweep sweep = SweepWholeLines(data, pos, sweepEnd);
                if (sweep == Sweep::Matched) return true;
                if (sweep == Sweep::Passed) pos = sweepEnd;
                continue;
            }
            if (mode_ == Mode::Compare) {
                if (Compare(data, size, pos)) return true;
                continue;
            }
            if (mode_ == Mode::SeekComma) {
                // The fields before the wanted one are short: a plain look at each byte.
                while (pos < size && !BelowShift(data[pos]) && data[pos] != StoredComma)
                    ++pos;
                if (pos == size) break;
                if (data[pos] == StoredComma) {
                    ++pos;
                    ++field_;
                    mode_ = field_ == wanted_  ? Mode::Compare
                            : field_ > wanted_ ? Mode::SkipLine
                                               : Mode::SeekComma;
                    continue;
                }
                if (data[pos] != '\n') {
                    if (DamageAt(data, pos, size)) return true;
                    ++pos;
                    continue;
                }
            } else {
                // The rest of the line, up to its LF: past a CR right before it, stopped by damage.
                size_t next = pos + BytesFromShiftUp(data + pos, size - pos);
                while (next < size && data[next] != '\n') {
                    if (DamageAt(data, next, size)) return true;
                    ++next;
                    next += BytesFromShiftUp(data + next, size - next);
                }
                if (mode_ == Mode::Decode) decoder_->Feed({data + pos, next - pos});
                pos = next;
                if (pos == size) break;
            }
            if (LineEndAt(data, pos)) return true;
        }
        return false;
    }

    Reader& reader_;
    DbRecordKind kind_;
    int wanted_;
    std::string_view key_;
    LineDecoder* decoder_;
    std::function<void()> onRecord_;
    uint64_t blockStart_ = 0;
    uint64_t lineStart_ = 0;
    int field_ = 1;
    size_t matched_ = 0;
    bool crAtBlockEnd_ = false; // the block read last ended with a CR: an LF must follow
    bool damaged_ = false;      // the scan ended at a byte the update refuses
    Mode mode_ = Mode::SeekComma;
    bool fast_ = false;
    std::string storedKey_;
    SweepPattern pattern_{};
    std::optional<std::string_view> matchLine_;
};

// Decodes the line that starts at this byte of the file. False when the file could not be read.
template <class Reader> bool DecodeLineAt(Reader& reader, uint64_t start, LineDecoder& decoder) {
    decoder.Begin();
    if (!reader.SeekTo(start)) return false;
    bool lineEnd = false;
    for (std::string_view block = reader.Next(); !block.empty(); block = reader.Next()) {
        const size_t end = block.find('\n');
        decoder.Feed(block.substr(0, end));
        lineEnd = end != std::string_view::npos;
        if (lineEnd) break;
    }
    decoder.End(lineEnd);
    return !reader.Failed();
}

DbSearchStatus Unreadable() {
    SetAirportNotFoundState();
    return DbSearchStatus::DatabaseUnreadable;
}

// The search over the two files' readers. Nothing is shown of files whose lines the search reads hold a
// byte the update would refuse (outside the scrambled range, a CR but right before an LF); every other
// damage is the integrity record's to tell.
template <class AirportReader, class RunwayReader>
DbSearchStatus Search(AirportReader& airports, RunwayReader& runways, const std::string& identifier) {
    AirportDbStateRecord& db = AirportDbState;
    db.AirportNotFound = false;
    db.NoRunwayInfo = false;

    FieldScan<AirportReader> airportScan(airports, DbRecordKind::Airport, 3, identifier, nullptr);
    const ScanEnd airportEnd = airportScan.Run();
    if (airportEnd == ScanEnd::ReadFailed || airportEnd == ScanEnd::Damaged) return Unreadable();
    if (airportEnd == ScanEnd::EndOfFile) {
        SetAirportNotFoundState();
        return DbSearchStatus::Done;
    }
    LineDecoder airportDecoder(DbRecordKind::Airport, db.AirportFields);
    if (const std::optional<std::string_view> line = airportScan.MatchLine()) {
        airportDecoder.Begin();
        airportDecoder.Feed(*line);
        airportDecoder.End();
    } else if (!DecodeLineAt(airports, airportScan.MatchStart(), airportDecoder)) {
        return Unreadable();
    }
    if (!airportDecoder.InScrambledRange()) return Unreadable();
    std::string& notam = db.AirportFields[18];
    if (notam == "Y")
        notam = "Yes";
    else if (notam == "N")
        notam = "No";

    const std::string key = db.AirportFields[2];
    int16_t count = 0;
    bool outOfRange = false;
    LineDecoder decoder(DbRecordKind::Runway, db.RunwayFields);
    FieldScan runwayScan(runways, DbRecordKind::Runway, 1, key, &decoder, [&] {
        outOfRange = outOfRange || !decoder.InScrambledRange();
        // Ten rows are all the table, the report and the picker hold; later lines are left out.
        if (count < MaxRunwayRows) db.RunwayTable[static_cast<size_t>(++count)] = db.RunwayFields;
    });
    const ScanEnd runwayEnd = runwayScan.Run();
    if (runwayEnd == ScanEnd::ReadFailed || runwayEnd == ScanEnd::Damaged || outOfRange) return Unreadable();
    db.RunwayCount = count;
    if (count == 0) db.NoRunwayInfo = true;
    return DbSearchStatus::Done;
}

} // namespace

std::string ScrambleDbText(std::string_view plain) {
    std::string stored(plain);
    for (char& byte : stored)
        if (byte != '\r' && byte != '\n')
            byte = static_cast<char>(static_cast<unsigned char>(byte) + DbCharShift);
    return stored;
}

std::string UnscrambleDbText(std::string_view stored) {
    std::string plain(stored);
    for (char& byte : plain)
        if (static_cast<unsigned char>(byte) >= DbCharShift)
            byte = static_cast<char>(static_cast<unsigned char>(byte) - DbCharShift);
    return plain;
}

bool DecodeDbLine(std::string_view stored, DbRecordKind kind, std::span<std::string> fields) {
    LineDecoder decoder(kind, fields);
    decoder.Begin();
    decoder.Feed(stored);
    return decoder.End();
}

void SetAirportNotFoundState() {
    for (std::string& field : AirportDbState.AirportFields)
        field.clear();
    AirportDbState.RunwayCount = 0;
    AirportDbState.AirportNotFound = true;
    AirportDbState.NoRunwayInfo = true;
}

DbSearchStatus SearchAirportDb(std::string_view airportFile, std::string_view runwayFile,
                               const std::string& identifier) {
    DbTextReader airports(airportFile);
    DbTextReader runways(runwayFile);
    return Search(airports, runways, identifier);
}

DbSearchStatus SearchAirportDbFolder(const std::string& folder, const std::string& identifier) {
    DbBlockReader airports, runways;
    // The runway file is read through whatever the airport: in whole blocks from the start.
    if (!airports.Open(JoinPath(folder, AirportDbFileName)) ||
        !runways.Open(JoinPath(folder, RunwayDbFileName), DbBlockReader::BlockSize))
        return Unreadable();
    switch (CheckDbIntegrity(folder, airports, runways)) {
    case DbIntegrity::RecordMissing:
        SetAirportNotFoundState();
        return DbSearchStatus::IntegrityRecordMissing;
    case DbIntegrity::Mismatch:
        return Unreadable();
    case DbIntegrity::Whole:
        break;
    }
    return Search(airports, runways, identifier);
}
