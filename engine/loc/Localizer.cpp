#include "engine/loc/Localizer.h"

#include "engine/scene/Handler.h"

const std::string& Localizer::Current() const {
    const Locale* l = LocalizationSettings::Instance().SelectedLocale();
    if (l)
        if (auto it = entries.find(l->code); it != entries.end()) return it->second;
    return fallback;
}

void Localizer::Refresh() {
    if (!apply) return;
    std::string text = Current();
    auto fn = apply;  // apply may replace itself
    RunHandler("Localizer on '" + gameObject()->name + "'", [&] { fn(text); });
}

void Localizer::Awake() {
    // The subscription is a member: it ends with this component, so no call reaches a destroyed one.
    changed_ = LocalizationSettings::Instance().OnLocaleChanged([this](const Locale*) { Refresh(); });
    Refresh();
}
