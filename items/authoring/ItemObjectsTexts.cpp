/*
 * Builds the Japanese texts of the item catalogue from enum values, ability records and card data.
 * Small switches turn one value into one word, and GetAbilityString and SetUnionDescription join
 * such words into whole sentences. An empty string stands for a value without a word, which the
 * last-hit lookups take as the signal to use the card's own value. Card names come from the table
 * cards_, so it has to be filled before ability and art texts are built.
 */
#include "items/authoring/ItemObjectsTexts.h"

#include <cmath>
#include <initializer_list>

#include "cards/records/SoulPanelObject.h"
#include "engine/io/EnumTraits.h"

using ECRUSH = CharaData::ECRUSH;
using EELEMNT = CharaData::EELEMNT;
using ITEM::ESOULABITYPE;
using ITEM::VALUTYPE;

namespace {
std::string N(long long v) { return std::to_string(v); }

// Length in 16-bit text units, as the line-length rule counts it.
size_t Utf16Length(const std::string& s) {
    size_t n = 0;
    for (size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        // The lead byte gives the length of the UTF-8 sequence, and only four-byte characters take
        // two units, as a surrogate pair. "ATKを" has 6 bytes and gives 4 units. The input has to
        // be valid UTF-8: a stray continuation byte would be taken for the start of a two-byte
        // character.
        const size_t bytes = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        n += bytes == 4 ? 2 : 1;
        i += bytes;
    }
    return n;
}

// The element an attack-element value raises, as the catalogue's texts name it.
std::string ElementWord(VALUTYPE v) {
    switch (v) {
        case VALUTYPE::ELEMF_ATK:
            return "ほのお";
        case VALUTYPE::ELEMI_ATK:
            return "こおり";
        case VALUTYPE::ELEMV_ATK:
            return "でんき";
        case VALUTYPE::ELEMW_ATK:
            return "かぜ";
        case VALUTYPE::ELEMG_ATK:
            return "だいち";
        case VALUTYPE::ELEML_ATK:
            return "ひかり";
        case VALUTYPE::ELEMD_ATK:
            return "やみ";
        case VALUTYPE::ELEMH_ATK:
            return "いやし";
        default:
            return "";
    }
}

// Picks the effect of the final hit, the one whose ExHitNumber equals TotalHit. If several match,
// the last in the list wins; if none does, the result is null and the callers use the card's own
// values. The pointer aims into sb.FXEXs, so it holds only while that list is unchanged.
const FXEX* LastHitFx(const SoulPanel& sb) {
    const FXEX* last = nullptr;
    for (const FXEX& fx : sb.FXEXs)
        if (fx.ExHitNumber == sb.TotalHit) last = &fx;
    return last;
}

bool Among(ESPID card, std::initializer_list<ESPID> kinds) {
    for (ESPID k : kinds)
        if (k == card) return true;
    return false;
}

// What a damage-and-weakening art adds after its hit, by card: the bad state it gives (N, the card it deals,
// for T turns) or the stat it lowers. The tails with T are left out below one turn.
std::string DebuffTail(ESPID card, const std::string& n, int t) {
    using E = ESPID;
    // The card groups below are tested before the fixed table, and a match returns even when t is
    // under 1, so such a card gets an empty tail and does not go on to kFixed. With n as "X" and t
    // as 3, VENOM gives "[X3]をふよ".
    const bool turns = t >= 1;
    // The groups differ in the chance they state: まれに (rarely) here, no qualifier in the next
    // group, たまに (now and then) for VMRISER.
    if (Among(card, {E::THUNDERSMASH, E::FROSTSMASH, E::BEESTHINGER, E::THUNDERSHOOT, E::VMWAVE, E::FRZSHOOT,
                     E::VMSHOOT, E::STEAMBURST, E::BURNINGSHOT}))
        return turns ? "[" + n + N(t) + "]をまれにふよ" : "";
    if (Among(card, {E::VENOM, E::FIRE, E::FROZEN, E::SHOCK, E::PPOISON, E::SOULWORM}))
        return turns ? "[" + n + N(t) + "]をふよ" : "";
    if (card == E::VMRISER) return turns ? "[" + n + N(t) + "]をたまにふよ" : "";
    if (Among(card,
              {E::ASHIBARAI, E::SWING, E::HARDSWING, E::BSWING, E::STANEDGE, E::STANSWEEP, E::STANSMASH, E::STANSHOT}))
        return turns ? "\nかくりつでこうどうを" + N(t) + "つキャンセル" : "";
    struct Fixed {
        std::vector<ESPID> cards;
        const char* tail;
    };
    // These endings name no turns, so they appear whatever t is. If a card were listed twice, the
    // first ending would win.
    static const Fixed kFixed[] = {
        {{E::SUBMISSION}, "ATKをすこしダウン"},
        {{E::OROCHIHOLD}, "ATKをダウン"},
        {{E::DRAGONBREAKER}, "ATKをおおきくダウン"},
        {{E::HONEKUDAKI}, "DEFをダウン"},
        {{E::TERPSICHORE}, "SPDをダウン"},
        {{E::RGBLOW, E::EARTHKICK}, "ヘイトをたかめる"},
        {{E::BASH}, "DEFをすこしをダウン"},
        {{E::PANICWAVE}, "DEFとPSYをダウン"},
        {{E::MADSWAMP}, "TECとSPDをダウン"},
        {{E::HEADWIND}, "SPDをおおきくダウン"},
        {{E::FBALL, E::FSTARW, E::PRAZMARZ}, "PSYをダウン"},
        {{E::RAGNAROK}, "\nすべてのステータスをおおきくダウン"},
    };
    for (const Fixed& f : kFixed)
        for (ESPID k : f.cards)
            if (k == card) return f.tail;
    return "";
}
}  // namespace

// PSY only adds サイキック behind the kind of blow, while NO reads サイキック with any status. SLASH gives
// "ざんげきサイキック" with PSY and "ざんげき" otherwise.
std::string ItemObjectsTexts::GetCrushString(ECRUSH eCRUSH, ESPSTATUS eSPSTATUS) {
    const bool psy = eSPSTATUS == ESPSTATUS::PSY;
    switch (eCRUSH) {
        case ECRUSH::NO:
            return "サイキック";
        case ECRUSH::SLASH:
            return psy ? "ざんげきサイキック" : "ざんげき";
        case ECRUSH::THRUST:
            return psy ? "しとつサイキック" : "しとつ";
        case ECRUSH::STRIKE:
            return psy ? "だげきサイキック" : "だげき";
        case ECRUSH::SHOT:
            return psy ? "しゃげきサイキック" : "しゃげき";
        default:
            return "";
    }
}

std::string ItemObjectsTexts::GetElementString(EELEMNT eELEMNT) {
    // Indexed by the number behind EELEMNT, so the order has to follow that enum and the bound of
    // 10 the number of words. SetUnionDescription compares with "む" to recognise an art without an
    // element, so that word has to be changed in both places.
    static const char* const kWords[] = {"む",     "ほのお", "こおり", "でんき",   "かぜ",
                                         "だいち", "ひかり", "やみ",   "せいしん", "いやし"};
    const auto i = static_cast<int>(eELEMNT);
    return i >= 0 && i < 10 ? kWords[i] : "";
}

std::string ItemObjectsTexts::GetSBtype(ESPTYPE sbtype) {
    switch (sbtype) {
        case ESPTYPE::QUICK:
            return "クイック";
        case ESPTYPE::HEAVY:
            return "ヘヴィ";
        case ESPTYPE::DIRTY:
            return "ダーティ";
        default:
            return "";
    }
}

std::string ItemObjectsTexts::GetWeakString(CharaData::EWEAK eWEAK) {
    using W = CharaData::EWEAK;
    // Grades are not told apart: three resistances share one word and three weaknesses another.
    // The words start with a particle, so they fit straight behind an element, as in "ほのおによわい".
    switch (eWEAK) {
        case W::REGIST:
        case W::MID_REGIST:
        case W::HIGH_REGIST:
            return "につよい";
        case W::INVAILD:
            return "をむこう";
        case W::WEAK:
        case W::MID_WEAK:
        case W::HIGH_WEAK:
            return "によわい";
        default:
            return "";
    }
}

std::string ItemObjectsTexts::GetValutypeString(VALUTYPE vALUTYPE) {
    switch (vALUTYPE) {
        case VALUTYPE::ELEMF_ATK:
        case VALUTYPE::ELEMI_ATK:
        case VALUTYPE::ELEMV_ATK:
        case VALUTYPE::ELEMW_ATK:
        case VALUTYPE::ELEMG_ATK:
            return ElementWord(vALUTYPE);
        case VALUTYPE::BATTLESTORAGE:
            return "ITEM";
        default:
            // Values without a word here show the enum's own name, where GetStatusUpString returns
            // an empty string for those it does not list.
            return std::string(EnumName(vALUTYPE));
    }
}

std::string ItemObjectsTexts::GetStatusUpString(VALUTYPE vALUTYPE) {
    switch (vALUTYPE) {
        case VALUTYPE::HPMAX:
            return "HP";
        case VALUTYPE::SPMAX:
            return "SP";
        case VALUTYPE::ATK:
        case VALUTYPE::DEF:
        case VALUTYPE::PSY:
        case VALUTYPE::TEC:
        case VALUTYPE::SPD:
        case VALUTYPE::HATE:
            return std::string(EnumName(vALUTYPE));
        case VALUTYPE::ELEMF_ATK:
        case VALUTYPE::ELEMI_ATK:
        case VALUTYPE::ELEMV_ATK:
        case VALUTYPE::ELEMW_ATK:
        case VALUTYPE::ELEMG_ATK:
        case VALUTYPE::ELEML_ATK:
        case VALUTYPE::ELEMD_ATK:
        case VALUTYPE::ELEMH_ATK:
            return ElementWord(vALUTYPE);
        case VALUTYPE::BATTLESTORAGE:
            return "ITEM";
        case VALUTYPE::ABISLOTMAX:
            return "スロット";
        case VALUTYPE::ARTSMASTER:
            return "アーツマスター";
        case VALUTYPE::ANTI_ALT:
            return "ソウルエラー";
        default:
            return "";
    }
}

// The final hit decides the word. The card's CRUSH serves when no effect belongs to that hit or
// the effect's value has no word. NO does have one, so an effect set to NO still overrides the
// card.
std::string ItemObjectsTexts::GetLastHitCrushString(const SoulPanel& sb) {
    if (const FXEX* fx = LastHitFx(sb)) {
        std::string word = GetCrushString(fx->CRUSH, fx->ESPSTATUS);
        if (!word.empty()) return word;
    }
    return GetCrushString(sb.CRUSH, sb.ESPSTATUS);
}

std::string ItemObjectsTexts::GetLastHitElementString(const SoulPanel& sb) {
    if (const FXEX* fx = LastHitFx(sb)) {
        std::string word = GetElementString(fx->ELEMNT);
        if (!word.empty()) return word;
    }
    return GetElementString(sb.ELEMNT);
}

// A kind missing from the table gives an empty name and no error, so a text built with it shows
// empty brackets.
std::string ItemObjectsTexts::CardName(ESPID kind) const {
    const SoulPanel* card = cards_.Find(kind);
    return card ? card->NAME : std::string();
}

// With `one` set, only the first bit's type and name are returned, without its count. Otherwise
// all are joined by "/", and a count is shown only above 1: a QUICK X with COUNT 2 and a HEAVY Y
// with COUNT 1 give "クイックX*2/ヘヴィY".
std::string ItemObjectsTexts::GetSBstring(const std::vector<ITEM::SPItemData>& sb, bool one) const {
    if (one) return sb.empty() ? std::string() : GetSBtype(sb.front().ESPTYPE) + CardName(sb.front().ESPID);
    std::string out;
    for (size_t i = 0; i < sb.size(); ++i) {
        if (i > 0) out += "/";
        out += GetSBtype(sb[i].ESPTYPE) + CardName(sb[i].ESPID);
        if (sb[i].COUNT > 1) out += "*" + N(sb[i].COUNT);
    }
    return out;
}

// First collects in w a phrase for the target: picked by the player or not, whose bits, under
// which conditions. The switch then either adds what happens to them or returns a sentence that
// leaves w out. An LV ability on one's own bits with FLG_ALL and VALUE 2 gives
// "ジブンのすべてのソウルビットのLvを+2にする".
std::string ItemObjectsTexts::GetAbilityString(const ITEM::SOULABI& a, const std::vector<ITEM::SPItemData>& SPDATAs,
                                               const std::vector<ITEM::StatusUP>& uPs) const {
    const ESOULABITYPE kind = a.ESOULABITYPE;
    std::string w;
    if (kind == ESOULABITYPE::REPLACE || kind == ESOULABITYPE::REPLACE_AP) w += "センタクした";
    w += a.OTHER ? "ミカタの" : "ジブンの";
    if (a.FLG_CRUSH) w += GetCrushString(a.CONDITIONS_CRUSH);
    if (a.FLG_ELEMENT) w += GetElementString(a.CONDITIONS_ELEMENT) + "ぞくせいの";
    if (a.FLG_ALL) w += "すべての";
    w += "ソウルビット";
    // Only the first card of CHANGE_BEFOREs is ever named. The test for an empty list is needed
    // because front() on one is undefined.
    const std::string firstBefore = a.CHANGE_BEFOREs.empty() ? std::string() : CardName(a.CHANGE_BEFOREs.front());
    switch (kind) {
        case ESOULABITYPE::PASSIVE:
            return "";
        case ESOULABITYPE::ALTANATE:
            return "すべてのステータスをアップし、オルタネイトアーツをロードする\n"
                   "オルタネイトアーツをはつどうするとかいじょされる\n[トリガー：HP<40%][リキャスト:3ジカン]";
        case ESOULABITYPE::REINFORCE:
            return "ミカタの[ぼうぎょ]じょうたいのソウルビットの\nぼうぎょかいすうをアップする";
        case ESOULABITYPE::ADD:
            return "[" + GetSBstring(SPDATAs) +
                   "]をうみだしロードする\nロードするスペースがないとき、つぎのターンロードされる";
        case ESOULABITYPE::LV:
            return w + "のLvを+" + N(a.VALUE) + "にする";
        case ESOULABITYPE::LVx:
            return w + "のLvをx" + N(a.VALUE) + "にする";
        case ESOULABITYPE::CHANGE: {
            // A named source card replaces the phrase in w, so the crush, element and "all"
            // conditions show only when CHANGE_BEFOREs is empty.
            std::string out = a.CHANGE_BEFOREs.empty()
                                  ? w + "を"
                                  : std::string(a.OTHER ? "ロードされているミカタの" : "ロードされているジブンの") +
                                        "[" + firstBefore + "]を";
            return out + "[" + CardName(a.CHANGE_AFTER) + "]にへんかんする";
        }
        case ESOULABITYPE::RANGE:
            return w + "をぜんたいかする";
        case ESOULABITYPE::REMOVE_DEBUFF:
            return w + "[" + firstBefore + "]を１つしょうきょする";
        case ESOULABITYPE::PASSIVE_AWAKE:
            // AP as the first bonus selects this fixed +1 sentence whatever its VALUE; otherwise
            // the loaded bits are listed.
            if (!uPs.empty() && uPs.front().vALUTYPE == VALUTYPE::AP) return "バトルスタートのタイミングでAPを+1にする";
            return "バトルスタートのタイミングで[" + GetSBstring(SPDATAs) + "]をロードする";
        case ESOULABITYPE::REPLACE:
            return w + "を[" + CardName(a.CHANGE_AFTER) + "]にへんかんする";
        case ESOULABITYPE::REMOVE:
            return "センタクしたジブンのソウルビットをしょうきょする";
        case ESOULABITYPE::REPLACE_AP:
            return w + "をAPにへんかんする";
        case ESOULABITYPE::PASSIVE_AWAKE_STATUS: {
            if (uPs.empty()) return w;
            std::string s;
            for (const ITEM::StatusUP& up : uPs) {
                if (up.vALUTYPE == VALUTYPE::ARTSMASTER) {
                    s = N(up.ENHANCE_SEQ) + "ターンのあいだアーツのはつどうにひつようなソウルビットを-1に";
                    continue;
                }
                // The separator goes between phrases only, and the closing "する" follows once after
                // the loop. ATK with ENHANCE_SEQ 3 and VALUE 20 adds "ATKを3ターン20%アップ".
                if (!s.empty()) s += "、\n";
                s += GetValutypeString(up.vALUTYPE) + "を" + N(up.ENHANCE_SEQ) + "ターン" + N(up.VALUE) + "%アップ";
            }
            return "バトルスタートのタイミングで" + s + "する";
        }
        default:
            return w;
    }
}

namespace {
// The one line of a support art, by card.
std::string BufLine(const SoulPanel& c, const std::string& p) {
    const std::string t = N(c.TURN), v = N(c.VALUE);
    // Turns and percentages come from the card, but the numbers of guards and dodges and the AP
    // gains are part of the wording, so a change to those has to be made here by hand. Only CHARGE
    // and TARGET use the ending p.
    switch (c.SPID) {
        case ESPID::CHARGE:
            return "ATKとPSYを" + t + "ターン" + v + "%アップ" + p;
        case ESPID::TARGET:
            return "TECとSPDを" + t + "ターン" + v + "%アップ" + p;
        case ESPID::FULLCHARGE:
            return "APを3アップしATKとPSYを" + t + "ターン" + v + "%アップするこうかをはなつ";
        case ESPID::FULLTARGET:
            return "APを3アップしTECとSPDを" + t + "ターン" + v + "%アップするこうかをはなつ";
        case ESPID::HIGHGURD:
        case ESPID::DUALGURD:
            return "[ぼうぎょ]x3がはっせい";
        case ESPID::MIGTYGURD:
            return "DEFを" + t + "ターン" + v + "%アップし\n[ぼうぎょ]x5がはっせい";
        case ESPID::STEPGURD:
            return "SPDを" + t + "ターン" + v + "%アップし\n[ぼうぎょ]x1がはっせい";
        case ESPID::PROMINENCE:
            return "ATKとPSYとほのおを" + t + "ターン" + v + "%アップする";
        case ESPID::DISCHARGE:
            return "ATKとPSYとでんきを" + t + "ターン" + v + "%アップする";
        case ESPID::CENTINEL:
            return "DEFとだいちを" + t + "ターン" + v + "%アップし\n[ぼうぎょ]x2がはっせい";
        case ESPID::CRYONICS:
            return "PSYとこおりを" + t + "ターン" + v + "%アップし\n[ぼうぎょ]x2がはっせい";
        case ESPID::GAIASHELD:
            return "DEFとだいちを" + t + "ターン" + v + "%アップし\n[ぼうぎょ]x4がはっせい";
        case ESPID::MIRAGE:
            // The loss of DEF is stated one turn longer than the wind bonus: TURN 3 gives 4 turns
            // down and 3 turns up.
            return "DEFを" + N(c.TURN + 1) + "ターン" + v + "%ダウン、かぜを" + t + "ターン" + v + "%アップし\n\n" +
                   "[かいひ]x2がはっせい";
        default:
            // Any other support art is described by the status it raises. PSY with TURN 3, VALUE
            // 20 and Range set gives "PSYを3ターン20%アップするこうかをぜんたいにはなつ".
            return std::string(EnumName(c.ESPSTATUS)) + "を" + t + "ターン" + v + "%アップ" +
                   (c.Range ? "するこうかをぜんたいにはなつ" : "");
    }
}
}  // namespace

// Replaces A with the art's title and B with its explanation. The explanation is gathered in
// lines, first those of the card's KIND, then the critical-hit and burst notes, and joined at the
// end. A KIND without a case still gets the notes.
void ItemObjectsTexts::SetUnionDescription(std::string& A, std::string& B, const SoulPanel& c) const {
    const std::string e = GetLastHitElementString(c), k = GetLastHitCrushString(c);
    // One unit of TotalMag is ten percent. In the default rounding mode nearbyint sends halves to
    // the even number, so 12.25 becomes 122.5 and then 122, while 12.75 gives 128.
    const long long m = std::llround(std::nearbyint(static_cast<double>(c.TotalMag * 10.0f)));
    const int h = c.TotalHit;
    const std::string p = "を" + std::string(c.Range ? "ぜんたいに" : "") + (h > 1 ? N(h) + "かいはなち" : "はなち");

    if (e == "む" && c.KIND == KIND::BUF)
        A = "のうりょくをたかめるバフアーツ";
    else
        A = e + "ぞくせいの" + k + (c.KIND == KIND::DEBUFF || c.KIND == KIND::DMG_DEBUFF ? "デバフ" : "") +
            (c.KIND == KIND::BUF ? "バフ" : "") + "アーツ";

    std::vector<std::string> lines;
    auto damageTail = [&] {
        const std::string d = "、" + N(m) + "%のダメージをあたえる";
        const bool plain = h == 1 && c.FXEXs.empty();
        // For a single hit without effects the measured text has two more units, the spaces around
        // %, than the text added. At 120% it counts 17 units there and 15 otherwise, so the damage
        // joins the last line if that has at most 15 or 17 units. Beyond that it starts a new
        // line, without the leading "、".
        const size_t tested = Utf16Length("、" + N(m) + (plain ? " % のダメージをあたえる" : "%のダメージをあたえる"));
        if (!lines.empty() && Utf16Length(lines.back()) + tested <= 32)
            lines.back() += d;
        else
            lines.push_back(N(m) + "%のダメージをあたえる");
    };
    switch (c.KIND) {
        case KIND::DMG:
            if (h == 1)
                lines.push_back(e + "ぞくせいによる" + k + p);
            else
                lines.push_back(std::string(c.Range ? "ぜんたいに" : "") + N(h) + "HITの" + e + "ぞくせいによる" + k +
                                "をはなち");
            // Has to come after the art's own line is pushed, because it extends the last line
            // when there is room.
            damageTail();
            break;
        case KIND::HEAL:
            if (c.SPID == ESPID::CLEARMIND) lines.push_back("ステータスのダウンこうかをかいふくし");
            lines.push_back("いりょく" + N(m) + "%の" + k + p + "HPをかいふく");
            lines.push_back("SPを" + N(c.COST) + "しょうひし、SPがフソクしているばあいこうかがダウン");
            lines.push_back("(SPが0のばあいはつどうしない)");
            break;
        case KIND::BUF:
            lines.push_back(BufLine(c, p));
            break;
        case KIND::DEBUFF:
            lines.push_back("じゃくたいこうか" + p);
            break;
        case KIND::DMG_DEBUFF: {
            std::string line = e + "ぞくせいによる" + k + p + "、";
            // SPID_EXCHANGE is the card whose name stands for the bad state. If the table lacks
            // it, the name stays empty and a tail with turns shows the number alone.
            const SoulPanel* x = cards_.Find(c.SPID_EXCHANGE);
            const std::string n = x ? x->NAME : std::string();
            line += DebuffTail(c.SPID, n, c.TURN);
            lines.push_back(line);
            damageTail();
            break;
        }
        default:
            break;
    }
    if (c.SPID == ESPID::HEADSHOT) lines.push_back("クリティカルヒットしやすい");
    if (c.BREAK > 0) lines.push_back("[バーストこうか:" + N(c.BREAK) + "]");
    B.clear();
    for (size_t i = 0; i < lines.size(); ++i) B += (i ? "\n" : "") + lines[i];
}
