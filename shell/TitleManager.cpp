/*
 * Loads the game scene in the background and shows the progress on a bar and a running figure.
 * Start requests the load through NextScene, which runs LoadData; TouchLoad would run LoadMain
 * instead, without the delay or the display. TOUCHFLG joins the two paths: whichever is called
 * first sets it, and the other then does nothing. MakeTitleManager builds the objects and connects
 * the figure and the bar to the component.
 */
#include "shell/TitleManager.h"

#include <memory>

#include "engine/anim/Animator.h"
#include "engine/core/Mathf.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Wait.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiKit.h"
#include "shell/Palette.h"

// The load at creation counts as the one request: a later touch must not load "Main" a second time, which
// would build the game scene again over the running one.
void TitleManager::Start() { NextScene(); }

void TitleManager::TouchLoad() {
    if (TOUCHFLG) return;
    // Set before the coroutine starts, so a second request is refused even while the first is
    // still waiting.
    TOUCHFLG = true;
    StartCoroutine(LoadMain());
}

void TitleManager::NextScene() {
    if (TOUCHFLG) return;
    TOUCHFLG = true;
    StartCoroutine(LoadData());
}

float TitleManager::Shown(float progress) { return Mathf::Clamp01(progress / kActivationProgress); }

Routine TitleManager::LoadData() {
    co_await Wait(kLoadDelay);
    // Kept in the member, so the running load can be seen from outside the coroutine.
    async = SceneManager::LoadSceneAsync(kMainScene);
    // The loaded scene replaces this one once the load reaches the activation mark.
    while (async.progress() < kActivationProgress) {
        float p = Shown(async.progress());
        // The figure and the bar are tested anew in each frame, so the load goes on without them
        // or without their components.
        if (LOADTORI)
            if (auto anim = LOADTORI->GetComponent<Animator>()) anim->SetFloat("speed", p);
        // The slider gets the same value as the figure: at a load progress of 0.72 both receive
        // 0.8.
        if (LORDPER)
            if (auto slider = LORDPER->GetComponent<Slider>()) slider->SetValue(p);
        // Gives control back until the next frame; without it the loop would hold up the game
        // while the load is running.
        co_await NextFrame();
    }
}

Routine TitleManager::LoadMain() {
    async = SceneManager::LoadSceneAsync(kMainScene);
    co_await async;
}

namespace {
// The loading figure's controller: one looping run whose pace follows "speed".
std::shared_ptr<const AnimatorController> LoadingFigureController() {
    // Built on the first call and shared by later ones. Sharing works because the controller is
    // const from then on, while the value of "speed" is set on each Animator.
    static const auto controller = [] {
        auto c = std::make_shared<AnimatorController>();
        c->name = "LOADTORI";
        // The name must match the one LoadData sets and the one the state below refers to. It
        // starts at 0, so the figure stands still until progress is reported.
        c->parameters.push_back({"speed", AnimatorParameterType::Float, 0, 0, false});
        AnimationClipDef run;
        run.name = "run";
        run.length = 0.5f;
        run.loop = true;
        c->clips.push_back(run);
        // The state plays the clip "run" by name, so the two strings must stay the same.
        c->states.push_back({"RUN", "run", 1, "speed"});
        c->defaultState = "RUN";
        return std::shared_ptr<const AnimatorController>(c);
    }();
    return controller;
}
}  // namespace

Ref<GameObject> MakeTitleManager(Transform* parent) {
    auto root = ObjectBuilder::With<RectTransform>("TitleManager", parent);
    UiKit::Stretch(root);
    auto tm = root.Add<TitleManager>();

    auto figure = root.Child<RectTransform>("LOADTORI").At({0, -600, 0});
    UiKit::SetSize(figure, {160, 160});
    figure.Add<Image>()->color = Palette::COLROR_Y;
    figure.Add<Animator>()->SetController(LoadingFigureController());
    tm->LOADTORI = figure.object();

    auto bar = root.Child<RectTransform>("LORDPER").At({0, -720, 0});
    UiKit::SetSize(bar, {800, 24});
    bar.Add<Image>()->color = Palette::COLROR_DB;
    auto fill = bar.Child<RectTransform>("Fill");
    UiKit::Stretch(fill);
    RectTransform* fillRt = RectTransform::Of(fill.object().get());
    fill.Add<Image>()->color = Palette::COLROR_Y;
    auto slider = bar.Add<Slider>();
    // The bar's own image is the dark track; the slider works on the bright child, which was
    // stretched over it.
    slider->fillRect = Ref<RectTransform>(fillRt);
    // The bar only reports progress, so the player must not be able to drag it.
    slider->interactable = false;
    slider->SetValue(0);
    tm->LORDPER = bar.object();
    return root.object();
}
