#include "cards/rules/CardFaceName.h"

#include <string_view>
#include <vector>

#include "engine/core/Utf16.h"

namespace {

// Chinese, Japanese and Korean words break between any two characters, unmarked.
bool BreaksAnywhere(char16_t c) {
    return (c >= 0x3040 && c <= 0x30FF) || (c >= 0x31F0 && c <= 0x31FF) || (c >= 0x3400 && c <= 0x9FFF) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF66 && c <= 0xFF9F) || (c >= 0x1100 && c <= 0x11FF) ||
           (c >= 0x3130 && c <= 0x318F) || (c >= 0xAC00 && c <= 0xD7AF);
}

// Small kana, the long-vowel mark and closing signs never start a line of Japanese or Chinese.
bool NeverStartsALine(char16_t c) {
    static constexpr std::u16string_view kSigns =
        u"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶㇰㇱㇲㇳㇴㇵㇶㇷㇸㇹㇺㇻㇼㇽㇾㇿーゝゞヽヾ・、。，．！？）」"
        u"』】〕〉》";
    return kSigns.find(c) != std::u16string_view::npos;
}

// Signs that belong to the letter before them: Devanagari vowel signs, nasal marks, the nukta and the virama,
// and the joiners.
bool Attaches(char16_t c) {
    return (c >= 0x0900 && c <= 0x0903) || (c >= 0x093A && c <= 0x094F) || (c >= 0x0951 && c <= 0x0957) ||
           (c >= 0x0962 && c <= 0x0963) || c == 0x200C || c == 0x200D || (c >= 0x0300 && c <= 0x036F);
}
constexpr char16_t kVirama = 0x094D;

// The word cut into the pieces no break may split: a letter with its signs, a conjunct held by its viramas.
std::vector<std::u16string> Letters(const std::u16string& word) {
    std::vector<std::u16string> out;
    for (char16_t c : word) {
        const bool joins = !out.empty() && (Attaches(c) || out.back().back() == kVirama);
        if (joins)
            out.back() += c;
        else
            out.emplace_back(1, c);
    }
    return out;
}

std::u16string Join(const std::vector<std::u16string>& letters, size_t from, size_t to) {
    std::u16string s;
    for (size_t i = from; i < to; ++i) s += letters[i];
    return s;
}

std::vector<std::u16string> Words(const std::u16string& name) {
    std::vector<std::u16string> words;
    std::u16string word;
    for (char16_t c : name) {
        if (c == u' ' || c == u'\n') {
            if (!word.empty()) words.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    if (!word.empty()) words.push_back(word);
    return words;
}

}  // namespace

std::string CardFaceName(const std::string& name, float width, int lines,
                         const std::function<float(const std::string&)>& measure) {
    auto fits = [&](const std::u16string& s) { return measure(Utf16::ToUtf8(s)) <= width; };
    std::vector<std::u16string> out;
    std::u16string line;
    bool dropped = false;  // words or letters left out
    for (const std::u16string& word : Words(Utf16::ToUtf16(name))) {
        if (fits(line.empty() ? word : line + u' ' + word)) {
            line = line.empty() ? word : line + u' ' + word;
            continue;
        }
        if (!line.empty()) {
            out.push_back(line);
            line.clear();
            if (int(out.size()) == lines) {
                dropped = true;
                break;
            }
        }
        if (fits(word)) {
            line = word;
            continue;
        }
        // A word wider than a whole line: as many letters as go on each line, marked where it goes on.
        const std::vector<std::u16string> letters = Letters(word);
        const bool han = BreaksAnywhere(word.front());
        size_t from = 0;
        while (!dropped) {
            const std::u16string mark = han ? u"" : (int(out.size()) + 1 == lines ? u"." : u"-");
            size_t to = from + 1;  // one letter at least, fitting or not
            while (to < letters.size() && fits(Join(letters, from, to + 1) + (to + 1 < letters.size() ? mark : u"")))
                ++to;
            if (to == letters.size()) {
                line = Join(letters, from, to);
                break;
            }
            if (!han && letters.size() - to == 1 && to - from >= 3) --to;  // never one letter carried on alone
            if (han) {
                // Pull a letter down with a sign that can't start the next line, where the letter itself may.
                size_t t = to;
                while (t - from > 1 && NeverStartsALine(letters[t].front())) --t;
                if (!NeverStartsALine(letters[t].front())) to = t;
            }
            out.push_back(Join(letters, from, to) + mark);
            from = to;
            dropped = int(out.size()) == lines;
        }
        if (dropped) break;
    }
    if (!dropped && !line.empty()) out.push_back(line);
    if (dropped && !out.empty() && out.back().back() != u'.') {
        // The last line says that more of the name was left out: an ellipsis in the scripts that break anywhere.
        const std::u16string more = BreaksAnywhere(out.back().front()) ? u"\u2026" : u".";
        std::vector<std::u16string> letters = Letters(out.back());
        while (letters.size() > 1 && !fits(Join(letters, 0, letters.size()) + more)) letters.pop_back();
        out.back() = Join(letters, 0, letters.size()) + more;
    }
    std::string text;
    for (size_t i = 0; i < out.size(); ++i) text += (i ? "\n" : "") + Utf16::ToUtf8(out[i]);
    return text;
}
