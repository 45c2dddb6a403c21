/*
 * Fills the globals that hold the game's shared fonts, pictures and sounds, which stay empty until
 * the start-up calls the three loaders. Catalogue pictures go through LoadPicture, which joins
 * GFXpath to the file name, cuts strips into cells, centres where asked and decides whether the
 * decoded pixels are kept; handles of a picture's own are set after it. The order of calls
 * matters: the embedded files must be registered before the fonts load, GFXpath must point at the
 * archive before the pictures, and the audio layer must be open before the sounds.
 */
#include "shell/startup_assets.h"

#include "content/catalogue.h"
#include "platform/sys.h"
#include "shell/sound_effects.h"

#include <string>
#include <string_view>

namespace qv {

// Holds only until Open_Graphics_Archive sets it to "pak::". The prefix is read at each load, so a
// later change does not touch pictures already loaded.
std::string GFXpath = "resources/packedgraphics/";

FontPtr GameFont;
FontPtr SmallFont;
FontPtr StatFont;
FontPtr LabelFont;

ImagePtr Iso_Tileset_Base;
ImagePtr Iso_Tileset_Obj_A;
ImagePtr Iso_Tileset_Obj_B;
ImagePtr Iso_Tileset_Obj_C;
ImagePtr Iso_Tileset_Obj_D;
ImagePtr Iso_Tileset_Obj_E;
ImagePtr Iso_Tileset_Base_Decal;
ImagePtr Iso_Tileset_Base_Decal_B;
ImagePtr Iso_Tileset_Obj_Decal;
ImagePtr Iso_Tileset_Obj_Decal_B;
ImagePtr Iso_Trees;
ImagePtr Iso_Grid;
ImagePtr Water_Anim;
ImagePtr Fire_Anim;
ImagePtr Torch_Flame;
ImagePtr Player_GFX;
ImagePtr Item_Icons;
ImagePtr MagFrame;
ImagePtr SunMoon;
ImagePtr combcorn;
ImagePtr phasedial;
ImagePtr QT_Menu;
ImagePtr QT_Menu_Active;
ImagePtr QT_Menu_HL;
std::vector<ImagePtr> FX_Bitmap;
ImagePtr Menu_Bar;
ImagePtr LevelUp;
ImagePtr SOL1;
ImagePtr SOL2;
ImagePtr Compass;
PixmapPtr MouseMap;
ImagePtr Color_Bar;
ImagePtr MiniNumbers;
ImagePtr Player_Marker;
ImagePtr PixelPoint;
ImagePtr Reticle;
std::vector<ImagePtr> Entity_Sprite;
ImagePtr OL_CLOAK;

SoundPtr Heart;
// Empty at first; the start-up gives it its nine slots before Load_Startup_Sounds fills the first
// six.
std::vector<SoundPtr> SFX_Step;
SoundPtr MouseClick;
SoundPtr SFX_Notice;
SoundPtr SFX_Mouse_Hover;

namespace {

namespace gfx = plat::gfx;

// Sets the handle on the image itself and passes the same pointer on, so that a load and its
// handle fit in one assignment.
ImagePtr Handled(ImagePtr img, float x, float y) {
    gfx::SetImageHandle(img, x, y);
    return img;
}

// A particle image with its handle: the catalogue centres some; a few point from a pixel
// of their own.
struct ParticleImage {
    const CataloguePicture* picture;
    // False keeps the handle LoadPicture left, and x and y are then not read. Without the flag, an
    // entry that gives no handle would look the same as one asking for (0, 0).
    bool at = false;
    float x = 0, y = 0;
};

// The position is the particle's image number, so the order must not change: PIC_FX_DIVINE, sixth
// in the list, is image 5 with its handle at (26, 52). An entry left out at the end would have a
// null picture, which the loader dereferences.
constexpr ParticleImage PARTICLE_IMAGES[FX_BITMAPS] = {
    {&PIC_PIXELPOINT},       {&PIC_FX_ELEMENT, true, 1, 1},
    {&PIC_FX_ELEMENT_SMOKE}, {&PIC_FX_GIB},
    {&PIC_FX_BLAST},         {&PIC_FX_DIVINE, true, 26, 52},
    {&PIC_GFX_RED_STAR},     {&PIC_GFX_GREEN_STAR},
    {&PIC_GFX_BLUE_STAR},    {&PIC_MENU_FIREFLY},
    {&PIC_BUBBLE},           {&PIC_FX_ENTANGLE},
    {&PIC_FX_WOODGIB},       {&PIC_FX_SNOWFLAKE},
    {&PIC_GFX_WHITE_STAR},   {&PIC_GFX_ITEM_FLARE},
};

void Load_Particle_Images() {
    FX_Bitmap.assign(FX_BITMAPS, nullptr);
    for (int i = 0; i < FX_BITMAPS; ++i) {
        const ParticleImage& p = PARTICLE_IMAGES[i];
        ImagePtr img = LoadPicture(*p.picture);
        // After LoadPicture, so that this handle replaces a centred one.
        if (p.at) gfx::SetImageHandle(img, p.x, p.y);
        FX_Bitmap[i] = std::move(img);
    }
}

// The pictures whose pixels a rule reads once they are drawn: the map objects, the trees
// and the object decals are picked pixel by pixel under the pointer. (The creature sheets
// are too; the creature factory loads those.)
bool Pixels_Read(const CataloguePicture& picture) {
    // Compares the text of the file names, not the addresses of the records. A picture whose
    // pixels a new rule reads must be added to this list, or LoadPicture lets them go on upload.
    for (const CataloguePicture* picked :
         {&PIC_ISO_TILESET_OBJ_A, &PIC_ISO_TILESET_OBJ_B, &PIC_ISO_TILESET_OBJ_C, &PIC_ISO_TILESET_OBJ_D,
          &PIC_ISO_TILESET_OBJ_E, &PIC_ISO_TREES, &PIC_ISO_TILESET_OBJ_DECALS, &PIC_ISO_TILESET_OBJ_DECALS_B})
        if (std::string_view(picture.file) == picked->file) return true;
    return false;
}

} // namespace

ImagePtr LoadPicture(const CataloguePicture& picture) {
    // A single cell loads the whole picture and ignores the cell size; otherwise the strip is cut
    // from cell 0 on.
    ImagePtr img = picture.cells == 1
                       ? gfx::LoadImage(GFXpath + picture.file)
                       : gfx::LoadAnimImage(GFXpath + picture.file, picture.cell_w, picture.cell_h, 0, picture.cells);
    if (picture.mid_handle) gfx::MidHandleImage(img);
    // Held once: in the display's texture, not also decoded beside it.
    if (!Pixels_Read(picture)) gfx::DropPixelsOnUpload(img);
    return img;
}

void Load_Startup_Fonts() {
    GameFont = gfx::LoadImageFont("incbin::incbin/f1.ttf", 12, gfx::SMOOTHFONT);
    SmallFont = gfx::LoadImageFont("incbin::incbin/f1.ttf", 10, gfx::SMOOTHFONT);
    StatFont = gfx::LoadImageFont("incbin::incbin/celtic.ttf", 12, gfx::SMOOTHFONT);
    LabelFont = gfx::LoadImageFont("incbin::incbin/kelt.ttf", 18, gfx::SMOOTHFONT);
}

void Load_Startup_Images() {
    Iso_Tileset_Base = LoadPicture(PIC_ISO_TILESET_BASE);
    Iso_Tileset_Obj_A = LoadPicture(PIC_ISO_TILESET_OBJ_A);
    Iso_Tileset_Obj_B = LoadPicture(PIC_ISO_TILESET_OBJ_B);
    Iso_Tileset_Obj_C = LoadPicture(PIC_ISO_TILESET_OBJ_C);
    Iso_Tileset_Obj_D = LoadPicture(PIC_ISO_TILESET_OBJ_D);
    Iso_Tileset_Obj_E = LoadPicture(PIC_ISO_TILESET_OBJ_E);
    Iso_Tileset_Base_Decal = LoadPicture(PIC_ISO_TILESET_BASE_DECALS);
    Iso_Tileset_Base_Decal_B = LoadPicture(PIC_ISO_TILESET_BASE_DECALS_B);
    Iso_Tileset_Obj_Decal = LoadPicture(PIC_ISO_TILESET_OBJ_DECALS);
    Iso_Tileset_Obj_Decal_B = LoadPicture(PIC_ISO_TILESET_OBJ_DECALS_B);
    Iso_Trees = LoadPicture(PIC_ISO_TREES);
    Iso_Grid = LoadPicture(PIC_GRID);
    Water_Anim = LoadPicture(PIC_WATER_PHASE);
    Fire_Anim = LoadPicture(PIC_FIRE_PHASE);
    Torch_Flame = LoadPicture(PIC_TORCH_FLAME3);
    Player_GFX = LoadPicture(PIC_PLAYER);
    Item_Icons = LoadPicture(PIC_ITEMS_MASTERSHEET);
    MagFrame = LoadPicture(PIC_MAGITEMGLOW);
    SunMoon = LoadPicture(PIC_SUNMOON);
    combcorn = LoadPicture(PIC_COMBCORN);
    phasedial = Handled(LoadPicture(PIC_PHASEDIAL), 47, 0);
    QT_Menu = LoadPicture(PIC_QT1);
    QT_Menu_Active = LoadPicture(PIC_QT2);
    QT_Menu_HL = LoadPicture(PIC_QT3);
    Load_Particle_Images();
    Menu_Bar = LoadPicture(PIC_MENU_BAR);
    LevelUp = LoadPicture(PIC_LEVELUP);
    SOL1 = LoadPicture(PIC_SOL1);
    SOL2 = LoadPicture(PIC_SOL2);
    Compass = LoadPicture(PIC_COMPASSTILES);
    // Loaded as a pixmap and not through LoadPicture, since its colours are read and it is not
    // drawn; the archive prefix must therefore be added here.
    MouseMap = plat::LoadPixmap(GFXpath + PIC_ISO_MOUSEMAP.file);
    Color_Bar = LoadPicture(PIC_BAR_COLORS);
    MiniNumbers = LoadPicture(PIC_TINYNUMS);
    Player_Marker = LoadPicture(PIC_PLAYER_MARKER);
    PixelPoint = LoadPicture(PIC_PIXELPOINT);
    Reticle = LoadPicture(PIC_RETICLE);

    // The bars carry the player's health and mana: without them the game cannot be shown.
    if (!Color_Bar) {
        plat::sys::Print("no bars");
        plat::sys::End(1);
    }

    Entity_Sprite.assign(ENTITY_SPRITES, nullptr);
    OL_CLOAK = LoadPicture(PIC_OL_CLOAK);
    // The figures stand on the bottom of their cell, the flame's base on its holder.
    gfx::SetImageHandle(Torch_Flame, 9, 30);
    gfx::SetImageHandle(Player_GFX, 0, 26);
    // The same handle as the body's, so that the cloak lies exactly over it when both are drawn at
    // one point; change the two together.
    gfx::SetImageHandle(OL_CLOAK, 0, 26);
}

void Load_Startup_Sounds() {
    namespace audio = plat::audio;
    Heart = audio::LoadSound("sound/Heart.wav", true);
    // Needs Heart loaded first. The channel is kept in HeartBeat so that the paused loop can be
    // resumed later.
    HeartBeat = audio::CueSound(Heart);
    static const char* const STEP_FILES[] = {"sound/Step_Hard1.wav", "sound/Step_Hard2.wav", "sound/Step_Soft1.wav",
                                             "sound/Step_Soft2.wav", "sound/Step_Dun1.wav",  "sound/Step_Dun2.wav"};
    // A list that is already long enough keeps its size; a shorter one grows by empty entries, so
    // the writes below stay inside it.
    if (SFX_Step.size() < STEP_SOUNDS) SFX_Step.resize(STEP_SOUNDS);
    // The order of the files gives the slot: soft ground 2 plus foot 1 is slot 3, Step_Soft2.
    // Slots 6 to 8 are not written.
    for (std::size_t i = 0; i < std::size(STEP_FILES); ++i) SFX_Step[i] = audio::LoadSound(STEP_FILES[i], false);
    MouseClick = audio::LoadSound("sound/MouseClick.wav", false);
    SFX_Notice = audio::LoadSound("sound/SFX_Notice.wav", false);
    SFX_Mouse_Hover = audio::LoadSound("sound/SFX_Mouse_Hover.wav", false);
}

} // namespace qv
