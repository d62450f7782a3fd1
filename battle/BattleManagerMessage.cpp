/*
 * Shows the battle's banners and runs its small visual jobs: fades, skins, animator triggers,
 * tutorial pages and enemy sizes. The party's and the enemy's banners each keep their latest
 * window, in prevmw and prevmwe, so that the next call can dim it before putting up its own. The
 * timed work runs as coroutines that look their components up after waiting, because objects may
 * change in the meantime.
 */
#include "battle/BattleManager.h"

#include <algorithm>

#include "battle/OverrideSprite.h"
#include "battle/Status.h"
#include "battle/records/CData.h"
#include "battle/rules/BannerRules.h"
#include "battle/rules/EnemyRectSize.h"
#include "battle/rules/SkinTexturePath.h"
#include "chase/BikeShotManager.h"
#include "cutscenes/MessageManger.h"
#include "engine/anim/Animator.h"
#include "engine/core/Debug.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/time/Wait.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "menu/MainManager.h"
#include "shell/FadeManager.h"
#include "shell/GameManager.h"
#include "shell/SoulData.h"

namespace {
Transform* CanvasOf(const Ref<GameObject>& canvas) { return canvas ? canvas->transform() : nullptr; }

void Tint(const Ref<GameObject>& obj, Color c) {
    if (!obj) return;
    if (auto sr = obj->GetComponent<SpriteRenderer>()) sr->color = c;
}
}  // namespace

void BattleManager::ShowMessage(const std::string& msg, const MessageOptions& o) {
    PartyBannerPlan plan = PlanPartyBanner(static_cast<bool>(prevmw), o.up);
    if (plan.dimPrevious) {
        // The banner's own Dim is preferred; a plain CanvasGroup is the fallback for a window
        // without a MessageManger.
        if (auto m = prevmw->GetComponent<MessageManger>())
            m->Dim(kDimmedBannerAlpha);
        else if (auto group = prevmw->GetComponent<CanvasGroup>())
            group->alpha = kDimmedBannerAlpha;
    }
    Ref<GameObject> banner = Instantiate(MessageWindow, CanvasOf(SceneCanvas));
    // When the plan says not to remember the new banner, prevmw is emptied, so the next call has
    // nothing to dim.
    prevmw = plan.rememberNew ? banner : Ref<GameObject>();
    if (!banner) return;
    Ref<::GameManager> gm = ComponentOf<::GameManager>(GameManager);
    // Without a GameManager the size is chosen as for Japanese.
    if (EnlargeBanner(o.union_, o.GET, o.info, o.mission, gm ? gm->LANG : ELANG::JAPANESE))
        banner->transform()->localScale = {1.3f, 1.3f, 1};
    if (auto m = banner->GetComponent<MessageManger>()) m->SetMessage(MessageManger::PartyMessage(msg, o));
    if (o.GET) StartCoroutine(PlayMessageSE(ESE::GET));
    if (o.info) StartCoroutine(PlayMessageSE(ESE::INFO));
    if (o.mission) StartCoroutine(PlayMessageSE(ESE::SUBM_START));
}

void BattleManager::ShowMessageE(const std::string& msg, bool union_, float wait, bool abi, bool item,
                                 Ref<GameObject> sb) {
    // The darker colour is worked out from the banner's present one, and only the latest enemy
    // banner is touched, so each is darkened here at most once.
    if (prevmwe)
        if (auto image = prevmwe->GetComponent<Image>()) image->color = DarkenedEnemyBanner(image->color);
    Ref<GameObject> banner = Instantiate(MessageWindowE, CanvasOf(SceneCanvas));
    prevmwe = banner;
    if (!banner) return;
    if (auto m = banner->GetComponent<MessageManger>()) {
        MessageManger::Message a;
        a.msg = msg;
        a.FLG = false;
        a.union_ = union_;
        a.wait = wait;
        a.abi = abi;
        a.item = item;
        a.sb = sb;
        m->SetMessage(a);
    }
}

Routine BattleManager::PlayMessageSE(ESE ese) {
    co_await Wait(0.1f);
    // BannerSoundFor may give no clip, in which case the banner stays silent.
    std::optional<ESE> clip = BannerSoundFor(ese);
    Ref<::GameManager> gm = ComponentOf<::GameManager>(GameManager);
    if (clip && gm) gm->PlaySE(*clip, 1, true);
}

Routine BattleManager::StartFade(EFADETYPE eFADETYPE, bool fadeblackflg, float wait, bool forceblack) {
    Ref<GameObject> wipe = Instantiate(FadePrefab, CanvasOf(SceneCanvas));
    if (wipe) {
        wipe->transform()->localPosition = {0, 0, 0};
        if (auto fade = wipe->GetComponent<FadeManager>()) fade->Fade(eFADETYPE, fadeblackflg, wait, forceblack, false);
    }
    // This wait is fixed and does not depend on the wait parameter, which goes to the wipe alone.
    // A caller that awaits this routine therefore resumes after 0.2 s, whether or not the wipe has
    // finished.
    co_await Wait(0.2f);
}

// Lowers alpha from 1 to 0 in 101 steps on a half-grey tint. Each object present costs its own
// wait per step, so a body with a shadow takes twice as long: with DURATION_SUB 0.01 that is 101 x
// 2 x 0.01, about 2 s, against 1 s for the body alone.
Routine BattleManager::Fade(Ref<GameObject> C, int DURATION, float DURATION_SUB, Ref<GameObject> sh) {
    (void)DURATION;
    for (int n = 100; n >= 0; --n) {
        Color c(0.5f, 0.5f, 0.5f, static_cast<float>(n) / 100.0f);
        if (C) {
            Tint(C, c);
            co_await Wait(DURATION_SUB);
        }
        if (sh) {
            Tint(sh, c);
            co_await Wait(DURATION_SUB);
        }
    }
}

void BattleManager::DeathFade(Ref<GameObject> C, int DURATION, float DURATION_SUB, Ref<GameObject> sh) {
    StartCoroutine(Fade(C, DURATION, DURATION_SUB, sh));
}

void BattleManager::FadeTagObject(const std::string& tag, bool fade) {
    for (const auto& obj : GameObject::FindGameObjectsWithTag(tag))
        Tint(obj, fade ? Color(0, 0, 0, 0) : Color(0.1f, 0.1f, 0.1f, 0.5f));
}

void BattleManager::ClearTagObject(const std::string& tag) {
    for (const auto& obj : GameObject::FindGameObjectsWithTag(tag)) Destroy(obj);
}

void BattleManager::SetAnimation(Ref<GameObject> C, bool riderflg, bool enemy, const std::string& enemyid,
                                 bool altanation) {
    if (!C) return;
    Ref<OverrideSprite> skin = C->GetComponent<OverrideSprite>();
    if (!skin) {
        Debug::LogError("BattleManager.SetAnimation: '" + C->name + "' has no skin component");
        return;
    }
    // The skin is switched off while its texture is exchanged and comes back on only after set()
    // has run with the new one.
    skin->SetEnabled(false);
    // The id stays 0 for an enemy, which is told apart by enemyid, and for a member without a
    // record.
    int id = 0;
    if (!enemy)
        if (auto status = C->GetComponent<Status>(); status && status->charaData) id = status->charaData->ID;
    skin->overrideTexture = Texture::Load(SkinTexturePath(enemy, enemyid, id, riderflg, altanation));
    skin->set();
    skin->SetEnabled(true);
}

void BattleManager::ResetTriggers(Ref<GameObject> self) {
    Ref<Animator> anim = ComponentOf<Animator>(self);
    if (!anim) return;
    // Only parameters of the trigger type are reset; the animator's other values are kept.
    for (const auto& p : anim->parameters())
        if (p.type == AnimatorParameterType::Trigger) anim->ResetTrigger(p.name);
}

Routine BattleManager::WaitAnimate(Ref<GameObject> obj, std::string trig, float wait) {
    co_await Wait(wait);
    // An empty trigger makes this a plain wait: nothing is reset or set.
    if (trig.empty()) co_return;
    // A trigger that no transition has used up yet would still be pending beside the new one, so
    // all are cleared first.
    ResetTriggers(obj);
    if (auto anim = ComponentOf<Animator>(obj)) anim->SetTrigger(trig);
    // A turning bike also loses its light objects, its dash effect and its tail lamp's particles.
    if (trig == "BIKETURN") {
        ClearTagObject("bikelight");
        Destroy(BikeDash);
        if (auto bike = ComponentOf<BikeShotManager>(obj))
            if (auto lamp = ComponentOf<ParticleSystem>(bike->Talelamp)) lamp->Stop();
    }
}

// Unlike WaitAnimate, this leaves pending triggers alone and adds its own to them.
Routine BattleManager::CoWaitAnimation(Ref<GameObject> C, std::string Animation, float wait) {
    co_await Wait(wait);
    if (auto anim = ComponentOf<Animator>(C)) anim->SetTrigger(Animation);
}

void BattleManager::AddTutorial(ECONFIRM e) {
    Ref<SoulData> record = ComponentOf<SoulData>(ItemManager);
    if (!record) return;
    auto& pages = record->TutorialDatas;
    // A page is kept once per ID. A repeat returns before the lamp is touched, so a known tutorial
    // does not light it again.
    if (std::ranges::any_of(pages, [e](const auto& t) { return t.TutorialID == e; })) return;
    if (auto menu = ComponentOf<::MainManager>(MainManager)) menu->SwitchMissionLamp(true);
    SoulData::TutorialData page;
    page.TutorialID = e;
    page.OPEN_FLG = false;
    pages.push_back(page);
}

void BattleManager::AddTutorial(const std::vector<ECONFIRM>& es) {
    // Going through the single version also filters out IDs repeated within the list.
    for (ECONFIRM e : es) AddTutorial(e);
}

void BattleManager::SetSize(CharaData::ESIZE size, Ref<GameObject> obj) {
    RectTransform* rt = obj ? RectTransform::Of(obj.get()) : nullptr;
    if (!rt) return;
    // The new size is derived from the present one, so the rect must already have its starting
    // size.
    rt->SetSize(EnemyRectSize(size, rt->size()));
}
