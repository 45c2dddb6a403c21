// The shared fonts, pictures and sounds: loaded once at start-up into these globals and
// kept for the whole run. A load that fails leaves its global empty; only the bar picture
// is required.
#pragma once

#include "platform/audio.h"
#include "platform/gfx.h"
#include "platform/pixmap.h"

#include <string>
#include <vector>

namespace qv {

struct CataloguePicture; // content/catalogue.h

// Prefix of every picture name; "pak::" once the archives are open, before any picture loads.
extern std::string GFXpath;

using plat::PixmapPtr;
using plat::audio::ChannelPtr;
using plat::audio::SoundPtr;
using plat::gfx::FontPtr;
using plat::gfx::ImagePtr;

// ---- fonts, from the embedded TrueType files ----
extern FontPtr GameFont;  // f1 12 px: log, windows, message boxes, menus, tooltips
extern FontPtr SmallFont; // f1 10 px: quantities on icons and other small texts
extern FontPtr StatFont;  // celtic 12 px: figures of the side panel and the status lines
extern FontPtr LabelFont; // kelt 18 px: the item name heading a tooltip

// ---- pictures, from the archive ----
extern ImagePtr Iso_Tileset_Base;         // floor tiles, 52 x 26
extern ImagePtr Iso_Tileset_Obj_A;        // map objects, 52 x 52
extern ImagePtr Iso_Tileset_Obj_B;        // map objects, 52 x 78
extern ImagePtr Iso_Tileset_Obj_C;        // map objects, 52 x 78
extern ImagePtr Iso_Tileset_Obj_D;        // map objects 221 to 250 past the third sheet, 52 x 78
extern ImagePtr Iso_Tileset_Obj_E;        // map objects 97 to 100 past the first sheet, 52 x 130
extern ImagePtr Iso_Tileset_Base_Decal;   // floor decals, 52 x 26
extern ImagePtr Iso_Tileset_Base_Decal_B; // floor decals past the first strip, 52 x 26
extern ImagePtr Iso_Tileset_Obj_Decal;    // object decals, 52 x 78
extern ImagePtr Iso_Tileset_Obj_Decal_B;  // object decals past the first sheet, 52 x 130
extern ImagePtr Iso_Trees;                // trees, 52 x 130
extern ImagePtr Iso_Grid;                 // cell outline of the tactical grid
extern ImagePtr Water_Anim;               // animated water, 52 x 26
extern ImagePtr Fire_Anim;                // flames of burning cells, 52 x 52
extern ImagePtr Torch_Flame;              // torch and sconce flames, handle (9, 30)
extern ImagePtr Player_GFX;               // the player's body, 27 cells per direction, handle (0, 26)
extern ImagePtr Item_Icons;               // one 42 x 42 cell per icon number, centred
extern ImagePtr MagFrame;                 // glow on a magic item's icon, centred
extern ImagePtr SunMoon;                  // sun and moon of the day-phase dial, centred
extern ImagePtr combcorn;                 // corner mark on a stackable item's icon
extern ImagePtr phasedial;                // frame of the day-phase dial, handle (47, 0)
extern ImagePtr QT_Menu;                  // panel of the quick-travel list
extern ImagePtr QT_Menu_Active;           // quick-travel destinations, 200 x 22
extern ImagePtr QT_Menu_HL;               // highlighted destination, 200 x 22
// Particle images 0 to 15; a particle's image number indexes it.
inline constexpr int FX_BITMAPS = 16;
extern std::vector<ImagePtr> FX_Bitmap;
extern ImagePtr Menu_Bar;      // menu bar buttons, 40 x 33
extern ImagePtr LevelUp;       // level-up icon
extern ImagePtr SOL1;          // right-hand panel of the game screen
extern ImagePtr SOL2;          // bottom panel of the game screen
extern ImagePtr Compass;       // compass letters, 20 x 20
extern PixmapPtr MouseMap;     // colour map of one map cell, read to find the cell under a point
extern ImagePtr Color_Bar;     // coloured bars, 88 x 11
extern ImagePtr MiniNumbers;   // tiny digits floating over the map, 5 x 7
extern ImagePtr Player_Marker; // the player's mark on the automap
extern ImagePtr PixelPoint;    // one pixel, for pixel-exact picking under the pointer
extern ImagePtr Reticle;       // ring under the creature under the pointer, 52 x 25
// Creature sprite sheets, filled on demand by the creature code.
inline constexpr int ENTITY_SPRITES = 100;
extern std::vector<ImagePtr> Entity_Sprite;
extern ImagePtr OL_CLOAK; // cloak drawn over the player's body, handle (0, 26)

// ---- sounds, from the sound folder ----
extern SoundPtr Heart; // the heartbeat loop, cued paused on HeartBeat (sound_effects.h)
// Footsteps: slot (ground 0 hard, 2 soft, 4 dungeon) + foot (0 or 1); slots 6 to 8 stay empty.
inline constexpr int STEP_SOUNDS = 9;
extern std::vector<SoundPtr> SFX_Step;
extern SoundPtr MouseClick;      // click of menu and dialog buttons
extern SoundPtr SFX_Notice;      // goes with every refusal or warning
extern SoundPtr SFX_Mouse_Hover; // hover tick of the character editor

// A picture of the content catalogue as GFXpath + its name: the whole picture when it has one
// cell, else its strip of cells; centred when the catalogue says so. Empty when the load fails.
ImagePtr LoadPicture(const CataloguePicture& picture);

// The four fonts. Needs the embedded files.
void Load_Startup_Fonts();
// The shared pictures, each as GFXpath + its name, then the creature sprite slots. Without
// a usable bar picture it prints "no bars" and ends the program with status 1.
void Load_Startup_Images();
// The heartbeat (cued paused on HeartBeat), the footsteps into SFX_Step (which must exist)
// and the three interface sounds.
void Load_Startup_Sounds();

} // namespace qv
