#include "editor/tasks/keystroke_fields.h"

#include <algorithm>

namespace orvelta::editor {
namespace {

struct Modifier {
    const wchar_t* name;
    const wchar_t* prefix;
};

constexpr Modifier kModifiers[] = {
    {L"Ctrl", L"^"},      {L"Alt", L"%"},         {L"Shift", L"+"},
    {L"Ctrl+Alt", L"^%"}, {L"Ctrl+Shift", L"^+"}, {L"Ctrl+Alt+Shift", L"^%+"},
};

std::wstring InBraces(const std::wstring& key) {
    return key == kNoKey ? L"" : Concat(L'{', key, L'}');
}

std::wstring ShortkeyText(const KeystrokeFields& fields) {
    const bool isNotation = fields.character.find_first_of(L"^%+~{}()") != std::wstring::npos;
    const std::wstring character = isNotation ? InBraces(fields.character) : fields.character;
    const std::wstring key = character.empty() ? InBraces(fields.key) : character;
    const Modifier* modifier = std::ranges::find(kModifiers, fields.modifier, &Modifier::name);
    return key.empty() || modifier == std::end(kModifiers) ? L"" : modifier->prefix + key;
}

}  // namespace

TextList ModifierNames() {
    return NamesOf(kModifiers);
}

TextList SpecialKeyNames() {
    TextList names{kNoKey, L"ENTER"};
    for (int number = 1; number <= 12; ++number) {
        names.push_back(L'F' + std::to_wstring(number));
    }
    return names;
}

std::wstring ShortkeyCharacter(std::wstring_view typed) {
    const auto isIn = [](wchar_t unit, wchar_t first, wchar_t last) { return unit >= first && unit <= last; };
    if (typed.empty() || isIn(typed[0], 0xDC00, 0xDFFF)) {
        return L"";
    }
    if (!isIn(typed[0], 0xD800, 0xDBFF)) {
        return std::wstring(typed.substr(0, 1));
    }
    return typed.size() > 1 && isIn(typed[1], 0xDC00, 0xDFFF) ? std::wstring(typed.substr(0, 2)) : L"";
}

// The stored keystroke text is not read: it is built again from the readable fields.
KeystrokeFields KeystrokeFields::FromItem(const MacroItem& item) {
    if (item.file == keyword::kText) {
        return {.kind = Kind::Text, .text = item.command};
    }
    if (item.file == keyword::kSpecialKey) {
        return {.kind = Kind::SpecialKey, .specialKey = item.command};
    }
    if (item.file != keyword::kShortkey) {
        return {};
    }
    return {.modifier = item.window,
            .character = item.overwrite == keyword::kUnused ? L"" : item.overwrite,
            .key = item.wait == keyword::kUnused ? kNoKey : item.wait};
}

Refusal KeystrokeFields::Check(EditorMode /*mode*/) const {
    return RefuseIf(KeystrokeText().empty(), L"Please, configure your keystroke!");
}

MacroItem KeystrokeFields::ToItem(const std::wstring& delay) const {
    MacroItem item{.module = KindKeyword(TaskKind::Keystroke), .target = KeystrokeText(), .delay = delay};
    if (kind == Kind::Shortkey) {
        const std::wstring& pressed = character.empty() ? key : character;
        item.file = keyword::kShortkey;
        item.command = Concat(modifier, L'+', pressed);
        item.window = modifier;
        (character.empty() ? item.wait : item.overwrite) = pressed;
    } else {
        item.file = kind == Kind::Text ? keyword::kText : keyword::kSpecialKey;
        item.command = kind == Kind::Text ? text : specialKey;
    }
    return item;
}

std::wstring KeystrokeFields::KeystrokeText() const {
    if (kind == Kind::Shortkey) {
        return ShortkeyText(*this);
    }
    return kind == Kind::Text ? text : InBraces(specialKey);
}

}  // namespace orvelta::editor
