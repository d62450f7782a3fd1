#pragma once
// Per-renderer overrides of a shared material: a character's own skin drawn with the shared sprite-sheet
// animation ("_MainTex" replaces the texture the sprites are cut from).
#include <map>
#include <memory>
#include <string>

class Texture;

class MaterialPropertyBlock {
public:
    void SetTexture(const std::string& name, std::shared_ptr<Texture> texture) { textures_[name] = std::move(texture); }
    std::shared_ptr<Texture> GetTexture(const std::string& name) const {
        auto it = textures_.find(name);
        return it == textures_.end() ? nullptr : it->second;
    }
    bool isEmpty() const { return textures_.empty(); }
    void Clear() { textures_.clear(); }

private:
    std::map<std::string, std::shared_ptr<Texture>> textures_;
};
