/*
 * Turns resource paths and textures into shared sprites, and derives a steady colour for those
 * with no image. Load keeps one object per path string in a process-wide cache, so a change made
 * through one holder shows for the others. LoadAll only gathers file names and sends each through
 * Load. The cache has no lock, so calls must not overlap across threads.
 */
#include "engine/render/Sprite.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>

namespace {
// The transparent comparator lets Load look up a string_view without building a string first.
std::map<std::string, std::shared_ptr<Sprite>, std::less<>>& Cache() {
    static std::map<std::string, std::shared_ptr<Sprite>, std::less<>> cache;
    return cache;
}

// "UI/Frame_Gold.png" gives "Frame_Gold"; a bare ".png" stays whole, so stripping never leaves an
// empty name.
std::string LastPart(std::string_view path) {
    size_t slash = path.find_last_of('/');
    std::string n(slash == std::string_view::npos ? path : path.substr(slash + 1));
    if (n.size() > 4 && n.compare(n.size() - 4, 4, ".png") == 0) n.resize(n.size() - 4);
    return n;
}

Color FromHsv(float h, float s, float v) {
    // For h = 90, h / 60 is 1.5, so x is half of c.
    float c = v * s, x = c * (1 - std::abs(std::fmod(h / 60.0f, 2.0f) - 1)), m = v - c;
    float r = 0, g = 0, b = 0;
    if (h < 60)
        r = c, g = x;
    else if (h < 120)
        r = x, g = c;
    else if (h < 180)
        g = c, b = x;
    else if (h < 240)
        g = x, b = c;
    else if (h < 300)
        r = x, b = c;
    else
        r = c, b = x;
    return {r + m, g + m, b + m, 1};
}
}  // namespace

Vector2 Sprite::size() const {
    if (!texture) return placeholderSize;
    float ppu = pixelsPerUnit > 0 ? pixelsPerUnit : 1;
    return {rect.width / ppu, rect.height / ppu};
}

Color Sprite::ColorForName(std::string_view name) {
    uint32_t h = 2166136261u;  // FNV-1a
    for (char c : name) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    float hue = float(h % 360u);
    // Saturation stays within 0.35 to 0.54 and value within 0.55 to 0.69.
    float sat = 0.35f + float((h >> 9) % 20u) / 100.0f;
    float val = 0.55f + float((h >> 17) % 15u) / 100.0f;
    return FromHsv(hue, sat, val);
}

std::shared_ptr<Sprite> Sprite::Placeholder(std::string name, Vector2 size) {
    auto s = std::make_shared<Sprite>();
    s->placeholderColor = ColorForName(name);
    s->name = std::move(name);
    s->placeholderSize = size;
    return s;
}

std::shared_ptr<Sprite> Sprite::FromTexture(std::shared_ptr<Texture> texture, std::string name) {
    auto s = std::make_shared<Sprite>();
    s->name = name.empty() && texture ? texture->name() : std::move(name);
    s->placeholderColor = ColorForName(s->name);
    if (texture) s->rect = Rect(0, 0, float(texture->width()), float(texture->height()));
    // Moved last, because the name and rect above are read from it.
    s->texture = std::move(texture);
    return s;
}

std::shared_ptr<Sprite> Sprite::Load(std::string_view resourcePath) {
    auto& cache = Cache();
    auto it = cache.find(resourcePath);
    if (it != cache.end()) return it->second;
    auto tex = Texture::Load(resourcePath);
    // A failed load is cached too, so an image added later shows only after ClearCache.
    auto s = tex ? FromTexture(tex, LastPart(resourcePath)) : Placeholder(LastPart(resourcePath));
    s->path = std::string(resourcePath);
    cache.emplace(std::string(resourcePath), s);
    return s;
}

std::vector<std::shared_ptr<Sprite>> Sprite::LoadAll(std::string_view folder) {
    std::vector<std::shared_ptr<Sprite>> out;
    std::filesystem::path dir = std::filesystem::path(Texture::AssetRoot()) / std::string(folder);
    std::error_code ec;
    std::vector<std::string> names;
    // With the error code, a missing folder yields an empty list instead of an exception.
    for (auto it = std::filesystem::directory_iterator(dir, ec); !ec && it != std::filesystem::directory_iterator();
         it.increment(ec))
        if (it->path().extension() == ".png") names.push_back(it->path().stem().string());
    // Directory order is unspecified; this sort is by character, so "walk_10" comes before
    // "walk_2".
    std::sort(names.begin(), names.end());
    std::string prefix(folder);
    if (!prefix.empty() && prefix.back() != '/') prefix += '/';
    for (const auto& n : names) out.push_back(Load(prefix + n));
    return out;
}

void Sprite::ClearCache() { Cache().clear(); }
