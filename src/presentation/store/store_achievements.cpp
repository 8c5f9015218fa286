/*
 * The first instance to wake holds the shared slot until it is destroyed.
 */
#include "presentation/store/store_achievements.h"

void StoreAchievements::Wake() {
    if (!s_instance) s_instance = this;
}

void StoreAchievements::Destroyed() {
    if (s_instance.Get() == this) s_instance.Reset();
}
