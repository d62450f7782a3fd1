#pragma once

#include <functional>
#include <string>

// A card's name as its face prints it: on at most `lines` lines of `width`, every line measured by `measure`.
// Words stay whole where they fit; a Chinese, Japanese or Korean word breaks between characters (no small kana
// or long-vowel mark starting a line); any other word wider than a line is split with a hyphen onto the next line
// (two letters at least carried on), and what the last line can't hold ends in a full stop (an ellipsis in
// Chinese, Japanese and Korean).
std::string CardFaceName(const std::string& name, float width, int lines,
                         const std::function<float(const std::string&)>& measure);
