#pragma once
// A party member's card on the main menu. Declared so far with what the main menu moves: its place, the
// storage drop and rise, and the panels it hides; the card's face, bars and slot buttons are built later.
#include "engine/scene/Behaviour.h"

class Text;

class McUiManager : public Behaviour {
public:
    static constexpr float kStorageDrop = 343;  // how far an open storage lowers the card

    int SEQ = 0;  // the card's party position, the same as its character's PARTYSEQ
    int ID = 0;   // the character's ID
    bool ChangeEquip = false;
    Ref<GameObject> UiCHANGE, UiTOUCH, UiTOUCHUSEPANEL;
    Ref<Text> UiNAME;

    // Placed at once; its buttons fade in.
    void DefaultEquip(float x, float y, float z);
    void DownStorage(int seq);
    void UpStorage(int seq);
    void DownWindowDungeon(int seq);
    // The equipment view's moves.
    void Up(bool reserveflg);
    void Down();
    void Left();
    void Right();
};

// The card template "McUi": a plate with the character's name.
Ref<GameObject> MakeMcUi();
