#pragma once
// The translation import of the authoring tool: copies one language at a time from the translation sheets
// into the shell's word tables and text lists and into the per-language names of enemies, soul panels and
// items. Only the languages with a sheet column (FRENCH .. ITALIAN, values 2 to 11) are imported; English
// words of the general table come from SetSystemMarge. The game never runs any of this.
//
//   TranslationObject tr;
//   tr._gameManager = &tables;  tr._system_tr = &sheets.Entity_system;  ...
//   tr.LANGUAGE = ELANG::FRENCH;
//   tr.SetSystem();   // the general words' French replaced by the sheet's
//
// Log lines go to the game's log (Debug), as the authors read them in the tool.
#include <string>
#include <string_view>

#include "shell/authoring/TranslationSheet.h"
#include "shell/records/ELANG.h"
#include "shell/records/WordTables.h"

struct EnemyObject;
struct SoulPanelObject;
namespace ITEM {
class ItemObjects;
}

class TranslationObject {
public:
    // The shell's tables (what GameManager holds and assets/shell/WordTables.json keeps).
    WordTables* _gameManager = nullptr;
    ITEM::ItemObjects* IOBJ = nullptr;
    EnemyObject* EOBJ = nullptr;
    SoulPanelObject* SOBJ = nullptr;
    const TranslationSheet* Enemy_tr = nullptr;
    const TranslationSheet* _tutorial_tr = nullptr;
    const TranslationSheet* _mission_tr = nullptr;
    const TranslationSheet* _dictionary_tr = nullptr;
    const TranslationSheet* _battle_tr = nullptr;
    const TranslationSheet* _cuttalk_tr = nullptr;
    const TranslationSheet* _objtalk_tr = nullptr;
    const TranslationSheet* _system_tr = nullptr;
    const TranslationSheet* _area_tr = nullptr;
    const TranslationSheet* _material_tr = nullptr;
    const TranslationSheet* _soulbit_tr = nullptr;
    const TranslationSheet* _item_tr = nullptr;
    ELANG LANGUAGE = ELANG::JAPANESE;

    // Points every sheet field at its sheet.
    void UseSheets(const TranslationSheets& sheets);

    // ---- the general table ----
    void SetSystemClear();          // drops entries whose base word is ""
    void SetSystemWORDNullClear();  // drops words whose text is "", logging base + "/" + count
    void SetSystemMarge();          // adds the sheet's new base words with their ten languages

    // ---- one language (LANGUAGE) into one target ----
    void SetSystem();
    void SetArea();
    void SetMaterial();
    void SetCuttalk();
    void SetObjtalk();
    void SetEnemy();
    void SetEnemyAll();  // seven languages in turn; LANGUAGE is HINDI afterwards
    void SetSoulbit();
    void SetItem();
    void SetTutorial();
    void SetMission();
    void SetDictionary();
    void SetBattleTalk();

    // Every per-language operation above (not SetEnemyAll) for LANGUAGE.
    void ImportLanguage();

    // ---- the cell rules ----
    // Each backslash + "n" pair becomes a line break.
    static std::string LineBreaks(std::string_view cell);
    // White space (line breaks included) trimmed from both ends.
    static std::string Trim(std::string_view text);
    static bool IsEmptyText(std::string_view text) { return Trim(text).empty(); }
    // True for the languages that have a sheet column; otherwise logs the refusal.
    static bool Importable(ELANG lang);
    // The language as the log lines name it ("FRENCH"; the number for a value outside the languages).
    static std::string LanguageName(ELANG lang);

    // The character id a battle-talk speaker name stands for (0 for any other name).
    static int SpeakerId(std::string_view name);
};
