// Every authored reference of the game's templates, as the game builds them: the director's copy, a battle
// actor, a card, a status card with its deck widget, the soul orb, a room node and every other registered
// template with one of those components on it. A reference is either set (and, for a
// template, names one the game registers) or on the short list below with the reason it stays empty.
#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "actions/ActionManager.h"
#include "battle/BattleActorTemplates.h"
#include "battle/SoulActionManager.h"
#include "battle/SoulManager.h"
#include "cards/DeckManager.h"
#include "cards/SPManager.h"
#include "engine/scene/TemplateNames.h"
#include "tests/battle/DirectorScene.h"
#include "world/RoomManager.h"

namespace {

// What a check learns about one reference. Unregistered can come from the Template reader alone;
// the other readers tell just Empty from Set.
enum class Held { Empty, Set, Unregistered };

// The empty test comes first so that a template without a name counts as Empty, which the short
// list may excuse, and not as Unregistered, which nothing excuses.
Held Of(const Template& t) {
    if (t.empty()) return Held::Empty;
    // Asks the registry by name and builds nothing, so a Set here does not prove that the template
    // builds. The sweep over the registered templates covers that.
    return Templates::Has(t.name()) ? Held::Set : Held::Unregistered;
}
// For shared assets a non-null pointer is enough; what it points to is not looked at.
template <class T>
Held Of(const std::shared_ptr<T>& p) {
    return p ? Held::Set : Held::Empty;
}
// A reference kept as plain text counts as Set as soon as it has one character. Unlike a Template,
// its name is not looked up, so a misspelt one passes.
Held Of(const std::string& s) { return s.empty() ? Held::Empty : Held::Set; }
// For references to live objects or components, the Ref's own truth test decides.
template <class T>
Held Of(const Ref<T>& r) {
    return r ? Held::Set : Held::Empty;
}

// One checked member: the name used in reports and a function that reads its state. The
// std::function hides the member's type, so templates, shared assets, strings and object
// references of one component fit in the same vector.
template <class C>
struct Field {
    const char* name;
    std::function<Held(const C&)> read;
};
// Builds a Field from the member's own spelling, so the reported name follows a rename. The
// compiler picks the Of overload by the member's type, and a type that no overload accepts does
// not compile. FIELD(DeckManager, SeNoSP) gives the name "SeNoSP" and a reader that returns
// Of(c.SeNoSP).
#define FIELD(C, f)                            \
    Field<C> {                                 \
#f, [](const C& c) { return Of(c.f); } \
    }

// Kept by hand: a reference added to ActionManager goes unchecked until it gets a row here. Every
// entry of kLeftEmpty names a member of this list, so dropping such a row makes the first test
// report that entry as set, because its name no longer turns up among the empty ones.
const std::vector<Field<ActionManager>> kActorFields = {
    FIELD(ActionManager, SoulReversePrefab),
    FIELD(ActionManager, WEAK_EFFECT),
    FIELD(ActionManager, REGIST_EFFECT),
    FIELD(ActionManager, INVAILD_EFFECT),
    FIELD(ActionManager, SOULFUL_EFFECT),
    FIELD(ActionManager, DeathSE),
    FIELD(ActionManager, InSoulSE),
    FIELD(ActionManager, WeakSE),
    FIELD(ActionManager, RegistSE),
    FIELD(ActionManager, InvaildSE),
    FIELD(ActionManager, soulfulSE),
    FIELD(ActionManager, ChangeSPReloadSE),
    FIELD(ActionManager, DropSE_Item),
    FIELD(ActionManager, DropSE_Yen),
    FIELD(ActionManager, DropSE_SF),
    FIELD(ActionManager, BREAKSE),
    FIELD(ActionManager, STEPSE),
    FIELD(ActionManager, ALTSTEPSE),
    FIELD(ActionManager, HIGHSPEED),
    FIELD(ActionManager, DodgeSE),
    FIELD(ActionManager, GurdSE),
    FIELD(ActionManager, ParrySE),
    FIELD(ActionManager, LandingSE),
    FIELD(ActionManager, JunpingSE),
    FIELD(ActionManager, DownSE),
    FIELD(ActionManager, SlipSE),
    FIELD(ActionManager, sdclip),
    FIELD(ActionManager, ENEMYDEATHEFFECT),
    FIELD(ActionManager, FukidashiPrefab),
    FIELD(ActionManager, DROP_SoulFragmentPrefab),
    FIELD(ActionManager, DROP_ItemPrefab),
    FIELD(ActionManager, DROP_YenPrefab),
    FIELD(ActionManager, RELOADDAMAGE_Prefab),
    FIELD(ActionManager, BREAKFXPrefab),
    FIELD(ActionManager, ITEMUSEFXPrefab),
    FIELD(ActionManager, ABIUSEFXPrefab),
    FIELD(ActionManager, SOULDEIVEUSEFXPrefab),
    FIELD(ActionManager, ABIREADYFXPrefab),
    FIELD(ActionManager, GURDFXprefab),
    FIELD(ActionManager, ITEMSUESE),
    FIELD(ActionManager, ABIUSESE),
    FIELD(ActionManager, SOULDRIVE_SE),
    FIELD(ActionManager, SOULDRIVE_SE_START),
    FIELD(ActionManager, SOULDRIVE_SE_END),
    FIELD(ActionManager, SOULDRIVE_SE_HART),
    FIELD(ActionManager, NORMALMATERIAL),
    FIELD(ActionManager, SOULDRIVEMATERIAL),
    FIELD(ActionManager, BOSSEFFECT),
    FIELD(ActionManager, SOULOVER_SE),
    FIELD(ActionManager, HitHandGunFXprefab),
    FIELD(ActionManager, HitPsyFlameFXprefab),
    FIELD(ActionManager, HitSlashFXprefab),
    FIELD(ActionManager, TARGET_LINEPrefab),
    FIELD(ActionManager, TARGET_STANDBYPrefab),
    FIELD(ActionManager, LINKSE),
    FIELD(ActionManager, LINK_LINE_FXPrefab),
    FIELD(ActionManager, LINK_LINE_FX_SUBPrefab),
    FIELD(ActionManager, LINKSTARTPrefab),
    FIELD(ActionManager, DASH_S_FX_Prefab),
    FIELD(ActionManager, DASH_S_FX_Prefab_R),
    FIELD(ActionManager, DASH_M_FX_Prefab),
    FIELD(ActionManager, DASH_M_FX_Prefab_R),
    FIELD(ActionManager, DASH_M2_FX_Prefab),
    FIELD(ActionManager, DASH_M2_FX_Prefab_R),
    FIELD(ActionManager, DASH_L_FX_Prefab),
    FIELD(ActionManager, DASH_L_FX_Prefab_R),
    FIELD(ActionManager, CRACK_FX_S_Prefab),
    FIELD(ActionManager, CRACK_FX_M_Prefab),
    FIELD(ActionManager, EnemyUnionPrefab),
    FIELD(ActionManager, CriticalFX),
    FIELD(ActionManager, CriSE),
    FIELD(ActionManager, ABIUSE_ALTANATEFXprefab),
    FIELD(ActionManager, ABIUSESE_ALTANATE),
    FIELD(ActionManager, ALT_FX),
    FIELD(ActionManager, ALTSTART_FX_SE),
    FIELD(ActionManager, BOSS_FX),
    FIELD(ActionManager, ABIUSE_DECOYFXprefab),
    FIELD(ActionManager, ABIUSESE_DECOY),
    FIELD(ActionManager, ABIUSE_BAILOUTFXprefab),
    FIELD(ActionManager, ABIUSESE_BAILOUT),
    FIELD(ActionManager, ALTWAVE_FX),
    FIELD(ActionManager, ALTWAVE_FX_SE),
    FIELD(ActionManager, QUICKSLASH_prefab),
    FIELD(ActionManager, STATUSUP_prefab),
    FIELD(ActionManager, STATUSDOWN_prefab),
    FIELD(ActionManager, KANDEN_prefab),
    FIELD(ActionManager, YAKEDO_prefab),
    FIELD(ActionManager, POISON_prefab),
    FIELD(ActionManager, TOKETSU_prefab),
    FIELD(ActionManager, STATUSDOWN_SE),
    FIELD(ActionManager, KANDEN_SE),
    FIELD(ActionManager, POISON_SE),
    FIELD(ActionManager, TOKETSU_SE),
    FIELD(ActionManager, YAKEDO_SE),
    FIELD(ActionManager, DEBUFF_LOCK_FORCEACTION_PETROFX_SE),
    FIELD(ActionManager, DEBUFF_LOCK_FORCEACTION_PETROFX),
    FIELD(ActionManager, STANDBY_FX),
    FIELD(ActionManager, STANDBYENEMY_FX),
    FIELD(ActionManager, STANDBY_SE),
    FIELD(ActionManager, STANDBY_READYFX),
    FIELD(ActionManager, ENEMYSTANDBY_READYFX),
    FIELD(ActionManager, STANDBY_READYSE),
    FIELD(ActionManager, ENEMYSTANDBY_READYSE),
};

// No SPManager member is on the short list, so each row here has to be set on the "SoulPanel"
// template and on every other registered template that carries the component.
const std::vector<Field<SPManager>> kCardFields = {
    FIELD(SPManager, UseEffect),
    FIELD(SPManager, SeSelectSoulPanel),
    FIELD(SPManager, SeSelectOffSoulPanel),
    FIELD(SPManager, SeReciveSoulPanel),
    FIELD(SPManager, SeSoulChain),
    FIELD(SPManager, SeNoSP),
    FIELD(SPManager, SeChoiceSB),
    FIELD(SPManager, EEFFECT_ZERO),
    FIELD(SPManager, EEFFECT_GURD),
    FIELD(SPManager, EEFFECT_DODGE),
    FIELD(SPManager, EEFFECT_PARRY),
    FIELD(SPManager, EEFFECT_YAKEDO),
    FIELD(SPManager, EEFFECT_KANDEN),
    FIELD(SPManager, EEFFECT_TOKETSU),
    FIELD(SPManager, EEFFECT_SOULWORM),
    FIELD(SPManager, EEFFECT_POISON),
    FIELD(SPManager, RangeEffect),
    FIELD(SPManager, LvUpEffect),
    FIELD(SPManager, LvMultiplyEffect),
    FIELD(SPManager, LvDownEffect),
    FIELD(SPManager, ChangeEffect),
    FIELD(SPManager, TOUCHFX),
    FIELD(SPManager, ABILITY_BORN_SBFXPrefab),
    FIELD(SPManager, UnionLvUpEffect),
    FIELD(SPManager, LvUpSE),
    FIELD(SPManager, PETROFX),
    FIELD(SPManager, DARKFX),
};

// SeNoSP is also a member of SPManager. The component name put in front keeps the two apart in
// reports, as "DeckManager.SeNoSP" and "SPManager.SeNoSP".
const std::vector<Field<DeckManager>> kDeckFields = {
    FIELD(DeckManager, DECK_RELOAD_effect), FIELD(DeckManager, DRAW_PLUS_effect),
    FIELD(DeckManager, DRAW_MINUS_effect),  FIELD(DeckManager, DECK_DRAW_Clip),
    FIELD(DeckManager, DECK_RELOAD_Clip),   FIELD(DeckManager, SeNoSP),
    FIELD(DeckManager, DECK_ADD_Clip),      FIELD(DeckManager, DECK_ADDITEM_effect),
};

// Read from the director that Open() returns, not from a template built by name. The exploration
// members of the same class have their own list, kDungeonFields, which the sweep test reads.
const std::vector<Field<BattleManager>> kDirectorFields = {
    FIELD(BattleManager, LINKFXPrefab),
    FIELD(BattleManager, MessageWindow),
    FIELD(BattleManager, MessageWindowE),
    FIELD(BattleManager, HitCounterPrefab),
    FIELD(BattleManager, FadePrefab),
    FIELD(BattleManager, CUTIN),
    FIELD(BattleManager, HEARTSE),
    FIELD(BattleManager, NoBS),
    FIELD(BattleManager, DamageText),
    FIELD(BattleManager, BcharPrefabs),
    FIELD(BattleManager, BcUiPrefab),
    FIELD(BattleManager, BcUiEnemyPrefab),
    FIELD(BattleManager, UTSUWASOULprefab),
    FIELD(BattleManager, ADVprefab),
    FIELD(BattleManager, FukidashiPrefab),
    FIELD(BattleManager, AwakeStatusPrefab),
    FIELD(BattleManager, BattleShadowPrefab),
    FIELD(BattleManager, ADVSE),
    FIELD(BattleManager, AwakeSE),
    FIELD(BattleManager, SpPrefab),
    FIELD(BattleManager, RELOADSOULFXPrefab),
    FIELD(BattleManager, RELOADSOULFX_TRAILPrefab),
    FIELD(BattleManager, LosePrefab),
    FIELD(BattleManager, UnionInfoPrefab),
    FIELD(BattleManager, UNIONFXPrefab),
    FIELD(BattleManager, ItemStoragePrefab),
};

// A room node: its pictures, sounds and the marks its drawing shows.
const std::vector<Field<RoomManager>> kRoomNodeFields = {
    FIELD(RoomManager, uiroom),      FIELD(RoomManager, uiselect),         FIELD(RoomManager, uiKaidan),
    FIELD(RoomManager, RoomImage),   FIELD(RoomManager, RoomNotOpenImage), FIELD(RoomManager, RoomExitImage),
    FIELD(RoomManager, sprExit),     FIELD(RoomManager, RoomTouchSE),      FIELD(RoomManager, IconTouchSE),
    FIELD(RoomManager, EXITTouchSE), FIELD(RoomManager, TOUCHFX),          FIELD(RoomManager, SELECTABLEFX),
    FIELD(RoomManager, UiROOM_LOCK), FIELD(RoomManager, GATEOBJ),          FIELD(RoomManager, UiEXITTEXT),
    FIELD(RoomManager, KAIDANUP),    FIELD(RoomManager, KAIDANDOWN),       FIELD(RoomManager, Ui_EXIT),
    FIELD(RoomManager, Ui_HERE),     FIELD(RoomManager, Ui_LOCK_N),        FIELD(RoomManager, Ui_LOCK_E),
    FIELD(RoomManager, Ui_LOCK_W),   FIELD(RoomManager, Ui_LOCK_S),        FIELD(RoomManager, UiLINE_NORTH),
    FIELD(RoomManager, UiLINE_EAST), FIELD(RoomManager, UiLINE_WEST),      FIELD(RoomManager, UiLINE_SOUTH),
    FIELD(RoomManager, UiKAIDAN_UP), FIELD(RoomManager, UiKAIDAN_DOWN),
};

// The director's exploration: the node and list templates, the marker and opening effects, the sounds.
const std::vector<Field<BattleManager>> kDungeonFields = {
    FIELD(BattleManager, ROOMPrefab),      FIELD(BattleManager, SELECTABLEUI_BUTTON_prefab),
    FIELD(BattleManager, DTARGETFXPrefab), FIELD(BattleManager, SELECTABLEOBJFX),
    FIELD(BattleManager, OpenFX),          FIELD(BattleManager, DMOVESE),
    FIELD(BattleManager, KAIDANSE),        FIELD(BattleManager, MoveSE),
    FIELD(BattleManager, OPENSE),          FIELD(BattleManager, TRESURESE),
};

#undef FIELD

// The references the game leaves empty, and why.
const std::map<std::string, std::string> kLeftEmpty = {
    {"ActionManager.SoulReversePrefab", "authored but never used"},
    {"ActionManager.DropSE_Item", "authored but never used: every drop plays DropSE_SF"},
    {"ActionManager.DropSE_Yen", "authored but never used: every drop plays DropSE_SF"},
    {"ActionManager.BOSSEFFECT", "authored but never used: a boss shows BOSS_FX"},
    {"ActionManager.HitHandGunFXprefab", "never read: the chase's shots hit with their own effects"},
    {"ActionManager.HitPsyFlameFXprefab", "never read: the chase's shots hit with their own effects"},
    {"ActionManager.HitSlashFXprefab", "never read: the chase's shots hit with their own effects"},
};

// Reads each listed member of one component and adds its findings to the caller's vectors without
// clearing them, so several components can share one pair. A member that is Set leaves no trace.
template <class C>
void CollectOn(const C& c, const char* component, const std::vector<Field<C>>& fields, std::vector<std::string>& empty,
               std::vector<std::string>& unknown) {
    for (const Field<C>& f : fields) {
        // This "Component.member" form is also the key of kLeftEmpty. Changing it here without
        // changing the keys there would turn every excused reference into a fault.
        const std::string name = std::string(component) + "." + f.name;
        const Held held = f.read(c);
        if (held == Held::Empty) empty.push_back(name);
        // Stored as a whole sentence, because Faults passes these on as they are. The short list
        // therefore cannot excuse a reference to an unregistered template, even for a member it
        // names.
        if (held == Held::Unregistered) unknown.push_back(name + " names a template nobody registers");
    }
}

// For a template that must carry the component: it reads the one that the child lookup returns,
// and a missing component is itself a finding. CollectAll is the counterpart for templates that
// may have none or several.
template <class C>
void Collect(const GameObject& root, const char* component, const std::vector<Field<C>>& fields,
             std::vector<std::string>& empty, std::vector<std::string>& unknown) {
    // The cast serves the lookup alone; the component is then read through a const reference.
    Ref<C> c = const_cast<GameObject&>(root).GetComponentInChildren<C>(true);
    // Without this entry a template that lost its component would add nothing to either vector and
    // the test would pass. The return also keeps the null reference from being dereferenced below.
    if (!c) {
        unknown.push_back(std::string(component) + " is not on " + root.name);
        return;
    }
    CollectOn(*c, component, fields, empty, unknown);
}

// Every component of kind C anywhere in a built template, each reported once per name.
template <class C>
void CollectAll(const GameObject& root, const char* component, const std::vector<Field<C>>& fields,
                std::vector<std::string>& empty, std::vector<std::string>& unknown) {
    // A template without the component adds nothing here, unlike in Collect. Repeats are not
    // dropped either: two cards in one template that both lack TOUCHFX push "SPManager.TOUCHFX"
    // twice, and the caller folds them with Unique.
    for (const Ref<C>& c : const_cast<GameObject&>(root).GetComponentsInChildren<C>(true))
        if (c) CollectOn(*c, component, fields, empty, unknown);
}

// Leaves the vector sorted and free of repeats, so the order in which the findings were made is
// lost.
void Unique(std::vector<std::string>& v) {
    // std::unique drops equal neighbours only, so the sort has to come first: {B, A, B} becomes
    // {A, B, B} and then {A, B}.
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end()), v.end());
}

// The empty references not on the short list, and the references that name nothing registered.
std::vector<std::string> Faults(const std::vector<std::string>& empty, const std::vector<std::string>& unknown) {
    // The unregistered names and missing components go first and unfiltered. The exact text
    // expected by the planted-fault test depends on this order.
    std::vector<std::string> out = unknown;
    // The bare name is looked up before the words are added to it, since the short list holds bare
    // names.
    for (const std::string& e : empty)
        if (!kLeftEmpty.count(e)) out.push_back(e + " is left empty");
    return out;
}

// Ends every entry with a line break, the last one too, and gives an empty string for an empty
// vector. The planted-fault test compares this output character by character.
std::string Lines(const std::vector<std::string>& v) {
    std::string s;
    for (const auto& l : v) s += l + "\n";
    return s;
}

using AuthoredReferences = director_scene::DirectorScene;

// Builds one of each main battle part and checks it against its list, then checks the short list
// itself in the other direction.
TEST_F(AuthoredReferences, EveryBattleTemplateSetsWhatItsPartsPlay) {
    // The director has to be open before the status card is built, because that card is placed
    // under the director's canvas.
    Ref<BattleManager> bm = Open();
    ASSERT_TRUE(bm);
    Ref<GameObject> actor = Instantiate(Template(BattleActorTemplates::kActor));
    Ref<GameObject> card = Instantiate(Template("SoulPanel"));
    Ref<GameObject> status = Instantiate(Template("BcUi"), bm->SceneCanvas->transform());
    Ref<GameObject> orb = Instantiate(Template(BattleActorTemplates::kSoulOrb));
    // An assertion that stops the test, since all four objects are dereferenced below.
    ASSERT_TRUE(actor && card && status && orb);

    // All four checks share these vectors. The empty names stay unfiltered, because the loop at
    // the end must find each short-listed name among them; Faults works on a copy.
    std::vector<std::string> empty, unknown;
    Collect(*bm->gameObject(), "BattleManager", kDirectorFields, empty, unknown);
    Collect(*actor, "ActionManager", kActorFields, empty, unknown);
    Collect(*card, "SPManager", kCardFields, empty, unknown);
    Collect(*status, "DeckManager", kDeckFields, empty, unknown);
    // The orb has no list of references here, so the test asks just that both of its components
    // are on the object itself.
    EXPECT_TRUE(orb->GetComponent<SoulManager>()) << "the soul orb reacts to the soul";
    EXPECT_TRUE(orb->GetComponent<SoulActionManager>()) << "the soul orb pops its numbers";
    const auto faults = Faults(empty, unknown);
    EXPECT_TRUE(faults.empty()) << Lines(faults);
    // The short list names only references that really stay empty.
    for (const auto& [name, why] : kLeftEmpty)
        EXPECT_NE(std::find(empty.begin(), empty.end(), name), empty.end()) << name << " is set now: " << why;
}

// Every template the game registers builds an object, and each component on it with authored references
// holds them (or has them on the short list).
TEST_F(AuthoredReferences, EveryRegisteredTemplateBuildsAndHoldsItsReferences) {
    // Supplies the canvas that each template below is built under, as well as the exploration
    // references checked first.
    Ref<BattleManager> bm = Open();
    ASSERT_TRUE(bm);
    std::vector<std::string> empty, unknown, unbuilt;
    // The component is already at hand, so its members are read directly, without a search through
    // the object.
    CollectOn(*bm, "BattleManager", kDungeonFields, empty, unknown);
    const std::vector<std::string> names = RegisteredTemplateNames();
    // With no names the loop below would never run and the test would pass without having checked
    // a template.
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        Ref<GameObject> built = Instantiate(Template(name), bm->SceneCanvas->transform());
        // A template that builds nothing is noted and skipped, so one failure does not hide the
        // findings of the templates after it.
        if (!built) {
            unbuilt.push_back(name);
            continue;
        }
        // A template need not carry any of these four components. Each call adds findings only for
        // those it does carry, at whatever depth they sit.
        CollectAll(*built, "ActionManager", kActorFields, empty, unknown);
        CollectAll(*built, "SPManager", kCardFields, empty, unknown);
        CollectAll(*built, "DeckManager", kDeckFields, empty, unknown);
        CollectAll(*built, "RoomManager", kRoomNodeFields, empty, unknown);
        // The findings are plain strings by now, so nothing later needs the object and it can go
        // before the next template is built.
        Destroy(built);
    }
    // The same component can sit on many templates, and one unset member would otherwise be listed
    // once for each of them.
    Unique(empty);
    Unique(unknown);
    // Expectations, not assertions, so a run reports both the templates that fail to build and the
    // faulty references.
    EXPECT_TRUE(unbuilt.empty()) << "templates that build nothing:\n" << Lines(unbuilt);
    const auto faults = Faults(empty, unknown);
    EXPECT_TRUE(faults.empty()) << Lines(faults);
}

// Checks the checker: it plants one fault of each kind on a fresh actor and expects exactly those
// two in the report.
TEST_F(AuthoredReferences, APlantedEmptyOrUnknownReferenceIsReported) {
    Ref<GameObject> actor = Instantiate(Template(BattleActorTemplates::kActor));
    ASSERT_TRUE(actor);
    auto am = actor->GetComponent<ActionManager>();
    // A Template without a name reads as Empty, and WEAK_EFFECT is not on the short list, so it
    // must be reported.
    am->WEAK_EFFECT = Template();
    // This one has a name that is not registered, so it takes the other path, through
    // Unregistered.
    am->BREAKFXPrefab = Template("NoSuchEffect");
    std::vector<std::string> empty, unknown;
    Collect(*actor, "ActionManager", kActorFields, empty, unknown);
    // WEAK_EFFECT comes before BREAKFXPrefab in kActorFields but is reported second, since Faults
    // puts unregistered names first. The actor's short-listed empty references are filtered out.
    // Any other gap in the actor template adds a line and fails this test as well.
    EXPECT_EQ(Lines(Faults(empty, unknown)),
              "ActionManager.BREAKFXPrefab names a template nobody registers\n"
              "ActionManager.WEAK_EFFECT is left empty\n");
}

}  // namespace
