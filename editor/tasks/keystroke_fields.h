#pragma once

#include "common/base/text.h"
#include "editor/tasks/task_fields.h"

namespace orvelta::editor {

inline constexpr wchar_t kNoKey[] = L"None";

TextList ModifierNames();

// kNoKey comes first.
TextList SpecialKeyNames();

// The first whole character of what is typed into the Shortkey's box, which holds two units so that a
// surrogate pair fits. Half a pair is no character.
std::wstring ShortkeyCharacter(std::wstring_view typed);

// Only the fields of the chosen kind go into the item, so its row and the keys it sends always agree.
struct KeystrokeFields {
    enum class Kind { Shortkey, SpecialKey, Text };

    Kind kind = Kind::Shortkey;

    // A Shortkey is the modifier with the character or, without one, with the key.
    std::wstring modifier = L"Ctrl";
    std::wstring character;
    std::wstring key = kNoKey;

    std::wstring specialKey = kNoKey;
    std::wstring text;

    static KeystrokeFields FromItem(const MacroItem& item);
    Refusal Check(EditorMode mode) const;
    MacroItem ToItem(const std::wstring& delay) const;

    // In the notation that the runner sends; empty while nothing is configured.
    std::wstring KeystrokeText() const;
};

}  // namespace orvelta::editor
