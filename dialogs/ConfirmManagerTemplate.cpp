// The dialog's layout: the engine's placeholders for plates, ornaments and faces, real text for the rest.
#include <utility>

#include "dialogs/ConfirmManager.h"
#include "dialogs/EnemyLibraryManager.h"
#include "dialogs/SBVirewMangaer.h"
#include "dialogs/TutorialPictures.h"
#include "dialogs/rules/OptionValues.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiKit.h"
#include "shell/CanvasScaleManager.h"
#include "shell/Palette.h"

namespace {
// Plates and ornaments come from here, and none of them takes a tap: with raycastTarget off, a
// press goes through to whatever lies under the box. A box that must catch input has to switch it
// on again.
Ref<Image> Box(ObjectBuilder& parent, std::string name, Vector3 at, Vector2 size, Color color) {
    auto b = parent.Child<RectTransform>(std::move(name)).At(at);
    UiKit::SetSize(b, size);
    auto image = b.Add<Image>();
    image->color = color;
    image->raycastTarget = false;
    return image;
}

// Labels let taps through as well, so a text lying over a button does not block the plate that
// listens. The returned Ref lets callers fill the text or keep it in a field of the dialog.
Ref<Text> Words(ObjectBuilder& parent, std::string name, Vector3 at, Vector2 size, int font,
                TextAnchor align = TextAnchor::MiddleCenter, Color color = Palette::COLROR_Y) {
    auto b = parent.Child<RectTransform>(std::move(name)).At(at);
    UiKit::SetSize(b, size);
    auto t = b.Add<Text>();
    t->fontSize = font;
    t->alignment = align;
    t->color = color;
    t->raycastTarget = false;
    return t;
}

// A button: its plate takes the tap, its label sits inside.
Ref<GameObject> Push(ObjectBuilder& parent, std::string name, Vector3 at, Color plate, Ref<Text>& label,
                     Color labelColor, std::function<void()> onClick) {
    auto b = parent.Child<RectTransform>(name).At(at);
    UiKit::SetSize(b, {320, 100});
    b.Add<Image>()->color = plate;
    b.Add<CanvasGroup>();
    b.Add<Button>()->onClick.AddListener(std::move(onClick));
    // The label goes out through the reference parameter, so a caller can pass a field of the
    // dialog and have it filled. It is 300 by 90 inside a plate of 320 by 100.
    label = Words(b, name + "_TEXT", {0, 0, 0}, {300, 90}, 38, TextAnchor::MiddleCenter, labelColor);
    return b.object();
}

// A named panel of another screen: a plate with its name, hidden.
Ref<GameObject> Panel(ObjectBuilder& parent, std::string name, Vector3 at, Vector2 size) {
    // Starts hidden, so whoever shows the surrounding panel has to activate this object as well.
    auto b = parent.Child<RectTransform>(name).At(at).Active(false);
    UiKit::SetSize(b, size);
    auto image = b.Add<Image>();
    image->sprite = Sprite::Placeholder("Confirm/" + name, size);
    image->raycastTarget = false;
    return b.object();
}

// The Japanese base text of each picture part, shown in the current language when a page opens.
const std::pair<const char*, const char*> kPartTexts[] = {
    {"UiTR_SB", "ソウルビットはバトルでつかうカードです\nえらんだソウルビットはスピードのじゅんにはつどうします"},
    {"UiTR_SBTYPE", "ソウルビットにはスピードタイプがあります\nはやいものからじゅんにこうどうします"},
    {"UiTR_SBTYPE_DIRTY", "よごれたソウルビットはつかえません\nリロードするともとにもどります"},
    {"UiTR_AP", "1ターンにつかえるソウルビットはAPのぶんだけです"},
    {"UiTR_BURST", "おなじソウルビットをかさねるとバーストがはつどうします"},
    {"UiTR_WRI", "てきのじゃくてんをつくとブレイクゲージがへります"},
    {"UiTR_SBSP", "SPをしょうひするソウルビットがあります"},
    {"UiTR_SBBAD", "わるいじょうたいになるソウルビットにちゅういしてください"},
    {"UiTR_SBGOOD", "のうりょくをたかめるソウルビットでみかたをたすけます"},
    {"UiTR_RELOAD", "てふだがなくなるとリロードしてデッキをくみなおします"},
    {"UiTR_SBBADSPECIAL", "とくしゅなわるいじょうたいはバトルのあとものこります"},
    {"UiTR_ARTS", "アーツはソウルビットをくみあわせてはなつわざです"},
    {"UiTR_SOULFLOW", "ソウルフローでウツワのちからをときはなちます"},
    {"UiTR_GEAR", "ギアをそうびするとデッキのソウルビットがかわります"},
    {"UiTR_DRIVER", "ソウルドライバーをそうびするとSYNC RATEがあがっていきます"},
    {"UiTR_DRIVERBONUS", "SYNC RATEがあがるとボーナスをかくとくできます"},
    {"UiTR_DRIVERLINK", "ドライバーとキャラクターのあいしょうがSYNC RATEにえいきょうします"},
    {"UiTR_BATTLEITEM", "バトルちゅうはアイテムをつかってかいふくできます"},
    {"UiTR_CB", "カウンターブレイクでてきのこうげきをはねかえします"},
    {"UiTR_DUNGEON", "ダンジョンではへやをえらんですすみます\nいどうするたびにジカンがすぎます"},
    {"UiTR_MAP", "マップのイベントを2かいタップするとそのばしょへむかいます"},
    {"UiTR_REST", "きゅうそくするとHPとSPがかいふくします\nそのぶんジカンがすぎます"},
    {"UiTR_NAVI", "つぎのもくてきはMISSIONでたしかめられます"},
    {"UiTR_OPTION", "OPTIONでおとやがめんのせっていをかえられます"},
    {"UiTR_BOSS", "ボスはつよいてきです\nじゅんびをととのえてからいどみましょう"},
};

// A switch of the options: its mark (a check box or a radio) takes the tap, its caption sits beside it.
Ref<GameObject> Switch(ObjectBuilder& parent, const std::string& name, Vector3 at, const std::string& caption,
                       const std::shared_ptr<Sprite>& look, Ref<ConfirmManager> self, void (ConfirmManager::*touch)(),
                       float captionWidth = 300) {
    auto b = parent.Child<RectTransform>(name).At(at);
    UiKit::SetSize(b, {60, 60});
    // Only the first look; ShowOptions() puts the right sprite on from the current settings.
    b.Add<Image>()->sprite = look;
    b.Add<CanvasGroup>();
    // One listener serves all the switches: the method to call is captured as a member pointer and
    // run on self, which is tested at the moment of the press and not when the button is built.
    b.Add<Button>()->onClick.AddListener([self, touch] {
        if (self) ((*self).*touch)();
    });
    // The caption starts 50 from the mark's centre, 20 past its right edge, whatever its width: a
    // width of 300 puts its centre at 50 + 150 = 200, so it runs from 50 to 350.
    Words(b, name + "_TEXT", {50 + captionWidth / 2, 0, 0}, {captionWidth, 60}, 30, TextAnchor::MiddleLeft)->text =
        caption;
    return b.object();
}

// The options screen: sound, vibration, the display switches with the screen-size slider, the battle mode,
// the difficulty of this play-through and the way back to the title.
void BuildOptionsPanel(ObjectBuilder& root, Ref<ConfirmManager> d) {
    using C = ConfirmManager;
    auto panel = root.Child<RectTransform>("UiOPTIONUI").At({0, 60, 0}).Active(false);
    UiKit::SetSize(panel, {980, 1500});
    // Its plate reaches down past the CLOSE the options place at -800, so the button sits inside it.
    auto plate = panel.Child<RectTransform>("UiOPTIONUI_PLATE").At({0, -95, 0});
    // In panel coordinates the plate runs from 750 down to -940: centre -95, and half of 1690 is
    // 845. The top stays level with the 1500-high panel, and the extra 190 all goes to the bottom.
    UiKit::SetSize(plate, {980, 1690});
    plate.Add<Image>()->color = Palette::Night;
    d->UiOPTIONUI = panel.object();
    Words(panel, "UiOPT_HEAD", {0, 680, 0}, {900, 80}, 48)->text = "OPTION";
    auto heading = [&](const char* name, const char* text, float y) {
        auto line = panel.Child<RectTransform>(std::string(name) + "_LINE").At({0, y - 34, 0});
        UiKit::SetSize(line, {900, 4});
        line.Add<Image>()->color = Palette::COLROR_B;
        Words(panel, name, {-450 + 200, y, 0}, {400, 56}, 34, TextAnchor::MiddleLeft)->text = text;
    };
    // These sprites must exist by now, since each switch takes its look from them as it is built;
    // MakeConfirmManager() creates them just before calling this function.
    const std::shared_ptr<Sprite>& box = d->BoxImage;
    const std::shared_ptr<Sprite>& radio = d->RadioImage;

    heading("UiOPT_SOUND_HEAD", "SOUND", 590);
    d->UiOPT_SOUND_MUTE = Switch(panel, "UiOPT_SOUND_MUTE", {-400, 510, 0}, "MUTE", box, d, &C::TouchSwitchMute);
    Words(panel, "UiOPT_BGM_TEXT", {-300, 420, 0}, {200, 60}, 30, TextAnchor::MiddleLeft)->text = "BGM";
    // The radios stand 200 apart, so the caption is cut to 110: it runs from 50 to 160 past its
    // mark's centre, and the next mark begins at 170. The default 300 would run over the
    // neighbour.
    d->UiOPT_SOUND_MIN =
        Switch(panel, "UiOPT_SOUND_MIN", {-150, 420, 0}, "MIN", radio, d, &C::TouchSwitchSound_Min, 110);
    d->UiOPT_SOUND_MID = Switch(panel, "UiOPT_SOUND_MID", {50, 420, 0}, "MID", radio, d, &C::TouchSwitchSound_Mid, 110);
    d->UiOPT_SOUND_MAX =
        Switch(panel, "UiOPT_SOUND_MAX", {250, 420, 0}, "MAX", radio, d, &C::TouchSwitchSound_Max, 110);
    d->UiOPT_OTH_VIBE = Switch(panel, "UiOPT_OTH_VIBE", {-400, 330, 0}, "VIBRATION", box, d, &C::TouchSwitchOther_Vibe);

    heading("UiOPT_DISPLAY_HEAD", "DISPLAY", 230);
    d->UiOPT_PPSA = Switch(panel, "UiOPT_PPSA", {-400, 150, 0}, "POST EFFECT", box, d, &C::TouchSwitchPPSA);
    d->UiOPT_SCROLL = Switch(panel, "UiOPT_SCROLL", {60, 150, 0}, "SCROLL", box, d, &C::TouchSwitchScroll);
    d->UiOPT_CRT = Switch(panel, "UiOPT_CRT", {-400, 60, 0}, "CRT FILTER", box, d, &C::TouchSwitchCRT);
    // Switch() names a caption after its mark with _TEXT added, and this lookup relies on that.
    // The result is used without a test, so a change to the naming there must be made here too.
    d->UiOPT_CRT_TEXT = Ref<GameObject>(d->UiOPT_CRT->transform()->Find("UiOPT_CRT_TEXT")->gameObject());
    d->UiOPT_FX = Switch(panel, "UiOPT_FX", {60, 60, 0}, "BATTLE FX", box, d, &C::TouchSwitchFX);
    d->UiOPT_LIGHT =
        Switch(panel, "UiOPT_LIGHT", {-400, -30, 0}, "STANDARD SCREEN SIZE", box, d, &C::TouchSwitchLight, 600);
    auto adjust = panel.Child<RectTransform>("UiSCREENADJUSTSLIDER").At({60, -120, 0});
    UiKit::SetSize(adjust, {700, 40});
    adjust.Add<Image>()->color = Palette::COLROR_B;
    adjust.Add<CanvasGroup>();
    auto fill = adjust.Child<RectTransform>("Fill");
    UiKit::Stretch(fill);
    fill.Add<Image>()->color = Palette::COLROR_Y;
    Ref<Slider> slider = adjust.Add<Slider>();
    slider->fillRect = fill.object()->GetComponent<RectTransform>();
    // Range and whole steps are set before the listener is added, so building the slider cannot
    // run ChangeScreenSize() and write into the save record.
    slider->SetMinValue(float(OptionValues::kScreenAdjustMin));
    slider->SetMaxValue(float(OptionValues::kScreenAdjustMax));
    slider->SetWholeNumbers(true);
    slider->onValueChanged.AddListener([d](float) {
        if (d) d->ChangeScreenSize();
    });
    d->UiSCREENADJUSTSLIDER = adjust.object();
    Words(panel, "UiSCREENADJUST_TEXT", {-380, -120, 0}, {180, 60}, 30, TextAnchor::MiddleLeft)->text = "ADJUST";

    heading("UiOPT_BATTLE_HEAD", "BATTLE MODE", -230);
    auto mode = panel.Child<RectTransform>("UiOPT_BATTLEMODE").At({0, -310, 0});
    UiKit::SetSize(mode, {900, 80});
    // This group covers both battle radios, so ShowOptions() can lock and dim them together
    // through UiOPT_BATTLEMODE during a battle.
    mode.Add<CanvasGroup>();
    d->UiOPT_BATTLEMODE = mode.object();
    d->UiOPT_BATTLEMODE_NORMAL =
        Switch(mode, "UiOPT_BATTLEMODE_NORMAL", {-400, 0, 0}, "NORMAL", radio, d, &C::TouchSwitchBattle_Normal, 250);
    d->UiOPT_BATTLEMODE_RAPID =
        Switch(mode, "UiOPT_BATTLEMODE_RAPID", {60, 0, 0}, "ADVANCE", radio, d, &C::TouchSwitchBattle_Rapid, 250);

    Words(panel, "UiOP_GAMEMODE_HEAD", {-250, -410, 0}, {400, 60}, 30, TextAnchor::MiddleLeft)->text = "GAME MODE";
    // Left empty here; ShowOptions() writes the play-through's mode into it. It is a plain text,
    // so the mode can be read but not changed on this screen.
    d->UiOP_GAMEMODE = Words(panel, "UiOP_GAMEMODE", {200, -410, 0}, {400, 60}, 34, TextAnchor::MiddleLeft);

    // The way back to the title, above the options' CLOSE.
    Ref<Text> label;
    // Push() needs a label to fill, but this one is wanted only for the line below, so a local
    // takes it and the dialog keeps no field.
    Push(panel, "UiOPT_TITLE", {0, -560, 0}, Palette::COLROR_B, label, Palette::COLROR_Y, [d] {
        if (d) d->TouchTitle();
    });
    label->text = "TITLE";
}

// The enemy-library page: the enemy's picture and name, its numbers, its stats and element factors as label
// columns, its weaknesses and its four drops.
void BuildLibraryPage(ObjectBuilder& root, Ref<ConfirmManager> d) {
    auto page = root.Child<RectTransform>("UiLIBRARYPANEL").At({0, 60, 0}).Active(false);
    UiKit::SetSize(page, {980, 1500});
    page.Add<Image>()->color = Palette::Night;
    d->UiLIBRARYPANEL = page.object();
    d->UiLIBRARYNAME = Words(page, "UiLIBRARYNAME", {0, 680, 0}, {940, 70}, 44);
    auto picture = page.Child<RectTransform>("UiLIBRARYIMAGE").At({-250, 440, 0});
    UiKit::SetSize(picture, {320, 320});
    d->UiLIBRARYIMAGE = picture.Add<Image>();
    d->UiLIBRARYIMAGE->raycastTarget = false;
    // Builds a caption and its value side by side and returns only the value, since the caption is
    // fixed text. The caption spans -70 to 190 and the value 230 to 450, right-aligned so that
    // numbers line up.
    auto pair = [&](const char* name, const char* caption, float y) {
        Words(page, std::string(name) + "_HEAD", {60, y, 0}, {260, 56}, 26, TextAnchor::MiddleLeft)->text = caption;
        return Words(page, name, {340, y, 0}, {220, 56}, 32, TextAnchor::MiddleRight);
    };
    d->UiCOUNTDATA = pair("UiCOUNTDATA", "DEFEATED", 570);
    d->UiDROPYENDATA = pair("UiDROPYENDATA", "YEN", 500);
    d->UiDROPSFDATA = pair("UiDROPSFDATA", "SOUL FRAGMENT", 430);
    d->UiLIBRARY_HP = Words(page, "UiLIBRARY_HP", {210, 360, 0}, {480, 56}, 30, TextAnchor::MiddleLeft);
    d->UiLIBRARY_ACT = Words(page, "UiLIBRARY_ACT", {210, 290, 0}, {480, 56}, 30, TextAnchor::MiddleLeft);
    auto column = [&](const char* name, const char* caption, float x) {
        Words(page, std::string(name) + "_HEAD", {x, 210, 0}, {420, 50}, 28)->text = caption;
        auto c = page.Child<RectTransform>(name).At({x, 170, 0});
        RectTransform* rt = RectTransform::Of(c.object().get());
        // Height 0 with the pivot on the top edge: the ContentSizeFitter below sets the height
        // from the rows, and the column grows downward from y 170 instead of spreading both ways
        // over its heading.
        rt->SetSize({420, 0});
        rt->SetPivot({0.5f, 1});
        auto layout = c.Add<VerticalLayoutGroup>();
        layout->spacing = 8;
        layout->childAlignment = TextAnchor::UpperCenter;
        c.Add<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
        return c.object();
    };
    d->UiSTATUS_B = column("UiSTATUS_B", "STATUS", -230);
    d->UiELEMENT = column("UiELEMENT", "ELEMENT", 230);
    Words(page, "UiWEAK_HEAD", {0, -130, 0}, {900, 50}, 28)->text = "WEAKNESS";
    // The weakness row is built by its own maker under this page and then moved between its
    // heading at -130 and the DROP heading at -300.
    d->UiLIBRARY_ENEMYINFO = MakeEnemyLibraryManager(page.transform());
    d->UiLIBRARY_ENEMYINFO->transform()->localPosition = {0, -210, 0};
    Words(page, "UiDROP_HEAD", {0, -300, 0}, {900, 50}, 28)->text = "DROP";
    const std::pair<const char*, Ref<Text> ConfirmManager::*> drops[] = {{"N", &ConfirmManager::UiDROP_N},
                                                                         {"R", &ConfirmManager::UiDROP_R},
                                                                         {"SR", &ConfirmManager::UiDROP_SR},
                                                                         {"UR", &ConfirmManager::UiDROP_UR}};
    float y = -370;
    for (const auto& [grade, field] : drops) {
        Words(page, std::string("UiDROP_") + grade + "_HEAD", {-380, y, 0}, {100, 56}, 30)->text = grade;
        (*d).*field = Words(page, std::string("UiDROP_") + grade, {60, y, 0}, {760, 56}, 30, TextAnchor::MiddleLeft);
        // The rows land at -370, -440, -510 and -580.
        y -= 70;
    }
}
}  // namespace

// Builds the whole dialog and returns UiCONFIRM, not the canvas above it. Children draw in the
// order they are created, so moving a block changes what covers what: the frame comes first, the
// panels follow, and the answers stay on top. The component is added before the children because
// their listeners capture it and the blocks store their objects in its fields.
Ref<GameObject> MakeConfirmManager() {
    // Over the battle's pop-ups and damage numbers (80), so none rises over a guide's page; under the balloons
    // (90) and the counters a price question lifts over it (130).
    auto canvas = MakeScreenCanvas("Canvas_CONFIRM", 85);
    auto root = ObjectBuilder::With<RectTransform>("UiCONFIRM", canvas.transform());
    UiKit::Stretch(root);
    root.Add<CanvasGroup>();
    Ref<ConfirmManager> d = root.Add<ConfirmManager>();
    Ref<ConfirmManager> self = d;

    // ---- frame ----
    auto back = root.Child<RectTransform>("UiBASE_BACK");
    UiKit::Stretch(back);
    d->UiBASE_BACK = back.Add<Image>();  // over the screen below: it takes every stray tap
    // The check look has a dim, frame and plate of its own, hidden until needed. The dim takes no
    // taps, as UiBASE_BACK beneath it already catches them.
    auto dim = root.Child<RectTransform>("UiCHECKDIM").Active(false);
    UiKit::Stretch(dim);
    auto dimImage = dim.Add<Image>();
    dimImage->color = Color(0, 0, 0, 0.6f);
    dimImage->raycastTarget = false;
    d->UiCHECKDIM = dim.object();
    // The frame is 12 larger than the plate each way, so a border of 6 shows on every side. It has
    // to be created before the plate, or it would cover it. UiBASE and Plate below repeat the same
    // sizes.
    d->UiCHECKFRAME = Box(root, "UiCHECKFRAME", {0, 0, 0}, {1012, 712}, Palette::COLROR_BLUE)->gameObject();
    d->UiCHECKFRAME->SetActive(false);
    d->UiCHECKPLATE = Box(root, "UiCHECKPLATE", {0, 0, 0}, {1000, 700}, Palette::Night)->gameObject();
    d->UiCHECKPLATE->SetActive(false);
    d->UiBASE = Box(root, "UiBASE", {0, 0, 0}, {1012, 712}, Palette::COLROR_Y);
    Box(root, "Plate", {0, 0, 0}, {1000, 700}, Palette::Night);
    // The emblem on the frame's top edge: a diamond in a gold ring with a gold pip (the medal takes the look's
    // colour).
    Box(root, "UiMEDAL_RING", {0, 350, 0}, {80, 80}, Palette::COLROR_Y)->transform()->SetLocalEulerAngles({0, 0, 45});
    // The ring's 80 against 64 leaves 8 of gold on each side of the medal. All three squares are
    // turned by 45 degrees, and the dialog keeps a field only for this one, whose colour changes.
    d->UiMEDAL = Box(root, "UiMEDAL", {0, 350, 0}, {64, 64}, Palette::COLROR_Y);
    d->UiMEDAL->transform()->SetLocalEulerAngles({0, 0, 45});
    Box(root, "UiMEDAL_PIP", {0, 350, 0}, {18, 18}, Palette::COLROR_Y)->transform()->SetLocalEulerAngles({0, 0, 45});
    // Corner ornaments, 48 wide: with centres at 470 and 320 their outer edges reach 494 and 344,
    // which leaves 6 to the edge of the plate.
    d->UiSG1 = Box(root, "UiSG1", {-470, 320, 0}, {48, 48}, Palette::COLROR_Y);
    d->UiSG2 = Box(root, "UiSG2", {470, 320, 0}, {48, 48}, Palette::COLROR_Y);
    d->UiSG3 = Box(root, "UiSG3", {-470, -320, 0}, {48, 48}, Palette::COLROR_Y);
    d->UiSG4 = Box(root, "UiSG4", {470, -320, 0}, {48, 48}, Palette::COLROR_Y);

    // ---- the tutorial page (over the plate) ----
    auto tutorial = root.Child<RectTransform>("UiTutorial").Active(false);
    // Larger than the frame in both directions, so the page hides the dialog's plate and ornaments
    // completely while it is open.
    UiKit::SetSize(tutorial, {1060, 1940});
    tutorial.Add<Image>()->color = Palette::Night;
    d->UiTutorial = tutorial.object();
    d->UiTutorialTitle = Words(tutorial, "UiTutorialTitle", {0, 890, 0}, {1000, 80}, 48);
    d->UiTutorialTitleSub = Words(tutorial, "UiTutorialTitleSub", {0, 820, 0}, {1000, 60}, 30);
    d->UiTutorialText = Words(tutorial, "UiTutorialText", {0, -700, 0}, {980, 120}, 28);
    // name does three jobs: it names the panel, tells DrawTutorialPicture() what to draw and finds
    // the text in kPartTexts. A misspelt name still gives a panel, so all three places must be
    // kept alike.
    auto partsAt = [&](const char* name) -> Ref<GameObject> {
        Ref<GameObject> part = Panel(tutorial, name, {0, 450, 0}, {980, 640});
        ObjectBuilder pb(part);
        DrawTutorialPicture(pb, name);
        Ref<Text> body = Words(pb, "Text", {0, -220, 0}, {940, 180}, 30);
        // Compared as string_view, so by characters and not by address. Only the label and its
        // base text are stored here; the label itself stays empty for now.
        for (const auto& [n, base] : kPartTexts)
            if (std::string_view(n) == name) d->TutorialPartTexts.emplace_back(body, base);
        return part;
    };
    // The frame behind the soul-bit rows.
    d->UiTRARTS = tutorial.Child<RectTransform>("UiTRARTS").At({0, -330, 0}).Active(false).object();
    // The frame is 20 larger than the scroll area each way around the same centre, so 10 shows on
    // every side. It is created before the scroll so that it lies behind the rows.
    UiKit::SetSize(ObjectBuilder(d->UiTRARTS), {980, 880});
    d->UiTRARTS->AddComponent<Image>()->color = Palette::COLROR_WB;
    // The parts share one place, 980 by 640 around y 450, and start hidden, so a page must show
    // just the ones it needs or they lie over each other.
    d->UiTR_SB = partsAt("UiTR_SB");
    d->UiTR_SBTYPE = partsAt("UiTR_SBTYPE");
    d->UiTR_SBTYPE_DIRTY = partsAt("UiTR_SBTYPE_DIRTY");
    d->UiTR_AP = partsAt("UiTR_AP");
    d->UiTR_BURST = partsAt("UiTR_BURST");
    d->UiTR_WRI = partsAt("UiTR_WRI");
    d->UiTR_SBSP = partsAt("UiTR_SBSP");
    d->UiTR_SBBAD = partsAt("UiTR_SBBAD");
    d->UiTR_SBBADSPECIAL = partsAt("UiTR_SBBADSPECIAL");
    d->UiTR_SBGOOD = partsAt("UiTR_SBGOOD");
    d->UiTR_RELOAD = partsAt("UiTR_RELOAD");
    d->UiTR_ARTS = partsAt("UiTR_ARTS");
    d->UiTR_ARTS_5 = partsAt("UiTR_ARTS_5");
    d->UiTR_ARTS_6 = partsAt("UiTR_ARTS_6");
    d->UiTR_ABI = partsAt("UiTR_ABI");
    d->UiTR_ABI_8 = partsAt("UiTR_ABI_8");
    d->UiTR_BATTLEITEM = partsAt("UiTR_BATTLEITEM");
    d->UiTR_GEAR = partsAt("UiTR_GEAR");
    d->UiTR_DRIVER = partsAt("UiTR_DRIVER");
    d->UiTR_DRIVERBONUS = partsAt("UiTR_DRIVERBONUS");
    d->UiTR_DRIVERLINK = partsAt("UiTR_DRIVERLINK");
    d->UiTR_ENHANCE = partsAt("UiTR_ENHANCE");
    d->UiTR_SOULFLOW = partsAt("UiTR_SOULFLOW");
    d->UiTR_CB = partsAt("UiTR_CB");
    d->UiTR_DUNGEON = partsAt("UiTR_DUNGEON");
    d->UiTR_MAP = partsAt("UiTR_MAP");
    d->UiTR_REST = partsAt("UiTR_REST");
    d->UiTR_NAVI = partsAt("UiTR_NAVI");
    d->UiTR_OPTION = partsAt("UiTR_OPTION");
    d->UiMISSION = partsAt("UiMISSION");
    d->UiTR_MOBILE = partsAt("UiTR_MOBILE");
    d->UiTR_BOSS = partsAt("UiTR_BOSS");
    // The soul-bit rows below the picture.
    auto scroll = tutorial.Child<RectTransform>("SBVIEWScroll").At({0, -330, 0});
    UiKit::SetSize(scroll, {960, 860});
    d->SBVIEWScroll = scroll.Add<ScrollRect>();
    scroll.Add<Mask>()->showMaskGraphic = false;  // a long list scrolls inside the page, under its CLOSE
    // Half the scroll's height of 860 is 430, so the list starts at its top edge.
    auto content = scroll.Child<RectTransform>("SBVIEWContent").At({0, 430, 0});
    RectTransform* crt = RectTransform::Of(content.object().get());
    crt->SetSize({960, 0});
    // With the pivot at the top, added rows push the bottom down and the first row stays in place.
    crt->SetPivot({0.5f, 1});
    auto layout = content.Add<VerticalLayoutGroup>();
    layout->spacing = 10;
    layout->childAlignment = TextAnchor::UpperCenter;
    content.Add<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    d->SBVIEWContent = content.object();
    d->SBVIEWScroll->content = Ref<RectTransform>(crt);
    d->ARTSDiscription = Words(tutorial, "ARTSDiscription", {0, 120, 0}, {940, 60}, 26);

    // ---- title strip, face, body and lines ----
    auto title = root.Child<RectTransform>("UiTitle").At({0, 290, 0}).Active(false);
    UiKit::SetSize(title, {600, 70});
    title.Add<Image>()->color = Palette::COLROR_B;
    d->UiTitle = title.object();
    d->UiTilleText = Words(title, "UiTilleText", {0, 0, 0}, {580, 64}, 36);
    auto mask = root.Child<RectTransform>("UiFACE_MASK").At({0, 200, 0}).Active(false);
    UiKit::SetSize(mask, {220, 220});
    mask.Add<Image>()->color = Palette::COLROR_B;
    d->UiFACE_MASK = mask.object();
    auto face = mask.Child<RectTransform>("UiFACE");
    // The face is 200 within a 220 plate, which leaves a rim of 10 all round.
    UiKit::SetSize(face, {200, 200});
    d->UiFACE = face.Add<Image>();
    d->UiCONFIRM_TEXT = Words(root, "UiCONFIRM_TEXT", {0, 64, 0}, {920, 420}, 34);
    d->UiALERT_TEXT = Words(root, "UiALERT_TEXT", {0, -60, 0}, {920, 50}, 28);
    d->UiERRORMSG =
        Words(root, "UiERRORMSG", {0, -70, 0}, {920, 50}, 28, TextAnchor::MiddleCenter, Palette::COLROR_ALERT);
    // Inside the plate: the dictionary view clears the frame around it. A long story shrinks to fit.
    d->DICTIONARY_TEXT = Words(root, "DICTIONARY_TEXT", {0, 0, 0}, {920, 640}, 28, TextAnchor::UpperLeft);
    d->DICTIONARY_TEXT->resizeTextForBestFit = true;
    d->DICTIONARY_TEXT->resizeTextMinSize = 18;
    d->DICTIONARY_TEXT->resizeTextMaxSize = 28;
    d->DICTIONARY_TEXT->gameObject()->SetActive(false);
    auto labels = root.Child<RectTransform>("StatusLabelPanel").At({0, -20, 0});
    UiKit::SetSize(labels, {900, 200});
    d->StatusLabelPanel = labels.object();
    d->UiREWARD = Panel(root, "UiREWARD", {0, -20, 0}, {900, 200});
    d->UiREWARD_YEN = Panel(root, "UiREWARD_YEN", {0, -20, 0}, {400, 60});
    d->UiREWARD_ITEMCONTENT = root.Child<RectTransform>("UiREWARD_ITEMCONTENT").object();
    d->UiREWARDLINE = Panel(root, "UiREWARDLINE", {0, 0, 0}, {900, 6});
    d->UiSKILL = root.Child<RectTransform>("UiSKILL").Active(false).object();
    d->UiCHEACKOUT = Panel(root, "UiCHEACKOUT", {0, -20, 0}, {600, 100});

    // ---- panels of other screens ----
    // Without pictures a mark reads by its colour: gold when on, dark when off.
    auto mark = [](const char* name, Color c) {
        std::shared_ptr<Sprite> s = Sprite::Placeholder(name, {60, 60});
        s->placeholderColor = c;
        return s;
    };
    // These four have to be set before BuildOptionsPanel() and the language and difficulty radios
    // below, which take their first look from them. Mark() and MarkRadio() later swap between the
    // same four.
    d->BoxImage = mark("Confirm/BoxImage", Palette::COLROR_B);
    d->CheckImage = mark("Confirm/CheckImage", Palette::COLROR_Y);
    d->RadioImage = mark("Confirm/RadioImage", Palette::COLROR_B);
    d->RadioCheckImage = mark("Confirm/RadioCheckImage", Palette::COLROR_Y);
    BuildOptionsPanel(root, d);

    auto language = root.Child<RectTransform>("UiLANGUAGE").At({0, 40, 0}).Active(false);
    UiKit::SetSize(language, {960, 1100});
    language.Add<Image>()->color = Palette::Night;  // over the screen below: the check look has no plate
    d->UiLANGUAGE = language.object();
    d->UiLANGUAGE_TEXT = Words(language, "UiLANGUAGE_TEXT", {0, 500, 0}, {900, 60}, 34);
    struct LanguageRadio {
        Ref<GameObject> ConfirmManager::*field;
        const char* label;
        void (ConfirmManager::*touch)();
    };
    using C = ConfirmManager;
    // The order here is only that on the screen. What a row selects is fixed by its handler:
    // Español stands sixth but calls the one that passes 8 to SwitchLanguage(). Each label is in
    // its own language, so a player can find it whatever the current one is.
    const LanguageRadio radios[] = {
        {&C::UiOPT_LANGUAGE_JAPAN, "日本語", &C::TouchSwitchLanguage_JAPANSE},
        {&C::UiOPT_LANGUAGE_ENGLISH, "English", &C::TouchSwitchLanguage_ENGLISH},
        {&C::UiOPT_LANGUAGE_S_CHINESE, "简体中文", &C::TouchSwitchLanguage_S_CHINESE},
        {&C::UiOPT_LANGUAGE_T_CHINESE, "繁體中文", &C::TouchSwitchLanguage_T_CHINESE},
        {&C::UiOPT_LANGUAGE_FRENCH, "Français", &C::TouchSwitchLanguage_FRENCH},
        {&C::UiOPT_LANGUAGE_SPAINISH, "Español", &C::TouchSwitchLanguage_SPAINISH},
        {&C::UiOPT_LANGUAGE_DEUTSCH, "Deutsch", &C::TouchSwitchLanguage_DEUTSCH},
        {&C::UiOPT_LANGUAGE_BRAZILIAN, "Português", &C::TouchSwitchLanguage_BRAZILIAN},
        {&C::UiOPT_LANGUAGE_KOREAN, "한국어", &C::TouchSwitchLanguage_KOREAN},
        {&C::UiOPT_LANGUAGE_ITALIAN, "Italiano", &C::TouchSwitchLanguage_ITALIAN},
        {&C::UiOPT_LANGUAGE_HINDI, "हिन्दी", &C::TouchSwitchLanguage_HINDI},
    };
    // Eleven rows, 80 apart, run from 400 to -400, which fits the panel's height of 1100 with its
    // edges at 550 and -550.
    float y = 400;
    for (const LanguageRadio& radio : radios) {
        auto r = language.Child<RectTransform>(std::string("Radio_") + radio.label).At({-300, y, 0});
        UiKit::SetSize(r, {60, 60});
        r.Add<Image>()->sprite = d->RadioImage;
        // Copied out so that the listener holds its own value: radios is a local array and is gone
        // by the time the button is pressed.
        auto touch = radio.touch;
        r.Add<Button>()->onClick.AddListener([self, touch] {
            if (self) ((*self).*touch)();
        });
        Words(r, "Label", {330, 0, 0}, {540, 60}, 32, TextAnchor::MiddleLeft)->text = radio.label;
        (*d).*radio.field = r.object();
        y -= 80;
    }

    auto mode = root.Child<RectTransform>("UiGAMEMODE").At({0, 70, 0}).Active(false);
    UiKit::SetSize(mode, {900, 300});
    d->UiGAMEMODE = mode.object();
    Words(mode, "UiGAMEMODE_TEXT", {0, 180, 0}, {900, 60}, 34)->text = ConfirmManager::kGameModePrompt;
    struct Mode {
        Ref<GameObject> ConfirmManager::*field;
        const char* label;
        float y;
        void (ConfirmManager::*touch)();
    };
    const Mode modes[] = {
        {&ConfirmManager::UiOPT_GAMEMODE_EASY, "EASY", 100, &ConfirmManager::TouchSwitchGM_EASY},
        {&ConfirmManager::UiOPT_GAMEMODE_NORMAL, "NORMAL", 20, &ConfirmManager::TouchSwitchGM_NORMAL},
        {&ConfirmManager::UiOPT_GAMEMODE_HARD, "HARD", -60, &ConfirmManager::TouchSwitchGM_HARD},
    };
    for (const Mode& m : modes) {
        auto r = mode.Child<RectTransform>(std::string("UiOPT_GAMEMODE_") + m.label).At({-200, m.y, 0});
        UiKit::SetSize(r, {60, 60});
        r.Add<Image>()->sprite = d->RadioImage;
        // Copied for the same reason as in the language list: modes does not outlive this
        // function.
        auto touch = m.touch;
        r.Add<Button>()->onClick.AddListener([self, touch] {
            if (self) ((*self).*touch)();
        });
        Ref<Text> label = Words(r, "Label", {260, 0, 0}, {400, 60}, 34, TextAnchor::MiddleLeft);
        label->text = m.label;
        (*d).*m.field = r.object();
    }

    auto rest = root.Child<RectTransform>("UiBREAK").At({0, -40, 0}).Active(false);
    UiKit::SetSize(rest, {800, 80});
    d->UiBREAK = rest.object();
    auto slider = rest.Child<RectTransform>("UiBREAKSlider");
    UiKit::SetSize(slider, {700, 30});
    slider.Add<Image>()->color = Palette::COLROR_B;
    // The hours read as a gold fill up to a round handle; the bar takes the press and the drag.
    auto restFill = slider.Child<RectTransform>("Fill");
    UiKit::Stretch(restFill);
    restFill.Add<Image>()->color = Palette::COLROR_Y;
    auto handle = slider.Child<RectTransform>("Handle");
    UiKit::SetSize(handle, {44, 56});
    auto knob = handle.Add<Image>();
    knob->color = Color::white();
    knob->raycastTarget = false;
    d->UiBREAKSlider = slider.Add<Slider>();
    d->UiBREAKSlider->fillRect = restFill.object()->GetComponent<RectTransform>();
    d->UiBREAKSlider->handleRect = handle.object()->GetComponent<RectTransform>();
    // Whole numbers, so the player picks full hours and ChangeBreakTime() reads no fractions.
    d->UiBREAKSlider->SetWholeNumbers(true);
    d->UiBREAKSlider->SetMinValue(0);
    // A move of the slider recomputes healvalue and rewrites the hours in the dialog's text. The
    // listener is added after the minimum, so building the slider does not trigger it.
    d->UiBREAKSlider->onValueChanged.AddListener([self](float) {
        if (self) self->ChangeBreakTime();
    });
    d->UiBREAKTIME = Words(rest, "UiBREAKTIME", {0, -50, 0}, {700, 40}, 26);

    auto buy = root.Child<RectTransform>("UiBUYSELPANEL").At({0, -40, 0}).Active(false);
    UiKit::SetSize(buy, {900, 220});
    d->UiBUYSELPANEL = buy.object();
    d->UiBUYSEL_YENICON = Panel(buy, "UiBUYSEL_YENICON", {-117, -11, 0}, {50, 50});
    d->UiBUYSEL_TOTALYEN = Words(buy, "UiBUYSEL_TOTALYEN", {0, -19, 0}, {300, 60}, 36);
    // The count's plate first, so the count draws over it.
    d->UiBUYSEL_AMMOUNTBACK = Panel(buy, "UiBUYSEL_AMMOUNTBACK", {0, 60, 0}, {200, 60});
    d->UiBUYSEL_AMMOUNT = Words(buy, "UiBUYSEL_AMMOUNT", {0, 60, 0}, {200, 60}, 36);
    d->UiBUYSEL_STORAGEAMMOUNT = Words(buy, "UiBUYSEL_STORAGEAMMOUNT", {300, 60, 0}, {200, 60}, 28);
    // Turns a hidden plate into a count button. Panel() switches its taps off, so they are
    // switched on again here, and the button stays inactive until it is shown on its own.
    auto count = [&buy, self](const char* name, const char* label, Vector3 at, void (ConfirmManager::*touch)()) {
        Ref<GameObject> b = Panel(buy, name, at, {90, 60});
        b->GetComponent<Image>()->raycastTarget = true;
        b->AddComponent<Button>()->onClick.AddListener([self, touch] {
            if (self) (self.get()->*touch)();
        });
        ObjectBuilder button(b);
        Words(button, "Text", {0, 0, 0}, {90, 60}, 30)->text = label;
        return b;
    };
    // The buttons mirror each other at 170 and 280. Each is 90 wide, so the inner pair starts at
    // 125, clear of the count's plate that ends at 100, and the outer pair starts at 235, past the
    // inner pair's end at 215.
    d->UiBUYSEL_PLS_BUTTON = count("UiBUYSEL_PLS_BUTTON", "+1", {170, 60, 0}, &ConfirmManager::TouchPls);
    d->UiBUYSEL_MIN_BUTTON = count("UiBUYSEL_MIN_BUTTON", "-1", {-170, 60, 0}, &ConfirmManager::TouchMin);
    d->UiBUYSEL_PLS10_BUTTON = count("UiBUYSEL_PLS10_BUTTON", "+10", {280, 60, 0}, &ConfirmManager::TouchPlsTen);
    d->UiBUYSEL_MIN10_BUTTON = count("UiBUYSEL_MIN10_BUTTON", "-10", {-280, 60, 0}, &ConfirmManager::TouchMinTen);
    // A child of the root and not of the buy panel, so it is shown and hidden separately.
    // SetHaveLine() fills it.
    d->UiBUYSEL_STORAGE = Words(root, "UiBUYSEL_STORAGE", {0, 200, 0}, {900, 50}, 26);
    BuildLibraryPage(root, d);

    // ---- the three answers, last so they draw over every panel ----
    d->UiOK = Push(root, "UiOK", {180, -140, -5}, Palette::COLROR_Y, d->UiOK_TEXT, Palette::COLROR_RB, [self] {
        if (self) self->PushOK();
    });
    d->UiCANCEL =
        Push(root, "UiCANCEL", {-180, -140, -5}, Palette::COLROR_B, d->UiCANCEL_TEXT, Palette::COLROR_Y, [self] {
            if (self) self->PushCANCEL();
        });
    d->UiCLOSE = Push(root, "UiCLOSE", {0, -140, -5}, Palette::COLROR_Y, d->UiCLOSE_TEXT, Palette::COLROR_RB, [self] {
        if (self) self->PushClose();
    });
    // CLOSE sits in the middle, over the inner ends of OK and CANCEL, so at these places it must
    // not be active together with them; the dialog starts with the pair.
    d->UiCLOSE->SetActive(false);
    return root.object();
}
