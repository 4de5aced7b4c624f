#include "update/zip_check.h"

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
constexpr Field kEntryPackedSize{20, 4};
constexpr Field kEntryNameSize{28, 2};
constexpr Field kEntryExtraSize{30, 2};
constexpr Field kEntryCommentSize{32, 2};
constexpr Field kEntryFileStart{42, 4};

constexpr RecordKind kFile{"PK\3\4", 30};
constexpr Field kFileNameSize{26, 2};
constexpr Field kFileExtraSize{28, 2};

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

bool HoldsFile(std::string_view files, std::string_view entry) {
    const auto file = RecordAt(files, Read(entry, kEntryFileStart), kFile);
    if (!file) {
        return false;
    }
    const std::uint64_t header = kFile.fixedSize + Read(*file, kFileNameSize) + Read(*file, kFileExtraSize);
    return header + Read(entry, kEntryPackedSize) <= file->size();
}

}  // namespace

bool IsWholeZip(std::string_view bytes) {
    const auto end = FindEndRecord(bytes);
    if (!end) {
        return false;
    }
    const std::uint64_t start = Read(*end, kEndDirectoryStart);
    const std::uint64_t size = Read(*end, kEndDirectorySize);
    if (size == 0 || start + size > bytes.size() - end->size()) {
        return false;
    }
    const std::string_view files = bytes.substr(0, static_cast<size_t>(start));
    const std::string_view directory = bytes.substr(files.size(), static_cast<size_t>(size));

    std::uint64_t position = 0;
    for (std::uint64_t left = Read(*end, kEndEntryCount); left > 0; --left) {
        const auto entry = RecordAt(directory, position, kEntry);
        if (!entry || !HoldsFile(files, *entry)) {
            return false;
        }
        position += kEntry.fixedSize + Read(*entry, kEntryNameSize) + Read(*entry, kEntryExtraSize) +
                    Read(*entry, kEntryCommentSize);
    }
    return position == size;
}

}  // namespace orvelta::update
