/*
 * Turns the catalogue into CSV text and appends such text to a time-stamped file. Both exports
 * build a header and one record per entry through Row, which flattens line breaks and then quotes
 * each cell. Null entries are skipped. Records are joined by line breaks without a final one,
 * which textSave adds when it writes.
 */
#include "items/authoring/ItemCatalogueCsv.h"

#include <csv.h>

#include "engine/io/EnumTraits.h"
#include "engine/io/TextFile.h"

namespace {
std::string OneLine(const std::string& s) {
    std::string out;
    for (char c : s) {
        // Dropping the carriage return makes a CR LF pair come out as one "\n" mark.
        if (c == '\r') continue;
        if (c == '\n')
            out += "\\n";
        else
            out += c;
    }
    return out;
}

std::string Quoted(const std::string& cell) {
    // Sized for the worst case, every character a quote that is doubled, plus the two outer
    // quotes. The cell a"b gets 8 bytes, of which csv_write fills 6, and the resize cuts the rest.
    std::string out(cell.size() * 2 + 2, '\0');
    out.resize(csv_write(out.data(), out.size(), cell.data(), cell.size()));
    return out;
}
}  // namespace

std::string ItemCatalogueCsv::Row(const std::vector<std::string>& cells) {
    std::string line;
    for (size_t i = 0; i < cells.size(); ++i) line += (i ? "," : "") + Quoted(OneLine(cells[i]));
    return line;
}

std::string ItemCatalogueCsv::ALL_CSV_JA(const ITEM::ItemObjects& catalogue) {
    std::string out = Row({"ID", "TYPE", "NAME", "DESCA", "DESCB"});
    for (const auto& entry : catalogue.ALLITEMs) {
        if (!entry) continue;
        const ITEM::Item& i = entry->item;
        out += "\n" +
               Row({std::to_string(i.ITEMID), std::string(EnumName(i.TYPE)), i.NAME, i.DESCRIPTION, i.DESCRIPTION_E});
    }
    return out;
}

std::string ItemCatalogueCsv::ALL_CSV_EN(const ITEM::ItemObjects& catalogue) {
    std::string out = Row({"NAME", "NAME_EN", "DESCA", "DESCB"});
    for (const auto& entry : catalogue.ALLITEMs) {
        if (!entry) continue;
        const ITEM::Item& i = entry->item;
        out += "\n" + Row({i.NAME, i.NAMEs.empty() ? "" : i.NAMEs.front().NAME,
                           i.DESCRIPTION_As.empty() ? "" : i.DESCRIPTION_As.front().DESC,
                           i.DESCRIPTION_Bs.empty() ? "" : i.DESCRIPTION_Bs.front().DESC});
    }
    return out;
}

std::optional<std::filesystem::path> ItemCatalogueCsv::textSave(const std::string& txt,
                                                                const std::filesystem::path& workDir,
                                                                const std::tm& localTime, std::string& error) {
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d%H%M%S", &localTime);
    // The stamp is exact to the second, so saves with the same time go into one file, one after
    // the other.
    const std::filesystem::path file = workDir / ".." / (std::string("ItemData_") + stamp + ".csv");
    TextFile f = TextFile::Append(file.string());
    if (!f.IsOpen() || !f.WriteLine(txt) || !f.Flush() || !f.Close()) {
        error = file.string() + " " + f.error();
        return std::nullopt;
    }
    return file;
}
