/*
 * Opens SDL_ttf fonts on demand and answers which face draws a character and how large text gets.
 * The constructor settles the file paths and ready_; after that, Get opens each face, size and
 * style once, and the glyph, face and width look-ups build on it, each with its own cache. Get
 * returns null when it has no font, and the measuring methods then fall back to plain numbers. The
 * library owns the fonts it hands out and closes them itself.
 */
#include "engine/ui/FontLibrary.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {
// The Debian font packages the set-up installs. SV_FONT_DIR can point at a folder holding the same file names.
const char* const kFiles[FontLibrary::FaceCount] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf",
    "/usr/share/fonts/truetype/lohit-devanagari/Lohit-Devanagari.ttf",
    "/usr/share/fonts/truetype/nanum/NanumGothic.ttf",  // the fallback face has almost no Hangul
};
const char* const kBoldLatin = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

std::string Resolve(const char* path) {
    const char* dir = std::getenv("SV_FONT_DIR");
    // With SV_FONT_DIR=/opt/f, the first path becomes /opt/f/DejaVuSans.ttf.
    if (!dir || !*dir) return path;
    std::string p(path);
    return std::string(dir) + "/" + p.substr(p.find_last_of('/') + 1);
}

bool IsHangul(char32_t c) {
    return (c >= 0x1100 && c <= 0x11FF) || (c >= 0x3130 && c <= 0x318F) || (c >= 0xA960 && c <= 0xA97F) ||
           (c >= 0xAC00 && c <= 0xD7FF);
}

bool IsDevanagari(char32_t c) {
    return (c >= 0x0900 && c <= 0x097F) || (c >= 0xA8E0 && c <= 0xA8FF) || (c >= 0x1CD0 && c <= 0x1CFF);
}

bool Exists(const std::string& path) {
    if (FILE* f = std::fopen(path.c_str(), "rb")) {
        std::fclose(f);
        return true;
    }
    return false;
}
}  // namespace

FontLibrary& FontLibrary::Instance() {
    static FontLibrary lib;
    return lib;
}

FontLibrary::FontLibrary() {
    if (!TTF_WasInit() && TTF_Init() != 0) {
        problem_ = std::string("SDL2_ttf did not start: ") + TTF_GetError();
        return;
    }
    for (int f = 0; f < FaceCount; ++f) {
        // Pushed even when the file is missing, so that paths_ stays indexed by face.
        paths_.push_back(Resolve(kFiles[f]));
        hasFace_[f] = Exists(paths_.back());
        if (hasFace_[f]) continue;
        if (f == Hangul)  // Korean texts then draw with whatever else has the glyphs
            std::fprintf(stderr, "FontLibrary: missing font %s (Korean)\n", paths_.back().c_str());
        else
            problem_ += "missing font " + paths_.back() + "; ";
    }
    boldLatinPath_ = Resolve(kBoldLatin);
    // Without this file bold Latin is made from the regular face, so ready_ isn't affected.
    if (!Exists(boldLatinPath_)) boldLatinPath_.clear();
    ready_ = problem_.empty();
    if (!ready_) std::fprintf(stderr, "FontLibrary: %s\n", problem_.c_str());
}

FontLibrary::~FontLibrary() {
    // Fonts have to be closed before TTF_Quit.
    for (auto& [key, font] : fonts_)
        if (font) TTF_CloseFont(font);
    fonts_.clear();
    if (TTF_WasInit()) TTF_Quit();
}

TTF_Font* FontLibrary::Get(int face, int size, int style) {
    if (!ready_ || face < 0 || face >= FaceCount || !hasFace_[face]) return nullptr;
    size = std::clamp(size, 1, 512);
    // Keeps bold (1) and italic (2) and drops the other style bits.
    style &= 3;
    uint64_t k = Key(face, size, style);
    auto it = fonts_.find(k);
    if (it != fonts_.end()) return it->second;
    bool bold = (style & TTF_STYLE_BOLD) != 0;
    // The bold file is bold already, so its flag is taken off below: style 3 in Latin opens that
    // file and adds only italic.
    bool ownBold = bold && face == Latin && !boldLatinPath_.empty();
    TTF_Font* font = TTF_OpenFont(ownBold ? boldLatinPath_.c_str() : paths_[face].c_str(), size);
    if (font) {
        // Only the Latin face has a bold file; the others embolden.
        if (style != 0) TTF_SetFontStyle(font, ownBold ? (style & ~TTF_STYLE_BOLD) : style);
        // HarfBuzz reorders Indic clusters only with the script set.
        if (face == Devanagari) TTF_SetFontScriptName(font, "Deva");
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    } else {
        std::fprintf(stderr, "FontLibrary: cannot open %s at %d: %s\n", paths_[face].c_str(), size, TTF_GetError());
    }
    // A failed open is stored as null too, so it is tried and logged once.
    fonts_[k] = font;
    return font;
}

bool FontLibrary::Provides(int face, char32_t c) {
    if (!ready_) return false;
    // Face in the high half, character in the low half, so no two pairs share a key.
    uint64_t k = (uint64_t(face) << 32) | uint32_t(c);
    auto it = provides_.find(k);
    if (it != provides_.end()) return it->second;
    // One size is enough to ask, as the glyphs a file has don't depend on it.
    TTF_Font* f = Get(face, 16, 0);
    bool has = f && TTF_GlyphIsProvided32(f, uint32_t(c)) != 0;
    provides_[k] = has;
    return has;
}

int FontLibrary::FaceFor(char32_t c) {
    if (c < 0x80) return Latin;
    auto it = faceOf_.find(c);
    if (it != faceOf_.end()) return it->second;
    int face = Latin;
    if (IsDevanagari(c)) {
        face = Devanagari;
    } else if (IsHangul(c) && hasFace_[Hangul]) {
        face = Hangul;
    } else {
        // The first face with the glyph wins; Hangul without its own face also ends up here, and a
        // character no face has stays with Latin.
        for (int f = 0; f < FaceCount; ++f)
            if (Provides(f, c)) {
                face = f;
                break;
            }
    }
    faceOf_[c] = int8_t(face);
    return face;
}

int FontLibrary::Measure(int face, int size, int style, std::string_view utf8) {
    if (utf8.empty()) return 0;
    keyScratch_.clear();
    // Face 1, style 1, size 24 and the text Hi give the key 1124:Hi.
    keyScratch_.push_back(char('0' + face));
    keyScratch_.push_back(char('0' + (style & 3)));
    keyScratch_ += std::to_string(size);
    keyScratch_.push_back(':');
    keyScratch_.append(utf8);
    auto it = measures_.find(keyScratch_);
    if (it != measures_.end()) return it->second;
    int w = 0, h = 0;
    if (TTF_Font* f = Get(face, size, style)) {
        // SDL_ttf needs a terminating zero, which a string_view doesn't promise.
        std::string s(utf8);
        if (TTF_SizeUTF8(f, s.c_str(), &w, &h) != 0) w = 0;
    }
    // Counters and typed lines measure a new string every frame: start over rather than grow for ever.
    if (measures_.size() >= kMaxMeasures) measures_.clear();
    measures_.emplace(keyScratch_, w);
    return w;
}

int FontLibrary::Ascent(int face, int size, int style) {
    TTF_Font* f = Get(face, size, style);
    return f ? TTF_FontAscent(f) : size;
}

int FontLibrary::Descent(int face, int size, int style) {
    TTF_Font* f = Get(face, size, style);
    return f ? TTF_FontDescent(f) : 0;
}

int FontLibrary::LineSkip(int face, int size, int style) {
    TTF_Font* f = Get(face, size, style);
    // Without a font, the size itself stands in for the line height.
    return f ? TTF_FontLineSkip(f) : size;
}
