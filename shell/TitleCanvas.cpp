/*
 * Builds the title screen: background, name panel, build label and a start button that covers the
 * screen. Colours come from Palette, so no shell is needed yet. The prompt gets a Localizer filled
 * from the word table, and the references the title's owner needs are returned in one struct.
 */
#include "shell/TitleCanvas.h"

#include "engine/loc/Localizer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiKit.h"
#include "shell/CanvasScaleManager.h"
#include "shell/Palette.h"
#include "shell/WordLookup.h"

TitleCanvas MakeTitleCanvas(const std::vector<CCHANGE>& words) {
    TitleCanvas parts;
    auto title = MakeScreenCanvas("TitleCanvas", 30);
    title.Add<CanvasGroup>();
    auto back = title.Child<RectTransform>("TitleBack");
    UiKit::Stretch(back);
    back.Add<Image>()->color = Palette::Night;

    auto panel = title.Child<RectTransform>("UiTitle").At({0, 380, 0});
    UiKit::SetSize(panel, {1000, 600});
    UiKit::AddLabel(panel, "TitleText", "SOUL VESSEL", 130, {0, 40, 0}, {1000, 200})->color = Palette::COLROR_Y;

    // Starts out empty; the reference is returned so that the owner can fill in the build text.
    parts.buildLabel = UiKit::AddLabel(title, "BUIDNO", "", 30, {0, -940, 0}, {1000, 60});
    parts.buildLabel->color = Palette::COLROR_WWY;

    auto start = title.Child<RectTransform>("UiStartButton");
    UiKit::Stretch(start);
    start.Add<Image>()->color = Color::clear();  // the whole screen takes the tap
    parts.button = start.Add<Button>();
    // The hint is a child of the button, so deactivating the button hides the prompt with it.
    auto hint = start.Child<RectTransform>("UiTOUCHTEXT").At({0, -520, 0});
    UiKit::SetSize(hint, {1000, 90});
    Ref<Text> prompt = UiKit::AddLabel(hint, "TitleCanvasButton", "<TAP TO START>", 56, {0, 0, 0}, {1000, 90});
    prompt->color = Palette::COLROR_Y;
    // The prompt follows the locale: the title shows it before the player picks a language.
    auto localizer = prompt->gameObject()->AddComponent<Localizer>();
    // The prompt's own text is the lookup key: it is compared with the table's BASEWORD, so
    // changing it here without changing the table would leave the prompt untranslated.
    localizer->entries = WordLookup::LocalizerEntries(words, "<TAP TO START>");
    localizer->fallback = "<TAP TO START>";
    // The function keeps its own copy of the reference and tests it on each call, because the
    // Localizer may call it at a time when the text is gone.
    localizer->apply = [prompt](const std::string& s) {
        if (prompt) prompt->text = s;
    };
    // Comes last, because it needs the entries, the fallback and the apply function set above.
    localizer->Refresh();

    parts.canvas = title.object();
    parts.title = panel.object();
    parts.startButton = start.object();
    parts.touchText = hint.object();
    parts.prompt = prompt;
    return parts;
}
