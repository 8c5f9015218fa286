// The store platform's achievements, answered locally: nothing is recorded or sent. The identifiers
// stay, since content and callers name them.
#pragma once

#include "engine/scene/component.h"

#include <string_view>

// Unlock is static and touches no state, so callers can use it and the identifiers with no
// instance in the scene.
class StoreAchievements : public Component {
public:
    AUTHORED(StoreAchievements)

    static constexpr std::string_view FirstCut = "ACH_FIRST_CUT";
    static constexpr std::string_view WarmedUp = "ACH_WARMED_UP";
    // The number is part of the name only; nothing here counts towards it.
    static constexpr std::string_view Peel1000 = "ACH_PEEL_1000";
    static constexpr std::string_view Peel10000 = "ACH_PEEL_10000";
    static constexpr std::string_view QuotaComplete = "ACH_QUOTA_COMPLETE";
    static constexpr std::string_view FirstAutomation = "ACH_FIRST_AUTOMATION";
    static constexpr std::string_view FullyAutomated = "ACH_FULLY_AUTOMATED";
    static constexpr std::string_view EmployeeMonth = "ACH_EMPLOYEE_MONTH";
    static constexpr std::string_view Manual500 = "ACH_MANUAL_500";
    static constexpr std::string_view Manual1000 = "ACH_MANUAL_1000";
    static constexpr std::string_view GoodBoy = "ACH_GOOD_BOY";
    static constexpr std::string_view HeartOfGold = "ACH_HEART_OF_GOLD";
    static constexpr std::string_view CablewayRide = "ACH_CABLEWAY_RIDE";
    static constexpr std::string_view NoEscape = "ACH_NO_ESCAPE";
    static constexpr std::string_view OneLastPuff = "ACH_ONE_LAST_PUFF";
    static constexpr std::string_view EndingMotherland = "ACH_ENDING_MOTHERLAND";
    static constexpr std::string_view EndingTraitor = "ACH_ENDING_TRAITOR";
    static constexpr std::string_view EndingLastHarvest = "ACH_ENDING_LAST_HARVEST";
    static constexpr std::string_view OwnExecutioner = "ACH_OWN_EXECUTIONER";
    static constexpr std::string_view AllEndings = "ACH_ALL_ENDINGS";
    static constexpr std::string_view DogFed5 = "ACH_DOG_FED_5";
    static constexpr std::string_view Janitor = "ACH_JANITOR";
    // Statistics, not achievements, as the lower-case prefix shows. Unlock takes a plain string
    // view, so the compiler cannot tell the two kinds apart.
    static constexpr std::string_view StatTotalPeeled = "stat_total_peeled";
    static constexpr std::string_view StatManualPeeled = "stat_manual_peeled";
    static constexpr std::string_view StatDogFed = "stat_dog_fed";
    static constexpr std::string_view StatAreasCleaned = "stat_areas_cleaned";

    // Null before the first Wake, after the holder is destroyed and after ResetStatics, so check
    // it before use.
    static StoreAchievements* Instance() { return s_instance.Get(); }
    /// Records nothing: there is no platform to tell.
    static void Unlock(std::string_view) {}
    /// A start hook before the first scene.
    static void ResetStatics() { s_instance.Reset(); }

private:
    // Takes the slot only when it is empty; a second instance lives on but is not the one Instance
    // returns.
    void Wake() override;
    // Clears the slot only if this object holds it, so destroying a duplicate leaves the holder in
    // place.
    void Destroyed() override;

    // Being inline, it is defined here once for the whole program, and every file that includes
    // this header shares the same slot.
    static inline Ref<StoreAchievements> s_instance;
};
