#pragma once
// The fonts every text draws with, in every backend (headless too, so layout and truncation match):
// a fallback chain over the installed fonts, picked per character, opened per size and cached.
//
// Sizes are in canvas units; a face opened at size N is N pixels tall at 72 dpi, so layout done at the unit size
// is the same whatever the window, and drawing re-opens the face at the pixel size.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

typedef struct _TTF_Font TTF_Font;

class FontLibrary {
public:
    // Face indices of the chain, in fallback order.
    enum Face : int { Latin = 0, CJK = 1, Devanagari = 2, Hangul = 3, FaceCount = 4 };

    static FontLibrary& Instance();

    // False when a face's file is missing or SDL2_ttf can't start; text then measures as empty.
    bool Ready() const { return ready_; }
    const std::string& Problem() const { return problem_; }

    // The face that draws this character: Devanagari always takes the Devanagari face (so clusters shape
    // together) and Hangul the Korean face; otherwise the first face that has the glyph; the Latin face
    // when none has it.
    int FaceFor(char32_t c);
    bool Provides(int face, char32_t c);

    // Opened on first use and kept. Style holds TTF_STYLE_BOLD / TTF_STYLE_ITALIC. Size is clamped to 1..512.
    // Null when not Ready().
    TTF_Font* Get(int face, int size, int style);

    // Width of a run of one face, shaped (kerning, Devanagari reordering); cached.
    int Measure(int face, int size, int style, std::string_view utf8);
    // Line metrics of a face at a size.
    int Ascent(int face, int size, int style);
    int Descent(int face, int size, int style);  // negative, as SDL2_ttf gives it
    int LineSkip(int face, int size, int style);

    // Measurement cache size, for the benchmarks and for trimming a long session.
    size_t CachedMeasures() const { return measures_.size(); }
    void ClearMeasures() { measures_.clear(); }

    const std::string& FacePath(int face) const { return paths_[face]; }

    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

private:
    FontLibrary();
    ~FontLibrary();

    static uint64_t Key(int face, int size, int style) {
        return (uint64_t(face) << 40) | (uint64_t(style & 3) << 32) | uint32_t(size);
    }

    bool ready_ = false;
    bool hasFace_[FaceCount] = {};
    std::string problem_;
    std::vector<std::string> paths_;
    std::string boldLatinPath_;
    std::unordered_map<uint64_t, TTF_Font*> fonts_;
    std::unordered_map<char32_t, int8_t> faceOf_;
    std::unordered_map<uint64_t, bool> provides_;
    static constexpr size_t kMaxMeasures = 20000;
    std::unordered_map<std::string, int> measures_;
    std::string keyScratch_;
};
