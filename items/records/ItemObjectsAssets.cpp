/*
 * Builds the item catalogue from JSON, links its entries and checks them. LoadItemObjects drives
 * this: ReadItemObjects makes the entries and ties driver rewards to them, ValidateItemObjects
 * applies the catalogue's rules, and CardKindsUsed gathers the card kinds to compare with a card
 * table if one is given. Faults are collected as a list, so one run can report several, but a
 * fault in reading or linking ends the load before the rules are checked. CheckItemIds stands
 * apart and serves ids named by other data.
 */
#include "items/records/ItemObjectsAssets.h"

#include <cmath>
#include <cstdio>
#include <map>
#include <utility>

#include "engine/io/RequiredKeys.h"
#include "engine/io/SaveFile.h"

namespace ITEM {
namespace {
std::string At(size_t i) { return "ALLITEMs[" + std::to_string(i) + "]"; }

// "item 2006 ソウルドライバー" for messages, from whatever the entry holds.
std::string Label(const OrderedJson& entry) {
    const OrderedJson* item = entry.is_object() && entry.contains("item") ? &entry["item"] : nullptr;
    if (!item || !item->is_object()) return "entry without an item";
    std::string out = "item";
    if (auto id = item->find("ITEMID"); id != item->end() && id->is_number_integer())
        out += " " + std::to_string(id->get<long long>());
    if (auto name = item->find("NAME"); name != item->end() && name->is_string()) out += " " + name->get<std::string>();
    return out;
}

std::string Label(const Item& item) { return "item " + std::to_string(item.ITEMID) + " " + item.NAME; }

// %g drops trailing zeros, so a threshold of 50 prints as 50 and one of 12.5 as 12.5.
std::string Number(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
    return buf;
}

// A reward id set aside in the first pass, with the indexes of its entry and bonus, for linking in
// the second.
struct PendingReward {
    size_t entry;
    size_t bonus;
    long long id;
};
}  // namespace

std::vector<RecordError> ReadItemObjects(const OrderedJson& doc, const std::string& file, ItemObjects& out) {
    if (!doc.is_object() || !doc.contains("ALLITEMs") || !doc["ALLITEMs"].is_array())
        return {{file, "ALLITEMs", "is missing: the catalogue is an object holding the list ALLITEMs"}};
    const OrderedJson& list = doc["ALLITEMs"];

    std::vector<RecordError> errors;
    std::vector<std::shared_ptr<ItemMonoObject>> entries;
    std::vector<PendingReward> rewards;
    for (size_t i = 0; i < list.size(); ++i) {
        // Rewards point at other entries: read them once every entry exists.
        OrderedJson entry = list[i];
        if (entry.is_object() && entry.contains("item") && entry["item"].is_object()) {
            OrderedJson& item = entry["item"];
            if (item.contains("SOULDRIVER") && item["SOULDRIVER"].is_object() &&
                item["SOULDRIVER"].contains("SYNCBONUSs") && item["SOULDRIVER"]["SYNCBONUSs"].is_array()) {
                OrderedJson& bonuses = item["SOULDRIVER"]["SYNCBONUSs"];
                for (size_t k = 0; k < bonuses.size(); ++k) {
                    // A bonus without the key keeps an empty reward, which ValidateItemObjects
                    // reports.
                    if (!bonuses[k].is_object() || !bonuses[k].contains("ABILITY")) continue;
                    const OrderedJson& a = bonuses[k]["ABILITY"];
                    // A null is neither queued nor reported here. It leaves the reward empty, just
                    // as a missing key does.
                    if (a.is_number_integer()) {
                        rewards.push_back({i, k, a.get<long long>()});
                    } else if (!a.is_null()) {
                        errors.push_back({file, At(i) + ".item.SOULDRIVER.SYNCBONUSs[" + std::to_string(k) + "].ABILITY",
                                          "expects an item id (" + Label(list[i]) + ")"});
                    }
                    // Erased from the copy so that ReadRecord meets no reward id; it would need a
                    // catalogue scope, and the catalogue is still being built. This ends the life
                    // of a, so it has to come after the last use of it. The caller's document
                    // keeps the key.
                    bonuses[k].erase("ABILITY");
                }
            }
        }
        auto mono = std::make_shared<ItemMonoObject>();
        if (auto err = ReadRecord(entry, *mono, EnumForm::Name, file)) {
            // The reader knows only the path inside the entry, so the index goes in front:
            // item.BUYC in the fourth entry becomes ALLITEMs[3].item.BUYC.
            err->field = err->field.empty() ? At(i) : At(i) + "." + err->field;
            err->message += " (" + Label(list[i]) + ")";
            errors.push_back(std::move(*err));
        }
        // Nothing is left out, even after an error, so entries[i] stands for list[i] and the
        // indexes in PendingReward stay right.
        entries.push_back(std::move(mono));
    }
    // Checked after the values, so that a wrong value is reported as such rather than as missing.
    static const char* const kRequired[] = {"ALLITEMs[].item", "ALLITEMs[].item.ITEMID", "ALLITEMs[].item.TYPE"};
    if (errors.empty()) errors = RequiredKeys(doc, file, kRequired);
    if (!errors.empty()) return errors;

    // Find needs a catalogue, so a temporary one shares the entries. Only the pointers are copied,
    // and a link set through entries shows in both.
    ItemObjects linked;
    linked.ALLITEMs = entries;
    for (const auto& r : rewards) {
        std::string field = At(r.entry) + ".item.SOULDRIVER.SYNCBONUSs[" + std::to_string(r.bonus) + "].ABILITY";
        const Item& owner = entries[r.entry]->item;
        // An id of 0 means no reward, as null does.
        if (r.id == 0) continue;
        // Range first, then the cast, so an id too large for int is reported instead of wrapping
        // round to some other entry.
        ItemMonoRef target = (r.id > 0 && r.id <= 0x7fffffff) ? linked.Find(static_cast<int>(r.id)) : nullptr;
        if (!target) {
            errors.push_back({file, field,
                              "names item " + std::to_string(r.id) + ", which is not in the item catalogue (" +
                                  Label(owner) + ")"});
        } else if (!target->item.SOULDRIVER.SYNCBONUSs.empty()) {
            // A reward with rewards of its own could lead back round to itself.
            errors.push_back({file, field,
                              "names item " + std::to_string(r.id) + ", which has sync bonuses of its own; a reward "
                              "can't be a soul driver with rewards (" + Label(owner) + ")"});
        } else {
            // The target has no bonuses, so links go one step deep at most. That also keeps the
            // shared pointers free of cycles, which would never be released.
            entries[r.entry]->item.SOULDRIVER.SYNCBONUSs[r.bonus].ABILITY = target;
        }
    }
    if (!errors.empty()) return errors;
    // Only the entries are replaced; SBOBJ and COBJ of the caller's catalogue stay as they were.
    out.ALLITEMs = std::move(entries);
    return {};
}

std::vector<RecordError> ValidateItemObjects(const ItemObjects& catalogue, const std::string& file) {
    std::vector<RecordError> errors;
    // Maps each id to the index of the first entry that has it.
    std::map<int, size_t> firstAt;
    for (size_t i = 0; i < catalogue.ALLITEMs.size(); ++i) {
        const auto& mono = catalogue.ALLITEMs[i];
        if (!mono) {
            errors.push_back({file, At(i), "is empty"});
            // The checks below read through the pointer, so an empty slot gets its one error and
            // is passed over.
            continue;
        }
        const Item& item = mono->item;
        std::string at = At(i) + ".item.";
        if (item.ITEMID < 1000 || item.ITEMID > 9999)
            errors.push_back({file, at + "ITEMID",
                              "is " + std::to_string(item.ITEMID) + "; item ids have four digits, 1000 to 9999 (" +
                                  Label(item) + ")"});
        // emplace leaves an existing id untouched, so later copies are all reported against the
        // first: one id at indexes 4, 7 and 9 gives errors for 7 and 9, both naming ALLITEMs[4].
        auto [it, fresh] = firstAt.emplace(item.ITEMID, i);
        if (!fresh)
            errors.push_back({file, at + "ITEMID",
                              "repeats the id of " + At(it->second) + "; only the first is ever found (" +
                                  Label(item) + ")"});
        if (item.TYPE == EITEMTYPE::SHOP)
            errors.push_back({file, at + "TYPE", "is SHOP, a list mode no item may have (" + Label(item) + ")"});
        if (item.BUYC < 0) errors.push_back({file, at + "BUYC", "is negative (" + Label(item) + ")"});
        if (item.SELC < 0) errors.push_back({file, at + "SELC", "is negative (" + Label(item) + ")"});
        const auto& bonuses = item.SOULDRIVER.SYNCBONUSs;
        for (size_t k = 0; k < bonuses.size(); ++k) {
            std::string b = at + "SOULDRIVER.SYNCBONUSs[" + std::to_string(k) + "].";
            float t = bonuses[k].CON_SYNCRATE;
            // The range test is negated so that NaN, for which both comparisons are false, fails
            // as well. The rounding test catches fractions: 12.5 rounds to 12 and differs.
            if (!(t >= 0.0f && t <= 100.0f) || std::nearbyint(t) != t)
                errors.push_back({file, b + "CON_SYNCRATE",
                                  "is " + Number(t) + "; thresholds are whole percents from 0 to 100 (" +
                                      Label(item) + ")"});
            // Catches a reward that was missing, null or 0 in the file, since ReadItemObjects lets
            // all three through as empty.
            if (!bonuses[k].ABILITY)
                errors.push_back({file, b + "ABILITY", "names no reward item (" + Label(item) + ")"});
            if (bonuses[k].SF < 0) errors.push_back({file, b + "SF", "is negative (" + Label(item) + ")"});
        }
    }
    return errors;
}

std::vector<CardKindUse> CardKindsUsed(const ItemObjects& catalogue, const std::string& file) {
    std::vector<CardKindUse> uses;
    for (size_t i = 0; i < catalogue.ALLITEMs.size(); ++i) {
        if (!catalogue.ALLITEMs[i]) continue;
        const Item& item = catalogue.ALLITEMs[i]->item;
        std::string at = At(i) + ".item.";
        std::string of = " (" + Label(item) + ")";
        for (size_t k = 0; k < item.SPDATAs.size(); ++k)
            uses.push_back({item.SPDATAs[k].ESPID, file, at + "SPDATAs[" + std::to_string(k) + "].ESPID" + of});
        const SoulChain& sc = item.SOULUNION;
        for (size_t k = 0; k < sc.FromSPIDs.size(); ++k)
            uses.push_back({sc.FromSPIDs[k].eSPID, file, at + "SOULUNION.FromSPIDs[" + std::to_string(k) + "].eSPID" + of});
        // ToSPID counts as used only for a UNION item or a recipe with ingredients. On other
        // entries it is left out, so its value there is not checked.
        if (item.TYPE == EITEMTYPE::UNION || !sc.FromSPIDs.empty())
            uses.push_back({sc.ToSPID, file, at + "SOULUNION.ToSPID" + of});
        const SOULABI& abi = item.SOULABILITY;
        for (size_t k = 0; k < abi.CHANGE_BEFOREs.size(); ++k)
            uses.push_back({abi.CHANGE_BEFOREs[k], file, at + "SOULABILITY.CHANGE_BEFOREs[" + std::to_string(k) + "]" + of});
        // CHANGE_AFTER is listed only for the two ability kinds tested here, whereas the
        // CHANGE_BEFOREs above are listed for every kind.
        if (abi.ESOULABITYPE == ESOULABITYPE::CHANGE || abi.ESOULABITYPE == ESOULABITYPE::REPLACE)
            uses.push_back({abi.CHANGE_AFTER, file, at + "SOULABILITY.CHANGE_AFTER" + of});
    }
    return uses;
}

std::vector<RecordError> CheckItemIds(const ItemObjects& catalogue, const std::vector<ItemIdUse>& uses) {
    std::vector<RecordError> errors;
    // Each use is judged on its own, so an id named in two places gives two errors. An id of 0
    // gets no exemption: callers have to leave out places that name no item.
    for (const auto& use : uses)
        if (!catalogue.Find(use.ITEMID))
            errors.push_back({use.file, use.entry,
                              "names item " + std::to_string(use.ITEMID) + ", which is not in the item catalogue"});
    return errors;
}

std::string ItemObjectsPath(const std::filesystem::path& assetsDir) {
    return (assetsDir / kItemObjectsFile).string();
}

std::vector<RecordError> LoadItemObjects(const std::filesystem::path& assetsDir, ItemObjects& out,
                                         const SoulPanelObject* cards) {
    // SaveFile takes a folder and a bare name, so items/ItemObjects.json is split into the folder
    // items and the stem ItemObjects.
    std::filesystem::path rel(kItemObjectsFile);
    SaveFile store((assetsDir / rel.parent_path()).string());
    std::string file = store.PathOf(rel.stem().string());
    OrderedJson doc;
    if (auto read = store.ReadDocument(rel.stem().string(), doc); !read) return {read.error()};

    ItemObjects loaded;
    std::vector<RecordError> errors = ReadItemObjects(doc, file, loaded);
    if (!errors.empty()) return errors;
    errors = ValidateItemObjects(loaded, file);
    // Runs even when the rules above found faults, so both sets of errors come back together.
    if (cards)
        for (auto& e : CheckCardKinds(*cards, CardKindsUsed(loaded, file))) errors.push_back(std::move(e));
    if (!errors.empty()) return errors;
    // Reached only with no errors, so a failed load leaves the caller's entries in place.
    out.ALLITEMs = std::move(loaded.ALLITEMs);
    return {};
}
}  // namespace ITEM
