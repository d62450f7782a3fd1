#pragma once
// A picture loaded from a PNG under assets/ (SDL2_image), shared by the sprites cut from it.
// The decoded pixels stay in memory; each drawing backend makes its own texture from them once.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

struct SDL_Surface;

class Texture {
public:
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // "Animations/d3" -> assets/Animations/d3.png; cached by path. Null when there is no such file
    // (callers draw a placeholder) or it can't be decoded (logged).
    static std::shared_ptr<Texture> Load(std::string_view resourcePath);
    // A texture made from pixels in memory (tests, generated pictures); takes the surface.
    static std::shared_ptr<Texture> FromSurface(std::string name, SDL_Surface* surface);
    // Where resource paths are looked up: the resources' folder (Resources::Root).
    static const std::string& AssetRoot();
    static void ClearCache();

    const std::string& name() const { return name_; }
    int width() const { return width_; }
    int height() const { return height_; }
    SDL_Surface* surface() const { return surface_; }  // 32-bit ARGB
    uint64_t serial() const { return serial_; }        // unique per texture, for backend caches

private:
    Texture() = default;
    std::string name_;
    int width_ = 0, height_ = 0;
    SDL_Surface* surface_ = nullptr;
    uint64_t serial_ = 0;
};
