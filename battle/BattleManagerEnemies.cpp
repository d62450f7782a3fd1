// The wave's enemy actors: sheet values into their battle state, their cards, size, home, look and entry.
#include <string>
#include <utility>
#include <vector>

#include "actions/ActionManager.h"
#include "battle/ActorStandIn.h"
#include "battle/BattleManager.h"
#include "battle/BcUiManager.h"
#include "battle/CharaManager.h"
#include "battle/ShadowManager.h"
#include "battle/Status.h"
#include "battle/records/CData.h"
#include "battle/rules/CharaDP.h"
#include "battle/rules/EnemyHome.h"
#include "battle/rules/EnemyStillSizes.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Wait.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "items/records/ItemMonoObject.h"
#include "shell/GameManager.h"
#include "shell/rules/ListExtension.h"

namespace {
// The search starts from the actor and goes up through its parents; an empty actor gives an empty
// Ref.
Ref<SpriteRenderer> ActorSprite(const Ref<GameObject>& actor) {
    return actor ? actor->GetComponentInParent<SpriteRenderer>(true) : Ref<SpriteRenderer>();
}

// In these two cut scenes the enemy is placed at its home from the start and fades in there,
// without the slide. CharaInitEnemy and WakeEnemy both ask here, so the start position and the
// move agree.
bool AppearsInPlace(const BattleManager& bm) {
    return bm.CUTDATASUB &&
           (bm.CUTDATASUB->CID == CUT::ECUTID::C_QUEST_UNKNOWN01 || bm.CUTDATASUB->CID == CUT::ECUTID::C_LASTBATTLE);
}

void SetLabel(const Ref<Text>& t, const std::string& s) {
    if (t) t->text = s;
}
}  // namespace

// Builds one actor for each record that has no TARGETFLG and has a sheet row. Each is filled,
// placed, made transparent and handed to WakeEnemy, which brings it into view. Sizes for
// placeholders and tap areas wait until after the loop, because EnemyStillSizes works on all the
// bodies together.
void BattleManager::CharaInitEnemy() {
    Ref<::CharaManager> chara = ComponentOf<::CharaManager>(CharaManager);
    if (!chara) return;
    // Counts the actors built, not the records read. A skipped record adds neither a card nor a
    // step here, so i keeps pace with BcUiEnmeyPrefabs as long as that list starts empty.
    int i = 0;
    // A copy of the list, so changes to charaDatas during the loop don't disturb the iteration.
    auto records = chara->charaDatas;
    // Every enemy's body (its home and size class), and which of them draw as a placeholder still.
    std::vector<EnemyStill> bodies;
    // Runs parallel to bodies: the same index means the same enemy. The list below stores that
    // index beside each renderer, since not every enemy draws as a placeholder.
    std::vector<Ref<GameObject>> bodyActors;
    std::vector<std::pair<size_t, Ref<SpriteRenderer>>> stillRenderers;
    for (const auto& c : records) {
        if (!c || c->TARGETFLG) continue;
        const Enemy* row = chara->EnemyRow(static_cast<ENEMYID>(c->ID));
        if (!row) {
            Debug::LogError("BattleManager.CharaInitEnemy: no enemy sheet row for " + c->FIRSTNAME + "; no actor");
            continue;
        }
        // TotalDP reads this value later for the sync rate, so it has to be filled while the wave
        // is built.
        c->DP = CharaDP(*c);
        // Must come before BCUI is assigned further down, which looks the new card up in the list.
        InitBcUiEnemyCanvas(c->PARTYSEQ);
        Ref<GameObject> actor = Instantiate(BcharPrefabs);
        // Ends the building, but the sizing after the loop still runs for the actors already made.
        if (!actor) break;
        actor->name = "Enemy" + std::to_string(c->PARTYSEQ) + "_" + c->FIRSTNAME;
        BCHARENEMYs.push_back(actor);
        actor->transform()->SetParent(transform(), false);
        Ref<Status> status = actor->GetComponent<Status>();
        status->charaData = c;
        status->BREAK = row->BREAK;
        // The opening battle breaks at a fixed gauge whatever the sheet says.
        status->MAXBREAK = OpeningFLG_8 ? 14 : row->MAXBREAK * 2;
        status->BREAKTURN = row->BREAKTURN;
        status->BREAKINTERVAL = row->BREAKINTERVAL;
        status->SEQ = row->SEQ;
        status->BUFFDEBUFFs.clear();
        // The wave build put the weapon's cards in once already: an enemy fights with each of them twice.
        if (row->WEAPON_M) chara->OpenItemToDeck(row->WEAPON_M->item.SPDATAs, c->DECKs);
        status->FRONG_FLG = row->FRONG_FLG;
        // Copied after the weapon's cards went into DECKs, so they are part of the battle deck.
        // The shuffle below reorders this copy and leaves the order of DECKs as it was.
        status->TMPDECKs.insert(status->TMPDECKs.end(), c->DECKs.begin(), c->DECKs.end());
        status->SPPREFABs.clear();
        SetSize(c->SIZE, actor);
        status->BCUI = i < static_cast<int>(BcUiEnmeyPrefabs.size()) ? BcUiEnmeyPrefabs[i] : Ref<GameObject>();
        LE::ListExtension::Shuffle(status->TMPDECKs);
        RectTransform* rt = RectTransform::Of(actor.get());
        // Read after SetSize, so that EnemyHome works from the height that call leaves; without a
        // rectangle the height counts as 0.
        float h = rt ? rt->height() : 0;
        status->BATTLEPOS_LIVE = EnemyHome(c->BATTLEPOS, h, c->POSADJUSTY);
        bodies.push_back({{status->BATTLEPOS_LIVE.x, status->BATTLEPOS_LIVE.y}, c->SIZE});
        bodyActors.push_back(actor);
        // An enemy that slides in starts 40 left of home, and WakeEnemy moves it 40 right: with
        // home x at 200 it starts at 160 and ends at 200. The two offsets must stay equal. With
        // CUTSUB_FLG set and no CUTDATASUB the position is left alone, and WakeEnemy only fades
        // the enemy in.
        if (!CUTSUB_FLG || CUTDATASUB) {
            Vector3 home = status->BATTLEPOS_LIVE;
            actor->transform()->localPosition = AppearsInPlace(*this) ? home : Vector3(home.x - 40, home.y, home.z);
        }
        if (ALLBATTLEFLG) c->RECIVEHAND = 5;
        if (c->JOBTYPE == CharaData::EJOBTYPE::OTHER) {
            SetAnimation(actor, false, true, c->FIRSTNAME, false);
            if (auto sr = actor->GetComponent<SpriteRenderer>(); sr && sr->sprite && sr->sprite->placeholder()) {
                sr->sprite = StandInSprite(StandInRole::Enemy, c->FIRSTNAME, rt ? rt->size() : Vector2{150, 150});
                stillRenderers.emplace_back(bodies.size() - 1, sr);
            }
            if (Ref<GameObject> holder = GameObject::Find("AnimatorEnemy"))
                if (auto from = holder->GetComponent<Animator>(); from && actor->GetComponent<Animator>())
                    actor->GetComponent<Animator>()->SetController(from->runtimeAnimatorController());
        } else {
            // No art ships: the sheet's still is the engine's named placeholder at the actor's size.
            auto still = Sprite::Load(row->SPRITE);
            const bool placeholder = !still || !still->texture;
            if (placeholder)
                still = StandInSprite(StandInRole::Enemy, c->FIRSTNAME, rt ? rt->size() : Vector2{150, 150});
            if (auto sr = actor->GetComponent<SpriteRenderer>()) {
                sr->sprite = still;
                if (placeholder) stillRenderers.emplace_back(bodies.size() - 1, sr);
            }
            if (auto img = actor->GetComponent<Image>()) img->sprite = still;
        }
        if (auto card = ComponentOf<BcUiManager>(status->BCUI)) {
            SetLabel(card->UiNAME, c->NAME);
            SetLabel(card->UiLV, "LV " + std::to_string(c->LV));
            if (card->UiHPSLIDER) {
                // The maximum is kept at 1 or more, so a record with MAXHP 0 doesn't give the
                // slider an empty range.
                card->UiHPSLIDER->SetMaxValue(static_cast<float>(std::max(c->MAXHP, 1)));
                card->UiHPSLIDER->SetValue(0);
            }
            SetLabel(card->UiMAXHP, "/" + std::to_string(c->MAXHP));
            if (card->UiSPSLIDER) {
                card->UiSPSLIDER->SetMaxValue(static_cast<float>(std::max(c->MAXSP, 1)));
                card->UiSPSLIDER->SetValue(0);
            }
            SetLabel(card->UiMAXSP, "/" + std::to_string(c->MAXSP));
            SetLabel(card->UiHP, "0");
            SetLabel(card->UiSP, "0");
            // The card gets the record's real HP and SP here, while its sliders and labels have
            // just been set to zero.
            card->HP = c->HP;
            card->SP = c->SP;
            card->FLG = false;
            card->SEQ = c->PARTYSEQ;
        }
        // Alpha 0 has to be set before WakeEnemy starts, or the enemy could show before
        // WakeEnameyFadeIn raises it.
        if (auto sr = ActorSprite(actor)) sr->color = Color(1, 1, 1, 0);
        // Started only after charaData and the position are set: WakeEnemy gives up without the
        // record and works out its target from the current position.
        StartCoroutine(WakeEnemy(actor));
        if (auto am = actor->GetComponent<ActionManager>()) {
            am->StandByTime = ActionManager::StandBySentinel();
            am->BattleManager = Ref<BattleManager>(this);
        }
        if (c->TYPE == CharaData::ERACETYPE::ENEMY_BOSS)
            if (auto am = actor->GetComponent<ActionManager>()) am->PlayBOSSFX();
        ++i;
        AllCharCount += 1;
    }
    // The placeholders are drawn at a body size of their own, so a full wave's stand apart; every enemy takes
    // taps on its body only, not on its widened rectangle, so a tap beside one never lands on its neighbour.
    const std::vector<Vector2> sizes = EnemyStillSizes(bodies);
    // k is the index stored with the renderer, its enemy's place in bodies, and not a running
    // count.
    for (const auto& [k, sr] : stillRenderers)
        if (sr) sr->size = sizes[k];
    for (size_t k = 0; k < bodyActors.size(); ++k) {
        Transform* area = bodyActors[k] ? bodyActors[k]->transform()->Find("TouchArea") : nullptr;
        RectTransform* rt = RectTransform::Of(area);
        if (!rt) continue;
        // With both anchors on the centre, the rectangle has a size of its own. Stretched anchors
        // would make it depend on the parent's size, the widened rectangle the taps must not
        // follow.
        rt->SetAnchorMin({0.5f, 0.5f});
        rt->SetAnchorMax({0.5f, 0.5f});
        rt->SetSize(sizes[k] - Vector2{2, 2});  // bodies may touch; their tap areas keep a hair apart
        rt->SetAnchoredPosition({0, 0});
    }
}

// Appends a card, then sets up the one at index i, so the two are the same only if calls come with
// i running 0, 1, 2 from an empty list. An i outside the list leaves the new card without parent
// or canvas setup.
void BattleManager::InitBcUiEnemyCanvas(int i) {
    Ref<GameObject> card = Instantiate(BcUiEnemyPrefab);
    if (!card) return;
    BcUiEnmeyPrefabs.push_back(card);
    if (i < 0 || i >= static_cast<int>(BcUiEnmeyPrefabs.size())) return;
    Ref<GameObject> ci = BcUiEnmeyPrefabs[i];
    if (UiENEMYDATAS) ci->transform()->SetParent(UiENEMYDATAS->transform(), false);
    Ref<Canvas> canvas = ci->GetComponent<Canvas>();
    if (!canvas) canvas = ci->AddComponent<Canvas>();
    canvas->overrideSorting = true;
}

// Plays the entry of one enemy: with OP_FXFLG an effect and a staggered delay first, then the
// sound, the move and the fade. It needs Status and its record, and ends at once without them.
Routine BattleManager::WakeEnemy(Ref<GameObject> obj) {
    Ref<Status> status = ComponentOf<Status>(obj);
    if (!status || !status->charaData) co_return;
    int seq = status->charaData->PARTYSEQ;
    if (OP_FXFLG) {
        Ref<GameObject> adv = ADVprefab.name().empty() ? Ref<GameObject>() : Instantiate(ADVprefab, obj->transform());
        if (adv) {
            // Centred while still a child of the enemy; the reparenting below then keeps that
            // world position.
            adv->transform()->localPosition = {0, 0, 0};
            adv->transform()->SetParent(transform(), true);  // it stays where the enemy appeared
        }
        if (Ref<ActionManager> am = ComponentOf<ActionManager>(obj)) am->Event_DashFX(true, EDASHTYPE::S, false);
        // Staggers the wave by place: seq 0 waits 0.1 seconds, seq 2 waits 0.3.
        co_await Wait(static_cast<float>(seq + 1) * 0.1f);
        if (adv)
            if (auto ps = adv->GetComponent<ParticleSystem>()) ps->Play();
        // The enemy may have been destroyed during the wait, and its transform is used next.
        if (!obj) co_return;
    }
    StartCoroutine(PlayADVSE());
    Ref<Transform> t(obj->transform());
    // Later places move more slowly: seq 0 takes 0.3 seconds, seq 3 takes 0.6. The cast keeps the
    // division from dropping the fraction.
    float d = (static_cast<float>(seq) / 3 + 1) * 0.3f;
    if (CUTSUB_FLG && !CUTDATASUB) {
        StartCoroutine(WakeEnameyFadeIn(obj));
    } else if (CUTSUB_FLG && AppearsInPlace(*this)) {
        // The target is the x it already has, so the enemy stays at home while it fades in.
        Tween::LocalMoveX(t, t->localPosition.x, d);
        StartCoroutine(WakeEnameyFadeIn(obj));
    } else {
        Vector3 p = t->localPosition;
        Tween::LocalMove(t, {p.x + 40, p.y, p.z}, d);
        StartCoroutine(WakeEnameyFadeIn(obj));
    }
}

Routine BattleManager::PlayADVSE() {
    Ref<::GameManager> gm = ComponentOf<::GameManager>(GameManager);
    // Without a GameManager the sound plays at volume 1.
    if (audioSource && ADVSE) audioSource->PlayOneShot(ADVSE, gm ? gm->GetVolume(1) : 1);
    co_return;
}

// Gives the enemy its shadow, then raises its alpha from 0 to 1 in steps of a tenth. Eleven steps
// with ten waits between them, plus the wait before the first, take about 0.55 seconds.
Routine BattleManager::WakeEnameyFadeIn(Ref<GameObject> obj) {
    Ref<Status> status = ComponentOf<Status>(obj);
    if (!status) co_return;
    Ref<GameObject> shadow = Instantiate(BattleShadowPrefab);
    if (shadow) {
        B_SHADOWs.push_back(shadow);
        shadow->transform()->SetParent(transform(), false);
        if (auto sm = shadow->GetComponent<ShadowManager>()) {
            // The shadow is tied to its enemy before Init runs, and Status keeps it so that it can
            // be reached from the actor.
            sm->Chara = obj;
            status->SHADOW = shadow;
            sm->Init(false, false, 100, 25);
        }
    }
    co_await Wait(0.05f);
    for (int k = 0; k <= 10; ++k) {
        // Tested at each step, since the enemy can disappear during any of the waits.
        if (!obj) co_return;
        if (auto sr = ActorSprite(obj)) sr->color = Color(1, 1, 1, static_cast<float>(k) / 10);
        if (k < 10) co_await Wait(0.05f);
    }
}
