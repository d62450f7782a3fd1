/*
 * Checks save records and reads them from JSON, so that a caller's record is replaced only when
 * the whole document is sound. ReadSoulData decodes a save document with enumerations as numbers;
 * ReadSoulDataTemplate decodes the new-game document with enumerations by name and adds stricter
 * checks. Both decode into a working record, return at once on a decoding error, run Validate, and
 * move the result over only when the error list is empty. Validate passes the fields through a
 * Checker, which gathers errors instead of stopping at the first.
 */
#include "shell/records/SoulDataRecord.h"

#include <cmath>
#include <optional>
#include <set>

#include "battle/records/CharaObject.h"
#include "engine/io/AssetFile.h"
#include "engine/io/RequiredKeys.h"
#include "items/records/ItemObjects.h"

namespace {
// A failed check adds an entry and returns normally, so later checks still run and must cope with
// values already reported as bad. One Checker serves one Validate call, since Take empties it.
class Checker {
public:
    Checker(const std::string& file, const ITEM::ItemObjects* catalogue) : file_(file), catalogue_(catalogue) {}

    void Fail(const std::string& field, const std::string& message) { errors_.push_back({file_, field, message}); }

    // Both bounds are allowed: HOUR 23 passes, and 24 adds "is 24, outside 0 to 23".
    void Range(const std::string& field, long long value, long long lo, long long hi) {
        if (value < lo || value > hi)
            Fail(field,
                 "is " + std::to_string(value) + ", outside " + std::to_string(lo) + " to " + std::to_string(hi));
    }
    void NotNegative(const std::string& field, long long value) {
        if (value < 0) Fail(field, "is " + std::to_string(value) + ", below 0");
    }
    // Written as a negated >= because a comparison with NaN is false: NaN fails here, where value
    // < 0 would let it through. Positive infinity passes the comparison and is stopped by
    // isfinite. Zero is allowed.
    void Strength(const std::string& field, float value) {
        if (!(value >= 0.0f) || !std::isfinite(value))
            Fail(field, "is " + std::to_string(value) + ", not a strength of 0 or more");
    }
    // Gives only the bracketed suffix, for paths that continue inside a record, such as
    // itemDatas[0].SPDATAs[3].LV.
    static std::string Index(size_t i) { return "[" + std::to_string(i) + "]"; }

    // The path in `at`, such as itemDatas[4] or CDats[1].WEAPON_M, starts each field name reported
    // here. The numeric checks run on an empty slot (UID 0) too; only the catalogue lookup at the
    // end skips it.
    void Item(const std::string& at, const ITEM::ItemData& item) {
        NotNegative(at + ".UID", item.UID);
        NotNegative(at + ".AMOUNT", item.AMOUNT);
        NotNegative(at + ".LV", item.LV);
        NotNegative(at + ".EQUIPID", item.EQUIPID);
        NotNegative(at + ".ENHANCEMAX", item.ENHANCEMAX);
        // On gear and drivers EXP is the wearer's party position (0 to 3), or 100 while nobody wears it.
        if (ITEM::IsGear(item.TYPE) || item.TYPE == ITEM::EITEMTYPE::SOULDRIVER) {
            // Gear with EXP 50 fails here, while an item of another type with EXP 50 passes, since
            // the other branch rejects only negatives.
            if (!(item.EXP >= 0 && item.EXP <= 3) && item.EXP != 100)
                Fail(at + ".EXP", "is " + std::to_string(item.EXP) + ", neither a party position 0 to 3 nor 100");
        } else {
            NotNegative(at + ".EXP", item.EXP);
        }
        NotNegative(at + ".SELC", item.SELC);
        NotNegative(at + ".SOULUNION_TOTALSB", item.SOULUNION_TOTALSB);
        NotNegative(at + ".LEARNINGID", item.LEARNINGID);
        NotNegative(at + ".ENHANCECOUNT", item.ENHANCECOUNT);
        for (size_t i = 0; i < item.SOULUNION.FromSPIDs.size(); ++i)
            NotNegative(at + ".SOULUNION.FromSPIDs" + Index(i) + ".Count", item.SOULUNION.FromSPIDs[i].Count);
        Strength(at + ".TOTALMAG", item.TOTALMAG);
        for (size_t i = 0; i < item.SPDATAs.size(); ++i) {
            const std::string sp = at + ".SPDATAs" + Index(i);
            NotNegative(sp + ".COUNT", item.SPDATAs[i].COUNT);
            NotNegative(sp + ".LV", item.SPDATAs[i].LV);
            NotNegative(sp + ".ENHANCE_SEQ", item.SPDATAs[i].ENHANCE_SEQ);
        }
        // A status change may lower a value, so only its slot is bounded.
        for (size_t i = 0; i < item.STATUSUPs.size(); ++i)
            NotNegative(at + ".STATUSUPs" + Index(i) + ".ENHANCE_SEQ", item.STATUSUPs[i].ENHANCE_SEQ);
        const ITEM::SOULABI& abi = item.SOULABILITY;
        NotNegative(at + ".SOULABILITY.SLOT", abi.SLOT);
        NotNegative(at + ".SOULABILITY.SPCOST", abi.SPCOST);
        NotNegative(at + ".SOULABILITY.SEQINDEX", abi.SEQINDEX);
        const ITEM::SoulDriver& driver = item.SOULDRIVER;
        for (size_t i = 0; i < driver.SYNCRATEs.size(); ++i)
            Strength(at + ".SOULDRIVER.SYNCRATEs" + Index(i) + ".RATE", driver.SYNCRATEs[i].RATE);
        for (size_t i = 0; i < driver.SYNCBONUSs.size(); ++i) {
            const std::string b = at + ".SOULDRIVER.SYNCBONUSs" + Index(i);
            Strength(b + ".CON_SYNCRATE", driver.SYNCBONUSs[i].CON_SYNCRATE);
            NotNegative(b + ".SF", driver.SYNCBONUSs[i].SF);
        }
        // Without a catalogue the ids go unchecked, and an empty slot's ITEMID need not name
        // anything.
        if (catalogue_ && item.UID != 0 && !catalogue_->Find(item.ITEMID))
            Fail(at + ".ITEMID", "names item " + std::to_string(item.ITEMID) + ", which is not in the item catalogue");
    }

    // The X bonuses are what gear adds and may be below zero (a heavy weapon slows): only the base values are held.
    void Chara(const std::string& at, const CData& c) {
        Range(at + ".OPT", c.OPT, 1, 2);
        // Place 3 is accepted here for a character outside the party; Validate narrows members to
        // 0 to 2.
        Range(at + ".PARTYSEQ", c.PARTYSEQ, 0, 3);
        // The first entry spells out the pair type so that the braced ones after it can convert to
        // it. Nothing ties this list to CData's fields, so a new value is checked only once it has
        // an entry here.
        for (auto [name, value] : {std::pair<const char*, int>{"LV", c.LV},
                                   {"MAXHP", c.MAXHP},
                                   {"HP", c.HP},
                                   {"MAXSP", c.MAXSP},
                                   {"SP", c.SP},
                                   {"MAXBS", c.MAXBS},
                                   {"BS", c.BS},
                                   {"ABI_SLOT", c.ABI_SLOT},
                                   {"ALT_COOLTIME_MINUTE", c.ALT_COOLTIME_MINUTE},
                                   {"ALT_COUNT", c.ALT_COUNT},
                                   {"STARTHAND", c.STARTHAND},
                                   {"RECIVEHAND", c.RECIVEHAND},
                                   {"MAXHAND", c.MAXHAND},
                                   {"DP", c.DP},
                                   {"ABI_SLOTX", c.ABI_SLOTX},
                                   {"MAXITEM", c.MAXITEM},
                                   {"ATK", c.ATK},
                                   {"DEF", c.DEF},
                                   {"PSY", c.PSY},
                                   {"TEC", c.TEC},
                                   {"SPD", c.SPD},
                                   {"LUK", c.LUK},
                                   {"WIL", c.WIL},
                                   {"LOV", c.LOV},
                                   {"CHA", c.CHA},
                                   {"HCK", c.HCK},
                                   {"DROP_YEN", c.DROP_YEN},
                                   {"DROP_EXP", c.DROP_EXP},
                                   {"DROP_SF", c.DROP_SF}})
            NotNegative(at + "." + name, value);
        // Element strengths scale damage: a negative one would turn a hit into healing.
        for (auto [name, value] : {std::pair<const char*, float>{"ELEMF_ATK", c.ELEMF_ATK},
                                   {"ELEMI_ATK", c.ELEMI_ATK},
                                   {"ELEMV_ATK", c.ELEMV_ATK},
                                   {"ELEMW_ATK", c.ELEMW_ATK},
                                   {"ELEMG_ATK", c.ELEMG_ATK},
                                   {"ELEML_ATK", c.ELEML_ATK},
                                   {"ELEMD_ATK", c.ELEMD_ATK},
                                   {"ELEMH_ATK", c.ELEMH_ATK},
                                   {"ELEMF_DEF", c.ELEMF_DEF},
                                   {"ELEMI_DEF", c.ELEMI_DEF},
                                   {"ELEMV_DEF", c.ELEMV_DEF},
                                   {"ELEMW_DEF", c.ELEMW_DEF},
                                   {"ELEMG_DEF", c.ELEMG_DEF},
                                   {"ELEML_DEF", c.ELEML_DEF},
                                   {"ELEMD_DEF", c.ELEMD_DEF},
                                   {"ELEMH_DEF", c.ELEMH_DEF},
                                   {"ELEMFX_ATK", c.ELEMFX_ATK},
                                   {"ELEMIX_ATK", c.ELEMIX_ATK},
                                   {"ELEMVX_ATK", c.ELEMVX_ATK},
                                   {"ELEMWX_ATK", c.ELEMWX_ATK},
                                   {"ELEMGX_ATK", c.ELEMGX_ATK},
                                   {"ELEMLX_ATK", c.ELEMLX_ATK},
                                   {"ELEMDX_ATK", c.ELEMDX_ATK},
                                   {"ELEMHX_ATK", c.ELEMHX_ATK},
                                   {"ELEMFX_DEF", c.ELEMFX_DEF},
                                   {"ELEMIX_DEF", c.ELEMIX_DEF},
                                   {"ELEMVX_DEF", c.ELEMVX_DEF},
                                   {"ELEMWX_DEF", c.ELEMWX_DEF},
                                   {"ELEMGX_DEF", c.ELEMGX_DEF},
                                   {"ELEMLX_DEF", c.ELEMLX_DEF},
                                   {"ELEMDX_DEF", c.ELEMDX_DEF},
                                   {"ELEMHX_DEF", c.ELEMHX_DEF}})
            Strength(at + "." + name, value);
        // Pointers avoid copying the items into the table. What a character wears passes the same
        // checks as an entry of itemDatas.
        const std::pair<const char*, const ITEM::ItemData*> slots[] = {
            {"WEAPON_M", &c.WEAPON_M}, {"WEAPON_S", &c.WEAPON_S}, {"ARMOR_A", &c.ARMOR_A}, {"ARMOR_B", &c.ARMOR_B},
            {"ACCE_1", &c.ACCE_1},     {"ACCE_2", &c.ACCE_2},     {"ACCE_3", &c.ACCE_3},   {"ACCE_4", &c.ACCE_4},
            {"SOUL_1", &c.SOUL_1},     {"SOUL_2", &c.SOUL_2},     {"UNION_1", &c.UNION_1}, {"UNION_2", &c.UNION_2},
        };
        for (auto [name, item] : slots) Item(at + "." + name, *item);
        for (size_t i = 0; i < c.DECKs.size(); ++i)
            NotNegative(at + ".DECKs[" + std::to_string(i) + "].LV", c.DECKs[i].LV);
    }

    // Leaves the Checker without its errors, so it is called last. The explicit move is needed
    // because a returned member would otherwise be copied.
    std::vector<RecordError> Take() { return std::move(errors_); }

private:
    std::string file_;
    // Borrowed, not owned, so it must outlive the Checker; null turns off the item id check.
    const ITEM::ItemObjects* catalogue_;
    std::vector<RecordError> errors_;
};

// At("CDats", 2) gives "CDats[2]".
std::string At(const char* list, size_t i) { return std::string(list) + "[" + std::to_string(i) + "]"; }
}  // namespace

// Scans in list order, so the earlier record wins if an id repeats. Empty pointers are skipped,
// since the record need not have passed Validate. The result shares ownership, so a change made
// through it shows in CDats.
std::shared_ptr<CData> SoulDataRecord::FindChara(int id) const {
    for (const auto& c : CDats)
        if (c && c->ID == id) return c;
    return nullptr;
}

// Values are reported, not clamped, and an empty list means the record passed. A default-built
// record does not pass: LV starts at 0 and CDats is empty, so both have to be filled first.
std::vector<RecordError> SoulDataRecord::Validate(const std::string& file, const ITEM::ItemObjects* catalogue) const {
    Checker ck(file, catalogue);
    ck.NotNegative("SLOT", SLOT);
    ck.Range("LV", LV, 1, 4);
    ck.NotNegative("SOUL", SOUL);
    ck.NotNegative("MAXSOUL", MAXSOUL);
    ck.NotNegative("SOULLIMIT", SOULLIMIT);
    ck.Range("YEN", YEN, 0, 9'999'999);
    ck.Range("SOULFRAGMENT", SOULFRAGMENT, 0, 99'999);
    // Bounded by its use as a screen-height step, which is why negative values are valid here.
    ck.Range("EXP", EXP, -6, 4);
    ck.Range("TOTALEXP", TOTALEXP, 0, 1);
    ck.NotNegative("NEXTEXP", NEXTEXP);
    ck.Range("HOUR", HOUR, 0, 23);
    ck.Range("MIN", MIN, 0, 59);
    ck.NotNegative("DAY", DAY);
    ck.NotNegative("COUNT", COUNT);
    ck.NotNegative("PLAYTIME", PLAYTIME);
    if (!(FIRSTTOUCHWAIT >= 0.0f) || !std::isfinite(FIRSTTOUCHWAIT)) ck.Fail("FIRSTTOUCHWAIT", "is not a duration");
    ck.NotNegative("DUNGEON_PREV_FLOOR", DUNGEON_PREV_FLOOR);
    ck.NotNegative("CURRENT_DUNGEON_FLOOR", CURRENT_DUNGEON_FLOOR);
    for (size_t i = 0; i < OPEN_DUNGEON_FLOOR_ROOMs.size(); ++i)
        ck.NotNegative(At("OPEN_DUNGEON_FLOOR_ROOMs", i) + ".FLOOR", OPEN_DUNGEON_FLOOR_ROOMs[i].FLOOR);

    for (size_t i = 0; i < itemDatas.size(); ++i) ck.Item(At("itemDatas", i), itemDatas[i]);
    ck.Item("UTSUWA", UTSUWA);
    // A table of pointers lets one loop name the separate members SOULBIT1 to SOULBIT5. The S1FLG
    // to S5FLG flags are not consulted, so the item in a closed slot is checked as well.
    const ITEM::ItemData* bits[] = {&SOULBIT1, &SOULBIT2, &SOULBIT3, &SOULBIT4, &SOULBIT5};
    for (int i = 0; i < 5; ++i) ck.Item("SOULBIT" + std::to_string(i + 1), *bits[i]);

    // Ids of all non-empty records, kept for the presence checks after the loop; partySeqs holds
    // only places taken by party members.
    std::set<int> ids;
    std::set<int> partySeqs;
    int inParty = 0;
    for (size_t i = 0; i < CDats.size(); ++i) {
        const std::string at = At("CDats", i);
        const auto& c = CDats[i];
        // The checks below dereference the pointer, so an empty one is reported and skipped.
        if (!c) {
            ck.Fail(at, "is empty");
            continue;
        }
        // insert returns false in second when the id is already there, so the first holder of an
        // id goes unreported and later ones are named.
        if (!ids.insert(c->ID).second) ck.Fail(at + ".ID", "repeats character " + std::to_string(c->ID));
        ck.Chara(at, *c);
        if (c->PARTYinFLG) {
            ++inParty;
            // Chara has already reported places outside 0 to 3. A member at 3 therefore gets only
            // this error, one at 4 gets both, and one at -1 gets only Chara's. Of two members at
            // place 1 the later is the repeat; characters outside the party may share a place.
            if (c->PARTYSEQ > 2)
                ck.Fail(at + ".PARTYSEQ", "is " + std::to_string(c->PARTYSEQ) + ", beyond the party's three places");
            else if (c->PARTYSEQ >= 0 && !partySeqs.insert(c->PARTYSEQ).second)
                ck.Fail(at + ".PARTYSEQ", "repeats party place " + std::to_string(c->PARTYSEQ));
        }
    }
    // Members at 0, 1, 2 and 2 give a repeat above and this error as well, which states the real
    // cause for the list as a whole.
    if (inParty > 3) ck.Fail("CDats", "puts " + std::to_string(inParty) + " characters in the party; at most 3 fit");
    if (!ids.count(0)) ck.Fail("CDats", "has no vessel record (ID 0)");
    if (!ids.count(8)) ck.Fail("CDats", "has no record with ID 8");
    // MAINCHARAID defaults to 8, so a record that keeps the default but lacks ID 8 gets two
    // errors, one from the check above and one from here.
    if (!ids.count(MAINCHARAID))
        ck.Fail("MAINCHARAID", "names character " + std::to_string(MAINCHARAID) + ", which has no record in CDats");
    return ck.Take();
}

namespace {
// Shared body of both ReadSoulData overloads, so a save is held to the same rules in either
// document form.
template <class Node>
std::vector<RecordError> ReadSoulDataFrom(const Node& doc, SoulDataRecord& live, const std::string& file,
                                          const ITEM::ItemObjects* catalogue) {
    SoulDataRecord read = live;
    std::optional<ITEM::ItemCatalogueScope> scope;  // item ids in the file resolve against the catalogue
    // The scope is built from a reference, so it exists only when there is a catalogue. Declared
    // at function level, it lasts through decoding and Validate.
    if (catalogue) scope.emplace(*catalogue);
    // `read` is already the copy a failed read leaves behind, so it is decoded into directly.
    BasicRecordReader<Node> reader(doc, EnumForm::Number, file);
    reader.Decode(doc, read);
    // A decoding error is returned alone: Validate would judge a half-read record and add errors
    // that merely follow from the first.
    if (reader.error()) return {*reader.error()};
    auto errors = read.Validate(file, catalogue);
    if (errors.empty()) live = std::move(read);
    return errors;
}
}  // namespace

std::vector<RecordError> ReadSoulData(const OrderedJson& doc, SoulDataRecord& live, const std::string& file,
                                      const ITEM::ItemObjects* catalogue) {
    return ReadSoulDataFrom(doc, live, file, catalogue);
}

// The shared template is local to this file, so each document type that callers pass needs an
// overload like this one.
std::vector<RecordError> ReadSoulData(const FlatJson::Value& doc, SoulDataRecord& live, const std::string& file,
                                      const ITEM::ItemObjects* catalogue) {
    return ReadSoulDataFrom(doc, live, file, catalogue);
}

// Starts from a fresh record, so none of the old content of `out` can slip into a new game. The
// checks run in stages: decoding, then values and character rows together, then required keys,
// then UIDs. Each later stage runs only when the earlier ones found nothing.
std::vector<RecordError> ReadSoulDataTemplate(const OrderedJson& doc, const std::string& file,
                                              const ITEM::ItemObjects& items, const CharaObject& charas,
                                              SoulDataRecord& out) {
    // Presence is tested on the document, because the decoded record no longer shows whether a
    // value was written or left at its default.
    static const char* const kRequired[] = {"CDats", "CDats[].ID", "itemDatas", "itemDatas[].UID",
                                            "itemDatas[].ITEMID"};
    SoulDataRecord read;
    {
        // The block ends the scope right after decoding; Validate gets the catalogue as an
        // argument instead.
        ITEM::ItemCatalogueScope scope(items);
        if (auto err = ReadRecord(doc, read, EnumForm::Name, file)) return {*err};
    }
    auto errors = read.Validate(file, &items);
    // Empty entries are passed over, as Validate has already reported them.
    for (size_t i = 0; i < read.CDats.size(); ++i)
        if (read.CDats[i] && !charas.Find(read.CDats[i]->ID))
            errors.push_back({file, At("CDats", i) + ".ID",
                              "names character " + std::to_string(read.CDats[i]->ID) +
                                  ", which has no row in the character template asset"});
    // Checked last, so that a wrong value is reported as such rather than as missing.
    if (errors.empty()) errors = RequiredKeys(doc, file, kRequired);
    // UID 0 marks an empty slot, so a template item without its own UID would not be there in play.
    // Checked after the keys, so that a UID left out is reported as missing.
    std::set<int> uids;
    // The errors.empty() condition skips the loop after any earlier error and ends it at the first
    // bad UID: for UIDs 5, 7, 5, 7 only itemDatas[2] is reported. Worn items and soul bits are not
    // compared.
    for (size_t i = 0; errors.empty() && i < read.itemDatas.size(); ++i) {
        const int uid = read.itemDatas[i].UID;
        if (uid == 0)
            errors.push_back({file, At("itemDatas", i) + ".UID", "is 0, which marks an empty slot"});
        else if (!uids.insert(uid).second)
            errors.push_back({file, At("itemDatas", i) + ".UID", "repeats UID " + std::to_string(uid)});
    }
    // The only write to `out`, so a failure at any stage leaves it as it was.
    if (errors.empty()) out = std::move(read);
    return errors;
}

// The path also serves as the file name in the errors.
std::vector<RecordError> LoadSoulDataTemplate(const std::string& path, const ITEM::ItemObjects& items,
                                              const CharaObject& charas, SoulDataRecord& out) {
    OrderedJson doc;
    // A failed read ends here with its single error, before any decoding.
    if (auto read = ReadAssetFile(path, doc); !read) return {read.error()};
    return ReadSoulDataTemplate(doc, path, items, charas, out);
}
