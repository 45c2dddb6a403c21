/*
 * Decides what three items make together, without changing them. Judge_Mix starts from a blast and
 * replaces that outcome when a potion recipe, the lantern refill or an imbue rule matches. Recipes
 * and the refill match on item names, while an imbue matches the vessel by category and the other
 * two items by name. The Alchemy skill then picks the potion's strength through Band_Product or
 * the imbue's strength through Imbue_Tier. The result carries all that Mix_Components needs to act
 * on it.
 */
#include "magic/windows/alchemy_recipes.h"

namespace qv {

int Imbue_Tier(int alchemy) {
    if (alchemy > 14) return 3;
    if (alchemy > 9) return 2;
    if (alchemy > 4) return 1;
    return 0;
}

namespace {

// The last band reached wins, so a recipe's bands must be listed in rising order. Demon Oil has
// bands from 4, 10 and 15: a skill of 12 passes the first two and gives Demon Oil II.
const char* Band_Product(const TPotion_Recipe& recipe, int alchemy) {
    const char* product = nullptr;
    // Unused bands start from 0 with no product; without the product test they would match any
    // skill of 0 or more and wipe out the real product.
    for (const TMix_Band& band : recipe.bands)
        if (band.product && alchemy >= band.from) product = band.product;
    return product;
}

} // namespace

TMix_Judgement Judge_Mix(const TItem& vessel, const TItem& reagent, const TItem& reactant, int alchemy) {
    TMix_Judgement j;
    if (vessel.Description == MIX_FLASK) {
        for (const TPotion_Recipe& recipe : Potion_Recipes) {
            // No two recipes share the same reagent and reactant, so at most one gets past this
            // test and the loop needs no early exit.
            if (reagent.Description != recipe.reagent || reactant.Description != recipe.reactant) continue;
            j.required = recipe.required;
            if (alchemy < recipe.required) {
                j.outcome = TMix_Outcome::Fizzle;
            } else {
                j.outcome = TMix_Outcome::Success;
                // Each recipe's first band starts at its required rating, so a skill that reaches
                // this branch always finds a product.
                j.product = Band_Product(recipe, alchemy);
            }
        }
    }
    if (vessel.Description == MIX_LANTERN && reagent.Description == MIX_WICK && reactant.Description == MIX_OIL)
        j.outcome = TMix_Outcome::Refill;
    // A brewed potion replaces the flask before the imbue rules look at the vessel; no
    // product can take an imbue with the reagents that brewed it, so the flask's own
    // judgement stands.
    if (j.outcome == TMix_Outcome::Success || reagent.Description != MIX_ECTOPLASM) return j;
    const int tier = Imbue_Tier(alchemy);
    for (const TImbue_Rule& rule : Imbue_Rules) {
        // The category range includes both ends. The weapon rules share one range and are told
        // apart by their reactant, so at most one rule applies to a mix.
        if (vessel.Item_Category < rule.first_category || vessel.Item_Category > rule.last_category) continue;
        if (reactant.Description != rule.reactant) continue;
        // Tested before the tier, so an item that already has the bonus is turned away unharmed
        // even when the skill is too low to imbue. With no bonus yet and a skill of 4 or less,
        // neither branch runs and the mix keeps its earlier outcome: a weapon with Ectoplasm and
        // Mercury then blasts.
        if (vessel.*rule.field > 0) {
            j.outcome = TMix_Outcome::Already_Imbued;
            j.rule = &rule;
        } else if (tier > 0) {
            j.outcome = TMix_Outcome::Imbue;
            j.rule = &rule;
            j.tier = tier;
        }
    }
    return j;
}

} // namespace qv
