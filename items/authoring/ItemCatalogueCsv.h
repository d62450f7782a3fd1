#pragma once
// The catalogue's comma-separated exports for translation: every field quoted (libcsv), so a comma or a
// quote inside a name or a description stays in its cell; a line break inside a text is written as the two
// characters backslash and n.
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "items/records/ItemObjects.h"

class ItemCatalogueCsv {
public:
    // One line of quoted cells, without the line end.
    static std::string Row(const std::vector<std::string>& cells);
    // "ID,TYPE,NAME,DESCA,DESCB", then id, kind name, name and both descriptions of every entry.
    static std::string ALL_CSV_JA(const ITEM::ItemObjects& catalogue);
    // "NAME,NAME_EN,DESCA,DESCB", then the name and the first translation of the name and of both
    // descriptions of every entry (empty where there is none).
    static std::string ALL_CSV_EN(const ITEM::ItemObjects& catalogue);
    // Appends `txt` and a line end to workDir/"../ItemData_<yyyyMMddHHmmss>.csv"; the file written, or
    // nothing (with the reason in `error`).
    static std::optional<std::filesystem::path> textSave(const std::string& txt, const std::filesystem::path& workDir,
                                                         const std::tm& localTime, std::string& error);
};
