#pragma once
// Handwriting: strokes as drawn, classified by Zinnia with its Simplified Chinese model
// (Debian libzinnia0 and tegaki-zinnia-simplified-chinese, both used from where Debian puts
// them). The library is loaded when the recognizer is made, so that the program works without it.
#include <memory>
#include <string>
#include <vector>

namespace qj::handwriting {

struct InkPoint {
    float x = 0, y = 0;  // y pointing down
};
using InkStroke = std::vector<InkPoint>;

inline constexpr char ModelPath[] = "/usr/share/tegaki/models/zinnia/handwriting-zh_CN.model";
inline constexpr int ModelSide = 300;  // the square the strokes are laid into

// The drawing's bounding box scaled into the model's square, centred and keeping its shape,
// so that a small character in a corner reads as a large one in the middle.
std::vector<InkStroke> Normalised(const std::vector<InkStroke>& strokes, int side = ModelSide);

class TRecognizer {
public:
    explicit TRecognizer(const std::string& model = ModelPath);
    ~TRecognizer();
    TRecognizer(const TRecognizer&) = delete;
    TRecognizer& operator=(const TRecognizer&) = delete;

    // Why it cannot recognise (GBK, naming the package); empty when it can.
    const std::string& Problem() const { return problem_; }
    // The best candidates first, as GBK characters (those GBK lacks are left out).
    std::vector<std::string> Classify(const std::vector<InkStroke>& strokes, std::size_t best);

private:
    struct Library;
    std::unique_ptr<Library> lib_;
    void* recognizer_ = nullptr;
    std::string problem_;
};

}  // namespace qj::handwriting
