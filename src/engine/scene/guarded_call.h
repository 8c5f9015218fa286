// Runs a hook so that an exception leaving it is logged with the object's name and the frame goes on.
#pragma once

#include "engine/core/log.h"
#include "engine/scene/component.h"

#include <exception>

template <typename Call>
void Guarded(const Component& component, const char* hook, Call&& call) {
    try {
        call();
    } catch (const std::exception& failure) {
        Log::Error("{}.{} on '{}' failed: {}", component.TypeName(), hook, component.Name(), failure.what());
    } catch (...) {
        Log::Error("{}.{} on '{}' failed", component.TypeName(), hook, component.Name());
    }
}
