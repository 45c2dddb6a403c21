// The walkthrough played as a player plays it: the steps of a route file's chapters run in
// the real game by scheduled input (walks by the held button along a way over the loaded
// map, talks by clicks on the person and on his responses, clicks on objects, items moved
// from a container into the pack, fights by clicks, the developer's key for healing), the
// chapter's checks, and a save into a slot through the options menu that is loaded back.
// A chapter starts from the save of the one before: kept in the build folder from an earlier
// run of this build when there is one, else played here first.
#pragma once

#include "tests/play/route_file.h"
#include "tests/play/talk_play.h"

#include <set>
#include <string>
#include <vector>

namespace qvtest {

// How the hero fights, as his class does: by the blade (a click on a foe beside him), by the
// bow (a click on a foe in sight within his shot), or by a readied spell (the quick slot's
// key, then the right button on a foe in sight); one who has a healing spell readied heals
// himself by it while his mana lasts.
struct Fighting {
    enum Style { Blade, Bow, Spell } style = Blade;
    int attack_slot = -1; // the quick-spell slot (0 to 9) of the spell he strikes by
    int heal_slot = -1;   // the quick-spell slot of the spell he heals by, or -1
};

class RoutePlay : public TalkPlay {
protected:
    // The hero: the premade character's file stem (the fighter by the developer's quick
    // start, any other chosen in the character editor of a new game) and how he fights.
    // Set by a fixture before its set-up.
    std::string hero_ = "fighter";
    Fighting fighting_;

    bool Start() override;
    void SetUp() override;
    void TearDown() override;

    // Plays chapter `n` of the route from the save of the chapter before (or of the one it
    // names; a new game for the first): its needs (a skip naming what is missing), its steps,
    // its checks, the save into slot n and its load, and the checks again. A chapter that ends
    // the program is checked once after its end and keeps no save.
    void Play_Chapter(const qvtest::Route& route, int n);

    // The spells cast at foes and the arrows loosed, each counted as it began.
    int casts_ = 0, shots_ = 0;
    // How long each played chapter took, in frames.
    std::vector<std::pair<int, int>> frames_played_;

private:
    // The content the chapter needs that is not shipped, each named; empty when all is there.
    std::vector<std::string> Missing(const RouteChapter& c) const;
    // The save of chapter n in the build folder when it was made by this build from this
    // route, copied into slot n of the run's home; false when there is none.
    bool Restore_Kept_Save(const qvtest::Route& route, int n);
    void Keep_Save(const qvtest::Route& route, int n);
    std::string Stamp(const qvtest::Route& route, int n) const;

    void Run_Step(const RouteStep& s);
    // The frame after a step, written where QV_ROUTE_FRAMES says, and the step's outcome.
    void Show_Step(int chapter, int line);
    void Walk_Step(int tile);
    // `visit`, when given, plays the trade screen a response opens (its first frame given).
    void Talk_Step(int kind, const std::vector<std::string>& picks, std::function<void(int)> visit = {});
    // A talk with a trade in it: the merchant's whole stack of the item bought.
    void Buy_Step(int kind, const std::string& item, const std::vector<std::string>& picks);
    void Use_Step(int tile);
    void Take_Step(int tile, const std::vector<std::string>& items);
    void Pick_Step(const std::vector<std::string>& items);
    // A note read or a potion drunk: the item in the pack used by the right button.
    void Pack_Use_Step(const std::string& item);
    // While he is poisoned, the potion drunk one after another until the log says the toxins
    // are gone; a failure naming what is left when the pack holds no more.
    void Cure_Step(const std::string& item);
    void Fight_Step(int kind, int near, bool force);
    // Fights the creature by clicks until it dies, healed by the developer's key when hurt
    // (or by his healing spell, when he has one and the mana for it).
    void Fight(const qv::TEntityPtr& foe);
    // How far from the foe he strikes, and whether he strikes it from the tile.
    int Strike_Reach() const;
    bool Strikes_From(int tile, const qv::TEntity& foe) const;
    // One strike at the picked foe: the click, or the readied spell cast by the right button.
    void Strike();
    // The target picked by the pointer and struck once it is open to a blow; a frame waited
    // while it is in the middle of its own.
    enum class Blow_Result { Struck, Waited, Unpicked };
    Blow_Result Blow(const qv::TEntityPtr& target);
    // Whether a click on the creature is taken: not in the middle of its own blow, shot or spell.
    static bool Open_To_Blow(const qv::TEntity& e);
    // Another foe at him, within his reach and open to a blow, or null.
    qv::TEntityPtr Open_Foe_Beside(const qv::TEntityPtr& besides) const;
    // One line of the fight's trace, when QV_ROUTE_TRACE asks for it.
    void Trace(const qv::TEntity& foe, const char* what) const;
    // The quick slot chosen by its key, as a player chooses it.
    void Choose_Quick_Slot(int slot);
    // A readied spell's cost at its level.
    static int Quick_Cost(int slot);
    // His healing spell cast on himself; false when he has none or lacks the mana.
    bool Heal_By_Spell();
    // The nearest living creature set on him, close by, or null; every one of them fought.
    static qv::TEntityPtr Threat();
    // The nearest foe beside him in sight, whether it has noticed him or not, or null.
    static qv::TEntityPtr Blocker();
    void Defend();
    // A walk that stops to fight off whatever comes at him, then goes on.
    void Walk_Guarded(const std::function<bool(int)>& goal, int stays, int passes);
    void Console_Step(const std::string& line);
    void Wait_Step(int turns);
    void Travel_Step(int place);
    // Plays on, standing, until the program ends (ProgramEnd comes out of the pass).
    void Ends_Step();
    // After the program ended during the step at `at`: what is left of the chapter can only be
    // fights already won and the "ends" step, whose status is checked.
    void Check_The_End(const RouteChapter& c, std::size_t at, int status);
    // Every frame, before the step's own observer: an ending's screens, once they show, are
    // watched a while and then left by a key, as a player leaves them; their pictures noted.
    void Watch_The_Ending(int f);
    void Run_Checks(const RouteChapter& c, const char* when);
    std::string Journal_Text();
    void Options_Ready();
    void Save_And_Load(int n);

    // Passes of the main loop.
    void Pass(int n = 1);
    // The keys held together for `frames` frames, then let go.
    void Hold(const std::vector<int>& keys, int frames);
    void Developer_Mode(bool on);
    void Heal();
    // The levels his experience has earned, taken as a player takes them.
    void Level_Up();
    // Points at the tile until it (and no person) is under the pointer; false when it never is.
    bool Point_At(int tile);
    // Point_At, else the pointer moved about the tile's place until it is picked.
    bool Point_At_About(int tile);
    // Walks until he stands within a step of the tile, in sight of it (or, for a portal,
    // until the way there has taken it).
    void Walk_Beside(int tile, bool portal = false);
    // The living creature of the kind nearest the tile, or null.
    static qv::TEntityPtr Living(int kind, int near);
    static bool Ready();
    // The log's newest lines, for a failure's message.
    static std::string Recent_Log();
    static bool Carried(const std::string& name);

    // Every frame: the modal screens a step opens without asking (a story's reading window, a
    // message box) answered by their button, the journal's texts gathered while it is open.
    void Watch_Modals();

    std::string where_;                  // the step being played, for failure messages
    std::vector<std::string> boxes_;     // texts of the message boxes answered
    std::string journal_;                // the texts the journal drew
    std::string last_texts_;             // the texts of the frame last presented
    std::string pointed_;                // what the last pointing found under the pointer, by height
    bool may_end_ = false;               // the chapter plays to the program's end
    bool force_ = false;                 // fights strike by the forced attack
    int ending_from_ = -1;               // the frame the ending's screens first showed
    std::set<std::string> ending_shown_; // the pictures they drew
    int modal_clicked_at_ = -10;
    int fight_depth_ = 0; // fights within fights: only the outermost turns to another foe
    int journal_key_at_ = -10;
};

} // namespace qvtest
