#pragma once
// What a player at 540 x 1000 can't read or reach on the screen as it is drawn now:
//   small     a text whose letters are under 14 pixels tall
//   cut       a text cut short by its rectangle or running out of it
//   broken    a word wrapped across two lines (between two letters of a Latin word or of a katakana run)
//   overlap   two texts drawn over each other (a text and its own shadow copy excepted), or a text partly
//             under an opaque picture drawn after it
//   covered   a button, or a plate that takes presses, with a plate that takes taps drawn over it (behind a
//             full-screen one it is a modal screen's background, and not looked at)
//   offscreen a text or a button running past the screen's edge (a tap-anywhere plate over the whole screen
//             excepted)
// Texts hidden under an opaque picture drawn after them, clear ones and ones wholly off the screen (panels parked
// outside it) are not looked at; nor are the entries of scrolling lists where their mask cuts them.
//
//   auto faults = screen_check::Faults();
//   EXPECT_EQ(screen_check::Lines(screen_check::Unexplained(faults, kKnown)), "");
#include <span>
#include <string>
#include <vector>

namespace screen_check {

enum class Kind { Small, Cut, Broken, Overlap, Covered, OffScreen };

struct Fault {
    Kind kind;
    std::string object;  // the path of the object at fault
    std::string detail;  // its text, what it meets, by how much
    std::string Line() const;
};

std::vector<Fault> Faults();

// A fault the game is known to have on a screen: its kind, a piece of its object's path, and why it stays.
struct Known {
    Kind kind;
    const char* object;
    const char* why;
};
std::vector<Fault> Unexplained(const std::vector<Fault>& faults, std::span<const Known> known);

// The faults of screens not yet mended, each with why: the screen scenarios hold every other fault. Take a line
// out when its screen is mended.
std::span<const Known> KnownFaults();

std::string Lines(const std::vector<Fault>& faults);

// Whether a wrap between these two lines (as laid out, tags taken out) breaks a word of `source` in two.
bool BreaksWord(const std::string& source, const std::string& before, const std::string& after);

constexpr float kMinGlyphPixels = 14;

}  // namespace screen_check
