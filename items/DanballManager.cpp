/*
 * Drives an item box through animator triggers, with sounds, particles, a caption and tweens
 * beside them. MakeDanball builds the object and its links; Initialize then sets the skin and the
 * shadow choice, and should come before Drop, which reads that choice. The effects and the caption
 * are placed under the BattleManager object, which is looked up by name and kept.
 */
#include "items/DanballManager.h"

#include "battle/BattleManager.h"
#include "battle/CSBonus.h"
#include "battle/OverrideSprite.h"
#include "engine/core/Debug.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/time/Wait.h"
#include "engine/tween/Tween.h"
#include "items/rules/DanballCaption.h"

void DanballManager::Initialize(int rare, bool shadowflg) {
    BattleManager = GameObject::Find("BattleManager");
    audioSource = gameObject()->GetComponent<AudioSource>();
    ShadowFLG = shadowflg;
    // Hidden until CoDrop shows it, so the shadow does not appear before the box has fallen.
    if (Shadow) Shadow->SetActive(false);
    // The box's skin is the texture "Animations/d<rare>" over the shared box animation.
    Ref<OverrideSprite> skin = GetComponent<OverrideSprite>();
    // An existing skin component is reused, so a second call changes the texture instead of adding
    // another; rare 3 loads "Animations/d3".
    if (!skin) skin = gameObject()->AddComponent<OverrideSprite>();
    skin->overrideTexture = Texture::Load("Animations/d" + std::to_string(rare));
    skin->set();
    skin->SetEnabled(true);
}

void DanballManager::Drop() {
    if (animator) animator->SetTrigger("DROP");
    StartCoroutine(CoDrop());
}

Routine DanballManager::CoDrop() {
    co_await Wait(0.3f);
    // Checked after the 0.3 s delay, so the value of ShadowFLG at that moment decides.
    if (ShadowFLG && Shadow) Shadow->SetActive(true);
}

void DanballManager::Stay() {
    if (animator) animator->SetTrigger("STAY");
}

void DanballManager::Opend() {
    if (animator) animator->SetTrigger("OPEND");
}

void DanballManager::Fade() {
    if (animator) animator->SetTrigger("FADE");
}

void DanballManager::PlayDropFX() {
    if (DropFX) DropFX->Play();
}

// Falls back to the BattleManager's own transform when it has no "SceneCanvas" child; the result
// is null only if no BattleManager object is found, and the search is then repeated on the next
// call.
Transform* DanballManager::SceneCanvas() {
    if (!BattleManager) BattleManager = GameObject::Find("BattleManager");
    if (!BattleManager) return nullptr;
    Transform* canvas = BattleManager->transform()->Find("SceneCanvas");
    return canvas ? canvas : BattleManager->transform();
}

void DanballManager::PlayLandingFX() {
    if (audioSource && LandingSE) audioSource->PlayOneShot(LandingSE);
    if (!LandingFX) return;
    // Moved out of the box so that the effect does not follow the box's later moves and scaling.
    // With no canvas it plays where it is.
    if (Transform* canvas = SceneCanvas()) LandingFX->transform()->SetParent(canvas);
    LandingFX->Play();
}

void DanballManager::PlayOpenSE() {
    if (audioSource && OpenSE) audioSource->PlayOneShot(OpenSE);
}

// Starts the effect, the animation and a white caption together. The opening sound is separate, in
// PlayOpenSE.
void DanballManager::Open(const std::string& msg) {
    if (OpenFX) {
        if (Transform* canvas = SceneCanvas()) OpenFX->transform()->SetParent(canvas);
        OpenFX->Play();
    }
    if (animator) animator->SetTrigger("OPEN");
    PopItem(msg, Color(1, 1, 1, 1));
}

void DanballManager::PopItem(const std::string& msg, const Color& c) {
    if (!BattleManager) BattleManager = GameObject::Find("BattleManager");
    // The leading :: is needed because the member BattleManager hides the class of the same name.
    Ref<::BattleManager> bm = ComponentOf<::BattleManager>(BattleManager);
    if (!bm || !bm->CSBStatsuCanvas) return;
    // The caption gets its own holder under the battle manager, not under the box, so shrinking
    // the box does not shrink it.
    Ref<GameObject> holder = GameObject::Create("PopItem", bm->transform());
    Ref<CSBonus> pop = holder->AddComponent<CSBonus>();
    pop->TargetCanvas = bm->CSBStatsuCanvas;
    pop->PopupString = msg;
    pop->PopupTextObject = bm->CSBStatusText;
    pop->PopupTextColor = c;
    pop->PopupTextWidth = 15;
    pop->wait = 0.05f;
    pop->PopupPosition = DanballCaptionPosition(transform()->position(), msg);
    // Comes last because the popup's canvas, text and position must be set first.
    pop->Popup(36);
}

void DanballManager::FadeDanball() { StartCoroutine(CoFadeDanball()); }

Routine DanballManager::CoFadeDanball() {
    co_await Wait(0.3f);
    Ref<Transform> t(transform());
    // Both tweens start at 0.3 s: the punch ends at 0.5 s and the shrink to 0.3 of full size at
    // 0.7 s. The last wait keeps the routine running until 0.9 s.
    Tween::PunchScale(t, {1.2f, 1.2f, 0}, 0.2f, 10, 1);
    Tween::Scale(t, Vector3{0.3f, 0.3f, 0}, 0.4f).SetEase(Ease::OutCirc);
    co_await Wait(0.6f);
}

// Links the parts but applies no rarity skin; that takes a call to Initialize.
Ref<GameObject> MakeDanball(Transform* parent) {
    ObjectBuilder root("Danball", parent);
    root.Add<SpriteRenderer>()->sprite = Sprite::Placeholder("Danball", {120, 120});
    Ref<DanballManager> box = root.Add<DanballManager>();
    box->audioSource = root.Add<AudioSource>();
    box->animator = root.Add<Animator>();
    box->Shadow = root.Child("Shadow").Active(false).object();
    box->DropFX = root.Child("DropFX").Add<ParticleSystem>();
    box->LandingFX = root.Child("LandingFX").Add<ParticleSystem>();
    box->OpenFX = root.Child("OpenFX").Add<ParticleSystem>();
    box->LandingSE = AudioClip::Load("DanballLandingSE");
    box->OpenSE = AudioClip::Load("DanballOpenSE");
    return root.object();
}
