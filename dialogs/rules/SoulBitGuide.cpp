#include "dialogs/rules/SoulBitGuide.h"

#include <array>

namespace {
constexpr std::string_view kBlow = "むぞくせいのだげきをはなつ\n(えいきょうするステータス:ATKとSPD)";

struct Row {
    ESPID kind;
    SoulBitGuideEntry entry;
};

constexpr std::array<Row, 24> kRows = {{
    {ESPID::PUNCH, {"パンチ", kBlow}},
    {ESPID::PUNCH_SUDE, {"パンチ", kBlow}},
    {ESPID::CHARGE, {"チャージ", "のうりょくをたかめる(ATKとPSYをアップ)"}},
    {ESPID::KICK, {"キック", kBlow}},
    {ESPID::KICK_SUDE, {"キック", kBlow}},
    {ESPID::SLASH, {"スラッシュ", "むぞくせいのざんげきをはなつ\n(えいきょうするステータス:ATKとSPD)"}},
    {ESPID::THRUST, {"スラスト", "むぞくせいのしとつをはなつ\n(えいきょうするステータス:ATKとSPD)"}},
    {ESPID::STRIKE, {"ストライク", kBlow}},
    {ESPID::RAGE, {"レイジ", "のうりょくをたかめる(ATKをアップ)"}},
    {ESPID::GURD, {"ガード", "1どだけ「ぼうぎょ」かのうなじょうたいになる"}},
    {ESPID::SAVE, {"セイブ", "のうりょくをたかめる(DEFをアップ)"}},
    {ESPID::AIM, {"エイム", "のうりょくをたかめる(TECをアップ)"}},
    {ESPID::HEAT, {"ヒート", "ほのおぞくせいのサイキックをはなつ\n(えいきょうするステータス:PSYとほのお)"}},
    {ESPID::ICE, {"アイス", "こおりぞくせいのサイキックをはなつ\n(えいきょうするステータス:PSYとこおり)"}},
    {ESPID::VOLT, {"ボルト", "でんきぞくせいのサイキックをはなつ\n(えいきょうするステータス:PSYとでんき)"}},
    {ESPID::GALE, {"ゲイル", "かぜぞくせいのサイキックをはなつ\n(えいきょうするステータス:PSYとかぜ)"}},
    {ESPID::ROCK, {"ロック", "だいちぞくせいのサイキックをはなつ\n(えいきょうするステータス:PSYとだいち)"}},
    {ESPID::HEAL, {"ヒール", "SPをしょうひしてHPをかいふくするサイキックをはなつ\n(えいきょうするステータス:PSY)"}},
    {ESPID::WAKE, {"ウェイク", "のうりょくをたかめる(PSYをアップ)"}},
    {ESPID::PPOISON,
     {"ポイズン", "むぞくせいのサイキックダメージとかくりつで「どく」をふよ\n(えいきょうするステータス:PSY)"}},
    {ESPID::SHOT, {"ショット", "むぞくせいのしゃげきをはなつ\n(えいきょうするステータス:TEC)"}},
    {ESPID::DODGE, {"アクセル", "1どだけ「かいひ」かのうなじょうたいになりDEFがダウン"}},
    {ESPID::TARGET, {"ターゲット", "のうりょくをたかめる(TECとSPDをアップ)"}},
    {ESPID::SWIFT, {"スイフト", "のうりょくをたかめる(SPDをアップ)"}},
}};
}  // namespace

std::optional<SoulBitGuideEntry> SoulBitGuide(ESPID kind) {
    for (const auto& row : kRows)
        if (row.kind == kind) return row.entry;
    return std::nullopt;
}
