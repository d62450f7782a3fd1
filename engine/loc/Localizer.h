#pragma once
// Marks a text as bound to the localisation facility and keeps it in the selected language: when the
// selection changes, the entry of the new locale (by code, else `fallback`) is handed to `apply`, which
// the text's template wires to its text widget.
//
//   auto loc = label->AddComponent<Localizer>();
//   loc->entries = {{"ja", "はい"}, {"en", "Yes"}};
//   loc->fallback = "はい";
//   loc->apply = [text](const std::string& s) { if (text) text->text = s; };
//
// "Does this object carry a localiser" is GetComponent<Localizer>().
#include <functional>
#include <map>
#include <string>

#include "engine/loc/LocalizationSettings.h"
#include "engine/scene/Behaviour.h"

class Localizer : public Behaviour {
public:
    std::map<std::string, std::string> entries;  // locale code -> text
    std::string fallback;
    std::function<void(const std::string&)> apply;

    // The text for the selected locale.
    const std::string& Current() const;
    // Hands the current text to `apply`.
    void Refresh();

    void Awake() override;

private:
    Subscription changed_;
};
