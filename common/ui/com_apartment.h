#pragma once

namespace orvelta::ui {

// The shell's dialogs and verbs need COM on the calling thread. A program keeps one of these for as long as
// it runs or, where idle memory counts, for as long as the call lasts.
class ComApartment {
public:
    ComApartment();
    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;
    ~ComApartment();

private:
    bool entered_;
};

}  // namespace orvelta::ui
