/*
 * Fills an enemy row from the player's record and, on a tap, writes that enemy's whole page into
 * the shared dialog. Set keeps the enemy's number, defeat count and four drop grades; Touch uses
 * the number to find the enemy in the sheet and combines its data with the stored count and
 * grades. The page's widgets belong to the dialog and are reused, so lists are emptied before they
 * are filled again. The dialog opens only after its page is complete.
 */
#include "dialogs/LibraryConManager.h"

#include <algorithm>

#include "battle/CharaManager.h"
#include "battle/records/Enemy.h"
#include "battle/records/EnemyObject.h"
#include "dialogs/ConfirmManager.h"
#include "dialogs/EnemyLibraryManager.h"
#include "dialogs/ReferenceRowKit.h"
#include "engine/io/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "items/records/ItemMonoObject.h"
#include "menu/StatusLabelManager.h"
#include "menu/rules/StatusRows.h"
#include "shell/GameManager.h"
#include "shell/LongLivedObjects.h"

using LongLived::Shell;

namespace {
std::string Number(int v) { return std::to_string(v); }
}  // namespace

// The pointer is borrowed: the party hub or the shell keeps the sheet alive, so callers should use
// it at once and not store it.
const EnemyObject* LibrarySheet() {
    Ref<GameObject> hub = GameObject::Find(CharaManager::kObjectName);
    if (Ref<CharaManager> cm = ComponentOf<CharaManager>(hub)) {
        // The loaded sheet is kept on the hub, so later calls find it there. If loading fails the
        // field stays empty, the shell's copy is tried, and the next call tries to load again.
        if (!cm->EnemyOBJ) cm->EnemyOBJ = Resources::Load<EnemyObject>("ScriptableObjects/Enemy");
        if (cm->EnemyOBJ) return cm->EnemyOBJ.get();
    }
    Ref<GameManager> gm = Shell();
    return gm && gm->EOBJ ? gm->EOBJ.get() : nullptr;
}

// For an enemy not yet found only FIND and COUNT change; the number, name and drop boxes keep what
// they had, which for a new row is the template's state.
void LibraryConManager::Set(const LibraryRows::Entry& entry, const std::string& name, bool find) {
    FIND = find;
    COUNT = entry.COUNT;
    if (!find) return;
    SEQ = entry.SEQ;
    if (UiNAME) UiNAME->text = LibraryRows::RowName(entry.SEQ, name);
    // The boxes, the grade names and the entry's has and obtained arrays share one order: N, R,
    // SR, UR. Index 2 therefore means SR in each of them, and a change of order must be made in
    // all.
    const Ref<Text>* boxes[] = {&UiN, &UiR, &UiSR, &UiUR};
    std::string* names[] = {&N_NAME, &R_NAME, &SR_NAME, &UR_NAME};
    for (int g = 0; g < 4; ++g) {
        SetDrop(entry.has[g], entry.obtained[g], *boxes[g]);
        *names[g] = LibraryRows::GradeName(entry.has[g], entry.obtained[g]);
    }
}

// eflg says that the enemy has a drop of this grade, cflg that the player has obtained it.
// LibraryRows::DropBox turns the pair into text and opacity; a box without a CanvasGroup still
// gets its text.
void LibraryConManager::SetDrop(bool eflg, bool cflg, const Ref<Text>& box) {
    if (!box) return;
    const LibraryRows::Box look = LibraryRows::DropBox(eflg, cflg);
    box->text = look.text;
    if (Ref<CanvasGroup> group = box->GetComponent<CanvasGroup>()) group->alpha = look.alpha;
}

// Only adds labels below those already in the panel, so the caller has to clear the panel first.
void LibraryConManager::SetStatus(const std::vector<IBUTTON::StatusData>& rows, const Ref<GameObject>& panel) {
    if (!panel) return;
    for (const IBUTTON::StatusData& row : rows) {
        Ref<GameObject> label = Instantiate(UiStatusLabelPrefab, panel->transform());
        if (Ref<StatusLabelManager> manager = ComponentOf<StatusLabelManager>(label)) manager->SetData(row);
    }
}

void LibraryConManager::Touch() {
    Ref<GameManager> gm = Shell();
    Ref<ConfirmManager> d = gm ? ComponentOf<ConfirmManager>(gm->UiCONFIRM) : Ref<ConfirmManager>{};
    const EnemyObject* sheet = LibrarySheet();
    // Points into the sheet's own list, so nothing is copied. The first entry with the row's
    // number wins if a number occurs twice.
    const Enemy* enemy = nullptr;
    if (sheet)
        for (const Enemy& e : sheet->ENEMYs)
            if (e.SEQ == SEQ) {
                enemy = &e;
                break;
            }
    // Checked before any widget is written, so a failed lookup leaves the dialog as it was. A
    // dialog also implies a game manager, which is why gm is used unchecked from here on.
    if (!d || !enemy) {
        Debug::LogError("LibraryConManager.Touch: no dialog or no enemy " + Number(SEQ) + " in the enemy sheet");
        return;
    }
    auto word = [&gm](std::string_view w) { return gm->ConvT_WORD(w); };
    if (d->UiLIBRARYIMAGE) {
        std::shared_ptr<Sprite> still = Sprite::Load(enemy->SPRITE);
        // A sprite that loads without a texture counts as missing as well. The placeholder carries
        // the enemy's NAME from the sheet, not the converted name shown below.
        if (!still || !still->texture) still = Sprite::Placeholder(enemy->NAME, {320, 320});
        d->UiLIBRARYIMAGE->sprite = still;
    }
    const std::string name = gm->ConvT_EnemyName(enemy);
    if (d->UiLIBRARYNAME) d->UiLIBRARYNAME->text = name;
    // The defeat count comes from the row, as Set stored it; the other numbers on the page come
    // from the enemy sheet.
    if (d->UiCOUNTDATA) d->UiCOUNTDATA->text = Number(COUNT);
    if (d->UiDROPYENDATA) d->UiDROPYENDATA->text = Number(enemy->DROP_YEN);
    if (d->UiDROPSFDATA) d->UiDROPSFDATA->text = Number(enemy->DROP_SF);
    if (d->UiLIBRARY_HP) d->UiLIBRARY_HP->text = word("HP") + ":" + Number(enemy->MAXHP);
    if (d->UiLIBRARY_ACT) d->UiLIBRARY_ACT->text = word("こうどうかいすう:") + Number(enemy->RECIVEHAND);

    using IBUTTON::ELABELTYPE;
    // Without this the five rows of the enemy viewed before would stay above the new ones. The
    // element panel below is cleared for the same reason.
    ClearChildren(d->UiSTATUS_B);
    SetStatus({{word("ATK"), Number(enemy->ATK), "", ELABELTYPE::NORMAL},
               {word("DEF"), Number(enemy->DEF), "", ELABELTYPE::NORMAL},
               {word("PSY"), Number(enemy->PSY), "", ELABELTYPE::NORMAL},
               {word("TEC"), Number(enemy->TEC), "", ELABELTYPE::NORMAL},
               {word("SPD"), Number(enemy->SPD), "", ELABELTYPE::NORMAL}},
              d->UiSTATUS_B);
    ClearChildren(d->UiELEMENT);
    // The words are passed to the converter exactly as written. The one for wind has a space
    // inside, and GetElementString uses the same spelling, so keep the two alike.
    SetStatus({{word("ほのお"), LibraryRows::ElementText(enemy->ELEMF_ATK), "", ELABELTYPE::NORMAL},
               {word("こおり"), LibraryRows::ElementText(enemy->ELEMI_ATK), "", ELABELTYPE::NORMAL},
               {word("でんき"), LibraryRows::ElementText(enemy->ELEMV_ATK), "", ELABELTYPE::NORMAL},
               {word("か ぜ"), LibraryRows::ElementText(enemy->ELEMW_ATK), "", ELABELTYPE::NORMAL},
               {word("だいち"), LibraryRows::ElementText(enemy->ELEMG_ATK), "", ELABELTYPE::NORMAL}},
              d->UiELEMENT);
    if (Ref<EnemyLibraryManager> panel = ComponentOf<EnemyLibraryManager>(d->UiLIBRARY_ENEMYINFO))
        panel->SetData(enemy->WEAKCRUSHs, enemy->WEAKELEMENTs);

    // The two references point at this row's grade strings and at the enemy's item fields, so the
    // table is only good inside this call.
    struct Drop {
        Ref<Text> ConfirmManager::*text;
        const std::string& grade;
        const ITEM::ItemMonoRef& item;
    };
    // Each line joins the dialog's text, the grade name Set stored and the sheet's item for one
    // grade. If SR_NAME is empty and DROP_ITEM_SR is set, UiDROP_SR shows that item's name; with
    // no item either, the text is blank.
    const Drop drops[] = {{&ConfirmManager::UiDROP_N, N_NAME, enemy->DROP_ITEM_N},
                          {&ConfirmManager::UiDROP_R, R_NAME, enemy->DROP_ITEM_R},
                          {&ConfirmManager::UiDROP_SR, SR_NAME, enemy->DROP_ITEM_SR},
                          {&ConfirmManager::UiDROP_UR, UR_NAME, enemy->DROP_ITEM_UR}};
    for (const Drop& drop : drops) {
        const Ref<Text>& text = (*d).*drop.text;
        if (!text) continue;
        // A name marker only while the drop is missing or unknown; once obtained, the item's own name.
        text->text = !drop.grade.empty() ? word(drop.grade)
                     : drop.item         ? gm->ConvT_ItemName(drop.item->item.ITEMID)
                                         : std::string();
    }
    gm->PlaySE(ESE::SELECT, 1, true);
    // The dialog object is switched on before Open, so Open works on an active object.
    gm->UiCONFIRM->SetActive(true);
    ConfirmManager::Context c;
    c.missionwindowflg_library = true;
    d->Open(ECONFIRM::LIBRARY, c);
}

// For strikes NO has a caption of its own, サイキック, while the element version below gives む for its
// NO. The two enums are separate, so their captions can't be shared.
std::string LibraryConManager::GetCrushString(CharaData::ECRUSH kind) const {
    using K = CharaData::ECRUSH;
    const char* text = kind == K::NO       ? "サイキック"
                       : kind == K::SLASH  ? "ざんげき"
                       : kind == K::THRUST ? "しとつ"
                       : kind == K::STRIKE ? "だげき"
                       : kind == K::SHOT   ? "しゃげき"
                                           : "";
    return LongLived::Word(text);
}

// Also covers HEAL, which has neither a row on the library page nor an icon in the weakness panel.
std::string LibraryConManager::GetElementString(CharaData::EELEMNT kind) const {
    using K = CharaData::EELEMNT;
    const char* text = kind == K::NO       ? "む"
                       : kind == K::FLAME  ? "ほのお"
                       : kind == K::ICE    ? "こおり"
                       : kind == K::VOLT   ? "でんき"
                       : kind == K::WIND   ? "か ぜ"
                       : kind == K::GROUND ? "だいち"
                       : kind == K::HEAL   ? "いやし"
                                           : "";
    return LongLived::Word(text);
}

std::string LibraryConManager::GetWeakString(CharaData::EWEAK weak) { return StatusRows::WeakMarks(weak); }

void RegisterLibraryConTemplate() {
    Templates::Register(LibraryConManager::kTemplate, [] {
        ObjectBuilder row = ReferenceRowKit::Plate(LibraryConManager::kTemplate, 90);
        Ref<LibraryConManager> self = row.Add<LibraryConManager>();
        self->UiNAME = ReferenceRowKit::Line(row, "UiNAME", {-150, 0, 0}, {560, 80}, 32);
        // Long names shrink from 32 down to 20 to stay inside the 560 wide line, which ends at
        // 130, before the first drop box begins at 150.
        self->UiNAME->resizeTextForBestFit = true;
        self->UiNAME->resizeTextMinSize = 20;
        self->UiNAME->resizeTextMaxSize = 32;
        // Ties each box's object name to the member that holds it. The order must match grades
        // below, since both are read with the same index.
        const std::pair<const char*, Ref<Text> LibraryConManager::*> boxes[] = {{"UiN", &LibraryConManager::UiN},
                                                                                {"UiR", &LibraryConManager::UiR},
                                                                                {"UiSR", &LibraryConManager::UiSR},
                                                                                {"UiUR", &LibraryConManager::UiUR}};
        const char* grades[] = {"N", "R", "SR", "UR"};
        // The four boxes sit at 185, 260, 335 and 410. Each is 70 wide, so the last ends at 445,
        // just inside the plate's edge at 450.
        float x = 185;
        for (int g = 0; g < 4; ++g) {
            ReferenceRowKit::Line(row, std::string(boxes[g].first) + "_GRADE", {x, 22, 0}, {70, 30}, 20,
                                  TextAnchor::MiddleCenter)
                ->text = grades[g];
            Ref<Text> box =
                ReferenceRowKit::Line(row, boxes[g].first, {x, -14, 0}, {70, 44}, 34, TextAnchor::MiddleCenter);
            // SetDrop fades the box through this group; without it the text would change but the
            // opacity would not.
            box->gameObject()->AddComponent<CanvasGroup>();
            (*self).*boxes[g].second = box;
            x += 75;
        }
        ReferenceRowKit::OnTap(row, [self] {
            if (self) self->Touch();
        });
        return row.object();
    });
}
