// The catalogue generator: every fault of a tiny manifest or catalogue file is refused with its
// file and line, all of them in one run; a good one gives the header text worked out here by
// hand, with the identifier rule of the pictures.
#include "tests/support/temp_home.h"
#include "tools/catalogue/catalogue.h"
#include "tools/catalogue/header.h"
#include "tools/catalogue/identifiers.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using namespace qv::catalogue;
using qvtest::ReadFileText;
using qvtest::TempDir;

// The files of one case, by name; "manifest" is the manifest.
using Files = std::map<std::string, std::string>;

// What one run leaves behind. Read fills header only when errors stays empty, so a failed run
// shows as an empty header beside its messages.
struct Outcome {
    std::vector<std::string> errors;
    std::string header;
};

// Writes each entry of files under its key in dir, then runs the generator on the "manifest"
// there. The caller keeps the folder, because the messages carry full paths and the expected ones
// have to be built from the same dir.
Outcome Read(const TempDir& dir, const Files& files) {
    for (const auto& [name, text] : files) qvtest::WriteFile(dir / name, text);
    qv::tools::Errors errors;
    const Catalogue cat = ReadCatalogue(dir / "manifest", errors);
    // The header is made only from a catalogue without faults; HeaderText is not called for one
    // that was refused.
    return {errors.List(), errors.Empty() ? HeaderText(cat) : ""};
}

// An empty part is found in any text, so a case with an empty reason would check nothing.
bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// Letters go to upper case, digits stay as they are, leading zeros included, and only the last
// extension is dropped: in "a-b.c.png" the '-' and the inner '.' each become '_', while ".png"
// goes.
TEST(Catalogue, PictureIdentifiersFollowTheFileName) {
    EXPECT_EQ(PictureIdentifier("iso_tileset_base.png"), "PIC_ISO_TILESET_BASE");
    EXPECT_EQ(PictureIdentifier("Torch_Flame3.png"), "PIC_TORCH_FLAME3");
    EXPECT_EQ(PictureIdentifier("OL_Cloak.png"), "PIC_OL_CLOAK");
    EXPECT_EQ(PictureIdentifier("arrow0000.png"), "PIC_ARROW0000");
    EXPECT_EQ(PictureIdentifier("a-b.c.png"), "PIC_A_B_C");
    // The number is the run of digits just before the extension. A name without one gives -1,
    // which no run of digits can give.
    EXPECT_EQ(TrailingNumber("MO12.png"), 12);
    EXPECT_EQ(TrailingNumber("MO.png"), -1);
    EXPECT_EQ(TrailingNumber("7.png"), 7);
}

// NameFault returns the reason a name is refused, or an empty string for a good one. PIC_ is
// refused because PictureIdentifier puts it before each picture's identifier, and both sorts of
// constant end up in the same namespace of the header.
TEST(Catalogue, ANameIsAnUpperCaseIdentifier) {
    for (const char* good : {"OBJ_LOOT_BAG", "A", "DECAL_BLOOD_1", "X9"}) EXPECT_EQ(NameFault(good), "") << good;
    for (const char* bad : {"", "obj_loot", "Obj", "1OBJ", "_OBJ", "OBJ_", "OBJ__A", "OBJ-A", "OBJ A", "PIC_X"})
        EXPECT_NE(NameFault(bad), "") << bad;
}

// Each tiny source has one fault, reported at its place; the other lines are fine.
TEST(Catalogue, RefusesEachFaultWithItsPlace) {
    // Three cells counted from 1, so a.txt may use the numbers 1 to 3. The text ends in a line
    // break so that a case can put another manifest line before or after it.
    const std::string sheet = "sheet.png 4 4 3 0 objects recipe=a.txt first=1\n";
    struct Case {
        const char* what;
        Files files;
        const char* place; // FILE:LINE, the file relative to the case's folder
        // A part of the message, looked for anywhere in it. Reasons that end in "already given at
        // " stop there because a path inside the temporary folder follows.
        const char* reason;
    };
    // Blank and comment lines count towards the place: a second name after an empty line is
    // reported at a.txt:3. The allowed numbers run from the first to first + count - 1, so
    // first=101 with 3 cells gives 101 to 103, and the icons sheet of 2 cells, which has no
    // first=, gives 0 to 1. Cells that no line mentions are no fault; many cases leave some out
    // and still expect a single error.
    const Case cases[] = {
        {"an unknown key on a catalogue line",
         {{"manifest", sheet}, {"a.txt", "1 barrel\n2 barrel colour=red\n"}},
         "a.txt:2",
         "colour: unknown key"},
        {"an unknown key in the manifest",
         {{"manifest", "# pictures\npixel.png 1 1 1 0 pixel tint=3\n"}},
         "manifest:2",
         "tint: unknown key"},
        {"a word that is no key=value",
         {{"manifest", sheet}, {"a.txt", "1 barrel name\n"}},
         "a.txt:1",
         "expected key=value"},
        {"a name given twice",
         {{"manifest", sheet}, {"a.txt", "1 barrel name=OBJ_A\n\n3 barrel name=OBJ_A\n"}},
         "a.txt:3",
         "name: OBJ_A is already given at "},
        {"a name of another file's group",
         {{"manifest", sheet + "other.png 4 4 2 0 floor_decals recipe=b.txt\n"},
          {"a.txt", "1 barrel group=OBJ_A\n"},
          {"b.txt", "1 crack name=OBJ_A\n"}},
         "b.txt:1",
         "name: OBJ_A is already given at "},
        {"a group of another file",
         {{"manifest", sheet + "other.png 4 4 2 0 floor_decals recipe=b.txt\n"},
          {"a.txt", "1 barrel group=OBJ_A\n"},
          {"b.txt", "2 crack group=OBJ_A\n"}},
         "b.txt:1",
         "group: OBJ_A is a group of another file"},
        {"a name in lower case",
         {{"manifest", sheet}, {"a.txt", "1 barrel name=obj_a\n"}},
         "a.txt:1",
         "name: \"obj_a\" must begin with an upper-case letter"},
        {"a name with a double '_'",
         {{"manifest", sheet}, {"a.txt", "1 barrel name=OBJ__A\n"}},
         "a.txt:1",
         "name: \"OBJ__A\" may not end in '_' or hold \"__\""},
        {"a name of a picture's form",
         {{"manifest", sheet}, {"a.txt", "1 barrel name=PIC_SHEET\n"}},
         "a.txt:1",
         "name: \"PIC_SHEET\" begins with PIC_"},
        {"a group that is no identifier",
         {{"manifest", sheet}, {"a.txt", "1 barrel group=OBJ_A,obj\n"}},
         "a.txt:1",
         "group: \"obj\" must begin"},
        {"a name on a range",
         {{"manifest", sheet}, {"a.txt", "1-2 barrel name=OBJ_A\n"}},
         "a.txt:1",
         "name: names one number; a range takes group="},
        {"a number past the last cell",
         {{"manifest", sheet}, {"a.txt", "1 barrel\n4 barrel name=OBJ_A\n"}},
         "a.txt:2",
         "numbers must lie from 1 to 3, the cells of sheet.png"},
        {"a range before the first cell",
         {{"manifest", "sheet.png 4 4 3 0 objects recipe=a.txt first=101\n"}, {"a.txt", "100-102 barrel\n"}},
         "a.txt:1",
         "numbers must lie from 101 to 103"},
        {"icons counted from 0",
         {{"manifest", "icons.png 4 4 2 mid icons recipe=a.txt\n"}, {"a.txt", "0 dagger\n2 sword\n"}},
         "a.txt:2",
         "numbers must lie from 0 to 1"},
        {"a number given twice",
         {{"manifest", sheet}, {"a.txt", "1-2 barrel\n2 crate\n"}},
         "a.txt:2",
         "number 2 is already given at "},
        {"a number that is no number",
         {{"manifest", sheet}, {"a.txt", "2-1 barrel\n"}},
         "a.txt:1",
         "\"2-1\" is not a number or a range FIRST-LAST"},
        {"a missing catalogue file", {{"manifest", "pixel.png 1 1 1 0 pixel\n" + sheet}}, "manifest:2", "recipe: "},
        {"a catalogue file outside the manifest's folder",
         {{"manifest", "sheet.png 4 4 3 0 objects recipe=../a.txt\n"}},
         "manifest:1",
         "recipe: \"../a.txt\" must be a plain file name beside the manifest"},
        {"two files of one identifier",
         {{"manifest", "a-b.png 1 1 1 0 pixel\na_b.png 1 1 1 0 pixel\n"}},
         "manifest:2",
         "file a_b.png gives the identifier PIC_A_B, already given at "},
        {"a creature sheet without its number",
         {{"manifest", "MO.png 52 52 2 0 creature frames=2\n"}},
         "manifest:1",
         "a creature sheet's file name ends in its sprite number"},
        {"two creature sheets of one number",
         {{"manifest", "MO7.png 52 52 2 0 creature\nMO07.png 52 52 2 0 creature\n"}},
         "manifest:2",
         "sprite number 7 already has a sheet at "},
        {"a cell count that is no number",
         {{"manifest", "pixel.png 1 1 many 0 pixel\n"}},
         "manifest:1",
         "cell width and height must be whole numbers from 1 to 2048, the count from 1 to 4096"},
        {"a cell count past the bounds",
         {{"manifest", "pixel.png 1 1 4097 0 pixel\n"}},
         "manifest:1",
         "the count from 1 to 4096"},
        {"a first number past the bounds",
         {{"manifest", "sheet.png 4 4 3 0 objects recipe=a.txt first=65536\n"}, {"a.txt", "1 barrel\n"}},
         "manifest:1",
         "first: must be 0 to 65535"},
        {"a handle that is neither 0 nor mid",
         {{"manifest", "pixel.png 1 1 1 centre pixel\n"}},
         "manifest:1",
         "handle must be 0 or mid"},
        {"a short manifest line",
         {{"manifest", "pixel.png 1 1 1 0\n"}},
         "manifest:1",
         "expected: file_name cell_w cell_h cell_count handle style"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new folder for each case, so that no file of an earlier case can be read. The case of
        // the missing catalogue file depends on this: an a.txt left over from the case before
        // would let it pass as good.
        TempDir dir;
        const Outcome run = Read(dir, c.files);
        // One fault must give exactly one message, with no follow-up errors from the same line or
        // file. The assertion also guards the [0] below, and a failure here ends the test with the
        // remaining cases not run.
        ASSERT_EQ(run.errors.size(), 1u) << ::testing::PrintToString(run.errors);
        EXPECT_EQ(run.errors[0].rfind(dir / c.place + ": ", 0), 0u) << run.errors[0];
        EXPECT_TRUE(Contains(run.errors[0], c.reason)) << run.errors[0];
    }
}

// The folder stays empty, so there is no manifest to open. The message then names the path without
// a line number, and the returned catalogue is not used.
TEST(Catalogue, AManifestThatCannotBeReadIsAnError) {
    TempDir dir;
    qv::tools::Errors errors;
    ReadCatalogue(dir / "manifest", errors);
    EXPECT_EQ(errors.List(), std::vector<std::string>{dir / "manifest: cannot be read"});
}

TEST(Catalogue, CollectsEveryFaultOfOneRun) {
    TempDir dir;
    const Outcome run =
        Read(dir, {{"manifest", "sheet.png 4 4 3 0 objects recipe=a.txt\nbad.png 1 1 0 0 pixel\n"
                                "more.png 1 1 1 0 pixel hue=2\n"},
                   {"a.txt", "1 barrel name=OBJ_A\n2 barrel name=OBJ_A\n5 barrel\n3 barrel shade=1\n"}});
    // Whole messages this time, including the second path, which points to where the name was
    // first given.
    const std::vector<std::string> want = {
        dir / "a.txt:2: name: OBJ_A is already given at " + dir / "a.txt:1",
        dir / "a.txt:3: numbers must lie from 1 to 3, the cells of sheet.png",
        dir / "a.txt:4: shade: unknown key",
        dir / "manifest:2: cell width and height must be whole numbers from 1 to 2048, the count from 1 to 4096",
        dir / "manifest:3: hue: unknown key",
    };
    // Comparing vectors checks the order too: the faults of a.txt come before those of the
    // manifest, and within each file they follow the line numbers.
    EXPECT_EQ(run.errors, want);
}

TEST(Catalogue, WritesPicturesNamesGroupsAndCreatureSheets) {
    TempDir dir;
    const Outcome run = Read(dir, {{"manifest", "# the map\n"
                                                "iso_tileset_obj_c.png 52 78 8 0 objects recipe=c.txt first=161\n"
                                                "gfx_red_star.png 16 16 1 mid star col=#ff6050\n"
                                                "MO12.png 78 78 120 0 creature body=troll cols=15\n"
                                                "MO3.png 52 52 2 0 creature body=zombie frames=2\n"},
                                   {"c.txt", "# posts and the rest\n"
                                             "161-162 wall mat=stone\n"
                                             "163  post mat=stone group=OBJ_POST\n"
                                             "164  post group=OBJ_POST,OBJ_TALL name=OBJ_POST_BRICK  # a comment\n"
                                             "165-166 wall\n"
                                             "167  post group=OBJ_POST\n"
                                             "168  gate group=OBJ_TALL\n"}});
    // After an error the header would be empty and each check below would fail without telling
    // why, so the test stops here and prints the messages.
    ASSERT_TRUE(run.errors.empty()) << ::testing::PrintToString(run.errors);
    const std::string& h = run.header;
    EXPECT_TRUE(Contains(h, "#pragma once\n\nnamespace qv {\n"));
    // The values are the file name, cell width, cell height, cell count, whether the handle is
    // mid, and the first number, which is 0 for the star and the creature sheets. The four lines
    // are matched as one block, which also fixes their order to that of the manifest.
    EXPECT_TRUE(Contains(h, "\ninline constexpr CataloguePicture PIC_ISO_TILESET_OBJ_C{\"iso_tileset_obj_c.png\", "
                            "52, 78, 8, false, 161};\n"
                            "inline constexpr CataloguePicture PIC_GFX_RED_STAR{\"gfx_red_star.png\", 16, 16, 1, "
                            "true, 0};\n"
                            "inline constexpr CataloguePicture PIC_MO12{\"MO12.png\", 78, 78, 120, false, 0};\n"
                            "inline constexpr CataloguePicture PIC_MO3{\"MO3.png\", 52, 52, 2, false, 0};\n"))
        << h;
    // The case labels are the numbers at the end of the file names, in manifest order, 12 before
    // 3. Two sheets of one number would give the switch a duplicate label, which does not compile;
    // the generator refuses them earlier.
    EXPECT_TRUE(Contains(h, "constexpr const CataloguePicture* CreatureSheet(int number) {\n"
                            "    switch (number) {\n"
                            "    case 12:\n        return &PIC_MO12;\n"
                            "    case 3:\n        return &PIC_MO3;\n"
                            "    default:\n        return nullptr;\n    }\n}\n"))
        << h;
    // Groups join the numbers of their lines into spans: 163-164 and 167; 164 and 168.
    EXPECT_TRUE(Contains(h, "\n// c.txt: numbers 161 to 168 of iso_tileset_obj_c.png.\n"
                            "inline constexpr int OBJ_POST_BRICK = 164;\n"
                            "inline constexpr CatalogueGroup<2> OBJ_POST{{{163, 164}, {167, 167}}};\n"
                            "inline constexpr CatalogueGroup<2> OBJ_TALL{{{164, 164}, {168, 168}}};\n"
                            "\n} // namespace qv\n"))
        << h;
    // The same sources give the same bytes.
    TempDir again;
    // The second run uses another folder, so a header that held the path of its sources would
    // differ here. An error in that run would give an empty header and fail the comparison as
    // well.
    EXPECT_EQ(
        Read(again, {{"manifest", ReadFileText(dir / "manifest")}, {"c.txt", ReadFileText(dir / "c.txt")}}).header, h);
}

} // namespace
