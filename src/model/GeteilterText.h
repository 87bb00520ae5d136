#pragma once

#include <memory>
#include <string>

namespace umw {

// A text many objects hold alike, stored once: every star of a catalogue keeps the catalogue's
// column list, which may be long. Copies share it; it never changes once made.
class GeteilterText {
public:
    GeteilterText() = default;
    GeteilterText(std::string text)  // NOLINT: a text converts as it is
        : text_(text.empty() ? nullptr : std::make_shared<const std::string>(std::move(text))) {}
    GeteilterText(const char* text) : GeteilterText(std::string(text)) {}  // NOLINT

    const std::string& text() const { return text_ ? *text_ : leer(); }
    operator const std::string&() const { return text(); }  // NOLINT
    bool empty() const { return !text_; }
    bool operator==(const std::string& t) const { return text() == t; }
    bool operator==(const char* t) const { return text() == t; }
    // True when both hold the very same stored text.
    bool geteiltMit(const GeteilterText& t) const { return text_ != nullptr && text_ == t.text_; }

private:
    static const std::string& leer() {
        static const std::string l;
        return l;
    }
    std::shared_ptr<const std::string> text_;
};

}  // namespace umw
