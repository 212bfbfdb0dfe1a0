/*
 * Turns drawn strokes into candidate characters through Zinnia, whose functions are looked up at
 * run time. The constructor loads the library, then opens the model; if either step fails,
 * problem_ gets a text and recognizer_ stays null. Classify tests that pointer first, so after a
 * failure it gives an empty list and calls nothing in the library. Otherwise it scales the
 * strokes, feeds them to Zinnia point by point and turns the results into GBK.
 */
#include "handwriting/Recognizer.h"

#include "platform/GbkCodec.h"
#include "platform/SharedLibrary.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace qj::handwriting {

// The few functions of Zinnia's C interface the program uses, looked up at run time.
struct TRecognizer::Library {
    // The pointers below lead into this library, so it is held beside them for the recognizer's
    // whole life.
    TSharedLibrary so{"libzinnia.so.0"};
    void* (*recognizerNew)() = nullptr;
    void (*recognizerDestroy)(void*) = nullptr;
    int (*recognizerOpen)(void*, const char*) = nullptr;
    void* (*classify)(void*, const void*, std::size_t) = nullptr;
    void* (*characterNew)() = nullptr;
    void (*characterDestroy)(void*) = nullptr;
    void (*setWidth)(void*, std::size_t) = nullptr;
    void (*setHeight)(void*, std::size_t) = nullptr;
    int (*add)(void*, std::size_t, int, int) = nullptr;
    const char* (*resultValue)(void*, std::size_t) = nullptr;
    std::size_t (*resultSize)(void*) = nullptr;
    void (*resultDestroy)(void*) = nullptr;

    bool Load() {
        if (!so.Loaded()) return false;
        // Stops at the first name not found and leaves the later pointers null, so none may be
        // called after a false.
        return so.Get(recognizerNew, "zinnia_recognizer_new") &&
               so.Get(recognizerDestroy, "zinnia_recognizer_destroy") &&
               so.Get(recognizerOpen, "zinnia_recognizer_open") && so.Get(classify, "zinnia_recognizer_classify") &&
               so.Get(characterNew, "zinnia_character_new") && so.Get(characterDestroy, "zinnia_character_destroy") &&
               so.Get(setWidth, "zinnia_character_set_width") && so.Get(setHeight, "zinnia_character_set_height") &&
               so.Get(add, "zinnia_character_add") && so.Get(resultValue, "zinnia_result_value") &&
               so.Get(resultSize, "zinnia_result_size") && so.Get(resultDestroy, "zinnia_result_destroy");
    }
};

std::vector<InkStroke> Normalised(const std::vector<InkStroke>& strokes, int side) {
    // The box starts inside out, so the first point sets all four edges; with no point at all left
    // stays above right and the strokes go back unchanged.
    float left = std::numeric_limits<float>::max(), top = left, right = -left, bottom = -left;
    for (const InkStroke& s : strokes)
        for (InkPoint p : s) {
            left = std::min(left, p.x);
            right = std::max(right, p.x);
            top = std::min(top, p.y);
            bottom = std::max(bottom, p.y);
        }
    if (left > right) return strokes;
    // A margin of a tenth each side, as the model's samples have; a single dot or line keeps
    // its place in the middle.
    const float inner = static_cast<float>(side) * 0.8f, span = std::max(right - left, bottom - top);
    // With side 300, a box from 10 to 60 across and 20 to 40 down has span 50, so scale is 240 /
    // 50 = 4.8. dx is 30 - 48 = -18, taking 10 to 30 and 60 to 270; dy is 102 - 96 = 6, taking 20
    // to 102 and 40 to 198. A lone dot has span 0 and would divide by zero.
    const float scale = span > 0 ? inner / span : 1.0f;
    const float dx = (static_cast<float>(side) - (right - left) * scale) / 2 - left * scale;
    const float dy = (static_cast<float>(side) - (bottom - top) * scale) / 2 - top * scale;
    std::vector<InkStroke> out = strokes;
    for (InkStroke& s : out)
        for (InkPoint& p : s) p = {p.x * scale + dx, p.y * scale + dy};
    return out;
}

TRecognizer::TRecognizer(const std::string& model) : lib_(std::make_unique<Library>()) {
    if (!lib_->Load()) {
        problem_ = "手写识别要用 Zinnia 程序库，请先安装 Debian 软件包 libzinnia0。";
        return;
    }
    recognizer_ = lib_->recognizerNew();
    if (!recognizer_ || !lib_->recognizerOpen(recognizer_, model.c_str())) {
        problem_ =
            "手写识别的模型 " + GbkPath(model) + " 无法打开，请先安装 Debian 软件包 tegaki-zinnia-simplified-chinese。";
        if (recognizer_) lib_->recognizerDestroy(recognizer_);
        recognizer_ = nullptr;
    }
}

TRecognizer::~TRecognizer() {
    // The destructor's body runs before lib_ is destroyed, so the library is still there for this
    // call.
    if (recognizer_) lib_->recognizerDestroy(recognizer_);
}

std::vector<std::string> TRecognizer::Classify(const std::vector<InkStroke>& strokes, std::size_t best) {
    std::vector<std::string> out;
    if (!recognizer_ || strokes.empty()) return out;
    void* c = lib_->characterNew();
    lib_->setWidth(c, ModelSide);
    lib_->setHeight(c, ModelSide);
    std::size_t id = 0;
    for (const InkStroke& s : Normalised(strokes)) {
        // An empty stroke takes no id, so the ids given to Zinnia run 0, 1, 2 without a gap.
        if (s.empty()) continue;
        for (InkPoint p : s) lib_->add(c, id, static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y)));
        ++id;
    }
    if (void* r = lib_->classify(recognizer_, c, best)) {
        for (std::size_t i = 0; i < lib_->resultSize(r); ++i) {
            bool whole = true;
            const std::string g = codec::Utf8ToGbk(lib_->resultValue(r, i), &whole);
            // Only a single two-byte GBK character passes, so fewer than best may come back.
            if (whole && g.size() == 2) out.push_back(g);
        }
        lib_->resultDestroy(r);
    }
    lib_->characterDestroy(c);
    return out;
}

}  // namespace qj::handwriting
