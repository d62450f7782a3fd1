// The item screen, the shop and the gear box in the real game, by taps: a new game's items listed by tab,
// one selected and described, a potion used on a member, gear listed by kind, a stack thrown away; a town
// shop's purchase and sale; gear put into the box and taken out again. Each tab is drawn for a look.
#include <cmath>
#include <filesystem>
#include <string>

#include "battle/CharaManager.h"
#include "dialogs/ConfirmManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "items/EnhanceManager.h"
#include "items/ItemButtonManager.h"
#include "items/ItemButtonUseManager.h"
#include "items/ItemManager.h"
#include "items/ItemStorageManager.h"
#include "items/records/ItemObjects.h"
#include "menu/MainManager.h"
#include "menu/McUiManager.h"
#include "shell/GameManager.h"
#include "shell/LongLivedObjects.h"
#include "shell/SoulData.h"
#include "tests/scenarios/ScenarioFixture.h"
#include "tests/scenarios/ScreenCheck.h"
#include "tests/scenarios/TownEvent.h"
#include "world/CityManager.h"

namespace {

constexpr int kShopEvent = 18;  // the second district's shop

int Amount(const SoulData& r, int itemId) {
    int n = 0;
    for (const auto& d : r.itemDatas)
        if (d.ITEMID == itemId) n += d.AMOUNT;
    return n;
}

const ITEM::ItemData* Stack(const SoulData& r, int itemId) {
    for (const auto& d : r.itemDatas)
        if (d.ITEMID == itemId && d.AMOUNT > 0) return &d;
    return nullptr;
}

class StorageScreens : public Scenario {
protected:
    // A new game just past its opening, in the town: the starting items and equipment as play gave them.
    void EnterNewGame() {
        Boot();
        ASSERT_TRUE(play().RunUntilActive("UiStartButton", 3));
        gm = LongLived::Shell();
        mm = LongLived::Menu();
        record = gm->Record();
        ASSERT_TRUE(gm && mm && record);
        Ref<CharaManager> charas = ComponentOf<CharaManager>(GameObject::Find(CharaManager::kObjectName));
        Ref<ItemManager> factory = LongLived::Factory();
        charas->MakeChara();
        MakeItemArgs flow;
        flow.DirectEquipPart = MAIN::EquipMenu::SB5;
        factory->MakeItem(factory->SOULABI->item, flow);
        charas->MakeInitItem();
        factory->MakeDefaultEquip(charas->charaDatas);
        record->ITEM_INIT = true;
        record->CLEAREVENTs.push_back(CUT::ECUTID::OPENING);
        charas->SetSoulDatas();
        // The start builds the party itself and never empties it first: left, the party would be listed twice,
        // two cards of one member drawn at one place.
        charas->charaDatas.clear();
        gm->StartCoroutine(gm->WaitMain());
        play().RunSeconds(2.5f);
    }

    Ref<ItemStorageManager> Screen() const { return ComponentOf<ItemStorageManager>(mm->ItemStroage); }

    std::string ItemName(int itemId) const { return gm->ConvT_ItemName(itemId); }

    // Entry names are "Item" and the owned item's UID.
    std::string EntryOf(int itemId) const {
        const ITEM::ItemData* d = Stack(*record, itemId);
        return d ? "Item" + std::to_string(d->UID) : std::string("no stack");
    }

    void Shot(const std::string& name) {
        const auto dir = std::filesystem::path(SV_BINARY_DIR) / "scenario-shots";
        std::filesystem::create_directories(dir);
        std::string why;
        EXPECT_TRUE(play().Screenshot((dir / name).string(), why)) << why;
    }

    // A tap on the object itself, where another screen has a part of the same name (the wide view's LOCK).
    void TapOn(const Ref<GameObject>& g) {
        ASSERT_TRUE(g && g->activeInHierarchy());
        game().events().TapObject(*g);
        play().RunFrames(2);
    }

    // Everything the open dialog shows, one text after the other.
    std::string DialogTexts() const {
        std::string all;
        for (const Ref<Text>& t : gm->UiCONFIRM->GetComponentsInChildren<Text>()) all += t->text + "\n";
        return all;
    }

    Ref<EnhanceManager> SlotWidget(int seq) const {
        return ComponentOf<EnhanceManager>(GameObject::Find("EnhanceSlot" + std::to_string(seq)));
    }

    // Each tab's list, built anew in each language: every entry's name on its lines in 14 px letters, nothing cut,
    // no word broken.
    void CheckListedNames(std::initializer_list<const char*> tabs) {
        for (ELANG lang :
             {ELANG::JAPANESE, ELANG::ENGLISH, ELANG::FRENCH, ELANG::CHINES_S, ELANG::CHINES_T, ELANG::KOREAN,
              ELANG::DEUTSCH, ELANG::BRAZILIAN, ELANG::SPAINISH, ELANG::HINDI, ELANG::ITALIAN}) {
            gm->LANG = lang;
            for (const char* tab : tabs) {
                ASSERT_TRUE(play().Tap(tab)) << tab << " in language " << static_cast<int>(lang);
                play().RunFrames(3);
                if (play().IsActive("UiCONFIRM")) Answer("UiCLOSE");
                std::string faults;
                int listed = 0;
                for (Transform* entry : Screen()->ItemContent->transform()->children()) {
                    // The use tab's entries are the battle list's kind; the others the gear kind.
                    int id = 0;
                    Ref<Text> name;
                    if (auto e = entry->gameObject()->GetComponent<ItemButtonManager>()) {
                        id = e->Item.ITEMID;
                        name = e->UiNAME;
                    } else if (auto u = entry->gameObject()->GetComponent<ItemButtonUseManager>()) {
                        id = u->Item_.ITEMID;
                        name = u->UiNAME;
                    }
                    if (!id || !name || name->text.empty()) continue;
                    ++listed;
                    const std::string whole = ItemName(id);
                    bool broken = false;
                    const std::vector<std::string> lines = LinesOf(*name);
                    for (size_t l = 0; l + 1 < lines.size(); ++l)
                        broken = broken || screen_check::BreaksWord(whole, lines[l], lines[l + 1]);
                    // A name cut at its last line ends in an ellipsis (or a full stop) its catalogue name lacks.
                    const bool ellipsis =
                        (name->text.find("\u2026") != std::string::npos && whole.find("\u2026") == std::string::npos) ||
                        (name->text.ends_with('.') && !whole.ends_with('.'));
                    if (name->isTruncated() || name->fontSize < 29 || broken || ellipsis)
                        faults +=
                            "\n  " + whole + " shown as \"" + name->text + "\" at " + std::to_string(name->fontSize);
                }
                EXPECT_GT(listed, 0) << tab << " lists nothing";
                EXPECT_EQ(faults, "") << tab << " in language " << static_cast<int>(lang);
            }
        }
    }

    // A text's lines as laid out.
    static std::vector<std::string> LinesOf(Text& text) {
        std::vector<std::string> out;
        float top = 1;
        for (const TextRun& run : text.layout().runs) {
            if (out.empty() || std::abs(run.top - top) > 0.5f) out.emplace_back();
            top = run.top;
            out.back() += run.text;
        }
        return out;
    }

    // Answers the dialog with the named button and lets it close.
    void Answer(const char* button) {
        ASSERT_TRUE(play().IsActive("UiCONFIRM")) << "no question to answer";
        ASSERT_TRUE(play().Tap(button));
        play().RunSeconds(0.5f);
    }

    Ref<GameManager> gm;
    Ref<MainManager> mm;
    SoulData* record = nullptr;
};

TEST_F(StorageScreens, TheItemScreenListsDescribesUsesAndDiscards) {
    EnterNewGame();
    ASSERT_TRUE(play().Tap("BSTORAGE"));
    play().RunSeconds(1);
    Ref<ItemStorageManager> s = Screen();
    ASSERT_TRUE(s);

    // The consumables tab lists the starting stacks, weakest first, the first one selected and described.
    EXPECT_EQ(s->STORAGETYPE, ItemStorageManager::ESTORAGETYPE::USE);
    for (int id : {6001, 6002, 6101, 6102}) EXPECT_TRUE(GameObject::Find(EntryOf(id))) << id;
    ASSERT_TRUE(s->SELECTITEM);
    EXPECT_EQ(s->NAME->text, ItemName(s->SELECTITEM->ITEMID));
    Shot("storage-use.png");

    // A potion on a wounded member: HP rises, the stack loses one.
    ASSERT_TRUE(play().Tap(EntryOf(6001)));
    play().RunSeconds(0.3f);
    ASSERT_EQ(s->SELECTITEM->ITEMID, 6001);
    EXPECT_FALSE(s->EFFECT->text.empty() && s->DESCRIPTION->text.empty()) << "the potion is described";
    std::shared_ptr<CData> yakumo =
        ComponentOf<CharaManager>(GameObject::Find(CharaManager::kObjectName))->charaDatas[0];
    Ref<McUiManager> card = mm->McUiPrefabs[0]->GetComponent<McUiManager>();
    yakumo->HP = card->HP = 10;
    ASSERT_TRUE(card->UiTOUCH->activeInHierarchy()) << "the party cards offer the potion";
    {
        // The cards' offer reads over the item screen: its prompt clear of the name and HP.
        std::vector<screen_check::Fault> offer;
        for (const screen_check::Fault& f : screen_check::Faults())
            if (f.kind != screen_check::Kind::Covered && (f.object + f.detail).find("UiTOUCH") != std::string::npos)
                offer.push_back(f);
        EXPECT_EQ(screen_check::Lines(offer), "");
    }
    const Vector3 touch = card->UiTOUCH->transform()->position();
    play().TapAt(touch.x, touch.y);
    play().RunSeconds(1);
    EXPECT_GT(yakumo->HP, 10);
    EXPECT_EQ(Amount(*record, 6001), 2);

    // The gear tab, first visited, shows its tutorial page; then its sub-tabs list the gear by kind.
    ASSERT_TRUE(play().Tap("BGEAR"));
    play().RunSeconds(0.5f);
    Answer("UiCLOSE");
    EXPECT_EQ(s->ITEMTYPE, ITEM::EITEMTYPE::WEAPON);
    EXPECT_GE(s->ItemCount, 1) << "the worn main weapon";
    EXPECT_EQ(s->UiGEARSTORAGECAPATEXT->text.substr(s->UiGEARSTORAGECAPATEXT->text.find('/')), "/100");
    Shot("storage-gear.png");
    // The worn weapon's entry and its stats read in full beside the party cards.
    EXPECT_EQ(screen_check::Lines(screen_check::Unexplained(screen_check::Faults(), screen_check::KnownFaults())), "");
    ASSERT_TRUE(play().Tap("BSUB_ARMOR"));
    play().RunSeconds(0.3f);
    EXPECT_EQ(s->ITEMTYPE, ITEM::EITEMTYPE::ARMOR_A);
    ASSERT_TRUE(play().Tap("BSKILL"));
    play().RunSeconds(0.3f);
    Shot("storage-arts.png");
    ASSERT_TRUE(play().Tap("BIMP"));
    play().RunSeconds(0.3f);
    Shot("storage-enhance.png");

    // Back on the consumables, a stack is thrown away whole after the question.
    ASSERT_TRUE(play().Tap("BUSE"));
    play().RunSeconds(0.3f);
    const std::string thrown = EntryOf(6002);
    ASSERT_TRUE(play().Tap(thrown));
    play().RunSeconds(0.3f);
    ASSERT_TRUE(play().Tap("UiDUST"));
    play().RunSeconds(0.3f);
    Answer("UiOK");
    play().RunSeconds(0.3f);
    EXPECT_EQ(Amount(*record, 6002), 0);
    EXPECT_FALSE(GameObject::Find(thrown));

    ASSERT_TRUE(play().Tap("BSTORAGE"));
    play().RunSeconds(1);
    EXPECT_FALSE(mm->ItemStroage);
}

TEST_F(StorageScreens, TheWornGearsMarkReadsInEveryLanguage) {
    EnterNewGame();
    ASSERT_TRUE(play().Tap("BSTORAGE"));
    play().RunSeconds(1);
    ASSERT_TRUE(play().Tap("BGEAR"));
    play().RunSeconds(0.5f);
    Answer("UiCLOSE");
    // Each list built anew in the player's language: the wearer's mark ("E:" and the wearer's translated name)
    // on its own row, a soul driver's sync rate beside it.
    for (ELANG lang : {ELANG::JAPANESE, ELANG::ENGLISH, ELANG::FRENCH, ELANG::CHINES_S, ELANG::CHINES_T, ELANG::KOREAN,
                       ELANG::DEUTSCH, ELANG::BRAZILIAN, ELANG::SPAINISH, ELANG::HINDI, ELANG::ITALIAN}) {
        gm->LANG = lang;
        for (const char* tab : {"BSUB_WEAPON", "BSUB_ARMOR", "BSUB_ACCE"}) {
            ASSERT_TRUE(play().Tap(tab));
            play().RunSeconds(0.3f);
            std::vector<screen_check::Fault> entries;
            for (const screen_check::Fault& f : screen_check::Faults())
                for (const char* part : {"/Category", "/SoulSyncRate"})
                    if (f.object.find("ItemContent/") != std::string::npos && f.object.ends_with(part))
                        entries.push_back(f);
            EXPECT_EQ(screen_check::Lines(entries), "") << tab << " in language " << static_cast<int>(lang);
        }
    }
}

// Every name the lists can show, whole: one of each catalogue item carried (and offered, in the shop), each list
// built anew in every language. A name too long for its row takes a band of two lines under it, broken between
// words (or characters).
TEST_F(StorageScreens, EveryItemsNameReadsWholeInEveryLanguage) {
    EnterNewGame();
    Ref<ItemManager> factory = LongLived::Factory();
    for (const auto& mono : factory->IOBJ->ALLITEMs) factory->MakeItem(mono->item);
    ASSERT_TRUE(play().Tap("BSTORAGE"));
    play().RunSeconds(1);
    CheckListedNames({"BUSE", "BSKILL", "BGEAR", "BSUB_WEAPON", "BSUB_ARMOR", "BSUB_ACCE"});
}

TEST_F(StorageScreens, EveryItemsNameReadsWholeInTheShopAndTheGearBox) {
    EnterNewGame();
    Ref<ItemManager> factory = LongLived::Factory();
    std::vector<int> goods;
    for (const auto& mono : factory->IOBJ->ALLITEMs) {
        factory->MakeItem(mono->item);
        goods.push_back(mono->item.ITEMID);
    }
    mm->ShowBox();
    play().RunSeconds(1);
    ASSERT_TRUE(Screen() && Screen()->BOX_FLG);
    CheckListedNames({"BSELL", "BSUB_WEAPON", "BSUB_ARMOR", "BSUB_ACCE"});  // the carried gear, to put in
    ASSERT_TRUE(play().Tap("BSHOPCLOSE"));
    play().RunSeconds(1);
    mm->ShowShop(goods, true);
    play().RunSeconds(1);
    ASSERT_TRUE(Screen() && Screen()->SHOP_FLG);
    CheckListedNames({"BBUY", "BSELL"});
}

TEST_F(StorageScreens, ALockedStackRefusesTheDiscardUntilUnlocked) {
    EnterNewGame();
    ASSERT_TRUE(play().Tap("BSTORAGE"));
    play().RunSeconds(1);
    const std::string entry = EntryOf(6002);
    const int held = Amount(*record, 6002);
    ASSERT_GT(held, 0);
    ASSERT_TRUE(play().Tap(entry));
    play().RunSeconds(0.3f);
    TapOn(Screen()->LOCK);
    ASSERT_TRUE(Stack(*record, 6002)->LOCK) << "the owned stack is locked";

    // The list entry was built before the lock: the discard still asks the owned record and refuses.
    ASSERT_TRUE(play().Tap("UiDUST"));
    play().RunSeconds(0.3f);
    Ref<ConfirmManager> dialog = gm->UiCONFIRM->GetComponent<ConfirmManager>();
    EXPECT_EQ(dialog->eCONFIRM, ECONFIRM::ALERT_CLOSE);
    Answer("UiCLOSE");
    EXPECT_EQ(Amount(*record, 6002), held);
    EXPECT_TRUE(GameObject::Find(entry));

    // Unlocked again, the same entry is thrown away after the question.
    TapOn(Screen()->LOCK);
    ASSERT_TRUE(play().Tap("UiDUST"));
    play().RunSeconds(0.3f);
    EXPECT_EQ(dialog->eCONFIRM, ECONFIRM::DUST);
    Answer("UiOK");
    EXPECT_EQ(Amount(*record, 6002), 0);
}

TEST_F(StorageScreens, AGearSlotIsFilledAndEmptiedFromTheItemScreen) {
    EnterNewGame();
    Ref<ItemManager> factory = LongLived::Factory();
    factory->MakeItem(*factory->IOBJ->FindItem(6802));  // a power chip: ATK +1
    std::shared_ptr<CData> yakumo =
        ComponentOf<CharaManager>(GameObject::Find(CharaManager::kObjectName))->charaDatas[0];
    ASSERT_TRUE(play().Tap("BSTORAGE"));
    play().RunSeconds(1);
    ASSERT_TRUE(play().Tap("BGEAR"));
    play().RunSeconds(0.5f);
    Answer("UiCLOSE");
    Ref<ItemStorageManager> s = Screen();
    ASSERT_TRUE(s->ENHANCEGEAR);
    const std::int64_t sword = s->ENHANCEGEAR->UID;
    ASSERT_EQ(sword, yakumo->WEAPON_M.UID) << "the worn main weapon comes first";
    ASSERT_TRUE(SlotWidget(1)) << "one slot widget per enhancement slot";
    EXPECT_FALSE(SlotWidget(1)->Enhance_Flg);
    const int atk = yakumo->ATK + yakumo->ATKX;

    // The empty slot opens the chooser with the chip selected; OK asks, and the dialog's OK fills the slot.
    ASSERT_TRUE(play().Tap("EnhanceSlot1"));
    play().RunSeconds(0.3f);
    ASSERT_TRUE(s->EnhanceViewFlg);
    ASSERT_TRUE(s->SELECTITEM);
    EXPECT_EQ(s->SELECTITEM->ITEMID, 6802);
    EXPECT_EQ(s->NAME->text, ItemName(yakumo->WEAPON_M.ITEMID)) << "the gear stays in the details";
    Shot("storage-enhance-chooser.png");
    ASSERT_TRUE(play().Tap("BENHANCE_OK"));
    play().RunSeconds(0.3f);
    Answer("UiOK");
    play().RunSeconds(0.8f);
    EXPECT_FALSE(s->EnhanceViewFlg);
    EXPECT_FALSE(gm->UiCONFIRM->activeSelf());
    const ITEM::ItemData* gear = ITEM::FindByUID(record->itemDatas, sword);
    ASSERT_TRUE(gear);
    ASSERT_FALSE(gear->STATUSUPs.empty());
    EXPECT_EQ(gear->STATUSUPs.back().ENHANCE_SEQ, 1);
    EXPECT_EQ(Amount(*record, 6802), 0) << "the chip is spent";
    EXPECT_EQ(yakumo->ATK + yakumo->ATKX, atk + 1) << "the wearer is rebuilt";
    EXPECT_EQ(s->SELECTUID, sword) << "back on the enhanced weapon";
    ASSERT_TRUE(SlotWidget(1));
    EXPECT_TRUE(SlotWidget(1)->Enhance_Flg);
    Shot("storage-enhanced.png");

    // The filled slot shows its effect and, emptied, gives the chip back.
    ASSERT_TRUE(play().Tap("EnhanceSlot1"));
    play().RunSeconds(0.3f);
    EXPECT_NE(DialogTexts().find(ItemName(6802)), std::string::npos) << "the chip that comes back is named";
    Answer("UiOK");
    play().RunSeconds(0.8f);
    gear = ITEM::FindByUID(record->itemDatas, sword);
    for (const auto& up : gear->STATUSUPs) EXPECT_EQ(up.ENHANCE_SEQ, 0);
    EXPECT_EQ(Amount(*record, 6802), 1) << "the emptied chip is returned";
    EXPECT_EQ(yakumo->ATK + yakumo->ATKX, atk);
    ASSERT_TRUE(SlotWidget(1));
    EXPECT_FALSE(SlotWidget(1)->Enhance_Flg);
}

TEST_F(StorageScreens, AnArtsItemShowsItsRequirementsAndItsDescription) {
    EnterNewGame();
    Ref<ItemManager> factory = LongLived::Factory();
    factory->MakeItem(*factory->IOBJ->FindItem(5001));
    ASSERT_TRUE(play().Tap("BSTORAGE"));
    play().RunSeconds(1);
    ASSERT_TRUE(play().Tap("BSKILL"));
    play().RunSeconds(0.5f);
    if (play().IsActive("UiCONFIRM")) Answer("UiCLOSE");  // the arts tab's first visit explains it
    Ref<ItemStorageManager> s = Screen();
    ASSERT_TRUE(s->SELECTITEM);
    ASSERT_EQ(s->SELECTITEM->ITEMID, 5001);
    const ITEM::Item* arts = factory->IOBJ->FindItem(5001);
    EXPECT_EQ(s->UiSKILL->transform()->childCount(), static_cast<int>(arts->SKILLNECs.size()));
    EXPECT_NE(s->EFFECT->text.find(ItemName(5001)), std::string::npos);
    Shot("storage-arts-item.png");

    // A second tap reads the arts' kind and effect lines.
    const std::string entry = "Item" + std::to_string(s->SELECTITEM->UID);
    ASSERT_TRUE(play().Tap(entry));
    play().RunSeconds(0.3f);
    ASSERT_TRUE(play().IsActive("UiCONFIRM"));
    ASSERT_FALSE(gm->ConvT_ItemDescB(5001).empty());
    EXPECT_NE(DialogTexts().find(gm->ConvT_ItemDescB(5001)), std::string::npos);
    Shot("storage-arts-description.png");
}

TEST_F(StorageScreens, ATownShopSellsForMoneyAndBuysWithIt) {
    EnterNewGame();
    ASSERT_TRUE(RunTownEvent(play(), 5));  // to the second district, where the shop is
    play().RunSeconds(3);
    ASSERT_TRUE(RunTownEvent(play(), kShopEvent));
    play().RunSeconds(1);
    Ref<ItemStorageManager> s = Screen();
    ASSERT_TRUE(s);
    ASSERT_TRUE(s->SHOP_FLG);
    Shot("storage-shop-buy.png");

    // Buying: the first goods are selected as the shop opens; a second tap asks how many.
    const int yen = record->YEN = 1000;
    const int potions = Amount(*record, 6001);
    ASSERT_TRUE(play().Tap("Goods6001"));
    play().RunSeconds(0.3f);
    ASSERT_TRUE(play().IsActive("UiCONFIRM"));
    ASSERT_TRUE(play().Tap("UiBUYSEL_PLS_BUTTON"));
    play().RunFrames(2);
    Ref<ConfirmManager> dialog = gm->UiCONFIRM->GetComponent<ConfirmManager>();
    EXPECT_EQ(dialog->BUYSELAMMOUNT, 2);
    const int price = dialog->BUYSELTOTALYEN;
    Answer("UiOK");
    EXPECT_EQ(Amount(*record, 6001), potions + 2);
    EXPECT_EQ(record->YEN, yen - price);

    // Selling: the sell tab lists the party's stacks at their prices; one sold, the money rises.
    ASSERT_TRUE(play().Tap("BSELL"));
    play().RunSeconds(0.5f);
    EXPECT_FALSE(s->SHOPMODE);
    Shot("storage-shop-sell.png");
    const std::string entry = EntryOf(6101);
    const int before = record->YEN, battlePotions = Amount(*record, 6101);
    ASSERT_TRUE(play().Tap(entry));
    play().RunSeconds(0.2f);
    ASSERT_TRUE(play().Tap(entry));
    play().RunSeconds(0.3f);
    Answer("UiOK");
    EXPECT_EQ(Amount(*record, 6101), battlePotions - 1);
    EXPECT_GT(record->YEN, before);

    ASSERT_TRUE(play().Tap("BSHOPCLOSE"));
    play().RunSeconds(1);
    EXPECT_FALSE(mm->ItemStroage);
}

TEST_F(StorageScreens, TheShopsCountShowsOverItsPlateAndFollowsItsButtons) {
    EnterNewGame();
    ASSERT_TRUE(RunTownEvent(play(), 5));
    play().RunSeconds(3);
    ASSERT_TRUE(RunTownEvent(play(), kShopEvent));
    play().RunSeconds(1);
    record->YEN = 100000;
    ASSERT_TRUE(play().Tap("Goods6001"));
    play().RunSeconds(0.3f);
    Ref<ConfirmManager> dialog = gm->UiCONFIRM->GetComponent<ConfirmManager>();
    ASSERT_EQ(dialog->eCONFIRM, ECONFIRM::SHOP_BUY_COUNT);
    // The count draws after its plate, so it reads on top of it.
    Transform* count = dialog->UiBUYSEL_AMMOUNT->transform();
    Transform* plate = dialog->UiBUYSEL_AMMOUNTBACK->transform();
    ASSERT_EQ(count->parent(), plate->parent());
    EXPECT_GT(count->GetSiblingIndex(), plate->GetSiblingIndex());
    EXPECT_TRUE(dialog->UiBUYSEL_AMMOUNT->gameObject()->activeInHierarchy());
    EXPECT_TRUE(dialog->UiBUYSEL_AMMOUNTBACK->activeInHierarchy());
    const struct {
        const char* button;
        const char* shown;
    } steps[] = {{nullptr, "1"},
                 {"UiBUYSEL_PLS_BUTTON", "2"},
                 {"UiBUYSEL_PLS10_BUTTON", "12"},
                 {"UiBUYSEL_MIN_BUTTON", "11"},
                 {"UiBUYSEL_MIN10_BUTTON", "1"}};
    for (const auto& step : steps) {
        if (step.button) {
            ASSERT_TRUE(play().Tap(step.button)) << step.button;
        }
        play().RunFrames(1);
        EXPECT_EQ(dialog->UiBUYSEL_AMMOUNT->text, step.shown) << (step.button ? step.button : "on opening");
        EXPECT_EQ(dialog->UiBUYSEL_TOTALYEN->text, std::to_string(dialog->BUYSELYEN * std::stoi(step.shown)));
    }
    Shot("storage-shop-count.png");
    Answer("UiCANCEL");
}

TEST_F(StorageScreens, TheGearBoxTakesGearInAndGivesItBack) {
    EnterNewGame();
    Ref<ItemManager> factory = LongLived::Factory();
    factory->MakeItem(factory->IOBJ->Find(1001)->item);  // a spare weapon nobody wears
    std::int64_t uid = 0;
    for (const auto& d : record->itemDatas)
        if (d.ITEMID == 1001 && d.EQUIPID == 0) uid = d.UID;
    ASSERT_NE(uid, 0);
    mm->ShowBox();
    play().RunSeconds(1);
    Ref<ItemStorageManager> s = Screen();
    ASSERT_TRUE(s && s->BOX_FLG);
    EXPECT_EQ(s->ItemCount, 0) << "the box starts empty";

    ASSERT_TRUE(play().Tap("BSELL"));  // the in tab: the carried gear
    play().RunSeconds(0.5f);
    const std::string name = "Item" + std::to_string(uid);
    ASSERT_TRUE(play().Tap(name));
    play().RunSeconds(0.2f);
    ASSERT_TRUE(play().Tap(name));
    play().RunSeconds(0.5f);
    EXPECT_EQ(ITEM::FindByUID(record->itemDatas, uid)->EROLL, ITEM::EROLL::OTH1);
    EXPECT_FALSE(GameObject::Find(name)) << "no longer carried";
    Shot("storage-box-in.png");

    ASSERT_TRUE(play().Tap("BBUY"));  // the out tab: the boxed gear, the only piece, selected as it lists
    play().RunSeconds(0.5f);
    EXPECT_EQ(s->ItemCount, 1);
    Shot("storage-box-out.png");
    ASSERT_TRUE(play().Tap(name));
    play().RunSeconds(0.5f);
    EXPECT_EQ(ITEM::FindByUID(record->itemDatas, uid)->EROLL, ITEM::EROLL::ATCKER);
    EXPECT_EQ(s->ItemCount, 0);
}

}  // namespace
