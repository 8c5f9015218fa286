/*
 * Collects the potatoes that a basin could sell now and hands their sales to Of for the figures.
 * Compute walks the list of all potatoes, filters by scene, handling and place, and leaves the
 * last word to the delivery zone or, without one, to a local test. AcceptThreshold supplies a
 * threshold for that local test.
 */
#include "potatoes/delivery/basin_sell_summary.h"

#include "carving/potato_carve_state.h"
#include "frame/game_session.h"
#include "potatoes/delivery/potato_delivery_zone.h"
#include "potatoes/delivery/potato_sale.h"
#include "potatoes/delivery/still_water_volume.h"
#include "potatoes/peeling/potato_instance.h"
#include "potatoes/peeling/session/peel_session.h"
#include "potatoes/peeling/vegetable.h"

#include <vector>

namespace {
/// The sellable test without a delivery zone: camp stock, cut and peeled clean.
bool SellableAlone(const PotatoInstance& potato, float threshold) {
    // The same tests as the zone's WouldAccept, save the committed check, which Compute makes
    // itself; a rule changed in one belongs in the other.
    if (potato.worldPeelOnly || potato.GetComponent<Vegetable>()) return false;
    IPotatoCarveState* carve = potato.Carve();
    return carve && carve->HasBeenCut() && carve->IsPeeledClean(threshold);
}

}  // namespace

float BasinSellSummary::AcceptThreshold(float acceptSlack, float fallbackThreshold) {
    const PeelSession* session = PeelSession::Instance();
    // A slack of 0.07 on 0.97 gives 0.90; a slack of 0.6 would give 0.37 and is raised to 0.5.
    return std::max(0.5f, (session ? session->CompleteThreshold() : fallbackThreshold) - acceptSlack);
}

BasinSellSummary BasinSellSummary::Compute(const StillWaterVolume* basin, const PotatoPriceConfig* priceConfig,
                                           float threshold, const PotatoDeliveryZone* delivery) {
    if (!basin || !priceConfig) return {};
    std::vector<PotatoSale> sales;
    for (const PotatoInstance* potato : PotatoInstance::All()) {
        if (!potato || potato->Owner().OwnerScene() != basin->Owner().OwnerScene()) continue;
        if (potato->IsHeld() || potato->IsCarried() || potato->DeliveryCommitted()) continue;
        if (!basin->Contains(potato->Owner().Position())) continue;
        // With a zone, `threshold` plays no part: the zone applies its own.
        if (delivery ? !delivery->WouldAccept(potato) : !SellableAlone(*potato, threshold)) continue;
        sales.push_back(SaleOf(*potato));
    }
    return Of(*priceConfig, GameDifficulty::IncomeMultiplier(), sales);
}
