/*
 * Decodes PNG files into ARGB8888 surfaces, each owned by one Texture. Load looks in a cache of
 * weak pointers first, then hands the decoded surface to FromSurface, so a picture is freed with
 * its last user and decoded again when next asked for.
 */
#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <map>

#include "engine/core/Debug.h"
#include "engine/io/Resources.h"

namespace {
// Keys are paths as given: "a" and "a.png" are separate entries. std::less<> lets a string_view be
// looked up without a copy.
std::map<std::string, std::weak_ptr<Texture>, std::less<>>& Cache() {
    static std::map<std::string, std::weak_ptr<Texture>, std::less<>> cache;
    return cache;
}

uint64_t NextSerial() {
    static uint64_t n = 0;
    return ++n;
}

void InitImage() {
    static bool done = false;
    if (!done) {
        IMG_Init(IMG_INIT_PNG);
        done = true;
    }
}
}  // namespace

Texture::~Texture() {
    if (surface_) SDL_FreeSurface(surface_);
}

const std::string& Texture::AssetRoot() { return Resources::Root(); }

// Textures in use live on, but loading their path again makes a second one.
void Texture::ClearCache() { Cache().clear(); }

std::shared_ptr<Texture> Texture::FromSurface(std::string name, SDL_Surface* surface) {
    if (!surface) return nullptr;
    SDL_Surface* s = surface;
    if (surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
        s = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
        // The caller's surface is given up even when the conversion fails.
        SDL_FreeSurface(surface);
        if (!s) return nullptr;
    }
    // The constructor is private, out of make_shared's reach.
    std::shared_ptr<Texture> t(new Texture());
    t->name_ = std::move(name);
    t->width_ = s->w;
    t->height_ = s->h;
    t->surface_ = s;
    t->serial_ = NextSerial();
    return t;
}

std::shared_ptr<Texture> Texture::Load(std::string_view resourcePath) {
    if (resourcePath.empty()) return nullptr;
    auto& cache = Cache();
    auto it = cache.find(resourcePath);
    // An expired entry falls through and is overwritten after decoding.
    if (it != cache.end())
        if (auto t = it->second.lock()) return t;
    std::string path = Resources::Root() + "/" + std::string(resourcePath);
    if (path.size() < 4 || path.compare(path.size() - 4, 4, ".png") != 0) path += ".png";
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return nullptr;
    InitImage();
    SDL_Surface* s = IMG_Load(path.c_str());
    if (!s) {
        Debug::LogWarning("Picture " + path + " could not be read: " + IMG_GetError());
        return nullptr;
    }
    std::string name(resourcePath);
    size_t slash = name.find_last_of('/');
    if (slash != std::string::npos) name = name.substr(slash + 1);
    auto t = FromSurface(name, s);
    // Failures are not remembered, so a later call tries the file again.
    if (t) cache[std::string(resourcePath)] = t;
    return t;
}
