#include "items/rules/ConsumableLines.h"

#include <cstdio>

#include "items/rules/FieldItemUse.h"

namespace ITEM {
namespace {

std::string Tenth(int value) {
    char b[32];
    std::snprintf(b, sizeof b, "%.7g", static_cast<float>(value) / 10.0f);
    return b;
}

const char* CureWord(VALUTYPE v) {
    switch (v) {
        case VALUTYPE::ANTI_POISON:
            return "どく";
        case VALUTYPE::ANTI_BURN:
            return "やけど";
        case VALUTYPE::ANTI_FROZN:
            return "とうけつ";
        case VALUTYPE::ANTI_SHOK:
            return "かんでん";
        case VALUTYPE::ANTI_WARM:
            return "ソウルワーム";
        case VALUTYPE::ANTI_DEATH:
            return "デス";
        case VALUTYPE::ANTI_BOM:
            return "ボム";
        case VALUTYPE::ANTI_OIL:
            return "オイル";
        case VALUTYPE::ANTI_DARK:
            return "ダーク";
        case VALUTYPE::ANTI_PETRO:
            return "ペトロ";
        default:
            return "";
    }
}

}  // namespace

bool SpacedLanguage(ELANG lang) {
    switch (lang) {
        case ELANG::ENGLISH:
        case ELANG::FRENCH:
        case ELANG::DEUTSCH:
        case ELANG::ITALIAN:
        case ELANG::BRAZILIAN:
        case ELANG::SPAINISH:
        case ELANG::HINDI:
            return true;
        default:
            return false;
    }
}

ConsumableText ConsumableLines(const std::vector<StatusUP>& sts, EITEMTYPE type, bool USE_RANGE,
                               const ConsumableWords& w) {
    ConsumableText out;
    std::string& s = out.text;
    auto word = [&w](std::string_view t, std::string_view a = {}, std::string_view b = {}, std::string_view c = {}) {
        return w.word ? w.word(t, a, b, c) : std::string(t);
    };
    for (const StatusUP& st : sts) {
        if (!s.empty() && !SpacedLanguage(w.lang)) s += "/";
        const VALUTYPE v = st.vALUTYPE;
        const std::string value = std::to_string(st.VALUE);
        if (IsPermanentRaise(v)) {
            const std::string name = w.stat ? w.stat(v) : std::string();
            if (type == EITEMTYPE::USE) {
                s += word("@Aを@Bアップする", name, value);
                if (!w.catalogue) out.usable = true;
            } else if (type == EITEMTYPE::USE_BATTLE) {
                // A battle item's ENHANCE_SEQ holds its turns.
                s += word("バトルのみ：@Aを@Bターン@C%アップする", name, std::to_string(st.ENHANCE_SEQ), value);
            }
        } else if (v == VALUTYPE::HP || v == VALUTYPE::SP) {
            const bool hp = v == VALUTYPE::HP;
            if (USE_RANGE) {
                s = word(hp ? "バトルのみ：ぜんいんのHPを@Aかいふくする" : "バトルのみ：ぜんいんのSPを@Aかいふくする",
                         value);
            } else {
                s += word(hp ? "HPを@Aかいふくする" : "SPを@Aかいふくする", value);
                if (!w.catalogue) out.usable = true;
            }
        } else if (v == VALUTYPE::AP) {
            s += word("バトルのみ：APを@Aアップする", value);
        } else if (v == VALUTYPE::TO_SB) {
            s += w.firstSoulBit.empty()
                     ? word("どうやらこわれているようだ")
                     : word("バトルのみ：[@A]をロードする\nロードするスペースがないとき、つぎのターンロードされる",
                            w.firstSoulBit);
        } else if (v == VALUTYPE::ANTI_DARK || v == VALUTYPE::ANTI_PETRO) {
            s += word("バトルのみ：ロードされている[@A]のソウルビットをかいじょする", word(CureWord(v)));
        } else if (*CureWord(v)) {
            s += word("バトルのみ：ロードされている[@A]のソウルビットをすべてとりのぞく", word(CureWord(v)));
        } else if (v == VALUTYPE::ANTI_ALL) {
            s += word("バトルのみ：ロードされているバッドステータスのソウルビットをすべてとりのぞく");
        } else if (v == VALUTYPE::ANTI_STATUS) {
            s += word("バトルのみ：ステータスダウンこうかをすべてとりのぞく");
        } else if (v == VALUTYPE::LIVE) {
            s += word("バトルのみ：ヒンシ(HP0)のじょうたいから@A%のHPでふっきする", value);
        } else if (v == VALUTYPE::SYNCRATE && !w.catalogue) {
            // The rise the use applies: a tenth of the value, as the key items' lines show it.
            s += word("みにつけているソウルドライバーのシンクレートを@A%アップする", Tenth(st.VALUE));
            out.usable = true;
        } else if (v == VALUTYPE::ALTANATE && !w.catalogue) {
            s += word("オルタネイションのクールタイムをきょうせいてきにリセットする");
            out.usable = true;
        }
    }
    return out;
}

}  // namespace ITEM
