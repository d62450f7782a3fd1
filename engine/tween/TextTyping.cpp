/*
 * Cuts a text at a number of UTF-16 units for a typing effect. ReadTag alone decides what is a
 * tag, for counting and cutting alike, so the two agree. Visible walks the text once, then closes
 * open tags and adds the tail of the start text.
 */
#include "engine/tween/TextTyping.h"

#include <vector>

#include "engine/core/Utf16.h"

namespace {
struct Tag {
    size_t length = 0;  // bytes, 0 when not a tag
    std::string name;
    bool closing = false;
};

// A rich-text tag starting at s[i], or length 0.
Tag ReadTag(std::string_view s, size_t i) {
    Tag t;
    if (s[i] != '<') return t;
    size_t end = s.find('>', i + 1);
    if (end == std::string_view::npos) return t;
    size_t p = i + 1;
    if (p < end && s[p] == '/') {
        t.closing = true;
        ++p;
    }
    size_t q = p;
    while (q < end && ((s[q] >= 'a' && s[q] <= 'z') || (s[q] >= 'A' && s[q] <= 'Z'))) ++q;
    std::string name(s.substr(p, q - p));
    for (char& c : name)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    static const char* kNames[] = {"b", "i", "size", "color", "material", "quad"};
    bool known = false;
    for (const char* k : kNames) known = known || name == k;
    if (!known) return t;
    // A name such as b2 stops at the digit and stays plain text.
    if (q < end && s[q] != '=' && s[q] != ' ') return t;
    if (t.closing && q != end) return t;
    // Length stays 0 until here, so an early return means plain text even if closing was already
    // set.
    t.length = end - i + 1;
    t.name = std::move(name);
    return t;
}

std::string StripTags(std::string_view s) {
    std::string out;
    for (size_t i = 0; i < s.size();) {
        Tag t = ReadTag(s, i);
        if (t.length) {
            i += t.length;
            continue;
        }
        size_t len = Utf16::SequenceLength(s, i);
        out.append(s.substr(i, len));
        i += len;
    }
    return out;
}
}  // namespace

size_t TextTyping::CountedLength(std::string_view text, bool richText) {
    return Utf16::Length(richText ? StripTags(text) : std::string(text));
}

std::string TextTyping::Visible(std::string_view text, size_t units, bool richText, std::string_view start) {
    std::string out;
    std::vector<std::string> open;
    size_t typed = 0;
    size_t total = CountedLength(text, richText);
    for (size_t i = 0; i < text.size();) {
        if (richText) {
            Tag t = ReadTag(text, i);
            if (t.length) {
                // Closing tags are still copied after the last unit, so a finished pair keeps its
                // own closing.
                if (typed >= units && !t.closing) break;  // nothing of it would show yet
                out.append(text.substr(i, t.length));
                if (t.closing) {
                    // Searches from the innermost tag outward; a closing without a match is copied
                    // but changes nothing here.
                    for (size_t k = open.size(); k-- > 0;)
                        if (open[k] == t.name) {
                            open.erase(open.begin() + static_cast<long>(k));
                            break;
                        }
                } else if (t.name != "quad") {
                    open.push_back(t.name);
                }
                i += t.length;
                continue;
            }
        }
        size_t len = Utf16::SequenceLength(text, i);
        // A character outside the basic plane counts 2, so with one unit left it is held back
        // whole.
        size_t w = Utf16::Length(text.substr(i, len));
        if (typed + w > units) break;
        out.append(text.substr(i, len));
        typed += w;
        i += len;
    }
    // Innermost first, to keep the nesting valid.
    for (size_t k = open.size(); k-- > 0;) out += "</" + open[k] + ">";
    if (typed < total && !start.empty()) {
        std::string rest = richText ? StripTags(start) : std::string(start);
        // Continues after what was really typed, which can be one less than units. Two units of
        // "abc" over "vwxyz" give "abxyz".
        if (Utf16::Length(rest) > typed) out += Utf16::Substring(rest, typed);
    }
    return out;
}
