// Progress steps: party changes, heals, missions, the alternation recast, the returns to the title and to
// the dungeon. The party and the gear live in the save record; the cards and the dungeon strip follow it.
#include <algorithm>

#include "battle/BattleManager.h"
#include "battle/CharaManager.h"
#include "cutscenes/CutStepTable.h"
#include "cutscenes/rules/PartyChanges.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "items/ItemManager.h"
#include "menu/MainManager.h"
#include "shell/GameManager.h"
#include "shell/LongLivedObjects.h"
#include "shell/SoulData.h"
#include "world/CityManager.h"

using CUT::Behavior;
using CUT::EBHAVIORTYPE;
using CUT::ECUTID;

namespace {

Ref<CharaManager> Charas(BattleManager& bm) { return ComponentOf<CharaManager>(bm.CharaManager); }

Ref<ItemManager> Factory(BattleManager& bm) { return ComponentOf<ItemManager>(bm.ItemManager); }

// With no GameManager to ask, this answers false, so the party steps run as in normal play.
bool DebugMode() {
    Ref<GameManager> gm = LongLived::Shell();
    return gm && gm->DEBUG_MODE;
}

// The name is put through Word first and the result fills the line, so both pass through the same
// lookup before the banner is shown.
void Announce(BattleManager& bm, const char* line, const std::string& name) {
    Ref<GameManager> gm = LongLived::Shell();
    BattleManager::MessageOptions banner;
    banner.wait = 1;
    banner.info = true;
    bm.ShowMessage(LongLived::Word(gm, line, LongLived::Word(gm, name)), banner);
}

// Keeps each id at most once in the cleared list, so replaying a cut doesn't grow it.
void MarkCleared(SoulData& record, ECUTID id) {
    if (std::ranges::find(record.CLEAREVENTs, id) == record.CLEAREVENTs.end()) record.CLEAREVENTs.push_back(id);
}

// Join works on the record first and returns who came in; each of them is announced, then entered
// in the battle party. Without a CharaManager the record change and the banner still happen, and
// only the battle side is skipped.
void ADD_PARTY(BattleManager& bm, Behavior& b) {
    if (DebugMode()) return;
    Ref<SoulData> record = LongLived::Record();
    if (!record) return;
    auto joined = PartyChanges::Join(record->CDats, b.CHARAID);
    Ref<CharaManager> charas = Charas(bm);
    for (const auto& c : joined) {
        Announce(bm, "@Aがなかまになった！", c->NAME);
        if (!charas) continue;
        charas->charaDatas.push_back(c);
        // Positions, default gear and the deck are worked out from the party list, so the newcomer
        // has to be in it already.
        charas->SetPOS();
        if (Ref<ItemManager> im = Factory(bm)) im->MakeDefaultEquip(charas->charaDatas);
        charas->ADDPartyMakeDeck(*c);
        if (Ref<MainManager> menu = LongLived::Menu()) menu->CharaInit(c->ID);
    }
    if (Ref<MainManager> menu = LongLived::Menu()) menu->BattleHide();
}

// Both the record and the battle party must exist before anything changes, because Leave is handed
// both lists and the item list in one call. Unlike a join, the refresh runs once for the whole
// group, after every banner.
void DEL_PARTY(BattleManager& bm, Behavior& b) {
    if (DebugMode()) return;
    Ref<SoulData> record = LongLived::Record();
    Ref<CharaManager> charas = Charas(bm);
    if (!record || !charas) return;
    auto left = PartyChanges::Leave(record->CDats, charas->charaDatas, record->itemDatas, b.CHARAID);
    // When nobody left, the step ends here with no banner and no refresh.
    if (left.empty()) return;
    for (const auto& c : left) Announce(bm, "@Aとわかれた！", c->NAME);
    charas->SetPOS();
    if (Ref<ItemManager> im = Factory(bm)) im->MakeDefaultEquip(charas->charaDatas);
    Ref<MainManager> menu = LongLived::Menu();
    if (menu) menu->CharaInit(true);
    bm.SetDungeonStatusUI();
    if (menu) menu->BattleHide();
}

// The heal needs only the party; a missing menu skips the status redraw, not the heal.
void HPSPHEAL(BattleManager& bm, Behavior&) {
    Ref<CharaManager> charas = Charas(bm);
    if (!charas) return;
    PartyChanges::HealParty(charas->charaDatas);
    if (Ref<MainManager> menu = LongLived::Menu())
        for (const auto& c : charas->charaDatas) menu->UpdateStatus(c);
}

void SET_ALTANATE_RECASTSET(BattleManager& bm, Behavior& b) {
    std::shared_ptr<CData> c = bm.GetCData(b);
    if (!c) {
        Debug::LogWarning("alternation recast for a character without a record: " + std::to_string(b.CHARAID));
        return;
    }
    // Debug mode sets 1 whatever the step asks for; otherwise the cast drops the fraction, so a
    // DURATION of 90.5 becomes 90.
    c->ALT_COOLTIME_MINUTE = DebugMode() ? 1 : static_cast<int>(b.DURATION);
}

// CHARAID holds the number of a mission title here, not a character. Without a GameManager the
// banner is still shown, with an empty text.
void MISSION(BattleManager& bm, Behavior& b) {
    Ref<GameManager> gm = LongLived::Shell();
    BattleManager::MessageOptions banner;
    banner.wait = 2;
    banner.mission = true;
    const std::string title = gm ? gm->ConvT_MisTitle(b.CHARAID, 0) : std::string();
    bm.ShowMessage(gm ? gm->ConvT_WORD("「@A」スタート", title) : title, banner);
}

// Looks for ID 3 among the characters already in the record and adds nobody to either list: it
// only hands over the rejoin gear and shows the banner. If the record has no such character,
// nothing happens.
void ADD_GENZO(BattleManager& bm, Behavior&) {
    Ref<SoulData> record = LongLived::Record();
    if (!record) return;
    for (const auto& c : record->CDats) {
        if (!c || c->ID != 3) continue;
        if (Ref<ItemManager> im = Factory(bm)) im->MakeRejoinGenzo(*c);
        Announce(bm, "@Aがなかまになった！", c->NAME);
    }
}

void END_TO_TITLE(BattleManager& bm, Behavior& b) {
    if (Ref<SoulData> record = LongLived::Record()) {
        record->DUNGEON_FLG = false;
        record->CURRENT_EVENTID = b.CLEAR_AFTER_EVENTID;
        // Taking these two ids out makes later tests of the cleared list report both cuts as not
        // yet played.
        std::erase_if(record->CLEAREVENTs,
                      [](ECUTID id) { return id == ECUTID::C_LASTBATTLE || id == ECUTID::C_QUEST_NN_BEARER10; });
    }
    bm.CUTNOW = false;
    if (Ref<GameManager> gm = LongLived::Shell()) gm->END_TO_TILTE_FLG = true;
    if (Ref<CityManager> town = LongLived::Town()) town->PrevEventID = b.CLEAR_AFTER_EVENTID;
    bm.StartCoroutine(bm.CoCutTerminate(b.DURATION, b.DURATION_SUB));
}

// Closes a cut and hands control back to the dungeon. Only a sub cut is entered in the cleared
// list here; a main cut passes through unmarked.
void TERMINATE_RESUME(BattleManager& bm, Behavior& b) {
    Ref<SoulData> record = LongLived::Record();
    // The sub cut counts as the playing one whenever its flag is set, even if its data is empty,
    // which is why the music test below checks the pointer first.
    const std::shared_ptr<CUT::CutScene>& playing = bm.CUTSUB_FLG ? bm.CUTDATASUB : bm.CUTDATA;
    if (record && bm.CUTSUB_FLG && bm.CUTDATASUB) {
        MarkCleared(*record, bm.CUTDATASUB->CID);
        // Genzo leaves after this fight and takes none of the party's gear with him.
        if (bm.CUTDATASUB->CID == ECUTID::KAGARI)
            for (const auto& c : record->CDats)
                if (c && c->ID == 3) PartyChanges::StripGear(*c, record->itemDatas);
    }
    if (playing && (playing->CID == ECUTID::C_EXPRESSMISSION01 || playing->CID == ECUTID::C_EXPRESSMISSION02))
        if (Ref<GameManager> gm = LongLived::Shell())
            if (gm->BGMAUDIO) gm->BGMAUDIO->Stop();
    bm.AddTutorial(b.FADEIN_ADD_TutorialID);
    // Cleared before the dungeon resumes, so the resume call already sees no cut running.
    bm.CUTNOW = false;
    bm.ResumeDungeonBehabior(b);
}

}  // namespace

// The handlers above are local to this file, so a step can be reached from outside only once it is
// bound here; a new one needs its own Set line.
void AddProgressSteps(CutStepTable& table) {
    using K = EBHAVIORTYPE;
    table.Set(K::ADD_PARTY, ADD_PARTY);
    table.Set(K::DEL_PARTY, DEL_PARTY);
    table.Set(K::HPSPHEAL, HPSPHEAL);
    table.Set(K::SET_ALTANATE_RECASTSET, SET_ALTANATE_RECASTSET);
    table.Set(K::MISSION, MISSION);
    table.Set(K::ADD_GENZO, ADD_GENZO);
    table.Set(K::END_TO_TITLE, END_TO_TITLE);
    table.Set(K::TERMINATE_RESUME, TERMINATE_RESUME);
}
