#pragma once
// One row of a tutorial page's soul-bit list: a kind's bracketed name and description, or an arts item with
// its name, description, unique mark and the cards it unites, above a strip of the battle's own cards.
#include <string>
#include <vector>

#include "cards/records/ESPID.h"
#include "cards/records/SoulChain.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Text.h"
#include "items/records/SPItemData.h"

class GameManager;
class SPManager;

class SBVirewMangaer : public Behaviour {
public:
    static constexpr const char* kTemplate = "SBVIEW";

    Ref<GameObject> UiSBPANEL;  // parent of the card pictures
    Ref<GameObject> UiNAME;     // carries a Text
    Ref<GameObject> UiDESCRIPTION;
    Ref<GameObject> UiUNIQUE;
    Ref<::GameManager> GameManager;

    void Awake() override;

    void OpenSINGLE(ESPID id);
    // Name and description come translated from the caller.
    void OpenArts(const std::string& name, const std::string& description, const std::vector<SoulChainInIDs>& spis,
                  bool unique);
    void OpenGEAR(const std::string& name, const std::string& description,
                  const std::vector<ITEM::SPItemData>& soulbits);

    // The card pictures in the panel, in order (for tests and the layout).
    std::vector<Ref<GameObject>> Cards() const;

private:
    void SetSB(ESPID id);
    void CreateSB_SINGLE(ESPID id);
    void CreateSB_UNION(const SoulChainInIDs& c);
    void CreateSB_GEAR(const ITEM::SPItemData& d);
    Ref<SPManager> CreateCard(ESPID id);
    void ShowCard(SPManager& card, bool enhanced);
    void ClearCards();
    void SetTexts(const std::string& name, const std::string& description);
};

// Registers the viewer-row template "SBVIEW" (idempotent).
void RegisterSBVirewMangaerTemplate();
