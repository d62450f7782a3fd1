/*
 * Holds the fixed table of locales and the current selection as an index into it, with -1 for
 * none. Every change of selection goes through SelectLocale, which stores it and then tells the
 * subscribers.
 */
#include "engine/loc/LocalizationSettings.h"

LocalizationSettings::LocalizationSettings()
    : locales_{
          {"ja", "Japanese (ja)"},
          {"en", "English (en)"},
          {"zh-Hans", "Chinese (Simplified) (zh-Hans)"},
          {"zh-Hant", "Chinese (Traditional) (zh-Hant)"},
          {"fr", "French (fr)"},
          {"de", "German (de)"},
          {"it", "Italian (it)"},
          {"pt-BR", "Portuguese (Brazil) (pt-BR)"},
          {"es", "Spanish (es)"},
          {"ko", "Korean (ko)"},
          {"hi", "Hindi (hi)"},
      } {}

LocalizationSettings& LocalizationSettings::Instance() {
    static LocalizationSettings instance;
    return instance;
}

const Locale* LocalizationSettings::LocaleAt(int index) const {
    if (index < 0 || index >= static_cast<int>(locales_.size())) return nullptr;
    return &locales_[static_cast<size_t>(index)];
}

// The comparison is exact, including case and the code in brackets: "French (fr)" gives 4,
// "French" gives -1.
int LocalizationSettings::IndexOfName(std::string_view name) const {
    for (size_t i = 0; i < locales_.size(); ++i)
        if (locales_[i].name == name) return static_cast<int>(i);
    return -1;
}

void LocalizationSettings::SelectLocale(int index) {
    // Every index outside the list becomes -1 before the comparison, so selecting 11 when nothing
    // is selected notifies nobody.
    if (!LocaleAt(index)) index = -1;
    if (index == selected_) return;
    // Stored before the notification, because handlers such as Localizer's read the selection back
    // from here.
    selected_ = index;
    localeChanged_.Notify(SelectedLocale());
}
