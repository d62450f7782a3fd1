#pragma once
// The SDL2 drawing backend: a window (hardware renderer, the software one when that fails) or an offscreen
// surface drawn by the software renderer. It is the only place canvas units become pixels (y down).
// Text is drawn from SDL2_ttf with the same fonts the layout measured; strings are cached as textures.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/RenderBackend.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Color;

class SdlRenderBackend : public RenderBackend {
public:
    ~SdlRenderBackend() override;
    // Null (logged) when SDL can't make one.
    static std::unique_ptr<SdlRenderBackend> CreateWindow(const std::string& title, int width, int height,
                                                          bool resizable = true);
    static std::unique_ptr<SdlRenderBackend> CreateOffscreen(int width, int height);

    Viewport viewport() const override;
    void Draw(const DrawList& list) override;
    void Present() override;

    // Window: handles the pending events, feeding Input; false once the window was asked to close.
    bool PumpEvents();
    bool closeRequested() const { return closeRequested_; }
    bool isWindow() const { return window_ != nullptr; }
    bool softwareRenderer() const { return software_; }
    // Seconds this window's presents spent waiting for the frame's turn (the frame rate held without the
    // display's sync, or the display's sync itself), in all: a frame's own work is its time less this.
    double waitedSeconds() const { return waitedSeconds_; }
    // Offscreen: the picture of the last frame (ARGB8888).
    SDL_Surface* surface() const { return surface_; }
    // The last frame as a PNG (the window's pixels read back, or the offscreen surface).
    bool SavePng(const std::string& path, std::string* why = nullptr);
    // Renders the current scene offscreen at that size and saves it as a PNG; works headless.
    static bool SaveScreenshot(const std::string& path, int width = 540, int height = 1000, std::string* why = nullptr);

    size_t cachedTextTextures() const { return textCache_.size(); }
    // How many placeholder pictures (a name's shape at one size) were drawn into textures so far.
    size_t placeholdersMade() const { return placeholdersMade_; }

private:
    SdlRenderBackend() = default;
    struct TextTex {
        SDL_Texture* tex = nullptr;  // white (text) or in its own colours (placeholders)
        int w = 0, h = 0;
        int64_t lastUsed = 0;
        // The same picture under the colour it was last drawn with, once that colour held for two frames.
        SDL_Texture* tinted = nullptr;
        uint32_t tint = 0xFFFFFFFF;  // alpha, red, green, blue
        int64_t tintSince = 0;
    };
    SDL_Texture* TextureFor(const class Texture* t);
    TextTex* TextFor(int face, int size, int style, const std::string& text);
    // The texture to copy for `t` under `colour` (alpha included), and whether the copy still needs the
    // colour and alpha applied.
    SDL_Texture* InColour(TextTex& t, SDL_Color colour, bool& modulate);
    // The string last looked up by TextFor (its key still in keyScratch_), stretched to `width` pixels.
    TextTex* Stretched(const TextTex& base, int width);
    // `source` copied over the whole of `target` as the source is set up (blend, colour, alpha).
    void CopyInto(SDL_Texture* target, SDL_Texture* source);
    SDL_Texture* GlowTexture();
    SDL_Texture* VignetteTexture();
    void DrawCommandList(const DrawList& list);
    void DrawText(const struct DrawCommand& c);
    void DrawPlaceholder(const struct DrawCommand& c);
    void DrawPlaceholderShape(const struct DrawCommand& c, const struct SDL_FPoint* p, float w, float h);
    void DrawQuads(const class DrawList& list, const struct DrawCommand& c, SDL_Texture* tex);
    void DrawGlow(const struct DrawCommand& c);
    void DrawSpark(const struct DrawCommand& c);
    void ApplyOldTV(const DrawList& list);
    // Software: the colour split by `shift` pixels and the old TV, done on the drawn picture's pixels.
    void FilterPixels(const DrawList& list, int shift);
    void HoldFrameRate();
    void SetClip(const struct ClipRect& clip);
    // Whether a quad (pixels) lies wholly outside the clip set last, `extraRight` pixels wider to the right.
    bool Unseen(const struct SDL_FPoint* p, float extraRight = 0) const;
    void TrimCaches();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // offscreen target
    SDL_Texture* frameTarget_ = nullptr;
    int frameTargetW_ = 0, frameTargetH_ = 0;
    SDL_Texture* glow_ = nullptr;
    static constexpr int kGlowSize = 64;
    TextTex glowInColour_;  // the glow (not owned) and its copy in the colour it is drawn in
    SDL_Texture* vignette_ = nullptr;
    SDL_Texture* filterTexture_ = nullptr;  // the filtered picture on its way back
    int filterW_ = 0, filterH_ = 0;
    std::vector<uint32_t> filterPixels_;
    std::vector<uint8_t> vignetteMap_;  // the vignette stretched over the view
    int vignetteMapW_ = 0, vignetteMapH_ = 0;
    bool software_ = false;
    bool closeRequested_ = false;
    bool vsync_ = false;        // presenting waits for the display
    uint64_t nextPresent_ = 0;  // without it: when the next frame may show (performance counter)
    double waitedSeconds_ = 0;
    Viewport frameVp_;
    int clipX_ = 0, clipY_ = 0, clipW_ = 0, clipH_ = 0;  // the clip set last, in pixels
    int64_t frame_ = 0;
    std::unordered_map<uint64_t, SDL_Texture*> textures_;
    std::unordered_map<std::string, TextTex> textCache_;
    std::unordered_map<std::string, TextTex> placeholderCache_;  // drawn once per name, size and colour
    std::string keyScratch_;
    size_t placeholdersMade_ = 0;
};
