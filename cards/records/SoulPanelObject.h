#pragma once
// The card master table: one SoulPanel per card kind. Authored, read-only in play; the authoring tools below
// derive values over the whole table and are never called by the game.
#include <ctime>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "cards/records/SoulPanel.h"

struct SoulPanelObject {
    std::string IOBJ;  // the item catalogue asset this table was authored against
    std::vector<SoulPanel> SPs;

    template <class V>
    void Fields(V& v) {
        v("IOBJ", IOBJ);
        v("SPs", SPs);
    }

    // The record of a kind: the first in list order whose SPID is the kind; nullptr when there is none.
    const SoulPanel* Find(ESPID kind) const;

    // Display name of a kind: NAME in Japanese, otherwise the NAMEs entry of the language; "" when missing.
    std::string DisplayName(ESPID kind, ELANG lang) const;

    // --- authoring tools ---
    // Length in seconds of the animation clip at a resource path, or nothing when there is no such clip.
    using ClipLength = std::function<std::optional<float>(const std::string& path)>;

    void MAGset();
    void MAGSort();
    void IDSort();
    void CRUSHSort();
    void ELEMENTSort();
    void WiatSet(const ClipLength& clipLength, std::ostream& log);
    void SetEnemyWait();
    void UNIONFLG_RESET();
    void CheckSprite(std::ostream& log) const;
    // The export text: "ID,NAME", then the kind name and NAME of every record in list order.
    std::string CSVText() const;
    // Appends CSVText() to base/"../SOULBIT_<yyyyMMddHHmmss>.csv"; returns the file written, or nothing when
    // it could not be written (the reason goes to the log).
    std::optional<std::filesystem::path> OutCSV(const std::filesystem::path& base, const std::tm& localTime,
                                                std::ostream& log) const;
};
