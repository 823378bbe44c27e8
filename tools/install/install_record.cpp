// The install record's writer and its reader.
#include "install_record.h"

#include "base/record_file.h"

namespace {

constexpr const char* RecordHeader = "Varkel install record";
constexpr const char* RecordEnd = "end";
constexpr size_t DigestHexLength = 64;

bool IsDigestText(const std::string& text) {
    return text.size() == DigestHexLength && text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

} // namespace

std::string InstallRecordText(const FileDigests& digests) {
    RecordWriter writer;
    writer.Text(RecordHeader);
    for (const auto& [name, set] : digests)
        for (const std::string& digest : set) {
            writer.Text(name);
            writer.Text(digest);
        }
    writer.Text(RecordEnd);
    return writer.Contents();
}

InstallRecordReading ReadInstallRecordText(std::string_view text, const FileDigests& known) {
    InstallRecordReading reading;
    // The values first, read as any record file is, for a reason that says what is wrong; then the whole
    // text against what the writer makes of them, so that nothing but the writer's own form is taken.
    const RecordReader reader = RecordReader::FromText(text);
    const int count = reader.Count();
    if (count < 1 || reader.Text(1) != RecordHeader) {
        reading.Why = "not an install record";
        return reading;
    }
    if (count < 2 || reader.Text(count) != RecordEnd || count % 2 != 0) {
        reading.Why = "cut short";
        return reading;
    }
    FileDigests digests;
    for (int line = 2; line + 1 < count; line += 2) {
        const std::string name = reader.Text(line);
        const std::string digest = reader.Text(line + 1);
        if (!IsDigestText(digest)) {
            reading.Why = "the digest of " + name + " in it is not whole";
            return reading;
        }
        const auto names = known.find(name);
        if (names == known.end() || names->second.count(digest) == 0) {
            reading.Why = "the digest of " + name + " in it is none that a version of the program shipped";
            return reading;
        }
        digests[name].insert(digest);
    }
    if (InstallRecordText(digests) != text) {
        reading.Why = "not as an install writes it: its order, quotes or line ends differ";
        return reading;
    }
    reading.Digests = std::move(digests);
    return reading;
}
