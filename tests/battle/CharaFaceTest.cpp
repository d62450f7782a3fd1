/*
 * Runs CharaFace over a table of template rows and names and checks which placeholder sprite comes
 * back. The name to show wins over the portrait file's own name; without a name, "Animations/0M"
 * falls back to its last part, "0M". With neither a portrait nor a name there is no sprite at all,
 * so callers must expect null.
 */
#include "battle/CharaFace.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(CharaFace, APortraitWithoutItsPictureShowsTheMembersNameElseTheFilesOwn) {
    Chara yakumo;
    yakumo.NAME = "ヤクモ";
    yakumo.FACE = "Animations/0M";  // no picture ships
    Chara faceless;
    faceless.NAME = "ゲンゾウ";
    struct Case {
        const char* what;
        const Chara* row;
        std::string name;
        const char* shows;  // the placeholder's name; null: no sprite
    } cases[] = {
        {"a portrait without its picture", &yakumo, "Yakumo", "Yakumo"},
        {"a row without a portrait", &faceless, "ゲンゾウ", "ゲンゾウ"},
        {"no template row", nullptr, "Anna", "Anna"},
        {"no name to show keeps the portrait's own placeholder", &yakumo, "", "0M"},
        {"neither a portrait nor a name", &faceless, "", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::shared_ptr<Sprite> face = CharaFace(c.row, c.name, {96, 96});
        if (!c.shows) {
            // The null case ends here, as the checks below read through the pointer.
            EXPECT_FALSE(face);
            continue;
        }
        ASSERT_TRUE(face);
        EXPECT_TRUE(face->placeholder());
        EXPECT_EQ(face->name, c.shows);
    }
}

}  // namespace
