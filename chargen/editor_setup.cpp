// Opening the character editor: the game's sounds silenced, the editor's pictures, fonts,
// music and sounds loaded, the new player of a new character with his starting clothes,
// the header and points of a level-up, and the working state of the first frame.
#include "chargen/editor_context.h"

#include "content/catalogue.h"
#include "creatures/entity.h"
#include "creatures/entity_support.h"
#include "items/item.h"
#include "platform/fs.h"
#include "platform/sys.h"
#include "shell/sound_effects.h"
#include "shell/startup_assets.h"
#include "shell/system.h"
#include "ui/message_box.h"

#include <memory>

namespace qv {

namespace {

namespace gfx = plat::gfx;
namespace audio = plat::audio;

constexpr int CUSTOM_PORTRAIT = 7;
constexpr int PORTRAIT_SIZE = 60;
const char* const CUSTOM_PORTRAIT_FILE = "mypic.png";
constexpr int TORSO_SLOT = SLOT_TORSO;
constexpr int LEGS_SLOT = SLOT_LEGS;

// The null test comes first, so a picture that failed to load is refused without being measured.
bool Usable_Custom(const gfx::ImagePtr& pic) {
    return pic && gfx::ImageWidth(pic) == PORTRAIT_SIZE && gfx::ImageHeight(pic) == PORTRAIT_SIZE;
}

audio::SoundPtr Load_Sound(const std::string& path, bool loop = false) {
    return audio::LoadSound(plat::fs::ResolveCase(path), loop);
}

// A starting garment into its slot; a name the item sheet lacks leaves the slot blank.
void Dress(int slot, const std::string& name) {
    // A null result leaves the blank item that Starting_Pack put there, so the slot itself does
    // not become a null pointer.
    if (TItemPtr item = TItem::Forge_Item(name, 0)) {
        Player_Inventory[static_cast<std::size_t>(slot)] = std::move(item);
        return;
    }
    plat::sys::Print("The starting item \"" + name + "\" is not in the item sheet; its slot stays empty.");
}

// The two channels are paused, not stopped, so that they can be resumed later.
void Silence_Game() {
    if (HeartBeat && audio::ChannelPlaying(HeartBeat)) audio::PauseChannel(HeartBeat);
    if (Sys->Combat_Channel) audio::PauseChannel(Sys->Combat_Channel);
    Sys->Pause_Sound();
}

void Load_Resources(Editor_Resources& r) {
    r.Panel_Image = LoadPicture(PIC_CHED);
    r.Top_Image = LoadPicture(PIC_CHED_TOP);
    r.Name_Cursor_Image = LoadPicture(PIC_CURSOR);
    r.Gem_Bar_Image = LoadPicture(PIC_GEMBAR);
    r.Font_16 = gfx::LoadImageFont("incbin::incbin/f1.ttf", 16, 0);
    r.Font_13 = gfx::LoadImageFont("incbin::incbin/f1.ttf", 13, 0);
    r.Title_Font = gfx::LoadImageFont("incbin::incbin/celtic.ttf", 22, 0);
    r.Dice_Glow_Image = LoadPicture(PIC_GLW_DICE);
    r.Skill_Plaque_Image = LoadPicture(PIC_CHED_SKILL_PLQ);
    r.Help_Image = LoadPicture(PIC_CHED_HELP);
    // Of the music only the channel is kept, which Editor_Keys needs to stop it. If the file does
    // not load, the channel is left as it was.
    if (audio::SoundPtr music = Load_Sound("music/forge_thy_destiny.ogg", true))
        r.Editor_Music_Channel = audio::PlaySound(music);
}

// Built-in portrait 0 is set first and stays when there is no mypic.png or it cannot be used. Only
// a usable one sets Portrait to 7 and Custom_Portrait_Allowed to true.
void New_Player(Editor_Context& ed) {
    Player = std::make_shared<TEntity>();
    ed.Res.Portrait_Image = Load_Portrait_Image(0);
    if (plat::fs::FileType(CUSTOM_PORTRAIT_FILE) != plat::fs::FILETYPE_NONE) {
        gfx::ImagePtr own = gfx::LoadImage(CUSTOM_PORTRAIT_FILE);
        if (!Usable_Custom(own)) {
            MSGBox("A custom character portrait ^mypic.png was found but cannot be used because the size of the image "
                   "is wrong. Custom portraits must be 60 x 60 pixels in size.",
                   "OK", "XXX");
        } else {
            ed.Res.Portrait_Image = std::move(own);
            Player->Portrait = CUSTOM_PORTRAIT;
            ed.Custom_Portrait_Allowed = true;
        }
    }
}

void Starting_Pack(Editor_Context& ed) {
    Player->Alignment = ALIGN_FRIENDLY;
    Player->Mobility = MOBILITY_WANDER;
    // The vector must have its full size before Dress indexes it. The loop below then gives each
    // slot a blank item of its own; one shared pointer in all of them would make a change to one
    // slot show in the others.
    Player_Inventory.assign(PLAYER_INVENTORY_ENTRIES, nullptr);
    for (TItemPtr& slot : Player_Inventory) slot = std::make_shared<TItem>();
    Dress(TORSO_SLOT, "Traveler's Shirt");
    Dress(LEGS_SLOT, "Commoner's Pants");
    Editor_Resources& r = ed.Res;
    r.Thunder_Sound = Load_Sound("sound/thunder2.wav");
    if (r.Thunder_Sound) r.Thunder_Channel = audio::PlaySound(r.Thunder_Sound);
    r.Die_Roll_Sound = Load_Sound("sound/sfx_die_roll.wav");
    r.Scribble_Sound_1 = Load_Sound("sound/sfx_scribble1.wav");
    r.Scribble_Sound_2 = Load_Sound("sound/sfx_scribble2.wav");
}

} // namespace

// Number 3 gives GFXpath + "3.png", while 7 stands for the player's own picture, which is loaded
// on each call just to check its size.
std::string Portrait_File(int portrait) {
    if (portrait == CUSTOM_PORTRAIT) {
        // The picture may have gone, or changed, since the character was made: the first
        // built-in portrait stands in, as on the character sheet.
        if (plat::fs::FileType(CUSTOM_PORTRAIT_FILE) != plat::fs::FILETYPE_NONE &&
            Usable_Custom(gfx::LoadImage(CUSTOM_PORTRAIT_FILE)))
            return CUSTOM_PORTRAIT_FILE;
        return GFXpath + "0.png";
    }
    return GFXpath + std::to_string(portrait) + ".png";
}

gfx::ImagePtr Load_Portrait_Image(int portrait) {
    return gfx::LoadImage(Portrait_File(portrait));
}

// Mode 1 makes a new Player; otherwise the existing one is used and must already be set. The
// copies and points further down read Player, so they have to follow New_Player.
void Editor_Setup(Editor_Context& ed, int mode) {
    ed.Mode = mode;
    Silence_Game();
    Sys->WINDOW_CHARED = 1;
    Load_Resources(ed.Res);
    ed.Panel_X = 80;
    ed.Panel_Y = 60;
    ed.Header_Slide = 50.0f;
    ed.Dim_Alpha = 0.0f;
    ed.Header_Text.clear();
    ed.Levels_Gained = 0;
    ed.Res.Stat_Sound = Load_Sound("sound/ched_stat.wav");
    ed.Res.Skill_Sound = Load_Sound("sound/ched_skill.wav");
    if (mode == 1) {
        New_Player(ed);
        Starting_Pack(ed);
    } else {
        ed.Res.Portrait_Image = Load_Portrait_Image(Player->Portrait);
        // The stored title is read before Level() stores the title of the level it finds.
        const std::string title = Player->Level_Title;
        const int level = Player->Level();
        ed.Header_Text = "Level " + std::to_string(level) + " - " + title;
        // With Level() at 5 and Current_Level at 3 this is 2, which adds 6 points of each kind at
        // the end. For a new character it stays 0 and nothing is added.
        ed.Levels_Gained = level - Player->Current_Level;
    }
    ed.Top_All = 1;
    ed.Top_Known = 1;
    ed.Name_Cursor_Time = 0;
    ed.Name_Cursor_On = false;
    ed.Editor_Phase = PHASE_EDITING;
    ed.Pick_FX_X = 0;
    ed.Pick_FX_Y = 0;
    // Equal values make Editor_Class_Skill_Swap do nothing until Class_Skill changes.
    ed.Class_Skill = 0;
    ed.Prev_Class_Skill = 0;
    ed.Pending_Message.clear();
    // Cleared whole and then filled for skills 1 to 24 below, so entry 0 stays 0. Refund takes
    // these levels as its floor.
    ed.Base_SKILL.fill(0);
    ed.Known_Skills.fill(0);
    // Counts the levels added in this session; Skill_Rules shows its warning when a count is 5, so
    // each opening has to start from 0.
    ed.Added_SKILL.fill(0);
    ed.Help_On = false;
    ed.Help_Alpha = 0.0;
    ed.Premade_Path.clear();
    // Counts the stored origin as already applied, so Editor_Origin_Bonus does not add an existing
    // character's bonus a second time.
    ed.Applied_Origin = Player->Origin;
    ed.Rolling = true;
    ed.Roll_Delay = 1.0f;
    ed.Roll_Start = plat::sys::Millisecs();
    // Editor_Stats_Draw shows Work_ATT and not ATTRIBUTE, so the copy must be made before the
    // first frame is drawn.
    for (int i = 1; i <= 8; ++i)
        ed.Work_ATT[static_cast<std::size_t>(i)] = Player->ATTRIBUTE[static_cast<std::size_t>(i)];
    for (int k = 1; k <= 24; ++k)
        ed.Base_SKILL[static_cast<std::size_t>(k)] = Player->SKILL[static_cast<std::size_t>(k)];
    // Added to points kept from an earlier level-up, not put in their place.
    Player->Available_Attribute_Points += 3 * ed.Levels_Gained;
    Player->Available_Skill_Points += 3 * ed.Levels_Gained;
    ed.Scroll_Time = 0;
}

} // namespace qv
