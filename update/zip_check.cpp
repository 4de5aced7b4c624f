#include "update/zip_check.h"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace orvelta::update {
namespace {

struct Field {
    size_t offset;
    size_t size;
};

struct RecordKind {
    std::string_view signature;
    size_t fixedSize;
};

constexpr RecordKind kEnd{"PK\5\6", 22};
constexpr Field kEndEntryCount{10, 2};
constexpr Field kEndDirectorySize{12, 4};
constexpr Field kEndDirectoryStart{16, 4};
constexpr Field kEndCommentSize{20, 2};
constexpr size_t kLongestComment = 0xFFFF;

constexpr RecordKind kEntry{"PK\1\2", 46};
constexpr Field kEntryMadeOn{5, 1};
constexpr Field kEntryPackedSize{20, 4};
constexpr Field kEntryNameSize{28, 2};
constexpr Field kEntryExtraSize{30, 2};
constexpr Field kEntryCommentSize{32, 2};
constexpr Field kEntryUnixMode{40, 2};
constexpr Field kEntryFileStart{42, 4};
constexpr std::uint64_t kMadeOnUnix = 3;
constexpr std::uint64_t kUnixFileType = 0170000;
constexpr std::uint64_t kUnixLink = 0120000;

constexpr RecordKind kFile{"PK\3\4", 30};
constexpr Field kFileNameSize{26, 2};
constexpr Field kFileExtraSize{28, 2};

// An extra field that gives the name again in UTF-8, which archivers that know it prefer.
constexpr Field kExtraId{0, 2};
constexpr Field kExtraSize{2, 2};
constexpr size_t kExtraHeaderSize = 4;
constexpr std::uint64_t kUnicodePathId = 0x7075;
// A version and the checksum of the plain name come before the name.
constexpr size_t kUnicodePathStart = 5;

// The bytes from `start` on, when a record of this kind begins there.
std::optional<std::string_view> RecordAt(std::string_view bytes, std::uint64_t start, RecordKind kind) {
    if (start + kind.fixedSize > bytes.size()) {
        return std::nullopt;
    }
    bytes.remove_prefix(static_cast<size_t>(start));
    return bytes.starts_with(kind.signature) ? std::optional(bytes) : std::nullopt;
}

// In 64 bits, so that no sum of fields can overflow.
std::uint64_t Read(std::string_view record, Field field) {
    std::uint64_t value = 0;
    for (size_t index = field.size; index-- > 0;) {
        value = value << 8 | static_cast<unsigned char>(record[field.offset + index]);
    }
    return value;
}

std::optional<std::string_view> FindEndRecord(std::string_view bytes) {
    for (size_t comment = 0; comment <= kLongestComment && kEnd.fixedSize + comment <= bytes.size();
         ++comment) {
        const auto record = RecordAt(bytes, bytes.size() - kEnd.fixedSize - comment, kEnd);
        if (record && Read(*record, kEndCommentSize) == comment) {
            return record;
        }
    }
    return std::nullopt;
}

// A record's name and extra fields, which the caller has found to lie inside it.
struct Names {
    std::string_view name;
    std::string_view extra;
};

Names NamesOf(std::string_view record, size_t fixedSize, std::uint64_t nameSize, std::uint64_t extraSize) {
    return {record.substr(fixedSize, static_cast<size_t>(nameSize)),
            record.substr(fixedSize + static_cast<size_t>(nameSize), static_cast<size_t>(extraSize))};
}

// Every name under which an archiver may unpack the entry. Extra fields that run past their end are not read.
bool StayInFolder(const Names& names) {
    if (!StaysInFolder(names.name)) {
        return false;
    }
    for (std::string_view extra = names.extra; extra.size() >= kExtraHeaderSize;) {
        const std::uint64_t size = Read(extra, kExtraSize);
        if (kExtraHeaderSize + size > extra.size()) {
            break;
        }
        if (Read(extra, kExtraId) == kUnicodePathId && size >= kUnicodePathStart &&
            !StaysInFolder(extra.substr(kExtraHeaderSize + kUnicodePathStart,
                                        static_cast<size_t>(size) - kUnicodePathStart))) {
            return false;
        }
        extra.remove_prefix(kExtraHeaderSize + static_cast<size_t>(size));
    }
    return true;
}

// A link may point anywhere, and an entry unpacked through it lands there.
bool IsLink(std::string_view entry) {
    return Read(entry, kEntryMadeOn) == kMadeOnUnix &&
           (Read(entry, kEntryUnixMode) & kUnixFileType) == kUnixLink;
}

// The file's own header names it as well, and an archiver that reads the archive from its start takes that.
ZipVerdict CheckFile(std::string_view files, std::string_view entry) {
    const auto file = RecordAt(files, Read(entry, kEntryFileStart), kFile);
    if (!file) {
        return ZipVerdict::Incomplete;
    }
    const std::uint64_t nameSize = Read(*file, kFileNameSize);
    const std::uint64_t extraSize = Read(*file, kFileExtraSize);
    if (kFile.fixedSize + nameSize + extraSize + Read(entry, kEntryPackedSize) > file->size()) {
        return ZipVerdict::Incomplete;
    }
    return StayInFolder(NamesOf(*file, kFile.fixedSize, nameSize, extraSize)) ? ZipVerdict::Whole
                                                                              : ZipVerdict::LeavesFolder;
}

}  // namespace

bool StaysInFolder(std::string_view entryName) {
    if (entryName.empty() || entryName.find(':') != entryName.npos || entryName.front() == '/' ||
        entryName.front() == '\\') {
        return false;
    }
    for (size_t start = 0; start <= entryName.size();) {
        const size_t end = std::min(entryName.find_first_of("/\\", start), entryName.size());
        const std::string_view part = entryName.substr(start, end - start);
        if (!part.empty() && part != "." && part.find_first_not_of(". ") == part.npos) {
            return false;
        }
        start = end + 1;
    }
    return true;
}

ZipVerdict CheckZip(std::string_view bytes) {
    const auto end = FindEndRecord(bytes);
    if (!end) {
        return ZipVerdict::Incomplete;
    }
    const std::uint64_t start = Read(*end, kEndDirectoryStart);
    const std::uint64_t size = Read(*end, kEndDirectorySize);
    if (size == 0 || start + size > bytes.size() - end->size()) {
        return ZipVerdict::Incomplete;
    }
    const std::string_view files = bytes.substr(0, static_cast<size_t>(start));
    const std::string_view directory = bytes.substr(files.size(), static_cast<size_t>(size));

    // An archive that lacks a part is reported as such, even where an entry before the gap leaves the folder.
    ZipVerdict verdict = ZipVerdict::Whole;
    std::uint64_t position = 0;
    for (std::uint64_t left = Read(*end, kEndEntryCount); left > 0; --left) {
        const auto entry = RecordAt(directory, position, kEntry);
        if (!entry) {
            return ZipVerdict::Incomplete;
        }
        const std::uint64_t nameSize = Read(*entry, kEntryNameSize);
        const std::uint64_t extraSize = Read(*entry, kEntryExtraSize);
        const std::uint64_t length =
            kEntry.fixedSize + nameSize + extraSize + Read(*entry, kEntryCommentSize);
        const ZipVerdict file = CheckFile(files, *entry);
        if (length > entry->size() || file == ZipVerdict::Incomplete) {
            return ZipVerdict::Incomplete;
        }
        if (file == ZipVerdict::LeavesFolder || IsLink(*entry) ||
            !StayInFolder(NamesOf(*entry, kEntry.fixedSize, nameSize, extraSize))) {
            verdict = ZipVerdict::LeavesFolder;
        }
        position += length;
    }
    return position == size ? verdict : ZipVerdict::Incomplete;
}

}  // namespace orvelta::update
