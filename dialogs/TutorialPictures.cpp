/*
 * Draws the tutorial illustrations from boxes, glyphs, gauges and the battle's own cards, without
 * image assets. DrawTutorialPicture finds the part's name in a static table and runs the matching
 * lambda on a Sketch, which adds the shapes as children of the part. Positions are local to the
 * part, with x 0 in the middle, and a shape meant to lie over another is added after it. Cards are
 * live objects, so RefreshTutorialCards has to visit the same part again once the card table is
 * loaded.
 */
#include "dialogs/TutorialPictures.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "cards/SPManager.h"
#include "cards/records/ESPTYPE.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiKit.h"
#include "shell/GameManager.h"
#include "shell/LongLivedObjects.h"
#include "shell/Palette.h"

namespace {

using K = ESPID;

// The drawing kit: everything sits in the part's upper area, above its text.
struct Sketch {
    // This is a reference: the builder must outlive the Sketch, so a Sketch should not be kept
    // after the drawing call.
    ObjectBuilder& part;

    Ref<GameObject> Box(const std::string& name, Vector3 at, Vector2 size, Color c) {
        auto b = part.Child<RectTransform>(name).At(at);
        UiKit::SetSize(b, size);
        // Boxes and marks are raycast-transparent, so the drawing does not take taps meant for
        // what lies under it.
        auto image = b.Add<Image>();
        image->color = c;
        image->raycastTarget = false;
        return b.object();
    }
    void Mark(const std::string& glyph, Vector3 at, int size = 64, Color c = Palette::COLROR_Y) {
        auto b = part.Child<RectTransform>("Mark").At(at);
        // The text box scales with the font size: 64 gives 192 by 89.6. A mark of several glyphs,
        // such as "• • •" at size 50, therefore has 150 units of width to fit in.
        UiKit::SetSize(b, {float(size) * 3, float(size) * 1.4f});
        auto t = b.Add<Text>();
        t->text = glyph;
        t->fontSize = size;
        t->alignment = TextAnchor::MiddleCenter;
        t->color = c;
        t->raycastTarget = false;
    }
    // A gauge filled to `share`.
    void Gauge(const std::string& name, Vector3 at, float width, float share, Color c) {
        // The back goes in first so that the fill lies over it; the fill is 22 high against 28,
        // which leaves a rim of 3 above and below.
        Box(name + "Back", at, {width, 28}, Palette::COLROR_DB);
        // The fill is centred on its position, so it moves left by half of the unfilled width to
        // keep the left ends aligned. With x 170, width 260 and share 0.55 it is 143 wide and
        // centred at 111.5, so it starts at 40, just like the back. The share is not clamped and
        // should stay between 0 and 1.
        Box(name, {at.x - width * (1 - share) / 2, at.y, at.z}, {width * share, 22}, c);
    }
    // The battle's own card of this kind, face up, taking no touches.
    void Card(K kind, Vector3 at, ESPTYPE type = ESPTYPE::NORMAL, bool spent = false) {
        Ref<GameObject> go = MakeSPManager(part.transform());
        go->transform()->localPosition = at;
        go->transform()->localScale = {1.3f, 1.3f, 1};
        Ref<SPManager> card = go->GetComponent<SPManager>();
        card->eSPID = kind;
        card->OwSPTYPE = type;
        // The flag is set only for NORMAL. For another type, such as the QUICK kick in
        // "UiTR_SBTYPE", it is false and OwSPTYPE carries the requested type.
        card->UnionFromIDFLG = type == ESPTYPE::NORMAL;
        card->BcharaFLG = true;
        card->StatusMenuFlg = true;
        card->TouchOKflg = false;
        if (Ref<CanvasGroup> g = go->GetComponent<CanvasGroup>()) {
            // A spent card is dimmed through its CanvasGroup, which fades the whole card at once.
            // Turning blocksRaycasts off also lets taps pass through all of its child graphics.
            g->alpha = spent ? 0.35f : 1;
            g->blocksRaycasts = false;
        }
    }
    void Cards(std::initializer_list<K> kinds, float y = 120, float pitch = 150) {
        // The row is centred on x 0: three cards at pitch 150 start at -150 and end at 150, and a
        // single card sits at 0. An empty list draws nothing, because the loop does not run.
        float x = -pitch * float(kinds.size() - 1) / 2;
        for (K k : kinds) {
            Card(k, {x, y, 0});
            x += pitch;
        }
    }
};

// These colours are shared so that a role looks alike from picture to picture: foes use kEnemy,
// party figures kParty, and an SP gauge kSp. Changing one repaints each drawing that uses it.
const Color kEnemy{0.55f, 0.12f, 0.18f, 1};
const Color kParty{0.2f, 0.35f, 0.6f, 1};
const Color kHp{0.3f, 0.8f, 0.35f, 1};
const Color kSp = Palette::COLROR_BLUE;
const Color kGood{0.35f, 0.75f, 1, 1};

using Picture = std::function<void(Sketch&)>;

const std::vector<std::pair<std::string_view, Picture>>& Pictures() {
    // The table is built on the first call and kept for the rest of the run. Its keys are views of
    // string literals, which live just as long, and each must equal the part's name exactly. A new
    // picture needs only a new entry here.
    static const std::vector<std::pair<std::string_view, Picture>> table = {
        {"UiTR_SB",
         [](Sketch& c) {
             // The numbers stand over the cards at the default pitch of 150, and the arrows at -75
             // and 75 mark the midpoints between them. A different pitch would mean moving all
             // five marks.
             c.Cards({K::PUNCH, K::SLASH, K::HEAT});
             c.Mark("1", {-150, 260, 0}, 48);
             c.Mark("2", {0, 260, 0}, 48);
             c.Mark("3", {150, 260, 0}, 48);
             c.Mark("→", {-75, 120, 0}, 44);
             c.Mark("→", {75, 120, 0}, 44);
         }},
        {"UiTR_SBTYPE",
         [](Sketch& c) {
             // The cards are placed one by one because Cards has no way to pass a type; the middle
             // one keeps the default NORMAL.
             c.Card(K::KICK, {-200, 120, 0}, ESPTYPE::QUICK);
             c.Card(K::PUNCH, {0, 120, 0});
             c.Card(K::STRIKE, {200, 120, 0}, ESPTYPE::HEAVY);
             c.Mark("1", {-200, 260, 0}, 48);
             c.Mark("2", {0, 260, 0}, 48);
             c.Mark("3", {200, 260, 0}, 48);
         }},
        {"UiTR_SBTYPE_DIRTY",
         [](Sketch& c) {
             // The left card is dimmed and crossed out, and the same kind stands bright and of
             // NORMAL type after the arrow, so the two sides differ only in state.
             c.Card(K::PUNCH, {-200, 120, 0}, ESPTYPE::DIRTY, true);
             c.Mark("×", {-200, 120, 0}, 110, Palette::COLROR_ALERT);
             c.Mark("→", {0, 120, 0}, 60);
             c.Card(K::PUNCH, {200, 120, 0});
         }},
        {"UiTR_AP",
         [](Sketch& c) {
             // Three pips at -60, 0 and 60 match the three bright cards below. The fourth card has
             // no pip left, so it is dimmed, crossed out and set 30 units lower than the rest.
             for (int i = 0; i < 3; ++i)
                 c.Box("AP" + std::to_string(i), {-60.0f + 60 * i, 270, 0}, {40, 40}, Palette::COLROR_Y);
             c.Card(K::PUNCH, {-200, 110, 0});
             c.Card(K::KICK, {-65, 110, 0});
             c.Card(K::SLASH, {70, 110, 0});
             c.Card(K::THRUST, {205, 80, 0}, ESPTYPE::NORMAL, true);
             c.Mark("×", {205, 80, 0}, 100, Palette::COLROR_ALERT);
         }},
        {"UiTR_BURST",
         [](Sketch& c) {
             // The tighter pitch of 110 ends the row at x 110 instead of 150, which leaves more
             // room for the "×3" at 260.
             c.Cards({K::SLASH, K::SLASH, K::SLASH}, 120, 110);
             c.Mark("×3", {260, 200, 0}, 60);
             c.Mark("★", {0, 270, 0}, 70, Palette::COLROR_ALERT);
         }},
        {"UiTR_WRI",
         [](Sketch& c) {
             c.Card(K::HEAT, {-240, 110, 0});
             c.Mark("→", {-110, 110, 0}, 60);
             c.Box("Enemy", {120, 140, 0}, {180, 200}, kEnemy);
             c.Mark("!", {120, 140, 0}, 90);
             c.Gauge("Break", {120, 10, 0}, 220, 0.4f, Palette::COLROR_Y);
         }},
        {"UiTR_SBSP",
         [](Sketch& c) {
             c.Card(K::HEAL, {-180, 120, 0});
             c.Mark("→", {-40, 120, 0}, 60);
             c.Gauge("SP", {170, 150, 0}, 260, 0.55f, kSp);
             c.Mark("−", {170, 80, 0}, 60, kSp);
         }},
        {"UiTR_SBBAD",
         [](Sketch& c) {
             c.Card(K::PPOISON, {-180, 120, 0});
             c.Mark("→", {-40, 120, 0}, 60);
             c.Box("Target", {170, 130, 0}, {160, 180}, kParty);
             c.Mark("▼", {170, 130, 0}, 70, Palette::COLROR_ALERT);
         }},
        {"UiTR_SBBADSPECIAL",
         [](Sketch& c) {
             // The target is drawn twice, the second time smaller, and the "▼" is on both sides of
             // the arrow: the ailment is still there afterwards.
             c.Card(K::PPOISON, {-240, 120, 0});
             c.Box("Target", {0, 130, 0}, {160, 180}, kParty);
             c.Mark("▼", {0, 130, 0}, 70, Palette::COLROR_ALERT);
             c.Mark("→", {140, 130, 0}, 60);
             c.Box("After", {270, 130, 0}, {120, 140}, kParty);
             c.Mark("▼", {270, 130, 0}, 50, Palette::COLROR_ALERT);
         }},
        {"UiTR_SBGOOD",
         [](Sketch& c) {
             c.Cards({K::RAGE, K::SAVE, K::SWIFT});
             c.Mark("▲", {-150, 265, 0}, 50, kGood);
             c.Mark("▲", {0, 265, 0}, 50, kGood);
             c.Mark("▲", {150, 265, 0}, 50, kGood);
         }},
        {"UiTR_RELOAD",
         [](Sketch& c) {
             c.Box("Deck", {-280, 120, 0}, {130, 170}, Palette::COLROR_B);
             // The second box is shifted by 10 in x and y and added later, so the two read as a
             // stack.
             c.Box("Deck2", {-270, 130, 0}, {130, 170}, Palette::COLROR_DB);
             c.Mark("→", {-150, 120, 0}, 60);
             c.Cards({K::PUNCH, K::KICK, K::SLASH}, 120, 130);
         }},
        {"UiTR_ARTS",
         [](Sketch& c) {
             // The "+" at -150 is the midpoint of the two ingredient cards at -240 and -60.
             // "UiTR_ARTS_5" and "UiTR_ARTS_6" repeat these positions, so move all three together
             // to keep the pages alike.
             c.Card(K::PUNCH, {-240, 120, 0});
             c.Mark("+", {-150, 120, 0}, 50);
             c.Card(K::HEAT, {-60, 120, 0});
             c.Mark("→", {60, 120, 0}, 60);
             c.Card(K::FLAMEBLOW, {200, 120, 0});
         }},
        {"UiTR_ARTS_5",
         [](Sketch& c) {
             c.Card(K::THRUST, {-240, 120, 0});
             c.Mark("+", {-150, 120, 0}, 50);
             c.Card(K::ICE, {-60, 120, 0});
             c.Mark("→", {60, 120, 0}, 60);
             c.Card(K::ICICLESTINGER, {200, 120, 0});
         }},
        {"UiTR_ARTS_6",
         [](Sketch& c) {
             c.Card(K::STRIKE, {-240, 120, 0});
             c.Mark("+", {-150, 120, 0}, 50);
             c.Card(K::VOLT, {-60, 120, 0});
             c.Mark("→", {60, 120, 0}, 60);
             c.Card(K::THUNDERSMASH, {200, 120, 0});
             c.Mark("★", {200, 270, 0}, 50);
         }},
        {"UiTR_ABI",
         [](Sketch& c) {
             c.Box("Ability", {-150, 130, 0}, {170, 170}, Palette::COLROR_Y);
             c.Mark("◆", {-150, 130, 0}, 90, Palette::COLROR_RB);
             c.Mark("→", {0, 130, 0}, 60);
             c.Card(K::CHARGE, {160, 130, 0});
         }},
        {"UiTR_ABI_8",
         [](Sketch& c) {
             // A share of 0.3 leaves 72 of the 240 units filled, in the alert colour instead of
             // kHp, so the gauge reads as nearly empty. The box after the arrow is larger than the
             // one before it.
             c.Gauge("HP", {-170, 180, 0}, 240, 0.3f, Palette::COLROR_ALERT);
             c.Box("Form", {-170, 90, 0}, {120, 120}, kParty);
             c.Mark("→", {0, 120, 0}, 60);
             c.Box("Awake", {180, 120, 0}, {170, 200}, Palette::COLROR_ALERT);
             c.Mark("▲", {180, 120, 0}, 80, Palette::COLROR_Y);
         }},
        {"UiTR_BATTLEITEM",
         [](Sketch& c) {
             c.Box("Potion", {-180, 130, 0}, {110, 150}, kHp);
             c.Mark("→", {-40, 130, 0}, 60);
             c.Gauge("HP", {170, 130, 0}, 260, 0.85f, kHp);
             c.Mark("+", {170, 210, 0}, 60, kHp);
         }},
        {"UiTR_GEAR",
         [](Sketch& c) {
             c.Box("Gear", {-300, 120, 0}, {120, 170}, Palette::COLROR_B);
             c.Mark("◆", {-300, 120, 0}, 60);
             c.Mark("→", {-180, 120, 0}, 60);
             c.Cards({K::SLASH, K::THRUST, K::GURD}, 120, 140);
         }},
        {"UiTR_DRIVER",
         [](Sketch& c) {
             c.Box("Driver", {-220, 130, 0}, {150, 150}, Palette::COLROR_BLUEDARK);
             c.Mark("◆", {-220, 130, 0}, 70, kSp);
             c.Gauge("Sync", {110, 130, 0}, 300, 0.6f, Palette::COLROR_Y);
             c.Mark("▲", {110, 210, 0}, 50);
         }},
        {"UiTR_DRIVERBONUS",
         [](Sketch& c) {
             c.Gauge("Sync", {-60, 170, 0}, 420, 1.0f, Palette::COLROR_Y);
             c.Mark("→", {200, 170, 0}, 60);
             c.Mark("★", {320, 170, 0}, 90);
             // A list of one card lands at x 0; y 40 puts it below the gauge at 170.
             c.Cards({K::AIM}, 40);
         }},
        {"UiTR_DRIVERLINK",
         [](Sketch& c) {
             c.Box("Member", {-200, 130, 0}, {160, 180}, kParty);
             c.Mark("◆", {0, 130, 0}, 70, Palette::COLROR_ALERT);
             c.Box("Driver", {200, 130, 0}, {150, 150}, Palette::COLROR_BLUEDARK);
             c.Gauge("Sync", {0, 10, 0}, 400, 0.75f, Palette::COLROR_Y);
         }},
        {"UiTR_ENHANCE",
         [](Sketch& c) {
             c.Box("Gear", {-280, 130, 0}, {130, 180}, Palette::COLROR_B);
             c.Mark("+", {-160, 130, 0}, 60);
             // The slots sit at -40, 70 and 180, and only the first is lit. The "▲" that follows
             // uses the same x of -40, so it has to move along with that slot.
             for (int i = 0; i < 3; ++i)
                 c.Box("Slot" + std::to_string(i), {-40.0f + 110 * i, 130, 0}, {90, 90},
                       i == 0 ? Palette::COLROR_Y : Palette::COLROR_DB);
             c.Mark("▲", {-40, 130, 0}, 50, Palette::COLROR_RB);
         }},
        {"UiTR_SOULFLOW",
         [](Sketch& c) {
             c.Box("Vessel", {-180, 140, 0}, {180, 180}, Palette::COLROR_BLUEDARK);
             c.Mark("◆", {-180, 140, 0}, 90, Palette::COLROR_Y);
             c.Gauge("Soul", {140, 170, 0}, 280, 1.0f, Palette::COLROR_Y);
             c.Mark("★", {140, 90, 0}, 70);
         }},
        {"UiTR_CB",
         [](Sketch& c) {
             c.Box("Enemy", {-220, 130, 0}, {170, 190}, kEnemy);
             c.Mark("→", {-60, 170, 0}, 60, Palette::COLROR_ALERT);
             c.Mark("←", {-60, 90, 0}, 60, Palette::COLROR_Y);
             c.Box("Member", {120, 130, 0}, {150, 180}, kParty);
             c.Card(K::GURD, {280, 130, 0});
         }},
        {"UiTR_DUNGEON",
         [](Sketch& c) {
             // The rooms are 140 wide at -260, 0 and 260, which leaves gaps of exactly 120, the
             // length of each way. Three rooms have two gaps, hence the i < 2. The middle room is
             // lit, and the "▼" stands above it at x 0.
             for (int i = 0; i < 3; ++i) {
                 c.Box("Room" + std::to_string(i), {-260.0f + 260 * i, 140, 0}, {140, 100},
                       i == 1 ? Palette::COLROR_Y : Palette::COLROR_B);
                 if (i < 2)
                     c.Box("Way" + std::to_string(i), {-130.0f + 260 * i, 140, 0}, {120, 14}, Palette::COLROR_WY);
             }
             c.Mark("▼", {0, 240, 0}, 50, Palette::COLROR_ALERT);
         }},
        {"UiTR_MAP",
         [](Sketch& c) {
             c.Box("Map", {0, 130, 0}, {600, 300}, Palette::COLROR_B);
             c.Box("Icon1", {-160, 170, 0}, {70, 70}, Palette::COLROR_ALERT);
             c.Box("Icon2", {140, 80, 0}, {70, 70}, kGood);
             c.Mark("●●", {-160, 250, 0}, 36);
         }},
        {"UiTR_REST",
         [](Sketch& c) {
             c.Box("Bench", {-200, 110, 0}, {220, 50}, Palette::COLROR_B);
             c.Box("BenchBack", {-200, 160, 0}, {220, 20}, Palette::COLROR_B);
             c.Mark("→", {-20, 130, 0}, 60);
             c.Gauge("HP", {200, 170, 0}, 260, 1.0f, kHp);
             c.Gauge("SP", {200, 110, 0}, 260, 1.0f, kSp);
         }},
        {"UiTR_NAVI",
         [](Sketch& c) {
             c.Box("Navi", {-120, 140, 0}, {200, 100}, Palette::COLROR_DBA);
             c.Box("Lamp", {-40, 180, 0}, {30, 30}, Palette::COLROR_ALERT);
             c.Mark("→", {60, 140, 0}, 60);
             // The rows step down by 60 from y 200 to 80; at a height of 44 they stay 16 apart.
             for (int i = 0; i < 3; ++i)
                 c.Box("Row" + std::to_string(i), {240, 200.0f - 60 * i, 0}, {200, 44}, Palette::COLROR_B);
         }},
        {"UiTR_OPTION",
         [](Sketch& c) {
             // The middle box takes the darker colour so that the list shows both states of a
             // setting.
             for (int i = 0; i < 3; ++i) {
                 c.Box("Check" + std::to_string(i), {-200, 220.0f - 80 * i, 0}, {56, 56},
                       i == 1 ? Palette::COLROR_B : Palette::COLROR_Y);
                 c.Box("Line" + std::to_string(i), {60, 220.0f - 80 * i, 0}, {360, 20}, Palette::COLROR_WY);
             }
         }},
        {"UiMISSION",
         [](Sketch& c) {
             // Only the first row has the filled circle, so the list shows one marked entry among
             // open ones.
             for (int i = 0; i < 3; ++i) {
                 c.Box("Row" + std::to_string(i), {40, 220.0f - 80 * i, 0}, {500, 60}, Palette::COLROR_B);
                 c.Mark(i == 0 ? "●" : "○", {-250, 220.0f - 80 * i, 0}, 40);
             }
         }},
        {"UiTR_MOBILE",
         [](Sketch& c) {
             c.Box("Bike", {-220, 120, 0}, {200, 110}, kParty);
             c.Mark("• • •", {-20, 140, 0}, 50);
             c.Box("Enemy", {220, 150, 0}, {120, 120}, kEnemy);
         }},
        {"UiTR_BOSS",
         [](Sketch& c) {
             c.Box("Member", {-240, 110, 0}, {110, 150}, kParty);
             c.Box("Boss", {140, 150, 0}, {300, 280}, kEnemy);
             c.Mark("!", {140, 150, 0}, 140, Palette::COLROR_Y);
         }},
    };
    return table;
}

}  // namespace

// A name without an entry leaves a plain coloured plate. Nothing drawn earlier is removed here, so
// a second call on the same part would put another set of cards on top of the first.
void DrawTutorialPicture(ObjectBuilder part, std::string_view name) {
    // No asset name on the plate: the drawing is the picture.
    if (Ref<Image> plate = part.object()->GetComponent<Image>()) {
        plate->sprite = nullptr;
        plate->color = Palette::COLROR_DBA;
    }
    // The canvas refers to the by-value parameter, which lives until this function returns, and
    // the lambdas use it only within the call.
    Sketch canvas{part};
    for (const auto& [n, draw] : Pictures())
        if (n == name) draw(canvas);
}

void RefreshTutorialCards(const Ref<GameObject>& part) {
    if (!part) return;
    // Drawn at start-up, before the card table was loaded: the table is taken again here.
    Ref<GameManager> gm = LongLived::Shell();
    // The true argument includes inactive children, so pages that are hidden at the moment are
    // refreshed too.
    for (const Ref<SPManager>& card : part->GetComponentsInChildren<SPManager>(true)) {
        // The table is assigned before SetSoulPanel, so that call already finds it on the card.
        // Without a loaded table the card keeps the one it has, and SetSoulPanel still runs.
        if (gm && gm->SBOBJ) card->SPOBJ = gm->SBOBJ;
        card->SetSoulPanel(false, false, false);
    }
}
