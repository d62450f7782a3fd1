#pragma once
// The status sheet of the wide view: a character's stats as labels in four areas (base, element strengths,
// weaknesses and resistances, and an area kept empty), and the skill-type icons the item screens borrow.
// The rows come from StatusRows; this component turns them into labels.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "battle/records/CData.h"
#include "cards/records/ESKILLTYPE.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Template.h"
#include "items/records/VALUTYPE.h"
#include "menu/records/StatusData.h"

class GameManager;
class Sprite;
class Text;

class StatusManager : public Behaviour {
public:
    std::shared_ptr<CData> Chara;
    Ref<::GameManager> GameManager;
    Ref<GameObject> StatusLabelPanel, StatusLabelPanel_ELEMENT, StatusLabelPanel_RW, StatusLabelPanel_OTHER;
    Template UiStatusLabelPrefab{"StatusLabel"};
    Ref<GameObject> SkillScrollView, SkillScrollViewContent;
    Template UiSkillPrefab{"SkillRow"};
    Ref<Text> UiSOULFOOD;
    // One icon per skill type, PUNCH (1) to BUFF (23) in order.
    std::array<std::shared_ptr<Sprite>, 23> SkillIcons;

    void Awake() override;

    void SetData(std::shared_ptr<CData> C);
    void SetMCUISDS(std::vector<IBUTTON::StatusData>& sds);
    void SetSD(ITEM::VALUTYPE kind, std::vector<IBUTTON::StatusData>& sds);
    void SetSDS_BASE(std::vector<IBUTTON::StatusData>& sds);
    void SetSDS_ELEMENT(std::vector<IBUTTON::StatusData>& sds);
    void SetSDS_RW(std::vector<IBUTTON::StatusData>& sds);
    void SetSDS_OTHER(std::vector<IBUTTON::StatusData>& sds);
    void SetWCWE(const std::vector<CharaData::WeakCrush>* wcs, const std::vector<CharaData::WeakElement>* wes,
                 std::vector<IBUTTON::StatusData>& sds);
    std::string GetCrushString(CharaData::ECRUSH e) const;
    std::string GetElementString(CharaData::EELEMNT e) const;
    std::string GetWeakString(CharaData::EWEAK e) const;
    // The skill type's icon on the object's image; a type outside PUNCH..BUFF leaves it as it is.
    void SetSkillImage(const Ref<GameObject>& obj, ESKILLTYPE type) const;

private:
    std::string Word(const std::string& s) const;
    void Fill(const Ref<GameObject>& area, const std::vector<IBUTTON::StatusData>& rows);
};

// The sheet's panel with its four label areas.
Ref<GameObject> MakeStatusSheet(Transform* parent);
