#include "shell/program/startup.h"

#include "creatures/entity.h"
#include "dialogue/screen_pictures.h"
#include "frontend/intro.h"
#include "frontend/main_menu.h"
#include "frontend/new_game.h"
#include "frontend/star_field.h"
#include "items/master_item.h"
#include "magic/spell.h"
#include "persistence/save_folder.h"
#include "platform/audio.h"
#include "platform/fs.h"
#include "platform/gfx.h"
#include "platform/input.h"
#include "platform/sys.h"
#include "resources/pak_stream_factory.h"
#include "resources/pakfile_manager.h"
#include "resources/quarneth_launcher.h"
#include "shell/framework/tw_framework.h"
#include "shell/game_state.h"
#include "shell/program/main_loop.h"
#include "shell/sound_effects.h"
#include "shell/startup_assets.h"
#include "shell/system.h"
#include "ui/pointer.h"

#include <exception>

// Registers the files built into the program under "incbin/" + name (generated).
void qv_incbin_register();

namespace qv {

namespace {

// The "pak" protocol of the archive manager; the stream layer holds it too.
std::shared_ptr<TPakFileStreamFactory> PakStreams;

[[noreturn]] void Fatal(const std::string& text) {
    plat::sys::Notify(text, true);
    plat::sys::End(1);
}

void Read_Master_Item_Table() {
    const SheetLoadResult items = Load_Master_Item_Sheet();
    if (!items.ok) Fatal("ERROR: " + items.error);
}

void Read_Spells() {
    Master_Spell.assign(MASTER_SPELL_ENTRIES, nullptr);
    const SpellTableResult spells = Read_Spell_Table();
    if (!spells.ok) Fatal("ERROR: " + spells.error);
}

// The way into the game: the intro and the main menu, which returns once a game runs.
// The developer's quick start goes straight into a new game with the premade fighter.
void Enter_Game() {
    if (FastLaunch == 0) {
        Intro();
        Main_Menu();
        return;
    }
    Player = std::make_shared<TEntity>();
    Player->Alignment = ALIGN_FRIENDLY;
    Player->Mobility = MOBILITY_WANDER;
    Player->Load("data/fighter");
    Sys->Narrative_Exp[2] = 0;
    INIT_NEW_GAME();
}

} // namespace

void Open_Graphics_Archive() {
    if (plat::fs::FileType("gfx.pak") != plat::fs::FILETYPE_FILE) Fatal("ERROR: gfx.pak missing.");
    std::shared_ptr<TPakFileManager> manager;
    try {
        manager = TPakFileManager::Create("", ".pak");
    } catch (const std::exception& e) {
        plat::sys::RuntimeError(e.what());
    }
    if (PakStreams) plat::UnregisterStreamFactory(PakStreams);
    PakStreams = RegisterPakFileStream(manager, "pak");
    GFXpath = "pak::";
}

void Startup_Sequence() {
    // The platform layer is up (main started it); its loaders and drivers need no further set-up.
    qv_incbin_register();

    // The record types need no registration; only the type-level lists exist from here.
    TPointStar::StarField.clear();

    Open_Graphics_Archive();
    Load_Startup_Fonts();

    // The global lists, the pack of blank items and the empty map: a game state with no
    // game in it. Sys does not exist yet; TSystem::Initialize makes it fresh.
    Reset_Game_State();
    SoundCache.clear();

    // The name tables are compiled in.
    Read_Master_Item_Table();
    Load_Startup_Images();
    Make_Save_Folder();

    // The audio layer keeps its one driver (the other system's driver test always says
    // no here); no sound loads or plays before this.
    ccDetectVista();
    plat::audio::OpenAudio();

    Launcher(SavePath, 1);
    plat::sys::SetAppTitle(GAME_TITLE);
    TSystem::Initialize();
    SetCornerIcon();
    plat::input::HideMouse();

    Read_Spells();
    SFX_Step.assign(STEP_SOUNDS, nullptr);
    Load_Startup_Sounds();
    TPointer::Create();

    Clear_TMP_Cache();
    // Ahead of the first conversation and trade, which would otherwise decode them then.
    Keep_Screen_Pictures();
    Enter_Game();
}

bool Main_Startup() {
    static bool started = false;
    if (started) return false;
    started = true;
    Startup_Sequence();
    return true;
}

int Main() {
    if (!Main_Startup()) return 0;
    for (;;) Main_Loop_Pass();
}

} // namespace qv
