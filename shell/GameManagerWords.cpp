// GameManager: the word tables and the lookups every displayed text passes through.
#include "engine/core/Debug.h"
#include "items/ItemManager.h"
#include "menu/MainManager.h"
#include "shell/GameManager.h"
#include "shell/WordLookup.h"
#include "shell/records/WordTables.h"

// ---------------------------------------------------------------- word tables and lookups

void GameManager::ApplyWordTables(const WordTables& t) {
    // The lookups below read these members at each call, so a newly applied set shows from the
    // next lookup on; strings already handed out keep their old text.
    CCHANGEs = t.CCHANGEs;
    CEVENTSs = t.CEVENTSs;
    CMATEIRALs = t.CMATEIRALs;
    CCUTTALKs = t.CCUTTALKs;
    COBJTALKs = t.COBJTALKs;
    CTALKS = t.CTALKS;
    Tutorial = t.Tutorial;
    Mission = t.Mission;
    Dictionary = t.Dictionary;
}

std::string GameManager::Words(const std::vector<CCHANGE>& table, WordArg text, WordArg A, WordArg B, WordArg C) const {
    return WordLookup::Word(table, LANG, text, A, B, C);
}

std::string GameManager::ConvT_SBName(ESPID kind) const { return WordLookup::CardName(SBOBJ.get(), LANG, kind); }

const ITEM::ItemObjects* GameManager::Catalogue() {
    // The found object is kept in the member, so later calls skip the search by name while the
    // handle is filled.
    if (!ItemManager) ItemManager = GameObject::Find("ItemManager");
    // The leading :: names the class, because inside GameManager the plain name means the member
    // that holds the object.
    Ref<::ItemManager> factory = ComponentOf<::ItemManager>(ItemManager);
    // A missing component and a component without its catalogue are treated alike: one logged
    // error and a null result, which the item lookups pass on to WordLookup unchecked.
    if (!factory || !factory->IOBJ) {
        Debug::LogError("GameManager: no item catalogue on \"ItemManager\"");
        return nullptr;
    }
    // A borrowed pointer: the factory's IOBJ keeps the catalogue, so callers use it for the lookup
    // at hand and do not delete it.
    return factory->IOBJ.get();
}

std::string GameManager::ConvT_ItemName(int ITEMID) { return WordLookup::ItemName(Catalogue(), LANG, ITEMID); }

std::string GameManager::ConvT_ItemDescA(int ITEMID) { return WordLookup::ItemDescA(Catalogue(), LANG, ITEMID); }

std::string GameManager::ConvT_ItemDescB(int ITEMID) { return WordLookup::ItemDescB(Catalogue(), LANG, ITEMID); }

std::string GameManager::ConvT_ItemDescB(ESPID kind) { return WordLookup::ItemDescB(Catalogue(), LANG, kind); }

std::string GameManager::ConvT_TrTitle(ECONFIRM id) const { return WordLookup::TrTitle(Tutorial, LANG, id); }

std::string GameManager::ConvT_MisTitle(int ID, int SUB_ID) const {
    return WordLookup::MisTitle(Mission, LANG, ID, SUB_ID);
}

std::string GameManager::ConvT_MisStory(int ID, int SUB_ID) const {
    return WordLookup::MisStory(Mission, LANG, ID, SUB_ID);
}

std::string GameManager::ConvT_DicTitle(int ID, int SUB_ID) const {
    return WordLookup::DicTitle(Dictionary, LANG, ID, SUB_ID);
}

std::string GameManager::ConvT_DicStory(int ID, int SUB_ID) {
    Ref<GameObject> menu = GameObject::Find("MainManager");
    Ref<MainManager> main = ComponentOf<MainManager>(menu);
    // A missing menu is logged but does not stop the lookup: the predicate below then answers
    // false for every cut, so the story is built as if no episode were cleared.
    if (!main) Debug::LogError("GameManager.ConvT_DicStory: no MainManager to ask which episodes are cleared");
    auto cleared = [main](CUT::ECUTID cut) { return main && main->IsCLEARCUT(cut); };
    return WordLookup::DicStory(Dictionary, LANG, ID, SUB_ID, cleared, CCHANGEs);
}

std::string GameManager::ConvT_EnemyName(const Enemy* enemy) const { return WordLookup::EnemyName(enemy, LANG); }
