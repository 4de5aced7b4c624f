#pragma once

#include <string>

#include "common/ui/window.h"

namespace orvelta::ui {

inline constexpr int kBoxHeight = 330;

struct LabelStyle {
    Font font;
    std::optional<COLORREF> color;
    // SS_LEFT, SS_CENTER or SS_RIGHT wrap the text; SS_PATHELLIPSIS and SS_ENDELLIPSIS shorten one line.
    // With SS_EDITCONTROL a word that is wider than the label, such as a path, is broken instead of cut off.
    DWORD layout = SS_LEFT;
};

inline constexpr LabelStyle kBoldLabel{.font = {.bold = true}};

// "&" is an ordinary character in a label.
class Label : public Window {
public:
    Label(Window& parent, const std::wstring& text, const Bounds& bounds, const LabelStyle& style = {});

    // In twips: how tall the label must be to show the whole of its text, or of this one, in lines of this
    // width. A word that is wider than a line is broken, as the label itself breaks it.
    int HeightFor(int width) const { return HeightFor(Text(), width); }
    int HeightFor(const std::wstring& text, int width) const;

    // Shows as much of the text as lines of this width fit into this height, in twips. A text that does not
    // fit is cut short with "...", and keeps its last line when it has several.
    void SetTextWithin(const std::wstring& text, int width, int height);

protected:
    std::optional<COLORREF> TextColor() const override { return color_; }
    bool ShowsParentBackground() const override { return true; }

private:
    std::optional<COLORREF> color_;
};

class TextBox : public Window {
public:
    enum class Kind { SingleLine, MultiLine, ReadOnly };

    TextBox(Window& parent, const Bounds& bounds, Action onChange = {}, Kind kind = Kind::SingleLine);

    void SetText(const std::wstring& text) override;
    void Clear() { SetText({}); }
    bool IsEmpty() const;

    // For an onChange that corrects what was typed: keeps the caret in place and raises no further change.
    void CorrectText(const std::wstring& text);

    void SetMasked(bool masked);
    void SetMaxLength(size_t length);
    void SelectAll();

protected:
    void OnCommand(UINT code) override;
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void SetTextSilently(const std::wstring& text);

    Action onChange_;
    bool silent_ = false;
};

}  // namespace orvelta::ui
