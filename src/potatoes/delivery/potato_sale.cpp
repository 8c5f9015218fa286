/*
 * Builds a sale from the carve state's waste alone; a missing state counts as none.
 */
#include "potatoes/delivery/potato_sale.h"

#include "carving/potato_carve_state.h"
#include "potatoes/peeling/potato_instance.h"

PotatoSale SaleOf(const PotatoInstance& potato) {
    const IPotatoCarveState* carve = potato.Carve();
    return {{carve ? carve->WasteFraction() : 0.0f, 0, 0}, 0};
}
