/*
 * Keeps the first instance to wake; later ones neither replace nor clear it.
 */
#include "presentation/store/store_service.h"

void StoreService::Wake() {
    if (!s_instance) s_instance = this;
}

void StoreService::Destroyed() {
    if (s_instance.Get() == this) s_instance.Reset();
}
