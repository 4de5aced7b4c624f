#include "editor/tasks/keystroke_fields.h"

#include <algorithm>

#include "common/base/keystroke_text.h"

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

constexpr wchar_t kCannotSend[] = L"This keystroke can't be sent: ";

std::wstring ModifierName(std::wstring_view sign) {
    return sign == L"^" ? L"Ctrl" : sign == L"%" ? L"Alt" : L"Shift";
}

// Says what is wrong and how to put it right, in the words of the notation.
std::wstring ExplainMistake(const KeystrokeMistake& mistake) {
    using enum KeystrokeMistake::Kind;
    switch (mistake.kind) {
        case NotACharacter:
            return Concat(kCannotSend, L"it holds a character that can't be typed. Please, remove it!");
        case UnclosedGroup:
            return Concat(kCannotSend,
                          L"a \"(\" has no \")\" after it. Please, add the \")\", or write {(} to ",
                          L"type the bracket itself!");
        case UnopenedGroup:
            return Concat(kCannotSend,
                          L"a \")\" has no \"(\" before it. Please, write {)} to type the bracket ",
                          L"itself!");
        case UnclosedBrace:
            return Concat(kCannotSend,
                          L"a \"{\" has no \"}\" after it. Please, close the key name, or write {{} ",
                          L"to type the brace itself!");
        case UnopenedBrace:
            return Concat(kCannotSend,
                          L"a \"}\" has no \"{\" before it. Please, write {}} to type the brace ",
                          L"itself!");
        case LoneModifier:
            return Concat(kCannotSend, L"the ", Quoted(mistake.text), L" for ", ModifierName(mistake.text),
                          L" has no key after it. Please, add the key, or write {", mistake.text,
                          L"} to type the character itself!");
        case UnknownKey:
            return Concat(kCannotSend, L"there is no key named {", mistake.text,
                          L"}. Please, write a key name such as {ENTER}, {TAB} or {F1}, or one character!");
        case BadCount:
            return Concat(kCannotSend, L"in {", mistake.text,
                          L"} the number of presses is not a whole number. Please, write it as in {LEFT 3}!");
        case TooDeep:
            return Concat(kCannotSend, L"it holds more than ", std::to_wstring(kDeepestGroup),
                          L" brackets inside each other. Please, use fewer!");
        case TooManyPresses:
            static_assert(kMostKeyPresses == 100'000);
            return Concat(kCannotSend, L"it presses keys more than 100,000 times. Please, make it shorter!");
    }
    return kCannotSend;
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

// The runner reads the text with the same reader, and sends nothing of one that it cannot read.
Refusal KeystrokeFields::Check(EditorMode /*mode*/) const {
    const std::wstring text = KeystrokeText();
    if (text.empty()) {
        return L"Please, configure your keystroke!";
    }
    const KeystrokeReading reading = ReadKeystrokeText(text);
    return reading.mistake ? Refusal(ExplainMistake(*reading.mistake)) : std::nullopt;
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
