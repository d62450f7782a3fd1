/*
 * Looks up card records and derives values over the whole list held in SPs. Lookups take the first
 * match in list order, while the sort tools reorder that same vector in place. Two tools run in
 * chains: MAGset fills the totals that MAGSort then orders by, and WiatSet fills MsgWaitDuration,
 * from which SetEnemyWait picks ENEMYEFFECTWAIT. The sprite check and the CSV export only read the
 * records and write text.
 */
#include "cards/records/SoulPanelObject.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/io/TextFile.h"

namespace {
// The short text form of a float in log lines ("0.8", "1.25").
std::string FloatText(float f) {
    // %.7g drops trailing zeros and keeps at most seven significant digits, so 0.8f prints as 0.8
    // although its double value is slightly off.
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(f));
    return buf;
}

// Halves go to the even neighbour, like every other rounding of the game.
float RoundTo2(float f) { return static_cast<float>(std::nearbyint(static_cast<double>(f) * 100.0) / 100.0); }

// Resource paths name a sprite by their last part.
std::string SpriteName(const std::string& path) {
    // A path without a slash is already the bare name and comes back whole.
    auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}
}  // namespace

// The pointer leads into SPs, so sorting or resizing the list makes it point at another record or
// at nothing valid.
const SoulPanel* SoulPanelObject::Find(ESPID kind) const {
    for (const auto& sp : SPs)
        if (sp.SPID == kind) return &sp;
    return nullptr;
}

// There is no fallback to NAME: a language without an entry in NAMEs gives an empty string, just
// like an unknown kind.
std::string SoulPanelObject::DisplayName(ESPID kind, ELANG lang) const {
    const SoulPanel* sp = Find(kind);
    if (!sp) return {};
    if (lang == ELANG::JAPANESE) return sp->NAME;
    for (const auto& n : sp->NAMEs)
        if (n.LANG == lang) return n.NAME;
    return {};
}

// Each FXEXs entry stands for one hit with its own magnitude, and the remaining hits use Mag. With
// TotalHit 3, Mag 2 and one entry of ExORMag 5, TotalMag is 10 * (5 + 2 * 2) = 90.
void SoulPanelObject::MAGset() {
    for (auto& sp : SPs) {
        float overrides = 0;
        for (const auto& ex : sp.FXEXs) overrides += ex.ExORMag;
        int plainHits = sp.TotalHit - static_cast<int>(sp.FXEXs.size());
        sp.TotalMag = 10 * (overrides + sp.Mag * static_cast<float>(plainHits));
        sp.UNIONELEMENT = sp.ELEMNT;
        // Every pass overwrites the last, so the final entry's element stays; without entries the
        // card's own element does.
        for (const auto& ex : sp.FXEXs) sp.UNIONELEMENT = ex.ELEMNT;
    }
    MAGSort();
}

// Strongest first, compared on rounded totals, so 90.2 and 89.9 count as equal. std::sort promises
// no order among equals.
void SoulPanelObject::MAGSort() {
    std::sort(SPs.begin(), SPs.end(), [](const SoulPanel& a, const SoulPanel& b) {
        return std::nearbyint(a.TotalMag) > std::nearbyint(b.TotalMag);
    });
}

void SoulPanelObject::IDSort() {
    std::sort(SPs.begin(), SPs.end(), [](const SoulPanel& a, const SoulPanel& b) { return a.SPID < b.SPID; });
}

void SoulPanelObject::CRUSHSort() {
    std::sort(SPs.begin(), SPs.end(), [](const SoulPanel& a, const SoulPanel& b) { return a.CRUSH < b.CRUSH; });
}

void SoulPanelObject::ELEMENTSort() {
    std::sort(SPs.begin(), SPs.end(), [](const SoulPanel& a, const SoulPanel& b) { return a.ELEMNT < b.ELEMNT; });
}

// An empty clipLength counts as no clip found, so every record with an ACT is then logged and set
// to 0.
void SoulPanelObject::WiatSet(const ClipLength& clipLength, std::ostream& log) {
    for (auto& sp : SPs) {
        if (sp.ACT.empty()) {
            sp.MsgWaitDuration = 0;
            continue;
        }
        std::optional<float> length = clipLength ? clipLength("Animations/animations/" + sp.ACT) : std::nullopt;
        if (length) {
            // A clip of 1.234 seconds rounds to 1.23 and is stored as about 1.03, which
            // SetEnemyWait turns into 1.2.
            sp.MsgWaitDuration = RoundTo2(*length) - 0.2f;
            log << sp.NAME << FloatText(sp.MsgWaitDuration) << "\n";
        } else {
            log << sp.NAME << "is not found!\n";
            sp.MsgWaitDuration = 0;
        }
    }
    // Must follow the loop, since it reads the durations just written.
    SetEnemyWait();
}

// Each band includes its lower bound, except that the first leaves out 0. A duration of 0 or less,
// or of 5 and more, keeps the ENEMYEFFECTWAIT it had.
void SoulPanelObject::SetEnemyWait() {
    for (auto& sp : SPs) {
        float w = sp.MsgWaitDuration;
        if (w > 0 && w < 1)
            sp.ENEMYEFFECTWAIT = 0.6f;
        else if (w >= 1 && w < 2)
            sp.ENEMYEFFECTWAIT = 1.2f;
        else if (w >= 2 && w < 3)
            sp.ENEMYEFFECTWAIT = 1.5f;
        else if (w >= 3 && w < 4)
            sp.ENEMYEFFECTWAIT = 2.5f;
        else if (w >= 4 && w < 5)
            sp.ENEMYEFFECTWAIT = 3.5f;
    }
}

void SoulPanelObject::UNIONFLG_RESET() {
    for (auto& sp : SPs) sp.UNIONFLG = false;
}

void SoulPanelObject::CheckSprite(std::ostream& log) const {
    for (const auto& sp : SPs) {
        log << "--" << sp.NAME << "--------------\n";
        const std::pair<const char*, const std::string*> layers[] = {
            {"SPRITE_BACK", &sp.SPRITE_BACK},       {"SPRITE_CENTER1", &sp.SPRITE_CENTER1},
            {"SPRITE_CENTER2", &sp.SPRITE_CENTER2}, {"SPRITE_CENTER3", &sp.SPRITE_CENTER3},
            {"SPRITE_CENTER4", &sp.SPRITE_CENTER4}, {"SPRITE_CENTER5", &sp.SPRITE_CENTER5},
            {"SPRITE_TOP_L", &sp.SPRITE_TOP_L},     {"SPRITE_TOP_R", &sp.SPRITE_TOP_R},
            {"SPRITE_UND_L", &sp.SPRITE_UND_L},     {"SPRITE_UND_R", &sp.SPRITE_UND_R},
            {"SPRITE_FOOTTER", &sp.SPRITE_FOOTTER},
        };
        for (const auto& [field, sprite] : layers)
            if (!sprite->empty()) log << field << ":" << SpriteName(*sprite) << "\n";
    }
}

std::string SoulPanelObject::CSVText() const {
    std::string text = "ID,NAME\n";
    for (const auto& sp : SPs) {
        text += EnumName(sp.SPID);
        text += ",";
        text += sp.NAME;
        text += "\n";
    }
    return text;
}

std::optional<std::filesystem::path> SoulPanelObject::OutCSV(const std::filesystem::path& base,
                                                             const std::tm& localTime, std::ostream& log) const {
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d%H%M%S", &localTime);
    std::filesystem::path file = base / ".." / (std::string("SOULBIT_") + stamp + ".csv");
    // The stamp is exact to the second, so two exports within one second share a name, and
    // appending keeps the first one's text.
    TextFile out = TextFile::Append(file.string());
    bool written = out.IsOpen() && out.Write(CSVText()) && out.Flush();
    // Close stands left of && so that it runs even after a failed write, and its own failure
    // counts too.
    written = out.Close() && written;
    if (!written) {
        log << "could not write " << out.error() << "\n";
        return std::nullopt;
    }
    return file;
}
