#pragma once
// Traditional and variant forms to the simplified forms the dictionary is built on (長 → 长,
// 千鈞一髮 → 千钧一发), through OpenCC's t2s conversion, loaded once. A search takes the text
// as typed and, where it differs, as converted.
#include <string>
#include <string_view>

namespace qj::variant {

class TSimplifier {
public:
    // The one converter of the process, opened at the first use.
    static TSimplifier& Shared();
    ~TSimplifier();
    TSimplifier(const TSimplifier&) = delete;
    TSimplifier& operator=(const TSimplifier&) = delete;

    // GBK in and out. The text itself when nothing changes, or when it cannot be converted
    // (no converter, or a form GBK lacks).
    std::string Simplify(std::string_view gbk);
    // Why there is no converter (GBK); empty when there is one.
    const std::string& Problem() const { return problem_; }

private:
    TSimplifier();
    void* cc_ = nullptr;
    std::string problem_;
};

// The text followed by its simplified form when that differs: a search for the characters
// of a text then finds both (長 finds 長 and 长).
std::string WithSimplified(const std::string& gbk);

}  // namespace qj::variant
