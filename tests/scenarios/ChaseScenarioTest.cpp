// The motorbike chase in the real game: the highway ramp's story scene starts it from the town, the careful chase
// player wins both waves with the driver the story gives, the result pays the drops, and its close hands back to
// the scene, which goes on after the chase step and ends in the town.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>

#include "app/ChasePlayer.h"
#include "battle/BattleManager.h"
#include "battle/BcUiManager.h"
#include "battle/CharaManager.h"
#include "battle/Status.h"
#include "battle/records/CData.h"
#include "chase/BikeShotManager.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Viewport.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/GameManager.h"
#include "shell/LongLivedObjects.h"
#include "shell/SoulData.h"
#include "tests/scenarios/CutTaps.h"
#include "tests/scenarios/HighwayRamp.h"
#include "tests/scenarios/ScenarioFixture.h"
#include "tests/scenarios/ScreenCheck.h"
#include "tests/scenarios/ScreenTexts.h"
#include "tests/scenarios/TownEvent.h"

using LongLived::Director;

namespace {

std::filesystem::path ShotsDir() {
    auto dir = std::filesystem::path(SV_BINARY_DIR) / "scenario-shots";
    std::filesystem::create_directories(dir);
    return dir;
}

class Chase : public highway_ramp::HighwayRamp {};

// A screenshot read back at canvas points (y up, origin at the centre).
class Picture {
public:
    explicit Picture(const std::string& png) {
        if (SDL_Surface* loaded = IMG_Load(png.c_str())) {
            surface_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(loaded);
        }
        if (surface_) vp_.pixelWidth = surface_->w, vp_.pixelHeight = surface_->h;
    }
    ~Picture() {
        if (surface_) SDL_FreeSurface(surface_);
    }
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;
    bool ok() const { return surface_ != nullptr; }
    // Whether any pixel within `half` units of the point matches.
    template <class Pred>
    bool Near(Vector3 at, float half, Pred pred) const {
        if (!surface_) return false;
        for (float dx = -half; dx <= half; dx += 2)
            for (float dy = -half; dy <= half; dy += 2) {
                const Vector2 p = vp_.ToPixels({at.x + dx, at.y + dy});
                const int x = std::clamp(int(p.x), 0, surface_->w - 1), y = std::clamp(int(p.y), 0, surface_->h - 1);
                const auto* px = static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch + x * 4;
                if (pred(int(px[0]), int(px[1]), int(px[2]))) return true;
            }
        return false;
    }

private:
    SDL_Surface* surface_ = nullptr;
    Viewport vp_;
};

bool Playing(const Ref<GameObject>& o) {
    auto ps = ComponentOf<ParticleSystem>(o);
    return ps && o->activeInHierarchy() && ps->isPlaying();
}

TEST_F(Chase, TheBikeHoldsOutItsGunOrItsFlameWithItsTailLampLitAndTheRidersCardKeepsOnlyItsBars) {
    ASSERT_NO_FATAL_FAILURE(EnterTheChase());
    auto bike = bm->DCHARA->GetComponent<BikeShotManager>();
    ASSERT_TRUE(bike && bike->HandGun && bike->PsyFlame && bike->Talelamp && bike->TalelampBack &&
                bike->Talellampover && bike->Talelampdown);
    play().RunSeconds(1);
    EXPECT_TRUE(bike->HandGun->activeInHierarchy());  // the panel chose the gun
    EXPECT_FALSE(bike->PsyFlame->activeInHierarchy());
    EXPECT_TRUE(Playing(bike->Talelamp));

    // The shot's frame turns the gun by its recoil; the picture shows it so.
    ASSERT_TRUE(play().Press("BUTTON_SHOT"));
    play().RunFrames(1);
    EXPECT_NEAR(std::remainder(bike->HandGun->transform()->localEulerAngles().z, 360.0f), -10, 0.5f);
    std::string why;
    const std::string gunShot = (ShotsDir() / "chase-gun.png").string();
    ASSERT_TRUE(play().Screenshot(gunShot, why)) << why;
    ASSERT_TRUE(play().Release("BUTTON_SHOT"));
    {
        Picture picture(gunShot);
        ASSERT_TRUE(picture.ok());
        EXPECT_TRUE(picture.Near(bike->HandGun->transform()->position(), 8, [](int r, int g, int b) {
            return r > 150 && g > 150 && b > 170 && b > r;
        })) << "the gun's steel";
        EXPECT_TRUE(picture.Near(bike->Talelamp->transform()->position(), 24, [](int r, int g, int b) {
            return r > 170 && r > g + 70 && r > b + 40;
        })) << "the tail lamp's red";
    }
    play().RunSeconds(0.5f);
    EXPECT_NEAR(std::remainder(bike->HandGun->transform()->localEulerAngles().z, 360.0f), 0, 0.5f);

    // The psy flame chosen: the gun goes, the flame is held out.
    ASSERT_TRUE(play().Tap("BUTTON_C"));
    play().RunSeconds(0.3f);
    EXPECT_TRUE(bike->PsyFlame_readyflg);
    EXPECT_TRUE(bike->PsyFlame->activeInHierarchy());
    EXPECT_FALSE(bike->HandGun->activeInHierarchy());
    const std::string psyShot = (ShotsDir() / "chase-psy.png").string();
    ASSERT_TRUE(play().Screenshot(psyShot, why)) << why;
    {
        Picture picture(psyShot);
        ASSERT_TRUE(picture.ok());
        EXPECT_TRUE(picture.Near(bike->PsyFlame->transform()->position(), 8, [](int r, int g, int b) {
            return b > 180 && r > 120 && g < 150;
        })) << "the flame's violet";
        EXPECT_TRUE(picture.Near(bike->Talelamp->transform()->position(), 24, [](int r, int g, int b) {
            return r > 170 && r > g + 70 && r > b + 40;
        })) << "the tail lamp's red";
    }

    // Steering lights the lamp of its way: braking the brake lamp, rising the lamp under the tail.
    play().Key("d", true);
    play().RunFrames(3);
    EXPECT_TRUE(Playing(bike->TalelampBack));
    EXPECT_FALSE(Playing(bike->Talelamp));
    play().Key("d", false);
    play().Key("w", true);
    play().RunFrames(3);
    EXPECT_TRUE(Playing(bike->Talellampover));
    play().Key("w", false);

    // The rider's card: its face, name and bars, every one on the screen; its deck, ability, storage, action
    // points and item label are gone.
    auto status = bm->DCHARA->GetComponent<Status>();
    auto card = ComponentOf<BcUiManager>(status->BCUI);
    ASSERT_TRUE(card);
    for (const Ref<GameObject>& part : {card->UiSPDECKBASE, card->UiDECK, card->UiABI, card->UiSTORAGE,
                                        card->UiSTORAGEBASE, card->UiAP, card->UiBCUILINE}) {
        if (!part) continue;
        EXPECT_FALSE(part->activeInHierarchy()) << part->name;
    }
    EXPECT_FALSE(card->ITEM_LABEL->gameObject()->activeInHierarchy());
    EXPECT_TRUE(card->UiHP->gameObject()->activeInHierarchy());
    EXPECT_TRUE(card->UiNAME->gameObject()->activeInHierarchy());
    const screen_texts::Box screen{-550, -1000, 550, 1000};
    for (const Ref<Graphic>& g : card->gameObject()->GetComponentsInChildren<Graphic>(false)) {
        if (!g->isActiveAndEnabled() || g->color.a < 0.05f || CanvasGroup::EffectiveAlpha(g->gameObject()) < 0.05f)
            continue;
        EXPECT_TRUE(screen_texts::WorldBox(g->gameObject()).Within(screen, 0))
            << g->gameObject()->name << " is off the screen";
    }
}

// The chase's screen at the phone's size, at each of its steady moments (the wave's banner passed by): every text
// of the bike panel, the rider's card and the counters legible, on its plate and the screen, none over another.
TEST_F(Chase, ItsScreenReadsAtThePhonesSizeWhateverTheRiderDoes) {
    ASSERT_NO_FATAL_FAILURE(EnterTheChase());
    auto bike = bm->DCHARA->GetComponent<BikeShotManager>();
    ASSERT_TRUE(bike);
    const struct {
        const char* moment;
        std::function<void()> act;
    } moments[] = {
        {"the first wave on the road", [&] { play().RunSeconds(2); }},
        {"the psy flame chosen",
         [&] {
             play().Tap("BUTTON_C");
             play().RunSeconds(0.5f);
         }},
        {"the gun fired and reloading",
         [&] {
             play().Tap("BUTTON_A");
             play().RunSeconds(0.5f);
             play().Press("BUTTON_SHOT");
             play().RunSeconds(0.6f);
             play().Release("BUTTON_SHOT");
             play().Tap("BUTTON_A");
             play().RunSeconds(0.2f);
             EXPECT_TRUE(bike->HandGunReloading);
         }},
        {"escape refused",
         [&] {
             play().Tap("UiESCAPE");
             play().RunSeconds(0.4f);
         }},
    };
    // The bike and the vessel riding behind it each keep their own place on the road.
    auto drawn = [](const Ref<GameObject>& figure) {
        Vector2 c[4];
        figure->GetComponent<SpriteRenderer>()->WorldCorners(c);
        return screen_texts::Box{std::min(c[0].x, c[2].x), std::min(c[0].y, c[2].y), std::max(c[0].x, c[2].x),
                                 std::max(c[0].y, c[2].y)};
    };
    Ref<GameObject> vessel;
    for (const CUT::ObjList& e : bm->OBJLISTs)
        if (e.UTSUWA) vessel = e.OBJ;
    ASSERT_TRUE(vessel && vessel->GetComponent<SpriteRenderer>() && bm->DCHARA->GetComponent<SpriteRenderer>());
    for (const auto& m : moments) {
        m.act();
        const screen_texts::Box bikeBox = drawn(bm->DCHARA), vesselBox = drawn(vessel);
        EXPECT_LT(std::min(bikeBox.x1, vesselBox.x1) - std::max(bikeBox.x0, vesselBox.x0),
                  0.15f * (bikeBox.x1 - bikeBox.x0))
            << "the vessel stands over the bike with " << m.moment;
        EXPECT_EQ(screen_check::Lines(screen_check::Unexplained(screen_check::Faults(), screen_check::KnownFaults())),
                  "")
            << "with " << m.moment;
    }
}

TEST_F(Chase, TheHighwayRampsChaseIsWonWaveByWaveAndHandsBackToItsScene) {
    ASSERT_NO_FATAL_FAILURE(EnterTown());
    const int yen = record->YEN;
    ASSERT_TRUE(RunTownEvent(play(), 9));
    // The scene opens on the rider, its bike's tail lamp lit.
    ASSERT_TRUE(play().RunUntil([] { return Director() && Director()->DCHARA; }, 5));
    Ref<BikeShotManager> rider = ComponentOf<BikeShotManager>(Director()->DCHARA);
    ASSERT_TRUE(rider);
    auto lamp = ComponentOf<ParticleSystem>(rider->Talelamp);
    ASSERT_TRUE(lamp);
    EXPECT_TRUE(lamp->isPlaying());
    // While the scene talks, its caption names the town's event the ramp's scene belongs to; the chase puts the
    // caption away, and its step brings up the bike panel.
    const std::optional<std::string> caption(gm->ConvT_EVENT("高速のランプ"));
    EXPECT_TRUE(play().RunUntil([&] { return play().TextOf("NAME") == caption; }, 3))
        << play().TextOf("NAME").value_or("");
    ASSERT_TRUE(TapThroughCut(
        play(), [&] { return play().IsActive("UiBIKE"); }, 30));
    bm = Director();
    ASSERT_TRUE(bm && bm->MobileShootingFLG);
    EXPECT_FALSE(play().IsActive("CUTINFO"));
    ASSERT_TRUE(play().RunUntil([&] { return !bm->BCHARENEMYs.empty(); }, 3));
    auto chara = ComponentOf<CharaManager>(GameObject::Find(CharaManager::kObjectName));
    EXPECT_EQ(chara->Wave, 1);
    EXPECT_EQ(chara->WaveALL, 2);
    auto bike = bm->DCHARA->GetComponent<BikeShotManager>();
    ASSERT_TRUE(bike);
    EXPECT_TRUE(bike->HandGun_readyflg);  // the panel chooses the gun
    // The message window takes the chase's pictures, not the cut's plate painted gold under the controls.
    const std::pair<Ref<GameObject>, const char*> looks[] = {{bm->Window, "MobileBattleWindow"},
                                                             {bm->WindowBase, "MobileBattleWindowBase"}};
    for (const auto& [part, picture] : looks) {
        auto image = ComponentOf<Image>(part);
        ASSERT_TRUE(image && image->sprite) << picture;
        EXPECT_EQ(image->sprite->name, picture);
        EXPECT_FALSE(image->sprite->placeholder()) << picture << " draws as a labelled box";
    }

    play().RunSeconds(0.5f);
    std::string why;
    ASSERT_TRUE(play().Screenshot((ShotsDir() / "chase.png").string(), why)) << why;

    // Escape is refused with a word and its buzz, and the chase goes on.
    game().soundRecord().Clear();
    ASSERT_TRUE(play().Tap("UiESCAPE"));
    play().RunSeconds(0.5f);
    auto toast = bm->UiSOULABI_ER->GetComponent<Text>();
    EXPECT_EQ(toast->text, gm->ConvT_WORD("シューティングバトルではつかえません"));
    EXPECT_EQ(game().soundRecord().PlaysOf("SE_NOBS").size(), 1u);
    EXPECT_TRUE(bm->MobileShootingFLG);

    // Wave 1, then wave 2 of 2, played carefully by the driver as the story has it.
    ChasePlayer player(play(), {ChasePlayer::Style::Careful, 600});
    ASSERT_EQ(player.Play(), ChasePlayer::Outcome::Won) << player.why();
    EXPECT_GT(player.parries(), 0);  // the beams along its row are cut
    EXPECT_EQ(chara->Wave, 2);
    EXPECT_FALSE(bm->DCHARA->GetComponent<Status>()->charaData->DEATH);
    ASSERT_TRUE(play().RunUntilActive("ResulButton", 3));
    EXPECT_EQ(screen_check::Lines(screen_check::Unexplained(screen_check::Faults(), screen_check::KnownFaults())), "")
        << "on the chase's result";
    ASSERT_TRUE(play().Screenshot((ShotsDir() / "chase-result.png").string(), why)) << why;
    EXPECT_GT(record->YEN, yen);  // the enemies' money, paid as it is
    ASSERT_TRUE(play().Tap("ResulButton"));

    // The scene goes on after the chase step: its last line, then the town.
    ASSERT_TRUE(play().RunUntil([&] { return !bm || !bm->MobileShootingFLG; }, 3));
    EXPECT_FALSE(play().IsActive("UiBIKE"));
    ASSERT_TRUE(TapThroughCut(
        play(), [&] { return !GameObject::Find(BattleManager::kObjectName); }, 30));
    EXPECT_TRUE(std::ranges::count(record->CLEAREVENTs, CUT::ECUTID::HIGHWAYRAMP) == 1);
}

}  // namespace
