#pragma once
// The locales the game can show, in their fixed order, and the one selected. Texts that carry a
// `Localizer` follow the selection; the font-atlas notification tells texts that a font's glyph texture was
// rebuilt.
#include <string>
#include <string_view>
#include <vector>

#include "engine/loc/Locale.h"
#include "engine/loc/Notifier.h"

// What the text renderer reports when it rebuilt a font's glyph atlas.
struct FontAtlasInfo {
    std::string font;  // the font's name
    int width = 0;     // atlas size in pixels
    int height = 0;
};

class LocalizationSettings {
public:
    LocalizationSettings();

    // The game's one facility.
    static LocalizationSettings& Instance();

    // The eleven locales, at positions 0 to 10.
    const std::vector<Locale>& AvailableLocales() const { return locales_; }
    const Locale* LocaleAt(int index) const;
    // Position of the locale with exactly this name, or -1.
    int IndexOfName(std::string_view name) const;

    // Null when none is selected.
    const Locale* SelectedLocale() const { return LocaleAt(selected_); }
    int SelectedIndex() const { return selected_; }
    // Selecting another locale notifies every subscribed text; selecting the current one does nothing.
    // An index outside the list clears the selection.
    void SelectLocale(int index);
    void ClearSelectedLocale() { SelectLocale(-1); }

    [[nodiscard]] Subscription OnLocaleChanged(std::function<void(const Locale*)> handler) {
        return localeChanged_.Subscribe(std::move(handler));
    }
    [[nodiscard]] Subscription OnFontTextureRebuilt(std::function<void(const FontAtlasInfo&)> handler) {
        return fontRebuilt_.Subscribe(std::move(handler));
    }
    // Called by the text renderer after it rebuilt a font's atlas: one notification for all fonts.
    void NotifyFontTextureRebuilt(const FontAtlasInfo& font) const { fontRebuilt_.Notify(font); }

    size_t LocaleSubscribers() const { return localeChanged_.size(); }

private:
    std::vector<Locale> locales_;
    int selected_ = -1;
    Notifier<const Locale*> localeChanged_;
    Notifier<const FontAtlasInfo&> fontRebuilt_;
};
