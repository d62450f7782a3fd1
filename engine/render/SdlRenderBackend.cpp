#include "engine/render/SdlRenderBackend.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/input/SdlInput.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/ScreenFilterPixels.h"
#include "engine/render/Texture.h"
#include "engine/ui/FontLibrary.h"

namespace {
// Whether this machine draws without a graphics card. There SDL's accelerated renderer is OpenGL on a CPU
// rasteriser, which takes about a third of a second to start before the first frame can show; the software
// renderer, which the game's effects have one-pass paths for, starts at once. A renderer the user names in
// SDL_RENDER_DRIVER is still honoured.
bool NoGraphicsCard() {
#ifdef __linux__
    if (SDL_GetHint(SDL_HINT_RENDER_DRIVER)) return false;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec))
        if (entry.path().filename().string().rfind("renderD", 0) == 0) return false;
    return true;
#else
    return false;
#endif
}

Uint8 Byte(float v) { return Uint8(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }
SDL_Color ToSdl(const Color& c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }

SDL_FPoint Px(const Viewport& vp, Vector2 u) {
    Vector2 p = vp.ToPixels(u);
    return {p.x, p.y};
}

float Dist(SDL_FPoint a, SDL_FPoint b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Whether a quad's corners (lower-left, upper-left, upper-right, lower-right) make an axis-aligned rectangle.
bool Upright(const SDL_FPoint p[4]) {
    return std::fabs(p[0].x - p[1].x) < 0.01f && std::fabs(p[1].y - p[2].y) < 0.01f &&
           std::fabs(p[2].x - p[3].x) < 0.01f && std::fabs(p[3].y - p[0].y) < 0.01f;
}

SDL_BlendMode Blend(BlendMode b) { return b == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND; }

// Point (u, v) of a quad given by its corners (lower-left, upper-left, upper-right, lower-right), u along the
// bottom edge, v upwards.
SDL_FPoint QuadPoint(const SDL_FPoint p[4], float u, float v) {
    SDL_FPoint bottom{p[0].x + (p[3].x - p[0].x) * u, p[0].y + (p[3].y - p[0].y) * u};
    SDL_FPoint top{p[1].x + (p[2].x - p[1].x) * u, p[1].y + (p[2].y - p[1].y) * u};
    return {bottom.x + (top.x - bottom.x) * v, bottom.y + (top.y - bottom.y) * v};
}

// A rounded box as a triangle fan: inset and radius in pixels.
void RoundedBox(SDL_Renderer* r, const SDL_FPoint p[4], float inset, float radius, SDL_Color col) {
    float w = Dist(p[0], p[3]), h = Dist(p[0], p[1]);
    if (w <= 2 * inset || h <= 2 * inset) return;
    float iu = inset / w, iv = inset / h;
    float rad = std::min(radius, std::min(w, h) * 0.5f - inset);
    float ru = std::max(rad, 0.0f) / w, rv = std::max(rad, 0.0f) / h;
    std::vector<SDL_Vertex> v;
    v.push_back({QuadPoint(p, 0.5f, 0.5f), col, {0, 0}});
    const int seg = rad > 0.5f ? 5 : 1;
    // corner centres in (u, v), counter-clockwise from the lower-right
    const float cu[4] = {1 - iu - ru, 1 - iu - ru, iu + ru, iu + ru};
    const float cv[4] = {iv + rv, 1 - iv - rv, 1 - iv - rv, iv + rv};
    const float start[4] = {-90, 0, 90, 180};
    for (int k = 0; k < 4; ++k)
        for (int s = 0; s <= seg; ++s) {
            float a = (start[k] + 90.0f * float(s) / float(seg)) * 3.14159265f / 180.0f;
            v.push_back({QuadPoint(p, cu[k] + std::cos(a) * ru, cv[k] + std::sin(a) * rv), col, {0, 0}});
        }
    std::vector<int> idx;
    int n = int(v.size()) - 1;
    for (int i = 1; i <= n; ++i) {
        idx.push_back(0);
        idx.push_back(i);
        idx.push_back(i == n ? 1 : i + 1);
    }
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(r, nullptr, v.data(), int(v.size()), idx.data(), int(idx.size()));
}

// The old TV's slow flicker of the whole picture, 0..1.
float OldTVFlicker(float time) { return 0.5f + 0.5f * std::sin(time * 37.0f) * std::sin(time * 5.3f); }

std::unique_ptr<SdlRenderBackend>& ScreenshotBackend() {
    static std::unique_ptr<SdlRenderBackend> b;
    return b;
}
}  // namespace

SdlRenderBackend::~SdlRenderBackend() {
    for (auto& [k, t] : textures_) SDL_DestroyTexture(t);
    for (auto* cache : {&textCache_, &placeholderCache_})
        for (auto& [k, t] : *cache) {
            if (t.tex) SDL_DestroyTexture(t.tex);
            if (t.tinted) SDL_DestroyTexture(t.tinted);
        }
    if (glow_) SDL_DestroyTexture(glow_);
    if (glowInColour_.tinted) SDL_DestroyTexture(glowInColour_.tinted);
    if (vignette_) SDL_DestroyTexture(vignette_);
    if (frameTarget_) SDL_DestroyTexture(frameTarget_);
    if (filterTexture_) SDL_DestroyTexture(filterTexture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (surface_) SDL_FreeSurface(surface_);
}

std::unique_ptr<SdlRenderBackend> SdlRenderBackend::CreateWindow(const std::string& title, int width, int height,
                                                                 bool resizable) {
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Debug::LogError(std::string("No window: ") + SDL_GetError());
        return nullptr;
    }
    std::unique_ptr<SdlRenderBackend> b(new SdlRenderBackend());
    Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI | (resizable ? SDL_WINDOW_RESIZABLE : 0);
    b->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!b->window_) {
        Debug::LogError(std::string("No window: ") + SDL_GetError());
        return nullptr;
    }
    const bool noCard = NoGraphicsCard();
    if (!noCard)
        b->renderer_ = SDL_CreateRenderer(
            b->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
    if (!b->renderer_) {
        if (!noCard) Debug::LogWarning(std::string("No hardware renderer, drawing in software: ") + SDL_GetError());
        // The picture goes to the window as it is (shared memory on X11): no OpenGL context is made just to
        // find out whether it would be faster.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        b->renderer_ = SDL_CreateRenderer(b->window_, -1, SDL_RENDERER_SOFTWARE);
        b->software_ = true;
    }
    if (!b->renderer_) {
        Debug::LogError(std::string("No renderer: ") + SDL_GetError());
        return nullptr;
    }
    // SDL's software renderer reports vertical sync when asked for it, but its presents never wait.
    SDL_RendererInfo info;
    b->vsync_ =
        !b->software_ && SDL_GetRendererInfo(b->renderer_, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    SdlInput::Reset();
    return b;
}

std::unique_ptr<SdlRenderBackend> SdlRenderBackend::CreateOffscreen(int width, int height) {
    std::unique_ptr<SdlRenderBackend> b(new SdlRenderBackend());
    b->surface_ =
        SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32, SDL_PIXELFORMAT_ARGB8888);
    if (!b->surface_) {
        Debug::LogError(std::string("No offscreen surface: ") + SDL_GetError());
        return nullptr;
    }
    b->renderer_ = SDL_CreateSoftwareRenderer(b->surface_);
    if (!b->renderer_) {
        Debug::LogError(std::string("No offscreen renderer: ") + SDL_GetError());
        return nullptr;
    }
    b->software_ = true;
    return b;
}

Viewport SdlRenderBackend::viewport() const {
    Viewport vp;
    int w = 0, h = 0;
    if (renderer_ && SDL_GetRendererOutputSize(renderer_, &w, &h) == 0 && w > 0 && h > 0) {
        vp.pixelWidth = w;
        vp.pixelHeight = h;
    } else if (surface_) {
        vp.pixelWidth = surface_->w;
        vp.pixelHeight = surface_->h;
    }
    vp.viewSize = SceneRenderer::viewport().viewSize;
    return vp;
}

bool SdlRenderBackend::PumpEvents() {
    if (!window_) return !closeRequested_;
    Viewport vp = viewport();
    vp.viewSize = SceneRenderer::SceneViewSize();
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT || (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE)) {
            closeRequested_ = true;
            continue;
        }
        SdlInput::Handle(e, vp, ww, wh);
    }
    return !closeRequested_;
}

SDL_Texture* SdlRenderBackend::TextureFor(const Texture* t) {
    if (!t || !t->surface()) return nullptr;
    auto it = textures_.find(t->serial());
    if (it != textures_.end()) return it->second;
    SDL_Texture* tex = SDL_CreateTextureFromSurface(renderer_, t->surface());
    if (tex) SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
    textures_[t->serial()] = tex;
    return tex;
}

SdlRenderBackend::TextTex* SdlRenderBackend::TextFor(int face, int size, int style, const std::string& text) {
    keyScratch_.clear();
    keyScratch_ += char('0' + face);
    keyScratch_ += char('0' + (style & 3));
    keyScratch_ += std::to_string(size);
    keyScratch_ += ':';
    keyScratch_ += text;
    auto it = textCache_.find(keyScratch_);
    if (it != textCache_.end()) {
        it->second.lastUsed = frame_;
        return it->second.tex ? &it->second : nullptr;
    }
    TextTex t;
    t.lastUsed = frame_;
    if (TTF_Font* f = FontLibrary::Instance().Get(face, size, style)) {
        if (SDL_Surface* s = TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255})) {
            t.tex = SDL_CreateTextureFromSurface(renderer_, s);
            t.w = s->w;
            t.h = s->h;
            SDL_FreeSurface(s);
            if (t.tex) SDL_SetTextureScaleMode(t.tex, SDL_ScaleModeLinear);
        }
    }
    auto& slot = textCache_[keyScratch_];
    slot = t;
    return slot.tex ? &slot : nullptr;
}

namespace {
// Once a string cache holds more than `limit` textures, drops the least recently drawn down to half of it
// (never one drawn this frame). Counters that change every frame bring new strings all the time; keeping
// each for a fixed number of frames let the cache grow with the number of strings per frame.
template <class Cache>
void DropUnused(Cache& cache, size_t limit, int64_t frame) {
    if (cache.size() <= limit) return;
    std::vector<int64_t> uses;
    uses.reserve(cache.size());
    for (const auto& [key, t] : cache) uses.push_back(t.lastUsed);
    auto keep = uses.begin() + std::ptrdiff_t(limit / 2);
    std::nth_element(uses.begin(), keep, uses.end(), std::greater<int64_t>());
    const int64_t cutoff = std::min(*keep, frame);
    for (auto it = cache.begin(); it != cache.end();) {
        if (it->second.lastUsed < cutoff) {
            if (it->second.tex) SDL_DestroyTexture(it->second.tex);
            if (it->second.tinted) SDL_DestroyTexture(it->second.tinted);
            it = cache.erase(it);
        } else {
            ++it;
        }
    }
}
}  // namespace

SDL_Texture* SdlRenderBackend::InColour(TextTex& t, SDL_Color colour, bool& modulate) {
    // In software a copy under a colour or an alpha leaves the renderer's fast path (several times slower),
    // so a picture drawn in the same colour and alpha frame after frame gets a copy of its own in them.
    // While they move (a tween) it is modulated as before.
    modulate = false;
    const uint32_t rgba =
        (uint32_t(colour.a) << 24) | (uint32_t(colour.r) << 16) | (uint32_t(colour.g) << 8) | colour.b;
    if (rgba == 0xFFFFFFFF) return t.tex;
    modulate = true;
    if (!software_) return t.tex;
    if (rgba != t.tint) {
        if (t.tinted) SDL_DestroyTexture(t.tinted);
        t.tinted = nullptr;
        t.tint = rgba;
        t.tintSince = frame_;
        return t.tex;
    }
    if (!t.tinted && t.tintSince < frame_) {
        t.tinted = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, t.w, t.h);
        if (!t.tinted) return t.tex;
        SDL_BlendMode blend;
        SDL_GetTextureBlendMode(t.tex, &blend);
        SDL_SetTextureBlendMode(t.tex, SDL_BLENDMODE_NONE);
        SDL_SetTextureColorMod(t.tex, colour.r, colour.g, colour.b);
        SDL_SetTextureAlphaMod(t.tex, colour.a);
        CopyInto(t.tinted, t.tex);
        SDL_SetTextureColorMod(t.tex, 255, 255, 255);
        SDL_SetTextureAlphaMod(t.tex, 255);
        SDL_SetTextureBlendMode(t.tex, blend);
        SDL_SetTextureBlendMode(t.tinted, blend);
        SDL_ScaleMode scale = SDL_ScaleModeLinear;
        SDL_GetTextureScaleMode(t.tex, &scale);
        SDL_SetTextureScaleMode(t.tinted, scale);
    }
    if (!t.tinted) return t.tex;
    modulate = false;
    return t.tinted;
}

void SdlRenderBackend::CopyInto(SDL_Texture* target, SDL_Texture* source) {
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    SDL_Rect clip;
    SDL_RenderGetClipRect(renderer_, &clip);
    const bool clipped = SDL_RenderIsClipEnabled(renderer_);
    SDL_SetRenderTarget(renderer_, target);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderCopy(renderer_, source, nullptr, nullptr);
    SDL_SetRenderTarget(renderer_, previous);
    SDL_RenderSetClipRect(renderer_, clipped ? &clip : nullptr);
}

SdlRenderBackend::TextTex* SdlRenderBackend::Stretched(const TextTex& base, int width) {
    // The string as the layout measured it, stretched once instead of on every copy (a stretched copy is
    // a slow path in software). The scratch key still names the string.
    keyScratch_ += '\x01';  // no text holds it
    keyScratch_ += std::to_string(width);
    auto it = textCache_.find(keyScratch_);
    if (it == textCache_.end()) {
        TextTex t;
        t.w = width;
        t.h = base.h;
        t.tex = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, t.w, t.h);
        if (t.tex) {
            SDL_SetTextureBlendMode(base.tex, SDL_BLENDMODE_NONE);
            CopyInto(t.tex, base.tex);
            SDL_SetTextureBlendMode(base.tex, SDL_BLENDMODE_BLEND);
            SDL_SetTextureBlendMode(t.tex, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(t.tex, SDL_ScaleModeLinear);
        }
        it = textCache_.emplace(keyScratch_, t).first;
    }
    it->second.lastUsed = frame_;
    return it->second.tex ? &it->second : nullptr;
}

void SdlRenderBackend::TrimCaches() {
    // A busy screen redraws the same strings every frame; what it drew least recently goes.
    DropUnused(textCache_, 3000, frame_);
    DropUnused(placeholderCache_, 1000, frame_);

    if (textures_.size() > 1024) {
        for (auto& [k, t] : textures_) SDL_DestroyTexture(t);
        textures_.clear();
    }
}

namespace {
// A square texture whose pixels depend only on their distance from the centre (0 there, 1 at the middle of
// an edge): the lights' glow and the old TV's vignette.
template <class Shade>
SDL_Texture* RadialTexture(SDL_Renderer* renderer, int n, SDL_BlendMode blend, Shade shade) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, n, n, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    auto* px = static_cast<Uint32*>(s->pixels);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            float dx = (x + 0.5f) / n * 2 - 1, dy = (y + 0.5f) / n * 2 - 1;
            px[y * (s->pitch / 4) + x] = shade(std::sqrt(dx * dx + dy * dy));
        }
    SDL_Texture* tex = SDL_CreateTextureFromSurface(renderer, s);
    SDL_FreeSurface(s);
    if (tex) SDL_SetTextureBlendMode(tex, blend);
    return tex;
}
}  // namespace

SDL_Texture* SdlRenderBackend::GlowTexture() {
    if (!glow_)
        glow_ = RadialTexture(renderer_, kGlowSize, SDL_BLENDMODE_ADD, [](float d) {
            float k = std::clamp(1 - d, 0.0f, 1.0f);
            Uint8 v = Uint8(k * k * 255);
            // Additive: the colour carries the strength (alpha unused by the add blend).
            return (Uint32(255) << 24) | (Uint32(v) << 16) | (Uint32(v) << 8) | v;
        });
    return glow_;
}

SDL_Texture* SdlRenderBackend::VignetteTexture() {
    if (!vignette_)
        vignette_ = RadialTexture(renderer_, kVignetteSize, SDL_BLENDMODE_BLEND,
                                  [](float d) { return Uint32(VignetteAlpha(d)) << 24; });
    return vignette_;
}

void SdlRenderBackend::SetClip(const ClipRect& clip) {
    int x, y, w, h;
    frameVp_.ViewPixels(x, y, w, h);
    SDL_Rect r{x, y, w, h};
    if (clip.on) {
        Vector2 a = frameVp_.ToPixels({clip.xMin, clip.yMax}), b = frameVp_.ToPixels({clip.xMax, clip.yMin});
        SDL_Rect c{int(std::floor(a.x)), int(std::floor(a.y)), int(std::ceil(b.x) - std::floor(a.x)),
                   int(std::ceil(b.y) - std::floor(a.y))};
        SDL_Rect out;
        if (!SDL_IntersectRect(&r, &c, &out)) out = SDL_Rect{x, y, 0, 0};
        r = out;
    }
    if (r.w <= 0 || r.h <= 0) r = SDL_Rect{-10, -10, 1, 1};
    clipX_ = r.x;
    clipY_ = r.y;
    clipW_ = r.w;
    clipH_ = r.h;
    SDL_RenderSetClipRect(renderer_, &r);
}

bool SdlRenderBackend::Unseen(const SDL_FPoint* p, float extraRight) const {
    // Two pixels of room for the roundings of the copies.
    float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (int i = 1; i < 4; ++i) {
        x0 = std::min(x0, p[i].x);
        x1 = std::max(x1, p[i].x);
        y0 = std::min(y0, p[i].y);
        y1 = std::max(y1, p[i].y);
    }
    return x1 + extraRight + 2 < float(clipX_) || x0 - 2 > float(clipX_ + clipW_) || y1 + 2 < float(clipY_) ||
           y0 - 2 > float(clipY_ + clipH_);
}

void SdlRenderBackend::DrawText(const DrawCommand& c) {
    if (!c.text || c.text->empty() || c.boxHeight <= 0) return;
    SDL_FPoint p[4];
    for (int i = 0; i < 4; ++i) p[i] = Px(frameVp_, c.corners[i]);
    // Wholly outside the clip: nothing to make or copy (a string may come out wider than its box).
    if (Unseen(p, Dist(p[0], p[3]))) return;
    float pixH = Dist(p[0], p[1]);
    int size = std::clamp(int(std::lround(c.fontSize * pixH / c.boxHeight)), 1, 512);
    if (pixH < 1.0f) return;
    TextTex* t = TextFor(c.face, size, c.fontStyle, *c.text);
    if (!t) return;
    SDL_Color col = ToSdl(c.color);
    bool upright =
        std::fabs(p[0].x - p[1].x) < 0.01f && std::fabs(p[1].y - p[2].y) < 0.01f && p[2].x > p[1].x && p[0].y > p[1].y;
    SDL_SetTextureBlendMode(t->tex, SDL_BLENDMODE_BLEND);
    if (upright) {
        // At the box's top-left corner, as wide as the layout measured it (the pixel size is a rounded
        // scale of the layout size, so the two differ by a few per cent at most).
        float boxW = p[2].x - p[1].x;
        float w = std::fabs(boxW - float(t->w)) <= std::max(2.0f, 0.06f * boxW) ? boxW : float(t->w);
        const int width = int(std::round(w));
        if (width != t->w && software_) {
            TextTex* stretched = Stretched(*t, width);
            if (!stretched) return;
            t = stretched;
        }
        bool modulate = false;
        SDL_Texture* tex = InColour(*t, col, modulate);
        if (modulate) {
            SDL_SetTextureColorMod(tex, col.r, col.g, col.b);
            SDL_SetTextureAlphaMod(tex, col.a);
        }
        SDL_FRect dst{std::round(p[1].x), std::round(p[1].y), float(width), float(t->h)};
        SDL_RenderCopyF(renderer_, tex, nullptr, &dst);
        SDL_SetTextureColorMod(tex, 255, 255, 255);
        SDL_SetTextureAlphaMod(tex, 255);
        return;
    }
    SDL_Vertex v[4] = {{p[0], col, {0, 1}}, {p[1], col, {0, 0}}, {p[2], col, {1, 0}}, {p[3], col, {1, 1}}};
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, t->tex, v, 4, idx, 6);
}

void SdlRenderBackend::DrawPlaceholderShape(const DrawCommand& c, const SDL_FPoint* p, float w, float h) {
    float radius = c.rounded ? std::min(w, h) * 0.14f : std::min(w, h) * 0.06f;
    Color edge(c.color.r * 0.55f, c.color.g * 0.55f, c.color.b * 0.55f, 1);
    Color fill(c.color.r, c.color.g, c.color.b, 1);
    float border = std::clamp(std::min(w, h) * 0.04f, 1.0f, 3.0f);
    RoundedBox(renderer_, p, 0, radius, ToSdl(edge));
    RoundedBox(renderer_, p, border, std::max(radius - border, 0.0f), ToSdl(fill));
    if (!c.text || c.text->empty() || w < 14 || h < 10) return;
    // The name, centred, as large as fits (never below a readable size).
    FontLibrary& lib = FontLibrary::Instance();
    float size = std::clamp(h * 0.24f, 9.0f, 30.0f);
    int face = FontLibrary::Latin;
    for (unsigned char ch : *c.text)
        if (ch >= 0x80) {
            face = FontLibrary::CJK;
            break;
        }
    int tw = lib.Measure(face, int(size), 0, *c.text);
    float room = w - 2 * border - 6;
    if (tw > room && tw > 0) size = size * room / float(tw);
    if (size < 7) return;
    const TextTex* t = TextFor(face, int(size), 0, *c.text);
    if (!t) return;
    float lum = 0.299f * c.color.r + 0.587f * c.color.g + 0.114f * c.color.b;
    Uint8 ink = lum > 0.55f ? 25 : 250;
    SDL_FPoint ctr = QuadPoint(p, 0.5f, 0.5f);
    SDL_SetTextureColorMod(t->tex, ink, ink, ink);
    SDL_SetTextureAlphaMod(t->tex, 255);
    SDL_FRect dst{std::round(ctr.x - t->w * 0.5f), std::round(ctr.y - t->h * 0.5f), float(t->w), float(t->h)};
    SDL_RenderCopyF(renderer_, t->tex, nullptr, &dst);
    SDL_SetTextureColorMod(t->tex, 255, 255, 255);
}

void SdlRenderBackend::DrawPlaceholder(const DrawCommand& c) {
    SDL_FPoint p[4];
    for (int i = 0; i < 4; ++i) p[i] = Px(frameVp_, c.corners[i]);
    if (Unseen(p)) return;
    float w = Dist(p[0], p[3]), h = Dist(p[0], p[1]);
    if (w < 1 || h < 1 || c.tint.a <= 0.001f) return;
    // Drawn once into a texture of its pixel size, then copied (tinted, turned, flipped) every frame.
    int iw = int(std::lround(w)), ih = int(std::lround(h));
    keyScratch_.clear();
    keyScratch_ += c.text ? *c.text : std::string();
    keyScratch_ += '|' + std::to_string(iw) + 'x' + std::to_string(ih) + (c.rounded ? 'r' : 's');
    SDL_Color base = ToSdl(c.color);
    keyScratch_ += char(base.r);
    keyScratch_ += char(base.g);
    keyScratch_ += char(base.b);
    auto it = placeholderCache_.find(keyScratch_);
    if (it == placeholderCache_.end()) {
        std::string key = keyScratch_;  // the name's text below reuses the scratch key
        ++placeholdersMade_;
        TextTex t;
        t.w = iw;
        t.h = ih;
        t.tex = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, iw, ih);
        if (t.tex) {
            SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
            SDL_Rect clip;
            SDL_RenderGetClipRect(renderer_, &clip);
            bool clipped = SDL_RenderIsClipEnabled(renderer_);
            SDL_SetRenderTarget(renderer_, t.tex);
            SDL_RenderSetClipRect(renderer_, nullptr);
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
            SDL_RenderClear(renderer_);
            const SDL_FPoint box[4] = {{0, float(ih)}, {0, 0}, {float(iw), 0}, {float(iw), float(ih)}};
            DrawPlaceholderShape(c, box, float(iw), float(ih));
            SDL_SetRenderTarget(renderer_, previous);
            SDL_RenderSetClipRect(renderer_, clipped ? &clip : nullptr);
            SDL_SetTextureBlendMode(t.tex, SDL_BLENDMODE_BLEND);
        }
        it = placeholderCache_.emplace(std::move(key), t).first;
    }
    it->second.lastUsed = frame_;
    if (!it->second.tex) {
        DrawPlaceholderShape(c, p, w, h);
        return;
    }
    SDL_Color tint = ToSdl(c.tint);
    bool modulate = false;
    SDL_Texture* tex = InColour(it->second, tint, modulate);
    if (modulate) {
        SDL_SetTextureColorMod(tex, tint.r, tint.g, tint.b);
        SDL_SetTextureAlphaMod(tex, tint.a);
    }
    // Turn and flips from the corners: lower-left -> lower-right is the picture's x axis, lower -> upper its y.
    SDL_FPoint ctr = QuadPoint(p, 0.5f, 0.5f);
    float ax = p[3].x - p[0].x, ay = p[3].y - p[0].y;
    float bx = p[1].x - p[0].x, by = p[1].y - p[0].y;
    double angle = std::atan2(ay, ax) * 180.0 / 3.14159265358979;
    bool mirrored = ax * by - ay * bx > 0;  // y up on the screen means a negative cross product
    if (std::fabs(angle) < 0.01 && !mirrored) {
        // At the picture's own size: a copy that needs no scaling stays on the renderer's plain blit. The
        // corner is where the renderer puts a copy of the exact size (it drops the fraction).
        SDL_Rect dst{int(ctr.x - w * 0.5f), int(ctr.y - h * 0.5f), iw, ih};
        SDL_RenderCopy(renderer_, tex, nullptr, &dst);
    } else {
        SDL_FRect dst{ctr.x - w * 0.5f, ctr.y - h * 0.5f, w, h};
        SDL_RenderCopyExF(renderer_, tex, nullptr, &dst, angle, nullptr, mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
    }
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex, 255);
}

void SdlRenderBackend::DrawQuads(const DrawList& list, const DrawCommand& c, SDL_Texture* tex) {
    // Upright quads of one colour go through the renderer's rectangle paths, which are far cheaper than
    // triangles in software; anything turned or shaded goes as geometry.
    std::vector<SDL_Vertex> verts;
    int tw = 0, th = 0;
    if (tex) SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
    for (int q = 0; q + 3 < c.vertexCount; q += 4) {
        const DrawVertex* v = &list.vertices[size_t(c.firstVertex + q)];
        SDL_FPoint p[4];
        for (int i = 0; i < 4; ++i) p[i] = Px(frameVp_, v[i].position);
        if (Unseen(p)) continue;
        bool upright = Upright(p);
        bool flat = v[0].color == v[1].color && v[0].color == v[2].color && v[0].color == v[3].color;
        bool uvUpright = std::fabs(v[0].uv.x - v[1].uv.x) < 1e-6f && std::fabs(v[1].uv.y - v[2].uv.y) < 1e-6f;
        if (upright && flat && (!tex || uvUpright)) {
            SDL_FRect dst{std::min(p[0].x, p[2].x), std::min(p[0].y, p[2].y), std::fabs(p[2].x - p[0].x),
                          std::fabs(p[2].y - p[0].y)};
            if (dst.w <= 0 || dst.h <= 0) continue;
            SDL_Color col = ToSdl(v[0].color);
            if (!tex) {
                // Opaque over anything is a plain fill, which software does several times faster.
                bool opaque = c.blend == BlendMode::Alpha && col.a == 255;
                SDL_SetRenderDrawBlendMode(renderer_, opaque ? SDL_BLENDMODE_NONE : Blend(c.blend));
                SDL_SetRenderDrawColor(renderer_, col.r, col.g, col.b, col.a);
                SDL_RenderFillRectF(renderer_, &dst);
                continue;
            }
            float u0 = v[1].uv.x, u1 = v[2].uv.x, vt = v[1].uv.y, vb = v[0].uv.y;  // upper-left / upper-right / lower
            int flip = SDL_FLIP_NONE;
            // Which way the picture runs on the screen decides the flips.
            bool screenFlipX = (u1 < u0) != (p[2].x < p[1].x);
            bool screenFlipY = (vb < vt) != (p[0].y < p[1].y);
            if (screenFlipX) flip |= SDL_FLIP_HORIZONTAL;
            if (screenFlipY) flip |= SDL_FLIP_VERTICAL;
            SDL_Rect src{int(std::lround(std::min(u0, u1) * tw)), int(std::lround(std::min(vt, vb) * th)),
                         int(std::lround(std::fabs(u1 - u0) * tw)), int(std::lround(std::fabs(vb - vt) * th))};
            if (src.w <= 0 || src.h <= 0) continue;
            SDL_SetTextureColorMod(tex, col.r, col.g, col.b);
            SDL_SetTextureAlphaMod(tex, col.a);
            if (flip == SDL_FLIP_NONE)
                SDL_RenderCopyF(renderer_, tex, &src, &dst);
            else
                SDL_RenderCopyExF(renderer_, tex, &src, &dst, 0, nullptr, SDL_RendererFlip(flip));
            SDL_SetTextureColorMod(tex, 255, 255, 255);
            SDL_SetTextureAlphaMod(tex, 255);
            continue;
        }
        verts.clear();
        for (int i = 0; i < 4; ++i) verts.push_back({p[i], ToSdl(v[i].color), {v[i].uv.x, v[i].uv.y}});
        const int idx[6] = {0, 1, 2, 0, 2, 3};
        SDL_SetRenderDrawBlendMode(renderer_, Blend(c.blend));
        SDL_RenderGeometry(renderer_, tex, verts.data(), 4, idx, 6);
    }
}

void SdlRenderBackend::DrawGlow(const DrawCommand& c) {
    SDL_Texture* g = GlowTexture();
    if (!g) return;
    SDL_Color col = ToSdl(Color(c.color.r * c.color.a, c.color.g * c.color.a, c.color.b * c.color.a, 1));
    SDL_FPoint p[4];
    for (int i = 0; i < 4; ++i) p[i] = Px(frameVp_, c.corners[i]);
    if (Upright(p)) {
        // One tinted copy: in software several times cheaper than the same square as triangles.
        // The light's colour holds while its size flickers: the glow is kept in that colour, and the
        // stretched copy is then an add without a colour applied per pixel.
        glowInColour_.tex = g;
        glowInColour_.w = glowInColour_.h = kGlowSize;
        bool modulate = false;
        SDL_Texture* tex = InColour(glowInColour_, col, modulate);
        if (modulate) SDL_SetTextureColorMod(tex, col.r, col.g, col.b);
        SDL_FRect dst{std::min(p[0].x, p[2].x), std::min(p[0].y, p[2].y), std::fabs(p[2].x - p[0].x),
                      std::fabs(p[2].y - p[0].y)};
        SDL_RenderCopyF(renderer_, tex, nullptr, &dst);
        SDL_SetTextureColorMod(tex, 255, 255, 255);
        return;
    }
    SDL_Vertex v[4] = {{p[0], col, {0, 1}}, {p[1], col, {0, 0}}, {p[2], col, {1, 0}}, {p[3], col, {1, 1}}};
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, g, v, 4, idx, 6);
}

void SdlRenderBackend::DrawSpark(const DrawCommand& c) {
    // Sparks change colour from frame to frame and from one to the next: a modulated copy each, no kept tint.
    SDL_Texture* g = GlowTexture();
    if (!g) return;
    SDL_Color col = ToSdl(Color(c.color.r * c.color.a, c.color.g * c.color.a, c.color.b * c.color.a, 1));
    SDL_FPoint p[4];
    for (int i = 0; i < 4; ++i) p[i] = Px(frameVp_, c.corners[i]);
    SDL_FRect dst{std::min(p[0].x, p[2].x), std::min(p[0].y, p[2].y), std::fabs(p[2].x - p[0].x),
                  std::fabs(p[2].y - p[0].y)};
    SDL_SetTextureColorMod(g, col.r, col.g, col.b);
    SDL_RenderCopyF(renderer_, g, nullptr, &dst);
    SDL_SetTextureColorMod(g, 255, 255, 255);
}

void SdlRenderBackend::DrawCommandList(const DrawList& list) {
    std::vector<SDL_Vertex> verts;
    for (const DrawCommand& c : list.commands) {
        SetClip(c.clip);
        switch (c.kind) {
            case DrawKind::Mesh: {
                if (c.vertexCount <= 0 || c.indexCount <= 0) break;
                SDL_Texture* tex = TextureFor(c.texture);
                if (c.texture && !tex) break;
                if (tex) SDL_SetTextureBlendMode(tex, Blend(c.blend));
                if (c.quads) {
                    DrawQuads(list, c, tex);
                    break;
                }
                verts.resize(size_t(c.vertexCount));
                for (int i = 0; i < c.vertexCount; ++i) {
                    const DrawVertex& d = list.vertices[size_t(c.firstVertex + i)];
                    verts[size_t(i)] = {Px(frameVp_, d.position), ToSdl(d.color), {d.uv.x, d.uv.y}};
                }
                SDL_SetRenderDrawBlendMode(renderer_, Blend(c.blend));
                SDL_RenderGeometry(renderer_, tex, verts.data(), c.vertexCount, list.indices.data() + c.firstIndex,
                                   c.indexCount);
                break;
            }
            case DrawKind::TextRun:
                DrawText(c);
                break;
            case DrawKind::Placeholder:
                DrawPlaceholder(c);
                break;
            case DrawKind::Glow:
                DrawGlow(c);
                break;
            case DrawKind::Spark:
                DrawSpark(c);
                break;
        }
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void SdlRenderBackend::ApplyOldTV(const DrawList& list) {
    int x, y, w, h;
    frameVp_.ViewPixels(x, y, w, h);
    float k = std::clamp(list.filters.oldTVStrength, 0.0f, 1.0f);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    // Scan lines: a dark line every third pixel row.
    std::vector<SDL_Rect> lines;
    for (int row = y; row < y + h; row += 3) lines.push_back({x, row, w, 1});
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, Uint8(70 * k));
    SDL_RenderFillRects(renderer_, lines.data(), int(lines.size()));
    // A slow flicker of the whole picture.
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, Uint8(18 * k * OldTVFlicker(list.filters.time)));
    SDL_Rect all{x, y, w, h};
    SDL_RenderFillRect(renderer_, &all);
    if (SDL_Texture* v = VignetteTexture()) {
        SDL_SetTextureAlphaMod(v, Uint8(255 * k));
        SDL_RenderCopy(renderer_, v, nullptr, &all);
    }
}

void SdlRenderBackend::Draw(const DrawList& list) {
    if (!renderer_) return;
    ++frame_;
    frameVp_ = viewport();
    frameVp_.viewSize = list.viewSize;
    const float ca = list.filters.chromaticAberration;
    // How far the red and blue copies of the picture go apart, in pixels.
    const float split = ca > 0 ? ca * 8.0f * std::max(frameVp_.scale(), 0.25f) : 0.0f;
    // The software renderer puts copies at whole pixels, dropping the fraction: there the split is a
    // whole-pixel shift of two channels, nothing at all below one pixel (the title's resting intensity at
    // the usual sizes). In software it and the old TV are done in one pass over the finished picture
    // (FilterPixels) instead of several full-screen copies and fills.
    const bool throughTarget = split > 0 && !software_;
    if (throughTarget) {
        // The frame is drawn once to a texture, then its colour channels are laid over each other apart.
        if (!frameTarget_ || frameTargetW_ != frameVp_.pixelWidth || frameTargetH_ != frameVp_.pixelHeight) {
            if (frameTarget_) SDL_DestroyTexture(frameTarget_);
            frameTarget_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                             frameVp_.pixelWidth, frameVp_.pixelHeight);
            frameTargetW_ = frameVp_.pixelWidth;
            frameTargetH_ = frameVp_.pixelHeight;
        }
        if (frameTarget_) SDL_SetRenderTarget(renderer_, frameTarget_);
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    int x, y, w, h;
    frameVp_.ViewPixels(x, y, w, h);
    if (software_) {
        // Only the bars around the view go black: a whole-picture clear before the view's fill costs a
        // full-screen write in software.
        const int pw = frameVp_.pixelWidth, ph = frameVp_.pixelHeight;
        const SDL_Rect bars[4] = {{0, 0, pw, y}, {0, y + h, pw, ph - y - h}, {0, y, x, h}, {x + w, y, pw - x - w, h}};
        for (const SDL_Rect& bar : bars)
            if (bar.w > 0 && bar.h > 0) SDL_RenderFillRect(renderer_, &bar);
    } else {
        SDL_RenderClear(renderer_);
    }
    SDL_Color bg = ToSdl(list.background);
    SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
    SDL_Rect view{x, y, w, h};
    SDL_RenderFillRect(renderer_, &view);
    DrawCommandList(list);
    if (throughTarget && frameTarget_) {
        SDL_SetRenderTarget(renderer_, nullptr);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        SDL_SetTextureBlendMode(frameTarget_, SDL_BLENDMODE_ADD);
        const struct {
            Uint8 r, g, b;
            float dx;
        } passes[3] = {{255, 0, 0, -split}, {0, 255, 0, 0}, {0, 0, 255, split}};
        for (const auto& ps : passes) {
            SDL_SetTextureColorMod(frameTarget_, ps.r, ps.g, ps.b);
            SDL_FRect dst{ps.dx, 0, float(frameVp_.pixelWidth), float(frameVp_.pixelHeight)};
            SDL_RenderCopyF(renderer_, frameTarget_, nullptr, &dst);
        }
        SDL_SetTextureColorMod(frameTarget_, 255, 255, 255);
    } else if (software_ && (int(split) > 0 || list.filters.oldTV)) {
        FilterPixels(list, int(split));
    }
    if (list.filters.oldTV && !software_) ApplyOldTV(list);
    TrimCaches();
}

void SdlRenderBackend::FilterPixels(const DrawList& list, int shift) {
    const int w = frameVp_.pixelWidth, h = frameVp_.pixelHeight;
    if (w <= 0 || h <= 0) return;
    if (!filterTexture_ || filterW_ != w || filterH_ != h) {
        if (filterTexture_) SDL_DestroyTexture(filterTexture_);
        filterTexture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
        filterW_ = w;
        filterH_ = h;
        if (!filterTexture_) return;
        SDL_SetTextureBlendMode(filterTexture_, SDL_BLENDMODE_NONE);
    }
    filterPixels_.resize(size_t(w) * size_t(h));
    const SDL_Rect all{0, 0, w, h};
    if (SDL_RenderReadPixels(renderer_, &all, SDL_PIXELFORMAT_ARGB8888, filterPixels_.data(), w * 4) != 0) return;
    SplitColourChannels(filterPixels_.data(), w, h, w, shift);
    if (list.filters.oldTV) {
        OldTVPass pass;
        frameVp_.ViewPixels(pass.x, pass.y, pass.width, pass.height);
        // The view inside the picture (it always is; a rounding at odd sizes must not reach past it).
        pass.x = std::max(pass.x, 0);
        pass.y = std::max(pass.y, 0);
        pass.width = std::min(pass.width, w - pass.x);
        pass.height = std::min(pass.height, h - pass.y);
        const float k = std::clamp(list.filters.oldTVStrength, 0.0f, 1.0f);
        pass.scanLineAlpha = Uint8(70 * k);
        pass.flickerAlpha = Uint8(18 * k * OldTVFlicker(list.filters.time));
        pass.vignetteAlpha = Uint8(255 * k);
        if (vignetteMapW_ != pass.width || vignetteMapH_ != pass.height) {
            vignetteMap_ = StretchVignette(pass.width, pass.height);
            vignetteMapW_ = pass.width;
            vignetteMapH_ = pass.height;
        }
        ApplyOldTVPixels(filterPixels_.data(), w, pass, vignetteMap_);
    }
    SDL_UpdateTexture(filterTexture_, nullptr, filterPixels_.data(), w * 4);
    SDL_RenderCopy(renderer_, filterTexture_, nullptr, &all);
}

void SdlRenderBackend::Present() {
    if (!window_ || !renderer_) return;
    const double freq = double(SDL_GetPerformanceFrequency());
    if (!vsync_) {
        const Uint64 before = SDL_GetPerformanceCounter();
        HoldFrameRate();
        waitedSeconds_ += double(SDL_GetPerformanceCounter() - before) / freq;
        SDL_RenderPresent(renderer_);  // the software renderer's present is the copy to the window: work
        return;
    }
    // The drawing is handed over first, so that what the present then takes is the wait for the display.
    SDL_RenderFlush(renderer_);
    const Uint64 before = SDL_GetPerformanceCounter();
    SDL_RenderPresent(renderer_);
    waitedSeconds_ += double(SDL_GetPerformanceCounter() - before) / freq;
}

void SdlRenderBackend::HoldFrameRate() {
    // Without the display's vertical sync (the software renderer has none) frames would follow each other
    // as fast as they are drawn, a core kept busy for pictures nobody sees: each waits for its 1/60 s.
    const Uint64 freq = SDL_GetPerformanceFrequency(), period = freq / 60;
    Uint64 now = SDL_GetPerformanceCounter();
    if (nextPresent_ > now) {
        Uint64 ms = (nextPresent_ - now) * 1000 / freq;
        if (ms > 0) SDL_Delay(Uint32(ms));
        while ((now = SDL_GetPerformanceCounter()) < nextPresent_) {}
    }
    // A late frame starts the count again instead of hurrying the next ones.
    nextPresent_ = now > nextPresent_ + period ? now + period : nextPresent_ + period;
}

bool SdlRenderBackend::SavePng(const std::string& path, std::string* why) {
    auto fail = [&](const std::string& m) {
        if (why) *why = m;
        return false;
    };
    if (!renderer_) return fail("no renderer");
    SDL_Surface* shot = surface_;
    SDL_Surface* owned = nullptr;
    if (!shot) {
        Viewport vp = viewport();
        owned = SDL_CreateRGBSurfaceWithFormat(0, vp.pixelWidth, vp.pixelHeight, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!owned) return fail(SDL_GetError());
        if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, owned->pixels, owned->pitch) != 0) {
            SDL_FreeSurface(owned);
            return fail(SDL_GetError());
        }
        shot = owned;
    }
    int rc = IMG_SavePNG(shot, path.c_str());
    std::string err = rc != 0 ? IMG_GetError() : "";
    if (owned) SDL_FreeSurface(owned);
    if (rc != 0) return fail("cannot write " + path + ": " + err);
    return true;
}

bool SdlRenderBackend::SaveScreenshot(const std::string& path, int width, int height, std::string* why) {
    auto& b = ScreenshotBackend();
    if (!b || !b->surface_ || b->surface_->w != width || b->surface_->h != height) {
        b.reset();
        b = CreateOffscreen(width, height);
    }
    if (!b) {
        if (why) *why = "no offscreen renderer";
        return false;
    }
    Viewport keep = SceneRenderer::viewport();
    RenderFrame(*b);
    SceneRenderer::SetViewport(keep);
    return b->SavePng(path, why);
}
