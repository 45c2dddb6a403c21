/*
 * Holds the tip texts and runs the dialog that pages through them. Display_Tip keeps its place in
 * Sys->TipCount, which doubles as the index into Playing_Tip, so a later call carries on where the
 * last one stopped. Each pass advances the count, wraps it into range and shows that tip, until
 * the message box returns the choice for leaving.
 */
#include "ui/playing_tips.h"

#include "platform/input.h"
#include "shell/system.h"
#include "ui/message_box.h"

#include <string>

namespace qv {

// Entry 0 is a placeholder that lets the count index the table directly, with no subtraction.
// Neighbouring literals without a comma between them join into one tip, so a comma marks the end
// of each entry; dropping one would merge two tips and leave the last entry empty without a
// compile error. Adding a tip means raising TIP_TOTAL as well, since the array's size comes from
// it. The views point at string literals, which live as long as the program.
const std::array<std::string_view, TIP_TOTAL + 1> Playing_Tip = {
    "",
    "Helpful playing tip: ||Quarneth's game world operates on *Turns. Nothing happens until you take a step or "
    "perform an action. Learn to use this to your advantage!",
    "Helpful playing tip: ||Torches on walls can be taken, so don't get caught in the dark without any extras!",
    "Helpful playing tip: ||Click on the Automap window to see the locations you can Quick Travel to. To activate "
    "each location, you must travel there and &touch the local marker for that area. After that, you can Quick "
    "Travel back so long as you are not in a dungeon or with enemies nearby.",
    "Helpful playing tip: ||When you ready a spell in your Spell Journal, you can hold down a number key 1-5 when "
    "you press 'OK' to *Quick *Set that spell. Then you can recall the spell later by just pressing the "
    "corresponding number.",
    "Helpful playing tip: ||Wearing a piece of armor without being skilled in the appropriate category still gives "
    "you some physical protection, but it reduces your ToHit accuracy and the defensive bonuses you may have "
    "acquired through your ^Dexterity and ^Speed.",
    "Helpful playing tip: ||The &3rd &mouse &button or the &W key will enable Walk Lock. Your character will walk "
    "in the direction of the cursor arrow until you press any key.",
    "Helpful playing tip: ||When you discover a locked object, any keys in your inventory are tried on the lock. "
    "If you have the proper key, the lock will release auto- matically. If you have lockpicks in your inventory, "
    "you will be given the option to pick the lock.",
    "Helpful playing tip: ||Hold down the &Left &Shift button while left-clicking on a highlighted object to bash "
    "it with your currently held weapon. It's just another way to open locked chests and doors!",
    "Helpful playing tip: ||To cast a *Readied *Spell you must &Right-Click the target. Mac users with one mouse "
    "button can hold down the &Left &Control button while clicking.",
    "Helpful playing tip: ||Even the best Mage can't rely on Magick all the time. Consider a minor skill using a "
    "melee weapon for when your magick fails you.",
    "Helpful playing tip: ||When you see *Silent in the Active Effects window that means no other creature can "
    "currently hear you. If you want to reduce the distance at which others can hear you, increase your ^Move "
    "^Silent skill or stand still by pressing the &Space bar.",
    "Helpful playing tip: ||Demon Oil is a multi-purpose tool...you can injure enemies with it, create barriers of "
    "fire, or use it to destroy doors and chests!",
    "Helpful playing tip: ||To rid yourself of an inventory item, you can pick it up from your inventory and drop "
    "it into the game window. However, you can also save items by placing them in chests. They will be safe until "
    "you return to retrieve them.",
    "Helpful playing tip: ||Bashing objects is very hard on your weapons. Anytime you bash an object you run the "
    "slight risk of destroying your weapon in the process, so don't use your expensive weapons to do the job!",
    "Helpful playing tip: ||A spell or potion granting you ^Cats ^Eyes allows you to see in the dark without "
    "producing any light. It's perfect for when you are trying to be stealthy.",
    "Helpful playing tip: ||To make ^Hide ^in ^Shadows more effective, stay next to a wall or in a corner "
    "surrounded by several walls; this will increase the effect of the Skill. Being surrounded by many trees, "
    "especially at night, will also increase the effect of the Skill dramatically.",
    "Helpful playing tip: ||Maximum Weapon Damage is calculated from the weapon itself and your skill with it, as "
    "well as certain physical Attributes as follows: Bows use ^Dexterity and ^Concentration; Thrown weapons use "
    "^Strength and ^Dexterity; Melee Weapons use ^Strength and ^Speed.",
    "Helpful playing tip: ||*Mana *Points recover more quickly than *Hit *Points, but if you depend on spells for "
    "your survival it's smart to keep a few Mana Potions on hand for instant mana rejunvination.",
    "Helpful playing tip: ||Press the &Tab key to display the tactical grid and highlight enemies that may be "
    "hidden behind walls.",
    "Helpful playing tip: ||A switch can be flipped at a distance by throwing something at it, or hitting it with a "
    "spell that can damage map objects. Remember, this is the same as bashing, so hold down the &Left &Shift ket "
    "to target it.",
};

// Runs its own loop and returns only on "Exit" or when there is no Sys, so the caller waits for as
// long as the player keeps reading.
int Display_Tip() {
    // The position in the table lives in Sys, so without it there is no tip to choose; the queued
    // keys are then left untouched.
    if (!Sys) return 0;
    // The key that asked for the tips must not reach the first box.
    plat::input::FlushKeys();
    for (;;) {
        // Advanced before the box opens, so the count always names the tip on display and leaving
        // needs no further bookkeeping. A count of 0 shows tip 1 first; after leaving at tip 5,
        // the next call opens with tip 6. From 20 the count reaches 21, which the test below turns
        // back into 1.
        Sys->TipCount += 1;
        // A count outside the table (it is never saved, but guard all the same) starts over.
        if (Sys->TipCount > TIP_TOTAL || Sys->TipCount < 1) Sys->TipCount = 1;
        const int choice =
            MSGBox(std::string(Playing_Tip[static_cast<std::size_t>(Sys->TipCount)]), "Next Tip", "Exit");
        // The second button, "Exit", answers 2; any other result goes round again to the next tip.
        if (choice == 2) return 0;
    }
}

} // namespace qv
